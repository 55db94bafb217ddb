/*
 * Registers a maker for each event window: scores, event clocks, entry windows, cursed temple and
 * duel views. A maker runs with the manager it is given, builds its window, places it from the
 * current screen size and passes on the result of Create through the created flag. It also
 * connects the Doppelganger maps to the function that tells whether that event is running. The
 * makers capture nothing, so they hold no state between calls.
 */
#include "ui/events/EventWindowRegistration.h"

#include <memory>

#include "app/ClientWindowContext.h"
#include "ui/NewUISystem.h"
#include "ui/events/BattleSoccerScoreWindow.h"
#include "ui/events/CursedTempleSystem.h"
#include "ui/events/CursedTempleWindows.h"
#include "ui/events/RirUrazWindow.h"
#include "ui/events/DoppelgangerWindows.h"
#include "ui/events/EmpireGuardianWindows.h"
#include "ui/events/EventEntryWindows.h"
#include "ui/events/DuelScoreWindow.h"
#include "ui/events/DuelWatchWindows.h"
#include "ui/events/EventTimerWindows.h"
#include "world/maps/event/DoppelgangerMaps.h"

namespace qx::ui::events {

// A new window needs its own id and a maker of the same shape: construct, Create, then return the
// pointer as CNewUIObj.
void RegisterEventWindows() {
  SetWindowMaker(kBattleSoccerScoreWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIBattleSoccerScore>();
    // Right-aligned, with its bottom edge 51 units above the screen's.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kBattleScoreWidth,
                             static_cast<int>(client::GetScreenHeight()) - 51 - kBattleScoreHeight);
    // The conversion gives the lambda the base pointer as its return type. Create must come first,
    // because the move empties window.
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kBloodCastleTimeWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIBloodCastle>();
    // The plain clock frame is 124 wide, so 127 leaves 3 units free at the right edge. The y here
    // holds only until the first Render, which replaces it with EventTimerFrameY().
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - 127,
                             static_cast<int>(client::GetScreenHeight()) - 51 - 91);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kChaosCastleTimeWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIChaosCastleTime>();
    // Same starting place as the blood castle clock; the two differ in layer depth, 1.2 there and
    // 1.3 here.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - 127,
                             static_cast<int>(client::GetScreenHeight()) - 51 - 91);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kDevilSquareEntryWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIDevilSquareEnter>();
    // Starts 190 units in from the right edge, at the top of the screen.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - 190, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kBloodCastleEntryWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIEnterBloodCastle>();
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - 190, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kDoppelgangerEntryWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIDoppelGangerWindow>();
    CNewUISystem* system = CNewUISystem::GetInstance();
    // Looked up when the maker runs, not at registration. Without a window system Create receives
    // a null render manager.
    created = window->Create(manager, system != nullptr ? system->Get3DRenderMng() : nullptr,
                             static_cast<int>(client::GetScreenWidth()) - kDoppelgangerEntryWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kDoppelgangerFrameWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIDoppelGangerFrame>();
    // Sits in the bottom right corner; unlike the score window it leaves no strip free below.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kDoppelgangerFrameWidth,
                             static_cast<int>(client::GetScreenHeight()) - kDoppelgangerFrameHeight);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  // Not a window: this gives the map code a callback, so it can ask about the event's state
  // through a plain function.
  world::SetDoppelgangerRunningQuery(DoppelgangerEventRunning);
  SetWindowMaker(kEmpireGuardianEntryWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIEmpireGuardianNPC>();
    CNewUISystem* system = CNewUISystem::GetInstance();
    created = window->Create(manager, system != nullptr ? system->Get3DRenderMng() : nullptr,
                             static_cast<int>(client::GetScreenWidth()) - 190, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kEmpireGuardianTimerWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIEmpireGuardianTimer>();
    // The y is a distance from the bottom edge and need not equal the timer's height.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kEmpireGuardianTimerWidth,
                             static_cast<int>(client::GetScreenHeight()) - kEmpireGuardianTimerBottom);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kCursedTempleSystemWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUICursedTempleSystem>();
    created = window->Create(manager, 0, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kCursedTempleEntryWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUICursedTempleEnter>();
    const int w = static_cast<int>(client::GetScreenWidth()), h = static_cast<int>(client::GetScreenHeight());
    // Centred across the whole width, but vertically within the height less 51. On a screen 480
    // high that is the middle of the upper 429 units.
    created = window->Create(manager, (w - kCursedTempleEntryWidth) / 2, (h - 51 - kCursedTempleEntryHeight) / 2);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kCursedTempleResultWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUICursedTempleResult>();
    const int w = static_cast<int>(client::GetScreenWidth()), h = static_cast<int>(client::GetScreenHeight());
    // Centres an area 480 high and then goes 120 - 51 = 69 units down into it, so the window's own
    // height plays no part. A screen 480 high gives y = 69, one 600 high gives 60 + 69 = 129.
    created = window->Create(manager, (w - kCursedTempleResultWidth) / 2, (h - 480) / 2 + 120 - 51);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kRirUrazWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIRirUraz>();
    created = window->Create(manager, 0, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kDuelWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIDuelWindow>();
    // Right-aligned, with its top 121 units above the bottom edge: y = 359 on a screen 480 high.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kDuelPanelWidth,
                             static_cast<int>(client::GetScreenHeight()) - 121);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kDuelWatchWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIDuelWatchWindow>();
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kDuelWatchWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kDuelWatchMainFrameWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIDuelWatchMainFrameWindow>();
    CNewUISystem* system = CNewUISystem::GetInstance();
    // The only maker here that passes no position; Create takes just the two managers.
    created = window->Create(manager, system != nullptr ? system->Get3DRenderMng() : nullptr);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kDuelWatchUserListWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIDuelWatchUserListWindow>();
    // The y is the top of the 51-unit strip at the bottom, 429 on a screen 480 high, and not a
    // place chosen from the list's height.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kDuelWatchNameBoxWidth,
                             static_cast<int>(client::GetScreenHeight()) - 51);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::events
