// The atlas box: whole 8-pixel cells centred on the requested box, nine draws
// from the atlas row, and boxes smaller than two cells kept at two cells.
#include <gtest/gtest.h>

#include "tests/ui/KitTestSupport.h"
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

}  // namespace atlas_border_box_test
}  // namespace qx::ui::menupanels
