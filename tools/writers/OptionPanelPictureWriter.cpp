/*
 * Paints each picture from a function that maps a texel coordinate to a colour.
 * WriteOptionPanelPictures pairs each function with a file name and a size, and
 * WriteOptionPanelPicture runs it over the whole raster, encodes the result as TGA, wraps it and
 * writes it. The functions test rectangles in turn and the first match wins, so the order of the
 * tests decides what lies on top. Their coordinates are absolute texels, so a picture's size must
 * cover the rectangles its function draws.
 */
#include "tools/writers/OptionPanelPictureWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct PanelTexel {
  uint8_t r, g, b, a;
};

using PanelTexelFunction = std::function<PanelTexel(int x, int y)>;

constexpr PanelTexel kPanelSlate{22, 26, 36, 245};
constexpr PanelTexel kPanelHeader{34, 42, 62, 250};
constexpr PanelTexel kPanelRim{120, 140, 176, 255};
constexpr PanelTexel kPanelWell{12, 14, 20, 235};

// The right and bottom limits are excluded, so two rectangles set side by side share no texel.
bool PanelInside(int x, int y, int left, int top, int w, int h) {
  return x >= left && x < left + w && y >= top && y < top + h;
}

// A face with a one-texel rim, lighter in its upper half.
PanelTexel PanelFace(int x, int y, int left, int top, int w, int h, PanelTexel face) {
  // The caller has to test the rectangle first, because nothing is clipped here: a point past the
  // rim simply gets a face colour.
  if (x == left || x == left + w - 1 || y == top || y == top + h - 1) return kPanelRim;
  // The lift is capped at 255, so a blue of 250 does not wrap round. For a height of 38, rows 1 to
  // 18 are lighter, rows 19 to 36 plain, and rows 0 and 37 are rim.
  if (y - top < h / 2)
    return {static_cast<uint8_t>(std::min(255, face.r + 18)), static_cast<uint8_t>(std::min(255, face.g + 18)),
            static_cast<uint8_t>(std::min(255, face.b + 22)), face.a};
  return face;
}

// The panel design: header band, sidebar and content wells, button strip.
PanelTexel SettingsTexel(int x, int y) {
  // Tested before the header so that the three-texel border also runs around the header band.
  if (x < 3 || y < 3 || x >= 1007 || y >= 847) return kPanelRim;
  if (y < 140) return y == 139 ? kPanelRim : kPanelHeader;
  if (PanelInside(x, y, 50, 152, 256, 574) || PanelInside(x, y, 320, 152, 636, 574)) return kPanelWell;
  if (y >= 770 && y < 776) return kPanelRim;
  return kPanelSlate;
}

// The frame sheet: buttons (u 1, v 257/297/337/377), boxes and plates.
PanelTexel FrameSheetTexel(int x, int y) {
  if (PanelInside(x, y, 1, 257, 154, 160)) {
    // Buttons repeat every 40 rows but are 38 tall. Row 300 gives frame 1 with its top at 297, so
    // it is local row 3, in the lighter half. The two rows below each button take its plain face
    // colour.
    const int frame = (y - 257) / 40;
    constexpr PanelTexel kFaces[4] = {{52, 66, 96, 255}, {72, 92, 132, 255}, {38, 60, 110, 255}, {40, 40, 46, 255}};
    return PanelFace(x, y, 1, 257 + 40 * frame, 154, 38, kFaces[std::min(frame, 3)]);
  }
  if (PanelInside(x, y, 3, 3, 404, 34)) return PanelFace(x, y, 3, 3, 404, 34, {44, 56, 84, 255});
  if (PanelInside(x, y, 160, 260, 84, 36)) return PanelFace(x, y, 160, 260, 84, 36, {16, 20, 30, 255});
  if (PanelInside(x, y, 168, 382, 92, 51)) {
    // The two plates are 24 tall with tops at 382 and 409; rows 406 to 408 between them count to
    // the upper plate and get its plain face colour.
    const int top = y < 409 ? 382 : 409;
    return PanelFace(x, y, 168, top, 92, 24, y < 409 ? PanelTexel{18, 22, 32, 255} : PanelTexel{30, 40, 62, 255});
  }
  if (PanelInside(x, y, 293, 382, 23, 51)) {
    const int top = y < 409 ? 382 : 409;
    const int dy = y - top - 8, dx = x - 293 - 11;
    // A triangle pointing down: 17 texels wide at dy 0 (|dx| up to 8) and 3 wide at dy 7 (|dx| up
    // to 1). The texels around it stay clear so that the arrow can lie over another face.
    return dy >= 0 && dy < 8 && std::abs(dx) <= 8 - dy ? PanelTexel{220, 226, 240, 255} : PanelTexel{0, 0, 0, 0};
  }
  if (PanelInside(x, y, 321, 381, 53, 61)) {
    const int left = x < 349 ? 321 : 349;
    return PanelFace(x, y, left, 381, 25, 61, x < 349 ? PanelTexel{90, 110, 150, 255} : PanelTexel{130, 160, 210, 255});
  }
  if (PanelInside(x, y, 433, 382, 24, 51)) {
    const int top = y < 409 ? 382 : 409;
    const int dx = x - 433, dy = y - top;
    // The two diagonals of a 24 x 24 square make a cross from corner to corner.
    if (dx == dy || dx == 23 - dy) return {235, 235, 240, 255};
    return y < 409 ? PanelTexel{90, 30, 30, 255} : PanelTexel{170, 50, 50, 255};
  }
  if (PanelInside(x, y, 457, 346, 172, 30)) return PanelFace(x, y, 457, 346, 172, 30, {70, 58, 34, 255});
  return {0, 0, 0, 0};
}

