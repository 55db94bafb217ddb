/*
 * Runs one heavy blow as several linked effects. Subtype 0 stands before the attacker, keeps the
 * struck point in StartPosition and spawns subtype 1 there. Both live 40 ticks, wait until life 24
 * and make their main spawns at 23, so the line of cracks and the burst fall together. Subtype 2
 * is started separately and takes its aim from the character its owner last chose. The crack and
 * flash models share one set-up and one fade, SetUpPiece and StepPiece.
 */
#include "world/effects/DestructiveBlowEffects.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace destructive_blow {

using namespace family;

constexpr float kCrackBlue[3] = {0.3f, 0.3f, 1.0f};
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Falls back to the effect's own angles when there is no owner, so callers need no null check.
const float* OwnerAngle(const OBJECT& e) { return OwnerOf(e) != nullptr ? OwnerOf(e)->Angle : e.Angle; }
// Gives an offset from -0.4 to just under 0.4, drawn anew at each call.
float Shake() { return (RandomOf(8) - 4.0f) * 0.1f; }
bool IsGuardian(const OBJECT& e) { return e.Type == assets::MODEL_EMPIREGUARDIAN_BLOW_OF_DESTRUCTION; }

void Piece(OBJECT& e, int type, const float at[3], const float angle[3], float scale, int16_t characterIndex) {
  SpawnChildEffect(type, 0, at, angle, kCrackBlue, &e, scale, characterIndex);
}

void DimLight(OBJECT& e) {
  const float d = TickPow(1.05);
  for (float& c : e.Light) c /= d;
}

// ---- Set-up ---------------------------------------------------------------

void SetUpBlow(OBJECT& e, const EffectSpawnArgs& args) {
  if (e.SubType == 0) {
    SetLife(e, 40.0);
    // This offset is in the owner's frame and is turned by its angles before use, so the blow
    // starts 100 units along the owner's negative y axis wherever the owner faces.
    static constexpr float kAhead[3] = {-20.0f, -100.0f, 0.0f};
    float d[3];
    TurnByAngles(OwnerAngle(e), kAhead, d);
    for (int i = 0; i < 3; ++i) e.Position[i] += d[i];
    // The light argument carries the struck point here, not a colour. Without it the point is the
    // effect's own place, so CrackLine finds a length of zero and lays a single crack there.
    for (int i = 0; i < 3; ++i) e.StartPosition[i] = args.light != nullptr ? args.light[i] : e.Position[i];
    std::fill(e.Light, e.Light + 3, 1.2f);
    // Here the light is a real colour, the 1.2 set just above. Subtype 1 spawns nothing in its own
    // set-up, so the chain ends after one link.
    SpawnChildEffect(e.Type, 1, e.StartPosition, e.Angle, e.Light, OwnerOf(e), IsGuardian(e) ? e.Scale : 0.0f);
  } else if (e.SubType == 1) {
    SetLife(e, 40.0);
    std::fill(e.Light, e.Light + 3, 1.2f);
    e.Position[2] = 150.0f;
    // The guardian's blow doubles the scale handed over by subtype 0; the other type ignores that
    // scale and takes 5.
    e.Scale = IsGuardian(e) ? e.Scale * 2.0f : 5.0f;
  } else if (e.SubType == 2 && !IsGuardian(e)) {
    SetLife(e, 50.0);
    const OBJECT* owner = OwnerOf(e);
    // A negative LastChoice means that no character was chosen. Then, as with a missing owner or
    // character, StartPosition and Scale are not touched here.
    const CHARACTER* target = owner != nullptr && owner->LastChoice >= 0 ? GetCharacter(owner->LastChoice) : nullptr;
    if (target != nullptr) {
      std::copy(target->Object.Position, target->Object.Position + 3, e.StartPosition);
      e.Scale = 0.5f;
    }
  }
}

