// Small steps the classic spell and debris effects share: the tick-scaled
// arithmetic, a terrain light at the effect, a life step that lets the life
// marks fire, the stone shower of a landing, a child effect with the usual
// values, the hero's skill serial and the hero's area hit.
#pragma once

#include <cstdint>

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

// v times the tick factor, and k raised to it.
float TickScaled(double v);
float TickPow(double k);
// r % n of the game's generator, as a float.
float RandomOf(int n);
// A terrain light of colour (r, g, b) and radius cells at the effect.
void AddEffectLight(const OBJECT& effect, float r, float g, float b, int radius);
// The life loses ticks (times the tick factor) as one step, so its marks fire.
void StepLife(OBJECT& effect, double ticks);
// v turned by the Euler angles (degrees).
void TurnByAngles(const float angles[3], const float v[3], float out[3]);
// The ground height under the point.
float GroundUnder(const float point[3]);
uint16_t CellAttributeUnder(const float point[3]);
// A child effect without owner: first value -1, the rest 0; paced makes it on
// ticking frames only.
void SpawnPlainChild(int type, const float position[3], const float angle[3], const float light[3], int subType,
                     OBJECT* owner = nullptr, bool paced = false);
// Six stones (353 or 354, subtype 0) at the effect in the given light.
void StoneShower(const OBJECT& effect, const float light[3], bool paced = false);
// A direction that wanders smoothly with the frame clock (seeded per effect),
// times the amplitude.
void SmoothRandomDirection(double seed, float out[3], float amplitude);
// A chance of 1 in n per tick: false on frames without the logic tick, else
// a draw of the chance generator of its own (so effect chances do not move
// the game's generator); Seed restarts it.
bool RandomChance(int n);
void SeedRandomChance(uint32_t seed);
// The world point of a bone of the object (its model's body origin set to
// the object's position); false without its loaded model or bone matrices.
bool ObjectBonePoint(const OBJECT& object, int bone, float out[3]);
// The hero's skill-use counter; Take reads it and raises it by one (wrapping).
uint16_t ReadHeroShotCounter();
uint16_t TakeHeroShotCounter();
// The skill-target request around the effect, made only for the hero's own effects.
void HeroAreaHit(const OBJECT& effect, float radius);

}  // namespace qx::world::effects
