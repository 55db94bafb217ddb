/*
 * Provides the shared helpers from which the cast routines build one cast: range tests, direction
 * and offset bytes, cost lookups and the walk toward a target. They keep no state of their own and
 * work on the hero record, HeroControl() and PendingCast(). The caller therefore has to set the
 * target cell before a range test or a walk, and the skill target point before facing it. Facing
 * in turn comes before the direction bytes, which read the angle it sets. A cell is 100 units wide
 * throughout.
 */
#include "game/HeroCastSteps.h"

#include <cmath>

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "game/HeroSkillCast.h"
#include "game/SkillManager.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/HeadingHelpers.h"

namespace qx::game::cast_steps {

using world::CHARACTER;
using world::OBJECT;

namespace {
// The main grid and the extension grids of the inventory.
constexpr int kInventoryIndices = 192;
}  // namespace

int ActiveWorld() { return world::GetMapManager().WorldActive; }
bool InRazozUdezov() { return world::GetMapManager().IsChaosCastleWorld(ActiveWorld()); }
bool InVurirArozuz() { return world::GetMapManager().IsBloodCastleWorld(ActiveWorld()); }
bool InDezaduVudive() { return world::GetMapManager().IsCursedTempleWorld(ActiveWorld()); }
bool InDoppelganger() { return world::GetMapManager().IsDoppelGangerWorld(); }
bool InSkyLikeStage() { return world::CharacterNeighbours().IsSkyLikeStage(); }

bool HasOneOfBuffs(const OBJECT& object, std::initializer_list<int> buffs) {
  for (const int b : buffs)
    if (object.Buffs.HasBuff(b)) return true;
  return false;
}

bool PaysExtraMana(const OBJECT& object) { return HasOneOfBuffs(object, {6, 143}); }

uint16_t AttributeAt(int x, int y) {
  // kTerrainSize itself is already outside. The value 0xFFFF has every bit set, so a caller
  // testing for an attribute bit finds it set off the map, and the array is never read out of
  // bounds.
  if (x < 0 || y < 0 || x >= world::kTerrainSize || y >= world::kTerrainSize) return 0xFFFF;
  return world::Terrain().TerrainAttributes[static_cast<size_t>(world::GetTerrainIndex(x, y))];
}

float CellDistance(const CHARACTER& hero, int x, int y) {
  return static_cast<float>(std::hypot(static_cast<double>(x - hero.PositionX), static_cast<double>(y - hero.PositionY)));
}

bool WithinCellsOfTarget(const CHARACTER& hero, float distance) {
  const HeroControlState& s = HeroControl();
  return CellDistance(hero, s.TargetCellX, s.TargetCellY) <= distance;
}

// Unlike WithinCellsOfTarget, this measures from the hero's exact position and not from its whole
// cell. Adding 50 moves from the cell's edge to its centre: cell 12 begins at 1200 and is measured
// from 1250.
bool WithinUnitsOfTarget(const CHARACTER& hero, float distance) {
  const HeroControlState& s = HeroControl();
  const double dx = hero.Object.Position[0] - (s.TargetCellX * 100.0 + 50.0);
  const double dy = hero.Object.Position[1] - (s.TargetCellY * 100.0 + 50.0);
  return std::hypot(dx, dy) <= distance * 100.0;
}

// Angle 90 gives 64. A full 360 gives 256, which the mask turns into 0, the same byte as angle 0.
uint8_t FacingByte(const OBJECT& o) {
  return static_cast<uint8_t>(static_cast<int>(o.Angle[2] / 360.0f * 256.0f) & 0xFF);
}
// On this scale 90 gives 63.75, cut to 63, and 360 gives 255 and not 0, so the two scales are not
// interchangeable.
uint8_t FacingByte255(const OBJECT& o) {
  return static_cast<uint8_t>(static_cast<int>(o.Angle[2] / 360.0f * 255.0f) & 0xFF);
}
// The sum may pass 360 and is wrapped by the mask alone: angle 270 gives 450, then 318, then 62.
uint8_t BackFacingByte(const OBJECT& o) {
  return static_cast<uint8_t>(static_cast<int>((o.Angle[2] + 180.0f) / 360.0f * 255.0f) & 0xFF);
}

uint8_t OffsetToTargetCell(const CHARACTER& hero) {
  const HeroControlState& s = HeroControl();
  return network::EncodeCellOffset(hero.PositionX, hero.PositionY, s.TargetCellX, s.TargetCellY);
}

uint8_t OffsetToSkillPoint(const CHARACTER& hero) {
  const int dx = static_cast<int>(hero.SkillTargetPosition[0] / 100.0f) - static_cast<int>(hero.Object.Position[0] / 100.0f);
  const int dy = static_cast<int>(hero.SkillTargetPosition[1] / 100.0f) - static_cast<int>(hero.Object.Position[1] / 100.0f);
  // A point 3 cells higher in x and 2 lower in y gives 11 in the low half and 6 in the high half,
  // 0x6B. Larger offsets wrap: 8 becomes 0, which is also the code of -8.
  return static_cast<uint8_t>((((dy + 8) & 0x0F) << 4) | ((dx + 8) & 0x0F));
}

void FaceSkillPoint(CHARACTER& hero) {
  const float point[3] = {hero.SkillTargetPosition[0], hero.SkillTargetPosition[1], 0.0f};
  hero.Object.Angle[2] = world::CalcHeadingAngle(hero.Object.Position, point);
}

void FacePendingTarget(CHARACTER& hero) {
  // When the target is gone, the skill point keeps its last value and the hero turns there.
  if (const CHARACTER* target = world::GetCharacter(PendingCast().TargetIndex); target != nullptr) {
    hero.SkillTargetPosition[0] = target->Object.Position[0];
    hero.SkillTargetPosition[1] = target->Object.Position[1];
  }
  FaceSkillPoint(hero);
}

CHARACTER* Pointed() {
  CHARACTER* c = world::GetCharacter(HeroControl().PointedCharacter);
  return c != nullptr && c->IsLive() ? c : nullptr;
}

CHARACTER* AttackablePointed() {
  CHARACTER* c = Pointed();
  if (c == nullptr || !HeroControlServices().CanAttackCharacter(HeroControl().PointedCharacter)) return nullptr;
  return c;
}

// The cast routines pass the result on as the key of an area request, with -1 for a missing, dead
// or forbidden target.
int AttackableTargetKey(int index) {
  const CHARACTER* c = world::GetCharacter(index);
  if (c == nullptr || !c->IsLive() || !HeroControlServices().CanAttackCharacter(index)) return -1;
  return c->Key;
}

bool WalkIntoRange(CHARACTER& hero, int skill, float tolerance) {
  HeroControlState& s = HeroControl();
  // The path is sought before anything is changed, so a failure leaves the hero's movement and
  // arrival action as they were. PendingCast() is not written here; callers fill it first, so that
  // the pending skill has its slot and target.
  if (!world::CharacterFrameServices().FindPath(hero.PositionX, hero.PositionY, s.TargetCellX, s.TargetCellY,
                                                hero.Path, tolerance, 2))
    return false;
  hero.ArrivalAction = kPendingSkill;
  hero.Movement = 1;
  StartHeroWalk(hero, hero.Object);
  HeroControlServices().CancelMiniMapWalk();
  ClientLogWrite("[HERO] walk into range of skill %d\r\n", skill);
  return true;
}

int FindManaPotion() {
  network::IInventoryWindows& inventory = network::InventoryWindows();
  // The type is the outer loop, so a 7174 at index 150 is chosen before a 7172 at index 0.
  for (const int type : {7174, 7173, 7172})
    for (int index = 0; index < kInventoryIndices; ++index)
      if (const assets::ITEM* item = inventory.FindItem(index); item != nullptr && item->Type == type) return index;
  return -1;
}

void DrinkManaPotion() {
  if (const int potion = FindManaPotion(); potion >= 0) network::SendRequestUseItem(potion, 0);
}

unsigned ManaCost(const CHARACTER& hero, int skill) {
  int mana = 0;
  CSkillManager::GetSkillInfo(skill, nullptr, 0, &mana, nullptr, nullptr);
  // A negative value must become 0 before the conversion, or it would turn into a huge unsigned
  // cost that no mana could meet.
  unsigned cost = static_cast<unsigned>(std::max(mana, 0));
  if (PaysExtraMana(hero.Object) && assets::CharacterAttr != nullptr)
    cost += assets::CharacterAttr->infinity_arrow_additional_mana;
  return cost;
}

unsigned AgCost(int skill) {
  int ag = 0;
  CSkillManager::GetSkillInfo(skill, nullptr, 0, nullptr, nullptr, &ag);
  return static_cast<unsigned>(std::max(ag, 0));
}

unsigned HeroEnergy() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  return a == nullptr ? 0u : a->energy + a->add_energy;
}

