/*
 * Works out anew on each call which kind of field has the keyboard, asking the classic edit
 * control first, then the script windows, then the registered HTML query, so the first that
 * answers yes wins. The query pointer is the only state kept here, and while it is null no HTML
 * input counts.
 */
#include "ui/TextFieldFocus.h"

#include "platform/ServiceShortcuts.h"
#include "ui/ScriptWindowManager.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputEditControl.h"
#include "ui/kit/UIControl.h"

namespace qx::ui {

namespace {

HtmlTextFocusQuery g_htmlQuery = nullptr;

}  // namespace

void SetHtmlTextFocusQuery(HtmlTextFocusQuery query) { g_htmlQuery = query; }

TextFieldKind FocusedTextFieldKind() {
  if (ui::TextInputEditControl::Focused() != nullptr) return TextFieldKind::kClassic;
  if (ScriptTextFieldHasFocus()) return TextFieldKind::kScript;
  if (g_htmlQuery != nullptr && g_htmlQuery()) return TextFieldKind::kHtml;
  return TextFieldKind::kNone;
}

void ReleaseClassicTextFocus() { ui::TextInputEditControl::ReleaseFocus(); }

void ReturnKeyboardToGame() {
  FocusedControlId = 0;
  // Without a classic focus the IME state is left alone; with one it is saved before the main
  // window takes the focus.
  if (ui::TextInputEditControl::Focused() == nullptr) return;
  SaveIMEStatus();
  client::platform::FocusMainWindow();
}

bool TextFieldHasFocus() { return FocusedTextFieldKind() != TextFieldKind::kNone; }

bool MainWindowKeysReach(const INewUIBase* window) {
  switch (FocusedTextFieldKind()) {
    case TextFieldKind::kNone: return true;
    case TextFieldKind::kScript: {
      const INewUIBase* gate = GetScriptCharGate();
      return gate == nullptr || window == gate;
    }
    case TextFieldKind::kClassic:
    case TextFieldKind::kHtml: return false;
  }
  return false;
}

}  // namespace qx::ui
