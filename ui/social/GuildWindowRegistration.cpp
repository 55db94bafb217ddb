/*
 * Gives the window system a maker for each of four guild and faction windows. A maker builds its
 * window, reports through the flag whether Create succeeded, and hands over ownership.
 */
#include "ui/social/GuildWindowRegistration.h"

#include <memory>

#include "app/ClientWindowContext.h"
#include "ui/NewUISystem.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/guild/GuildManagerWindow.h"
#include "ui/social/GensRankingWindow.h"
#include "ui/social/GuildInfoWindow.h"
#include "ui/social/GuildMakeWindow.h"

namespace qx::ui::social {

// The screen width is read when a maker runs, not at registration. Three windows sit against the
// right edge: at a width of 640 the creation window, 190 wide, starts at 450. The guild manager is
// given no position.
void RegisterGuildWindows() {
  SetWindowMaker(kGuildInfoWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIGuildInfoWindow>();
    // Create must run before the move below, which leaves the local pointer empty. The window is
    // returned even when Create fails.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kGuildInfoWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kGuildMakeWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIGuildMakeWindow>();
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kGuildMakeWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(guild::kGuildManagerWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<guild::CNewUIGuildManager>();
    created = window->Create(manager);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kGensRankingWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIGensRanking>();
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kGensRankingWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::social
