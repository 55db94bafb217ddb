// The item tooltip, end to end: with the inventory open in the small world,
// the pointer resting on the shield in the grid shows its tooltip beside
// the window (name, defence, durability and requirements), the worn ancient
// armour's tooltip goes on with its set's options, and the pictures go
// beside the road's pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_item_tooltip_test {

// The box covers most of the cells right of the shield.
constexpr double kTooltipShare = 0.5;
// The inventory's grid, in UI units from the window's top-left corner, and
// the UI width of an 800-pixel-wide window at scale 1.
constexpr int kInventoryWidth = 190, kGridX = 15, kGridY = 200, kUiWidth = 800;

class EndToEndItemTooltip : public qx::test::EndToEndRun {
 protected:
  EndToEndItemTooltip() : EndToEndRun("tooltip-") {}
};

TEST_F(EndToEndItemTooltip, ThePointerOnAnInventoryItemShowsItsTooltip) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  qx::test::ScreenPicture shown;
  const bool open = OpenInventory(world, shown);
  ASSERT_TRUE(open) << "the I key never opened the inventory\n" << Log();

  // The shield (2 x 2 cells) lies in grid row 1, column 0.
  const double scale = static_cast<double>(windowWidth_) / kUiWidth;
  const int gridX = windowX_ + static_cast<int>((kUiWidth - kInventoryWidth + kGridX) * scale);
  const int gridY = windowY_ + static_cast<int>(kGridY * scale);
  const int shieldX = gridX + static_cast<int>(20 * scale), shieldY = gridY + static_cast<int>(40 * scale);
  // The tooltip hangs 20 units below the shield's top, centred on it, over
  // the grid's cells right of the shield: a part of the window no walking
  // monster changes.
  const int bx = gridX + static_cast<int>(45 * scale);
  const int by = gridY + static_cast<int>(50 * scale);
  const int bw = static_cast<int>(40 * scale), bh = static_cast<int>(60 * scale);
  const qx::test::ScreenPicture open_ = shown.Region(bx, by, bw, bh);
  driver_->MoveTo(shieldX, shieldY);
  qx::test::ScreenPicture tooltip;
  const bool appeared = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return p.Region(bx, by, bw, bh).ChangedShare(open_, 24) > kTooltipShare; },
      std::chrono::seconds(15), tooltip);
  tooltip.WritePng(kCaptureFolder + "/tooltip-8-shield.png");
  EXPECT_TRUE(appeared) << "no tooltip showed over the shield\n" << Log();

  // The worn armour (slot 3, 46 x 66 units at (75, 87) in the window) is an
  // ancient set piece: its tooltip goes on with the set's options below the
  // armour, over the slots under it.
  const int armourX = windowX_ + static_cast<int>((kUiWidth - kInventoryWidth + 98) * scale);
  const int armourY = windowY_ + static_cast<int>(120 * scale);
  const int ax = armourX - static_cast<int>(20 * scale), ay = windowY_ + static_cast<int>(150 * scale);
  const qx::test::ScreenPicture below = shown.Region(ax, ay, bw, bh);
  driver_->MoveTo(armourX, armourY);
  qx::test::ScreenPicture armour;
  const bool armourShown = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return p.Region(ax, ay, bw, bh).ChangedShare(below, 24) > kTooltipShare; },
      std::chrono::seconds(15), armour);
  armour.WritePng(kCaptureFolder + "/tooltip-9-armour.png");
  EXPECT_TRUE(armourShown) << "no tooltip showed over the worn armour\n" << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The bow hero's weapon slot (slot 0, 46 x 66 units at (15, 87)) and the
// other hand's (slot 1, at (135, 87)), where her bow and quiver are: the
// pointer on each shows its tooltip below the slot, over the slots under it.
TEST_F(EndToEndItemTooltip, TheBowHerosBowAndQuiverShowTheirTooltips) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAs(2, hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();
  const double scale = static_cast<double>(windowWidth_) / kUiWidth;
  const int left = windowX_ + static_cast<int>((kUiWidth - kInventoryWidth) * scale);
  const int bw = static_cast<int>(40 * scale), bh = static_cast<int>(50 * scale);
  for (const auto& [slotX, name] : {std::pair{15, "bow"}, std::pair{135, "quiver"}}) {
    SCOPED_TRACE(name);
    const int x = left + static_cast<int>((slotX + 23) * scale), y = windowY_ + static_cast<int>(120 * scale);
    const int bx = x - bw / 2, by = windowY_ + static_cast<int>(150 * scale);
    // The slots under it as they stand, the pointer away, just before it
    // goes there: the picture the I key's wait ended on can be the window's
    // first frame, drawn before the screen clamp moved it two units in from
    // the edges, and its edges then differ from every later frame.
    driver_->WaitForNextFrames(2);
    const qx::test::ScreenPicture below = driver_->Capture().Region(bx, by, bw, bh);
    driver_->MoveTo(x, y);
    qx::test::ScreenPicture tooltip;
    const bool appeared = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return p.Region(bx, by, bw, bh).ChangedShare(below, 24) > kTooltipShare; },
        std::chrono::seconds(15), tooltip);
    tooltip.WritePng(kCaptureFolder + "/tooltip-10-" + name + ".png");
    EXPECT_TRUE(appeared) << "no tooltip showed over the " << name << "\n" << Log();
    driver_->MoveTo(left - 40, y);
    ASSERT_TRUE(driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return p.Region(bx, by, bw, bh).ChangedShare(below, 24) < 0.05; },
        std::chrono::seconds(15), tooltip))
        << "the tooltip never went with the pointer";
  }
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_item_tooltip_test