void SetUpPiece(OBJECT& e, const EffectSpawnArgs& args) {
  SetLife(e, e.Type == assets::MODEL_KNIGHT_PLANCRACK_A && e.SubType == 1 ? 20.0 : 25.0);
  e.Alpha = 1.0f;
  // This crack must keep the direction CrackLine gave it, turned by 90 degrees, so it returns
  // before the random yaw below.
  if (e.Type == assets::MODEL_KNIGHT_PLANCRACK_B) {
    e.Position[2] += 15.0f;
    e.Angle[2] += 90.0f;
    return;
  }
  e.Angle[2] = RandomOf(360);
  if (e.Type == assets::MODEL_KNIGHT_PLANCRACK_A) {
    // A passed scale of 1.2 ends between 1.2 and just under 1.7, so that no two cracks need look
    // alike.
    e.Scale = args.scale + 0.05f * RandomOf(10);
    e.Position[2] += 10.0f;
  }
}

// ---- Per frame ------------------------------------------------------------

void CrackLine(OBJECT& e) {
  const bool guardian = IsGuardian(e);
  const float* a = e.Angle;
  // The same model is set twice on one spot. SetUpPiece gives each its own random yaw, so the two
  // cross instead of coinciding.
  Piece(e, assets::MODEL_NIGHTWATER_01, e.Position, a, guardian ? e.Scale : 0.0f, guardian ? e.CharacterIndex : -1);
  Piece(e, assets::MODEL_NIGHTWATER_01, e.Position, a, guardian ? e.Scale : 0.0f, guardian ? e.CharacterIndex : -1);
  Piece(e, assets::MODEL_KNIGHT_PLANCRACK_A, e.Position, a, guardian ? 0.2f * e.Scale : 1.2f, 0);
  const float d[3] = {e.StartPosition[0] - e.Position[0], e.StartPosition[1] - e.Position[1],
                      e.StartPosition[2] - e.Position[2]};
  const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  // A distance of 250 gives n = 3 and cracks at 0, 55 and 110 units from the start; a distance of
  // zero still gives one.
  const int n = static_cast<int>(std::floor(length / 100.0f)) + 1;
  const float u[3] = {length > 0.0f ? d[0] / length : 0.0f, length > 0.0f ? d[1] / length : 0.0f,
                      length > 0.0f ? d[2] / length : 0.0f};
  for (int i = 0; i < n; ++i) {
    const float step = 55.0f * static_cast<float>(i);
    const float at[3] = {e.Position[0] + u[0] * step, e.Position[1] + u[1] * step, e.Position[2] + u[2] * step};
    float angle[3];
    std::copy(OwnerAngle(e), OwnerAngle(e) + 3, angle);
    const float turn = 10.0f + RandomOf(20);
    // Odd and even cracks lean to opposite sides by 10 to just under 30 degrees, which makes the
    // line zigzag.
    angle[2] += (i % 2 == 1) ? -turn : turn;
    Piece(e, assets::MODEL_KNIGHT_PLANCRACK_B, at, angle, guardian ? e.Scale : 1.0f, 0);
  }
}

void StepAttackerSide(OBJECT& e) {
  if (Life(e) > 24.0) return;
  // The zero written below life 15 clears the last random offset from the view.
  SetCameraShake(Life(e) >= 15.0 ? Shake() : 0.0f);
  if (e.LifeTime.Passes(23)) CrackLine(e);
  DimLight(e);
}

void StruckBursts(const OBJECT& e) {
  const bool guardian = IsGuardian(e);
  const int w = guardian ? 400 : 300;
  const float half = static_cast<float>(w / 2);
  static constexpr float kBlowSpray[3] = {0.5f, 0.5f, 1.0f};
  for (int i = 0; i < 15; ++i) {
    float p[3];
    // Each axis is drawn on its own, so the points fill a cube that reaches 150 units to each
    // side, or 200 for the guardian.
    for (int k = 0; k < 3; ++k) p[k] = e.Position[k] + RandomOf(w) - half;
    const int type = client::Rand() % 2 != 0 ? assets::BITMAP_WATERFALL_3 : assets::BITMAP_WATERFALL_5;
    const float scale = (guardian ? 1.6f * e.Scale : 1.6f) + 0.1f * RandomOf(10);
    Fx().SpawnParticlePaced(type, p, e.Angle, guardian ? kCrackBlue : kBlowSpray, 8, scale);
    if (client::Rand() % 2 == 0) Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, p, e.Angle, kWhite, 55, guardian ? 0.9f * e.Scale : 1.0f);
  }
}

