// Small steps the monster, boss, summoner and class effect families share:
// the life both halves of the record start from, the logic-tick test, the
// spawner, the owner as an object, and one child effect with the values a
// step hands it.
#pragma once

#include <cstdint>

#include "world/character/CharacterRecords.h"

namespace qx::world {
class IEffectSpawner;
}

namespace qx::world::effects::family {

inline void SetLife(OBJECT& e, double life) { e.LifeTime = {life, life}; }
inline double Life(const OBJECT& e) { return e.LifeTime.current; }
inline OBJECT* OwnerOf(const OBJECT& e) { return static_cast<OBJECT*>(e.Owner); }
// True on frames with the logic tick.
bool Ticking();
IEffectSpawner& Fx();
// A hop of a piece thrown along Direction: x and y move by spread times
// Direction per tick, the height by 1.5 times VerticalSpeed, which loses 1.5
// a tick; on the ground it rebounds at 0.3 of its speed and the life loses
// two more ticks.
void HopOnGround(OBJECT& e, float spread);
// The keyframe tracks at time u: the angle (plus the creation angle kept in
// AuxVector, or not), the position, the scale and the alpha, each only when
// its track has keys.
void SampleTracks(OBJECT& e, float u, bool addCreationAngle);
// The world points of the bones of the effect's model for the angle at the
// position, at its scale; animated poses it at its own animation frame,
// stepped back by its PlaySpeed and forward by fraction of it. False without
// a usable model.
bool PoseBonePoints(OBJECT& e, const float angle[3], const float position[3], bool animated, float fraction,
                    float (*points)[3]);
// One effect at the point (scale 0 for the type's default); paced makes it
// on ticking frames only.
void SpawnChildEffect(int type, int subType, const float at[3], const float angle[3], const float light[3],
                      OBJECT* owner, float scale = 0.0f, int16_t characterIndex = -1, bool paced = false);

}  // namespace qx::world::effects::family
