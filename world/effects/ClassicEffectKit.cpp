/*
 * Wraps the frame clock, the generator and the terrain so that effects can write their steps in
 * ticks. Spawn helpers can be limited to logic-tick frames, which keeps the number of children
 * independent of the frame rate. Chances draw from a generator of their own, shared by all callers
 * of RandomChance.
 */
#include "world/effects/ClassicEffectKit.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/HeroRecordValues.h"
#include "platform/Random.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterEffectServices.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {

float TickScaled(double v) { return static_cast<float>(client::ScaleByFrameTime(v)); }
float TickPow(double k) { return static_cast<float>(client::PowTickFactor(k)); }
float RandomOf(int n) { return static_cast<float>(client::Rand() % n); }

void AddEffectLight(const OBJECT& e, float r, float g, float b, int radius) {
  const float c[3] = {r, g, b};
  CharacterEffectServices().AddTerrainLight(e.Position[0], e.Position[1], c, radius);
}

// The old life must be saved before the loss, because a mark lies between the two values: from
// 24.5, one tick at factor 1 leaves 23.5 and crosses 24.
void StepLife(OBJECT& e, double ticks) {
  e.LifeTime.previous = e.LifeTime.current;
  e.LifeTime.current -= ticks * client::GetTickFactor();
}

void TurnByAngles(const float angles[3], const float v[3], float out[3]) {
  client::Matrix34 m;
  client::EulerDegreesToMatrix(angles, m);
  client::RotateVector(v, m, out);
}

float GroundUnder(const float p[3]) { return GetTerrainHeight(p[0], p[1]); }
uint16_t CellAttributeUnder(const float p[3]) { return GetTerrainAttribute(p[0], p[1]); }

void SpawnPlainChild(int type, const float position[3], const float angle[3], const float light[3], int subType,
                     OBJECT* owner, bool paced) {
  if (paced && !client::runtime::GetClockService().IsLogicTick()) return;
  SpawnEffect(type, position, angle, light, subType, owner);
}

void StoneShower(const OBJECT& e, const float light[3], bool paced) {
  // The type is drawn before the pacing check, so six draws leave the generator even on frames
  // that make no stone.
  for (int i = 0; i < 6; ++i) SpawnPlainChild(353 + client::Rand() % 2, e.Position, e.Angle, light, 0, nullptr, paced);
}

void SmoothRandomDirection(double seed, float out[3], float amplitude) {
  const double c = client::WorldTimeMs + seed;
  const double d = (c + 55555.0) * amplitude * 0.048, h = c * amplitude * 0.0613,
               u = (c + 11111.0) * amplitude * 0.1113;
  // These products give a vector of length 1 whatever the phases are; amplitude scales the phases,
  // so it changes how fast the direction turns, not its length.
  const double m = std::sin(d), r = std::sin(h) * m, w = std::cos(d);
  out[0] = static_cast<float>(r * std::cos(u) - w * std::sin(u));
  out[1] = static_cast<float>(w * std::cos(u) + r * std::sin(u));
  out[2] = static_cast<float>(std::cos(h) * m);
}

namespace {
client::RandomGenerator& ChanceGenerator() {
  // The fixed start seed repeats the same draws in each run until SeedRandomChance changes it.
  static client::RandomGenerator generator(1);
  return generator;
}
}  // namespace

bool RandomChance(int n) {
  if (!client::runtime::GetClockService().IsLogicTick()) return false;
  // An n of 1 or less succeeds without a draw, which also keeps the remainder from dividing by
  // zero.
  return n <= 1 || ChanceGenerator().Next() % n == 0;
}

void SeedRandomChance(uint32_t seed) { ChanceGenerator().Seed(seed); }

bool ObjectBonePoint(const OBJECT& o, int bone, float out[3]) {
  assets::BMD* model = FindLoadedModel(o.Type);
  const client::Matrix34* bones = o.GetBoneBuffer();
  // The bone must fit both the model and the object's own buffer, so both counts are checked; on
  // failure out stays unwritten.
  if (model == nullptr || bones == nullptr || bone < 0 || bone >= model->NumBones || bone >= o.BoneBufferCount())
    return false;
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  BonePointAtOrigin(*model, bones, bone, origin, o.Position, out);
  return true;
}

uint16_t ReadHeroShotCounter() { return assets::HeroShotCounter(); }

uint16_t TakeHeroShotCounter() {
  const uint16_t serial = ReadHeroShotCounter();
  assets::CountHeroShot();
  return serial;
}

void HeroAreaHit(const OBJECT& e, float radius) {
  if (!IsHeroObject(e.Owner)) return;
  SendSkillHitTargets(e.Skill, e.Position, radius, e.SkillSerial, static_cast<uint16_t>(e.CharacterIndex), 0);
}

}  // namespace qx::world::effects
