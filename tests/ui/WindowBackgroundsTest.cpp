// The side-window back and the framed box on the recording layer, and the
// play area's width as a table over the open windows.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/items/PlayAreaWidth.h"
#include "ui/items/WindowBackgrounds.h"
#include "ui/kit/KitNeighbours.h"

namespace qx::ui::kittest {
namespace window_backgrounds_test {

// Adds nothing to KitFixture and exists to group the drawing tests. The play area table below uses
// a plain TEST, since it only computes numbers and needs no recorder.
class WindowBackgroundsTest : public KitFixture {};

TEST_F(WindowBackgroundsTest, TheSideWindowBackStacksItsTwoPicturesAndTheLineOnlyWhenAsked) {
  RenderWindowBack(450, 0, 0);
  std::vector<DrawCall> quads = draw.Quads();
  // A fatal assert, because the checks below index the vector and would read past its end if a
  // picture were missing.
  ASSERT_EQ(quads.size(), 2u) << "bottom 0 draws no line; the kit hook draws the back";
  EXPECT_EQ(quads[0].texture, assets::BITMAP_INVENTORY);
  EXPECT_FLOAT_EQ(quads[0].x, 450);
  EXPECT_FLOAT_EQ(quads[0].h, 256);
  // 0.7421875 is 190/256, the window's width of 190 as a share of 256.
  EXPECT_FLOAT_EQ(quads[0].uw, 0.7421875f);
  EXPECT_FLOAT_EQ(quads[0].vh, 1.0f);
  EXPECT_EQ(quads[1].texture, assets::BITMAP_INVENTORY + 1);
  EXPECT_FLOAT_EQ(quads[1].y, 256);
  EXPECT_FLOAT_EQ(quads[1].h, 177);
  // The second picture starts where the first ends and shows 177/256 of its height, so the back is
  // 256 + 177 = 433 high.
  EXPECT_FLOAT_EQ(quads[1].vh, 0.69140625f);

  // The recorder keeps adding calls, so without this the first back's two quads would shift the
  // indices below.
  draw.calls.clear();
  RenderSideWindowBack(450, 10, 380);
  quads = draw.Quads();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[2].texture, kTradingLineTexture);
  // The line's y is the window's y plus the bottom argument: 10 + 380 = 390. As the third quad it
  // lands on top of both pictures.
  EXPECT_FLOAT_EQ(quads[2].y, 390);
  EXPECT_FLOAT_EQ(quads[2].w, 190);
  EXPECT_FLOAT_EQ(quads[2].h, 10);
  EXPECT_FLOAT_EQ(quads[2].vh, 0.625f);
}

TEST_F(WindowBackgroundsTest, TheFramedBoxFillsByStyleAndAlwaysDrawsItsFourEdges) {
  struct Case {
    const char* why;
    int style;
    bool filled;
    float r, a;
  };
  const Case cases[] = {
      {"style 0 draws only the edges", 0, false, 0, 0},
      {"style 1 is the light grey at 200 of 255", 1, true, 146.0f / 255.0f, 200.0f / 255.0f},
      {"style 2 is black at 0.4", 2, true, 0, 0.4f},
      {"style 4 is black at 0.8", 4, true, 0, 0.8f},
      {"an unknown style draws no fill", 7, false, 0, 0},
  };
  for (const Case& c : cases) {
    draw.calls.clear();
    RenderFramedBox(10, 20, 100, 50, c.style);
    const std::vector<DrawCall> rects = draw.OfKind("rect");
    ASSERT_EQ(rects.size(), c.filled ? 1u : 0u) << c.why;
    if (c.filled) {
      const std::vector<DrawCall> colours = draw.OfKind("setcolor");
      // One call sets the fill colour and a second restores white; without the second, whatever is
      // drawn next would be tinted.
      ASSERT_EQ(colours.size(), 2u) << c.why;
      EXPECT_FLOAT_EQ(colours[0].r, c.r) << c.why;
      EXPECT_FLOAT_EQ(colours[0].a, c.a) << c.why;
      EXPECT_FLOAT_EQ(colours[1].a, 1.0f) << c.why << ": back to opaque white";
      EXPECT_FLOAT_EQ(rects[0].w, 100) << c.why;
      EXPECT_FLOAT_EQ(rects[0].alpha, 0) << c.why << ": the fill is in the current colour";
    }
    const std::vector<DrawCall> edges = draw.Quads();
    ASSERT_EQ(edges.size(), 4u) << c.why;
    EXPECT_EQ(edges[0].texture, kTradingLineTexture);
    EXPECT_FLOAT_EQ(edges[0].w, 100);
    // The box spans 10 to 110 across and 20 to 70 down, so the bottom edge sits at 20 + 50 and the
    // right edge at 10 + 100.
    EXPECT_FLOAT_EQ(edges[1].y, 70);
    EXPECT_FLOAT_EQ(edges[1].w, 101) << "the bottom edge reaches one unit further";
    EXPECT_FLOAT_EQ(edges[1].v, 0.3125f);
    EXPECT_EQ(edges[2].texture, assets::BITMAP_INVENTORY);
    EXPECT_FLOAT_EQ(edges[2].h, 50);
    EXPECT_FLOAT_EQ(edges[3].x, 110);
    EXPECT_FLOAT_EQ(edges[3].vh, 0.48828125f);
  }
}

TEST(PlayAreaWidth, TheOpenWindowsTakeColumnsFromTheRight) {
  struct Case {
    const char* why;
    std::set<unsigned> open;
    // Each width is 640 less 190 per column taken: 450 for one, 260 for two, 70 for three.
    int width;
  };
  const Case cases[] = {
      {"nothing open", {}, 640},
      {"the inventory alone", {13}, 450},
      {"inventory and character", {13, 16}, 260},
      {"a shop takes two columns on its own", {12}, 260},
      {"the character with the pet window", {16, 11}, 260},
      {"the pet window alone takes nothing", {11}, 640},
      {"the party window", {3}, 450},
      {"the macro window is two columns wide", {79}, 260},
      {"the macro window with its sub-window beside it", {79, 80}, 70},
      {"the inventory extension alone", {77}, 260},
      {"the inventory extension with a companion", {77, 14}, 70},
      {"the inventory extension overrides a shop's two columns", {77, 12, 13}, 70},
      {"the storage extension with nothing else", {78}, 70},
  };
  for (const Case& c : cases) {
    // Answers from the case's set alone, so no real window has to exist. It holds a reference to c
    // and must not outlive this pass of the loop.
    const WindowOpenQuery open = [&c](unsigned id) { return c.open.count(id) != 0; };
    EXPECT_EQ(GameViewWidthFor(open), c.width) << c.why;
    // The fraction is dropped, not rounded: with one column open, 1024.7 gives 1024 - 190 = 834.
    EXPECT_EQ(GameViewRightFor(open, 1024.7f), 1024 - (640 - c.width)) << c.why;
  }
}

}  // namespace window_backgrounds_test
}  // namespace qx::ui::kittest
