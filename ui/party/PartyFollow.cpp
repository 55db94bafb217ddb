/*
 * Walks the hero to a cell given by a follow command, then decides whether the auto-hunt helper
 * starts. ReceivePartyFollowCommand fills the single g_partyFollow record, UpdatePartyFollow reads
 * it each frame to wait, walk, arrive or give up, and FinishPartyFollow takes the helper decision,
 * reached from the arrival test as well as from a mode 1 command. Questions about the hero, the
 * world and the helper go through PartyFollowNeighbours(), so a registered set can stand in for
 * the real game.
 */
#include "ui/party/PartyFollow.h"

#include "app/ClientClock.h"
#include "platform/ClientLogWrite.h"
#include "ui/ClientOptionTables.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/map/MiniMap.h"
#include "ui/party/PartySearchState.h"
#include "ui/social/PartyManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::ui::party {

namespace {

PartyFollowState g_partyFollow;
IPartyFollowNeighbours g_defaultFollowNeighbours;
// Null means the defaults are used. Only the pointer is kept, so a registered set must stay alive
// until it is replaced.
IPartyFollowNeighbours* g_followNeighbours = nullptr;

// Signed difference of two ticks, so a wrapped counter still compares.
int32_t FollowTicksAfter(uint32_t now, uint32_t then) { return static_cast<int32_t>(now - then); }

}  // namespace

bool IPartyFollowNeighbours::HeroPresent() { return world::Hero != nullptr; }
bool IPartyFollowNeighbours::HeroFreeToAct() { return world::Hero != nullptr && world::Hero->AttackTimer.Passes(0); }
void IPartyFollowNeighbours::HeroCell(int& x, int& y) {
  x = world::Hero != nullptr ? world::Hero->PositionX : 0;
  y = world::Hero != nullptr ? world::Hero->PositionY : 0;
}
bool IPartyFollowNeighbours::HeroInParty() { return social::PartyRosterCount() > 0; }
int IPartyFollowNeighbours::CurrentWorld() { return world::GetMapManager().WorldActive; }
void IPartyFollowNeighbours::WalkTo(int x, int y) {
  if (map::CNewUIMiniMap* miniMap = map::GetMiniMap()) miniMap->WalkToCell(x, y, false);
}
bool IPartyFollowNeighbours::Walking() {
  const map::CNewUIMiniMap* miniMap = map::GetMiniMap();
  return miniMap != nullptr && miniMap->IsAutoWalking();
}
bool IPartyFollowNeighbours::HelperRunning() { return hud::HotKeyNeighbours().HelperRunning(); }
bool IPartyFollowNeighbours::HelperCanStart() { return hud::HotKeyNeighbours().HelperCanStart(); }
void IPartyFollowNeighbours::SendHelperToggle(int flag) { hud::HotKeyNeighbours().SendHelperToggle(flag); }
bool IPartyFollowNeighbours::HelperOnArrivalOption() { return GetClientOptionFlag(kMoveFlagMapHelper); }

IPartyFollowNeighbours& PartyFollowNeighbours() {
  return g_followNeighbours != nullptr ? *g_followNeighbours : g_defaultFollowNeighbours;
}
void SetPartyFollowNeighbours(IPartyFollowNeighbours* neighbours) { g_followNeighbours = neighbours; }

PartyFollowState& GetPartyFollowState() { return g_partyFollow; }

void ReceivePartyFollowCommand(int world, int x, int y, int mode) {
  IPartyFollowNeighbours& n = PartyFollowNeighbours();
  if (!n.HeroPresent()) return;
  if (mode == 1) {
    FinishPartyFollow();
    return;
  }
  if (mode != 0 && mode != 2) return;
  // Only a member is led; a command reaching a hero outside any party is not the leader's.
  if (!n.HeroInParty()) {
    ClientLogWrite("[PARTY] follow command without a party: ignored\r\n");
    return;
  }
  const uint32_t now = client::GetClientTickCount();
  PartyFollowState& f = g_partyFollow;
  // A helper already paused by the last command stays paused for this one.
  if (n.HelperRunning() && !f.pausedHelper) {
    n.SendHelperToggle(1);
    f.pausedHelper = true;
  }
  f.targetX = x;
  f.targetY = y;
  f.deadline = now + kPartyFollowDeadlineMs;
  f.active = true;
  if (mode == 0) {
    // Walk now: the hero's current world is taken and the world argument is ignored. The settle
    // tick is set back by the full settle time, so the next update does not wait.
    f.world = n.CurrentWorld();
    f.settleTick = now - kPartyFollowSettleMs;
    f.repathTick = now;
    n.WalkTo(x, y);
  } else {
    // No walk is sent here in this mode; UpdatePartyFollow plans it after the hero has settled on
    // the commanded world.
    f.world = world;
    f.settleTick = now;
    f.repathTick = 0;
  }
  ClientLogWrite("[PARTY] following the leader to %d,%d in world %d\r\n", x, y, f.world);
}

void UpdatePartyFollow() {
  PartyFollowState& f = g_partyFollow;
  if (!f.active) return;
  IPartyFollowNeighbours& n = PartyFollowNeighbours();
  const uint32_t now = client::GetClientTickCount();
  // Giving up also forgets the paused helper, so a later arrival does not restart it on the
  // strength of this follow.
  if (!n.HeroPresent() || !n.HeroFreeToAct() || FollowTicksAfter(now, f.deadline) > 0) {
    f.active = false;
    f.pausedHelper = false;
    return;
  }
  if (n.CurrentWorld() != f.world) {
    // Restarted on each frame spent on another world, so the 1500 ms count from the hero's last
    // frame there.
    f.settleTick = now;
    return;
  }
  if (FollowTicksAfter(now, f.settleTick) < static_cast<int32_t>(kPartyFollowSettleMs)) return;
  int hx = 0, hy = 0;
  n.HeroCell(hx, hy);
  const int dx = hx - f.targetX, dy = hy - f.targetY;
  // Squared distance, which needs no root: 2 and 2 cells away gives 8 and counts as arrived, 3 and
  // 1 gives 10 and does not.
  if (dx * dx + dy * dy <= 9) {
    f.active = false;
    ClientLogWrite("[PARTY] the leader is reached at %d,%d\r\n", hx, hy);
    FinishPartyFollow();
    return;
  }
  if (!n.Walking() && FollowTicksAfter(now, f.repathTick) > static_cast<int32_t>(kPartyFollowRepathMs)) {
    f.repathTick = now;
    n.WalkTo(f.targetX, f.targetY);
  }
}

void FinishPartyFollow() {
  IPartyFollowNeighbours& n = PartyFollowNeighbours();
  PartyFollowState& f = g_partyFollow;
  // The stop this follow sent may not be answered yet: the helper it paused
  // counts as stopped, so the arrival starts it and never toggles it off.
  const bool paused = f.pausedHelper;
  // Cleared before the first return, so whichever check stops the start, the pause is used up
  // once.
  f.pausedHelper = false;
  if (GetPartySearchSettings().resumeHelper == 0) return;
  if (!paused && !n.HelperOnArrivalOption()) return;
  if (!n.HeroPresent() || !n.HeroFreeToAct() || (!paused && n.HelperRunning())) return;
  // Asked last because a refusal is told to the player; the silent checks must already have
  // passed.
  if (!n.HelperCanStart()) return;
  n.SendHelperToggle(0);
  ClientLogWrite("[PARTY] the leader is reached: the helper starts\r\n");
}

}  // namespace qx::ui::party
