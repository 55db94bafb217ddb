// The classic text input box: a native edit field owned by a window.
#pragma once

#include "platform/PlatformTypes.h"

namespace qx::ui {

class CUITextInputBox {
 public:
  // Creates the edit field on the main window; option 1 makes it a password box.
  void InitOnMainWindow(int width, int height, int maxLength, int option);
  void SetState(int state) { state_ = state; }
  int GetState() const { return state_; }
  void SetFont(void* font) { font_ = font; }

 private:
  int width_ = 0;
  int height_ = 0;
  int maxLength_ = 0;
  int option_ = 0;
  int state_ = 0;
  void* font_ = nullptr;
};

// Saves the main window's IME conversion status and switches the IME off.
void SaveIMEStatus();
// Set while the IME start-up is complete.
extern bool g_ImeReady;

}  // namespace qx::ui
