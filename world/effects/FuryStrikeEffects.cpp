/*
 * Runs a strike effect from swing to ground impact, plus the short-lived models it leaves behind.
 * The strike's remaining life drives it: it starts at 20, swings on an arc until 11, lands there,
 * and at 10 lays the crack lines and ends itself. StartPosition carries the state between these
 * stages: it is the pivot of the swing, then the impact point on the ground, then the origin of
 * the crack lines. So the impact has to run before the lines. The pieces, the wave and the tail
 * have their own set-up and step, and fade by their own life.
 */
#include "world/effects/FuryStrikeEffects.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/RuzoruWorlds.h"
#include "world/CameraShake.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/WaterDisturbance.h"

namespace qx::world::effects {

namespace fury_strike {

// The owner model whose strikes make no centre pieces and glow blue.
constexpr int kBlueOwnerType = 872;
// Attribute bits of a ground cell that are tested before a crack piece is placed. A cell with one
// or more of them gets no piece from the ring in Impact.
constexpr uint16_t kNoCrackBits[3] = {0x0004, 0x0008, 0x0010};
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr float kNoTurn[3] = {0.0f, 0.0f, 0.0f};

void SetLife(OBJECT& e, double life) { e.LifeTime = {life, life}; }
float Life(const OBJECT& e) { return static_cast<float>(e.LifeTime.current); }

// The scale travels in the character index argument as hundredths, and SetUpPiece divides it back:
// 150 becomes 1.5.
void Piece(int type, const float at[3], const float angle[3], const OBJECT& strike, OBJECT* owner, int16_t scale) {
  SpawnEffect(type, at, angle, strike.Light, 0, owner, scale);
}

// ---- The strike -----------------------------------------------------------

void SetUpStrike(OBJECT& e, const EffectSpawnArgs&) {
  // AuxVector must take the angle before the 330 degree turn below. It is the frame the swing arc
  // is rotated into, while Angle only poses the model.
  std::copy(e.Angle, e.Angle + 3, e.AuxVector);
  std::copy(e.Position, e.Position + 3, e.StartPosition);
  SetLife(e, 20.0);
  // The subtype is replaced by a random number from 0 to 99, which Impact uses as the starting
  // heading in degrees of its ring of pieces.
  e.SubType = client::Rand() % 100;
  e.Angle[2] += 330.0f;
  e.AuxVector[0] += 80.0f;
  e.AuxVector[2] += 180.0f;
  e.VerticalSpeed = 50.0f;
  e.SkillSerial = TakeHeroShotCounter();
}

// The offset is turned by the owner's heading but added to the effect's own position, not to the
// owner's.
void AheadOfTheOwner(const OBJECT& e, const OBJECT& owner, float x, float y, float out[3]) {
  const float v[3] = {x, y, 0.0f};
  float d[3];
  TurnByAngles(owner.Angle, v, d);
  for (int i = 0; i < 3; ++i) out[i] = e.Position[i] + d[i];
}

// Flag selects the parts: 0 gives the joints and the wave, 0 and 2 disturb the water in the Ruzoru
// world, and 3 keeps StartPosition where the strike was spawned instead of moving it ahead of the
// owner. The centre and ring pieces do not depend on it.
void Impact(OBJECT& e, OBJECT& owner) {
  if (e.Flag != 3) AheadOfTheOwner(e, owner, -25.0f, -80.0f, e.StartPosition);
  const bool ruzoru = IsRuzoruWorld();
  float h = 25.0f;
  if (ruzoru) {
    if (e.Flag == 0 || e.Flag == 2)
      DisturbWater(static_cast<int>(e.StartPosition[0] / 100.0f), static_cast<int>(e.StartPosition[1] / 100.0f), 2,
                   -1000.0f);
    else
      h = 100.0f;
  }
  float* start = e.StartPosition;
  // From here StartPosition is the impact point on the ground, 25 above it, or 100 in the Ruzoru
  // world when the water is not disturbed. CrackLines starts from this point later.
  start[2] = GroundUnder(start) + h;
  h = 3.0f;
  IEffectSpawner& s = GetEffectSpawner();
  s.SpawnParticle(32095, start, kNoTurn, kWhite, 0, 0.5f);
  if (e.Flag == 0) {
    for (int i = 0; i < 8; ++i) {
      const float a[3] = {RandomOf(60) - 60.0f + e.Angle[0], e.Angle[1], RandomOf(30) + 90.0f + e.Angle[2]};
      const float p[3] = {start[0] + RandomOf(20) - 10.0f, start[1] + RandomOf(20) - 10.0f, start[2]};
      s.SpawnJoint(32222, p, p, a, 0, nullptr, 10.0f);
      if (i == 0) s.SpawnParticle(32048, p, a, kWhite, 0, 1.0f);
    }
    SpawnEffect(assets::MODEL_WAVE, start, kNoTurn, e.Light, 0, nullptr);
  }
  start[2] -= 27.0f;
  // The centre pieces get the strike itself as owner, not the character, so PieceGlow sees the
  // strike's type and lights them red.
  if (owner.Type != kBlueOwnerType)
    for (int type : {422, 420, 421}) Piece(type, start, kNoTurn, e, &e, 150);
  // Five pieces stand 72 degrees apart round the impact point, turned as a whole by the random
  // subtype. With subtype 10 they stand at 10, 82, 154, 226 and 298 degrees, each at its own
  // random distance of 100 or more.
  for (int i = 0; i < 5; ++i) {
    const float out[3] = {0.0f, RandomOf(150) + 100.0f, 0.0f};
    const float turn[3] = {0.0f, 0.0f, static_cast<float>(e.SubType + 72 * i)};
    float d[3];
    TurnByAngles(turn, out, d);
    float p[3] = {start[0] + d[0], start[1] + d[1], start[2] + d[2] + 3.0f};
    // Scale in hundredths, 40 to 89, so 0.4 to 0.89 of full size. Both models of the pair share it
    // and the angle, which keeps them lying on each other.
    const auto c = static_cast<int16_t>(client::Rand() % 50 + 40);
    const float a[3] = {0.0f, 0.0f, RandomOf(30) - 15.0f + 45.0f};
    const uint16_t attribute = CellAttributeUnder(p);
    if ((attribute & (kNoCrackBits[0] | kNoCrackBits[1] | kNoCrackBits[2])) != 0) continue;
    if (ruzoru) h = 100.0f;
    p[2] = GroundUnder(p) + h;
    for (int type : {423, 424}) Piece(type, p, a, e, &owner, c);
  }
}

// Five lines grow from the impact point in four rounds. points holds the tip of each line and
// turns its summed bends, so a piece continues from the one before it.
void CrackLines(OBJECT& e, OBJECT& owner) {
  float points[5][3];
  float turns[5] = {};
  for (auto& p : points) std::copy(e.StartPosition, e.StartPosition + 3, p);
  int s = 0;
  const uint16_t allBits = kNoCrackBits[0] | kNoCrackBits[1] | kNoCrackBits[2];
  for (int j = 0; j < 4; ++j) {
    const float out[3] = {0.0f, RandomOf(15) + 85.0f, 0.0f};
    // The parity of s gives the side of the bend: the first three rounds go plus, minus, plus,
    // which makes the zigzag, and the last goes to a random side for all five lines.
    if (j == 3) s = client::Rand();
    for (int k = 0; k < 5; ++k) {
      float d = RandomOf(30) + 50.0f;
      if (s % 2 != 0) d = -d;
      turns[k] += d;
      float a[3] = {0.0f, 0.0f, (RandomOf(10) + 62.0f) * static_cast<float>(k) + turns[k]};
      float step[3];
      TurnByAngles(a, out, step);
      for (int i = 0; i < 3; ++i) points[k][i] += step[i];
      // The tip has already moved on, so a skipped piece leaves a gap and the line carries on
      // behind it.
      if ((CellAttributeUnder(points[k]) & allBits) == allBits) continue;
      points[k][2] = GroundUnder(points[k]) + (IsRuzoruWorld() ? 100.0f : 3.0f);
      a[2] += 270.0f;
      for (int type : {426, 427}) Piece(type, points[k], a, e, &owner, 100);
    }
    ++s;
  }
  // Ends the strike once the lines are laid. The pieces live on with their own life.
  e.LifeTime.current = 0.0;
  audio::PlaySoundEffect(151);
}

// Sets the position afresh from the pivot for the current life. Between life 16 and 9 the arc
// angle is held at (20 - 12.5) * 18 = 135 degrees, a reach of about 184, so there the height alone
// moves the weapon. Before that the angle grows 15 degrees a tick, to 60 at life 16.
void Swing(OBJECT& e, OBJECT& owner) {
  float v = Life(e), m = 15.0f;
  const bool turning = e.LifeTime.current > 9.0 && e.LifeTime.current < 16.0;
  if (turning) {
    v = 12.5f;
    m = 18.0f;
    // VerticalSpeed is a height offset here, not a speed. It climbs from 50 by 8 a tick, changes
    // sign at life 15, and then sinks 8 further a tick, which turns the lift into the blow.
    if (e.LifeTime.Passes(15)) e.VerticalSpeed = -e.VerticalSpeed;
  }
  if (e.Flag == 0 && e.LifeTime.Passes(13)) {
    float q[3];
    AheadOfTheOwner(e, owner, -25.0f, -40.0f, q);
    for (int i = 0; i < 4; ++i) {
      // Two columns of four flashes hang below the point ahead of the owner, 50 apart in the first
      // and 30 apart in the second, which is also shifted at random.
      const float p[3] = {q[0], q[1], q[2] - 50.0f * static_cast<float>(i)};
      SpawnEffect(assets::MODEL_TAIL, p, kNoTurn, e.Light, 0, nullptr);
    }
    q[0] += RandomOf(30) + 20.0f;
    q[2] += RandomOf(500) - 250.0f;
    for (int i = 0; i < 4; ++i) {
      const float p[3] = {q[0], q[1], q[2] - 30.0f * static_cast<float>(i)};
      SpawnEffect(assets::MODEL_TAIL, p, kNoTurn, e.Light, 0, nullptr);
    }
    audio::PlaySoundEffect(150);
  }
  // The arc follows the life alone, so the swing has the same shape at every
  // frame rate.
  const float w = (20.0f - v) * m;
  e.Angle[0] += TickScaled(80.0);
  e.Direction[1] = std::sin(w * 3.141592f / 180.0f) * 260.0f;
  e.VerticalSpeed += TickScaled(turning ? -8.0 : 8.0);
  float d[3];
  TurnByAngles(e.AuxVector, e.Direction, d);
  for (int i = 0; i < 3; ++i) e.Position[i] = e.StartPosition[i] + d[i];
  e.Position[2] += e.VerticalSpeed + 200.0f;
}

bool StepStrike(OBJECT& e, int, EffectFrame&) {
  auto* owner = static_cast<OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  const bool impact = e.LifeTime.Passes(11);
  const bool cracks = e.LifeTime.Passes(10);
  // A long frame may cross both marks: the impact comes first, then the lines.
  if (impact) Impact(e, *owner);
  if (cracks) {
    CrackLines(e, *owner);
    return true;
  }
  // Impact has just moved StartPosition, the pivot of the swing, so the swing is left out on that
  // frame.
  if (!impact) Swing(e, *owner);
  return true;
}

// ---- The crack pieces, the wave and the trail -------------------------------

void SetUpPiece(OBJECT& e, const EffectSpawnArgs& a) {
  const int t = e.Type, s = e.SubType;
  double life = 0.0;
  if (t == 420) {
    // Other subtypes leave before the life and scale are set and keep what they were spawned with.
    if (s != 0 && s != 1) return;
    life = s == 0 ? 35.0 : 60.0;
  } else if (t == 421) {
    if (s < 0 || s > 2) return;
    life = s == 2 ? 50.0 : 20.0;
  } else {
    life = (t == 424 || t == 426 || t == 427) ? 40.0 : 35.0;
  }
  SetLife(e, life);
  e.Scale = static_cast<float>(a.characterIndex) / 100.0f;
  if (t != 422 && t != 425) e.BlendMesh = 0;
  if (s == 1 && (t == 421 || t == 424 || t == 427)) e.RenderMode = 128;
}

void Sink(OBJECT& e, float below) {
  if (Life(e) < below) e.Position[2] -= TickScaled(0.5);
}

// One call in `chance`, on average, throws a stone from a random spot within 150 of the piece.
void CrackStone(const OBJECT& e, int chance) {
  if (client::Rand() % chance != 0) return;
  const float turn[3] = {0.0f, 0.0f, RandomOf(360)};
  const float out[3] = {0.0f, RandomOf(150), 0.0f};
  float d[3];
  TurnByAngles(turn, out, d);
  const float p[3] = {e.Position[0] + d[0], e.Position[1] + d[1], e.Position[2] + d[2]};
  SpawnPlainChild(353 + client::Rand() % 2, p, e.Angle, e.Light, 0, nullptr, true);
}

// Brightens while the life is at least `turn` (toward `life`), then dims
// with it, sinking below `sink` and throwing a stone now and then until 5.
void GlowThenSink(OBJECT& e, float life, float turn, float sink, int stoneChance) {
  const float l = Life(e);
  // For type 421 (life 20, turn 10) the light climbs from 0 to 1.0 at life 10, then falls from 1.0
  // back to 0. Stones fly from 10 down to 5, and below 5 the piece sinks.
  if (l >= turn) {
    e.BlendMeshLight = (life - l) * 0.1f;
    return;
  }
  Sink(e, sink);
  e.BlendMeshLight = l * 0.1f;
  if (l >= 5.0f) CrackStone(e, stoneChance);
}

void PieceGlow(OBJECT& e, float f) {
  e.BlendMeshTexCoordU = -0.01f * Life(e);
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr)
    AddEffectLight(e, 1.0f, 1.0f, 1.0f, 1);
  else if (owner->Type == kBlueOwnerType)
    AddEffectLight(e, 0.0f, 0.0f, f, 1);
  else
    AddEffectLight(e, f, 0.0f, 0.0f, 1);
}

bool StepPiece(OBJECT& e, int, EffectFrame& frame) {
  const float l = Life(e);
  switch (e.Type) {
    case 420: {
      e.BlendMeshLight = l * 0.1f / 3.0f;
      Sink(e, 10.0f);
      // The shake comes about every third tick whatever the frame rate. The minimum of 1 keeps the
      // modulo from dividing by zero when three ticks last less than one frame.
      const int64_t every = std::max<int64_t>(1, client::TicksToFrames(3));
      if (l > 15.0f && e.LifeFrames % every == 0) SetCameraShake(static_cast<float>(client::Rand() % 8 - 4) * 0.1f);
      return true;
    }
    case 421:
      if (e.Scale > 50.0f) e.LifeTime.current = 0.0;
      GlowThenSink(e, 20.0f, 10.0f, 5.0f, 10);
      PieceGlow(e, frame.flicker);
      return true;
    case 422: case 425:
      e.BlendMeshLight = l * 0.1f / 10.0f;
      Sink(e, 13.0f);
      return true;
    case 423: case 426:
      e.BlendMeshLight = l * 0.1f / 3.0f;
      Sink(e, 10.0f);
      return true;
    case 424:
      GlowThenSink(e, 40.0f, 30.0f, 15.0f, 15);
      PieceGlow(e, frame.flicker);
      return true;
    case 427:
      e.BlendMeshLight = l >= 30.0f ? (40.0f - l) * 0.1f : l * 0.1f;
      Sink(e, 15.0f);
      PieceGlow(e, frame.flicker);
      return true;
    default:
      return true;
  }
}

void SetUpWave(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 15.0);
  e.BlendMesh = 0;
  e.BlendMeshLight = 1.5f;
  e.Scale = 0.5f;
  e.Position[2] -= 15.0f;
  std::copy(kWhite, kWhite + 3, e.Light);
}

