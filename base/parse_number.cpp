#include "base/parse_number.h"

#include <algorithm>

namespace brisvane {
namespace {

/// Removes a leading sign from `text` and answers whether it was a minus.
bool take_sign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

/// For an unsigned literal beyond the range of f32: whether it is too large, as opposed to too small.
bool overflows(std::string_view literal) {
    const std::string_view digits = literal.substr(0, literal.find_first_of("eE"));
    const i64 point = static_cast<i64>(std::min(digits.find('.'), digits.size()));
    const i64 magnitude = point - static_cast<i64>(digits.find_first_not_of("0."));
    if (digits.size() == literal.size()) return magnitude > 0;

    std::string_view exponent_text = literal.substr(digits.size() + 1);
    const bool negative = take_sign(exponent_text);
    const i64 exponent = parse_unsigned<u32>(exponent_text).value_or(std::numeric_limits<u32>::max());
    return magnitude + (negative ? -exponent : exponent) > 0;
}

}  // namespace

std::optional<f32> parse_f32(std::string_view text) {
    const bool negative = take_sign(text);
    // from_chars would take a second sign, and nan(x).
    if (text.starts_with('-') || text.ends_with(')')) return std::nullopt;

    f32 value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error == std::errc::invalid_argument || end != text.end()) return std::nullopt;
    if (error == std::errc::result_out_of_range) value = overflows(text) ? F32_INFINITY : 0;
    return negative ? -value : value;
}

}  // namespace brisvane
