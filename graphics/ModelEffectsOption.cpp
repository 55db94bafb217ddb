/*
 * Answers with a stored override if one is set, and otherwise builds the option afresh from the UI
 * on each call.
 */
#include "graphics/ModelEffectsOption.h"

#include "ui/NewUISystem.h"

namespace qx::client::graphics {

namespace {
bool g_overridden = false;
ModelEffectsOption g_option;
}  // namespace

ModelEffectsOption GetModelEffectsOption() {
  if (g_overridden) return g_option;
  ModelEffectsOption option;
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  // Only the window's presence is filled in; the other fields keep their ModelEffectsOption
  // defaults.
  option.windowPresent = system != nullptr && system->GetOptionWindow() != nullptr;
  return option;
}

void SetModelEffectsOption(const ModelEffectsOption& option) {
  g_option = option;
  g_overridden = true;
}

void ClearModelEffectsOption() { g_overridden = false; }

}  // namespace qx::client::graphics
