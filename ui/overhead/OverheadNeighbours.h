// What the texts over the characters ask of the floors above the windows:
// the character under the mouse, the duel and castle-siege state, the gens
// battle zone and the hero's operator rights. The boot registers the real
// readers; until it does (and in tests that leave them), nobody is pointed
// at, no duel or siege runs, the hero is no operator and no faction mark is
// drawn (nor takes any room).
#pragma once

#include <functional>

namespace qx::ui::overhead {

// A rectangle in UI units; empty (0 x 0) where nothing is drawn.
struct MarkArea {
  float left = 0, top = 0, width = 0, height = 0;
};

struct OverheadNeighbourHooks {
  // The pool index of the character under the mouse, negative for none.
  std::function<int()> pointedCharacter;
  // The pool index of the NPC under the mouse, negative for none.
  std::function<int()> pointedNpc;
  // The index of the dropped item under the mouse, negative for none.
  std::function<int()> pointedItem;
  // The duel state byte (0 and 4: no duel hides the guild lines).
  std::function<int()> duelState;
  std::function<bool()> isSiegeBattleOn;
  std::function<bool()> isGensBattleZone;
  std::function<bool()> isHeroOperator;
  // The name key is held: every player and NPC shows its name.
  std::function<bool()> nameKeyHeld;
  // The command window is up with its view-shop command armed.
  std::function<bool()> viewShopCommandArmed;
  // The hero control follows the character of the pool index.
  std::function<void(int)> setFollowTarget;
  // The friend window reports the friend service ready (its state 1).
  std::function<bool()> friendServiceReady;
  // The event world lets the command window arm command n.
  std::function<bool(int)> commandAllowed;
  // The world where trading is off: a pointed player of another team gets
  // no name.
  std::function<bool()> tradeRestrictedWorld;
  // Draws a faction's mark for a rank level at the mark scale, its right
  // edge at x + 1 and centred between y and bottom (UI units).
  std::function<void(float x, float y, int faction, int level, float bottom)> renderFactionMark;
  // The rectangle (UI units) that mark covers for the same x, y and bottom,
  // so the plates can keep it clear of the bars before it is drawn.
  std::function<MarkArea(float x, float y, float bottom)> factionMarkArea;
};

OverheadNeighbourHooks& GetOverheadNeighbourHooks();
// Forgets every hook (tests).
void ResetOverheadNeighbourHooks();

// The hooks' answers, with the defaults above while a hook is not set.
int PointedCharacterIndex();
int PointedNpcIndex();
int PointedItemIndex();
int DuelState();
bool SiegeBattleOn();
bool GensBattleZone();
bool HeroIsOperator();
bool NameKeyHeld();
bool ViewShopCommandArmed();
void FollowCharacter(int index);
bool FriendServiceReady();
bool CommandAllowed(int command);
bool TradeRestrictedWorld();
void RenderFactionMark(float x, float y, int faction, int level, float bottom);
MarkArea FactionMarkAreaAt(float x, float y, float bottom);

}  // namespace qx::ui::overhead
