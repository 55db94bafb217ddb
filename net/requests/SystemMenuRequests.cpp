/*
 * Stores lambdas that call the request senders in the hook tables of the system menu and the
 * window system, so each table holds these calls only after its register function has run.
 */
#include "net/requests/SystemMenuRequests.h"

#include "net/requests/GameOptionRequests.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/LoginRequests.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"

namespace qx::network {

void RegisterSystemMenuRequests() {
  ui::SystemMenuHooks& hooks = ui::GetSystemMenuHooks();
  hooks.saveGameOptions = [] { SaveGameOptions(); };
  hooks.sendLogOut = [](uint8_t kind) { SendRequestLogOut(kind); };
}

void RegisterWindowSystemRequests() {
  ui::WindowSystemHooks& hooks = ui::GetWindowSystemHooks();
  hooks.saveGameOptions = [] { SaveGameOptions(); };
  hooks.sendTradeCancel = [] { SendRequestTradeCancel(); };
}

}  // namespace qx::network
