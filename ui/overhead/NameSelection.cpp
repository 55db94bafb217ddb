/*
 * Chooses the characters to name in two steps, a sweep over the whole pool and then the one under
 * the pointer, handing each to the caller's sink. The names option is the only state kept here;
 * the pool, the pointer, the held key and the open shops are asked anew on each call.
 */
#include "ui/overhead/NameSelection.h"

#include "ui/overhead/HeadChat.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::ui::overhead {

namespace {

bool g_namesShown = false;

// Live, visible, not dying and named.
bool Qualifies(const world::CHARACTER& c) {
  return c.IsLive() && c.IsVisible() && c.DieTimer.current <= 0 && c.Name[0] != '\0';
}

bool ShopOpen(const world::CHARACTER& c) { return CPersonalShopTitleMap::GetInstance()->HasShopTitle(&c); }

world::CHARACTER* PoolCharacter(int index) {
  // An index outside the pool becomes null just like the negative "none", so the lookup gets valid
  // indices only.
  return index >= 0 && index < world::kMaxCharacters ? world::GetCharacter(index) : nullptr;
}

}  // namespace

bool CharacterNamesShown() { return g_namesShown; }
void SetCharacterNamesShown(bool on) { g_namesShown = on; }
void ToggleCharacterNames() { g_namesShown = !g_namesShown; }

// With names on, the pointed character can reach the sink twice in one call, once from each step,
// so the sink has to accept repeats.
bool SelectNamePlates(const std::function<void(world::CHARACTER&)>& give) {
  const bool chaosCastle = world::IsChaosCastleWorld(world::CurrentWorld());
  if (!chaosCastle && (g_namesShown || NameKeyHeld())) {
    for (int i = 0; i < world::kMaxCharacters; ++i) {
      world::CHARACTER* c = world::GetCharacter(i);
      if (c == nullptr || !Qualifies(*c)) continue;
      if (c->Object.Kind != kPlateKindPlayer && c->Object.Kind != kPlateKindNpc) continue;
      if (!ShopOpen(*c)) give(*c);
    }
  }
  world::CHARACTER* npc = PoolCharacter(PointedNpcIndex());
  world::CHARACTER* character = PoolCharacter(PointedCharacterIndex());
  if (npc != nullptr) {
    if (Qualifies(*npc)) give(*npc);
    // An NPC under the pointer settles the answer even when it gets no plate, and the pointed
    // character is then not considered.
    return true;
  }
  if (character == nullptr) return false;
  if (!Qualifies(*character) || character->Object.Kind == kPlateKindMonster || ShopOpen(*character)) return true;
  const world::CHARACTER* hero = world::Hero;
  if (TradeRestrictedWorld() && hero != nullptr && character->BattleTeam != hero->BattleTeam) return true;
  give(*character);
  return true;
}

}  // namespace qx::ui::overhead
