// The sample's ranking window, end to end: Ctrl+R opens it, its opening
// asks the demo server for the ranking and the table fills with the demo
// champions, their names upper-cased by the column's template; a tab chosen
// in the combo box is asked for (the server's log shows the request) and its
// rows replace the first tab's; the search field takes what is typed into
// it, and Escape closes the window.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_script_ranking_test {

using namespace std::chrono_literals;

constexpr unsigned long kLetterR = 0x0072, kEscape = 0xFF1B;
// The ranking window's combo box and table in the window's units (x, y, w, h).
constexpr int kTabCombo[4] = {14, 34, 130, 20};
constexpr int kTable[4] = {14, 62, 302, 150};
constexpr int kSearchField[4] = {156, 34, 160, 20};
// The open list's rows below the box.
constexpr int kListRowHeight = 15;

class EndToEndScriptRanking : public qx::test::EndToEndRun {
 protected:
  EndToEndScriptRanking() : EndToEndRun("script-ranking-") {}
};

TEST_F(EndToEndScriptRanking, CtrlRShowsTheDemoRankingAndTheComboAsksForATab) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  EXPECT_NE(Log().find("[SFLuaWindow] Loaded script: .\\Data\\Lua\\Windows\\ranking.lua"), std::string::npos)
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ScriptWindowRect rect;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterR, "ranking", rect)) << "Ctrl+R never opened the ranking\n" << Log();
  const int x = rect.x, y = rect.y, w = rect.w, h = rect.h;
  // Opening asked for the list; the demo server answers with tab 0.
  ASSERT_TRUE(WaitForServerLog("ranking tab 0 asked", 30s)) << ServerLog() << Log();

  const qx::client::UiScaleResult scale = HudLookSixScale();
  const auto sx = [&](int units) { return static_cast<int>(units * scale.scaleX); };
  const auto sy = [&](int units) { return static_cast<int>(units * scale.scaleY); };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-ranking", WindowShownAt(sx(x), sy(y), sx(w), sy(h))));
  // The rows arrive after the window, often within its first frames: their
  // names are light text on the table's plain dark ground.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7a-ranking-rows", [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(x + kTable[0]), windowY_ + sy(y + kTable[1] + 18), sx(kTable[2]), sy(40))
               .NonBackgroundShare(24) > 0.02;
  }));
  const qx::test::ScreenPicture levelRows =
      last_.Region(windowX_ + sx(x + kTable[0]), windowY_ + sy(y + kTable[1] + 18), sx(kTable[2]), sy(40));

  // The combo box opens its list over the table; its second row is the
  // second tab. The open list is waited for on the screen before its row is
  // clicked, and its picture is what the closing is told from.
  const int listX = windowX_ + sx(x + kTabCombo[0]), listY = windowY_ + sy(y + kTabCombo[1] + kTabCombo[3]);
  const auto listArea = [&](const qx::test::ScreenPicture& p) {
    return p.Region(listX, listY, sx(kTabCombo[2]), sy(2 * kListRowHeight));
  };
  qx::test::ScreenPicture open;
  bool asked = false;
  for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
    const qx::test::ScreenPicture closed = listArea(driver_->Capture());
    ClickCentre(sx(x + kTabCombo[0]), sy(y + kTabCombo[1]), sx(kTabCombo[2]), sy(kTabCombo[3]));
    qx::test::ScreenPicture shown;
    if (!driver_->CaptureWhen(
            [&](const qx::test::ScreenPicture& p) { return listArea(p).ChangedShare(closed, 24) > 0.3; },
            kPressAnswerLimit, shown))
      continue;
    shown.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7b-combo-open-" + std::to_string(attempt) + ".png");
    open = listArea(shown);
    ClickCentre(sx(x + kTabCombo[0]), sy(y + kTabCombo[1] + kTabCombo[3] + kListRowHeight), sx(kTabCombo[2]),
                sy(kListRowHeight));
    asked = WaitForServerLog("ranking tab 1 asked", 20s);
  }
  ASSERT_TRUE(asked) << "the combo box asked for no tab\n" << ServerLog() << Log();
  // The list closes over the table again, and the gauge below fills.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7c-ranking-tab-1", [&](const qx::test::ScreenPicture& p) {
    return listArea(p).ChangedShare(open, 24) > 0.3;
  }));
  // The answer for the tab replaces the level rows (two champions of resets),
  // often in the frames where the list closes.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7d-ranking-resets-rows", [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(x + kTable[0]), windowY_ + sy(y + kTable[1] + 18), sx(kTable[2]), sy(40))
               .ChangedShare(levelRows, 24) > 0.02;
  }));

  // A click puts the caret in the search field; what is typed replaces the
  // grey "Buscar" there.
  const auto searchArea = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(x + kSearchField[0]), windowY_ + sy(y + kSearchField[1]), sx(kSearchField[2]),
                    sy(kSearchField[3]));
  };
  const qx::test::ScreenPicture placeholder = searchArea(last_);
  ClickCentre(sx(x + kSearchField[0]), sy(y + kSearchField[1]), sx(kSearchField[2]), sy(kSearchField[3]));
  driver_->Type("ana");
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7e-search-typed", [&](const qx::test::ScreenPicture& p) {
    return searchArea(p).ChangedShare(placeholder, 24) > 0.03;
  }));
  // The first Escape takes the caret out of the field; the next closes the window.
  driver_->PressKey(kEscape);
  driver_->WaitForNextFrames(2);
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(kEscape); }, "[SFLuaWindow] Escape closes ranking"))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_script_ranking_test
