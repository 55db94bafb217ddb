#include "game/admin/AdminToolWindow.h"

#include "game/admin/AdminTool.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KeyStates.h"

namespace qx::game {

namespace {

constexpr int kEscapeKey = 0x1B;

ui::CNewUIObjManager* g_manager = nullptr;

ui::CNewUIObjManager* ManagerToJoin() {
  if (g_manager != nullptr) return g_manager;
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  return system != nullptr ? system->GetWindowManager() : nullptr;
}

}  // namespace

bool CAdminToolWindow::UpdateKeyEvent() {
  if (!IsVisible() || !ui::IsKeyPress(kEscapeKey)) return true;
  // CloseAdminTool leaves this flag alone; were it still set, the next frame would show the
  // document again.
  GetAdminTool().open = false;
  CloseAdminTool();
  return false;
}

bool CAdminToolWindow::IsVisible() const {
  const AdminToolState& tool = GetAdminTool();
  return tool.open && tool.documentShown;
}

CAdminToolWindow& GetAdminToolWindow() {
  static CAdminToolWindow window;
  return window;
}

void JoinAdminToolWindow() {
  ui::CNewUIObjManager* manager = ManagerToJoin();
  // Runs on every shown frame, so a window already registered must end here instead of being added
  // twice.
  if (manager == nullptr || manager->FindUIObj(kAdminToolWindowId) == &GetAdminToolWindow()) return;
  manager->AddUIObj(kAdminToolWindowId, &GetAdminToolWindow());
}

void SetAdminToolWindowManager(ui::CNewUIObjManager* manager) { g_manager = manager; }

}  // namespace qx::game
