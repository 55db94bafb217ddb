// The daily reward, end to end: in the world, the demo server's calendar
// (four days claimed, day 5 open) arrives with the entry; F10 opens the main
// menu (the sample folder's HTML document) and its "Prêmio Diário" tile
// opens the daily window, which asks for the state and draws the 21 days
// from its atlas with day 5 lit. A click on the claim button sends the
// claim; the demo server logs it and answers with day 5 claimed, and the
// status line says so. Escape closes the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tools/sample/SampleDailyStreakDocument.h"
#include "tools/sample/SampleHudDocuments.h"

namespace end_to_end_daily_reward_test {

constexpr unsigned long kF10Key = 0xFFC7;
// The daily reward's place among the main menu's entries: the tenth entry
// follows the cash shop whatever the soul system's switch says.
constexpr int kDailyTile = 10;

class EndToEndDailyReward : public qx::test::EndToEndRun {
 protected:
  EndToEndDailyReward() : EndToEndRun("daily-") {
    // The client logs its zen after each money answer ("[ITEMS] zen …").
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      qx::test::SetClientConfigValue(folder, "Debug", "ItemStateLog", "1");
    };
  }

  // Day 5's 250 000 zen went into the hero's money, and the client holds the server's sum.
  void ExpectTodaysZenPaid() {
    ASSERT_TRUE(WaitForServerLog("daily reward paid 250000 zen, money ")) << ServerLog();
    const std::string money = qx::test::TextAfterLast(ServerLog(), "daily reward paid 250000 zen, money ");
    const std::string zen = money.substr(0, money.find_first_not_of("0123456789"));
    EXPECT_TRUE(WaitForLog("[ITEMS] zen " + zen + ";", kStepLimit)) << "the server holds " << zen << "\n" << Log();
  }

  // A point of the daily window, given from its corner in atlas texels (drawn at 0.63).
  void WindowPoint(double ax, double ay, int& x, int& y) const {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    x = windowX_ + static_cast<int>((dailyX_ + ax * 0.63) * ui.scaleX);
    y = windowY_ + static_cast<int>((dailyY_ + ay * 0.63) * ui.scaleY);
  }

  // Whether day 5's cell (the fifth of the first row) shows enough pixels of the kind.
  std::function<bool(const qx::test::ScreenPicture&)> DayFiveShows(bool (*match)(const uint8_t* rgba),
                                                                   int least) const {
    int cellX = 0, cellY = 0, cellRight = 0, cellBottom = 0;
    WindowPoint(4 * 91.5 + 26, 114, cellX, cellY);
    WindowPoint(4 * 91.5 + 26 + 90, 114 + 102, cellRight, cellBottom);
    return [=](const qx::test::ScreenPicture& p) {
      return qx::test::CountPixels(p.Region(cellX, cellY, cellRight - cellX, cellBottom - cellY), match) > least;
    };
  }

  int dailyX_ = 0, dailyY_ = 0;
};

// The atlas's today cell: a warm brown-gold plate.
bool TodayCellPixel(const uint8_t* rgba) {
  return rgba[0] > 90 && rgba[0] > rgba[1] && rgba[1] > rgba[2] * 2 && rgba[2] < 60;
}
// The claimed mark's green tick.
bool ClaimedMarkPixel(const uint8_t* rgba) { return rgba[1] > 180 && rgba[0] < 120 && rgba[2] < 140; }

