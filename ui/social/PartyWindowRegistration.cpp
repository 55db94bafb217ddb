/*
 * Hands the window system one maker per party window and gives the network code its membership
 * test. The makers run later, when the window system calls them, so screen width and HUD look are
 * read at that time.
 */
#include "ui/social/PartyWindowRegistration.h"

#include <memory>

#include "app/ClientWindowContext.h"
#include "net/requests/ActionRequestNeighbours.h"
#include "ui/NewUISystem.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/social/PartyInfoWindow.h"
#include "ui/social/PartyListWindow.h"
#include "ui/social/PartyManager.h"

namespace qx::ui::social {

void RegisterPartyWindows() {
  network::SetPartyMembershipTester([](const world::CHARACTER& c) { return GetPartyManager().IsMember(&c); });
  SetWindowMaker(kPartyWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIPartyInfoWindow>();
    // The window is returned even if Create fails; the caller learns of that through created
    // alone.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kPartyWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kPartyListWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto list = std::make_unique<CNewUIPartyListWindow>();
    const int look = hud::CurrentHudLook();
    // On a screen 640 units wide, looks 1 and 2 put the list at x 456, the others at 433.
    const int fromRight = look == 1 || look == 2 ? 184 : 207;
    created = list->Create(manager, static_cast<int>(client::GetScreenWidth()) - fromRight, 60);
    return std::unique_ptr<CNewUIObj>(std::move(list));
  });
}

}  // namespace qx::ui::social
