// The inventory window, end to end: in the small world, once the demo
// server's notice box is closed, the I key opens the inventory on the right
// edge of the window over the world (equipment slots, grid and zen bar), and
// the picture goes beside the road's pictures.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/app/EndToEndRun.h"

namespace end_to_end_inventory_test {

constexpr unsigned long kKeyI = 0x69;
// Monsters walking by change little of the right edge; the window covers it.
constexpr double kOpenedShare = 0.4;

class EndToEndInventory : public qx::test::EndToEndRun {
 protected:
  EndToEndInventory() : EndToEndRun("inventory-") {}
};

TEST_F(EndToEndInventory, TheIKeyOpensTheInventoryOnTheRightEdge) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));

  // The demo server's notice box greets the hero; Escape closes it.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  // The window's column: the right quarter, above the HUD.
  const int x = windowX_ + windowWidth_ * 3 / 4;
  const int w = windowWidth_ / 4 - 4;
  const int h = windowHeight_ * 2 / 3;
  const qx::test::ScreenPicture before = world.Region(x, windowY_, w, h);
  const auto opened = [&](const qx::test::ScreenPicture& p) {
    return p.Region(x, windowY_, w, h).ChangedShare(before, 24) > kOpenedShare;
  };
  qx::test::ScreenPicture shown;
  bool open = false;
  // A slow frame may take the tap before the box has gone: then it is made again.
  for (int attempt = 0; attempt < 3 && !open; ++attempt) {
    driver_->PressKey(kKeyI);
    open = driver_->CaptureWhen(opened, std::chrono::seconds(15), shown);
  }
  shown.WritePng(kCaptureFolder + "/inventory-7-open.png");
  EXPECT_TRUE(open) << "the I key never opened the inventory\n" << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_inventory_test
