/*
 * Runs the player's character for one frame, turning pointer and button state into walking,
 * turning, attacking, talking, picking up and skill use. UpdateHeroControl takes the steps in a
 * fixed order, and its early returns end the frame before the later ones. A click on a target
 * stores a pending action and a target cell, then starts a walk or runs the action at once;
 * UpdateWalk runs it on arrival. The steps share one state record, which HeroControl hands out by
 * reference, so routines elsewhere see and change the same targets and delays.
 */
#include "game/HeroControl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/ModelIdsAssets.h"
#include "game/emblem/GuildEmblemUpload.h"
#include "game/GateZones.h"
#include "game/HeroArrivalActions.h"
#include "game/HeroControlServices.h"
#include "game/MousePicking.h"
#include "game/MouseRay.h"
#include "game/SiegeSkillShift.h"
#include "net/LoginFlowState.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/ServiceShortcuts.h"
#include "platform/VirtualKeys.h"
#include "ui/TextInputBuffers.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/KeyStates.h"
#include "ui/overhead/DroppedItemNames.h"
#include "ui/overhead/MatchBoard.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/maps/SiegeState.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterPass.h"
#include "world/character/HeadingHelpers.h"
#include "world/character/HeroLongMoveController.h"
#include "world/character/HeroWalkServices.h"

