/*
 * Advances the characters by one frame. The pass clears the character bit from the whole attribute
 * grid, then takes each live pool slot in turn, marks its cell and moves it. Moving one character
 * follows its path first, then runs its update, and only then tests the view, so visibility and
 * visuals use the new position. Path following works over several frames: one call finds the path
 * and sets Movement, later calls step along it until it ends.
 */
#include "world/character/CharacterPass.h"

#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "world/BlurPool.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectHooks.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterGround.h"
#include "world/character/CharacterUpdate.h"

namespace qx::world {

namespace {

constexpr int kFrozenFarWorld = 77;
constexpr float kFrozenFarDistance = 3800.0f;
constexpr int kHoppingModel = 779;

// The distance is horizontal only, height is left out. With camera offsets of 3000 and 2000 it is
// about 3606 and passes; with 3000 and 3000 it is about 4243 and fails.
bool IsNearAndInView(const OBJECT& o) {
  ICharacterFrameServices& services = CharacterFrameServices();
  if (!services.TestViewTrapezoid(o.Position[0] / 100.0f, o.Position[1] / 100.0f, -100.0f)) return false;
  float camera[3];
  services.CameraPosition(camera);
  const float dx = camera[0] - o.Position[0];
  const float dy = camera[1] - o.Position[1];
  return std::sqrt(dx * dx + dy * dy) <= kFrozenFarDistance;
}

bool KeepsSpecialAction(const OBJECT& o) {
  if (o.Type != 898) return false;
  switch (o.CurrentAction) {
    case 3:
    case 4:
    case 8:
    case 9:
    case 11:
      return true;
    default:
      return false;
  }
}

}  // namespace

void MoveCharacters() {
  auto& attributes = Terrain().TerrainAttributes;
  for (uint16_t& cell : attributes) cell = static_cast<uint16_t>(cell & ~kTerrainCharacter);
  for (int i = 0; i < kMaxCharacters; ++i) {
    CHARACTER& c = *GetCharacter(i);
    if (!c.Object.Live) continue;
    // A character that fails either test leaves its cell unmarked but is still moved below.
    if (c.DieTimer.Passes(0) && c.Object.Kind != 8)
      attributes[GetTerrainIndexWrapped(c.PositionX, c.PositionY)] |= kTerrainCharacter;
    MoveCharacter(c);
  }
  GetBlurPool().UpdateBlurs();
}

void MoveCharacter(CHARACTER& c) {
  OBJECT& o = c.Object;
  if (!o.Live) return;
  // In this world a far or unseen character skips the whole step, so its Visible flag keeps the
  // value of the last frame that ran.
  if (CurrentWorld() == kFrozenFarWorld && !IsNearAndInView(o)) return;
  MoveCharacterAlongPath(c, o);
  UpdateCharacter(c, o);
  ICharacterFrameServices& services = CharacterFrameServices();
  o.Visible = services.TestViewTrapezoid(o.Position[0] / 100.0f, o.Position[1] / 100.0f, -20.0f) ? 1 : 0;
  if (o.Visible) CharacterEffectHooks().UpdateMonsterVisuals(c, o);
  services.UpdateSiegeCharacter(c, o);
}

void MoveCharacterAlongPath(CHARACTER& c, OBJECT& o) {
  if (&c == Hero) return;
  if (!c.DieTimer.Passes(0)) {
    // Drops the hop offset, so a dying hopper lies on the ground instead of hanging up to 70 units
    // above it.
    if (o.Type == kHoppingModel) o.Position[2] = CharacterGround().Height(o.Position[0], o.Position[1]);
    return;
  }
  // Cleared before the test below, so these two never reach the stepping branch, even when a path
  // was found a frame earlier.
  if (c.MonsterIndex == 383 || c.MonsterIndex == 384) c.Movement = 0;
  ICharacterFrameServices& services = CharacterFrameServices();
  if (c.Movement == 0) {
    if (c.PathStartDelay > 0.0f || o.Type == 784) return;
    if (c.PositionX == c.TargetX && c.PositionY == c.TargetY) return;
    const int world = CurrentWorld();
    const int mask = world >= 65 && world <= 68 ? 4 : 2;
    // A failed search leaves Movement at 0, so the next call tries again.
    if (services.FindPath(c.PositionX, c.PositionY, c.TargetX, c.TargetY, c.Path, 0.0f, mask)) c.Movement = 1;
    return;
  }
  if (!KeepsSpecialAction(o)) SetCharacterWalkAction(c);
  if (services.StepAlongPath(c, true)) {
    c.Movement = 0;
    SetCharacterStandAction(c);
    // Directions count from 1 in steps of 45 degrees: 1 gives 0, 3 gives 90 and 8 gives 315.
    o.Angle[2] = static_cast<float>(c.FacingDirection - 1) * 45.0f;
    return;
  }
  StepCharacterForward(c);
}

void StepCharacterForward(CHARACTER& c) {
  OBJECT& o = c.Object;
  client::Matrix34 rotation;
  client::EulerDegreesToMatrix(o.Angle, rotation);
  // Forward is negative Y in the character's own frame; the rotation turns it to the facing. The
  // height this adds is overwritten by the ground height below.
  const float step[3] = {0.0f, -GetCharacterMoveSpeed(c), 0.0f};
  float moved[3];
  client::RotateVector(step, rotation, moved);
  const float t = static_cast<float>(client::GetTickFactor());
  for (int i = 0; i < 3; ++i) o.Position[i] += moved[i] * t;
  o.Position[2] = GetCharacterGroundHeight(CurrentWorld(), c.Helper.Type, c.SafeZone != 0,
                                           CharacterGround().Height(o.Position[0], o.Position[1]));
  // The offset runs between 70 at Timer 0 and 0 at a quarter turn of the sine. At a tick factor of
  // 1, one hop takes about 21 steps, pi divided by 0.15.
  if (o.Type == kHoppingModel) o.Position[2] += 70.0f - std::fabs(std::sin(o.Timer)) * 70.0f;
  o.Timer += 0.15f * t;
}

}  // namespace qx::world
