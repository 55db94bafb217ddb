// The gem cutter's reroll box, end to end, in the two groups of the server
// list. In Boreal's open room the game server's feature flags reroll by
// stars: a press on the gem cutter walks the hero up to talk, the box opens
// by stars with no stars under the first choice, the right arrow makes it
// the second choice with one star, and OK sends the choice, which the demo
// server takes as items with one star. In Aurora's first room the box
// keeps its categories and the server takes the choice as category T1.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_reroll_test {

bool White(const uint8_t* rgba) { return rgba[0] > 200 && rgba[1] > 200 && rgba[2] > 200; }
// The title's pure yellow (255, 255, 0, drawn down to about 180 at its
// letters' edges); the gem cutter's own yellow (220, 220, 60) holds too much blue.
bool Yellow(const uint8_t* rgba) {
  return rgba[0] > 150 && std::abs(rgba[0] - rgba[1]) < 15 && rgba[2] * 5 < rgba[0];
}
// Enough yellow pixels for the title's letters.
constexpr int kTitlePixels = 30;

// Where the box logs its right arrow and its OK button, in window pixels.
struct RerollPlaces {
  int arrowX = 0, arrowY = 0, okX = 0, okY = 0;
};

class EndToEndReroll : public qx::test::EndToEndRun {
 protected:
  explicit EndToEndReroll(bool boreal) : EndToEndRun(boreal ? "reroll-stars-" : "reroll-category-") {
    borealRoom_ = boreal;
  }

  // The talk to the gem cutter, until the box logs its opening in the mode.
  void OpenTheBox(const std::string& mode, RerollPlaces& places) {
    const std::string opened = "[REROLL] box open by " + mode + "; right arrow at";
    ASSERT_TRUE(TalkToNpc(qx::demo::kRerollNpc.key, opened, Count(opened))) << "the reroll box never opened\n" << Log();
    EXPECT_TRUE(WaitForServerLog("talk to the reroll NPC: the reroll box opens")) << ServerLog();
    const std::string line = LastLineWith(opened);
    ASSERT_EQ(std::sscanf(line.c_str() + opened.size(), " %d,%d; OK at %d,%d", &places.arrowX, &places.arrowY,
                          &places.okX, &places.okY),
              4)
        << line;
  }
  // A pixel probe: the box's yellow title ("Jewel of Reroll", the same in
  // every language) is on the screen
  // (35 units under the box's top, centred in its 230 units).
  std::function<bool(const qx::test::ScreenPicture&)> BoxShown(const RerollPlaces& places) const {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const int x = windowX_ + places.arrowX - static_cast<int>(153 * ui.scaleX);
    const int y = windowY_ + places.arrowY - static_cast<int>(92 * ui.scaleY);
    const int w = static_cast<int>(230 * ui.scaleX), h = static_cast<int>(16 * ui.scaleY);
    return [x, y, w, h](const qx::test::ScreenPicture& p) {
      return qx::test::CountPixels(p.Region(x, y, w, h), Yellow) >= kTitlePixels;
    };
  }
  void ClickUntilServerLogs(int x, int y, const std::string& line) {
    ASSERT_TRUE(ClickUntil(windowX_ + x, windowY_ + y, [&] { return ServerLogCount(line) > 0; }))
        << ServerLog() << Log();
  }
};

class EndToEndRerollInBoreal : public EndToEndReroll {
 protected:
  EndToEndRerollInBoreal() : EndToEndReroll(true) {}
};

class EndToEndRerollInAurora : public EndToEndReroll {
 protected:
  EndToEndRerollInAurora() : EndToEndReroll(false) {}
};

TEST_F(EndToEndRerollInBoreal, TheGemCutterOffersStarsAndTheServerTakesTheStarChoice) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  EXPECT_GT(ServerLogCount("room 21 chosen"), 0u) << ServerLog();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  RerollPlaces places;
  ASSERT_NO_FATAL_FAILURE(OpenTheBox("stars", places));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-no-stars", BoxShown(places)));
  // The chosen value, beside the selector (the note takes two lines under
  // it): on the arrows' row, centred 42 units right of the right arrow's
  // middle, clear of the pointer that rests on the arrow; a star's height.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const int valueX = windowX_ + places.arrowX + static_cast<int>(22 * ui.scaleX);
  const int valueY = windowY_ + places.arrowY - static_cast<int>(8 * ui.scaleY);
  const int valueW = static_cast<int>(40 * ui.scaleX), valueH = static_cast<int>(16 * ui.scaleY);
  const int whiteBefore = qx::test::CountPixels(last_.Region(valueX, valueY, valueW, valueH), White);

  // The right arrow: the second choice, one star.
  ASSERT_TRUE(ClickUntilLogged(windowX_ + places.arrowX, windowY_ + places.arrowY, "[REROLL] choice 2/4")) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-one-star", [&](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(p.Region(valueX, valueY, valueW, valueH), White) >= whiteBefore + 8;
  }));
  EXPECT_EQ(Count("[REROLL] choice "), 1u) << "one click, one step";

  // OK sends the choice; the server takes it as items with one star.
  ASSERT_NO_FATAL_FAILURE(ClickUntilServerLogs(places.okX, places.okY, "reroll jewel choice 2 by stars: items with 1 star"));
  EXPECT_EQ(ServerLogCount("reroll jewel choice"), 1u) << "one click on OK, one command\n" << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-closed"));

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndRerollInAurora, TheGemCutterKeepsItsCategories) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  EXPECT_GT(ServerLogCount("room 0 chosen"), 0u) << ServerLog();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  RerollPlaces places;
  ASSERT_NO_FATAL_FAILURE(OpenTheBox("category", places));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-categories", BoxShown(places)));
  ASSERT_NO_FATAL_FAILURE(ClickUntilServerLogs(places.okX, places.okY, "reroll jewel choice 1 by category: category T1"));
  EXPECT_EQ(ServerLogCount("reroll jewel choice"), 1u) << ServerLog();

  // Talked to again, the box goes with one Escape, as with its cancel
  // button: no choice reaches the server.
  ASSERT_NO_FATAL_FAILURE(OpenTheBox("category", places));
  const auto shown = BoxShown(places);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-talked-again", shown));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-escaped", [&](const qx::test::ScreenPicture& p) { return !shown(p); }));
  EXPECT_EQ(ServerLogCount("reroll jewel choice"), 1u) << ServerLog();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_reroll_test