TEST_F(EndToEndDailyReward, TheMainMenuOpensTheDailyWindowAndTodaysRewardIsClaimed) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[DAILY] state: enabled 1, eligible 1, 4 day(s) claimed, today 5 open", kStepLimit)) << Log();

  qx::test::ScreenPicture menu;
  ASSERT_TRUE(PressKeyUntilShown(kF10Key, PanelColourShown(0.44, 0.47, 0.12, 0.06, qx::sample::kSolsticeMenuRgb), menu))
      << "F10 never showed the main menu\n"
      << Log();
  int tileX = 0, tileY = 0;
  ASSERT_TRUE(MainMenuTileAt(kDailyTile, tileX, tileY)) << Log();
  ASSERT_TRUE(ClickUntilLogged(tileX, tileY, "[DAILY] window open at ")) << "the menu tile never opened the window\n"
                                                                         << Log();
  const std::string open = LastLineWith("[DAILY] window open at ");
  ASSERT_EQ(std::sscanf(open.c_str(), "[DAILY] window open at %d,%d", &dailyX_, &dailyY_), 2) << open;
  EXPECT_TRUE(WaitForServerLog("daily reward state sent")) << ServerLog();
  // The window over the closed menu, with day 5's cell lit and not yet marked.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("1-daily-window", DayFiveShows(TodayCellPixel, 800)));

  int claimX = 0, claimY = 0;
  WindowPoint(281.5 + 62, 479 + 16, claimX, claimY);
  ASSERT_TRUE(ClickUntilLogged(claimX, claimY, "[DAILY] claim sent")) << Log();
  EXPECT_TRUE(WaitForServerLog("daily reward of day 5 claimed")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[DAILY] state: enabled 1, eligible 1, 5 day(s) claimed, today 5 claimed", kStepLimit))
      << Log();
  ASSERT_NO_FATAL_FAILURE(ExpectTodaysZenPaid());
  ASSERT_NO_FATAL_FAILURE(CaptureStep("2-claimed", DayFiveShows(ClaimedMarkPixel, 40)));

  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[DAILY] window closed"))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The centre of the document's claim button while it can claim (#aa7a1e):
// the largest patch of that colour, for today's day tile and the world's
// name banner show it too; false when the patch is smaller than the button.
bool ClaimButtonShown(const qx::test::ScreenPicture& p, int& x, int& y) {
  const size_t pixels = static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
  std::vector<uint8_t> gold(pixels, 0);
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* c = &p.rgba[i * 4];
    gold[i] = std::abs(c[0] - 170) <= 8 && std::abs(c[1] - 122) <= 8 && std::abs(c[2] - 30) <= 8;
  }
  // Each patch of touching pixels in turn; the largest one is the button.
  int best = 0, bestLeft = 0, bestTop = 0, bestRight = 0, bestBottom = 0;
  std::vector<size_t> stack;
  for (size_t start = 0; start < pixels; ++start) {
    if (gold[start] != 1) continue;
    int count = 0, left = p.width, top = p.height, right = -1, bottom = -1;
    gold[start] = 2;
    stack.assign(1, start);
    while (!stack.empty()) {
      const size_t at = stack.back();
      stack.pop_back();
      const int col = static_cast<int>(at % static_cast<size_t>(p.width));
      const int row = static_cast<int>(at / static_cast<size_t>(p.width));
      ++count;
      left = std::min(left, col), right = std::max(right, col);
      top = std::min(top, row), bottom = std::max(bottom, row);
      const auto visit = [&](int c, int r) {
        if (c < 0 || r < 0 || c >= p.width || r >= p.height) return;
        const size_t next = static_cast<size_t>(r) * static_cast<size_t>(p.width) + static_cast<size_t>(c);
        if (gold[next] != 1) return;
        gold[next] = 2;
        stack.push_back(next);
      };
      visit(col - 1, row), visit(col + 1, row), visit(col, row - 1), visit(col, row + 1);
    }
    if (count > best) best = count, bestLeft = left, bestTop = top, bestRight = right, bestBottom = bottom;
  }
  if (best < 1500) return false;
  x = (bestLeft + bestRight) / 2;
  y = (bestTop + bestBottom) / 2;
  return true;
}

// With the "DailyStreak" panel switched on, the same tile opens the window
// as the sample folder's HTML document, whose claim button claims today's
// reward; Escape closes it.
class EndToEndDailyStreak : public EndToEndDailyReward {
 protected:
  EndToEndDailyStreak() {
    prepareFolder_ = [zenLog = std::move(prepareFolder_)](qx::test::TempGameFolder& folder) {
      zenLog(folder);
      std::string config = folder.ReadText("Data/Custom/config.ini");
      const size_t at = config.find("DailyStreak=0");
      ASSERT_NE(at, std::string::npos);
      config[at + std::strlen("DailyStreak=")] = '1';
      folder.WriteText("Data/Custom/config.ini", config);
    };
  }
};

TEST_F(EndToEndDailyStreak, TheMainMenuOpensTheDailyStreakDocument) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[DAILY] state: enabled 1, eligible 1, 4 day(s) claimed, today 5 open", kStepLimit)) << Log();
  qx::test::ScreenPicture menu;
  ASSERT_TRUE(PressKeyUntilShown(kF10Key, PanelColourShown(0.44, 0.47, 0.12, 0.06, qx::sample::kSolsticeMenuRgb), menu))
      << "F10 never showed the main menu\n"
      << Log();
  int tileX = 0, tileY = 0;
  ASSERT_TRUE(MainMenuTileAt(kDailyTile, tileX, tileY)) << Log();
  ASSERT_TRUE(ClickUntilLogged(tileX, tileY, "[DAILY] window open at ")) << Log();
  // The panel's left part, clear of where the menu stood.
  ASSERT_NO_FATAL_FAILURE(
      CaptureStep("3-daily-streak", PanelColourShown(0.24, 0.2, 0.1, 0.06, qx::sample::kDailyStreakPanelRgb)));
  EXPECT_EQ(Log().find("[DAILY] the DailyStreak document did not open"), std::string::npos) << Log();
  // The document's claim button, found by its colour on the screen, claims today's reward.
  int claimX = 0, claimY = 0;
  ASSERT_TRUE(ClaimButtonShown(last_, claimX, claimY)) << "no claim button on the document";
  ASSERT_TRUE(ClickUntilLogged(claimX, claimY, "[DAILY] claim sent")) << Log();
  EXPECT_TRUE(WaitForServerLog("daily reward of day 5 claimed")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[DAILY] state: enabled 1, eligible 1, 5 day(s) claimed, today 5 claimed", kStepLimit))
      << Log();
  ASSERT_NO_FATAL_FAILURE(ExpectTodaysZenPaid());
  ASSERT_NO_FATAL_FAILURE(CaptureStep("4-daily-streak-claimed", [](const qx::test::ScreenPicture& p) {
    int x = 0, y = 0;
    return !ClaimButtonShown(p, x, y);
  }));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[DAILY] window closed"))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_daily_reward_test
