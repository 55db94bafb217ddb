#include "ui/WorldInterfaceReset.h"

#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/TextFieldFocus.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui {

void ClearInterfaceOfTheWorld() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->HideAll();
  CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
  // Nothing else lowers the lock before the next entry: left up, every hot
  // key of the next stay would be swallowed.
  SetHotKeysBlocked(false);
  InjectedKeyPress = 0;
  ReturnKeyboardToGame();
}

}  // namespace qx::ui
