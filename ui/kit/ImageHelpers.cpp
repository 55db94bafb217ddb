/*
 * Draws parts of textures by turning texel rectangles into texture coordinates and passing them to
 * the kit's draw layer. The scaled forms meet in DrawScaled and differ only in units and alpha,
 * while the offset forms take the source size from the destination size. The animated forms pick
 * their cell from the client clock, so they hold no state between frames. The arrow button and the
 * frame boxes at the end are assembled from these drawers.
 */
#include "ui/kit/ImageHelpers.h"

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/GlobalBitmap.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"

namespace qx::ui {
namespace {

struct TextureSize {
  float w = 1.0f;
  float h = 1.0f;
  float iw = 0.0f;
  float ih = 0.0f;
};

// The texture size starts at 1, so an entry with a zero size still gives a valid divisor. The
// image size is kept apart because the picture may fill only part of its texture.
TextureSize SizeOf(int32_t texture) {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().GetTexture(texture);
  TextureSize size;
  if (entry->Width > 0.0f) size.w = entry->Width;
  if (entry->Height > 0.0f) size.h = entry->Height;
  size.iw = static_cast<float>(entry->ImageWidth);
  size.ih = static_cast<float>(entry->ImageHeight);
  return size;
}

// The inset source rectangle shared by the scaled forms.
void DrawScaled(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw, float sh,
                bool ui, float alpha) {
  // The corner moves in by half a texel and the size shrinks by half a texel. A source at 0 with
  // width 20 on a 64 texel texture starts at 0.5 / 64 and spans 19.5 / 64.
  const TextureSize t = SizeOf(texture);
  KitDraw().Bitmap(texture, x, y, w, h, (su + 0.5f) / t.w, (sv + 0.5f) / t.h, (sw - 0.5f) / t.w, (sh - 0.5f) / t.h,
                   ui, ui, alpha);
}

}  // namespace

void RenderImage(int32_t texture, float x, float y, float w, float h) { RenderImageOffset(texture, x, y, w, h, 0, 0); }

// Source and destination share w and h, so one UI unit shows about one texel. The size loses a
// whole texel here: w 14 at su 0 reads from 0.5 to 13.5.
void RenderImageOffset(int32_t texture, float x, float y, float w, float h, float su, float sv) {
  const TextureSize t = SizeOf(texture);
  KitDraw().Bitmap(texture, x, y, w, h, (su + 0.5f) / t.w, (sv + 0.5f) / t.h, (w - 1.0f) / t.w, (h - 1.0f) / t.h,
                   true, true, 0.0f);
}

void RenderImageScaled(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw, float sh) {
  DrawScaled(texture, x, y, w, h, su, sv, sw, sh, true, 0.0f);
}

void RenderImageScaledAlpha(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw,
                            float sh, float alpha) {
  DrawScaled(texture, x, y, w, h, su, sv, sw, sh, true, alpha);
}

void RenderImageScaledPixels(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw,
                             float sh) {
  DrawScaled(texture, x, y, w, h, su, sv, sw, sh, false, 0.0f);
}

void RenderImageScaledAlphaPixels(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw,
                                  float sh, float alpha) {
  DrawScaled(texture, x, y, w, h, su, sv, sw, sh, false, alpha);
}

void RenderImageScaledEx(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw, float sh,
                         bool scaleToUi) {
  DrawScaled(texture, x, y, w, h, su, sv, sw, sh, scaleToUi, 0.0f);
}

// Measures the source by the image's own size but divides by the texture's size. An image 100 wide
// in a texture 128 wide spans 99.5 / 128, which leaves the unused remainder out.
void RenderImageStretched(int32_t texture, float x, float y, float w, float h) {
  const TextureSize t = SizeOf(texture);
  KitDraw().Bitmap(texture, x, y, w, h, 0.5f / t.w, 0.5f / t.h, (t.iw - 0.5f) / t.w, (t.ih - 0.5f) / t.h, true, true,
                   0.0f);
}

void RenderImageColored(int32_t texture, float x, float y, float w, float h, uint32_t color, float su, float sv,
                        float sw, float sh) {
  const TextureSize t = SizeOf(texture);
  KitDraw().BitmapColor(texture, x, y, w, h, (su + 0.5f) / t.w, (sv + 0.5f) / t.h, (sw - 0.5f) / t.w,
                        (sh - 0.5f) / t.h, color);
}

void RenderImageOffsetColored(int32_t texture, float x, float y, float w, float h, float su, float sv,
                              uint32_t color) {
  const TextureSize t = SizeOf(texture);
  KitDraw().BitmapColor(texture, x, y, w, h, (su + 0.5f) / t.w, (sv + 0.5f) / t.h, (w - 1.0f) / t.w,
                        (h - 1.0f) / t.h, color);
}

// Takes ready texture coordinates, not texels, so no size lookup and no inset happen here.
void RenderColoredBitmap(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
                         uint32_t color) {
  KitDraw().BitmapColor(texture, x, y, w, h, u, v, uw, vh, color);
}

// The given seconds cover one full cycle, not one frame. With 8 frames over 2 seconds, tick 2600
// gives 2600 * 8 / 2000 = 10.4, cut to 10, which wraps to frame 2. A count or duration of zero or
// less stays on frame 0.
int AnimationFrameIndex(uint32_t tickMs, float seconds, int frameCount) {
  if (frameCount <= 0 || seconds <= 0.0f) return 0;
  // Computed in double because tick times frame count can exceed 32 bits.
  const double i = static_cast<double>(tickMs) * frameCount / (static_cast<double>(seconds) * 1000.0);
  return static_cast<int>(static_cast<long long>(i) % frameCount);
}

void RenderImageAnimated(int32_t texture, float x, float y, float w, float h, float su, float sv, float frameW,
                         float frameH, float seconds, int columns, int frameCount, float stepX, float stepY,
                         bool scale) {
  const int i = AnimationFrameIndex(client::GetClientTickCount(), seconds, frameCount);
  // Frames run left to right, then down: with 4 columns, frame 6 is column 2 of row 1. A column
  // count of zero or less counts as 1, which avoids dividing by zero.
  const int cols = columns > 0 ? columns : 1;
  const float column = static_cast<float>(i % cols);
  const float row = static_cast<float>(i / cols);
  // The step is the distance between neighbouring frames; zero means they lie edge to edge, one
  // frame size apart.
  const float sx = stepX != 0.0f ? stepX : frameW;
  const float sy = stepY != 0.0f ? stepY : frameH;
  const TextureSize t = SizeOf(texture);
  KitDraw().Bitmap(texture, x, y, w, h, (sx * column + su + 0.5f) / t.w, (sy * row + sv + 0.5f) / t.h,
                   (frameW - 0.5f) / t.w, (frameH - 0.5f) / t.h, scale, scale, 0.0f);
}

// Unlike RenderImageAnimated, the frame size is given in texture coordinates and is not inset.
// With frameU 0.25 and 4 columns, frame 5 starts at u 0.25 and v frameV.
void RenderImageAnimatedRotated(int32_t texture, float x, float y, float w, float h, float angle, float frameU,
                                float frameV, float seconds, int columns, int frameCount, bool scale) {
  const int i = AnimationFrameIndex(client::GetClientTickCount(), seconds, frameCount);
  const int cols = columns > 0 ? columns : 1;
  KitDraw().BitmapRotate(texture, x, y, w, h, angle, static_cast<float>(i % cols) * frameU,
                         static_cast<float>(i / cols) * frameV, frameU, frameV, scale);
}

namespace {
constexpr float kArrowWidth = 17.0f;
constexpr float kArrowHeight = 18.0f;
// Drawing and hit test both take the left edge from here, so the clickable area stays on the
// visible arrow.
float ArrowLeft(float x, bool leftOfX) { return leftOfX ? x - kArrowWidth : x; }
}  // namespace

void RenderArrowButton(int32_t texture, float x, float y, int normalRow, bool leftOfX) {
  const float left = ArrowLeft(x, leftOfX);
  // While the button is held over the arrow, the second row of the texture is shown whatever
  // normalRow says.
  if (CheckMouseIn(left, y, kArrowWidth, kArrowHeight, true) && client::LeftButtonDown != 0) {
    RenderImageOffset(texture, left, y, kArrowWidth, kArrowHeight, 0.0f, kArrowHeight);
    return;
  }
  // normalRow 1 selects the top row, and other values the row 18 texels below it.
  const float row = normalRow == 1 ? 0.0f : 1.0f;
  const TextureSize t = SizeOf(texture);
  KitDraw().Bitmap(texture, left, y, kArrowWidth, kArrowHeight, 0.5f / t.w, (row * kArrowHeight + 0.5f) / t.h,
                   16.0f / t.w, 17.0f / t.h, true, true, 0.0f);
}

bool CheckArrowButtonIn(float x, float y, bool enabled, bool leftOfX) {
  return enabled && CheckMouseIn(ArrowLeft(x, leftOfX), y, kArrowWidth, kArrowHeight, true);
}

// Corners keep their 20 units while the edges and the centre stretch: a 100 x 60 box has a 60 x 20
// centre. Width and height should be at least 40, or the stretched parts get a negative size.
void RenderCornerFrameBox(int xi, int yi, int wi, int hi) {
  const float x = static_cast<float>(xi);
  const float y = static_cast<float>(yi);
  const float w = static_cast<float>(wi);
  const float h = static_cast<float>(hi);
  struct Piece {
    float x, y, w, h, su, sv;
  };
  // The loop takes 0.5 off these origins because RenderImageScaled adds it again; otherwise the
  // inset would be applied twice.
  const Piece pieces[] = {
      {x + 20, y + 20, w - 40, h - 40, 20.5f, 20.5f}, {x, y, 20, 20, 0.5f, 0.5f},
      {x + w - 20, y, 20, 20, 98.5f, 0.5f},           {x, y + h - 20, 20, 20, 0.5f, 34.5f},
      {x + w - 20, y + h - 20, 20, 20, 98.5f, 34.5f}, {x + 20, y, w - 40, 20, 20.5f, 0.5f},
      {x + 20, y + h - 20, w - 40, 20, 20.5f, 34.5f}, {x, y + 20, 20, h - 40, 0.5f, 16.5f},
      {x + w - 20, y + 20, 20, h - 40, 98.5f, 16.5f},
  };
  // Every source is 19.5 texels square; the origins already hold the half-texel inset.
  for (const Piece& p : pieces)
    RenderImageScaled(kCornerFrameTexture, p.x, p.y, p.w, p.h, p.su - 0.5f, p.sv - 0.5f, 20.0f, 20.0f);
}

void RenderBorderedBox(float x, float y, float w, float h) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(0, 0, 0, 0.4f);
  // The ground goes down before the frame and stops short of the box's edges, so the pieces cover
  // its border: for a box 100 wide it runs from 3 to 96.
  draw.ColorRect(x + 3, y + 2, w - 7, h - 7, 0, 0, true);
  draw.EnableAlphaTestWhite();
  RenderImage(31348, x, y, 14, 14);
  RenderImage(31349, x + w - 14, y, 14, 14);
  RenderImage(31350, x, y + h - 14, 14, 14);
  RenderImage(31351, x + w - 14, y + h - 14, 14, 14);
  // The edge pieces start 6 units in and so overlap the 14 unit corners, leaving no gap between
  // them.
  RenderImage(31352, x + 6, y, w - 12, 14);
  RenderImage(31353, x + 6, y + h - 14, w - 12, 14);
  RenderImage(31354, x, y + 6, 14, h - 14);
  RenderImage(31355, x + w - 14, y + 6, 14, h - 14);
}

// Converts UI units to whole window pixels for the atlas box. Position and size are cut
// separately: at scale 1.5, x 11 and w 15 become 16 and 22.
void RenderNamePlateFrame(int x, int y, int w, int h) {
  const float sx = client::UiScaleX;
  const float sy = client::UiScaleY;
  RenderAtlasBorderBox(kNamePlateTexture, static_cast<int>(static_cast<float>(x) * sx),
                       static_cast<int>(static_cast<float>(y) * sy), static_cast<int>(static_cast<float>(w) * sx),
                       static_cast<int>(static_cast<float>(h) * sy));
}

}  // namespace qx::ui
