/*
 * Parses the progression text into a Tree, one record per line. parse wraps each line in a Record,
 * and read_record hands it to the reader for its first word, which fills a Draft. Readers do not
 * stop at a bad field: the Record notes the problem, and parse turns it into a Failure with the
 * line number. Prerequisites are resolved last, when the ids of the skills are known. tree runs
 * this once on the compiled-in text and treats a failure as fatal.
 */
#include "sim/skills/tree.h"

#include <algorithm>

#include "base/parse_number.h"
#include "base/text.h"

namespace brisvane::skills {
namespace {

// The words of the file, each table in the order of its codes.
constexpr std::string_view ARMOURS[] = {"light", "heavy"};
constexpr std::string_view DEPLOYABLES[] = {"mine", "c4", "jammer", "shield"};
constexpr std::string_view BRANCHES[] = {"weapons", "field", "demolition", "tech"};
constexpr std::string_view UNLOCKS[] = {"heavy", "mine", "c4", "jammer", "shield"};
constexpr std::string_view WEAPONS[] = {"rifle", "lmg", "dmr"};
constexpr std::string_view WEAPON_EFFECTS[] = {"spread", "damage", "range", "rof", "reload_mul", "mag", "zoom"};
// These codes follow on from the weapon effects in Fx::Kind, so the two tables together must match
// that enum.
constexpr std::string_view SOLDIER_EFFECTS[] = {
    "revive_time", "revive_hp",     "heal_rate", "heal_range", "resupply_rate", "resupply_gear", "reserve_mags",
    "grenades",    "mines",         "c4",        "repair",     "blast",         "sprint",        "speed_light",
    "heavy_hp",    "jammer_radius", "shield_hp"};

// The included file has to hold string literals, since it stands as the initializer here.
constexpr std::string_view EMBEDDED_TEXT =
#include "data/progression.txt.inc"
    ;

/// One line of the file. It keeps the first problem found in it, so a reader can go through all of its fields.
class Record {
public:
    // A line has the form `kind id key=value ... | name | description`. Without a bar the whole
    // line is the head and both texts are empty. The texts are copied, but the tokens are views
    // into the line, so the parsed text must outlive them.
    explicit Record(std::string_view line) {
        const auto [head, texts] = cut_at_bar(line);
        const auto [name, description] = cut_at_bar(texts);
        tokens = split_words(head);
        text = {std::string(trim(name)), std::string(trim(description))};
    }

    std::string_view kind() const { return tokens.empty() ? "" : tokens[0]; }
    std::string_view id() const { return tokens.size() < 2 ? "" : tokens[1]; }

    std::optional<std::string_view> key_text(std::string_view key) const {
        // The first token with the key wins, and a repeat of it is ignored. Tokens without `=`,
        // such as the kind and id, are passed over.
        for (const std::string_view token : tokens) {
            const auto pair = split_once(token, '=');
            if (pair && pair->first == key) return pair->second;
        }
        return std::nullopt;
    }

    f32 key_number(std::string_view key) {
        // An absent key reads as 0 without a problem; only a value that does not parse is one.
        const std::optional<f32> number = parse_f32(key_text(key).value_or("0"));
        if (!number) fail(concat("bad ", key));
        return number.value_or(0);
    }

    std::vector<std::string_view> key_list(std::string_view key) const {
        const auto list = key_text(key);
        return list ? split(*list, ',') : std::vector<std::string_view>();
    }

    /// The code of `word`. An unknown one is a problem of this line, and reads as 0.
    u8 code_of(Words table, std::string_view word, std::string message) {
        // The fallback 0 is a valid place in the tables, so the reader can go on indexing until
        // parse rejects the line.
        const std::optional<u8> code = index_of(table, word);
        if (!code) fail(std::move(message));
        return code.value_or(0);
    }

    void fail(std::string message) {
        // Later problems are dropped, so the order in which a reader takes its fields decides
        // which one is reported.
        if (!problem) problem = std::move(message);
    }

    ItemText text;
    std::optional<std::string> problem;

private:
    static std::pair<std::string_view, std::string_view> cut_at_bar(std::string_view line) {
        return split_once(line, '|').value_or(std::pair(line, ""));
    }