bool StepWave(OBJECT& e, int, EffectFrame& frame) {
  // The wave bursts open by 1.2 a tick, 0.5 to 1.7 to 2.9, and past 2.0 creeps on by 0.1. Its
  // light stays at 1.5 during the burst and then follows the life at 0.5 or less.
  if (e.Scale > 2.0f) {
    e.Scale += TickScaled(0.1);
    e.Position[0] -= TickScaled(1.0);
    e.Position[2] -= TickScaled(1.5);
    e.BlendMeshLight = Life(e) / 30.0f;
  } else {
    e.Scale += TickScaled(1.2);
    e.Position[0] -= TickScaled(1.2);
    e.Position[2] -= TickScaled(1.8);
  }
  const float f = frame.flicker;
  // Negative light darkens the surroundings.
  AddEffectLight(e, -0.5f * f, -0.5f * f, -0.5f * f, 5);
  return true;
}

void SetUpTail(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 6.0);
  e.BlendMesh = -2;
  e.Scale = 1.0f;
  e.VerticalSpeed = 80.0f;
  e.Light[0] = e.Light[1] = e.Light[2] = 0.5f;
  e.Angle[0] = e.Angle[1] = 0.0f;
  e.Angle[2] = 45.0f;
}

bool StepTail(OBJECT& e, int, EffectFrame&) {
  // VerticalSpeed counts downward here: the flash drops 80 in the first tick, 140 in the second
  // and 60 more in each one after.
  e.Position[2] -= TickScaled(e.VerticalSpeed);
  e.VerticalSpeed += TickScaled(60.0);
  e.BlendMeshLight = Life(e) / 20.0f;
  return true;
}

}  // namespace fury_strike

void RegisterFuryStrikeEffects() {
  namespace f = fury_strike;
  SetEffectSetup(assets::MODEL_SKILL_FURY_STRIKE, f::SetUpStrike);
  SetEffectStep(assets::MODEL_SKILL_FURY_STRIKE, f::StepStrike);
  // SetUpPiece and StepPiece tell the pieces apart by the numbers 420 to 427, so these eight ids
  // have to match them.
  for (int type = assets::MODEL_SKILL_FURY_STRIKE + 1; type <= assets::MODEL_SKILL_FURY_STRIKE + 8; ++type) {
    SetEffectSetup(type, f::SetUpPiece);
    SetEffectStep(type, f::StepPiece);
  }
  SetEffectSetup(assets::MODEL_WAVE, f::SetUpWave);
  SetEffectStep(assets::MODEL_WAVE, f::StepWave);
  SetEffectSetup(assets::MODEL_TAIL, f::SetUpTail);
  SetEffectStep(assets::MODEL_TAIL, f::StepTail);
}

}  // namespace qx::world::effects
