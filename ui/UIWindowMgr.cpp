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

}  // namespace qx::ui
