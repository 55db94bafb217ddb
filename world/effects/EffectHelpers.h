// Small effect operations other code decorates characters and objects with:
// a textured ring around a point, the marks of a death, hit sparks, a weapon
// glint, the start of a teleport, fire and smoke at points fixed to an
// object, the kickable map objects and a fast sine.
#pragma once

#include "world/CharacterLookup.h"

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::world::effects {

// A band of 12 quads rising from the inner circle at the centre's height to
// the outer circle height above it, white inside and (b, b, b) outside; the
// texture wraps once around. The caller chooses the blend. A null centre is
// the origin.
void RenderRing(int texture, const float* centre, float innerRadius, float outerRadius, float height,
                float startAngle, float outerBrightness, float textureOffsetV);
// The two rings the character scene turns under its selected character.
void RenderSelectionRings(const float centre[3], double worldTimeMs);

// The marks a dying character leaves (ice shards for model 792).
void SpawnDeathSplats(OBJECT& object);
// A flash and twenty sparks where a blow lands.
void SpawnHitSparks(const float angle[3], const float position[3]);
// Two glints at the link bone of weapon slot n.
void SpawnWeaponGlint(CHARACTER& character, int slot);
void BeginTeleportOut(OBJECT& object);
void BeginTeleportIn(OBJECT& object);
// Fire (kind 0, with its terrain light) or smoke (kinds 1 and 2) at a point
// fixed to the object; other kinds do nothing.
void SpawnFirePoint(int kind, OBJECT& object, float x, float y, float z);
// The per-frame motion of a map object the walking hero kicks aside.
void PushKickableObject(OBJECT& object);
float FastSin(float x);

}  // namespace qx::world::effects
