// Missile hits: a flying effect that reaches a character stops and shows its
// impact, and when the hero shot it, the characters around the hit go to the
// server as the skill's targets (at most five, in pool order).
#pragma once

#include <cstdint>
#include <functional>

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

inline constexpr int kMaxSkillHitReportTargets = 5;

// Sends one skill-hit report: the skill, the cell, the keys and the byte
// each key carries (the report's serial or the extra value).
using SkillHitSender =
    std::function<void(int skill, int cellX, int cellY, int count, const uint16_t* keys, uint8_t perTargetByte)>;
// Registers the sender; null sends nothing.
void SetSkillHitSender(SkillHitSender sender);

// Collects the targets around the point for the skill in the hero's slot and
// reports them; true when at least one was found (sent or not).
bool SendSkillHitTargets(int slot, const float position[3], float radius, int serial, uint16_t aimedKey, int extra);
// Once per frame from a missile's step: the hit test, the report and the impact.
void UpdateMissileHit(OBJECT& missile);

}  // namespace qx::world::effects
