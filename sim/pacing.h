#pragma once

#include <string_view>

#include "base/errors.h"
#include "base/numbers.h"

namespace brisvane {

/// The timers, rates, distances and health values of play. data/pacing.txt says what each one means.
struct Pacing {
#define PACING_KEY(key) f32 key = 0;
#include "sim/pacing_keys.inc"
#undef PACING_KEY

    /// Reads lines of `key = value`, which must give every key once. The first problem ends the parse.
    static Result<Pacing> parse(std::string_view text);
};

namespace pacing {

/// The values of the compiled-in text.
Pacing defaults();

/// `defaults()`, parsed once for the whole process.
const Pacing& p();

}  // namespace pacing
}  // namespace brisvane
