/*
 * Raises a common message box with only an OK button; SetLayout reports failure when there is no
 * box to fill or Initialize fails.
 */
#include "ui/ServerImmigrationErrorMsgBox.h"

#include <memory>

#include "text/GlobalText.h"

namespace qx::ui {

bool CServerImmigrationErrorMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  return box->Initialize(kCommonBoxOk, text::GetGlobalText(kServerImmigrationErrorText), 0xFFFFFFFFu, 0, 3.0f);
}

bool ShowServerImmigrationErrorBox() {
  std::unique_ptr<CServerImmigrationErrorMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
