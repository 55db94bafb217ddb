// The inventory grid's frame pieces of the sample folder, laid where the grid
// draws them (texel for texel, 14 units thick, from 4 left of the grid, 3
// above it, 9 inside its right edge and 8 inside its bottom): opaque round
// the grid, clear over every cell, so no item icon is half hidden under the
// frame. The use-box frames outline a switched-on toggle item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/StbImage.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/WrappedPictureReader.h"
#include "tools/writers/InventoryPictureWriter.h"

namespace qx::test {
namespace {

TEST(InventoryFramePictures, TheFrameCoversTheGridsEdgeAndNoCell) {
  TempGameFolder folder;
  WriteInventoryPictures(folder.Path());
  // An 8 x 8 grid of 20-unit cells at the origin; each piece at its place.
  constexpr int kSide = 160;
  const struct {
    const char* file;
    int x, y, width, height;  // where the grid draws it
  } pieces[] = {
      {"newui_item_table01(L)", -4, -3, 14, 14},          {"newui_item_table01(R)", kSide - 9, -3, 14, 14},
      {"newui_item_table02(L)", -4, kSide - 8, 14, 14},   {"newui_item_table02(R)", kSide - 9, kSide - 8, 14, 14},
      {"newui_item_table03(Up)", 10, -3, kSide - 19, 14}, {"newui_item_table03(Dw)", 10, kSide - 8, kSide - 19, 14},
      {"newui_item_table03(L)", -4, 11, 14, kSide - 19},  {"newui_item_table03(R)", kSide - 9, 11, 14, kSide - 19},
  };
  for (const auto& piece : pieces) {
    client::graphics::DecodedImage image;
    ASSERT_TRUE(ReadWrappedPicture(folder, std::string("Data/Interface/") + piece.file + ".OZT", image)) << piece.file;
    int overCells = 0, outside = 0, opaqueOutside = 0;
    for (int dy = 0; dy < piece.height; ++dy)
      for (int dx = 0; dx < piece.width; ++dx) {
        // The texture's last texel stretches past its size, as a clamped texture does.
        const int tx = std::min(dx, image.width - 1), ty = std::min(dy, image.height - 1);
        const uint8_t alpha = image.pixels[(static_cast<size_t>(ty) * image.width + tx) * 4 + 3];
        const int x = piece.x + dx, y = piece.y + dy;
        const bool inGrid = x >= 0 && y >= 0 && x < kSide && y < kSide;
        if (inGrid) overCells += alpha != 0 ? 1 : 0;
        if (!inGrid) ++outside, opaqueOutside += alpha != 0 ? 1 : 0;
      }
    EXPECT_EQ(overCells, 0) << piece.file << " covers " << overCells << " units of the cells";
    EXPECT_EQ(opaqueOutside, outside) << piece.file << " leaves a gap in the frame";
  }
}

// The use-box frames of a switched-on toggle item: a rim along the item's
// outline and clear inside, so the frames of a tall item's rows meet in one
// outline and the item shows through.
TEST(InventoryFramePictures, TheUseBoxFramesOutlineTheItemAndLeaveItsMiddleClear) {
  TempGameFolder folder;
  WriteInventoryPictures(folder.Path());
  const struct {
    int file;
    bool top, bottom;
  } frames[] = {{0, true, true}, {1, true, false}, {2, false, true}};
  for (const auto& f : frames) {
    client::graphics::DecodedImage image;
    ASSERT_TRUE(ReadWrappedPicture(folder, kUseBoxFiles[f.file], image)) << kUseBoxFiles[f.file];
    ASSERT_EQ(image.width, 21);
    ASSERT_EQ(image.height, 21);
    const auto alpha = [&](int x, int y) { return image.pixels[(static_cast<size_t>(y) * 21 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(10, 10), 0) << kUseBoxFiles[f.file] << ": the middle is clear";
    EXPECT_EQ(alpha(0, 10), 255) << kUseBoxFiles[f.file] << ": the sides carry the rim";
    EXPECT_EQ(alpha(20, 10), 255) << kUseBoxFiles[f.file];
    EXPECT_EQ(alpha(10, 0) == 255, f.top) << kUseBoxFiles[f.file] << ": the top edge";
    EXPECT_EQ(alpha(10, 20) == 255, f.bottom) << kUseBoxFiles[f.file] << ": the bottom edge";
  }
}

}  // namespace
}  // namespace qx::test
