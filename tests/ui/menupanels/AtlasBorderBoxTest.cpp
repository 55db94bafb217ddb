// The atlas box: whole 8-pixel cells centred on the requested box, nine draws
// from the atlas row, and boxes smaller than two cells kept at two cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/KitTestSupport.h"
#include "tools/writers/KitPictureWriter.h"
#include "ui/menupanels/AtlasBorderBox.h"

namespace qx::ui::menupanels {
namespace atlas_border_box_test {

struct BoxCase {
  const char* name;
  float x, y, w, h;
  float left, top, innerW, innerH;
};

class AtlasBoxSizes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(AtlasBoxSizes, CornersEdgesAndFillFollowTheRoundedBox) {
  const BoxCase& c = GetParam();
  const auto pieces = AtlasBorderBoxPieces(c.x, c.y, c.w, c.h);
  const AtlasPiece& topLeft = pieces[0];
  EXPECT_FLOAT_EQ(topLeft.x, c.left);
  EXPECT_FLOAT_EQ(topLeft.y, c.top);
  const AtlasPiece& fill = pieces[8];
  EXPECT_FLOAT_EQ(fill.x, c.left + 8);
  EXPECT_FLOAT_EQ(fill.y, c.top + 8);
  EXPECT_FLOAT_EQ(fill.w, c.innerW);
  EXPECT_FLOAT_EQ(fill.h, c.innerH);
  // Bottom-right corner closes the box.
  EXPECT_FLOAT_EQ(pieces[5].x, c.left + 8 + c.innerW);
  EXPECT_FLOAT_EQ(pieces[5].y, c.top + 8 + c.innerH);
  for (const AtlasPiece& p : pieces) {
    EXPECT_GE(p.w, 0.0f);
    EXPECT_GE(p.h, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, AtlasBoxSizes,
    ::testing::Values(BoxCase{"RoundedUpAndCentred", 10, 10, 100, 30, 8, 9, 88, 16},
                      BoxCase{"WholeCellsStayInPlace", 20, 40, 64, 24, 20, 40, 48, 8},
                      BoxCase{"SixteenHasNoInnerPiece", 0, 0, 16, 40, 0, 0, 0, 24},
                      BoxCase{"TooSmallIsClampedToTwoCells", 50, 50, 5, 3, 44.5f, 43.5f, 0, 0},
                      BoxCase{"NegativeSizeIsClampedToo", 0, 0, -20, 9, -18, -3.5f, 0, 0}),
    [](const ::testing::TestParamInfo<BoxCase>& p) { return std::string(p.param.name); });

TEST(AtlasBoxCells, EachPieceTakesItsWholeCellOfTheAtlasRow) {
  const auto pieces = AtlasBorderBoxPieces(0, 0, 40, 40);
  const float sources[9] = {880, 910, 940, 920, 860, 900, 870, 890, 930};
  for (size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(pieces[i].su, sources[i]);
    EXPECT_FLOAT_EQ(pieces[i].sv, 71);
    EXPECT_FLOAT_EQ(pieces[i].sw, i == 8 ? 9 : 8) << "the fill cell is 9 wide";
    EXPECT_FLOAT_EQ(pieces[i].sh, 8);
  }
}

class AtlasBoxDrawing : public kittest::KitFixture {};

TEST_F(AtlasBoxDrawing, NineWindowPixelDrawsOfTheGivenTexture) {
  ASSERT_TRUE(kittest::LoadTestTexture(31799, 1024, 128));
  DrawAtlasBorderBox(31799, 10, 10, 100, 30);
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 9u);
  for (const kittest::DrawCall& q : quads) {
    EXPECT_EQ(q.texture, 31799);
    EXPECT_FALSE(q.scaled) << "window pixels, no UI scaling";
  }
  EXPECT_FLOAT_EQ(quads[0].x, 8);
  EXPECT_FLOAT_EQ(quads[0].y, 9);
  EXPECT_FLOAT_EQ(quads[8].w, 88);
  EXPECT_FLOAT_EQ(quads[8].h, 16);
}

// The sample game folder's atlas: its cells (x 860 to 948 on texel row 71,
// 8 rows high) and the texel rows next to them, which linear filtering reads
// at a stretched cell's ends, are the box's one colour. When the picture's
// light rim was the cells' last row, the stretched fill drew a light band over
// the chat command box's lowest row and the edges a line through its letters.
TEST(AtlasBoxSamplePicture, TheCellsAndTheirNeighbourRowsHoldNoRim) {
  constexpr int kWidth = 960;
  const std::vector<uint8_t> rgba = qx::test::KitPicturePixels("Data/Interface/HUD/hudPlayerName_I1.OZT");
  ASSERT_GE(rgba.size(), static_cast<size_t>(kWidth) * 80 * 4);
  const auto texel = [&](int x, int y) {
    const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
    return std::vector<uint8_t>(rgba.begin() + static_cast<std::ptrdiff_t>(i),
                                rgba.begin() + static_cast<std::ptrdiff_t>(i + 4));
  };
  const std::vector<uint8_t> body = texel(900, 75);
  for (int y = 70; y <= 79; ++y)
    for (int x = 859; x <= 949; ++x) ASSERT_EQ(texel(x, y), body) << "texel " << x << "," << y;
}

}  // namespace atlas_border_box_test
}  // namespace qx::ui::menupanels
