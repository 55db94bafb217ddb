// The script window manager (window id 95): the HTML script windows and the
// framework text field that has their keyboard focus.
#pragma once

#include <cstdint>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

// A framework text field that can hold the script windows' focus.
class IScriptTextField {
 public:
  virtual ~IScriptTextField() = default;
  // Takes a typed character; true when the field used it.
  virtual bool TakeChar(uintptr_t character) = 0;
  // Gives the focus up (another field took the keyboard).
  virtual void LoseFocus() {}
};

class CNewUIScriptWindowManager {
 public:
  // Passes the character to the focused text field; true when it took it.
  bool HandleChar(uintptr_t character);
  // The field that has the focus now; null when none has.
  void SetFocusedField(IScriptTextField* field) { focused_ = field; }
  // A field has the focus and the window the characters go through lets
  // them in (shown and enabled).
  bool HasFocusedField() const;
  // The focused field gives the focus up.
  void ReleaseFocus();

 private:
  IScriptTextField* focused_ = nullptr;
};

// The manager of the window system; null while the window system does not exist.
CNewUIScriptWindowManager* GetScriptWindowManager();
// The window the characters go through: while it is set, HandleChar takes
// nothing unless that window is shown and enabled (null: no gate).
void SetScriptCharGate(const INewUIBase* window);
const INewUIBase* GetScriptCharGate();
// HasFocusedField of the manager, with or without a window system.
bool ScriptTextFieldHasFocus();
// A classic text box took the keyboard: the focused script field, if any,
// gives it up (with or without a window system).
void ReleaseScriptTextFocus();

}  // namespace qx::ui
