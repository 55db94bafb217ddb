#include "ui/UIWindowMgr.h"

#include <memory>

namespace qx::ui {

namespace {
std::unique_ptr<CUIWindowMgr>& Instance() {
  static std::unique_ptr<CUIWindowMgr> instance;
  return instance;
}
}  // namespace

CUIWindowMgr* CUIWindowMgr::GetInstance() { return Instance().get(); }

void CUIWindowMgr::Create() {
  if (!Instance()) Instance() = std::make_unique<CUIWindowMgr>();
}

void CUIWindowMgr::Destroy() { Instance().reset(); }

}  // namespace qx::ui
