// The jewel bank, end to end: in the world the inventory opens and J opens
// the jewel bank window beside it in its atlas look, its rows the demo
// server's jewels; the pointer on a row's withdraw button and on the row
// shows each one's own tooltip; a right click on the first row deposits one
// jewel of its kind and a click on its button withdraws one, in both shapes
// a player clicks, each answered once, and after each the window's counts
// are the demo server's. A left click on the row opens the move box (its
// document needs the message-box panel, switched on for this run), drawn
// from the sheets of the UI folder, and Escape closes it. The pictures of
// the window, the tooltips and the box go beside the road's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_jewel_bank_test {

// The atlas's red title band under the title.
bool IsJewelBandRed(const uint8_t* rgba) { return rgba[0] > 80 && rgba[0] < 135 && rgba[1] < 45 && rgba[2] < 40; }

class EndToEndJewelBank : public qx::test::EndToEndRun {
 protected:
  EndToEndJewelBank() : EndToEndRun("jewel-bank-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      std::string config = folder.ReadText("Data/Custom/config.ini");
      const size_t section = config.find("[RMLUI]");
      ASSERT_NE(section, std::string::npos) << config;
      config.insert(section + 7, "\r\nMessageBox=1");
      folder.WriteText("Data/Custom/config.ini", config);
    };
  }
  // What the demo server holds after its last change, and what the window
  // showed last: "7181 x 26, 7182 x 12, …".
  std::string ServerHolds() const {
    const std::string log = ServerLog();
    const size_t at = log.rfind("jewel bank holds ");
    if (at == std::string::npos) return "";
    const size_t from = at + 17;
    return log.substr(from, log.find_first_of("\r\n", from) - from);
  }
  std::string WindowShows() const {
    const std::string line = LastLineWith("[JewelBank] window shows ");
    return line.empty() ? "" : line.substr(25, line.find_first_of("\r\n") - 25);
  }
  // Waits until the window shows what the demo server holds.
  bool WindowAgreesWithServer() const {
    for (int i = 0; i < 100 && (ServerHolds().empty() || WindowShows() != ServerHolds()); ++i)
      driver_->WaitForNextFrames(2);
    return !ServerHolds().empty() && WindowShows() == ServerHolds();
  }
  // The run of columns of the picture's row, from the first at or right of
  // `left` that differs from the other's, over gaps of at most 12 unchanged
  // columns (the spaces of a tooltip's text over a dark face): the tooltip's
  // width, and not what the world or the bag's turning models change beyond it.
  static int ChangedRun(const qx::test::ScreenPicture& a, const qx::test::ScreenPicture& b, int y, int left) {
    int first = -1, last = -1;
    for (int x = std::max(left, 0); x < a.width && x < b.width; ++x) {
      const uint8_t* p = &a.rgba[(static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4];
      const uint8_t* q = &b.rgba[(static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)) * 4];
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) {
        if (first < 0) first = x;
        last = x;
      } else if (first >= 0 && x - last > 12) {
        break;
      }
    }
    return first < 0 ? 0 : last - first + 1;
  }
};

