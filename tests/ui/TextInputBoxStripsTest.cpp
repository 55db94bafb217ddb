#include "ui/TextInputBoxStrips.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx::ui {
namespace {

TEST(TextInputBoxStripsTest, SingleLineStripsCutAt256) {
  // A 300-pixel text plus the 2-pixel caret.
  EXPECT_EQ(PlanInputStrips(302, 14),
            (std::vector<InputMirrorTile>{{0, 0, 256, 14, 0}, {256, 0, 46, 14, 768}}));
  EXPECT_EQ(PlanInputStrips(256, 14), (std::vector<InputMirrorTile>{{0, 0, 256, 14, 0}}));
  EXPECT_TRUE(PlanInputStrips(0, 14).empty());
  EXPECT_TRUE(PlanInputStrips(100, 0).empty());
}

TEST(TextInputBoxStripsTest, MultiLineTilesCoverTheMirror) {
  const int stride512 = InputMirrorStride(512);
  EXPECT_EQ(stride512, 1536);
  EXPECT_EQ(PlanInputTiles(512, 64),
            (std::vector<InputMirrorTile>{{0, 0, 256, 32, 0},
                                          {256, 0, 256, 32, 768},
                                          {0, 32, 256, 32, 32u * 1536},
                                          {256, 32, 256, 32, 32u * 1536 + 768}}));
  const auto tiles = PlanInputTiles(520, 70);
  ASSERT_EQ(tiles.size(), 9u);
  EXPECT_EQ(tiles[2], (InputMirrorTile{512, 0, 8, 32, 1536}));
  EXPECT_EQ(tiles[8].width, 8);
  EXPECT_EQ(tiles[8].height, 6);
  EXPECT_EQ(tiles[8].offset, 64u * static_cast<std::size_t>(InputMirrorStride(520)) + 1536);
  // Rows are whole 32-bit words.
  EXPECT_EQ(InputMirrorStride(1), 4);
  EXPECT_EQ(InputMirrorStride(5), 16);
}

TEST(TextInputBoxStripsTest, CaretBlinksTwelveOnTwelveOff) {
  EXPECT_TRUE(InputCaretShown(true, 0));
  EXPECT_TRUE(InputCaretShown(true, 11));
  EXPECT_FALSE(InputCaretShown(true, 12));
  EXPECT_FALSE(InputCaretShown(true, 23));
  EXPECT_TRUE(InputCaretShown(true, 24));
  EXPECT_FALSE(InputCaretShown(false, 0));
}

// A mirror of one row: text, background, anti-aliasing, under and beside the caret.
TEST(TextInputBoxStripsTest, ColourMappingFollowsTheMirrorAndTheCaret) {
  const int width = 6;
  const int stride = InputMirrorStride(width);
  std::vector<uint8_t> mirror(static_cast<std::size_t>(stride), 0);
  const uint8_t blue[width] = {255, 0, 128, 255, 0, 128};
  for (int i = 0; i < width; ++i) mirror[static_cast<std::size_t>(i) * 3] = blue[i];
  InputStripColours colours{0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u};
  InputStripCaret caret{true, 3, 0, 3.0f, 1.0f};
  std::vector<uint32_t> texels(kInputStripWidth * kInputStripHeight, 0xDEADBEEFu);
  ColouriseInputStrip(mirror.data(), mirror.size(), stride, 0, width, 1, caret, colours, texels.data());
  const uint32_t expected[width] = {colours.text,      colours.background, colours.selection,
                                    colours.background, kInputCaretColour, kInputCaretColour};
  for (int i = 0; i < width; ++i) EXPECT_EQ(texels[static_cast<std::size_t>(i)], expected[i]) << i;
  // The second row is past the end of the mirror: left as it was.
  EXPECT_EQ(texels[kInputStripWidth], 0xDEADBEEFu);

  caret.shown = false;
  ColouriseInputStrip(mirror.data(), mirror.size(), stride, 0, width, 1, caret, colours, texels.data());
  EXPECT_EQ(texels[3], colours.text);
  EXPECT_EQ(texels[4], colours.background);
}

TEST(TextInputBoxStripsTest, CaretIsPlacedInTheTileItFallsIn) {
  // A 300 × 40 mirror, all background; the caret at (260, 33) lies in the
  // second column's second row, at (4, 1) there.
  const int stride = InputMirrorStride(300);
  std::vector<uint8_t> mirror(static_cast<std::size_t>(stride) * 40, 0);
  InputStripCaret caret{true, 260, 33, 2.0f, 3.0f};
  std::vector<uint32_t> texels(kInputStripWidth * kInputStripHeight, 0);
  const auto tiles = PlanInputTiles(300, 40);
  ASSERT_EQ(tiles.size(), 4u);
  ColouriseInputStrip(mirror.data(), mirror.size(), stride, tiles[3].offset, tiles[3].width, tiles[3].height, caret,
                      {}, texels.data());
  EXPECT_EQ(texels[1 * kInputStripWidth + 4], kInputCaretColour);
  EXPECT_EQ(texels[3 * kInputStripWidth + 5], kInputCaretColour);
  EXPECT_EQ(texels[1 * kInputStripWidth + 6], 0xFF000000u);
  EXPECT_EQ(texels[4 * kInputStripWidth + 4], 0xFF000000u);
  ColouriseInputStrip(mirror.data(), mirror.size(), stride, tiles[0].offset, tiles[0].width, tiles[0].height, caret,
                      {}, texels.data());
  EXPECT_EQ(texels[1 * kInputStripWidth + 4], 0xFF000000u);
}

TEST(TextInputBoxStripsTest, HorizontalScrollKeepsTheCaretInView) {
  const struct {
    int shift, caret, total, box, caretWidth, expected;
  } cases[] = {
      {0, 50, 80, 100, 2, 0},      // fits: no scroll
      {0, 300, 300, 100, 2, 202},  // caret at the end of a wide text sits at the right edge
      {202, 100, 300, 100, 2, 100},  // caret moved left of the view
      {202, 150, 150, 100, 2, 52},   // text shortened: back as far as it allows
      {52, 20, 20, 100, 2, 0},       // never below 0
      {0, 5, 5, 1, 2, 4},            // a box narrower than the caret still shows one pixel
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollInputToCaret(c.shift, c.caret, c.total, c.box, c.caretWidth), c.expected)
        << c.shift << " " << c.caret << " " << c.total;
  }
}

}  // namespace
}  // namespace qx::ui
