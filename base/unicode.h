// UTF-8 and character properties, independent of the process's locale.
#pragma once

#include <string>
#include <string_view>

#include "base/numbers.h"

namespace brisvane {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// `take_character` for a text that does not start with ASCII.
char32_t take_sequence(std::string_view& text);

/// Removes the first character from a non-empty `text` and answers it. Each maximal invalid sequence is one U+FFFD.
/// Inline, like `is_white_space`, because every byte of a map text passes through both.
inline char32_t take_character(std::string_view& text) {
    const u8 lead = static_cast<u8>(text.front());
    if (lead >= 0x80) return take_sequence(text);
    text.remove_prefix(1);
    return lead;
}

void append_character(std::string& text, char32_t character);

/// `bytes` as valid UTF-8, with U+FFFD in place of each maximal invalid sequence.
std::string lossy_utf8(std::string_view bytes);

/// The longest start of `text` that has at most `max_bytes` bytes and splits no character.
std::string_view whole_characters(std::string_view text, size_t max_bytes);

/// The first `count` characters of `text`.
std::string_view first_characters(std::string_view text, size_t count);

/// Unicode's White_Space property.
inline bool is_white_space(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

/// The full upper-case form as UTF-8, which may be several characters: "SS" for U+00DF.
std::string upper_case(char32_t character);

}  // namespace brisvane
