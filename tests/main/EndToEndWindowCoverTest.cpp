// A window dragged over the inventory, end to end: with the inventory open at
// the right edge and the character sheet beside it, the sheet's title strip
// is pressed and the sheet dragged right over the inventory's grid; the red
// healing potions of the grid's first cell, drawn as a model before, no
// longer show through the sheet that covers them (the sheet in its classic
// form). The inventory dragged left by its own title strip takes the
// potions' model along to its grid's new place. The pictures go beside the
// road's pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/ClientWindowContext.h"
#include "tests/main/EndToEndRun.h"

namespace end_to_end_window_cover_test {

// The inventory is 190 units wide at the right edge, its grid 15 units in
// and 200 down in cells of 20; the sheet, 190 units wide, stands left of it.
constexpr float kInventoryWidth = 190, kGridLeft = 15, kGridTop = 200, kCell = 20, kSheetWidth = 190;
// How far right the sheet is dragged: its right part then covers the
// inventory's grid from its first column on.
constexpr float kDragUnits = 150;

// The pixels of the picture that show the sample's red potion model.
int PotionRedPixels(const qx::test::ScreenPicture& p) {
  int n = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    if (p.rgba[i] > 120 && p.rgba[i + 1] < 80 && p.rgba[i + 2] < 80 && p.rgba[i] > 2 * p.rgba[i + 1]) ++n;
  return n;
}

class EndToEndWindowCover : public qx::test::EndToEndRun {
 protected:
  EndToEndWindowCover() : EndToEndRun("cover-") {
    // The classic sheet, a window of the placement registry that its title
    // strip drags (the sample's HTML form of it is a panel of its own).
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      std::string config = folder.ReadText("Data/Custom/config.ini");
      const size_t key = config.find("CharInfo=1");
      if (key != std::string::npos) config.replace(key, 10, "CharInfo=0");
      folder.WriteText("Data/Custom/config.ini", config);
    };
  }
};

TEST_F(EndToEndWindowCover, ASheetDraggedOverTheInventoryHidesTheModelsItCovers) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float inventoryLeft = ui.virtualWidth - kInventoryWidth;
  const int cellX = windowX_ + px(inventoryLeft + kGridLeft), cellY = windowY_ + py(kGridTop);
  const int cellW = px(kCell), cellH = py(kCell);
  const auto potionShown = [&](const qx::test::ScreenPicture& p) {
    return PotionRedPixels(p.Region(cellX, cellY, cellW, cellH)) > cellW * cellH / 20;
  };

  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();
  qx::test::ScreenPicture potion;
  ASSERT_TRUE(driver_->CaptureWhen(potionShown, kStepLimit, potion))
      << "the potions' model never showed in the first cell\n"
      << Log();

  // C opens the sheet left of the inventory: the part of the screen it takes changes.
  const float sheetLeft = inventoryLeft - kSheetWidth;
  const int sheetX = windowX_ + px(sheetLeft), sheetW = px(kSheetWidth), sheetH = py(300);
  const qx::test::ScreenPicture before = potion.Region(sheetX, windowY_, sheetW, sheetH);
  qx::test::ScreenPicture sheet;
  const bool opened = PressKeyUntilShown(
      'c',
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(sheetX, windowY_, sheetW, sheetH).ChangedShare(before, 24) > 0.5;
      },
      sheet);
  sheet.WritePng(kCaptureFolder + "/cover-7-sheet-beside.png");
  ASSERT_TRUE(opened) << "C never opened the character sheet\n" << Log();
  EXPECT_TRUE(potionShown(sheet)) << "the sheet beside the inventory covers none of its cells";

  // The sheet's title strip pressed and moved right in steps, each shown by
  // the client before the next, then let go.
  const int grabX = windowX_ + px(sheetLeft + kSheetWidth / 2), grabY = windowY_ + py(8);
  driver_->MoveTo(grabX, grabY);
  driver_->PressLeftAt(grabX, grabY);
  constexpr int kSteps = 6;
  for (int step = 1; step <= kSteps; ++step) {
    driver_->MoveTo(grabX + px(kDragUnits * static_cast<float>(step) / kSteps), grabY);
  }
  driver_->ReleaseLeft();
  driver_->MoveTo(windowX_ + px(ui.virtualWidth / 3), windowY_ + py(ui.virtualHeight / 3));

  qx::test::ScreenPicture covered;
  const bool hidden = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return !potionShown(p) &&
               p.Region(cellX, cellY, cellW, cellH).ChangedShare(potion.Region(cellX, cellY, cellW, cellH), 24) > 0.5;
      },
      kStepLimit, covered);
  covered.WritePng(kCaptureFolder + "/cover-8-sheet-over-inventory.png");
  EXPECT_TRUE(hidden) << "the dragged sheet did not hide the potions' model it covers\n" << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndWindowCover, ADraggedInventoryTakesItsItemModelsAlong) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float inventoryLeft = ui.virtualWidth - kInventoryWidth;
  const int cellW = px(kCell), cellH = py(kCell);
  const auto potionAt = [&](const qx::test::ScreenPicture& p, float left) {
    return PotionRedPixels(p.Region(windowX_ + px(left + kGridLeft), windowY_ + py(kGridTop), cellW, cellH)) >
           cellW * cellH / 20;
  };
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();
  qx::test::ScreenPicture potion;
  ASSERT_TRUE(driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return potionAt(p, inventoryLeft); },
                                   kStepLimit, potion))
      << "the potions' model never showed in the first cell\n"
      << Log();

  const int grabX = windowX_ + px(inventoryLeft + kInventoryWidth / 2), grabY = windowY_ + py(8);
  driver_->MoveTo(grabX, grabY);
  driver_->PressLeftAt(grabX, grabY);
  constexpr int kSteps = 6;
  for (int step = 1; step <= kSteps; ++step) {
    driver_->MoveTo(grabX - px(kDragUnits * static_cast<float>(step) / kSteps), grabY);
  }
  driver_->ReleaseLeft();
  driver_->MoveTo(windowX_ + px(ui.virtualWidth / 3), windowY_ + py(ui.virtualHeight / 3));
  qx::test::ScreenPicture moved;
  const bool along = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return potionAt(p, inventoryLeft - kDragUnits); }, kStepLimit, moved);
  moved.WritePng(kCaptureFolder + "/cover-9-inventory-dragged.png");
  EXPECT_TRUE(along) << "the potions' model did not go along with the dragged inventory\n" << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_window_cover_test
