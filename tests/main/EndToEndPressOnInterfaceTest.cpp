// A press on what the interface draws is the interface's, end to end: clicks
// on the chat log's tabs and lines and on the navigation map's help box, in
// both shapes a person makes, send no walk to the demo server and leave the
// hero standing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "ui/map/MiniMapGeometry.h"

namespace end_to_end_press_on_interface_test {

using namespace std::chrono_literals;

class EndToEndPressOnInterface : public qx::test::EndToEndRun {
 protected:
  EndToEndPressOnInterface() : EndToEndRun("press-on-interface-") {}

  // Both click shapes at the point; a walk the client planned or the server
  // heard fails the step.
  void ClickWithoutWalking(const std::string& what, int x, int y) {
    const std::vector<std::pair<const char*, std::function<void()>>> shapes = {
        {"in one frame", [&] { driver_->ClickInOneFrame(windowX_ + x, windowY_ + y); }},
        {"held", [&] { driver_->ClickHeld(windowX_ + x, windowY_ + y); }},
    };
    for (const auto& [shape, click] : shapes) {
      const size_t planned = Count("[HERO] walk to"), heard = ServerLogCount("hero walks to ");
      click();
      driver_->WaitForNextFrames(6);
      EXPECT_EQ(Count("[HERO] walk to"), planned) << "a click " << shape << " on " << what << " walked the hero\n"
                                                  << LastLineWith("[HERO] walk to");
      EXPECT_EQ(ServerLogCount("hero walks to "), heard) << "a click " << shape << " on " << what
                                                         << " sent a walk\n" << ServerLog();
    }
  }
};

TEST_F(EndToEndPressOnInterface, ClicksOnTheChatAndTheMapsHelpBoxLeaveTheHeroStanding) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  // The wide log's tab row, 9 units under the input line's top, and a line of its text above it.
  const int inputTop = ChatInputTop();
  ClickWithoutWalking("the chat's Party tab", px(57), py(static_cast<float>(inputTop) + 9));
  ClickWithoutWalking("the chat log's lines", px(80), py(static_cast<float>(inputTop) - 60));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-chat-clicked"));

  // Tab opens the navigation map; its help box stands at the view's lower right.
  const qx::ui::map::MapView view =
      qx::ui::map::NavigationRect(static_cast<float>(windowWidth_), static_cast<float>(windowHeight_));
  const auto mapRegion = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + static_cast<int>(view.x), windowY_ + static_cast<int>(view.y),
                    static_cast<int>(view.w), static_cast<int>(view.h));
  };
  const qx::test::ScreenPicture before = mapRegion(driver_->Capture());
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(PressKeyUntilShown(
      qx::test::XDisplayDriver::kTab,
      [&](const qx::test::ScreenPicture& p) { return mapRegion(p).ChangedShare(before) > 0.4; }, shown))
      << "Tab never opened the navigation map\n" << Log();
  ClickWithoutWalking("the map's help box", static_cast<int>(view.x + view.w) - px(20),
                      static_cast<int>(view.y + view.h) - py(12));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-map-help-clicked"));
  EXPECT_EQ(Count("[HERO] walk to"), 0u) << "the hero walked\n" << LastLineWith("[HERO] walk to");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_press_on_interface_test
