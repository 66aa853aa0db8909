#pragma once

#include <optional>
#include <string>

#include "base/text.h"

namespace brisvane::bot_skill {

/// How well bots play: 1..4.
struct Tier {
    u8 code;

    std::optional<std::string_view> name() const {
        constexpr std::string_view NAMES[] = {"EASY", "NORMAL", "HARD", "EXTREME"};
        return code >= 1 && code <= std::size(NAMES) ? std::optional(NAMES[code - 1]) : std::nullopt;
    }
};

/// A match's bot setting: a tier in the low seven bits, and bit 7 for a mix around that tier.
struct Mix {
    static std::optional<std::string> label_of(u8 mix) {
        const auto name = Tier{bits(mix, 0, 7)}.name();
        if (!name) return std::nullopt;
        return concat(*name, bit(mix, 7) ? " mix" : "");
    }
};

}  // namespace brisvane::bot_skill
