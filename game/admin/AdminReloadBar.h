// The admin reload bar: a row of buttons above the main HUD with which a game
// master asks the server to reload one of its data sets. Each click queues
// "/reload <set>"; the queue lets one line leave per frame, only while the
// chat flood counter is down, and the two dangerous sets ask twice. Whether
// a reload is allowed is the server's decision; the bar only asks.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace qx::game {

inline constexpr const char* kReloadDefaultHint = "Vale somente para a sala atual";

struct AdminReloadBar {
  bool opened = false;
  bool shown = false;
  std::string pendingClick;
  std::string hint = kReloadDefaultHint;
  std::string lastHint;
  std::string confirmName;
  uint32_t confirmDeadline = 0;
  std::deque<std::string> queue;
  std::string sentName;
  uint32_t sentDeadline = 0;
  int lastBottom = -1;
  bool boxesLogged = false;
};

AdminReloadBar& GetAdminReloadBar();
void ResetAdminReloadBar();

// The bar's frame (now on the client tick); false when its document did not open.
bool UpdateAdminReloadDocument(uint32_t now);
void HandleAdminReloadClick(const std::string& name, uint32_t now);
void SendQueuedAdminReload(uint32_t now);
void ClearReloadConfirm();
void ClearReloadQueue();
void ClearReloadSent();
// The bar turned off or the tool closed: no marks, the first hint, hidden.
void HideAdminReloadBar();

}  // namespace qx::game
