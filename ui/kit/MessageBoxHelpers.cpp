#include "ui/kit/MessageBoxHelpers.h"

#include "ui/NewUISystem.h"

namespace qx::ui {
namespace {

constexpr float kStandardBoxDepth = 3.0f;

CNewUICommonMessageBox* RaiseCommonBox() {
  TContainer<CNewUICommonMessageBox> container;
  return CNewUIMessageBoxMng::GetInstance().AddMsgBox(container);
}

}  // namespace

bool CNewUICommonMessageBox::Initialize(int type, const std::string& text, uint32_t color, int /*fontCode*/,
                                        float depth) {
  type_ = type;
  text_ = text;
  color_ = color;
  depth_ = depth;
  width = 230;
  height = 117;
  return true;
}

CNewUIMessageBoxMng& CNewUIMessageBoxMng::GetInstance() {
  static CNewUIMessageBoxMng manager;
  return manager;
}

void CNewUIMessageBoxMng::Release() {
  open_.clear();
  owned_.clear();
  created_ = false;
}

bool CreateCommonMessageBox(const std::string& text, uint32_t color) {
  CNewUICommonMessageBox* box = RaiseCommonBox();
  if (box == nullptr) return false;
  return box->Initialize(0, text, color, 0, kStandardBoxDepth);
}

bool CreateConfirmMessageBox(const std::string& text, uint32_t color, float /*depth*/,
                             CNewUIMessageBoxBase::Callback onOk) {
  CNewUICommonMessageBox* box = RaiseCommonBox();
  if (box == nullptr) return false;
  const bool ok = box->Initialize(1, text, color, 0, kStandardBoxDepth);
  if (onOk) box->AddCallback(std::move(onOk), kMsgBoxEventOk);
  return ok;
}

int GetOpenPersonalShopWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return -1;
  if (system->GetMyShopInventory()->IsVisible()) return 1;
  if (system->GetPurchaseShopInventory()->IsVisible()) return 2;
  return -1;
}

}  // namespace qx::ui
