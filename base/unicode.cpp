/*
 * Decodes, encodes and cuts UTF-8, and finds upper-case forms. Decoding takes bytes off the front
 * of the caller's view and always removes at least one, so a loop that runs until the view is
 * empty comes to an end. Repairing a text is decoding fed straight into encoding. Upper-casing
 * tries the expansions first and then the runs.
 */
#include "base/unicode.h"

#include <algorithm>

namespace brisvane {
namespace {

constexpr u8 FIRST_CONTINUATION = 0x80;
constexpr u8 LAST_CONTINUATION = 0xBF;

/// What may follow a lead byte. The second byte's range shuts out overlong forms, surrogates and values past U+10FFFF.
struct Sequence {
    int continuations = 0;
    u8 second_low = FIRST_CONTINUATION;
    u8 second_high = LAST_CONTINUATION;
};

// No continuations means that the byte cannot start a multi-byte sequence: 0x80 to 0xC1, or above
// 0xF4. The special leads 0xE0 and 0xED must be tested before the general `< 0xF0` case, which
// would accept them with too wide a second byte.
Sequence sequence_after(u8 lead) {
    if (lead < 0xC2 || lead > 0xF4) return {};
    if (lead < 0xE0) return {1};
    if (lead == 0xE0) return {2, 0xA0, LAST_CONTINUATION};
    if (lead == 0xED) return {2, FIRST_CONTINUATION, 0x9F};
    if (lead < 0xF0) return {2};
    if (lead == 0xF0) return {3, 0x90, LAST_CONTINUATION};
    if (lead == 0xF4) return {3, FIRST_CONTINUATION, 0x8F};
    return {3};
}

bool starts_within(std::string_view text, u8 low, u8 high) {
    return !text.empty() && static_cast<u8>(text.front()) >= low && static_cast<u8>(text.front()) <= high;
}

u8 take_byte(std::string_view& text) {
    const u8 byte = static_cast<u8>(text.front());
    text.remove_prefix(1);
    return byte;
}

/// Every `step`th character of first..last has its upper case `offset` code points away.
struct UpperCaseRun {
    char32_t first;
    char32_t last;
    u32 step;
    i32 offset;
};

/// A character whose upper case is several characters.
struct UpperCaseExpansion {
    char32_t character;
    std::string_view upper;
};

#include "base/upper_case.inc"

}  // namespace

char32_t take_sequence(std::string_view& text) {
    const u8 lead = take_byte(text);
    auto [continuations, low, high] = sequence_after(lead);
    if (continuations == 0) return REPLACEMENT_CHARACTER;
    // A longer sequence leaves fewer payload bits in its lead: 5, 4 or 3 bits for 1, 2 or 3
    // continuations.
    char32_t character = bits(lead, 0, 6 - continuations);
    for (; continuations > 0; --continuations) {
        // The byte that does not fit is left in `text` and starts the next character: E2 82 41
        // gives U+FFFD and then 'A'.
        if (!starts_within(text, low, high)) return REPLACEMENT_CHARACTER;
        character = character << 6 | bits(take_byte(text), 0, 6);
        // The narrowed range applies to the second byte alone.
        low = FIRST_CONTINUATION;
        high = LAST_CONTINUATION;
    }
    return character;
}

void append_character(std::string& text, char32_t character) {
    constexpr u8 LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Each comparison adds one byte. U+20AC passes two of them, so its lead is 0xE0 | 0x2 and the
    // text gets E2 82 AC.
    int continuations = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(LEAD_MARKS[continuations] | character >> (6 * continuations));
    while (continuations-- > 0) text += static_cast<char>(FIRST_CONTINUATION | bits(character, 6 * continuations, 6));
}

std::string lossy_utf8(std::string_view bytes) {
    std::string text;
    // Only a first guess: a single invalid byte grows to the three bytes of U+FFFD.
    text.reserve(bytes.size());
    while (!bytes.empty()) append_character(text, take_character(bytes));
    return text;
}

std::string_view whole_characters(std::string_view text, size_t max_bytes) {
    // Steps back while the byte after the cut is a continuation. "aé" is 3 bytes, so a limit of 2
    // falls inside the é and gives "a". With no byte after the cut, the whole text stays.
    size_t length = std::min(text.size(), max_bytes);
    while (length > 0 && starts_within(text.substr(length), FIRST_CONTINUATION, LAST_CONTINUATION)) --length;
    return text.substr(0, length);
}

std::string_view first_characters(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) take_character(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string upper_case(char32_t character) {
    for (const UpperCaseExpansion& expansion : UPPER_CASE_EXPANSIONS) {
        if (expansion.character == character) return std::string(expansion.upper);
    }
    char32_t upper = character;
    for (const UpperCaseRun& run : UPPER_CASE_RUNS) {
        // The range test comes first, so the unsigned subtraction cannot wrap. With `first` 0x100
        // and `step` 2, 0x102 is in the run and 0x101 is not.
        const bool in_run = character >= run.first && character <= run.last && (character - run.first) % run.step == 0;
        // The sum is signed because an offset may be negative. It starts from `character`, not
        // `upper`, so offsets never add up.
        if (in_run) upper = static_cast<char32_t>(static_cast<i32>(character) + run.offset);
    }
    std::string text;
    append_character(text, upper);
    return text;
}

}  // namespace brisvane
