#include "ui/TextInputBox.h"

#include "platform/ServiceShortcuts.h"

namespace qx::ui {

bool g_ImeReady = false;

void CUITextInputBox::InitOnMainWindow(int width, int height, int maxLength, int option) {
  width_ = width;
  height_ = height;
  maxLength_ = maxLength;
  option_ = option;
}

void SaveIMEStatus() { qx::client::platform::SaveAndDisableImeConversion(); }

}  // namespace qx::ui
