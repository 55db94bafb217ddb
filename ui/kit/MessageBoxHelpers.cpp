/*
 * Raises the standard message boxes through the box manager and tells which personal-shop window
 * is showing. Both creators return false when the manager yields no box.
 */
#include "ui/kit/MessageBoxHelpers.h"

#include "ui/NewUISystem.h"

namespace qx::ui {
namespace {

constexpr float kStandardBoxDepth = 3.0f;

// The container ends with this call, so the box lives on only because the manager has taken it;
// callers must not delete it.
CNewUICommonMessageBox* RaiseCommonBox() {
  TContainer<CNewUICommonMessageBox> container;
  return CNewUIMessageBoxMng::GetInstance().AddMsgBox(container);
}

}  // namespace

bool CreateCommonMessageBox(const std::string& text, uint32_t color) {
  CNewUICommonMessageBox* box = RaiseCommonBox();
  if (box == nullptr) return false;
  return box->Initialize(kCommonBoxOk, text, color, 0, kStandardBoxDepth);
}

bool CreateConfirmMessageBox(const std::string& text, uint32_t color, float /*depth*/, MsgBoxCallback onOk) {
  CNewUICommonMessageBox* box = RaiseCommonBox();
  if (box == nullptr) return false;
  const bool ok = box->Initialize(kCommonBoxOkCancel, text, color, 0, kStandardBoxDepth);
  // Only OK is bound here.
  if (onOk != nullptr) box->AddCallback(onOk, kMsgBoxEventOk);
  return ok;
}

int GetOpenPersonalShopWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return -1;
  // The main scene's windows 14 and 15 once they exist, the plain windows before.
  const auto visible = [system](unsigned id, CNewUIPlainWindow* plain) {
    // Once the numbered window exists it alone decides, even while hidden.
    CNewUIObj* window = system->GetWindow(id);
    return window != nullptr ? window->IsVisible() : plain->IsVisible();
  };
  if (visible(14, system->GetMyShopInventory())) return 1;
  if (visible(15, system->GetPurchaseShopInventory())) return 2;
  return -1;
}

}  // namespace qx::ui
