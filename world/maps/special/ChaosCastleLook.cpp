/*
 * Reduces a character to its plain look with a standard weapon, and only where IsAngelNpcContext
 * holds. The player-shaped NPC first loses its companions, then the worn parts are emptied for
 * everyone, and the weapon for the base class goes into the emptied hands. The window closer is a
 * registered callback, run on each application inside the arena.
 */
#include <utility>

#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterNeighbours.h"
#include "world/maps/MapManager.h"
#include "world/maps/special/RazozUdezovModule.h"

namespace qx::world {

namespace {

std::function<void()> g_windowCloser;

void Empty(_PART_t& part) { part.Type = -1; }

// The player-shaped NPC drops every companion and attachment it was given.
void StripAngelNpc(CHARACTER& c) {
  const bool dressed = c.Helper.Type != -1 || c.ExtraPart[0].Type != -1 || c.ExtraPart[1].Type != -1 ||
                       c.DarkSpirit != nullptr;
  if (!dressed) return;
  ICharacterNeighbours& n = CharacterNeighbours();
  n.RemoveDarkSpirit(c);
  n.RemoveFollowers(c.Object);
  n.DeletePets(c);
  DeleteCloth(&c, &c.Object, nullptr);
  // Shown as the player body itself, not as a player wearing a monster's.
  c.Transformed = 0;
  Empty(c.ExtraPart12);
  Empty(c.ExtraPart11);
}

void GiveStandardWeapon(CHARACTER& c) {
  auto give = [&c](int hand, int model) {
    c.Weapon[hand].Type = static_cast<int16_t>(model);
    c.Weapon[hand].Level = 0;
  };
  // A base class outside 0 to 6 stays unarmed.
  switch (c.GetBaseClass()) {
    case 0:
    case 5: give(0, 3869); break;
    case 2: give(0, 3371); break;
    case 1:
    case 3:
    case 4:
    case 6:
      give(0, 1320);
      give(1, 1320);
      break;
    default: break;
  }
}

}  // namespace

void SetChaosCastleWindowCloser(std::function<void()> closer) { g_windowCloser = std::move(closer); }

void ApplyChaosCastleLook(CHARACTER* character) {
  if (character == nullptr || !IsAngelNpcContext(*character)) return;
  CHARACTER& c = *character;
  // Must run before the parts are emptied below, since StripAngelNpc reads Helper and ExtraPart to
  // decide whether there is anything to remove.
  if (IsAngelPlayerNpc(c)) StripAngelNpc(c);
  for (_PART_t* part : {&c.Wing, &c.Helper, &c.Weapon[0], &c.Weapon[1], &c.ExtraPart[0], &c.ExtraPart[1]})
    Empty(*part);
  // Empty clears only Type, so the levels need their own reset.
  for (_PART_t* part : {&c.Wing, &c.Helper, &c.Weapon[0], &c.Weapon[1]}) part->Level = 0;
  if (GetMapManager().IsChaosCastleWorld(-1) && g_windowCloser) g_windowCloser();
  GiveStandardWeapon(c);
}

}  // namespace qx::world
