#include "ui/GMResetManager.h"

namespace qx::ui {

CGMResetManager& CGMResetManager::GetInstance() {
  static CGMResetManager manager;
  return manager;
}

void CGMResetManager::ToggleResetPanel() {
  if (!resetLoaded_) return;
  mode_ = kResetMode;
  open_ = !open_;
}

void CGMResetManager::ToggleMasterResetPanel() {
  if (!masterResetLoaded_) return;
  mode_ = kMasterResetMode;
  open_ = !open_;
}

void CGMResetManager::HidePanel(bool resetPanelOption) {
  if (resetPanelOption) open_ = false;
}

}  // namespace qx::ui
