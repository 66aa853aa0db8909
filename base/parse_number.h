// Numbers in the text formats, read without the process's locale. The whole text must be the number.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "base/numbers.h"

namespace brisvane {

/// The f32 nearest to a decimal literal ("12", "+12.", "-.5e3"), or to inf, infinity or nan in any case.
std::optional<f32> parse_f32(std::string_view text);

/// Decimal digits after an optional '+', within the range of `Unsigned`.
template <std::unsigned_integral Unsigned>
std::optional<Unsigned> parse_unsigned(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Unsigned value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

}  // namespace brisvane
