#include "ui/UIWindowMgr.h"

#include <memory>

namespace qx::ui {

namespace {
std::unique_ptr<CUIWindowMgr>& WindowMgrInstance() {
  static std::unique_ptr<CUIWindowMgr> instance;
  return instance;
}
}  // namespace

CUIWindowMgr* CUIWindowMgr::GetInstance() { return WindowMgrInstance().get(); }

void CUIWindowMgr::Create() {
  if (!WindowMgrInstance()) WindowMgrInstance() = std::make_unique<CUIWindowMgr>();
}

void CUIWindowMgr::Destroy() { WindowMgrInstance().reset(); }

void CUIWindowMgr::AddWindow(CUIBaseWindow* window) {
  if (window != nullptr) windows_.emplace(window->GetID(), window);
}

CUIBaseWindow* CUIWindowMgr::FindWindow(uint32_t windowId) const {
  const auto found = windows_.find(windowId);
  return found != windows_.end() ? found->second : nullptr;
}

void CUIWindowMgr::SendToWindow(uint32_t windowId, int messageId, int param1, int param2) {
  CUIWindowMgr* manager = GetInstance();
  if (manager == nullptr) return;
  CUIBaseWindow* window = manager->FindWindow(windowId);
  if (window != nullptr) window->SendUIMessage(messageId, param1, param2);
}

}  // namespace qx::ui
