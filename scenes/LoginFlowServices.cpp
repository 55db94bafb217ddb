#include "scenes/LoginFlowServices.h"

#include "scenes/BasicLoginFlowServices.h"
#include "scenes/SavedAccountList.h"
#include "scenes/character/CharMakeWin.h"
#include "scenes/winkit/LoginFlowWindows.h"

namespace qx::scenes {

namespace {

// Until the windows, scenes and world exist: the updater of its own slot, no
// windows shown; scene changes act on the scene machine.
BasicLoginFlowServices g_nullServices;
ILoginFlowServices* g_services = &g_nullServices;

}  // namespace

void ILoginFlowServices::LoginAnswered(bool accepted) { GetSavedAccounts().AnswerHeld(accepted); }

void ILoginFlowServices::SetClassUnlockFlags(const std::array<uint8_t, 4>& flags) {
  ClassUnlockFlags = flags;
  if (auto* window = dynamic_cast<CCharMakeWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kCharMake)))
    window->RefreshClasses();
}

ILoginFlowServices& GetLoginFlowServices() { return *g_services; }

void SetLoginFlowServices(ILoginFlowServices* services) { g_services = services != nullptr ? services : &g_nullServices; }

bool LoginFlowServicesRegistered() { return g_services != &g_nullServices; }

}  // namespace qx::scenes
