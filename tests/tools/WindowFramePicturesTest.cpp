// The classic window frame's lower edge of the sample folder, laid where the
// 190 x 429 windows draw it (at y + 384, 45 units high): the rows and buttons
// that reach into it (the duel room list's fourth "Assistir" button, 23 units
// from y + 370) lie over the window's back, clear of the piece, the band
// under them closes the frame from the back's foot on, and the piece's sides
// are as wide as the side borders' rims above them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/StbImage.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/WrappedPictureReader.h"
#include "tools/writers/KitPictureWriter.h"

namespace qx::test {
namespace {

TEST(WindowFramePictures, TheLowerEdgeLeavesTheLastButtonOnTheBackAndClosesTheFrame) {
  TempGameFolder folder;
  WriteKitPictures(folder.Path());
  client::graphics::DecodedImage image;
  ASSERT_TRUE(ReadWrappedPicture(folder, "Data/Interface/newui_item_back03.OZT", image));
  ASSERT_EQ(image.width, 190);
  ASSERT_EQ(image.height, 45);
  const auto alpha = [&](int x, int y) { return image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3]; };
  // The fourth button: (x + 68, y + 370), 53 x 23, so rows 0..8 of the piece from x 68 to 120.
  int overButton = 0;
  for (int y = 0; y < 370 + 23 - 384; ++y)
    for (int x = 68; x < 68 + 53; ++x) overButton += alpha(x, y) != 0 ? 1 : 0;
  EXPECT_EQ(overButton, 0) << "the frame's lower edge covers " << overButton << " units of the last button";
  // The back (186 x 391 from y + 28) ends at y + 419; the band under it is opaque across the window.
  int gaps = 0;
  for (int y = 419 - 384; y < 45; ++y)
    for (int x = 0; x < 190; ++x) gaps += alpha(x, y) == 0 ? 1 : 0;
  EXPECT_EQ(gaps, 0) << "the frame's bottom band has " << gaps << " clear units";
  // The sides run down to the band, four columns wide as the side borders' rims.
  for (int y = 0; y < 45; ++y)
    for (int x = 0; x < 4; ++x) {
      EXPECT_NE(alpha(x, y), 0) << "left side, column " << x << ", row " << y;
      EXPECT_NE(alpha(189 - x, y), 0) << "right side, column " << 189 - x << ", row " << y;
    }
}

}  // namespace
}  // namespace qx::test
