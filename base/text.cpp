/*
 * Cuts texts into views and looks words up in tables, without copying a character. Trimming and
 * word splitting share one helper, which shortens the caller's view from the front until no word
 * is left; separators and comment marks are found as single bytes. The views that come back point
 * into the text passed in, so that text must outlive them.
 */
#include "base/text.h"

#include <algorithm>
#include <functional>

#include "base/unicode.h"

namespace brisvane {
namespace {

/// Removes the first word from `text`, with the white space before it. Empty when no word is left.
std::string_view take_word(std::string_view& text) {
    // `rest` runs one character ahead and `text` catches up only after the test, so the character
    // that ends a run stays in `text`.
    const auto skip_while = [&text](bool white) {
        for (std::string_view rest = text; !rest.empty(); text = rest) {
            if (is_white_space(take_character(rest)) != white) break;
        }
    };
    skip_while(true);
    const std::string_view from_word = text;
    skip_while(false);
    // `text` is now the tail of `from_word`, so the difference in size is the word: "ab c" less "
    // c" leaves 2 bytes, "ab".
    return from_word.substr(0, from_word.size() - text.size());
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <class Equal>
std::optional<u8> find_word(Words table, std::string_view word, Equal equal) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (equal(table[i], word)) return static_cast<u8>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view trim(std::string_view text) {
    const std::string_view first = take_word(text);
    const char* end = first.end();
    // `end` moves to the end of each further word, so inner white space survives: "  a b  " gives
    // "a b".
    for (std::string_view word = take_word(text); !word.empty(); word = take_word(text)) end = word.end();
    return {first.begin(), end};
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (const auto halves = split_once(text, separator)) {
        pieces.push_back(halves->first);
        text = halves->second;
    }
    // The remainder is a piece even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return std::pair(text.substr(0, at), text.substr(at + 1));
}

std::vector<std::string_view> split_words(std::string_view text) {
    constexpr size_t USUAL_WORD_COUNT = 8;
    std::vector<std::string_view> words;
    words.reserve(USUAL_WORD_COUNT);
    for (std::string_view word = take_word(text); !word.empty(); word = take_word(text)) words.push_back(word);
    return words;
}

std::string_view before_comment(std::string_view line) { return line.substr(0, line.find('#')); }

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ascii_lower, ascii_lower);
}

std::optional<u8> index_of(Words table, std::string_view word) { return find_word(table, word, std::equal_to()); }

std::optional<u8> index_ignoring_ascii_case(Words table, std::string_view word) {
    return find_word(table, word, equal_ignoring_ascii_case);
}

}  // namespace brisvane