TEST_F(EndToEndJewelBank, TheAtlasWindowShowsTheDemosJewelsTipsItsControlsAndEachClickAnswersOnce) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  qx::test::ScreenPicture inventory;
  ASSERT_TRUE(OpenInventory(world, inventory)) << Log();

  // The window's first place: 30 units down, its right edge 196 units from the screen's.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const float windowLeft = ui.virtualWidth - 190.0f - 231.12f - 6.0f;
  const auto px = [&](float ux) { return windowX_ + static_cast<int>(ux * ui.scaleX); };
  const auto py = [&](float uy) { return windowY_ + static_cast<int>(uy * ui.scaleY); };
  // The band between the title and the first row: 52 .. 61 units below the window's top.
  const int bandX = px(windowLeft + 12), bandY = py(30 + 53);
  const int bandW = static_cast<int>(200 * ui.scaleX), bandH = static_cast<int>(8 * ui.scaleY);
  const int bandShare = bandW * bandH / 2;
  ASSERT_LT(qx::test::CountPixels(inventory.Region(bandX, bandY, bandW, bandH), IsJewelBandRed), bandShare / 4)
      << "the window shows before J";
  constexpr unsigned long kKeyJ = 0x6A;
  qx::test::ScreenPicture bank;
  ASSERT_TRUE(PressKeyUntilShown(
      kKeyJ,
      [&](const qx::test::ScreenPicture& p) {
        return qx::test::CountPixels(p.Region(bandX, bandY, bandW, bandH), IsJewelBandRed) > bandShare;
      },
      bank))
      << "J never opened the jewel bank in its atlas look\n" << Log();
  bank.WritePng(kCaptureFolder + "/jewel-bank-7-window.png");
  EXPECT_EQ(Log().find("jewelbank_ui.png missing"), std::string::npos) << "the sample ships the atlas\n" << Log();
  // Bless, Soul and Life as the demo hands them out; the first row's button is the atlas's green.
  ASSERT_TRUE(WaitForLog("[JewelBank] window shows 7181 x 25, 7182 x 12, 7184 x 3", kStepLimit)) << Log();
  const float rowTop = 30 + 62.64f, buttonLeft = windowLeft + 199.44f, buttonTop = 30 + 69.12f;
  double button[3];
  bank.MeanColour(px(buttonLeft + 2), py(buttonTop + 2), 3, 3, button);
  EXPECT_GT(button[1], button[0] + 25) << "the withdraw button's green face " << button[0] << "," << button[1];

  // The tooltips: the pointer on the button, then on the row; each box is as
  // wide as its own text. Each is read from just left of the pointer, right
  // of the jewels' turning models.
  driver_->MoveTo(px(windowLeft + 120), py(30 + 300));
  driver_->WaitForNextFrames(3);
  const qx::test::ScreenPicture bare = driver_->Capture();
  struct Tip {
    const char* name;
    float x, y;
    int span = 0;
  };
  Tip tips[] = {{"button", buttonLeft + 6.5f, buttonTop + 6.5f}, {"row", windowLeft + 100, rowTop + 12}};
  for (Tip& tip : tips) {
    driver_->MoveTo(px(tip.x), py(tip.y));
    // The text's middle row: 10 units under the pointer and half a line more.
    const int textRow = py(tip.y + 10 + 6), runLeft = px(tip.x) - 8;
    qx::test::ScreenPicture tipped;
    ASSERT_TRUE(driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return ChangedRun(p, bare, textRow, runLeft) > px(120) - windowX_; },
        kStepLimit, tipped))
        << "no tooltip over the " << tip.name << "\n" << Log();
    tipped.WritePng(kCaptureFolder + "/jewel-bank-7-tooltip-" + tip.name + ".png");
    tip.span = ChangedRun(tipped, bare, textRow, runLeft);
  }
  // "Sacar: clique = 1 | Shift = 10 | Ctrl = pacote x10" is the longer text.
  EXPECT_GT(tips[0].span, tips[1].span + 10) << "the button's tooltip " << tips[0].span << " px, the row's "
                                               << tips[1].span;

  // A right click on the first row deposits one Bless; the window then shows what the server holds.
  driver_->RightClick(px(windowLeft + 60), py(rowTop + 12));
  ASSERT_TRUE(WaitForServerLog("jewel bank deposit into row 0")) << ServerLog() << Log();
  EXPECT_TRUE(WindowAgreesWithServer()) << "the window shows " << WindowShows() << ", the server holds "
                                        << ServerHolds();
  EXPECT_EQ(ServerHolds(), "7181 x 26, 7182 x 12, 7184 x 3");

  // The button withdraws one Bless per click, pressed and released in one frame and held a quarter second.
  for (const bool held : {false, true}) {
    const size_t before = ServerLogCount("jewel bank withdrawal of 1 from row 0");
    if (held)
      driver_->ClickHeld(px(buttonLeft + 6.5f), py(buttonTop + 6.5f));
    else
      driver_->ClickInOneFrame(px(buttonLeft + 6.5f), py(buttonTop + 6.5f));
    ASSERT_TRUE(WaitForServerLog("jewel bank withdrawal of 1 from row 0")) << ServerLog();
    for (int i = 0; i < 50 && ServerLogCount("jewel bank withdrawal of 1 from row 0") == before; ++i)
      driver_->WaitForNextFrames(2);
    driver_->WaitForNextFrames(10);
    EXPECT_EQ(ServerLogCount("jewel bank withdrawal of 1 from row 0"), before + 1)
        << (held ? "a held click" : "a click in one frame") << " withdraws once\n" << ServerLog();
    EXPECT_TRUE(WindowAgreesWithServer()) << "the window shows " << WindowShows() << ", the server holds "
                                          << ServerHolds();
  }
  EXPECT_EQ(ServerHolds(), "7181 x 24, 7182 x 12, 7184 x 3");

  // A left click on the row opens the move box over the world.
  ASSERT_TRUE(ClickUntilLogged(px(windowLeft + 60), py(rowTop + 12), "[JEWELBANK] move box opened for kind")) << Log();
  // The box's card stands in the middle of the window in its dark gradient.
  const int cardRgb[3] = {17, 21, 30};
  const auto card = PanelColourShown(0.36, 0.44, 0.04, 0.05, cardRgb);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-move-box", card));
  // Its document and the sheets it links were read from the UI folder.
  EXPECT_EQ(Count("cannot be read"), 0u) << Log();
  EXPECT_EQ(Count("[RMLUI] nao abriu"), 0u) << Log();
  // Escape closes the box and leaves the jewel bank standing.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-move-box-closed", [&](const qx::test::ScreenPicture& p) { return !card(p); }));

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_jewel_bank_test
