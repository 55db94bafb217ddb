/*
 * Holds one set of optional callbacks and wraps them in functions that can be called whether or
 * not a callback is set. Questions go to the callback on each call, with nothing cached, and get a
 * fixed answer without one; actions without a callback do nothing.
 */
#include "ui/overhead/OverheadNeighbours.h"

namespace qx::ui::overhead {

namespace {

OverheadNeighbourHooks g_hooks;

// T is deduced from the fallback alone, so the hook's answer is converted to the fallback's type.
template <typename T, typename F>
T Ask(const F& hook, T fallback) {
  return hook ? hook() : fallback;
}

}  // namespace

OverheadNeighbourHooks& GetOverheadNeighbourHooks() { return g_hooks; }
// Assigns into the same object, so references handed out earlier stay valid and see the emptied
// hooks.
void ResetOverheadNeighbourHooks() { g_hooks = OverheadNeighbourHooks(); }

int PointedCharacterIndex() { return Ask(g_hooks.pointedCharacter, -1); }
int PointedNpcIndex() { return Ask(g_hooks.pointedNpc, -1); }
int PointedItemIndex() { return Ask(g_hooks.pointedItem, -1); }
int DuelState() { return Ask(g_hooks.duelState, 0); }
bool SiegeBattleOn() { return Ask(g_hooks.isSiegeBattleOn, false); }
bool GensBattleZone() { return Ask(g_hooks.isGensBattleZone, false); }
bool HeroIsOperator() { return Ask(g_hooks.isHeroOperator, false); }
bool NameKeyHeld() { return Ask(g_hooks.nameKeyHeld, false); }
bool ViewShopCommandArmed() { return Ask(g_hooks.viewShopCommandArmed, false); }
void FollowCharacter(int index) {
  if (g_hooks.setFollowTarget) g_hooks.setFollowTarget(index);
}
bool FriendServiceReady() { return Ask(g_hooks.friendServiceReady, false); }
// Without a hook the answer is yes, unlike the other yes/no questions here, which then answer
// false.
bool CommandAllowed(int command) { return g_hooks.commandAllowed ? g_hooks.commandAllowed(command) : true; }
bool TradeRestrictedWorld() { return Ask(g_hooks.tradeRestrictedWorld, false); }
void RenderFactionMark(float x, float y, int faction, int level, float bottom) {
  if (g_hooks.renderFactionMark) g_hooks.renderFactionMark(x, y, faction, level, bottom);
}
MarkArea FactionMarkAreaAt(float x, float y, float bottom) {
  return g_hooks.factionMarkArea ? g_hooks.factionMarkArea(x, y, bottom) : MarkArea{};
}

}  // namespace qx::ui::overhead
