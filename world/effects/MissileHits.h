// Missile hits: a flying effect that reaches a character stops and shows its
// impact, and when the hero shot it, the characters around the hit go to the
// server as the skill's targets (at most five, in pool order). The hero's
// area joints report their hits the same way, and an effect thrown back to
// its maker ends and bursts once it arrives.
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
// The area hit report of the hero's own joints: the characters within the
// range of the point that the skill (a skill number, not a slot) may hit, the
// counter as the report's serial (the extra value for the skills that carry
// it); true when a report was sent.
bool SendAreaSkillHit(int skill, const float point[3], float range, int counter, uint16_t aimedKey, int extra);
// Once per frame from an effect that flies back to the object that made it:
// within reach of its owner it ends next and bursts by its type, once.
void UpdateReturnToOwner(OBJECT& effect);

}  // namespace qx::world::effects