// Check boxes (u 135 + 24 state, v 33), the slider track (14, 58) and knobs (15/43, 70).
PanelTexel PartsTexel(int x, int y) {
  if (PanelInside(x, y, 135, 33, 118, 22)) {
    // Boxes are 22 wide at a step of 24, so five states fit in 118 texels. For x 210 the state is
    // 3 and left is 207, which makes it local column 3.
    const int state = (x - 135) / 24;
    const int left = 135 + 24 * state;
    // States 3 and 4 carry the mark, and 1 and 4 the brighter face; state 2 is drawn just like
    // state 0.
    const bool on = state >= 3, over = state == 1 || state == 4;
    if (x - left >= 22) return {0, 0, 0, 0};
    PanelTexel face = PanelFace(x, y, left, 33, 22, 22, over ? PanelTexel{40, 50, 74, 255} : PanelTexel{20, 24, 34, 255});
    // The mark replaces the face in the middle 10 x 10 texels, columns and rows 6 to 15 of the
    // box.
    if (on && x - left >= 6 && x - left < 16 && y - 33 >= 6 && y - 33 < 16) face = {120, 200, 255, 255};
    return face;
  }
  if (PanelInside(x, y, 14, 58, 200, 11)) return PanelFace(x, y, 14, 58, 200, 11, {10, 12, 18, 255});
  if (PanelInside(x, y, 15, 70, 54, 36)) {
    const int left = x < 43 ? 15 : 43;
    // The knobs are 26 wide at a step of 28, which leaves columns 41 and 42 clear between them.
    if (x - left >= 26) return {0, 0, 0, 0};
    return PanelFace(x, y, left, 70, 26, 36, x < 43 ? PanelTexel{170, 180, 200, 255} : PanelTexel{230, 236, 250, 255});
  }
  return {0, 0, 0, 0};
}

PanelTexel TabsTexel(int x, int y) {
  // The lit tab has to be tested first, since the plain strip covers the whole 480 x 44 picture.
  return PanelInside(x, y, 361, 0, 117, 42) ? PanelFace(x, y, 361, 0, 117, 42, {50, 90, 150, 255})
                                            : PanelFace(x, y, 0, 0, 480, 44, {30, 40, 60, 255});
}

PanelTexel ComboTexel(int x, int y) {
  // Row 71 between the two entries stays clear, so neither rim runs into the other.
  if (PanelInside(x, y, 0, 50, 158, 21)) return PanelFace(x, y, 0, 50, 158, 21, {16, 20, 30, 255});
  if (PanelInside(x, y, 0, 72, 158, 21)) return PanelFace(x, y, 0, 72, 158, 21, {40, 60, 100, 255});
  return {0, 0, 0, 0};
}

PanelTexel HighlightTexel(int x, int y) {
  // Just the lower right quarter of the 240 x 88 picture is painted; the other three stay clear.
  return PanelInside(x, y, 120, 44, 120, 44) ? PanelFace(x, y, 120, 44, 120, 44, {54, 100, 170, 255})
                                             : PanelTexel{0, 0, 0, 0};
}

void WriteOptionPanelPicture(const std::filesystem::path& root, const char* name, int w, int h,
                             const PanelTexelFunction& texel) {
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const PanelTexel t = texel(x, y);
      // Four bytes per texel, rows from the top; the factors are widened before they are
      // multiplied, so the index is not computed in int.
      uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      p[0] = t.r, p[1] = t.g, p[2] = t.b, p[3] = t.a;
    }
  WriteFileUnder(root, std::string("Data/Interface/CVOpt/") + name,
                 WrapImage(EncodeTga(w, h, 4, pixels, true), kOztPrefix));
}

}  // namespace

void WriteOptionPanelPictures(const std::filesystem::path& root) {
  WriteOptionPanelPicture(root, "settings.OZT", 1010, 850, SettingsTexel);
  WriteOptionPanelPicture(root, "gm.OZT", 640, 448, FrameSheetTexel);
  WriteOptionPanelPicture(root, "gw.OZT", 256, 112, PartsTexel);
  WriteOptionPanelPicture(root, "tabs.OZT", 480, 44, TabsTexel);
  WriteOptionPanelPicture(root, "combo.OZT", 160, 96, ComboTexel);
  WriteOptionPanelPicture(root, "cvbuttons.OZT", 240, 88, HighlightTexel);
}

}  // namespace qx::test
