#include "ui/ScriptWindowManager.h"

#include "ui/NewUISystem.h"

namespace qx::ui {

bool CNewUIScriptWindowManager::HandleChar(uintptr_t character) {
  return focused_ != nullptr && focused_->TakeChar(character);
}

CNewUIScriptWindowManager* GetScriptWindowManager() {
  static CNewUIScriptWindowManager manager;
  return CNewUISystem::GetInstance() != nullptr ? &manager : nullptr;
}

}  // namespace qx::ui
