// The sample folder's repair button picture: the NPC shop and the inventory
// draw it with no caption, so each of its three frames (normal, over,
// pressed) carries a light hammer a player can see.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/StbImage.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/WrappedPictureReader.h"
#include "tools/writers/InventoryPictureWriter.h"

namespace qx::test {
namespace {

TEST(RepairButtonPicture, EveryFrameCarriesALightMark) {
  TempGameFolder folder;
  WriteInventoryPictures(folder.Path());
  client::graphics::DecodedImage image;
  ASSERT_TRUE(ReadWrappedPicture(folder, "Data/Interface/newui_repair_00.OZT", image));
  ASSERT_EQ(image.width, 36);
  ASSERT_EQ(image.height, 87);
  constexpr int kFrameHeight = 29;
  for (int frame = 0; frame < 3; ++frame) {
    int light = 0;
    for (int y = frame * kFrameHeight; y < (frame + 1) * kFrameHeight; ++y)
      for (int x = 0; x < image.width; ++x) {
        const uint8_t* texel = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
        if (texel[0] >= 230 && texel[1] >= 230 && texel[2] >= 230 && texel[3] != 0) ++light;
      }
    EXPECT_GT(light, 20) << "frame " << frame << " is a blank face";
  }
}

}  // namespace
}  // namespace qx::test
