/*
 * Hands the window system one maker for each event NPC window, keyed by window id. A maker builds
 * its window, calls Create with a position worked out from the screen size at that moment, reports
 * the result through the created flag and returns the window as a CNewUIObj. Nothing is built by
 * the registering code itself.
 */
#include "ui/events/EventNpcWindowRegistration.h"

#include <memory>

#include "app/ClientWindowContext.h"
#include "ui/NewUISystem.h"
#include "ui/events/GoldBowmanWindows.h"
#include "ui/events/LuckyCoinWindows.h"
#include "ui/events/ReravorWindows.h"

namespace qx::ui::events {

namespace {

int ScreenWidth() { return static_cast<int>(client::GetScreenWidth()); }
int ScreenHeight() { return static_cast<int>(client::GetScreenHeight()); }
// Null when there is no window system; the makers pass that null on to Create unchecked.
CNewUI3DRenderMng* RenderManager() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? system->Get3DRenderMng() : nullptr;
}

}  // namespace

void RegisterEventNpcWindows() {
  SetWindowMaker(kReravorEntryWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIReravor2ndEnterNpc>();
    // Centred across the full width, but only over the height left above the bottom bar, so the
    // bar's height comes off before halving.
    created = window->Create(manager, (ScreenWidth() - kReravorEntryWidth) / 2,
                             (ScreenHeight() - kReravorBottomBar - kReravorEntryHeight) / 2);
    // Create has to run before this move, which leaves the local pointer null. The window is
    // returned even if created is false.
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kReravorInfoWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIReravorInfoWindow>();
    // Flush with the right edge and resting on the bottom bar.
    created = window->Create(manager, ScreenWidth() - kReravorInfoWidth,
                             ScreenHeight() - kReravorBottomBar - kReravorInfoHeight);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kGoldBowmanWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIGoldBowmanWindow>();
    created = window->Create(manager, ScreenWidth() - kGoldBowmanWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kGoldBowmanLenaWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIGoldBowmanLena>();
    created = window->Create(manager, RenderManager(), ScreenWidth() - kGoldBowmanWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kLuckyCoinRegistrationWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIRegistrationLuckyCoin>();
    // The x is a gap measured from the right edge, shared by both lucky-coin windows.
    created = window->Create(manager, RenderManager(), ScreenWidth() - kLuckyCoinWindowRightGap, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kLuckyCoinExchangeWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIExchangeLuckyCoin>();
    created = window->Create(manager, ScreenWidth() - kLuckyCoinWindowRightGap, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::events
