// The sample's item catalogue, end to end: Ctrl+K shows "Catalogo de itens"
// over the world with the items of the first section that holds any;
// choosing the next section in its combo box changes the rows; dragged by
// its header, closed and opened again, it stands where it was left.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_item_catalogue_test {

constexpr unsigned long kLetterK = 0x006B;
// In the window's units (x, y, w, h): the combo box, the second row of its
// open list (rows of 15 from 2 below the box) and the item list.
constexpr int kCombo[4] = {10, 32, 180, 20};
constexpr int kSecondSection[4] = {10, 32 + 20 + 2 + 15, 180, 15};
constexpr int kItemList[4] = {10, 60, 280, 250};
// The box's own text, and the open list's first row (lit as the chosen one).
constexpr int kComboText[4] = {12, 35, 100, 14};
constexpr int kFirstListRow[4] = {12, 32 + 20 + 3, 150, 12};
// Where the header is taken (window units), and how far it is dragged.
constexpr int kHeaderGrab[2] = {150, 10};
constexpr int kDragUnits[2] = {-160, 40};
// A strip of the window's bare background, right of the combo box.
constexpr int kBareStrip[4] = {200, 32, 90, 20};

class EndToEndItemCatalogue : public qx::test::EndToEndRun {
 protected:
  EndToEndItemCatalogue() : EndToEndRun("item-catalogue-") {}
};

TEST_F(EndToEndItemCatalogue, CtrlKListsASectionTheComboBoxSwitchesItAndItReopensWhereLeft) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  EXPECT_NE(Log().find("[SFLuaWindow] Loaded script: .\\Data\\Lua\\Windows\\catalogo.lua"), std::string::npos)
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ScriptWindowRect rect;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterK, "catalogo", rect)) << "Ctrl+K never opened the item catalogue\n" << Log();
  int x = rect.x, y = rect.y;
  const int w = rect.w, h = rect.h;
  const qx::client::UiScaleResult scale = HudLookSixScale();
  const auto sx = [&](int units) { return static_cast<int>(units * scale.scaleX); };
  const auto sy = [&](int units) { return static_cast<int>(units * scale.scaleY); };
  const auto region = [&](const qx::test::ScreenPicture& p, const int (&r)[4]) {
    return p.Region(windowX_ + sx(x + r[0]), windowY_ + sy(y + r[1]), sx(r[2]), sy(r[3]));
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-item-catalogue", WindowShownAt(sx(x), sy(y), sx(w), sy(h))));

  const qx::test::ScreenPicture shown = last_;
  ClickCentre(sx(x + kCombo[0]), sy(y + kCombo[1]), sx(kCombo[2]), sy(kCombo[3]));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7a-sections-listed", [&](const qx::test::ScreenPicture& p) {
    return region(p, kFirstListRow).ChangedShare(region(shown, kFirstListRow), 24) > 0.4;
  }));
  const qx::test::ScreenPicture listed = last_;
  ClickCentre(sx(x + kSecondSection[0]), sy(y + kSecondSection[1]), sx(kSecondSection[2]), sy(kSecondSection[3]));
  // The list closes over the new rows and the box names the new section.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7b-next-section", [&](const qx::test::ScreenPicture& p) {
    return region(p, kFirstListRow).ChangedShare(region(listed, kFirstListRow), 24) > 0.4 &&
           region(p, kComboText).ChangedShare(region(shown, kComboText), 24) > 0.02 &&
           region(p, kItemList).ChangedShare(region(shown, kItemList), 24) > 0.01;
  }));

  // The header pressed and moved in steps, then let go; Ctrl+K closes the
  // window where the drag left it and opens it there again.
  const int grabX = windowX_ + sx(x + kHeaderGrab[0]), grabY = windowY_ + sy(y + kHeaderGrab[1]);
  driver_->MoveTo(grabX, grabY);
  driver_->PressLeftAt(grabX, grabY);
  constexpr int kSteps = 6;
  for (int step = 1; step <= kSteps; ++step)
    driver_->MoveTo(grabX + sx(kDragUnits[0] * step / kSteps), grabY + sy(kDragUnits[1] * step / kSteps));
  driver_->ReleaseLeft();
  driver_->MoveTo(windowX_ + sx(x + w + 20), windowY_ + sy(y + h + 20));
  constexpr unsigned long kControlKey = 0xFFE3;
  const std::string closes = "[SFLuaWindow] Hot key closes catalogo";
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKeyWith(kControlKey, kLetterK); }, closes))
      << "Ctrl+K never closed the item catalogue\n"
      << Log();
  int leftX = 0, leftY = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(closes).c_str(), (closes + " at %d,%d").c_str(), &leftX, &leftY), 2) << Log();
  EXPECT_LT(leftX, x) << "the header's drag did not move the window";
  EXPECT_GT(leftY, y) << "the header's drag did not move the window";
  // Closed: the strip at the window's new place no longer shows its background.
  double bare[3];
  region(listed, kBareStrip).MeanColour(0, 0, sx(kBareStrip[2]), sy(kBareStrip[3]), bare);
  x = leftX, y = leftY;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7c-closed", [&](const qx::test::ScreenPicture& p) {
    double now[3];
    region(p, kBareStrip).MeanColour(0, 0, sx(kBareStrip[2]), sy(kBareStrip[3]), now);
    return std::abs(now[0] - bare[0]) + std::abs(now[1] - bare[1]) + std::abs(now[2] - bare[2]) > 60;
  }));
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterK, "catalogo", rect)) << "Ctrl+K never opened it again\n" << Log();
  EXPECT_EQ(rect.x, leftX);
  EXPECT_EQ(rect.y, leftY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7d-reopened-where-left", WindowShownAt(sx(x), sy(y), sx(w), sy(h))));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_item_catalogue_test
