// Cutting, comparing and building UTF-8 texts. White space always means Unicode's.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/numbers.h"

namespace brisvane {

using Words = std::span<const std::string_view>;

std::string_view trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

/// What stands before and after the first separator; none when there is no separator.
std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text, char separator);

/// The runs of characters that are not white space.
std::vector<std::string_view> split_words(std::string_view text);

/// What stands before the first '#'.
std::string_view before_comment(std::string_view line);

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b);

/// The position of `word` in a table of at most 256 words.
std::optional<u8> index_of(Words table, std::string_view word);
std::optional<u8> index_ignoring_ascii_case(Words table, std::string_view word);

/// Texts and integers, written one after the other.
template <class... Items>
std::string concat(const Items&... items) {
    std::string text;
    const auto append = [&text]<class Item>(const Item& item) {
        if constexpr (std::is_integral_v<Item>) {
            text += std::to_string(item);
        } else {
            text += item;
        }
    };
    (append(items), ...);
    return text;
}

}  // namespace brisvane
