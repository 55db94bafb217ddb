// The HTML item windows, end to end, on the sample folder with its item
// panels switched on (make_sample_folder --html-items): the inventory's
// frame and grid show as their documents and the pointer on the shield
// shows the tooltip document; the pictures go beside the road's pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "tests/main/EndToEndRun.h"
#include "tools/writers/ItemDocumentWriter.h"

namespace end_to_end_html_items_test {

constexpr double kTooltipShare = 0.4;
constexpr int kInventoryWidth = 190, kGridX = 15, kGridY = 200, kUiWidth = 800;

class EndToEndHtmlItems : public qx::test::EndToEndRun {
 protected:
  EndToEndHtmlItems() : EndToEndRun("html-items-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::test::EnableItemPanels(folder.Path()); };
  }
};

// The share of the region's pixels within tolerance of the colour.
double ShareNear(const qx::test::ScreenPicture& p, int r, int g, int b, int tolerance) {
  int near = 0, all = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
      ++all;
      if (std::abs(c[0] - r) <= tolerance && std::abs(c[1] - g) <= tolerance && std::abs(c[2] - b) <= tolerance) ++near;
    }
  return all == 0 ? 0 : static_cast<double>(near) / all;
}

TEST_F(EndToEndHtmlItems, TheInventoryGridAndTooltipShowAsDocuments) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();
  shown.WritePng(kCaptureFolder + "/html-items-1-inventory.png");

  const double scale = static_cast<double>(windowWidth_) / kUiWidth;
  const int gridX = windowX_ + static_cast<int>((kUiWidth - kInventoryWidth + kGridX) * scale);
  const int gridY = windowY_ + static_cast<int>(kGridY * scale);
  // The grid's sixth row lies empty (the loose jewels fill the last two):
  // the document's empty cells.
  const qx::test::ScreenPicture emptyRow =
      shown.Region(gridX + static_cast<int>(2 * scale), gridY + static_cast<int>(102 * scale),
                   static_cast<int>(150 * scale), static_cast<int>(14 * scale));
  EXPECT_GT(ShareNear(emptyRow, 0x15, 0x12, 0x0e, 12), 0.5) << "the grid's empty cells are not the document's";

  const int shieldX = gridX + static_cast<int>(20 * scale), shieldY = gridY + static_cast<int>(40 * scale);
  // The box (about 260 pixels wide, centred on the shield, clamped inside
  // the window) covers the grid's right part, where its text does not reach.
  const int bx = gridX + static_cast<int>(102 * scale);
  const int by = gridY + static_cast<int>(60 * scale);
  const int bw = static_cast<int>(30 * scale), bh = static_cast<int>(40 * scale);
  // The document's fill (#0b1424f0, drawn about 22, 29, 38 over the cells) there.
  const auto boxShown = [&](const qx::test::ScreenPicture& p) {
    return ShareNear(p.Region(bx, by, bw, bh), 22, 29, 38, 12) > kTooltipShare;
  };
  EXPECT_FALSE(boxShown(shown)) << "the grid's cells are not the tooltip's fill";
  driver_->MoveTo(shieldX, shieldY);
  qx::test::ScreenPicture tooltip;
  const bool appeared = driver_->CaptureWhen(boxShown, std::chrono::seconds(15), tooltip);
  tooltip.WritePng(kCaptureFolder + "/html-items-2-tooltip.png");
  double mean[3] = {};
  tooltip.MeanColour(bx, by, bw, bh, mean);
  EXPECT_TRUE(appeared) << "no tooltip document showed over the shield: the box at (" << bx << ", " << by
                        << ") is " << mean[0] << ", " << mean[1] << ", " << mean[2] << "\n"
                        << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_html_items_test