void StruckPieces(OBJECT& e) {
  const bool guardian = IsGuardian(e);
  Piece(e, assets::MODEL_NIGHTWATER_01, e.Position, e.Angle, guardian ? 1.1f * e.Scale : 2.0f, -1);
  Piece(e, assets::MODEL_NIGHTWATER_01, e.Position, e.Angle, guardian ? 1.2f * e.Scale : 1.0f, -1);
  Piece(e, assets::MODEL_THORNVALE_BOSS_CRACKEFFECT, e.Position, e.Angle, guardian ? 0.4f * e.Scale : 0.2f, -1);
  // The bound is drawn again before each stone: five to seven stones.
  for (int made = 0; made < 5 + client::Rand() % 3; ++made) {
    const float yaw[3] = {0.0f, 0.0f, RandomOf(360)};
    // The distance lies on the y axis and is then turned by the random yaw, which spreads the
    // stones over a disc of 150 units around the struck point.
    const float v[3] = {0.0f, RandomOf(150), 0.0f};
    float at[3];
    TurnByAngles(yaw, v, at);
    for (int k = 0; k < 3; ++k) at[k] += e.Position[k];
    SpawnEffect(353 + client::Rand() % 2, at, e.Angle, e.Light, 13, nullptr);
  }
}

void StepStruckPoint(OBJECT& e) {
  if (Life(e) > 24.0) return;
  // The spray goes on from life 24 to 15, whereas the models and stones wait for the moment life
  // passes 23.
  if (Life(e) >= 15.0) StruckBursts(e);
  if (e.LifeTime.Passes(23)) StruckPieces(e);
  DimLight(e);
}

// Runs on a clock of its own: of its 50 ticks, life 35 to 15 shakes the view, and the dragon dummy
// and red light come at 30.
void StepMonkBlow(OBJECT& e) {
  const double life = Life(e);
  SetCameraShake(life >= 15.0 && life <= 35.0 ? Shake() : 0.0f);
  if (!e.LifeTime.Passes(30)) return;
  const float d[3] = {e.StartPosition[0] - e.Position[0], e.StartPosition[1] - e.Position[1],
                      e.StartPosition[2] - e.Position[2]};
  const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  float q[3];
  // Goes 55 units toward the target, or stays in place when the two points coincide and there is
  // no direction to divide out.
  for (int k = 0; k < 3; ++k) q[k] = e.Position[k] + (length > 0.0f ? 55.0f * d[k] / length : 0.0f);
  float a[3];
  std::copy(OwnerAngle(e), OwnerAngle(e) + 3, a);
  a[2] += 140.0f + RandomOf(40);
  SpawnChildEffect(assets::MODEL_DRAGON_LOWER_DUMMY, 0, q, a, kWhite, &e, 0.8f, 0);
  SpawnChildEffect(assets::BITMAP_LIGHT_RED, 4, q, a, kWhite, &e, 3.0f, -1);
}

bool StepBlow(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 0)
    StepAttackerSide(e);
  else if (e.SubType == 1)
    StepStruckPoint(e);
  else if (e.SubType == 2 && !IsGuardian(e))
    StepMonkBlow(e);
  return true;
}

bool StepPiece(OBJECT& e, int, EffectFrame&) {
  // This one fades by a factor and still has about 0.12 left after its 20 ticks. The others lose
  // 0.04 per tick and reach zero just as their 25 ticks end.
  if (e.Type == assets::MODEL_KNIGHT_PLANCRACK_A && e.SubType == 1)
    e.Alpha *= TickPow(0.9);
  else
    e.Alpha -= TickScaled(0.04);
  return true;
}

}  // namespace destructive_blow

void RegisterDestructiveBlowEffects() {
  using namespace destructive_blow;
  for (int type : {assets::MODEL_BLOW_OF_DESTRUCTION, assets::MODEL_EMPIREGUARDIAN_BLOW_OF_DESTRUCTION}) {
    SetEffectSetup(type, SetUpBlow);
    SetEffectStep(type, StepBlow);
  }
  for (int type : {assets::MODEL_NIGHTWATER_01, assets::MODEL_KNIGHT_PLANCRACK_A, assets::MODEL_KNIGHT_PLANCRACK_B}) {
    SetEffectSetup(type, SetUpPiece);
    SetEffectStep(type, StepPiece);
  }
}

}  // namespace qx::world::effects
