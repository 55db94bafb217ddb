#include "ui/NewUISystem.h"

#include <memory>

namespace qx::ui {

namespace {
std::unique_ptr<CNewUISystem>& Instance() {
  static std::unique_ptr<CNewUISystem> instance;
  return instance;
}
}  // namespace

CNewUISystem* CNewUISystem::GetInstance() { return Instance().get(); }

void CNewUISystem::Create() {
  if (!Instance()) Instance() = std::make_unique<CNewUISystem>();
}

void CNewUISystem::Destroy() { Instance().reset(); }

}  // namespace qx::ui
