/*
 * Flies the arrows with one shared set-up and step, driven by a table row per type. Set-up shifts
 * the arrow from its spawn point by an offset turned with its angles, then starts the flare from
 * there. Each frame the step adds the trail of the type, lights the ground and hands the arrow to
 * UpdateMissileHit. Two of the trails also drop short-lived companions, a shell and a ring, which
 * grow and fade by their own steps. EditionArrowImpact stands apart from this loop and adds a
 * burst for types 761 and 762.
 */
#include "world/effects/EditionArrows.h"

#include <cmath>
#include <cstdint>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ArrowFeatherEffects.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {

namespace {


// The numbers of one arrow type. The speed goes into the y part of Direction, the spin is added to
// Angle[1] per tick, and a flare of zero means that none is spawned.
struct EditionArrowRow {
  float scale;
  int life;
  float speed;
  float spin;
  float colour[3];
  float flare;
};

// The rows stand in type order from 761 on, as RowOf finds them by position; a row put in the
// wrong place shifts the look of the types after it.
constexpr EditionArrowRow kEditionArrowRows[13] = {
    {1.15f, 24, -70.0f, 0.0f, {1.0f, 0.35f, 0.15f}, 0.0f},   {0.7f, 50, -40.0f, 0.0f, {1.0f, 0.85f, 0.5f}, 60.0f},
    {1.5f, 30, -70.0f, 0.0f, {0.8f, 0.25f, 1.0f}, 25.0f},    {0.2f, 30, -70.0f, -30.0f, {0.5f, 0.5f, 1.0f}, 20.0f},
    {1.5f, 30, -70.0f, -45.0f, {1.0f, 0.65f, 0.2f}, 60.0f},  {1.8f, 30, -70.0f, 0.0f, {0.3f, 0.6f, 1.0f}, 50.0f},
    {1.8f, 30, -70.0f, 0.0f, {0.55f, 0.5f, 1.0f}, 40.0f},    {1.4f, 30, -70.0f, 0.0f, {0.5f, 0.7f, 1.0f}, 0.0f},
    {0.8f, 30, -70.0f, 0.0f, {0.7f, 0.85f, 1.0f}, 40.0f},    {0.55f, 30, -70.0f, 0.0f, {1.0f, 0.35f, 0.08f}, 40.0f},
    {1.15f, 30, -70.0f, 0.0f, {0.4f, 0.7f, 1.0f}, 40.0f},    {0.9f, 30, -70.0f, 0.0f, {1.0f, 0.8f, 0.35f}, 40.0f},
    {0.55f, 30, -70.0f, 0.0f, {0.85f, 0.6f, 1.0f}, 40.0f},
};

// There is no range check, so call it only for the thirteen arrow types. Type 763 reads row 2.
const EditionArrowRow& RowOf(const OBJECT& e) { return kEditionArrowRows[e.Type - assets::MODEL_TV21ARROW_BLOODANGEL]; }

int EditionRandom(int n) { return client::Rand() % n; }
float EditionRandomF(int n) { return static_cast<float>(client::Rand() % n); }

void TurnedByEdition(const float angle[3], const float v[3], float out[3]) {
  client::Matrix34 m;
  client::EulerDegreesToMatrix(angle, m);
  client::RotateVector(v, m, out);
}

// Moves along the effect's own axes. The angles stay as they are, so calls add up: with its second
// call in the set-up, type 762 ends at (-10, -90, 135) in its own frame.
void OffsetBy(OBJECT& e, float x, float y, float z) {
  const float v[3] = {x, y, z};
  float p[3];
  TurnedByEdition(e.Angle, v, p);
  for (int i = 0; i < 3; ++i) e.Position[i] += p[i];
}

// True on one frame out of each two ticks' worth: if two ticks take 5 frames, LifeFrames 5, 10 and
// 15 pass. The test for zero must come first, since a remainder by zero is undefined.
bool TwoTickFrame(const OBJECT& e) {
  const int64_t every = client::TicksToFrames(2);
  return every > 0 && e.LifeFrames % every == 0;
}

void PacedEffect(int type, const OBJECT& e, const float light[3], int subType, float scale = 0.0f,
                 int16_t characterIndex = -1) {
  // The arguments hold pointers into the arrow and to the caller's local colour, so this struct
  // must not outlive the call.
  EffectSpawnArgs a;
  a.type = type;
  a.position = e.Position;
  a.angle = e.Angle;
  a.light = light;
  a.subType = subType;
  a.scale = scale;
  a.characterIndex = characterIndex;
  SpawnEffectPaced(a);
}

// Gives whole offsets from -x to x with both ends included: for 32 it draws 0 to 64 and takes off
// 32. The axes are those of the world, so the box does not turn with the arrow.
void Scatter(const OBJECT& e, int x, int y, int z, float out[3]) {
  out[0] = e.Position[0] + EditionRandomF(2 * x + 1) - static_cast<float>(x);
  out[1] = e.Position[1] + EditionRandomF(2 * y + 1) - static_cast<float>(y);
  out[2] = e.Position[2] + EditionRandomF(2 * z + 1) - static_cast<float>(z);
}

void SetUpEditionArrow(OBJECT& e, const EffectSpawnArgs&) {
  const EditionArrowRow& row = RowOf(e);
  e.PlaySpeed = 1.0f;
  // The offsets must be applied before the flare is spawned, because it starts at e.Position.
  OffsetBy(e, -10.0f, -60.0f, 135.0f);
  e.Scale = row.scale;
  e.LifeTime = {static_cast<double>(row.life), static_cast<double>(row.life)};
  e.Direction[0] = e.Direction[2] = 0.0f;
  e.Direction[1] = row.speed;
  e.BlendMesh = -1;
  e.BlendMeshLight = 1.0f;
  e.Alpha = 1.0f;
  e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
  if (e.Type == 762) OffsetBy(e, 0.0f, -30.0f, 0.0f);
  if (row.flare > 0.0f)
    GetEffectSpawner().SpawnJointLit(32132, e.Position, e.Position, e.Angle, row.colour, 18, &e, row.flare, 40);
  if (e.SubType == 2) SpawnPiercingShot(e);
  // Stamps the arrow with the shot counter as it stands now, or 0 while there is no character
  // data.
  e.SkillSerial = assets::CharacterAttr != nullptr ? assets::CharacterAttr->ShotCounter : 0;
}

bool StepEditionArrow(OBJECT& e, int, EffectFrame&) {
  const EditionArrowRow& row = RowOf(e);
  IEffectSpawner& spawn = GetEffectSpawner();
  if (row.spin != 0.0f) e.Angle[1] += static_cast<float>(client::ScaleByFrameTime(row.spin));
  for (int i = 0; i < 3; ++i) e.LastPosition[i] = e.Position[i];
  // One of 0.7, 0.8, 0.9 or 1.0 is picked each frame, which makes the light on the ground flicker.
  const float g = static_cast<float>(EditionRandom(4) + 7) * 0.1f;
  const float* c = row.colour;
  float light[3] = {g * c[0], g * c[1], g * c[2]};
  const float white[3] = {1.0f, 1.0f, 1.0f};
  const double worldTime = client::WorldTimeMs;
  switch (e.Type) {
    case 761: {
      // The 24 is the life in this type's row and must change with it. The puff starts at size
      // 0.6, swells to about 1.3 near 88% of the life and is gone at 66%; at life 20, v is 0.173
      // and the size about 1.04.
      float v = static_cast<float>(e.LifeTime.current / 24.0);
      v = v > 0.88f ? 1.1f - v : (v > 0.66f ? v - 0.66f : 0.0f);
      if (v > 0.0f) spawn.SpawnParticlePaced(32393, e.Position, e.Angle, white, 0, 6.0f * v);
      break;
    }
    case 763: {
      // Swings between 0.2 and 0.6 about every 785 ms, so the last sprite below breathes between
      // sizes 0.6 and 1.8.
      const float p = 0.2f * static_cast<float>(std::sin(0.008 * worldTime)) + 0.4f;
      const float l1[3] = {1.0f, 0.1f, 1.0f}, l2[3] = {1.0f, 0.3f, 1.0f}, l3[3] = {0.1f, 0.0f, 1.0f};
      spawn.SpawnSprite(32131, e.Position, 2.0f, l1, &e, 0.0f, 0);
      spawn.SpawnSprite(32119, e.Position, EditionRandomF(20) / 42.5f + 0.5f, l2, &e, 0.0f, 0);
      spawn.SpawnSprite(32501, e.Position, 3.0f * p, l3, &e, 0.0f, 0);
      PacedEffect(assets::MODEL_TV21_DARKANGEL_FX, e, white, 0);
      break;
    }
    case 764:
      if (EditionRandom(4) == 0) {
        const float l[3] = {0.5f, 0.6f, 1.0f};
        PacedEffect(445, e, l, 4, 0.0f, 0);
      }
      break;
    case 765: {
      const float l[3] = {1.0f, 0.65f, 0.2f};
      spawn.SpawnParticlePaced(32049, e.Position, e.Angle, l, 30, (EditionRandomF(60) + 10.0f) * 0.01f);
      spawn.SpawnSprite(32231, e.Position, 1.6f, l, &e, 0.0f, 0);
      spawn.SpawnSprite(32501, e.Position, 0.6f, l, &e, 0.0f, 0);
      break;
    }
    case 766:
      if (TwoTickFrame(e)) {
        const float l[3] = {0.3f, 0.6f, 1.0f};
        PacedEffect(9559, e, l, 7);
      }
      {
        float q[3];
        // Smoke and spark share this one random point, so they show up together.
        Scatter(e, 32, 32, 32, q);
        const float smoke[3] = {0.15f, 0.45f, 1.0f}, spark[3] = {0.7f, 0.8f, 1.0f};
        spawn.SpawnParticlePaced(32101, q, e.Angle, smoke, 24, 0.5f);
        spawn.SpawnParticlePaced(32049, q, e.Angle, spark, 30, 1.0f);
      }
      break;
    case 767: {
      float q[3];
      Scatter(e, 15, 35, 15, q);
      const float star[3] = {0.7f, 0.4f, 1.0f}, smoke[3] = {0.55f, 0.5f, 1.0f};
      spawn.SpawnSprite(32501, q, 0.5f, star, &e, 0.0f, 0);
      spawn.SpawnParticlePaced(32101, e.Position, e.Angle, smoke, 24, 1.5f);
      if (TwoTickFrame(e)) {
        const float l[3] = {0.4f, 0.5f, 1.0f};
        // SetUpEditionRing takes the 0.5 as the ring's starting size.
        PacedEffect(assets::MODEL_TV21_RINGOFPOWER, e, l, 0, 0.5f);
      }
      break;
    }
    case 768:
      if (client::Rand() % 2 == 1) {
        const float smoke[3] = {0.5f, 0.7f, 1.0f};
        spawn.SpawnParticlePaced(32101, e.Position, e.Angle, smoke, 24, 1.1f);
        float q[3];
        q[0] = e.Position[0] + EditionRandomF(65) - 32.0f;
        // Scatter would not do here, as y is off centre: it runs from -64 to 32, while x and z run
        // from -32 to 32.
        q[1] = e.Position[1] + EditionRandomF(97) - 64.0f;
        q[2] = e.Position[2] + EditionRandomF(65) - 32.0f;
        spawn.SpawnParticlePaced(32048, q, e.Angle, white, 2, 1.0f);
      }
      break;
    case 770:
      spawn.SpawnParticlePaced(32071, e.Position, e.Angle, c, 5, 1.0f);
      spawn.SpawnSprite(32231, e.Position, 1.2f, c, &e, 0.0f, 0);
      break;
    case 771: {
      // Grows by 100 each second. The two sprites take it with opposite signs and so turn against
      // each other.
      const float turn = 0.1f * static_cast<float>(static_cast<int64_t>(worldTime));
      spawn.SpawnSprite(32066, e.Position, 0.5f, c, &e, turn, 0);
      spawn.SpawnSprite(32066, e.Position, 1.0f, c, &e, -turn, 0);
      break;
    }
    case 769: case 772: case 773:
      spawn.SpawnSprite(32131, e.Position, 1.5f, c, &e, 0.0f, 0);
      if (client::Rand() % 2 == 1) {
        float q[3];
        Scatter(e, 16, 32, 16, q);
        spawn.SpawnParticlePaced(32049, q, e.Angle, c, 30, 0.8f);
      }
      break;
    default:
      break;
  }
  // Type 762 lights no ground and has no case above, so the flare from its set-up is the only
  // trail added here.
  if (e.Type != 762) CharacterEffectServices().AddTerrainLight(e.Position[0], e.Position[1], light, 2);
  UpdateMissileHit(e);
  return true;
}

void SetUpShell(OBJECT& e, const EffectSpawnArgs&) {
  e.LifeTime = {10.0, 10.0};
  e.Scale = 2.0f;
  e.Alpha = 1.0f;
  e.PlaySpeed = 0.0f;
  e.BlendMesh = -1;
  e.BlendMeshLight = 1.0f;
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
}

bool StepShell(OBJECT& e, int, EffectFrame&) {
  e.Scale += static_cast<float>(client::ScaleByFrameTime(0.6));
  e.Angle[1] += static_cast<float>(client::ScaleByFrameTime(30.0));
  // After a little over 6 ticks the alpha falls below 0.2 and the shell ends itself, before its
  // life of 10 is used up. By then its scale has grown from 2 to about 5.7.
  e.Alpha *= static_cast<float>(client::PowTickFactor(10.0 / 13.0));
  e.BlendMeshLight = e.Alpha;
  if (e.Alpha < 0.2f) e.Live = 0;
  return true;
}

void SetUpEditionRing(OBJECT& e, const EffectSpawnArgs& a) {
  e.LifeTime = {10.0, 10.0};
  e.Scale = a.scale > 0.0f ? a.scale : 0.5f;
  e.Alpha = 1.0f;
  e.PlaySpeed = 0.0f;
  e.BlendMesh = -1;
  e.BlendMeshLight = 1.0f;
  // Replaces the pitch passed on from the arrow with a fixed one; the other two angles are kept.
  e.Angle[0] = -90.0f;
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
}

bool StepEditionRing(OBJECT& e, int, EffectFrame&) {
  e.Scale += static_cast<float>(client::ScaleByFrameTime(0.25));
  // Follows the life straight down from 1 to 0, while a ring that began at 0.5 grows to 3 over the
  // same 10 ticks.
  e.Alpha = static_cast<float>(e.LifeTime.current / 10.0);
  e.BlendMeshLight = e.Alpha;
  return true;
}

}  // namespace

