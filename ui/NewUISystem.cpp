#include "ui/NewUISystem.h"

#include <memory>

#include "ui/MessageBoxManager.h"

namespace qx::ui {

namespace {
std::unique_ptr<CNewUISystem>& Instance() {
  static std::unique_ptr<CNewUISystem> instance;
  return instance;
}
}  // namespace

CNewUISystem* CNewUISystem::GetInstance() { return Instance().get(); }

void CNewUISystem::Create() {
  if (Instance()) return;
  Instance() = std::make_unique<CNewUISystem>();
  CNewUIMessageBoxMng::GetInstance().Create(Instance()->GetWindowManager());
}

void CNewUISystem::Destroy() {
  // The manager is registered with the window manager that goes with the system.
  if (Instance()) CNewUIMessageBoxMng::GetInstance().Release();
  Instance().reset();
}

}  // namespace qx::ui
