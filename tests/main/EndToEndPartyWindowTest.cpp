// The party, end to end: the road of EndToEndRun into the world with the
// friend's greeting; her party of two fills the party list beside the HUD,
// and the quest tracker moves down under the list's rows; the list shows
// the sample's X, call and buff toggle icons, and a click on the toggle
// hides the buffs once (and a second shows them);
// P opens the party window on its members page, whose cards show each
// member's name and the level the demo server gave (nothing cut at the
// card's edge), and the X on the hero's own row leaves the party, which
// empties both. The demo's master entering in his place sees her own level
// on her card.
#include <gtest/gtest.h>

#include <array>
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
  explicit EndToEndPartyWindow(std::string prefix = "party-") : EndToEndRun(std::move(prefix)) {
    // A quiet world: the road times the entry's greeting and friend question
    // itself, and setup.sh's openings would come between its steps.
    quietWorld_ = true;
  }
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

  // The mean colour of a square of UI units around the point on the screen.
  std::array<double, 3> ColourAt(const qx::test::ScreenPicture& picture, float ux, float uy) const {
    double c[3];
    picture.MeanColour(windowX_ + Px(ux) - 1, windowY_ + Py(uy) - 1, 3, 3, c);
    return {c[0], c[1], c[2]};
  }
  // The list's rows start where the client last placed them.
  void ListPlace(float& x, float& y) const {
    const std::string line = LastLineWith("[PARTY] party list shows 2 members at ");
    int lx = 0, ly = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "[PARTY] party list shows 2 members at %d,%d", &lx, &ly), 2) << line;
    x = static_cast<float>(lx);
    y = static_cast<float>(ly);
  }
  // Waits for config.ini to hold the HideBuffs value, then a few frames
  // more: a click that toggled twice would show the old value again.
  bool HideBuffsStays(int value) {
    const std::string want = "HideBuffs=" + std::to_string(value);
    for (int i = 0; i < 100 && CustomConfigText().find(want) == std::string::npos; ++i) driver_->WaitForNextFrames(1);
    driver_->WaitForNextFrames(8);
    return CustomConfigText().find(want) != std::string::npos;
  }
  // The hero leads the party of two: the X on both rows and the call icon
  // beside the friend's are the sample's pictures, and the buff toggle's
  // cell says whether the buffs show; a click on it toggles them once, in
  // either shape a player clicks.
  void SeeTheListsIconsAndToggleTheBuffs() {
    ui_ = HudLookSixScale();
    float x = 0, y = 0;
    ASSERT_NO_FATAL_FAILURE(ListPlace(x, y));
    driver_->MoveTo(windowX_ + Px(x - 150), windowY_ + Py(y + 200));
    driver_->WaitForNextFrames(3);
    qx::test::ScreenPicture list = driver_->Capture();
    list.WritePng(kCaptureFolder + "/party-7b-list-icons.png");
    for (int row = 0; row < 2; ++row) {
      const auto xIcon = ColourAt(list, x + 63 + 5.5f, y + 24.0f * static_cast<float>(row) + 3 + 5.5f);
      EXPECT_GT(xIcon[0], xIcon[1] + 80) << "the red X of row " << row << ": " << xIcon[0] << "," << xIcon[1];
    }
    const auto call = ColourAt(list, x - 24 + 5.5f, y + 24 + 5 + 5.5f);
    EXPECT_TRUE(call[0] > 150 && call[1] > 110 && call[2] < 130)
        << "the gold call icon beside the friend: " << call[0] << "," << call[1] << "," << call[2];
    // The toggle's cell above its arrow: blue while the buffs show, red once hidden, lighter under the pointer.
    const float cellX = x - 35, cellY = y + 7.4f;
    const auto shown = ColourAt(list, cellX, cellY);
    EXPECT_GT(shown[2], shown[0] + 50) << "the toggle says the buffs show: " << shown[0] << "," << shown[2];
    ASSERT_TRUE(driver_->Opened());
    driver_->ClickInOneFrame(windowX_ + Px(x - 35), windowY_ + Py(y + 10));
    EXPECT_TRUE(HideBuffsStays(1)) << "a click in one frame hides the buffs once\n" << CustomConfigText();
    qx::test::ScreenPicture hidden = driver_->Capture();
    hidden.WritePng(kCaptureFolder + "/party-7c-buffs-hidden.png");
    const auto lit = ColourAt(hidden, cellX, cellY);
    EXPECT_GT(lit[0], lit[2] + 80) << "the lit toggle says the buffs are hidden: " << lit[0] << "," << lit[2];
    driver_->ClickHeld(windowX_ + Px(x - 35), windowY_ + Py(y + 10));
    EXPECT_TRUE(HideBuffsStays(0)) << "a held click shows them again once\n" << CustomConfigText();
    const auto again = ColourAt(driver_->Capture(), cellX, cellY);
    EXPECT_GT(again[2], again[0] + 80) << "the lit toggle says the buffs show: " << again[0] << "," << again[2];
    EXPECT_EQ(Log().find("[PARTY] Interface\\PartyIcon"), std::string::npos) << "the sample ships the icons\n" << Log();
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
  ASSERT_NO_FATAL_FAILURE(SeeTheListsIconsAndToggleTheBuffs());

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
