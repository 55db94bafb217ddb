// The bars and framed box of the newer windows on the recording draw layer:
// where each piece goes, from which atlas, and the middle a too narrow bar
// passes on.
#include "ui/kit/RowBars.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/KitTestSupport.h"

namespace qx::ui {
namespace row_bars_test {

struct Rect {
  float x, y, w, h;
};

class RowBarsTest : public kittest::KitFixture {
 protected:
  // Also checks, without stopping the test, that every recorded quad uses the given atlas. The
  // rectangles keep the draw order, which the expected lists depend on.
  std::vector<Rect> Pieces(int32_t texture) const {
    std::vector<Rect> out;
    for (const kittest::DrawCall& c : draw.Quads()) {
      EXPECT_EQ(c.texture, texture);
      out.push_back({c.x, c.y, c.w, c.h});
    }
    return out;
  }
  static void ExpectPieces(const std::vector<Rect>& got, const std::vector<Rect>& want, const char* why) {
    // A count mismatch ends this helper before the loop can index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(got.size(), want.size()) << why;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_FLOAT_EQ(got[i].x, want[i].x) << why << " piece " << i;
      EXPECT_FLOAT_EQ(got[i].y, want[i].y) << why << " piece " << i;
      EXPECT_FLOAT_EQ(got[i].w, want[i].w) << why << " piece " << i;
      EXPECT_FLOAT_EQ(got[i].h, want[i].h) << why << " piece " << i;
    }
  }
};

// Pieces are listed as left cap, right cap, middle for a 100 x 18 bar at (10, 20). With 6-unit
// caps the right one starts at 10 + 100 - 6 = 104 and the middle keeps 100 - 12 = 88; with 18-unit
// caps these become 92 and 64.
TEST_F(RowBarsTest, EachBarIsTwoCapsAndAMiddle) {
  const struct {
    const char* why;
    void (*draw)(float, float, float, float, bool);
    std::vector<Rect> pieces;
  } cases[] = {
      {"a list row has 6-unit caps", RenderRowBar, {{10, 20, 6, 18}, {104, 20, 6, 18}, {16, 20, 88, 18}}},
      {"a selected row has caps as wide as it is high", RenderRowSelected,
       {{10, 20, 18, 18}, {92, 20, 18, 18}, {28, 20, 64, 18}}},
      {"so has the hovered row", RenderRowHover, {{10, 20, 18, 18}, {92, 20, 18, 18}, {28, 20, 64, 18}}},
      {"and a tab", RenderRowTab, {{10, 20, 18, 18}, {92, 20, 18, 18}, {28, 20, 64, 18}}},
  };
  for (const auto& c : cases) {
    draw.calls.clear();
    c.draw(10, 20, 100, 18, true);
    ExpectPieces(Pieces(kActionControlTexture), c.pieces, c.why);
  }
  draw.calls.clear();
  // Two 6-unit caps need 12 units but the bar has 8, so the middle, drawn third, gets 8 - 12 = -4.
  RenderRowBar(0, 0, 8, 10, true);
  ASSERT_EQ(draw.Quads().size(), 3u);
  EXPECT_FLOAT_EQ(draw.Quads()[2].w, -4) << "a bar narrower than its caps passes a negative middle on";
}

TEST_F(RowBarsTest, TheFrameBoxIsNineSlices) {
  // The border is 6 units thick: the fill is 60 - 12 = 48 by 40 - 12 = 28, the right column starts
  // at 100 + 60 - 6 = 154 and the bottom row at 50 + 40 - 6 = 84.
  RenderFrameBox(100, 50, 60, 40, false);
  ExpectPieces(Pieces(kFrameBoxTexture),
               {{106, 56, 48, 28},
                {100, 50, 6, 6},
                {154, 50, 6, 6},
                {100, 84, 6, 6},
                {154, 84, 6, 6},
                {106, 50, 48, 6},
                {106, 84, 48, 6},
                {100, 56, 6, 28},
                {154, 56, 6, 28}},
               "fill, corners, top and bottom, left and right");
  for (const kittest::DrawCall& c : draw.Quads()) EXPECT_FALSE(c.scaled) << "in window pixels";
}

}  // namespace row_bars_test
}  // namespace qx::ui
