// The small steps every skill cast routine of the hero shares: the world
// tests, distances to the target cell, the facing and offset bytes of the
// area request, the attackable pointed character, the walk into range, the
// mana potion, the cost checks and the mount-dependent action variant.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "assets/ModelIdsBases.h"
#include "world/character/CharacterRecords.h"

namespace qx::game::cast_steps {

template <size_t N>
bool OneOf(int value, const int (&list)[N]) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
inline bool Within(int value, int low, int high) { return value >= low && value <= high; }
// The object wears a player's body, not the model of a transformation.
inline bool IsPlayerBody(const world::OBJECT& o) { return o.Type == assets::MODEL_PLAYER; }

int ActiveWorld();
bool InRazozUdezov();
bool InVurirArozuz();
bool InDezaduVudive();
bool InDoppelganger();
// The sky stage of world 39 is shown.
bool InSkyLikeStage();

bool HasOneOfBuffs(const world::OBJECT& object, std::initializer_list<int> buffs);
// The hero's buff set asks the extra mana (buff 6 or 143).
bool PaysExtraMana(const world::OBJECT& object);

// The terrain attribute of a cell; 0xFFFF outside the map.
uint16_t AttributeAt(int x, int y);
// The Euclidean distance in cells from the hero's cell to a cell.
float CellDistance(const world::CHARACTER& hero, int x, int y);
// The hero's cell lies within distance cells of the target cell (the range
// test IsCellWithinRange, asked of the target cell).
bool WithinCellsOfTarget(const world::CHARACTER& hero, float distance);
// The hero's position lies within distance × 100 units of the target cell's
// centre (IsObjectNearTargetCell, asked of the hero's own object).
bool WithinUnitsOfTarget(const world::CHARACTER& hero, float distance);

// The direction bytes of the area request: angle / 360 × 256, × 255, and
// (angle + 180) / 360 × 255.
uint8_t FacingByte(const world::OBJECT& object);
uint8_t FacingByte255(const world::OBJECT& object);
uint8_t BackFacingByte(const world::OBJECT& object);
// The cell offset from the hero's cell to the target cell (each axis -8..7).
uint8_t OffsetToTargetCell(const world::CHARACTER& hero);
// The cell offset from the hero's position to its skill target point: y + 8
// high, x + 8 low, taken modulo 16.
uint8_t OffsetToSkillPoint(const world::CHARACTER& hero);

// The hero faces its skill target point.
void FaceSkillPoint(world::CHARACTER& hero);
// The skill target point becomes the pending target's position (when there
// is one) and the hero faces it.
void FacePendingTarget(world::CHARACTER& hero);

// The live pointed character (null when none).
world::CHARACTER* Pointed();
// The pointed character when the hero may attack it, else null.
world::CHARACTER* AttackablePointed();
// The key of the pool index when the hero may attack it, else -1.
int AttackableTargetKey(int index);

// A path stopping within the tolerance toward the target cell, walked with
// the pending skill action; false when no path was found.
bool WalkIntoRange(world::CHARACTER& hero, int skill, float tolerance);

// The inventory index of a mana potion, the largest first; -1 when none.
int FindManaPotion();
// Drinks the largest mana potion when there is one.
void DrinkManaPotion();
// The skill's mana cost with the hero's extra mana.
unsigned ManaCost(const world::CHARACTER& hero, int skill);
unsigned AgCost(int skill);
// Energy, command and their totals of the hero's record (0 without one).
unsigned HeroEnergy();
int EnergyRequirement(int skill);

// The right button's flags cleared.
void ClearRightButton();

// The mount-dependent action variant: 0 on foot, in a safe zone or right
// after a skill use; 1 on the mount of helper 37; 2 on helper 3; 3 on
// helper 2 or 4.
int MountVariant(const world::CHARACTER& hero);

// The one-point stop move and the moving flag cleared.
void StopMove(world::CHARACTER& hero);
// The action of the player body, refreshed attack speed first when asked.
void SetAction(world::CHARACTER& hero, int action, bool attackSpeed);
// An effect or sound at the hero.
void EffectAtHero(world::CHARACTER& hero, int type, float scale);
void SoundAtHero(world::CHARACTER& hero, int sound);

}  // namespace qx::game::cast_steps