int EnergyRequirement(int skill) {
  int energy = 0;
  CSkillManager::GetEnergyRequirement(skill, &energy);
  // The value stays signed and unclamped; callers check that it is above 0 before they compare it
  // as unsigned.
  return energy;
}

void ClearRightButton() { client::RightButtonDown = client::RightButtonPressed = client::RightButtonReleased = 0; }

int MountVariant(const CHARACTER& hero) {
  // The result indexes four-entry action tables, so it must stay within 0 to 3.
  if (hero.SafeZone != 0 || hero.UsedSkillRecently()) return 0;
  if (hero.IsRidingHelper37()) return 1;
  if (hero.IsRidingHelper3()) return 2;
  if (hero.IsRidingHelper2() || hero.IsRidingHelper4()) return 3;
  return 0;
}

void StopMove(CHARACTER& hero) { StopHeroWalk(&hero, true); }

void SetAction(CHARACTER& hero, int action, bool attackSpeed) {
  if (attackSpeed) world::SetCharacterAttackSpeed(hero);
  world::SetObjectAction(hero.Object, action, 0);
}

void EffectAtHero(CHARACTER& hero, int type, float scale) {
  world::GetEffectSpawner().SpawnEffectKeyed(type, hero.Object.Position, hero.Object.Angle, hero.Object.Light, 0,
                                             &hero.Object, scale, -1, hero.CurrentSkillSlot);
}

void SoundAtHero(CHARACTER& hero, int sound) { HeroControlServices().PlaySoundAt(sound, hero.Object); }

}  // namespace qx::game::cast_steps
