// UTF-8 and character properties, independent of the process's locale.
#pragma once

#include <string>
#include <string_view>

#include "base/numbers.h"

namespace brisvane {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Removes the first character from a non-empty `text` and answers it. Each maximal invalid sequence is one U+FFFD.
char32_t take_character(std::string_view& text);

void append_character(std::string& text, char32_t character);

/// `bytes` as valid UTF-8, with U+FFFD in place of each maximal invalid sequence.
std::string lossy_utf8(std::string_view bytes);

/// The longest start of `text` that has at most `max_bytes` bytes and splits no character.
std::string_view whole_characters(std::string_view text, size_t max_bytes);

/// The first `count` characters of `text`.
std::string_view first_characters(std::string_view text, size_t count);

/// Unicode's White_Space property.
bool is_white_space(char32_t character);

/// The full upper-case form as UTF-8, which may be several characters: "SS" for U+00DF.
std::string upper_case(char32_t character);

}  // namespace brisvane
