// What opens last lies on top, end to end: the road of EndToEndRun into the
// world as the master of "Aurora". The quest tracker at the right edge shows
// its rows; G opens the guild manager over its place, and the tracker hides
// under it. I then opens the inventory: Escape closes the inventory, opened
// last, and leaves the guild manager open; a second Escape closes the guild
// manager, and the tracker shows again. The pictures go beside the road's.
#include <gtest/gtest.h>

#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/XDisplayDriver.h"

namespace end_to_end_window_order_test {

using qx::test::XDisplayDriver;

constexpr char kTrackerHidden[] = "[HUD] quest tracker hidden";
constexpr char kTrackerShown[] = "[HUD] quest tracker shown";
constexpr char kManagerOpened[] = "[GUILD] guild manager opened on page 0";
constexpr char kManagerClosed[] = "[GUILD] guild manager closed by Escape";
constexpr char kInventoryTookEscape[] = "[UI] Escape taken by INTERFACE_INVENTORY";

class EndToEndWindowOrder : public qx::test::EndToEndRun {
 protected:
  EndToEndWindowOrder() : EndToEndRun("window-order-") {}
};

TEST_F(EndToEndWindowOrder, TheTrackerHidesUnderTheGuildManagerAndEscapeClosesTheLastOpenedWindowFirst) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGuildMaster(hero, world));
  // Whether the tracker is hidden, as the client last logged it.
  const auto trackerHidden = [this] {
    const std::string log = Log();
    const size_t off = log.rfind(kTrackerHidden), on = log.rfind(kTrackerShown);
    return off != std::string::npos && (on == std::string::npos || off > on);
  };
  ASSERT_TRUE(WaitForLog("[HUD] quest tracker rows:", kStepLimit)) << "the tracker shows no rows\n" << Log();
  ASSERT_TRUE(WaitForLog(kTrackerShown, kStepLimit)) << Log();
  ASSERT_FALSE(trackerHidden()) << Log();

  // The guild manager over the tracker's place hides it.
  const size_t hidden = Count(kTrackerHidden);
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('g'); }, kManagerOpened)) << "G opened no guild manager\n"
                                                                                   << Log();
  ASSERT_TRUE(WaitForMore(kTrackerHidden, hidden)) << "the tracker stays over the guild manager\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-guild-manager-over-the-tracker"));

  // The inventory opened after it takes the first Escape; the manager stays.
  qx::test::ScreenPicture inventory;
  ASSERT_TRUE(OpenInventory(last_, inventory)) << "I opened no inventory over the guild manager\n" << Log();
  inventory.WritePng(kCaptureFolder + "/window-order-8-inventory-over-the-guild-manager.png");
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, "[UI] Escape taken by"))
      << Log();
  EXPECT_EQ(LastLineWith("[UI] Escape taken by"), kInventoryTookEscape)
      << "Escape closed a window opened before the inventory\n"
      << Log();
  EXPECT_EQ(Count(kManagerClosed), 0u) << "the first Escape closed the guild manager\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-inventory-closed"));
  EXPECT_TRUE(trackerHidden()) << "the tracker shows over the guild manager left open\n"
      << Log();

  // The second Escape closes the guild manager, and the tracker shows again.
  const size_t shown = Count(kTrackerShown);
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, kManagerClosed)) << Log();
  ASSERT_TRUE(WaitForMore(kTrackerShown, shown)) << "the tracker stays hidden with no window over it\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-guild-manager-closed"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_window_order_test
