// Dressing player characters: the thirteen packed part values of the
// viewport and look packets, the hero's equipped items with their appearance
// overrides, default body parts by class, the head part under some helms,
// the scale by class and the full-set state.
#pragma once

#include <cstdint>

namespace qx::world {

class CHARACTER;
class OBJECT;
class _PART_t;

inline constexpr int kAppearanceSlots = 13;
// The empty item type of a packed value (6593..6608 count as empty too).
inline constexpr int kEmptyPackedItem = 8191;

// The lowest armour level of the last full set checked (0 when none), and whether its glow may show.
extern int FullSetLevel;
extern bool FullSetEffectAllowed;
// Raised when the hero's look changed; the inventory preview reads it.
extern bool HeroLookChanged;

// The model shown for a wing item model (fourteen wings show another model).
int MapWingDisplayModel(int model);
// The angel player-NPC (monster number 32513 on the player model).
bool IsAngelPlayerNpc(const CHARACTER& character);
// Chaos-castle worlds, world 190 or the angel NPC: the special-world look applies.
bool IsAngelNpcContext(const CHARACTER& character);

// Appearance slot n of a packed value into a part slot.
void SetPartFromPacked(int n, _PART_t& part, uint32_t packed, int classIndex);
// Dresses a player from the packed values; character null takes pool slot `slot`.
void ChangeCharacterParts(int slot, const uint32_t packed[kAppearanceSlots], CHARACTER* character, OBJECT* object);
// Dresses the hero from the equipped and appearance-override items.
void ApplyHeroEquipment(CHARACTER& character);
// Head part under some helms, and the scale by class.
void UpdatePlayerLook(CHARACTER& character);
// Default body parts follow a class change.
void ResetDefaultBodyParts(CHARACTER& character);
// True when boots down to helm (or armour) are one item index at level 9 or more.
bool CheckFullSet(CHARACTER& character);

}  // namespace qx::world
