// The item tooltip's configuration file, end to end: the sample folder's
// itemtooltip.json gives the hero's short sword a gold name, the sky-blue
// tier line the custom option record of the demo's Boreal room switches on
// (the road enters that room) and an orange end line. The pointer resting on the worn sword loads the file
// (its "[TOOLTIPJSON]" line) and shows the three colours beside the
// inventory; the picture goes beside the road's pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_tooltip_config_test {

// The inventory's equipment, in UI units from the window's top-left corner,
// and the UI width of an 800-pixel-wide window at scale 1.
constexpr int kInventoryWidth = 190, kUiWidth = 800;
// The right-hand slot: 46 x 66 units at (15, 87) of the inventory.
constexpr int kSwordX = 15 + 23, kSwordY = 87 + 33;
// Enough pixels of a colour for a line of text in it.
constexpr int kLinePixels = 12;

bool Near(const uint8_t* rgba, int r, int g, int b) {
  return std::abs(rgba[0] - r) <= 30 && std::abs(rgba[1] - g) <= 30 && std::abs(rgba[2] - b) <= 30;
}
bool Gold(const uint8_t* rgba) { return Near(rgba, 255, 215, 0); }
bool SkyBlue(const uint8_t* rgba) { return Near(rgba, 0, 176, 240); }
bool Orange(const uint8_t* rgba) { return Near(rgba, 229, 107, 10); }

class EndToEndTooltipConfig : public qx::test::EndToEndRun {
 protected:
  EndToEndTooltipConfig() : EndToEndRun("tooltipjson-") { borealRoom_ = true; }
};

TEST_F(EndToEndTooltipConfig, TheSwordShowsItsConfiguredLines) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();

  const double scale = static_cast<double>(windowWidth_) / kUiWidth;
  const int swordX = windowX_ + static_cast<int>((kUiWidth - kInventoryWidth + kSwordX) * scale);
  const int swordY = windowY_ + static_cast<int>(kSwordY * scale);
  // The tooltip hangs below the sword, centred on it.
  const int rx = swordX - static_cast<int>(160 * scale), ry = swordY;
  const int rw = static_cast<int>(320 * scale), rh = static_cast<int>(300 * scale);
  const qx::test::ScreenPicture before = shown.Region(rx, ry, rw, rh);
  const int goldBefore = qx::test::CountPixels(before, Gold);
  const int blueBefore = qx::test::CountPixels(before, SkyBlue);
  const int orangeBefore = qx::test::CountPixels(before, Orange);

  driver_->MoveTo(swordX, swordY);
  qx::test::ScreenPicture tooltip;
  const bool appeared = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        const qx::test::ScreenPicture r = p.Region(rx, ry, rw, rh);
        return qx::test::CountPixels(r, Gold) >= goldBefore + kLinePixels &&
               qx::test::CountPixels(r, SkyBlue) >= blueBefore + kLinePixels &&
               qx::test::CountPixels(r, Orange) >= orangeBefore + kLinePixels;
      },
      std::chrono::seconds(20), tooltip);
  tooltip.WritePng(kCaptureFolder + "/tooltipjson-8-sword.png");
  EXPECT_TRUE(appeared) << "the sword's tooltip showed no gold name, sky-blue tier line and orange end line\n"
                        << Log();
  EXPECT_TRUE(WaitForLog("[TOOLTIPJSON] 1 item(ns), 1 item(ns) com tier, ", kStepLimit)) << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_tooltip_config_test