namespace qx::game {

namespace {

using world::CHARACTER;
using world::OBJECT;

HeroControlState g_state;

// A press held for an hour is dropped in WorldClick as if the button had been let go.
constexpr double kHoldLimitSeconds = 3600.0;
// Counted in calls of UpdateIdle, one per frame without a walk, not in milliseconds.
constexpr int kIdleTurnTicks = 40;
constexpr int kIdleTurnAction = 122;
// World units, 100 to a cell, so five and a half cells.
constexpr float kTalkAtOnceRange = 550.0f;
constexpr int kNpcShopWindow = 12;
constexpr int kStorageWindow = 8;
constexpr int kPathThreshold = 2;

// Guards the 256 by 256 terrain arrays: a cell outside would index past a row or past the array.
bool InGrid(int x, int y) { return x >= 0 && x < 256 && y >= 0 && y < 256; }

bool IsRazozUdezovWorld(int world) { return world::GetMapManager().IsChaosCastleWorld(world); }

// Whether an attack goes on without the button held. World 6 and the worlds of IsRazozUdezovWorld
// are left out even with auto attack on.
bool AutoAttackRepeats() {
  const int world = world::GetMapManager().WorldActive;
  return HeroControlServices().IsAutoAttackOn() && world != 6 && !IsRazozUdezovWorld(world);
}

bool HasAnyBuff(const OBJECT& o, std::initializer_list<int> buffs) {
  for (const int b : buffs)
    if (o.Buffs.HasBuff(b)) return true;
  return false;
}

bool DeathCounterAboveZero(const CHARACTER& c) { return c.DieTimer.current > 0.0; }

void ClearMouseButtons() {
  // Cleared before the other steps read them, so no click or skill press of this frame gets
  // through.
  client::LeftButtonDown = client::LeftButtonPressed = client::LeftButtonReleased = 0;
  client::LeftButtonDoubleClick = 0;
  client::RightButtonDown = client::RightButtonPressed = client::RightButtonReleased = 0;
}

// A path from the hero's cell to the target cell into the path record.
bool FindHeroPath(CHARACTER& hero, int x, int y) {
  return world::CharacterFrameServices().FindPath(hero.PositionX, hero.PositionY, x, y, hero.Path, 0.0f,
                                                  kPathThreshold);
}

// The state keeps the cell as given, while the hero's own fields are bytes and are clamped: x =
// 300 stays 300 in the state and becomes 255 on the hero.
void SetTargetCell(CHARACTER& hero, int x, int y) {
  g_state.TargetCellX = x;
  g_state.TargetCellY = y;
  hero.TargetX = static_cast<uint8_t>(std::clamp(x, 0, 255));
  hero.TargetY = static_cast<uint8_t>(std::clamp(y, 0, 255));
}

// Orders that plan their own path call this first, so that an earlier long route does not carry on
// against the new target.
void CancelLongRoute() { world::GetHeroLongMoveController().ClearLongMove(); }

// ---- Steps of UpdateHeroControl ----

// A press acts on what lies under its own pointer. The picking ran in the
// last frame's 3D pass, with the pointer where it was then; a move that
// reaches the client with the press (a quick jump and click) would
// otherwise send the hero to, or at, what lay under the old place. A press
// with the pointer where the pass saw it keeps that pick, and with it a
// target the helper points at as it presses for the hero.
void PickUnderPress() {
  if (client::LeftButtonPressed == 0 && client::RightButtonPressed == 0) return;
  if (MouseRayAimedAt(client::PointerPixelX, client::PointerPixelY)) return;
  // If the ray cannot be aimed, the pick of the last pass stays in force.
  if (!AimMouseRayAt(client::PointerPixelX, client::PointerPixelY)) return;
  UpdateMousePicking();
}

void UpdateHeadLook(CHARACTER& hero, OBJECT& o) {
  // UpdateIdle turns the body only when this is true, so the two actions that return below also
  // keep the hero from turning.
  g_state.HeadLookChosen = false;
  const int action = o.CurrentAction;
  if (action == 227 || action == 249) return;
  const float centreX = client::GetScreenWidth() * 0.5f;
  const float yaw = -45.0f;  // the main camera's fixed yaw
  const float heading = world::CalcHeadingAngle(centreX, 180.0f, client::PointerX, client::PointerY);
  // The remainder can be negative in C++, hence the added 360 and the second remainder. A heading
  // of 30 with an angle of 90 gives 120 + 315 = 435, so 75.
  int look = ((static_cast<int>(yaw + 45.0f) + static_cast<int>(heading + o.Angle[2]) + 315) % 360 + 360) % 360;
  // The clamp and the half turn after it limit the head to 60 degrees either way: 75 is raised to
  // 120 and becomes 300, while 200 becomes 380, so 20.
  look = std::clamp(look, 120, 240);
  look = (look + 180) % 360;
  g_state.HeadLookChosen = true;
  const bool still = action == 66 || action == 249 ||
                     (HeroControlServices().IsAutoAttackOn() && g_state.AttackRepeatMode != -1 &&
                      world::GetMapManager().WorldActive != 6 &&
                      !IsRazozUdezovWorld(world::GetMapManager().WorldActive));
  if (still) {
    // The head faces straight on while an automatic attack repeats, but HeadLookChosen stays true.
    o.HeadTurnTarget[0] = 0.0f;
    o.HeadTurnTarget[1] = 0.0f;
    return;
  }
  o.HeadTurnTarget[0] = static_cast<float>(look);
  // The tilt is 0 at pointer height 180 and 9 at the top edge. The height is capped so that a
  // pointer below the screen tilts the head no further.
  o.HeadTurnTarget[1] = (180.0f - std::min(client::PointerY, client::GetScreenHeight())) * 0.05f;
  (void)hero;
}

void UpdateWalk(CHARACTER& hero, OBJECT& o, bool noMiniMapRoute) {
  // These buffs hold the hero in place, but Movement stays set, so the walk goes on after them
  // unless something else ends it.
  if (HasAnyBuff(o, {57, 65})) {
    world::SetCharacterStandAction(hero);
    return;
  }
  world::SetCharacterWalkAction(hero);
  if (world::CharacterFrameServices().StepAlongPath(hero, true)) {
    // Cleared before the arrival action runs, so that a walk started by that action would not be
    // wiped out here.
    hero.Movement = 0;
    ClientLogWrite("[HERO] arrived at %d,%d\r\n", hero.PositionX, hero.PositionY);
    if (noMiniMapRoute) world::SetCharacterStandAction(hero);
    g_state.IdleTurnTicks = 0;
    g_state.IdleTurnAngle = static_cast<int>(o.Angle[2]);
    // Only base class 2 needs ammunition here, and using an object needs none. Without it the hero
    // just stands on arrival.
    if (hero.ArrivalAction == kPendingUseObject || HeroControlServices().HasRequiredAmmunition() ||
        hero.GetBaseClass() != 2)
      RunArrivalAction(hero, o, 0);
    else
      world::SetCharacterStandAction(hero);
    return;
  }
  // Buff 26 ends with any walking step that does not arrive.
  o.Buffs.UnregisterBuff(26);
  world::StepCharacterForward(hero);
}

// Turns a hero left idle toward the pointer. The tick count goes on while a condition blocks the
// turn, so after a long busy spell the turn can come in the first free frame.
void UpdateIdle(CHARACTER& hero, OBJECT& o) {
  const int action = o.CurrentAction;
  const bool busy = client::LeftButtonDown != 0 || client::LeftButtonPressed != 0 || client::RightButtonDown != 0 ||
                    client::RightButtonPressed != 0 || g_state.AttackRepeatMode != -1 ||
                    hero.AttackTimer.current > 0.0 || (action >= 38 && action <= 155);
  ++g_state.IdleTurnTicks;
  constexpr int kNoTurnActions[] = {233, 235, 239, 240, 81, 83, 94, 255, 256};
  const bool turnAction = std::find(std::begin(kNoTurnActions), std::end(kNoTurnActions), action) ==
                          std::end(kNoTurnActions);
  if (g_state.IdleTurnTicks < kIdleTurnTicks || g_state.MouseOnInterface || !hero.DieTimer.Passes(0) ||
      !turnAction || busy || !g_state.HeadLookChosen || !hero.AttackTimer.Passes(0))
    return;
  g_state.IdleTurnTicks = 0;
  const float centreX = client::GetScreenWidth() * 0.5f;
  const float heading = world::CalcHeadingAngle(client::PointerX, client::PointerY, centreX, 180.0f);
  // Kept within 0 to 359 even for a large heading: 100 gives 305, and 410 gives -5, which becomes
  // 355.
  g_state.IdleTurnAngle = ((405 - (static_cast<int>(heading) + static_cast<int>(-45.0f + 45.0f))) % 360 + 360) % 360;
  const float angle = static_cast<float>(g_state.IdleTurnAngle);
  // Turns and requests happen only on a change of sector, so small pointer moves do not send one
  // request after another.
  if (DirectionSector(o.Angle[2]) == DirectionSector(angle)) return;
  // In action 61 the body keeps its angle, yet the request still goes out.
  if (action != 61) o.Angle[2] = angle;
  network::SendRequestAction(kIdleTurnAction, DirectionSector(angle));
}

// Whether the hero's current action lets a click give a new order.
bool ActionTakesClick(const OBJECT& o) {
  const int a = o.CurrentAction;
  if (a == 230) return false;
  const bool faded = o.FadeState == 1 || o.FadeState == 2 || o.Alpha < 0.7f;
  if (faded || (a >= 38 && a <= 155)) {
    // Within 38 to 155 only these ranges take a click: 112 does, 60 does not. The last range lies
    // outside 38 to 155 and so counts only for a faded hero, who is refused in every action not
    // listed.
    return (a >= 76 && a <= 79) || (a >= 110 && a <= 129) || (a >= 142 && a <= 144) || (a >= 266 && a <= 277);
  }
  return !((a >= 156 && a <= 185) || a == 246 || (a >= 247 && a <= 258));
}

// The click handlers return true when the click is used up, even if nothing could be done with it,
// and false to let the next handler try. Here false means there is nothing to attack.
bool ClickAttack(CHARACTER& hero, OBJECT& o) {
  if (hero.SafeZone != 0 || g_state.PointedCharacter < 0 ||
      !HeroControlServices().CanAttackCharacter(g_state.PointedCharacter))
    return false;
  CHARACTER* target = world::GetCharacter(g_state.PointedCharacter);
  if (target == nullptr) return false;
  CancelLongRoute();
  // Lets WorldClick repeat the attack without the button while auto attack is on.
  g_state.AttackRepeatMode = 1;
  hero.ArrivalAction = kPendingAttack;
  g_state.ActionTarget = g_state.PointedCharacter;
  SetTargetCell(hero, static_cast<int>(target->Object.Position[0] / 100.0f),
                static_cast<int>(target->Object.Position[1] / 100.0f));
  // With the line blocked the click is still used up; otherwise it would fall through and send the
  // hero walking to the ground there.
  if (!HeroControlServices().IsLineOfSightClear(hero.PositionX, hero.PositionY, g_state.TargetCellX,
                                                 g_state.TargetCellY))
    return true;
  // A target already within reach is struck where the hero stands: a held
  // press would otherwise start the short walk anew every frame and never strike.
  const bool path = !TargetWithinReach(hero, *target) && FindHeroPath(hero, g_state.TargetCellX, g_state.TargetCellY);
  // A hero with a ranged weapon, or with MonsterIndex 9, does not walk up even when a path exists,
  // but goes on to the ammunition check and acts from where it stands.
  if (path && world::CCharacterManager::GetHeroRangedWeaponType() == 0 && hero.MonsterIndex != 9) {
    StartHeroWalk(hero, o);
    ClientLogWrite("[HERO] walk up to key %u\r\n", static_cast<unsigned>(target->Key));
  } else if (HeroControlServices().HasRequiredAmmunition()) {
    RunArrivalAction(hero, o, 1);
  }
  return true;
}

bool ClickMapObject(CHARACTER& hero, OBJECT& o) {
  if (g_state.PointedObject < 0 || g_state.PointedObject >= world::kInteractiveObjectCount) return false;
  // Outside a safe zone a riding hero cannot use objects, so the click passes on to the next
  // handler.
  if (hero.SafeZone == 0 && hero.IsRidingHelper()) return false;
  const OBJECT* target = world::InteractiveObjects[g_state.PointedObject].Object;
  if (target == nullptr) return true;
  const int x = static_cast<int>(target->Position[0] / 100.0f);
  const int y = static_cast<int>(target->Position[1] / 100.0f);
  const uint16_t attribute = world::GetTerrainAttribute(target->Position[0], target->Position[1]);
  // Accepts only a cell attribute of exactly 0x40, 0 or 1. On another cell, or while the hero is
  // walking, the click is used up without effect.
  if (!(attribute == 0x40 || attribute < 2) || hero.Movement != 0) return true;
  SetTargetCell(hero, x, y);
  CancelLongRoute();
  hero.ArrivalAction = kPendingUseObject;
  g_state.TargetModelType = target->Type;
  g_state.TargetAngle = target->Angle[2];
  // With no path the action runs from where the hero stands instead of being lost.
  if (FindHeroPath(hero, x, y)) StartHeroWalk(hero, o);
  else RunArrivalAction(hero, o, 1);
  return true;
}

bool ClickNpc(CHARACTER& hero, OBJECT& o) {
  if (g_state.PointedNpc < 0) return false;
  IHeroControlServices& services = HeroControlServices();
  // While the shop or storage window is open no new talk starts, and the click passes on to items
  // and ground.
  if (services.IsWindowOpen(kNpcShopWindow) || services.IsWindowOpen(kStorageWindow)) return false;
  CHARACTER* npc = world::GetCharacter(g_state.PointedNpc);
  if (npc == nullptr) return false;
  services.CancelMiniMapWalk();
  CancelLongRoute();
  // With buff 27 no talk is made pending, though target and walk are set as usual.
  if (!o.Buffs.HasBuff(27)) hero.ArrivalAction = kPendingTalk;
  g_state.ActionTarget = g_state.PointedNpc;
  g_state.TalkNpc = g_state.PointedNpc;
  SetTargetCell(hero, static_cast<int>(npc->Object.Position[0] / 100.0f),
                static_cast<int>(npc->Object.Position[1] / 100.0f));
  g_state.TargetModelType = npc->Object.Type;
  g_state.TargetAngle = npc->Object.Angle[2];
  // This one NPC type can be talked to from a distance without walking up; beyond that range it is
  // treated like the others.
  if (npc->Object.Type == assets::MODEL_RERAVOR2ND_ENTER_NPC) {
    const float dx = npc->Object.Position[0] - o.Position[0];
    const float dy = npc->Object.Position[1] - o.Position[1];
    if (std::sqrt(dx * dx + dy * dy) <= kTalkAtOnceRange) {
      g_state.PressTalked = true;
      RunArrivalAction(hero, o, 1);
      return true;
    }
  }
  // Stops the held button from starting the talk again in later frames; WorldClick clears it on a
  // new press or on release.
  g_state.PressTalked = true;
  if (FindHeroPath(hero, g_state.TargetCellX, g_state.TargetCellY)) {
    StartHeroWalk(hero, o);
    ClientLogWrite("[HERO] walk up to key %u\r\n", static_cast<unsigned>(npc->Key));
  } else {
    RunArrivalAction(hero, o, 1);
  }
  return true;
}

bool ClickItem(CHARACTER& hero, OBJECT& o) {
  if (g_state.PointedItem < 0) return false;
  const world::DroppedItem* item = world::GetDroppedItem(g_state.PointedItem);
  if (item == nullptr) return false;
  HeroControlServices().CancelMiniMapWalk();
  CancelLongRoute();
  hero.ArrivalAction = kPendingPickUp;
  g_state.PickupItem = g_state.PointedItem;
  // Set only while the button is down, so that the rest of the hold does nothing more.
  if (client::LeftButtonDown != 0) g_state.PressPicked = true;
  SetTargetCell(hero, static_cast<int>(item->Object.Position[0] / 100.0f),
                static_cast<int>(item->Object.Position[1] / 100.0f));
  if (FindHeroPath(hero, g_state.TargetCellX, g_state.TargetCellY)) {
    ClientLogWrite("[HERO] walk up to item %d\r\n", g_state.PickupItem);
    StartHeroWalk(hero, o);
    return true;
  }
  RunArrivalAction(hero, o, 1);
  // The pick-up has just run, so it must not stay pending for the next arrival. The walking branch
  // above keeps it, since UpdateWalk runs it later.
  hero.ArrivalAction = kPendingNone;
  return true;
}

// Returns false when the frame ends here (ClickFrames left as it is).
bool ClickGround(CHARACTER& hero, OBJECT& o) {
  // With Shift down the hero stays in place, but the click counts as handled.
  if (ui::IsKeyRepeat(static_cast<int>(client::platform::VK_SHIFT))) return true;
  float point[3];
  if (!HeroControlServices().PickGround(point) || o.Live == 0) return true;
  const int x = static_cast<int>(point[0] / 100.0f);
  const int y = static_cast<int>(point[1] / 100.0f);
  // The signs are tested on the point itself because the cast cuts toward zero: -50 / 100 would
  // become cell 0 and pass InGrid.
  if (point[0] < 0.0f || point[1] < 0.0f || !InGrid(x, y)) {
    g_state.ClickFrames = 0;
    return false;
  }
  const uint16_t attribute = world::GetTerrainAttribute(point[0], point[1]);
  // Counts as blocked from 8 up unless bit 0x20 or 0x40 is set: 0x0C is blocked, 0x28 and 0x48 are
  // not.
  g_state.ClickedCellBlocked = attribute >= 8 && (attribute & 0x20) == 0 && (attribute & 0x40) == 0;
  HeroControlServices().CancelMiniMapWalk();
  if (hero.Movement != 0) {
    const int cellX = static_cast<int>(o.Position[0] / 100.0f);
    const int cellY = static_cast<int>(o.Position[1] / 100.0f);
    // The hero's cell and its drawn position can drift apart during a walk. At two cells or more
    // on either axis the click is ignored, so no new route starts from a cell the body is far
    // from.
    if (std::abs(hero.PositionX - cellX) >= 2 || std::abs(hero.PositionY - cellY) >= 2) return true;
    if (x == hero.PositionX && y == hero.PositionY) {
      g_state.ClickFrames = 0;
      return true;
    }
  }
  hero.ArrivalAction = kPendingNone;
  g_state.TargetCellX = x;
  g_state.TargetCellY = y;
  const bool moved = world::GetHeroLongMoveController().StartLongMove(&hero, &o, x, y);
  if (moved)
    ClientLogWrite("[HERO] walk to %d,%d\r\n", x, y);
  else
    ClientLogWrite("[HERO] no way to %d,%d\r\n", x, y);
  // The marker is placed even when no way was found; its last argument tells whether bit 0x04 of
  // the cell is clear.
  HeroControlServices().PlaceClickMarker(point, o.Angle, (attribute & 0x04) == 0);
  if (!moved) {
    g_state.ClickFrames = 0;
    return false;
  }
  return true;
}

void WorldClick(CHARACTER& hero, OBJECT& o) {
  IHeroControlServices& services = HeroControlServices();
  // A new press, or the button up: the talk or walk of the last press is over.
  const bool pressed = client::LeftButtonPressed != 0;
  // The press is kept in a local because the flag may be cleared just below, while the hold test
  // further down still needs to know whether this frame began a new press.
  if (pressed || client::LeftButtonDown == 0) g_state.PressTalked = g_state.PressWalked = g_state.PressPicked = false;
  bool click = false;
  // ClickDelay, set by StartHeroWalk or after a warp, holds back clicks until that many frames
  // were counted, so a held button does not restart the walk in every frame.
  if (g_state.ClickFrames >= g_state.ClickDelay) {
    if (client::LeftButtonPressed != 0) {
      client::LeftButtonPressed = 0;
      click = true;
    }
    if (client::LeftButtonDown != 0) click = true;
    if (AutoAttackRepeats() && g_state.AttackRepeatMode == 1 && g_state.PointedCharacter != -1) click = true;
  }
  // Only an attack repeats while the button is held: the hold of a press
  // that went to talk or to pick up does nothing more, whatever the camera
  // following the hero brings under the pointer, so the talk's window opens
  // once and stays, and a monster on a picked item's cell is not struck.
  if (g_state.PressTalked || g_state.PressPicked) click = false;
  const double now = client::GetClockSource().NowMs();
  if (click) {
    // Any accepted click ends the following of a character.
    g_state.FollowCharacter = -1;
    g_state.HoldSeconds = static_cast<float>((now - g_state.HoldStartMs) / 1000.0);
    if (g_state.HoldSeconds >= kHoldLimitSeconds) {
      client::LeftButtonPressed = 0;
      client::LeftButtonDown = 0;
      click = false;
    }
  } else {
    // The start moves along in each frame without a click, so the hold is measured from the last
    // such frame.
    g_state.HoldStartMs = now;
    g_state.HoldSeconds = 0.0f;
  }
  if (g_state.FollowCharacter >= 0) {
    CHARACTER* followed = world::GetCharacter(g_state.FollowCharacter);
    // A followed character gets a fresh path and walk from its current position in each frame; one
    // that is gone or no longer live ends the following.
    if (followed != nullptr && followed->IsLive()) {
      CancelLongRoute();
      hero.ArrivalAction = kPendingNone;
      g_state.ActionTarget = g_state.FollowCharacter;
      SetTargetCell(hero, static_cast<int>(followed->Object.Position[0] / 100.0f),
                    static_cast<int>(followed->Object.Position[1] / 100.0f));
      if (FindHeroPath(hero, g_state.TargetCellX, g_state.TargetCellY)) StartHeroWalk(hero, o);
    } else {
      g_state.FollowCharacter = -1;
    }
    ++g_state.ClickFrames;
    return;
  }
  if (click && ActionTakesClick(o)) {
    g_state.ClickFrames = 0;
    // A hold acts as its press did: one that walked on the ground walks on,
    // as the quick click would have left the hero walking to the press.
    if (g_state.PressWalked && !pressed) {
      // A false result leaves the frame without the count below, so ClickFrames stays at 0.
      if (!ClickGround(hero, o)) return;
    } else if (!ClickAttack(hero, o) && !ClickMapObject(hero, o) && !ClickNpc(hero, o) && !ClickItem(hero, o)) {
      // The handlers were tried in order of priority: attack, object, NPC, item. Ground comes
      // last, and the mark makes the rest of this hold walk on rather than attack what comes under
      // the pointer.
      if (client::LeftButtonDown != 0) g_state.PressWalked = true;
      if (!ClickGround(hero, o)) return;
    }
  }
  ++g_state.ClickFrames;
  (void)services;
}

// One log line when the character the hero last attacked starts dying.
// The death of the last skill target, once.
void LogSkillTargetDeath() {
  // A dying target keeps its timer above zero over many frames; remembering its index keeps the
  // log to one line.
  static int loggedIndex = -1;
  const CHARACTER* target = world::GetCharacter(g_state.SkillTargetIndex);
  if (target == nullptr || !target->IsLive() || !(target->DieTimer.current > 0.0)) return;
  if (loggedIndex == g_state.SkillTargetIndex) return;
  loggedIndex = g_state.SkillTargetIndex;
  ClientLogWrite("[HERO] skill target key %u dies\r\n", static_cast<unsigned>(target->Key));
}

void LogActionTargetDeath() {
  // Separate from the index of the skill target, so a character that is both gives one line from
  // each routine.
  static int loggedIndex = -1;
  const CHARACTER* target = world::GetCharacter(g_state.ActionTarget);
  if (target == nullptr || !target->IsLive() || !(target->DieTimer.current > 0.0)) return;
  if (loggedIndex == g_state.ActionTarget) return;
  loggedIndex = g_state.ActionTarget;
  ClientLogWrite("[HERO] target key %u dies\r\n", static_cast<unsigned>(target->Key));
}

void UpdateGroundTile(const OBJECT& o) {
  const int x = static_cast<int>(o.Position[0] / 100.0f);
  const int y = static_cast<int>(o.Position[1] / 100.0f);
  if (!InGrid(x, y)) return;
  // Rows of 256 cells: cell (3, 2) is entry 2 * 256 + 3 = 515.
  const int tile = world::Terrain().TerrainLayer1[static_cast<size_t>(y * 256 + x)];
  g_state.HeroGroundTile = std::clamp(tile, 0, 65535);
}

}  // namespace

HeroControlState& HeroControl() { return g_state; }

// Returns every field to its initial value, delays and counters included, unlike the two partial
// resets below.
void ResetHeroControl() { g_state = HeroControlState{}; }

// Drops what was pointed at, attacked or followed, but keeps the delays and a walk in progress.
void ResetHeroControlTargets() {
  g_state.PointedItem = g_state.PointedNpc = g_state.PointedCharacter = g_state.PointedObject = -1;
  g_state.AttackRepeatMode = -1;
  g_state.FollowCharacter = -1;
  // The names drawn were of the world left: a press must not find them.
  ui::overhead::ForgetDrawnItemNames();
}

void ResetHeroControlAfterWarp() {
  // Together with ClickFrames set to 0 below, this holds back world clicks for the first six
  // counted frames.
  g_state.ClickDelay = 6;
  g_state.PointedItem = g_state.PointedNpc = g_state.PointedCharacter = g_state.PointedObject = -1;
  g_state.AttackRepeatMode = -1;
  g_state.WarpWaitFrames = kWarpWaitAfterTeleport;
  ui::overhead::ForgetDrawnItemNames();
  g_state.ClickFrames = 0;
  g_state.IdleTurnTicks = 0;
  // An action pending from before the warp refers to a target there and must not run on the next
  // arrival.
  if (world::Hero != nullptr) world::Hero->ArrivalAction = kPendingNone;
}

// Sectors of 45 degrees centred on the multiples of 45, numbered from 1 with a wrap to 0: angle 0
// gives 1, 90 gives 3, 315 gives 0, and 350 gives 9, wrapped to 1.
int DirectionSector(float angle) { return static_cast<int>((angle + 22.5f) / 360.0f * 8.0f + 1.0f) & 7; }

// Tells the server of the stop as a path of one point, the hero's own cell. Movement is left alone
// unless clearMoving is set.
void StopHeroWalk(CHARACTER* c, bool clearMoving) {
  if (c == nullptr) return;
  const uint8_t x = static_cast<uint8_t>(c->PositionX);
  const uint8_t y = static_cast<uint8_t>(c->PositionY);
  network::SendRequestMove(network::g_wHeroKey, c->Object.Angle[2], 1, &x, &y, g_state.TargetCellX,
                           g_state.TargetCellY);
  if (clearMoving) c->Movement = 0;
}

// Expects hero.Path and the target cell to be filled already, since both go into the move request.
void StartHeroWalk(CHARACTER& hero, OBJECT& o) {
  IHeroControlServices& services = HeroControlServices();
  if (services.IsMixWindowOpen() || HasAnyBuff(o, {57, 65})) {
    hero.Movement = 0;
    return;
  }
  const int points = hero.Path.Count;
  // Longer paths hold back the next click longer: 2 points give 0 frames, 3 give 5, 4 give 16 and
  // 10 give 34.
  g_state.ClickDelay = points <= 2 ? 0 : points == 3 ? 5 : 3 * points + 4;
  if (points >= 1) hero.Movement = 1;
  ++g_state.WalksStarted;
  network::SendRequestMove(network::g_wHeroKey, o.Angle[2], points, hero.Path.X, hero.Path.Y, hero.TargetX,
                           hero.TargetY);
  services.CloseInteractionWindows();
  if (g_state.NpcInteractionState != 0) {
    services.SendRequestInteractionEnd();
    // Walking away from a talk (state 3) drops what was typed for it.
    if (g_state.NpcInteractionState == 3) ui::ResetTextInputBuffers();
    g_state.NpcInteractionState = 0;
    // The system pointer goes back to the game's pointer outside a window.
    if (!client::platform::IsMainWindowWindowed())
      client::platform::SetCursorPos(static_cast<int>(client::PointerX * client::UiScaleX),
                                     static_cast<int>(client::PointerY * client::UiScaleY));
    // Replaces the delay worked out from the path; with the button cleared as well, the hold that
    // ended the talk does not act again at once.
    g_state.ClickDelay = 6;
    client::LeftButtonDown = 0;
  }
}

void UpdateEventResultMarkers() {
  // Only a fresh press closes the board, so dragging a held button onto the close button does
  // nothing.
  if (client::LeftButtonPressed == 0) return;
  const ui::overhead::MatchBoardButton close = ui::overhead::MatchBoardCloseButton();
  if (ui::CheckMouseIn(close.x, close.y, ui::overhead::MatchBoardButton::kWidth,
                       ui::overhead::MatchBoardButton::kHeight))
    ui::overhead::ClearMatchBoard();
}

// The hero's pre-step (UpdateHeroPreStep) opens the call: the guild emblem
// upload and the item hot keys' right press; the held chat macros run just
// before it in the main scene's hero phase.
void UpdateHeroControl() {
  // Runs before the hero is looked up, so the upload goes on even in frames without a hero.
  PumpEmblemUpload();
  CHARACTER* hero = world::Hero;
  if (hero == nullptr) return;
  OBJECT& o = hero->Object;
  IHeroControlServices& services = HeroControlServices();
  // A right press on an item hot-key slot uses its item, before the skill step sees the press.
  if (hero->DieTimer.Passes(0))
    if (ui::hud::CNewUIMainFrameWindow* frame = ui::hud::GetMainFrame(); frame != nullptr) frame->UseItemHotKeyByClick();
  // 1. Input reset.
  if (services.IsUnstickActive() || services.IsAdminToolMouseOver()) {
    ClearMouseButtons();
    // Without this an automatic attack would go on although the buttons were cleared.
    g_state.AttackRepeatMode = -1;
  }
  // Shift's switch to the selected siege skill while the siege battle runs.
  if (world::IsSiegeBattleOn()) UpdateSiegeSkillShift();
  // 2. Early exits.
  if (o.CurrentAction == 245) return;
  if (services.IsHeroLocked()) {
    world::SetCharacterStandAction(*hero);
    return;
  }
  // A hero with buff 26 does nothing more this frame while a character is pointed at.
  if (g_state.PointedCharacter != -1 && o.Buffs.HasBuff(26)) return;
  if (DeathCounterAboveZero(*hero) || HasAnyBuff(o, {61, 72}) || o.Live == 0) return;
  // 3. Warp wait.
  if (g_state.WarpWaitFrames > 0) {
    --g_state.WarpWaitFrames;
    // True in the first frame counted down from either starting value, so the stand action is set
    // once per stage and not in every waiting frame.
    if (g_state.WarpWaitFrames == kWarpWaitForServer - 1 || g_state.WarpWaitFrames == kWarpWaitAfterTeleport - 1)
      world::SetCharacterStandAction(*hero);
    // Only the longer first stage blocks control; once the count is down to the teleport value the
    // steps below run again while it goes on falling.
    if (g_state.WarpWaitFrames > kWarpWaitAfterTeleport) return;
  }
  PickUnderPress();
  // 4. Name pick for the friend windows.
  if (services.FriendWindowWaitsForName() && client::RightButtonPressed != 0) {
    if (const CHARACTER* named = world::GetCharacter(g_state.PointedCharacter)) services.GiveFriendWindowName(named->Name);
  }
  // 5. Head look-at.
  UpdateHeadLook(*hero, o);
  // 6. Walking; 7. idle.
  const bool noMiniMapRoute = services.StepMiniMapWalk();
  // Exactly one of the two runs per frame. UpdateIdle relies on the head look chosen just before,
  // and UpdateWalk on the result of the mini-map step.
  if (hero->Movement != 0) UpdateWalk(*hero, o, noMiniMapRoute);
  else UpdateIdle(*hero, o);
  // 8. Gates.
  CheckGateZones();
  // 9. World click.
  if (!g_state.MouseOnInterface && !services.IsMouseUsedByWindow() && !services.IsMouseOverMainFrame())
    WorldClick(*hero, o);
  // 10. The right-button skill step.
  services.UseSkillByMouse(*hero);
  // 11. The ground tile under the hero.
  UpdateGroundTile(o);
  LogActionTargetDeath();
  LogSkillTargetDeath();
}

}  // namespace qx::game
