// Values that were computed by separately written code. They must match bit for bit, with every
// compiler and on every processor: never loosen them.
#include <gmock/gmock.h>

#include <bit>

#include "sim/leadership.h"
#include "sim/movement.h"
#include "sim/objectives/objectives.h"
#include "sim/weapon.h"

namespace brisvane {
namespace {

using testing::ElementsAreArray;

// Tests compare bit patterns instead of floats, because == takes 0 and -0 for equal and never
// finds a NaN equal to itself.
u32 bits_of(f32 value) { return std::bit_cast<u32>(value); }

/// FNV-1a over the little-endian bytes of f32 values.
struct Hash {
    u64 value = 0xcbf29ce484222325;

    // Each value is converted to f32 before it is hashed, counts and kinds included, so an integer
    // above 2^24 may lose its low bits. The result depends on the order of the values but not on
    // how they are split into calls. 1 becomes 0x3f800000 and goes in as the bytes 00 00 80 3f.
    template <class... Values>
    void add(Values... values) {
        for (const f32 number : {static_cast<f32>(values)...}) {
            for (int byte = 0; byte < 4; ++byte) value = (value ^ bits(bits_of(number), 8 * byte, 8)) * 0x100000001b3;
        }
    }
};

u64 terrain_hash(const MapDef& map) {
    Hash hash;
    // The dimensions go in before the heights, so that a 2 by 3 grid and a 3 by 2 grid with the
    // same heights hash differently.
    hash.add(map.terrain.cols, map.terrain.rows, map.terrain.spacing);
    for (const f32 height : map.terrain.heights) hash.add(height);
    return hash.value;
}

u64 obstacles_hash(const MapDef& map) {
    Hash hash;
    // The order of the list counts too: the same obstacles built in another order fail the test.
    for (const Obstacle& o : map.obstacles) hash.add(o.min.x, o.min.y, o.max.x, o.max.y, o.bottom, o.top, o.kind);
    return hash.value;
}

u64 ladders_hash(const MapDef& map) {
    Hash hash;
    for (const Ladder& l : map.ladders) hash.add(l.pos.x, l.pos.y, l.facing.x, l.facing.y, l.top);
    return hash.value;
}

u64 zones_hash(const MapDef& map) {
    Hash hash;
    // The loop's range is bound to a member of the temporary, which keeps the whole Objectives
    // alive until the loop ends.
    for (const Zone& z : Objectives(map.sectors, 1800).zones) hash.add(z.sector, z.kind, z.pos.x, z.pos.y);
    return hash.value;
}

u64 assets_hash(const MapDef& map) {
    Hash hash;
    for (const AssetDef& a : leadership::asset_defs(map)) hash.add(a.asset_kind, a.sector, a.pos.x, a.pos.y);
    return hash.value;
}

u64 features_hash(const MapDef& map) {
    Hash hash;
    // The kind is hashed ahead of the six numbers, although it comes second in the pair.
    for (const auto& [v, kind] : map.features) hash.add(kind, v[0], v[1], v[2], v[3], v[4], v[5]);
    return hash.value;
}

std::array<size_t, 5> counts_of(const MapDef& map) {
    // The first three are list lengths and the last two are the dimensions of the terrain grid.
    // Both map tests write their expected counts in this order.
    return {map.obstacles.size(), map.ladders.size(), map.halls.size(), map.terrain.cols, map.terrain.rows};
}

// Each float is the top 24 bits of the word at the same position, times 2^-24: 0xa845f342007a0e78
// gives 0xa845f3 / 2^24, about 0.657, which is 0x3f2845f3.
TEST(Exact, Rng) {
    const struct {
        u64 seed;
        std::array<u64, 3> words;
        std::array<u32, 3> floats;
    } cases[] = {
        {0, {0x0d83b3e29a21487a, 0x54c44c79f1fe9d67, 0xa845f342007a0e78}, {0x3d583b30, 0x3ea98898, 0x3f2845f3}},
        {12345, {0x9857fb32c9efb5e4, 0xc0ceba4b4a71bce4, 0x1399ce5b8adb52c4}, {0x3f1857fb, 0x3f40ceba, 0x3d9cce70}},
    };
    for (const auto& c : cases) {
        // Two generators share the seed, because each draw moves a generator on and the floats are
        // to come from the same positions as the words.
        Rng words(c.seed);
        Rng floats(c.seed);
        for (const u64 word : c.words) EXPECT_EQ(words.next_u64(), word);
        for (const u32 pattern : c.floats) EXPECT_EQ(bits_of(floats.f32()), pattern);
    }
}

TEST(Exact, GeneratedMaps) {
    const struct {
        u64 sectors;
        f32 side;
        u64 seed;
        std::array<size_t, 5> counts;
        std::array<u32, 3> heights;
        std::array<u64, 5> hashes;
    } cases[] = {
        {1,
         500,
         7,
         {85, 40, 6, 126, 126},
         {0x40bacce6, 0x40f4514c, 0x4083cddc},
         {0x6944591218ce8da5, 0x84ea84a9010a5563, 0x272f9509a7678c44, 0xccfa4219f2cf2b25, 0xa6eeb5c3344bddf3}},
        {4,
         400,
         12345,
         {329, 160, 24, 201, 201},
         {0x40fec1e8, 0x412b0b92, 0x410b7ba3},
         {0x0e94b3f2c2eddad7, 0x3bb1e697fb74498b, 0xec540b9430591fe1, 0x6e31a1c2d6da5565, 0xa21225bacd914f0d}},
        {8,
         200.1f,
         5,
         {675, 320, 48, 202, 102},
         {0x411e6771, 0x40320f39, 0x4137ff9b},
         {0x65ab78553de026bf, 0x5a45812fa869d63d, 0x1419e8e1de78e552, 0x13decdb2bfe4f7e7, 0x6e31101aa29e30d6}},
    };
    for (const auto& c : cases) {
        const MapDef map = MapDef::build(c.sectors, c.side, c.seed);
        SCOPED_TRACE(map.name);
        const auto height = [&](f32 x, f32 y) { return bits_of(map.terrain_height(x, y)); };
        EXPECT_EQ(counts_of(map), c.counts);
        // The table is on the value side of both matchers here, so a failure message shows the
        // computed numbers as the expected ones.
        EXPECT_THAT(c.heights, ElementsAreArray({height(0, 0), height(360, 248), height(123.4f, 321.7f)}));
        // This order has to match the order of the hashes in the table.
        EXPECT_THAT(c.hashes, ElementsAreArray({terrain_hash(map), obstacles_hash(map), ladders_hash(map),
                                                zones_hash(map), assets_hash(map)}));
    }
}

// Pins a map read from text. The counts and hashes cover whole lists, so a change to how a single
// line is read shows up here even if the four sampled heights stay the same.
TEST(Exact, AuthoredMap) {
    const MapDef map = MapDef::authored("sample", R"(
size 200 161.5 # a comment
base 5.5
core 100 120
sector 100 12 100 150
stage 1 0
obj 1 0 61.3 58.7
obj 3 0 104.2 118.9 HQ
fwd 1 140.5 70.25
aaa 0 30.4 120.7
mspawn sab d 1 170 140
hill 50 70 41.5 6.2
cliff 72 81 17 7.5
rock 150.2 30.1 4.4 1.3
pond 140 105 22
pond 152.5 111 15
road 10.5 33.3 188.1 52.9 7
rail 20 140 90.7 133
bridge 118.2 96.4 166.9 119.3 6
pad apc 177 22.5 90
hall 45.7 99.1 24.6 16 6.5 E rust
bld 81.3 22.8 9.4 7.1 4.2 tin
bld 104 16 4 4 3
tank 22.2 61.9 8.5 9
cont 66.6 77.5 6.1 2.5
car 55.1 136.4 12 3 ore
tree 120.9 33.3 2.8
wall 110.3 60.2 121.8 67.7 1.8
wall 20.1 20 48.6 20.4 1.4
sand 77.8 151 82.3 151.2
pipe 30 50.5 80 50.5 4
crane 180 80 10 12 18
Bld 1 1 1 1 1
)");
    EXPECT_THAT(counts_of(map), ElementsAreArray({144, 3, 1, 101, 82}));
    EXPECT_EQ(map.features.size(), 138u);
    // 0x40b00000 is 5.5, the number on the text's base line.
    EXPECT_EQ(bits_of(map.terrain_height(0, 0)), 0x40b00000u);
    EXPECT_EQ(bits_of(map.terrain_height(72, 80)), 0x413fd635u);
    // About 0.32, far below the base: the point lies some 7 units from the position of each of the
    // two ponds.
    EXPECT_EQ(bits_of(map.terrain_height(146, 108)), 0x3ea2f540u);
    EXPECT_EQ(bits_of(map.terrain_height(33.3f, 44.4f)), 0x4103de67u);
    EXPECT_EQ(terrain_hash(map), 0x3a3b86a76e412af2u);
    EXPECT_EQ(obstacles_hash(map), 0x5ee655d7f42783e9u);
    EXPECT_EQ(ladders_hash(map), 0xe229ff2ab6c8cd3du);
    EXPECT_EQ(features_hash(map), 0x2c95f4c493eda4b6u);
}

TEST(Exact, TenSecondsOfMovement) {
    // Each leg lasts 100 ticks, so six legs cover exactly the 600 ticks of the last checkpoint. A
    // later checkpoint needs another leg.
    const MoveInput legs[] = {
        {-0.75f, 0.25f},
        {.move_x = -1, .sprint = true},
        {1, 1},
        {.move_x = -1, .move_y = 1, .crouch = true},
        {.move_x = 0.25f, .move_y = -0.75f, .aim = true},
        {.move_y = 1, .sprint = true},
    };
    const struct {
        int tick;
        std::array<u32, 13> state;
        u64 hash;
    } checkpoints[] = {
        {1,
         {0x43e37ebf, 0x432100d6, 0x41940f63, 0xbf166666, 0x3e488889, 0, 0, 0, 0xbf800000, 0, 0x3f800000, 0, 0},
         0x5df896ade0829e41},
        {60,
         {0x43e1d806, 0x43221a96, 0x41a24cba, 0xc0619999, 0x3f966668, 0x40288887, 0x3e888889, 0, 0xbf800000, 0, 0, 0,
          0x3f800000},
         0xa16d216652bf1016},
        {300,
         {0x43dd0c16, 0x43266795, 0x41bdab18, 0x4054b29b, 0x4054b29b, 0xc06aaaa9, 0x3e3bbbbc, 0, 0xbf800000, 0, 0, 0,
          0},
         0x8d9474f765d1a4f1},
        {600,
         {0x43dd641a, 0x432d0520, 0x41b35941, 0x3b778ffe, 0x40d28f5b, 0x40288887, 0x3e888889, 0, 0xbf800000, 0, 0, 0,
          0x3f800000},
         0x4e8a68ca1ae8d530},
    };

    const MapDef map = MapDef::build(1, 500, 7);
    MoveState s = MoveState::at({455, 161, map.terrain_height(455, 161)});
    // Stops the test if the ground itself differs, since each later number would then be wrong as
    // well. The map is the first one of GeneratedMaps.
    ASSERT_EQ(bits_of(s.pos.z), 0x41940820u);
    Hash hash;
    int tick = 0;
    for (const auto& checkpoint : checkpoints) {
        // Filled anew in the loop below, which runs at least once for each checkpoint only because
        // their ticks increase.
        std::array<f32, 13> values{};
        while (tick < checkpoint.tick) {
            MoveInput input = legs[tick++ / 100];
            // The tick has already been incremented, so jump is held in ticks 50 to 69, 140 to 159
            // and so on. At the checkpoints 60 and 600 it is held, at 1 and 300 it is not, as the
            // last state value shows.
            input.jump = tick % 90 >= 50 && tick % 90 < 70;
            world::move_step(map, s, input, 4.7f, MOVE_TICK_S);
            // The order matches the state arrays of the checkpoints. The flags become 0 or 1.
            values = {s.pos.x,          s.pos.y,         s.pos.z,         s.vel.x,         s.vel.y,
                      s.vel.z,          s.air_time,      s.jump_buffer,   s.mantle_target, s.landing_speed,
                      f32(s.on_ground), f32(s.crouched), f32(s.jump_held)};
            // Hashing after each tick, without a reset between checkpoints, also catches a path
            // that strays and then returns to the right state.
            for (const f32 value : values) hash.add(value);
        }
        EXPECT_EQ(std::bit_cast<decltype(checkpoint.state)>(values), checkpoint.state) << "tick " << tick;
        EXPECT_EQ(hash.value, checkpoint.hash) << "tick " << tick;
    }
}

TEST(Exact, RecoilAndShotDirection) {
    EXPECT_EQ(bits_of(weapon::recoil_kick(weapon::standard(Faction::Vrg), 0)[1]), 0xbba2d66cu);
    EXPECT_EQ(bits_of(weapon::recoil_kick(weapon::lmg(Faction::Halcyon), 7)[1]), 0x3b459f11u);
    // The direction depends on the seed and on how many numbers spread_dir draws, hence a fresh
    // generator.
    Rng rng(12345);
    const Vec3 d = ballistics::spread_dir(1, 0.5f, 0.02f, rng);
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    // With 1 as yaw and 0.5 as pitch, no spread would give about (0.474, 0.738, 0.479); these are
    // about (0.489, 0.734, 0.471).
    EXPECT_THAT((std::array{bits_of(d.x), bits_of(d.y), bits_of(d.z)}),
                ElementsAreArray({0x3efa3c46u, 0x3f3c064au, 0x3ef11120u}));
}

}  // namespace
}  // namespace brisvane
