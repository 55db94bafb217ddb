/*
 * Routes typed characters to the one focused script field through a single static manager, subject
 * to an optional gate window.
 */
#include "ui/ScriptWindowManager.h"

#include "ui/NewUISystem.h"

namespace qx::ui {

namespace {

const INewUIBase* g_charGate = nullptr;

CNewUIScriptWindowManager& TheManager() {
  static CNewUIScriptWindowManager manager;
  return manager;
}

bool GateOpen() { return g_charGate == nullptr || (g_charGate->IsVisible() && g_charGate->IsEnabled()); }

}  // namespace

void SetScriptCharGate(const INewUIBase* window) { g_charGate = window; }
const INewUIBase* GetScriptCharGate() { return g_charGate; }

// A closed gate refuses the character but leaves the focus in place, so typing resumes once the
// gate window is shown and enabled again.
bool CNewUIScriptWindowManager::HandleChar(uintptr_t character) {
  if (!GateOpen()) return false;
  return focused_ != nullptr && focused_->TakeChar(character);
}

bool CNewUIScriptWindowManager::HasFocusedField() const { return focused_ != nullptr && GateOpen(); }

void CNewUIScriptWindowManager::ReleaseFocus() {
  // The field clears this slot itself when it loses the focus.
  if (IScriptTextField* field = focused_) field->LoseFocus();
}

CNewUIScriptWindowManager* GetScriptWindowManager() {
  return CNewUISystem::GetInstance() != nullptr ? &TheManager() : nullptr;
}

// Goes to the static manager directly, because GetScriptWindowManager returns null without a
// window system.
bool ScriptTextFieldHasFocus() { return TheManager().HasFocusedField(); }
void ReleaseScriptTextFocus() { TheManager().ReleaseFocus(); }

}  // namespace qx::ui
