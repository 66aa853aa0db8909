/*
 * Answers questions about a set of learned skills by walking the tree's nodes and keeping those
 * whose bit is set. Costs, unlocks and effects are summed afresh on each call, so the mask is the
 * only state.
 */
#include "sim/skills/skills.h"

#include <algorithm>

namespace brisvane {
namespace {

template <class Visitor>
void for_each_learned(Skills learned, Visitor visit) {
    const std::vector<skills::Node>& nodes = skills::tree().nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (learned.has(i)) visit(nodes[i]);
    }
}

}  // namespace

u32 Skills::spent() const {
    u32 points = 0;
    for_each_learned(*this, [&](const skills::Node& node) { points += node.cost; });
    return points;
}

Skills::Verdict Skills::can_learn(size_t index, u32 level) const {
    // Must come first, as the node is read by this index below.
    if (index >= skills::tree().nodes.size()) return Verdict::UnknownSkill;
    if (has(index)) return Verdict::AlreadyLearned;
    const skills::Node& node = skills::tree().nodes[index];
    if (!std::ranges::all_of(node.prereqs, [this](size_t i) { return has(i); })) return Verdict::MissingPrerequisite;
    // Points are not stored: the budget of the level is compared with the cost of what is already
    // learned plus this node.
    return skills::points_for_level(level) < spent() + node.cost ? Verdict::TooFewPoints : Verdict::MayLearn;
}

bool Skills::unlocked(Unlock item) const {
    bool granted = false;
    for_each_learned(*this, [&](const skills::Node& node) { granted |= node.unlock == item; });
    return granted;
}

f32 Skills::fx(Fx::Kind kind, u8 weapon) const {
    f32 sum = 0;
    for_each_learned(*this, [&](const skills::Node& node) {
        for (const auto& [effect, value] : node.effects) {
            // Kind and weapon must both match, so a rifle effect does not reach the DMR. Soldier
            // effects are stored with weapon 0, the default argument.
            if (effect == Fx{kind, weapon}) sum += value;
        }
    });
    return sum;
}

u32 skills::points_for_level(u32 level) {
    // Raising level 0 to 1 keeps the unsigned subtraction from wrapping.
    return tree().points_start + tree().points_per_level * (std::max(level, 1u) - 1);
}

}  // namespace brisvane
