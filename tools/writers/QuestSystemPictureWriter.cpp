/*
 * Paints the quest window's texture atlas from simple shapes and stores it as one picture.
 * QuestSystemAtlasPixels draws on a QuestAtlasCanvas, whose methods all end in Put, and then moves
 * the pixel buffer out. Drawing order matters, because a later shape replaces the texels under it.
 * The coordinates are texel positions in the square atlas, so code that samples a piece must use
 * the same rectangle. WriteQuestSystemPicture encodes the buffer and writes the file.
 */
#include "tools/writers/QuestSystemPictureWriter.h"

#include <algorithm>
#include <cstdlib>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct QuestAtlasColour {
  uint8_t r, g, b, a;
};

// Holds a square RGBA image, 4 bytes per texel, row by row from the top. It starts fully
// transparent, so gaps between the pieces stay invisible.
class QuestAtlasCanvas {
 public:
  QuestAtlasCanvas() : px_(static_cast<size_t>(kQuestAtlasSide) * kQuestAtlasSide * 4, 0) {}
  void Put(int x, int y, QuestAtlasColour c) {
    // Clipping happens here for every shape, so a shape that crosses the border is cut off and
    // does not wrap into the next row.
    if (x < 0 || y < 0 || x >= kQuestAtlasSide || y >= kQuestAtlasSide) return;
    uint8_t* p = &px_[(static_cast<size_t>(y) * kQuestAtlasSide + static_cast<size_t>(x)) * 4];
    // The colour replaces the old one with its alpha; nothing is blended.
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  }
  void Fill(int x, int y, int w, int h, QuestAtlasColour c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Put(i, j, c);
  }
  // A filled box with an edge of the given thickness.
  void Box(int x, int y, int w, int h, QuestAtlasColour fill, QuestAtlasColour edge, int thickness) {
    // The whole box is painted in the edge colour first and the inside then overwritten. If twice
    // the thickness reaches the width or height, the inner fill is empty and only edge colour
    // remains.
    Fill(x, y, w, h, edge);
    Fill(x + thickness, y + thickness, w - 2 * thickness, h - 2 * thickness, fill);
  }
  // A vertical run from top to bottom colour.
  void Gradient(int x, int y, int w, int h, QuestAtlasColour top, QuestAtlasColour bottom) {
    for (int j = 0; j < h; ++j) {
      // Dividing by h - 1 makes the first row exactly the top colour and the last the bottom one.
      // A single row uses the top colour and avoids a division by zero.
      const float t = h > 1 ? static_cast<float>(j) / static_cast<float>(h - 1) : 0.0f;
      const auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
      };
      Fill(x, y + j, w, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)});
    }
  }
  // A triangle in the cell pointing right (dir 0), down (1), up (2).
  void Triangle(int x, int y, int w, int h, int dir, QuestAtlasColour c) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        // Tests use texel centres scaled to 0..1, so the shape follows the cell's proportions and
        // keeps its margin at any size.
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(w);
        const float v = (static_cast<float>(j) + 0.5f) / static_cast<float>(h);
        bool in = false;
        // Half the height shrinks from 0.36 of the cell at u = 0.2 to nothing at the tip, u = 0.8.
        if (dir == 0) in = u >= 0.2f && u <= 0.8f && std::abs(v - 0.5f) <= (0.8f - u) * 0.6f;
        if (dir == 1) in = v >= 0.25f && v <= 0.8f && std::abs(u - 0.5f) <= (0.8f - v) * 0.7f;
        if (dir == 2) in = v >= 0.2f && v <= 0.75f && std::abs(u - 0.5f) <= (v - 0.2f) * 0.7f;
        if (in) Put(x + i, y + j, c);
      }
  }
  void Disc(int x, int y, int w, int h, QuestAtlasColour c) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(w) - 0.5f;
        const float v = (static_cast<float>(j) + 0.5f) / static_cast<float>(h) - 0.5f;
        // The limit is a squared radius, about 0.447 of the cell. In a cell that is not square the
        // disc becomes an ellipse: 16 × 10 gives half-axes of about 7.2 and 4.5 texels.
        if (u * u + v * v <= 0.2f) Put(x + i, y + j, c);
      }
  }
  void Cross(int x, int y, int side, QuestAtlasColour c) {
    // Leaves a margin of 4 rows at top and bottom. For side 22, i runs from 4 to 17, and t makes
    // each stroke three texels wide, reaching columns 3 to 18.
    for (int i = 4; i < side - 4; ++i)
      for (int t = -1; t <= 1; ++t) {
        Put(x + i + t, y + i, c);
        Put(x + side - 1 - i + t, y + i, c);
      }
  }
  void Diamond(int x, int y, int w, int h, QuestAtlasColour c) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const float u = std::abs((static_cast<float>(i) + 0.5f) / static_cast<float>(w) - 0.5f);
        const float v = std::abs((static_cast<float>(j) + 0.5f) / static_cast<float>(h) - 0.5f);
        // The sum of both distances bounds the shape, so its points lie 0.4 of the cell from the
        // centre.
        if (u + v <= 0.4f) Put(x + i, y + j, c);
      }
  }
  std::vector<uint8_t>& Pixels() { return px_; }

 private:
  std::vector<uint8_t> px_;
};

