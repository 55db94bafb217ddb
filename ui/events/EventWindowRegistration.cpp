#include "ui/events/EventWindowRegistration.h"

#include <memory>

#include "app/ClientWindowContext.h"
#include "ui/NewUISystem.h"
#include "ui/events/DuelScoreWindow.h"

namespace qx::ui::events {

void RegisterEventWindows() {
  SetWindowMaker(kDuelWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIDuelWindow>();
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kDuelPanelWidth,
                             static_cast<int>(client::GetScreenHeight()) - 121);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::events
