/*
 * Keeps the match's time from a server packet or a direct call and shows it in the Blood Castle
 * time window, which it borrows by switching on shared mode and setting its own title.
 */
#include "ui/events/BattleIce3Match.h"

#include "ui/events/CastleMatches.h"
#include "ui/events/EventTimerWindows.h"
#include "ui/events/MatchFactory.h"

namespace qx::ui::events {

void CBattleIce3Match::SetIceState(int active, int seconds) {
  if (active != 0 && seconds != 0)
    SetMatchInfo(1, seconds, seconds, kNoCounterLine, 0);
  else
    ClearMatchInfo();
}

void CBattleIce3Match::SetMatchState(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 6) return;
  // The seconds are little-endian: bytes 0x2C 0x01 give 300. Zero seconds clears the match even
  // with the active byte set.
  SetIceState(packet[3], packet[4] | packet[5] << 8);
}

void CBattleIce3Match::Update() {
  ICastleMatchServices& services = CastleMatchServices();
  CNewUIBloodCastle* window = services.BloodCastleWindow();
  if (State() != 0 && TimeLeft() > 0) {
    if (!services.IsWindowVisible(kBloodCastleTimeWindowId)) services.ShowWindow(kBloodCastleTimeWindowId);
    if (window == nullptr) return;
    window->SetSharedMode(1);
    window->SetTitle(kBattleIce3Title);
    window->SetTime(TimeLeft());
    window->SetCounters(0, kNoCounterLine);
    return;
  }
  // Shared mode and title are given back before hiding, so the borrowed window does not keep this
  // match's look.
  if (window != nullptr) {
    window->SetSharedMode(0);
    window->SetTitle("");
  }
  if (services.IsWindowVisible(kBloodCastleTimeWindowId)) services.HideWindow(kBloodCastleTimeWindowId);
}

}  // namespace qx::ui::events
