/*
 * Turns the scenery lines of a map text into the contents of a ParsedMap, through a table that
 * pairs each keyword with a handler. A handler appends obstacles, which are boxes, and features,
 * which carry a kind and two values; some add sites, bumps, halls or bridges instead or as well.
 * Heights are measured from flat ground at 0, so a bottom of 0 means standing and a positive one
 * means raised. A hall goes into halls and hall_ranges together, which keeps the two lists paired.
 */
#include "sim/map/map_text.h"
#include "sim/map/segments.h"

namespace brisvane {
namespace {

// The position in this list is the code that a Look feature carries: wood is 0 and canvas is 3, so
// reordering changes the codes.
constexpr std::string_view LOOKS[] = {"wood", "tin", "rust", "canvas"};
constexpr std::string_view CAR_TYPES[] = {"box", "ore", "tank", "flat", "loco"};
// Pairs up with CAR_TYPES by index: ore is 1 and stands 1.8 m high.
constexpr f32 CAR_HEIGHTS_M[] = {3.4f, 1.8f, 3.0f, 1.1f, 3.6f};
constexpr std::string_view PAD_TYPES[] = {"truck", "apc", "mbt", "aa", "aheli", "theli", "jet", "battery", "aapit"};

constexpr f32 WALL_THICKNESS_M = 0.6f;

/// The two points that a line's first four numbers give.
Vec2 first_point(std::span<const f32> n) { return {n[0], n[1]}; }
Vec2 second_point(std::span<const f32> n) { return {n[2], n[3]}; }

/// The box of X Y W D.
Rect box_of(std::span<const f32> n) { return Rect::around(first_point(n), second_point(n) * 0.5f); }

// Only the first letter counts, and an empty or unknown word means north.
Vec2 dir(std::string_view word) {
    switch (word.empty() ? 'N' : word.front()) {
        case 'E':
        case 'e': return {1, 0};
        case 'S':
        case 's': return {0, -1};
        case 'W':
        case 'w': return {-1, 0};
        default: return {0, 1};
    }
}

std::optional<f32> look(std::string_view word) { return index_ignoring_ascii_case(LOOKS, word); }

// Both offsets must exceed 0.5 m, so a line from (0, 0) to (10, 0.4) still counts as straight.
bool off_axis(Vec2 a, Vec2 b) { return std::abs(b.x - a.x) > 0.5f && std::abs(b.y - a.y) > 0.5f; }

/// A box along the segment's longer axis. Across, it is centred on the lower of the two ends.
Rect straight_box(Vec2 a, Vec2 b, f32 half_thickness) {
    check_length(a, b);
    Rect box = Rect::spanning(a, b);
    const auto across = box.size().x >= box.size().y ? &Vec2::y : &Vec2::x;
    // The upper side is set first because it derives from the minimum that the next line moves.
    // Ends at y 10 and 10.4 with a half thickness of 0.3 give 9.7 to 10.3.
    box.max.*across = box.min.*across + half_thickness;
    box.min.*across -= half_thickness;
    return box;
}

void add_box(ParsedMap& parsed, const Rect& box, f32 height, ObstacleKind kind) {
    parsed.map.obstacles.push_back({box, 0, height, kind});
}

// `ends` is just a pair of points: a line feature passes its ends as given, so min may lie beyond
// max.
void add_feature(ParsedMap& parsed, FeatureKind kind, const Rect& ends, f32 fifth, f32 sixth) {
    parsed.map.features.push_back(Feature::of(kind, ends.min, ends.max, fifth, sixth));
}

void add_point_feature(ParsedMap& parsed, FeatureKind kind, Vec2 pos, f32 fifth, f32 sixth) {
    add_feature(parsed, kind, {pos, pos}, fifth, sixth);
}

void add_line_feature(ParsedMap& parsed, FeatureKind kind, std::span<const f32> n, f32 width, f32 height) {
    add_feature(parsed, kind, {first_point(n), second_point(n)}, width, height);
}

// A word that is not in LOOKS adds no feature, and the boxes that the caller added stay.
void add_look(ParsedMap& parsed, Numbers<5> n, std::string_view word) {
    if (const auto code = look(word)) add_feature(parsed, FeatureKind::Look, box_of(n), *code, n[4]);
}

void add_hidden_box(ParsedMap& parsed, const Rect& box, f32 height) {
    add_box(parsed, box, height, ObstacleKind::Wall);
    add_feature(parsed, FeatureKind::HiddenBox, box, 0, height);
}

void add_cover(ParsedMap& parsed, FeatureKind kind, Numbers<4> n, f32 type, f32 height) {
    add_box(parsed, box_of(n), height, ObstacleKind::Cover);
    add_feature(parsed, kind, box_of(n), type, height);
}

// The boxes follow the line as a staircase, while one feature keeps its true ends. From (0, 0) to
// (3, 4) is 5 m, so 4 pieces give 4 obstacles, 4 hidden boxes and 1 line feature.
void add_barrier(ParsedMap& parsed, FeatureKind kind, std::span<const f32> n, f32 thickness, f32 height) {
    for (const Rect& box : segment_boxes(first_point(n), second_point(n), thickness)) {
        add_hidden_box(parsed, box, height);
    }
    add_line_feature(parsed, kind, n, thickness, height);
}

void add_building(ParsedMap& parsed, Numbers<5> n, const Arguments& args) {
    add_box(parsed, box_of(n), n[4], ObstacleKind::Building);
    add_look(parsed, n, args.word(5));
}

void add_fans(ParsedMap& parsed, Numbers<5> n, const Arguments& args) {
    add_feature(parsed, FeatureKind::Fans, box_of(n), 0, n[4]);
    add_building(parsed, n, args);
}

void add_hall(ParsedMap& parsed, Numbers<5> n, const Arguments& args) {
    std::vector<Obstacle>& obstacles = parsed.map.obstacles;
    // Taken before build_hall appends, so that the range covers exactly this hall's boxes.
    const size_t first = obstacles.size();
    parsed.map.halls.push_back(build_hall(obstacles, n[0], n[1], n[2], n[3], n[4], dir(args.word(5))));
    parsed.hall_ranges.push_back({first, obstacles.size()});
    const f32 radius = second_point(n).len() * 0.5f;
    // The level ground reaches past the corners: a hall of 30 by 40 m has a half diagonal of 25 m,
    // so it is flat to 27 m and fades out at 37 m.
    parsed.sites.push_back({first_point(n), Site::UNSET, radius + 2, radius + 12});
    add_look(parsed, n, args.word(6));
}

void add_container(ParsedMap& parsed, Numbers<4> n) { add_box(parsed, box_of(n), 2.6f, ObstacleKind::Cover); }

void add_tent(ParsedMap& parsed, Numbers<4> n) { add_cover(parsed, FeatureKind::Tent, n, 0, 3); }

template <FeatureKind Kind>
void add_low_cover(ParsedMap& parsed, Numbers<4> n, const Arguments& args) {
    add_cover(parsed, Kind, n, 0, parse_f32(args.word(4)).value_or(1.5f));
}

void add_car(ParsedMap& parsed, Numbers<4> n, const Arguments& args) {
    // An unknown type becomes 0, a box car 3.4 m high.
    const u8 type = index_ignoring_ascii_case(CAR_TYPES, args.word(4)).value_or(0);
    add_cover(parsed, FeatureKind::Car, n, type, CAR_HEIGHTS_M[type]);
}

// The obstacle is the square around the circle, and the feature keeps the diameter.
template <FeatureKind Kind>
void add_cylinder(ParsedMap& parsed, Numbers<4> n) {
    const auto [x, y, diameter, height] = n;
    const Rect box = Rect::around({x, y}, diameter * 0.5f);
    add_box(parsed, box, height, ObstacleKind::Building);
    add_feature(parsed, Kind, box, diameter, height);
}

void add_tree(ParsedMap& parsed, Numbers<3> n) {
    // The box is 0.6 m square and 6 m high for every tree; the third number reaches only the
    // feature.
    add_box(parsed, Rect::around(first_point(n), 0.3f), 6, ObstacleKind::Building);
    add_point_feature(parsed, FeatureKind::Tree, first_point(n), n[2], 0);
}

void add_wall(ParsedMap& parsed, Numbers<5> n) {
    // A straight wall is a single obstacle without a feature; a diagonal one needs the staircase.
    if (off_axis(first_point(n), second_point(n))) {
        add_barrier(parsed, FeatureKind::DiagonalWall, n, WALL_THICKNESS_M, n[4]);
    } else {
        add_box(parsed, straight_box(first_point(n), second_point(n), WALL_THICKNESS_M / 2), n[4], ObstacleKind::Wall);
    }
}

void add_sandbags(ParsedMap& parsed, Numbers<4> n) { add_barrier(parsed, FeatureKind::Sandbags, n, 0.8f, 1.1f); }

void add_pipe(ParsedMap& parsed, Numbers<5> n) {
    constexpr f32 DIAMETER_M = 1.2f;
    constexpr f32 LEAST_GAP_M = 1.2f;  // a pipe that nobody could crouch under stands on the ground
    const f32 height = n[4];
    const f32 underside = height - 0.8f;
    const Rect box = straight_box(first_point(n), second_point(n), DIAMETER_M / 2);
    // A height of 3 leaves 2.2 m below, so the box spans 2.2 to 2.8. A height of 1.9 would leave
    // 1.1 m, so the bottom becomes 0 and the box counts as standing.
    parsed.map.obstacles.push_back({box, underside >= LEAST_GAP_M ? underside : 0, height - 0.2f, ObstacleKind::Wall});
    add_feature(parsed, FeatureKind::Pipe, box, DIAMETER_M, height);
}

void add_crane(ParsedMap& parsed, Numbers<5> n) {
    // Only four posts, each 1.2 m square, become obstacles, so the space between them stays open.
    for (const Vec2 corner : box_of(n).corners()) add_hidden_box(parsed, Rect::around(corner, 0.6f), n[4]);
    add_feature(parsed, FeatureKind::Crane, box_of(n), 0, n[4]);
}

void add_bridge(ParsedMap& parsed, Numbers<5> n) { parsed.bridges.push_back({first_point(n), second_point(n), n[4]}); }

void add_hill(ParsedMap& parsed, Numbers<4> n) { parsed.bumps.push_back({first_point(n), n[2], n[3]}); }

template <FeatureKind Kind>
void add_crag(ParsedMap& parsed, Numbers<4> n) {
    add_hill(parsed, n);
    add_point_feature(parsed, Kind, first_point(n), n[2], n[3]);
}

// The negative peak digs 3 m at the centre. Digs add up where ponds overlap, until the terrain's
// lowest ground level stops them.
void add_pond(ParsedMap& parsed, Numbers<3> n) { parsed.bumps.push_back({first_point(n), n[2], -3}); }

void add_road(ParsedMap& parsed, Numbers<5> n) { add_line_feature(parsed, FeatureKind::Road, n, n[4], 0); }

void add_rail(ParsedMap& parsed, Numbers<4> n) { add_line_feature(parsed, FeatureKind::Rail, n, 3, 0); }

bool read_pad(ParsedMap& parsed, const Arguments& args) {
    const auto type = index_ignoring_ascii_case(PAD_TYPES, args.word(0));
    const auto n = args.nums<2>(1);
    // Checked before anything is appended, so a rejected line leaves the map as it was.
    if (!type || !n) return false;
    add_point_feature(parsed, FeatureKind::Pad, first_point(*n), *type, parse_f32(args.word(3)).value_or(0));
    parsed.sites.push_back({first_point(*n), Site::UNSET, 8, 18});
    return true;
}

// A handler that also reads words finds them after its numbers: add_hall takes five, so its
// direction is word 5 and its look word 6. A pad begins with a word, so read_pad parses its own
// arguments.
constexpr Directive DIRECTIVES[] = {
    {"bld", with_numbers<add_building>},
    {"fans", with_numbers<add_fans>},
    {"hall", with_numbers<add_hall>},
    {"cont", with_numbers<add_container>},
    {"tent", with_numbers<add_tent>},
    {"pile", with_numbers<add_low_cover<FeatureKind::Pile>>},
    {"deck", with_numbers<add_low_cover<FeatureKind::Deck>>},
    {"car", with_numbers<add_car>},
    {"stack", with_numbers<add_cylinder<FeatureKind::Stack>>},
    {"tank", with_numbers<add_cylinder<FeatureKind::Tank>>},
    {"tree", with_numbers<add_tree>},
    {"wall", with_numbers<add_wall>},
    {"sand", with_numbers<add_sandbags>},
    {"pipe", with_numbers<add_pipe>},
    {"crane", with_numbers<add_crane>},
    {"bridge", with_numbers<add_bridge>},
    {"rock", with_numbers<add_crag<FeatureKind::Rock>>},
    {"hill", with_numbers<add_hill>},
    {"cliff", with_numbers<add_crag<FeatureKind::Cliff>>},
    {"pond", with_numbers<add_pond>},
    {"road", with_numbers<add_road>},
    {"rail", with_numbers<add_rail>},
    {"pad", read_pad},
};

}  // namespace

std::span<const Directive> scenery_directives() { return DIRECTIVES; }

}  // namespace brisvane
