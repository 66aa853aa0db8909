// The map text format: one directive a line, a keyword and its arguments. docs/maps.md describes it.
#pragma once

#include "base/parse_number.h"
#include "base/text.h"
#include "sim/map/structures.h"

namespace brisvane {

/// Everything that a map text says, each list in text order.
struct ParsedMap {
    struct Lane {
        Vec2 a, b;
        std::optional<Rect> bounds;
    };
    struct ZonePoint {
        u64 sector;
        u8 role;
        Vec2 pos;
    };
    struct BunkerPoint {
        u64 sector;
        Vec2 pos;
    };
    struct Asset {
        AssetKind kind;
        u64 sector;
        Vec2 pos;
    };
    struct Bridge {
        Vec2 a, b;
        f32 width;
    };

    /// What goes into the map as it is written. The assembly goes on from here.
    MapDef map{.size = {1000, 1000}};

    f32 base = 4;
    std::optional<Vec2> core;
    std::vector<Lane> lanes;
    std::vector<ZonePoint> zones;
    std::vector<BunkerPoint> bunkers;
    std::vector<Asset> assets;
    std::vector<Bridge> bridges;
    std::vector<HallRange> hall_ranges;
    std::vector<Bump> bumps;
    std::vector<Site> sites;
};

/// Lines that do not fit are skipped without a trace. Only something of absurd length is a `FatalError`.
ParsedMap parse_map_text(std::string_view text);

/// False when the line holds a directive that is skipped.
bool parse_map_line(ParsedMap& parsed, std::string_view line);

/// The tokens that follow a keyword.
class Arguments {
public:
    explicit Arguments(Words after_keyword) : tokens(after_keyword) {}

    size_t size() const { return tokens.size(); }

    /// Empty when the line is too short.
    std::string_view word(size_t index) const { return index < tokens.size() ? tokens[index] : ""; }

    /// `N` arguments from `first` on, if all are there and read as numbers.
    template <size_t N>
    std::optional<std::array<f32, N>> nums(size_t first = 0) const {
        std::array<f32, N> numbers;
        for (size_t i = 0; i < N; ++i) {
            const std::optional<f32> number = parse_f32(word(first + i));
            if (!number) return std::nullopt;
            numbers[i] = *number;
        }
        return numbers;
    }

private:
    Words tokens;
};

/// A keyword, and what reads its line. The reader answers false, having changed nothing, to skip the line.
struct Directive {
    std::string_view keyword;
    bool (*read)(ParsedMap&, const Arguments&);
};

template <size_t N>
using Numbers = const std::array<f32, N>&;

/// The reader of a keyword whose line starts with the numbers that `Apply` takes, and is skipped without them.
template <auto Apply>
bool with_numbers(ParsedMap& parsed, const Arguments& args) {
    return [&]<size_t N, class... Rest>(void (*apply)(ParsedMap&, Numbers<N>, Rest...)) {
        const auto numbers = args.nums<N>();
        if (numbers) apply(parsed, *numbers, static_cast<Rest>(args)...);
        return numbers.has_value();
    }
    (Apply);
}

/// Size, tier, sectors, stages and objective data.
std::span<const Directive> layout_directives();

/// Everything that a soldier collides with, hides behind, climbs or drives on.
std::span<const Directive> scenery_directives();

}  // namespace brisvane
