// The jewel bank, end to end: in the world the inventory opens and J opens
// the jewel bank window beside it, listing the demo server's jewels; a right
// click on the first row deposits one jewel of its kind, and the demo
// server's new list reaches the window; a left click on the row opens the
// move box (its document needs the message-box panel, switched on for this
// run), drawn from the sheets of the UI folder, and Escape closes it. The pictures of the window and the box go
// beside the road's.
#include <gtest/gtest.h>

#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_jewel_bank_test {

// The window's plain title strip: a dark red.
bool IsJewelTitleRed(const uint8_t* rgba) { return rgba[0] > 60 && rgba[0] < 130 && rgba[1] < 35 && rgba[2] < 35; }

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
};

TEST_F(EndToEndJewelBank, TheButtonsWindowListsTheDemosJewelsAndARightClickDepositsOne) {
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
  const int stripX = px(windowLeft + 12.96f), stripY = py(30 + 27.36f);
  const int stripW = static_cast<int>(205 * ui.scaleX), stripH = static_cast<int>(20 * ui.scaleY);
  const int stripShare = stripW * stripH / 2;
  ASSERT_LT(qx::test::CountPixels(inventory.Region(stripX, stripY, stripW, stripH), IsJewelTitleRed), stripShare / 4)
      << "the window shows before J";
  constexpr unsigned long kKeyJ = 0x6A;
  qx::test::ScreenPicture bank;
  ASSERT_TRUE(PressKeyUntilShown(
      kKeyJ,
      [&](const qx::test::ScreenPicture& p) {
        return qx::test::CountPixels(p.Region(stripX, stripY, stripW, stripH), IsJewelTitleRed) > stripShare;
      },
      bank))
      << "J never opened the jewel bank\n" << Log();
  bank.WritePng(kCaptureFolder + "/jewel-bank-7-window.png");

  // The first row (the demo's Bless) lies 62.64 units below the window's top.
  driver_->RightClick(px(windowLeft + 60), py(30 + 62.64f + 12));
  ASSERT_TRUE(WaitForServerLog("jewel bank deposit into row 0")) << ServerLog() << Log();

  // A left click on the row opens the move box over the world.
  ASSERT_TRUE(ClickUntilLogged(px(windowLeft + 60), py(30 + 62.64f + 12), "[JEWELBANK] move box opened for kind"))
      << Log();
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
