/*
 * Opens a window for a set named in a typed line and draws that set's explanation.
 * OpenSetExplanationByName leaves the choice to the shared set option store, and Render draws from
 * the same store, so the window itself holds no choice.
 */
#include "ui/itemwindows/SetItemExplanation.h"

#include "audio/AudioService.h"
#include "platform/VirtualKeys.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/tooltip/SetItemTooltipLines.h"
#include "world/items/SetItemOptions.h"

namespace qx::ui {

namespace {

constexpr int kSetExplanationCloseSound = 25;
constexpr unsigned kSetExplanationHelpId = 36, kSetExplanationItemId = 37;

}  // namespace

CNewUISetItemExplanation::~CNewUISetItemExplanation() {
  // The manager is null until Create succeeds, and then there is nothing to remove.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUISetItemExplanation::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kSetItemExplanationWindowId, this);
  x_ = x;
  y_ = y;
  Show(false);
  return true;
}

bool CNewUISetItemExplanation::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderSetExplanation(world::GetSetItemOption());
  KitDraw().DisableAlphaBlend();
  return true;
}

bool CNewUISetItemExplanation::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  // The key that closes the window returns false; other keys, and any key while the window is
  // hidden, return true.
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE)) || IsKeyPress(static_cast<int>(client::platform::VK_F1))) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kSetItemExplanationWindowId);
    audio::PlaySoundEffect(kSetExplanationCloseSound);
    return false;
  }
  return true;
}

bool OpenSetExplanationByName(const std::string& line) {
  world::CSItemOption& sets = world::GetSetItemOption();
  // A result of 0 means no set was chosen, and the function returns before it touches a window.
  const int chosen = sets.HandleSetCommand(line);
  if (chosen == 0) return false;
  if (CNewUISystem* system = CNewUISystem::GetInstance()) {
    system->Hide(kSetExplanationItemId);
    system->Hide(kSetExplanationHelpId);
    system->Show(kSetItemExplanationWindowId);
  }
  return true;
}

}  // namespace qx::ui
