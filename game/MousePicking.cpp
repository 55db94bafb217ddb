/*
 * Finds what the mouse points at by testing a segment from the pointer's ray against the boxes of
 * items, characters and map objects. UpdateMousePicking first computes the segment, then walks a
 * priority list and stops at the first hit, leaving the index in HeroControl() and -1 for no hit.
 * A running automatic attack can hold its target instead of picking a new one.
 */
#include "game/MousePicking.h"

#include "app/InputState.h"
#include "app/Math3D.h"
#include "app/ClientWindowContext.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "game/MouseRay.h"
#include "graphics/PickIntersection.h"
#include "platform/VirtualKeys.h"
#include "ui/kit/KeyStates.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "ui/social/PartyManager.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/ObjectKinds.h"

namespace qx::game {

namespace {

using world::CHARACTER;
using world::OBJECT;

using world::kMonsterKind;
constexpr int kHiddenBuff = 27;
constexpr float kBottomStrip = 51.0f;
// An entry of a picking order: the item whose drawn name the pointer is on.
constexpr int kPickItemName = -2;

// Shared by the pick functions and refilled in UpdateMousePicking; a pick made at another time
// tests the last segment computed.
float g_pickStart[3];
float g_pickEnd[3];

bool KeepsAttackTarget() {
  // Decides whether the pointed monster stays the target without the pointer on it. When the rules
  // fail, the repeat mode is also reset here; a mouse button or a dying hero only makes the answer
  // false.
  HeroControlState& s = HeroControl();
  const int world = world::GetMapManager().WorldActive;
  const CHARACTER* target = world::GetCharacter(s.PointedCharacter);
  const bool rules = HeroControlServices().IsAutoAttackOn() && world != 6 &&
                     !world::GetMapManager().IsChaosCastleWorld(world) && target != nullptr && target->IsLive() &&
                     !(target->DieTimer.current > 0.0) && target->Object.Kind == kMonsterKind;
  if (!rules) {
    s.AttackRepeatMode = -1;
    return false;
  }
  const bool buttons = client::LeftButtonDown != 0 || client::LeftButtonPressed != 0 ||
                       client::RightButtonDown != 0 || client::RightButtonPressed != 0;
  const bool heroDying = world::Hero != nullptr && world::Hero->DieTimer.current > 0.0;
  return s.AttackRepeatMode != -1 && !buttons && !heroDying;
}

// Left of the open side windows' columns and above the main frame's strip.
bool MouseInPlayArea() {
  // With a screen height of 480, the pointer counts from 0 up to but not including 429.
  return client::PointerX >= 0.0f && client::PointerX < static_cast<float>(HeroControlServices().GameViewRight()) &&
         client::PointerY >= 0.0f && client::PointerY < client::GetScreenHeight() - kBottomStrip;
}

// The first hit of the picking order; true when something was picked.
bool PickInOrder(const int* order, int count) {
  HeroControlState& s = HeroControl();
  // Entries are -2 for an item name, 0 for an item, -1 for a map object, and otherwise a mask of
  // character kinds. A miss writes -1 to its field and goes on; fields after the hit are not
  // touched. Both item entries are skipped while the cursor holds an item.
  for (int i = 0; i < count; ++i) {
    const int what = order[i];
    if (what == kPickItemName) {
      if (HeroControlServices().HoldsItemOnCursor()) continue;
      s.PointedItem = HeroControlServices().DroppedItemNameUnderPointer();
      if (s.PointedItem != -1) return true;
    } else if (what == 0) {
      if (HeroControlServices().HoldsItemOnCursor()) continue;
      s.PointedItem = PickDroppedItem();
      if (s.PointedItem != -1) return true;
    } else if (what == -1) {
      s.PointedObject = PickMapObject();
      if (s.PointedObject != -1) return true;
    } else if (what == kPickNpc) {
      s.PointedNpc = PickCharacterByKind(kPickNpc);
      if (s.PointedNpc != -1) return true;
    } else {
      s.PointedCharacter = PickCharacterByKind(what);
      if (s.PointedCharacter != -1) return true;
    }
  }
  return false;
}

}  // namespace

bool SegmentMeetsObjectBox(const float start[3], const float end[3], const OBJECT& o) {
  // Local copies, so the enlargements below affect picking and not the object's own box.
  float min[3] = {o.BoundingBoxMin[0], o.BoundingBoxMin[1], o.BoundingBoxMin[2]};
  float max[3] = {o.BoundingBoxMax[0], o.BoundingBoxMax[1], o.BoundingBoxMax[2]};
  if (o.Type == 1246) max[2] += 300.0f;
  if (o.Type == 895 || o.Type == 896) max[2] += 200.0f;
  if (o.Type == 1244) {
    min[0] -= 100.0f, min[1] -= 100.0f, max[0] += 100.0f, max[1] += 100.0f;
  }
  client::Matrix34 rotation;
  client::EulerDegreesToMatrix(o.Angle, rotation);
  float corner[3];
  client::RotateVector(min, rotation, corner);
  // The box turns with the object: its lowest corner is rotated and moved to the position, and
  // three rotated edges span the rest. Unrotated at (1000, 1000, 0), a box from (-50, -50, 0) to
  // (50, 50, 200) starts at (950, 950, 0) with edges of 100, 100 and 200.
  const float origin[3] = {o.Position[0] + corner[0], o.Position[1] + corner[1], o.Position[2] + corner[2]};
  const float dx[3] = {max[0] - min[0], 0.0f, 0.0f};
  const float dy[3] = {0.0f, max[1] - min[1], 0.0f};
  const float dz[3] = {0.0f, 0.0f, max[2] - min[2]};
  float e0[3], e1[3], e2[3];
  client::RotateVector(dx, rotation, e0);
  client::RotateVector(dy, rotation, e1);
  client::RotateVector(dz, rotation, e2);
  return client::graphics::IntersectSegmentBox(start, end, origin, e0, e1, e2);
}

int PickCharacterByKind(int mask) {
  const HeroControlState& s = HeroControl();
  const int world = world::GetMapManager().WorldActive;
  int best = -1;
  float bestDistance = 0.0f;
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    CHARACTER* c = world::GetCharacter(i);
    if (c == nullptr || !c->IsLive() || !c->IsVisible() || c->Object.Alpha <= 0.0f) continue;
    const int kind = c->Object.Kind;
    // Every bit of the kind must be in the mask. Kind 0 would pass any mask, so it is refused
    // separately.
    if ((kind & mask) != kind || kind == 0) continue;
    if (!c->DieTimer.Passes(0) || c->Object.Buffs.HasBuff(kHiddenBuff) || c == world::Hero) continue;
    if (world == 0 || world == 2) {
      // The masks wrap both coordinates into the 256 by 256 grid: cell (3, 2) reads entry 515.
      const int tile = world::Terrain().TerrainLayer1[static_cast<size_t>(
          (c->PositionY & 255) * 256 + (c->PositionX & 255))];
      const int special = world == 0 ? 4 : 3;
      // A character on the special tile can be picked only while the hero's ground tile is the
      // same one; in world 2, tile 11 under the hero will do as well.
      if (tile == special && s.HeroGroundTile != special && !(world == 2 && s.HeroGroundTile == 11)) continue;
    }
    if (!SegmentMeetsObjectBox(g_pickStart, g_pickEnd, c->Object)) continue;
    float d = 0.0f;
    // The squared distance is enough to find the character nearest the segment's start. On a tie
    // the lower index stays.
    for (int k = 0; k < 3; ++k) d += (c->Object.Position[k] - g_pickStart[k]) * (c->Object.Position[k] - g_pickStart[k]);
    if (best == -1 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

int PickDroppedItem() {
  // The first slot hit wins, whatever its distance, unlike the nearest-first choice among
  // characters.
  for (int i = 0; i < world::kMaxDroppedItems; ++i) {
    world::DroppedItem* item = world::GetDroppedItem(i);
    if (item == nullptr || !item->Object.Live || !item->Object.Visible) continue;
    if (SegmentMeetsObjectBox(g_pickStart, g_pickEnd, item->Object)) return i;
  }
  return -1;
}

int PickMapObject() {
  const int world = world::GetMapManager().WorldActive;
  if (world == 30 && HeroControlServices().IsSiegeBattleOn()) return -1;
  for (int i = 0; i < world::kInteractiveObjectCount; ++i) {
    const world::InteractiveObjectSlot& slot = world::InteractiveObjects[i];
    if (slot.Used == 0 || slot.Object == nullptr || slot.Object->Visible == 0) continue;
    if (SegmentMeetsObjectBox(g_pickStart, g_pickEnd, *slot.Object)) return i;
  }
  return -1;
}

void UpdateMousePicking() {
  // The party list reset the members' slots this frame; bind them again first.
  ui::social::GetPartyManager().ResolveMemberCharacters();
  HeroControlState& s = HeroControl();
  IHeroControlServices& services = HeroControlServices();
  // Has to run before the reset below, as it reads the character pointed at so far.
  const bool kept = KeepsAttackTarget();
  if (!kept) s.PointedCharacter = -1;
  s.PointedItem = s.PointedNpc = s.PointedObject = -1;
  // Over a window, the HUD, the open box or an HTML panel the pointer is the interface's.
  const bool blocked = s.MouseOnInterface || services.IsPointerOverInterface() || !MouseInPlayArea() ||
                       !MouseRayOfFrame(g_pickStart, g_pickEnd);
  if (!blocked) {
    // An item's name drawn over the world is what the player aims at: it
    // comes before whatever the ray meets behind it (a monster standing on
    // the item's cell, a player passing by).
    if (ui::IsKeyRepeat(static_cast<int>(client::platform::VK_MENU))) {
      // With Alt held, items on the ground come before characters, and picking runs even if a
      // target was kept.
      const int order[] = {kPickItemName, 0, kPickNpc, kPickMonster | kPickOther, kPickPlayer, -1};
      PickInOrder(order, 6);
    } else if (!services.PartyMemberUnderMouse() && !kept) {
      int first = kPickMonster | kPickOther;
      int second = kPickPlayer;
      // A party skill is aimed at players, so they are tried before monsters.
      if (services.PartySkillSelected()) std::swap(first, second);
      const int order[] = {kPickItemName, first, second, kPickNpc, 0, -1};
      PickInOrder(order, 6);
    }
  }
  // The repeat mode must not outlast its target.
  if (s.PointedCharacter == -1) s.AttackRepeatMode = -1;
}

}  // namespace qx::game