void RegisterEditionArrows() {
  // The loop and RowOf both rely on the arrow ids being consecutive.
  for (int type = assets::MODEL_TV21ARROW_BLOODANGEL; type <= assets::MODEL_TV21ARROW_IMPERIAL; ++type) {
    SetEffectSetup(type, SetUpEditionArrow);
    SetEffectStep(type, StepEditionArrow);
  }
  SetEffectSetup(assets::MODEL_TV21_DARKANGEL_FX, SetUpShell);
  SetEffectStep(assets::MODEL_TV21_DARKANGEL_FX, StepShell);
  SetEffectSetup(assets::MODEL_TV21_RINGOFPOWER, SetUpEditionRing);
  SetEffectStep(assets::MODEL_TV21_RINGOFPOWER, StepEditionRing);
}

// Types other than 761 and 762 add nothing here, and hit matters only for the height of the first
// burst.
void EditionArrowImpact(OBJECT& e, bool hit) {
  IEffectSpawner& spawn = GetEffectSpawner();
  if (e.Type == 761) {
    // Four impacts in five of this type show nothing.
    if (client::Rand() % 5 != 0) return;
    // With the arrow at height 200, a reported hit puts the burst at 160 + 80 = 240, any other
    // impact at 280.
    const float z = hit ? e.Position[2] * 0.8f : e.Position[2];
    const float at[3] = {e.Position[0], e.Position[1], z + 80.0f};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    float angle[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 12; ++i) {
      angle[0] = 150.0f + EditionRandomF(60);
      angle[2] = EditionRandomF(30);
      spawn.SpawnParticle(32048, at, angle, white, 2, 1.0f);
    }
    const float grey[3] = {0.7f, 0.7f, 0.7f};
    spawn.SpawnParticle(32095, at, angle, grey, 0, 1.0f);
  } else if (e.Type == 762) {
    const float warm[3] = {1.0f, 0.8f, 0.4f}, white[3] = {1.0f, 1.0f, 1.0f};
    spawn.SpawnParticle(32095, e.Position, e.Angle, warm, 0, 0.6f);
    // Four warm sparks alternate with three white ones, with sizes from 0.4 to 1.36.
    for (int i = 0; i < 7; ++i)
      spawn.SpawnParticle(32049, e.Position, e.Angle, i % 2 == 0 ? warm : white, 10,
                          (0.04f * EditionRandomF(7) + 0.1f) * 4.0f);
  }
}

}  // namespace qx::world::effects
