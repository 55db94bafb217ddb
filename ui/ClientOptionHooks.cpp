/*
 * Installs HUD callbacks that look up the option window at each call, so they hold no pointer to
 * it and may be registered before it exists.
 */
#include "ui/ClientOptionHooks.h"

#include "ui/ClientOptionTables.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/hud/HudNeighbours.h"

namespace qx::ui {

namespace {

CNewUIOptionWindow* HookedOptionWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? system->GetOptionWindow() : nullptr;
}

}  // namespace

void RegisterClientOptionHooks() {
  hud::HudNeighbourHooks& hooks = hud::GetHudNeighbourHooks();
  // The flag means "hidden", so the answer is inverted.
  hooks.hudOptionOn = [] { return !GetClientOptionFlag(kHideFlagHud); };
  hooks.pvpModeActive = [] {
    const CNewUIOptionWindow* window = HookedOptionWindow();
    return window != nullptr && window->IsPvpWithCtrlOn();
  };
  hooks.flipPvpMode = [] {
    if (CNewUIOptionWindow* window = HookedOptionWindow()) window->SetPvpWithCtrl(!window->IsPvpWithCtrlOn());
  };
  hooks.bloodScreenOn = [] {
    const CNewUIOptionWindow* window = HookedOptionWindow();
    // With no window the blood screen counts as on, whereas PvP mode above reads as off and
    // flipping it does nothing.
    return window == nullptr || window->IsBloodScreenOn();
  };
}

}  // namespace qx::ui
