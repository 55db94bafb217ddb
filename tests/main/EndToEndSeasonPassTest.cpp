// The season pass, end to end: in the world, F10 opens the main menu (the
// sample folder's HTML document); its "Passe de Batalha" tile opens the
// season pass window on the demo season's first reward page, with level 4
// of 30, the XP bar and the one reward the hero can claim. A click on that
// reward's cell sends the claim; the demo server logs it and answers with
// the new progress, and the cell shows the reward claimed. The missions
// tab shows the season's missions; Escape closes the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tools/demo/DemoSeasonPass.h"
#include "tools/sample/SampleHudDocuments.h"

namespace end_to_end_season_pass_test {

constexpr unsigned long kF10Key = 0xFFC7;

class EndToEndSeasonPass : public qx::test::EndToEndRun {
 protected:
  EndToEndSeasonPass() : EndToEndRun("seasonpass-") {}

  // The number of main-menu entries the sample folder's feature switches give.
  int MenuEntries() const {
    std::ifstream in(folder_.Path() + "/Data/Custom/ClientFeatures.ini");
    std::stringstream text;
    text << in.rdbuf();
    const std::string ini = text.str();
    int entries = 17;
    if (ini.find("SoulSystem=1") != std::string::npos) ++entries;
    if (ini.find("DailyReward=1") != std::string::npos) ++entries;
    return entries;
  }
  // The centre of the main menu's last tile (the season pass) on the X
  // screen, from the HTML context's size and dp ratio.
  bool LastMenuTile(int& x, int& y) const {
    int width = 0, height = 0;
    double dp = 0;
    const std::string line = LastLineWith("[RMLUI] ligado ");
    if (std::sscanf(line.c_str(), "[RMLUI] ligado %dx%d dp=%lf", &width, &height, &dp) != 3 || dp <= 0) return false;
    const int index = MenuEntries() - 1;
    double left = 0, top = 0;
    qx::sample::SolsticeMenuTileCentre(index, width, height, dp, left, top);
    x = windowX_ + static_cast<int>(left * windowWidth_ / width);
    y = windowY_ + static_cast<int>(top * windowHeight_ / height);
    return true;
  }
  // A point of the season pass window, given from its corner in UI units.
  void WindowPoint(int dx, int dy, int& x, int& y) const {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    x = windowX_ + static_cast<int>(static_cast<float>(passX_ + dx) * ui.scaleX);
    y = windowY_ + static_cast<int>(static_cast<float>(passY_ + dy) * ui.scaleY);
  }

  int passX_ = 0, passY_ = 0;
};

TEST_F(EndToEndSeasonPass, TheMainMenuOpensTheSeasonPassAndTheOpenRewardIsClaimed) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[SEASON] progress: level 4, 3450 XP, 1 reward(s) claimable", kStepLimit)) << Log();

  qx::test::ScreenPicture menu;
  ASSERT_TRUE(PressKeyUntilShown(kF10Key, PanelColourShown(0.44, 0.47, 0.12, 0.06, qx::sample::kSolsticeMenuRgb), menu))
      << "F10 never showed the main menu\n" << Log();
  int tileX = 0, tileY = 0;
  ASSERT_TRUE(LastMenuTile(tileX, tileY)) << Log();
  ASSERT_TRUE(ClickUntilLogged(tileX, tileY, "[SEASON] window open at ")) << "the menu tile never opened the window\n"
                                                                         << Log();
  const std::string open = LastLineWith("[SEASON] window open at ");
  int level = 0, claimable = 0;
  ASSERT_EQ(std::sscanf(open.c_str(), "[SEASON] window open at %d,%d: level %d, %d reward(s)", &passX_, &passY_, &level,
                        &claimable),
            4)
      << open;
  EXPECT_EQ(level, 4);
  EXPECT_EQ(claimable, 1);
  int left = 0, top = 0, right = 0, bottom = 0;
  WindowPoint(0, 0, left, top);
  WindowPoint(687, 470, right, bottom);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("1-season-pass", WindowShownAt(left - windowX_ + 20, top - windowY_ + 20,
                                                                     right - left - 40, bottom - top - 40)));

  // Level 3's free reward: the third column of the free track.
  int cellX = 0, cellY = 0;
  WindowPoint(132 + 2 * 99 + 45, 133 + 51, cellX, cellY);
  ASSERT_TRUE(ClickUntilLogged(cellX, cellY, "[SEASON] claim of level 3 track 0 sent")) << Log();
  EXPECT_TRUE(WaitForServerLog("season reward of level 3 track 0 claimed")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[SEASON] progress: level 4, 3450 XP, 0 reward(s) claimable", kStepLimit)) << Log();
  // The pointer leaves the window so no tooltip covers the cell, which now
  // shows the check mark where the jewel stood.
  int awayX = 0, awayY = 0;
  WindowPoint(720, 200, awayX, awayY);
  driver_->MoveTo(awayX, awayY);
  int markX = 0, markY = 0, markRight = 0, markBottom = 0;
  WindowPoint(132 + 2 * 99 + 27, 133 + 17, markX, markY);
  WindowPoint(132 + 2 * 99 + 63, 133 + 53, markRight, markBottom);
  const auto checkShown = [markX, markY, markRight, markBottom](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(p.Region(markX, markY, markRight - markX, markBottom - markY), [](const uint8_t* rgba) {
             return rgba[1] > 150 && rgba[0] < 120 && rgba[2] < 140;
           }) > 40;
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("2-claimed", checkShown));

  // The missions tab: the demo season's six missions in the grid.
  int tabX = 0, tabY = 0;
  WindowPoint(196 + 75, 376 + 14, tabX, tabY);
  ASSERT_TRUE(ClickUntilLogged(tabX, tabY, "[SEASON] missions view shown")) << Log();
  driver_->MoveTo(awayX, awayY);
  WindowPoint(30, 140, markX, markY);
  WindowPoint(30 + 3 * 208, 140 + 2 * 55, markRight, markBottom);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-missions", WindowShownAt(markX - windowX_, markY - windowY_,
                                                                  markRight - markX, markBottom - markY)));

  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[SEASON] window closed"))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_season_pass_test
