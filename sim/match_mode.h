/*
 * Four match modes in a closed set, Domination by default, with a parser for their names and short
 * forms.
 */
#pragma once

#include <string_view>

#include "base/closed_set.h"
#include "base/text.h"

namespace brisvane {

struct MatchMode : ClosedSet<MatchMode> {
    enum Code : u8 { Domination, Sabotage, Suppression, Acquisition, Count };
    constexpr MatchMode(Code value = Domination) : ClosedSet(value) {}

    /// The mode with this name or three-letter short form, in any case.
    static std::optional<MatchMode> parse(std::string_view text) {
        static constexpr std::string_view NAMES[] = {"domination", "sabotage", "suppression", "acquisition",
                                                     "dom",        "sab",      "sup",         "acq"};
        const auto index = index_ignoring_ascii_case(NAMES, text);
        // Short forms follow the full names in the same order, so index 5 ("sab") gives 5 % 4 = 1,
        // Sabotage.
        return index ? from_code(*index % Count) : std::nullopt;
    }
};

}  // namespace brisvane
