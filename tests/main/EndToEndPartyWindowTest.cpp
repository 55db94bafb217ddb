// The party, end to end: the road of EndToEndRun into the world with the
// friend's greeting; her party of two fills the party list beside the HUD,
// and the quest tracker moves down under the list's rows;
// P opens the party window on its members page, whose cards show each
// member's name and the level the demo server gave (nothing cut at the
// card's edge), and the X on the hero's own row leaves the party, which
// empties both. The demo's master entering in his place sees her own level
// on her card.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

#include "tests/main/EndToEndRun.h"
#include "tools/demo/DemoSocial.h"

namespace end_to_end_party_window_test {

using namespace std::chrono_literals;

class EndToEndPartyWindow : public qx::test::EndToEndRun {
 protected:
  explicit EndToEndPartyWindow(std::string prefix = "party-") : EndToEndRun(std::move(prefix)) {}
  // Waits until the client log holds the text; false when the step limit ends.
  bool WaitForClient(const std::string& text) const { return WaitForLog(text, kStepLimit); }
  // Interface units to window pixels, in the look-6 HUD's scale.
  int Px(float units) const { return static_cast<int>(units * ui_.scaleX); }
  int Py(float units) const { return static_cast<int>(units * ui_.scaleY); }
  // P opens window 3, the rightmost 190 x 429 column, on its members page;
  // its left edge in interface units.
  float OpenPartyWindow() {
    ui_ = HudLookSixScale();
    RepeatUntil([&] { driver_->PressKey('p'); }, [&] { return Count("[PARTY] party window opened") > 0; });
    EXPECT_GT(Count("[PARTY] party window opened"), 0u) << "P opened no party window\n" << Log();
    return ui_.virtualWidth - 190.0f;
  }

  qx::client::UiScaleResult ui_{};
};

TEST_F(EndToEndPartyWindow, TheGreetingsPartyFillsTheListPOpensTheWindowAndTheXLeaves) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--greet-after-ms", "3000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ASSERT_TRUE(WaitForServerLog("Brisa greets Halvard")) << ServerLog();
  ASSERT_TRUE(WaitForClient("[PARTY] party list shows 2 members")) << "the greeting's party shows no rows\n" << Log();
  // The quest tracker at the right edge starts under the docked list's
  // second row (y 60, rows 24 apart, the last picture 23 high); the layout
  // check fails the road should the two panels cover each other.
  ASSERT_TRUE(WaitForClient("[HUD] quest tracker starts at ")) << Log();
  const std::string moved = LastLineWith("[HUD] quest tracker starts at ");
  int top = 0;
  ASSERT_EQ(std::sscanf(moved.c_str(), "[HUD] quest tracker starts at %d", &top), 1) << moved;
  EXPECT_GE(top, 60 + 24 + 23) << moved;
  EXPECT_NE(moved.find("under the party list"), std::string::npos) << moved;
  driver_->WaitForNextFrames(3);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-party-list"));

  const float left = OpenPartyWindow();
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(WaitForServerLog("party list asked")) << "the window asks for the party list\n" << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-party-window", WindowShownAt(Px(left), 0, Px(190), Py(429))));
  // Each card shows its member's whole name and the demo's level, as laid out in its box.
  const std::string level = "\"Lv " + std::to_string(qx::demo::kDemoPartyLevel) + "\"";
  ASSERT_TRUE(WaitForClient("[PARTY] party window shows ")) << Log();
  const std::string cards = LastLineWith("[PARTY] party window shows ");
  EXPECT_NE(cards.find("Halvard at " + level), std::string::npos) << "the hero's card\n" << cards;
  EXPECT_NE(cards.find(std::string(qx::demo::kDemoFriendName) + " at " + level), std::string::npos)
      << "the friend's card\n" << cards;

  // The hero leads: the X of his own row (the first, at 159, 63 in the window) leaves.
  const int xAt = windowX_ + Px(left + 165), yAt = windowY_ + Py(69);
  ClickUntil(xAt, yAt, [&] { return ServerLogCount("Halvard leaves the party") > 0; });
  ASSERT_GT(ServerLogCount("Halvard leaves the party"), 0u) << "the X sent no leave\n" << ServerLog() << Log();
  ASSERT_TRUE(WaitForClient("[PARTY] party list shows 0 members")) << "the list keeps its rows\n" << Log();
  // The members' cards give way to the lines of a hero without a party.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-party-left", WindowShownAt(Px(left + 10), Py(45), Px(170), Py(130))));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The demo's master, Brynja at level 400, enters in place of Halvard: her
// card in the party window shows her own level, the friend's hers.
class EndToEndMasterPartyWindow : public EndToEndPartyWindow {
 protected:
  EndToEndMasterPartyWindow() : EndToEndPartyWindow("party-master-") {}
};

TEST_F(EndToEndMasterPartyWindow, TheMastersCardShowsHerOwnLevel) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorldAs(3, hero, world, {"--wander", "off", "--log-file", ServerLogPath(), "--greet-after-ms", "3000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForServerLog("Brisa greets Brynja")) << ServerLog();
  ASSERT_TRUE(WaitForClient("[PARTY] party list shows 2 members")) << Log();
  const float left = OpenPartyWindow();
  ASSERT_FALSE(HasFailure());
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-master-party-window", WindowShownAt(Px(left), 0, Px(190), Py(429))));
  ASSERT_TRUE(WaitForClient("[PARTY] party window shows ")) << Log();
  const std::string cards = LastLineWith("[PARTY] party window shows ");
  EXPECT_NE(cards.find("Brynja at \"Lv 400\""), std::string::npos) << "her card\n" << cards;
  EXPECT_NE(cards.find(std::string(qx::demo::kDemoFriendName) + " at \"Lv " + std::to_string(qx::demo::kDemoPartyLevel) +
                       "\""),
            std::string::npos)
      << "the friend's card\n" << cards;
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_party_window_test
