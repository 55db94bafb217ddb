#include "ui/ScriptWindowManager.h"

#include "ui/NewUISystem.h"

namespace qx::ui {

namespace {
const INewUIBase* g_charGate = nullptr;
}  // namespace

void SetScriptCharGate(const INewUIBase* window) { g_charGate = window; }

bool CNewUIScriptWindowManager::HandleChar(uintptr_t character) {
  if (g_charGate != nullptr && (!g_charGate->IsVisible() || !g_charGate->IsEnabled())) return false;
  return focused_ != nullptr && focused_->TakeChar(character);
}

CNewUIScriptWindowManager* GetScriptWindowManager() {
  static CNewUIScriptWindowManager manager;
  return CNewUISystem::GetInstance() != nullptr ? &manager : nullptr;
}

}  // namespace qx::ui
