/*
 * Reads "key = value" lines into a Pacing and offers the values built into the program to everyone
 * else. A table ties each key's name to its field, and a bitset with the same indices records
 * which keys were given. Parsing stops at the first bad line and succeeds only when every key was
 * given exactly once.
 */
#include "sim/pacing.h"

#include <algorithm>
#include <bitset>

#include "base/parse_number.h"
#include "base/text.h"

namespace brisvane {
namespace {

struct Key {
    std::string_view name;
    f32 Pacing::*field;
};

// Each PACING_KEY(x) in the list becomes the name "x" and a pointer to the field x, so a key
// without a matching field does not compile.
constexpr Key KEYS[] = {
#define PACING_KEY(key) {#key, &Pacing::key},
#include "sim/pacing_keys.inc"
#undef PACING_KEY
};

using SeenKeys = std::bitset<std::size(KEYS)>;

constexpr std::string_view EMBEDDED_TEXT =
#include "data/pacing.txt.inc"
    ;

/// Stores one assignment, or answers what is wrong with it.
std::optional<std::string> apply(Pacing& pacing, SeenKeys& seen, std::string_view assignment) {
    const auto sides = split_once(assignment, '=');
    if (!sides) return concat("expected key = value, got '", assignment, "'");
    const std::string_view name = trim(sides->first);
    const std::string_view value = trim(sides->second);

    const std::optional<f32> number = parse_f32(value);
    if (!number) return concat(name, ": '", value, "' is not a number");
    const Key* key = std::ranges::find(KEYS, name, &Key::name);
    if (key == std::end(KEYS)) return concat("unknown key '", name, "'");
    if (seen[key - KEYS]) return concat(name, " given twice");

    seen[key - KEYS] = true;
    pacing.*key->field = *number;
    return std::nullopt;
}

std::string missing_keys(const SeenKeys& seen) {
    std::string names;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (!seen[i]) names += concat(names.empty() ? "" : ", ", KEYS[i].name);
    }
    return names;
}

}  // namespace

Result<Pacing> Pacing::parse(std::string_view text) {
    Pacing pacing;
    SeenKeys seen;
    // Blank and comment lines count too, so that the number in a message is the line's place in
    // the text.
    size_t number = 0;
    for (const std::string_view line : split(text, '\n')) {
        ++number;
        const std::string_view assignment = trim(before_comment(line));
        if (assignment.empty()) continue;
        if (const auto problem = apply(pacing, seen, assignment)) {
            return Failure{concat("line ", number, ": ", *problem)};
        }
    }
    if (!seen.all()) return Failure{"missing keys: " + missing_keys(seen)};
    return pacing;
}

Pacing pacing::defaults() {
    Result<Pacing> parsed = Pacing::parse(EMBEDDED_TEXT);
    if (!parsed) throw FatalError("data/pacing.txt: " + parsed.error());
    return *parsed;
}

const Pacing& pacing::p() {
    // Parsed on the first call and then kept; the language makes this initialisation safe between
    // threads. If it throws, the next call tries again.
    static const Pacing P = defaults();
    return P;
}

}  // namespace brisvane
