#include "scenes/LoginFlowServices.h"

#include "scenes/SavedAccountList.h"
#include "scenes/character/CharMakeWin.h"
#include "scenes/winkit/LoginFlowWindows.h"

namespace qx::scenes {

void AnswerHeldLogin(bool accepted) { GetSavedAccounts().AnswerHeld(accepted); }

void ApplyClassUnlockFlags(const std::array<uint8_t, 4>& flags) {
  ClassUnlockFlags = flags;
  if (auto* window = dynamic_cast<CCharMakeWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kCharMake)))
    window->RefreshClasses();
}

}  // namespace qx::scenes
