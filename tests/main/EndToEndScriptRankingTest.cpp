// The sample's ranking window, end to end: Ctrl+R opens it, its opening
// asks the demo server for the ranking and the table fills with the demo
// champions, their names upper-cased by the column's template; a tab chosen
// in the combo box is asked for (the server's log shows the request) and its
// rows replace the first tab's. The search field takes what is typed into
// it, and while it has the caret the letters that are game keys open
// nothing (no inventory on the screen, no kill log or collections asked of
// the server); Escape takes the caret out and the keys are the game's again.
// The window closed and opened again asks for the first tab, and its combo
// box shows the first tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_script_ranking_test {

using namespace std::chrono_literals;

constexpr unsigned long kControl = 0xFFE3, kLetterR = 0x0072, kEscape = 0xFF1B;
// The ranking window's combo box and table in the window's units (x, y, w, h).
constexpr int kTabCombo[4] = {14, 34, 130, 20};
constexpr int kTable[4] = {14, 62, 302, 150};
constexpr int kSearchField[4] = {156, 34, 160, 20};
// The open list's rows below the box.
constexpr int kListRowHeight = 15;

// The search field's text and caret: white, smoothed into the field's dark
// ground at their edges.
bool IsFieldText(const uint8_t* p) {
  const int high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
  return high > 100 && high - low < 48;
}

// The rightmost column of the picture that holds text, -1 when none does.
int RightmostTextColumn(const qx::test::ScreenPicture& p) {
  for (int x = p.width - 1; x >= 0; --x)
    for (int y = 0; y < p.height; ++y)
      if (IsFieldText(&p.rgba[(static_cast<size_t>(y) * p.width + x) * 4])) return x;
  return -1;
}

class EndToEndScriptRanking : public qx::test::EndToEndRun {
 protected:
  EndToEndScriptRanking() : EndToEndRun("script-ranking-") {}
  // The right quarter of the window above the HUD, which the inventory covers.
  qx::test::ScreenPicture InventoryArea(const qx::test::ScreenPicture& p) const {
    return p.Region(windowX_ + windowWidth_ * 3 / 4, windowY_, windowWidth_ / 4 - 4, windowHeight_ * 2 / 3);
  }
};

TEST_F(EndToEndScriptRanking, CtrlRShowsTheDemoRankingTheComboAsksForATabAndTypedLettersStayText) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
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
  // The closed combo box's text, without its arrow.
  const auto comboArea = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(x + kTabCombo[0]), windowY_ + sy(y + kTabCombo[1]), sx(kTabCombo[2] - 20),
                    sy(kTabCombo[3]));
  };
  const qx::test::ScreenPicture firstTabCombo = comboArea(last_);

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
  const qx::test::ScreenPicture secondTabCombo = comboArea(last_);
  ASSERT_GT(secondTabCombo.ChangedShare(firstTabCombo, 24), 0.02) << "the combo box shows the second tab";

  // A click puts the caret in the search field; what is typed replaces the
  // grey "Buscar" there, letter after letter, and the letters that are game
  // keys (B the kill log, R an item, I the inventory, L the collections, M
  // the move list, O the options) stay text.
  const auto searchArea = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(x + kSearchField[0]), windowY_ + sy(y + kSearchField[1]), sx(kSearchField[2]),
                    sy(kSearchField[3]));
  };
  // The text begins at the field's left; the pointer stays over its middle.
  const auto typedText = [&](const qx::test::ScreenPicture& p) {
    return RightmostTextColumn(p.Region(windowX_ + sx(x + kSearchField[0]), windowY_ + sy(y + kSearchField[1]),
                                        sx(kSearchField[2] / 2 - 8), sy(kSearchField[3])));
  };
  const qx::test::ScreenPicture beforeTyping = last_;
  const qx::test::ScreenPicture placeholder = searchArea(last_);
  ClickCentre(sx(x + kSearchField[0]), sy(y + kSearchField[1]), sx(kSearchField[2]), sy(kSearchField[3]));
  driver_->Type("bril");
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7e-search-typed", [&](const qx::test::ScreenPicture& p) {
    return searchArea(p).ChangedShare(placeholder, 24) > 0.03 && typedText(p) > sx(12);
  }));
  const int firstEnd = typedText(last_);
  driver_->Type("mo");
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7f-search-typed-more", [&](const qx::test::ScreenPicture& p) {
    return typedText(p) >= firstEnd + sx(8);
  })) << "the second letters never reached the field";
  EXPECT_LT(InventoryArea(last_).ChangedShare(InventoryArea(beforeTyping), 24), 0.4)
      << "the typed i opened the inventory";

  // The first Escape takes the caret out of the field; Ctrl+R closes the
  // window and opens it again, which asks for the first tab once more.
  driver_->PressKey(kEscape);
  driver_->WaitForNextFrames(2);
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKeyWith(kControl, kLetterR); },
                                "[SFLuaWindow] Hot key closes ranking"))
      << Log();
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterR, "ranking", rect)) << "Ctrl+R never opened the ranking again\n"
                                                                   << Log();
  const auto tabZeroAskedTwice = [this] { return ServerLogCount("ranking tab 0 asked") >= 2; };
  RepeatUntil([] {}, tabZeroAskedTwice);
  ASSERT_TRUE(tabZeroAskedTwice()) << ServerLog();
  // The server read the typed letters' frame before this request: none of
  // them asked for the kill log or the collections.
  EXPECT_EQ(ServerLogCount("kill log sent"), 0u) << ServerLog();
  EXPECT_EQ(ServerLogCount("collections: list of"), 0u) << ServerLog();

  // The reopened combo box shows the tab it asked for, the first.
  qx::test::ScreenPicture reopened;
  const bool showsFirstTab = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return comboArea(p).ChangedShare(firstTabCombo, 24) < 0.01; },
      kPressAnswerLimit, reopened);
  reopened.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7g-ranking-reopened.png");
  EXPECT_TRUE(showsFirstTab) << "the reopened combo box does not show the first tab it asked for (changed share "
                             << comboArea(reopened).ChangedShare(firstTabCombo, 24) << ")";
  EXPECT_GT(comboArea(reopened).ChangedShare(secondTabCombo, 24), 0.02) << "it still shows the second tab";

  // Without the caret in a field the keys are the game's: I opens the inventory.
  qx::test::ScreenPicture inventory;
  EXPECT_TRUE(OpenInventory(beforeTyping, inventory)) << Log();
  inventory.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7h-inventory.png");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_script_ranking_test