// Matched by index with the pane positions in QuestSystemAtlasPixels; changing the order here
// recolours the panes.
constexpr QuestAtlasColour kQuestPaneEdges[5] = {
    {235, 190, 90, 255}, {90, 160, 255, 255}, {90, 205, 120, 255}, {70, 185, 175, 255}, {235, 105, 205, 255}};

}  // namespace

std::vector<uint8_t> QuestSystemAtlasPixels() {
  QuestAtlasCanvas c;
  const QuestAtlasColour panel{kQuestAtlasPanelColor[0], kQuestAtlasPanelColor[1], kQuestAtlasPanelColor[2], 245};
  const QuestAtlasColour gold{200, 160, 80, 255}, darkGold{120, 92, 40, 255}, light{235, 235, 235, 255};
  // The window: a framed panel whose top 70 texels (44 drawn units) are the title strip.
  c.Box(0, 0, 1072, 685, panel, gold, 5);
  // Painted over the panel but inside its 5-texel edge: 1062 is 1072 - 2 × 5, and rows 5 to 70 end
  // just above the dark line at 71.
  c.Gradient(5, 5, 1062, 66, {70, 58, 40, 245}, {40, 36, 34, 245});
  c.Fill(5, 71, 1062, 2, darkGold);
  // The list's well on the left, behind the rows.
  c.Box(22, 86, 438, 414, {18, 20, 28, 245}, {60, 56, 48, 255}, 2);
  // Five detail panes, each edged in its category's colour.
  const int paneAt[5][2] = {{0, 690}, {568, 690}, {1136, 690}, {0, 1275}, {568, 1275}};
  for (int k = 0; k < 5; ++k)
    c.Box(paneAt[k][0], paneAt[k][1], 566, 579, {22, 24, 34, 240}, kQuestPaneEdges[k], 4);
  c.Gradient(1076, 0, 518, 19, {150, 115, 50, 230}, {70, 52, 24, 230});      // section bar
  c.Gradient(1076, 21, 518, 19, {44, 40, 34, 220}, {30, 28, 26, 220});       // reward row
  c.Box(1596, 21, 338, 22, {255, 214, 120, 110}, {255, 214, 120, 220}, 1);   // row selection
  c.Fill(1076, 45, 435, 16, {40, 70, 52, 170});                              // objective rows
  c.Fill(1513, 45, 435, 16, {32, 56, 44, 170});
  c.Box(1513, 63, 173, 35, {92, 62, 30, 255}, gold, 3);                       // buttons
  c.Box(1863, 63, 173, 35, {140, 96, 44, 255}, {250, 215, 130, 255}, 3);
  c.Box(1780, 137, 118, 116, {26, 26, 30, 255}, {170, 120, 255, 255}, 8);     // item frame
  c.Box(1900, 137, 117, 116, {26, 26, 30, 255}, gold, 8);                     // icon frame
  c.Box(1426, 100, 147, 26, {20, 20, 20, 220}, {110, 110, 110, 255}, 2);      // badge
  c.Disc(1328, 274, 16, 10, {150, 150, 150, 255});                            // pins
  // The stem is centred under the head, in columns 1335 and 1336 of a disc spanning 1328 to 1343,
  // and overlaps its lowest rows.
  c.Fill(1335, 282, 2, 10, {150, 150, 150, 255});
  c.Disc(1346, 274, 16, 10, {255, 200, 70, 255});
  c.Fill(1353, 282, 2, 10, {255, 200, 70, 255});
  c.Triangle(1472, 274, 19, 19, 0, gold);                                    // world arrows
  c.Triangle(1493, 274, 19, 19, 1, gold);
  c.Box(1556, 274, 22, 22, {20, 20, 24, 255}, {170, 170, 170, 255}, 2);       // filter boxes
  c.Box(1580, 274, 22, 22, {20, 20, 24, 255}, {170, 170, 170, 255}, 2);
  // Fills the second box only, which makes it the ticked one; 12 texels at an inset of 5 centre
  // the mark in 22.
  c.Fill(1585, 279, 12, 12, {120, 235, 110, 255});
  c.Cross(1628, 274, 22, {200, 200, 200, 255});                              // close crosses
  c.Cross(1652, 274, 22, {255, 120, 90, 255});
  c.Diamond(1739, 274, 14, 16, gold);                                        // bullet
  c.Diamond(1755, 274, 39, 41, {200, 170, 255, 255});                         // reward icon
  c.Fill(1798, 278, 16, 6, {120, 235, 110, 255});                             // experience icon
  c.Disc(1818, 274, 14, 14, {255, 215, 60, 255});                             // zen icon
  c.Triangle(1834, 274, 16, 16, 2, light);                                   // scroll pieces
  c.Box(1870, 274, 16, 38, {150, 130, 100, 255}, {210, 190, 150, 255}, 2);
  c.Triangle(1906, 274, 16, 16, 1, light);
  // Pixels returns a reference to the canvas's member, so without the move the whole atlas would
  // be copied. The canvas is not used again.
  return std::move(c.Pixels());
}

void WriteQuestSystemPicture(const std::filesystem::path& root) {
  // The side given here must be the one the canvas was sized with, as the buffer holds exactly
  // side × side × 4 bytes.
  WriteFileUnder(root, "Data/Interface/QuestSystem/questsys.OZT",
                 WrapImage(EncodeTga(kQuestAtlasSide, kQuestAtlasSide, 4, QuestSystemAtlasPixels(), true), kOztPrefix));
}

}  // namespace qx::test
