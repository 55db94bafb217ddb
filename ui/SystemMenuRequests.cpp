/*
 * Fills the hook slots of the system menu and the window system with small lambdas that forward to
 * the network requests; calling either function again just assigns the same slots, and hooks not
 * assigned here keep their value.
 */
#include "ui/SystemMenuRequests.h"

#include "net/requests/GameOptionRequests.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/LoginRequests.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"

namespace qx::ui {

void RegisterSystemMenuRequests() {
  SystemMenuHooks& hooks = GetSystemMenuHooks();
  hooks.saveGameOptions = [] { network::SaveGameOptions(); };
  hooks.sendLogOut = [](uint8_t kind) { network::SendRequestLogOut(kind); };
}

void RegisterWindowSystemRequests() {
  WindowSystemHooks& hooks = GetWindowSystemHooks();
  hooks.saveGameOptions = [] { network::SaveGameOptions(); };
  hooks.sendTradeCancel = [] { network::SendRequestTradeCancel(); };
}

}  // namespace qx::ui
