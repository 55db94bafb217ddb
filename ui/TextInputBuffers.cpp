/*
 * Empties up to two registered boxes on request, but only while NativeTextInputMode is 1; the
 * pointers are not owned, and null slots are skipped.
 */
#include "ui/TextInputBuffers.h"

#include "app/Preferences.h"
#include "ui/TextInputBox.h"

namespace qx::ui {

namespace {

CUITextInputBox* g_globalBoxes[2] = {};

}  // namespace

void SetGlobalTextInputBoxes(CUITextInputBox* first, CUITextInputBox* second) {
  g_globalBoxes[0] = first;
  g_globalBoxes[1] = second;
}

void ResetTextInputBuffers() {
  if (client::NativeTextInputMode != 1) return;
  for (CUITextInputBox* box : g_globalBoxes)
    if (box != nullptr) box->SetText("");
}

}  // namespace qx::ui
