/*
 * Draws window frames of several sizes on the recording layer and checks how the pieces are cut
 * and placed. The title strip is 17 high and the body fills the space below it in rows of up to
 * 25, stopping one unit short of the bottom for the gold line. Each pass clears the recorder
 * before drawing, because the checks rely on piece order and counts.
 */
#include "ui/kit/WindowFrame.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/KitTestSupport.h"

namespace qx::ui {
namespace window_frame_test {

class WindowFrameTest : public kittest::KitFixture {
 protected:
  // Keeps the drawing order, so indices 0 to 2 are the title pieces and 3 starts the first body
  // row.
  std::vector<kittest::DrawCall> PanelQuads() const {
    std::vector<kittest::DrawCall> out;
    for (const auto& q : draw.Quads())
      if (q.texture == kWindowFramePanelTexture) out.push_back(q);
    return out;
  }
};

// Frames of different sizes: the title strip's three pieces, then three per
// body row, the last row shorter; narrow frames shrink their caps.
struct FrameCase {
  const char* name;
  float width, height;
  size_t rows;
  float titleCap;      // on screen
  float lastRowHeight;
};

TEST_F(WindowFrameTest, TitleAndBodyRowsFollowTheSize) {
  // Height 78 leaves 78 - 17 - 1 = 60 for the body, hence rows of 25, 25 and 10. The narrow caps
  // match half of the width less 4: (100 - 4) / 2 = 48.
  const FrameCase cases[] = {
      {"wide, rows of 25 and a short one", 300, 78, 3, 80, 10},
      {"no body", 300, 17, 0, 80, 0},
      {"narrow title caps", 100, 43, 1, 48, 25},
      {"narrow body caps", 40, 43, 1, 18, 25},
  };
  for (const FrameCase& c : cases) {
    draw.calls.clear();
    RenderWindowFrame(10, 20, c.width, c.height, nullptr, false);
    const auto quads = PanelQuads();
    ASSERT_EQ(quads.size(), 3 + 3 * c.rows) << c.name;
    EXPECT_FLOAT_EQ(quads[0].w, c.titleCap) << c.name;
    EXPECT_FLOAT_EQ(quads[0].h, 17.0f) << c.name;
    EXPECT_FLOAT_EQ(quads[1].x, 10 + c.titleCap) << c.name;
    EXPECT_FLOAT_EQ(quads[2].x + quads[2].w, 10 + c.width) << c.name;
    // Without a body there is no fourth quad, and back() would be a title piece.
    if (c.rows > 0) {
      EXPECT_FLOAT_EQ(quads[3].y, 37.0f) << c.name;
      EXPECT_FLOAT_EQ(quads.back().h, c.lastRowHeight) << c.name;
    }
    // The gold line along the bottom edge.
    bool line = false;
    for (const auto& call : draw.calls)
      if (call.kind == "rect" && call.y == 20 + c.height - 1 && call.h == 1 && call.w == c.width - 4) line = true;
    EXPECT_TRUE(line) << c.name;
  }
}

TEST_F(WindowFrameTest, TheCloseBoxIsDrawnOnlyWhenAsked) {
  RenderWindowFrame(0, 0, 200, 100, nullptr, false);
  for (const auto& q : draw.Quads()) EXPECT_NE(q.texture, kWindowFrameMenuTexture);
  draw.calls.clear();
  RenderWindowFrame(0, 0, 200, 100, nullptr, true);
  // The count catches a missing box, which the loop's checks alone would pass over.
  int boxes = 0;
  for (const auto& q : draw.Quads())
    if (q.texture == kWindowFrameMenuTexture) {
      ++boxes;
      EXPECT_FLOAT_EQ(q.x, 183.0f);
      EXPECT_FLOAT_EQ(q.w, 12.0f);
    }
  EXPECT_EQ(boxes, 1);
}

}  // namespace window_frame_test
}  // namespace qx::ui