    std::vector<std::string_view> tokens;
};

/// The tree so far, and for each node the names of its prerequisites, which are looked up at the end.
struct Draft {
    Tree tree;
    // Runs parallel to tree.nodes. The names are views into the text given to parse, not into the
    // Record, which is gone after its line.
    std::vector<std::vector<std::string_view>> prereq_names;
};

void read_points(Tree& tree, Record& record) {
    tree.points_start = saturate<u32>(record.key_number("start"));
    tree.points_per_level = saturate<u32>(record.key_number("per_level"));
}

void read_armour(Tree& tree, Record& record) {
    // stamina_step divides by the refill time, so an absent or zero regen_s must not get through.
    constexpr f32 FASTEST_REGEN_S = 0.5f;
    const u8 slot = record.code_of(ARMOURS, record.id(), "armour light|heavy");
    tree.armour_text[slot] = record.text;
    // Braces evaluate from left to right, so of two bad numbers the first in this list is
    // reported. A second line for the same armour replaces the first.
    tree.armour[slot] = {record.key_number("hp"), record.key_number("speed"), record.key_number("sprint_s"),
                         max(record.key_number("regen_s"), FASTEST_REGEN_S)};
}

void read_deployable(Tree& tree, Record& record) {
    const u8 slot = record.code_of(DEPLOYABLES, record.id(), "deploy mine|c4|jammer|shield");
    tree.deploy_text[slot] = record.text;
    DeployDef& def = tree.deploy[slot];
    def.hp = record.key_number("hp");
    def.carry = saturate<u8>(record.key_number("carry"));
    // An absent or zero max becomes 1, while carry may stay 0.
    def.max = std::max<u8>(saturate<u8>(record.key_number("max")), 1);
    def.arm_s = record.key_number("arm_s");
    def.trigger = record.key_number("trigger");
    def.reach = record.key_number("reach");
    def.vehicle = record.key_number("vehicle");
    def.bunker = record.key_number("bunker");
    def.radius = record.key_number("radius");
    def.infantry = record.key_number("infantry");
    def.width = record.key_number("width");
    def.height = record.key_number("height");
}

Fx effect_named(Record& record, std::string_view name) {
    // Weapon effects are written weapon first: `dmr_zoom` becomes Zoom with weapon 2. Both halves
    // must be known, because soldier effects such as `revive_time` contain an underscore too and
    // have to fall through to the table below.
    if (const auto halves = split_once(name, '_')) {
        const auto weapon = index_of(WEAPONS, halves->first);
        const auto kind = index_of(WEAPON_EFFECTS, halves->second);
        if (weapon && kind) return {static_cast<Fx::Kind>(*kind), *weapon};
    }
    const u8 place = record.code_of(SOLDIER_EFFECTS, name, concat("unknown effect ", name));
    // Soldier kinds start after the 7 weapon kinds: `mines` is at place 8, and 7 + 8 = 15 is
    // Fx::Mines.
    return {static_cast<Fx::Kind>(std::size(WEAPON_EFFECTS) + place)};
}

std::pair<Fx, f32> read_effect(Record& record, std::string_view item) {
    const auto halves = split_once(item, ':');
    // Without a colon there is no name to look up, so a placeholder is returned; the noted problem
    // makes parse discard it.
    if (!halves) {
        record.fail("fx name:value");
        return {};
    }
    const Fx effect = effect_named(record, halves->first);
    const std::optional<f32> value = parse_f32(halves->second);
    if (!value) record.fail("fx value");
    return {effect, value.value_or(0)};
}

void read_skill(Draft& draft, Record& record) {
    Node node{std::string(record.id()), record.text.name, record.text.description};
    if (node.id.empty()) record.fail("skill needs an id");
    // A missing branch is a problem too, since the empty word is not in the table. A missing
    // unlock is fine and leaves the node without one.
    node.branch = Branch::Code{record.code_of(BRANCHES, record.key_text("branch").value_or(""), "bad branch")};
    if (const auto word = record.key_text("unlock")) {
        node.unlock = Unlock{record.code_of(UNLOCKS, *word, concat("unknown unlock ", *word))};
    }
    for (const std::string_view item : record.key_list("fx")) node.effects.push_back(read_effect(record, item));
    node.row = saturate<u8>(record.key_number("row"));
    node.cost = saturate<u8>(record.key_number("cost"));
    // Both lists grow by one here, even for a line with a problem, which keeps their indexes in
    // step.
    draft.prereq_names.push_back(record.key_list("req"));
    draft.tree.nodes.push_back(std::move(node));
}

void read_record(Draft& draft, Record& record) {
    const std::string_view kind = record.kind();
    if (kind == "points") return read_points(draft.tree, record);
    if (kind == "armour") return read_armour(draft.tree, record);
    if (kind == "deploy") return read_deployable(draft.tree, record);
    if (kind == "skill") return read_skill(draft, record);
    // Blank lines and lines whose first word starts with `#` are skipped.
    if (!kind.empty() && !kind.starts_with('#')) record.fail(concat("unknown record ", kind));
}

Result<Tree> with_prerequisites(Draft draft) {
    std::vector<Node>& nodes = draft.tree.nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const std::string_view name : draft.prereq_names[i]) {
            // Searches the complete list, so an unknown name can be told apart from a skill that
            // is merely listed too late.
            const auto index = static_cast<size_t>(std::ranges::find(nodes, name, &Node::id) - nodes.begin());
            if (index == nodes.size()) return Failure{concat("skill ", nodes[i].id, ": unknown prerequisite ", name)};
            // Also rejects a skill that names itself. As prerequisites always point backwards,
            // they cannot form a cycle.
            if (index >= i) return Failure{concat("skill ", nodes[i].id, ": prerequisite ", name, " must come first")};
            nodes[i].prereqs.push_back(index);
        }
    }
    return std::move(draft.tree);
}

}  // namespace

Result<Tree> parse(std::string_view text) {
    Draft draft;
    size_t number = 0;
    for (const std::string_view line : split(text, '\n')) {
        // Counted before the line is read, so that blank lines and comments count and numbering
        // starts at 1.
        ++number;
        Record record(line);
        read_record(draft, record);
        if (record.problem) return Failure{concat("line ", number, ": ", *record.problem)};
    }
    // Skills keeps one bit per node in a u64, so a node beyond 64 could never be marked as
    // learned.
    if (draft.tree.nodes.size() > MAX_SKILLS) return Failure{"more than 64 skills"};
    return with_prerequisites(std::move(draft));
}

const Tree& tree() {
    // A local static is initialized on first use, and other threads wait for it. If the parse
    // throws, it stays uninitialized and the next call tries again.
    static const Tree T = [] {
        Result<Tree> parsed = parse(EMBEDDED_TEXT);
        if (!parsed) throw FatalError("data/progression.txt: " + parsed.error());
        return std::move(*parsed);
    }();
    return T;
}

}  // namespace brisvane::skills
