#pragma once

#include "sim/skills/tree.h"

namespace brisvane {

/// A set of learned skills: bit i is node i of `skills::tree()`.
struct Skills {
    enum class Verdict : u8 { UnknownSkill, AlreadyLearned, MissingPrerequisite, TooFewPoints, MayLearn = 255 };

    u64 mask = 0;

    bool has(size_t index) const { return index < skills::MAX_SKILLS && bit(mask, static_cast<int>(index)); }

    /// The skill points that the learned skills cost together.
    u32 spent() const;

    Verdict can_learn(size_t index, u32 level) const;

    bool unlocked(Unlock item) const;

    /// The sum of one effect's values over the learned skills.
    f32 fx(Fx::Kind kind, u8 weapon = 0) const;
};

namespace skills {

/// Level 0 counts as 1.
u32 points_for_level(u32 level);

}  // namespace skills
}  // namespace brisvane
