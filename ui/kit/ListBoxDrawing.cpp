/*
 * Draws the parts list boxes share: highlight bar, dark background, a simple scroll bar made of
 * two replaceable hooks, and the classic textured scroll bar. Drawing goes through the kit's
 * layer, whose current colour and texturing carry over from step to step, so the order of the
 * state calls matters. In these boxes y is the bottom edge and the top is y minus height.
 */
#include "ui/kit/ListBoxDrawing.h"

#include "graphics/GLCompatibilityForwarders.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/TextListBox.h"

namespace qx::ui {

namespace {

ListScrollBarHooks DefaultHooks() {
  ListScrollBarHooks hooks;
  hooks.track = [](int x, int top, int height) {
    KitDraw().SetColor(0.25f, 0.25f, 0.25f, 1.0f);
    // Alpha 0 makes the rectangle use the colour set just before; the white afterwards keeps later
    // quads untinted.
    KitDraw().ColorRect(static_cast<float>(x), static_cast<float>(top), 7.0f, static_cast<float>(height), 0.0f, 0,
                        true);
    KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  };
  hooks.thumb = [](int x, int top, bool pressed) {
    const float shade = pressed ? 0.9f : 0.65f;
    KitDraw().SetColor(shade, shade, shade, 1.0f);
    KitDraw().ColorRect(static_cast<float>(x), static_cast<float>(top), 15.0f, 30.0f, 0.0f, 0, true);
    KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  };
  return hooks;
}

}  // namespace

ListScrollBarHooks& GetListScrollBarHooks() {
  static ListScrollBarHooks hooks = DefaultHooks();
  return hooks;
}

void ResetListScrollBarHooks() { GetListScrollBarHooks() = DefaultHooks(); }

ListBoxTextures& GetListBoxTextures() {
  static ListBoxTextures textures;
  return textures;
}

void RenderListHighlightBar(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  // The plain rectangle leaves texturing off; the layer's next textured quad
  // turns it on again.
  draw.ColorRect(x, y, w, h, 0.0f, 0, true);
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void RenderThumbOnlyScrollBar(const ListScrollBarView& bar) {
  const ListScrollBarHooks& hooks = GetListScrollBarHooks();
  if (hooks.track) {
    // With x 100 and width 100 the default track covers 192 to 199, and the default thumb, 15
    // units from 188, overlaps it on both sides.
    hooks.track(bar.x + bar.width - 8, static_cast<int>(bar.trackTop),
                static_cast<int>(bar.trackBottom - bar.trackTop));
  }
  if (hooks.thumb) hooks.thumb(bar.x + bar.width - 12, static_cast<int>(bar.thumbTop), bar.dragging && listinput::LeftPress());
}

void RenderDarkListBox(int x, int y, int width, int height) {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  SetPresetColor(7, 0.4f);
  // The rectangle extends one unit past the list at the top, left and bottom: y 200 and height 100
  // give 99 to 201.
  draw.ColorRect(static_cast<float>(x - 1), static_cast<float>(y - height - 1), static_cast<float>(width + 1),
                 static_cast<float>(height + 2), 0.0f, 0, true);
}

void RenderClassicScrollBar(const ListScrollBarView& bar, bool alphaTestBeforeTrack) {
  IKitDrawLayer& draw = KitDraw();
  const int32_t texture = GetListBoxTextures().classicScrollBar;
  const float right = static_cast<float>(bar.x + bar.width);
  const float top = static_cast<float>(bar.y - bar.height);
  const float bottom = static_cast<float>(bar.y);
  const bool press = listinput::LeftPress();
  const float mx = listinput::MouseX();
  const float my = listinput::MouseY();
  // Thirteen units wide like the buttons: right 200 accepts 188 up to but not including 201.
  const bool inColumn = right - 12.0f <= mx && mx < right + 1.0f;
  // The buttons are textured: the list's background, rows and highlight bar
  // drawn before them are plain rectangles, which leave texturing off, and
  // the buttons came out as blank white squares.
  draw.EnableAlphaTest(true);
  client::graphics::CompatSetTexture2D(true);
  // Negative extents flip the picture both ways. The pressed top button reads v from 0.90625 back
  // to 0.5, which is the bottom button's area turned half round, and the pressed bottom button
  // borrows the top one's.
  if (press && inColumn && top - 1.0f <= my && my < top + 12.0f)
    draw.Bitmap(texture, right - 12.0f, top - 1.0f, 13, 13, 0.8125f, 0.90625f, -0.8125f, -0.40625f, true, true, 0);
  else
    draw.Bitmap(texture, right - 12.0f, top - 1.0f, 13, 13, 0.0f, 0.09375f, 0.8125f, 0.40625f, true, true, 0);
  if (press && inColumn && bottom - 12.0f <= my && my < bottom + 1.0f)
    draw.Bitmap(texture, right - 12.0f, bottom - 12.0f, 13, 13, 0.8125f, 0.5f, -0.8125f, -0.40625f, true, true, 0);
  else
    draw.Bitmap(texture, right - 12.0f, bottom - 12.0f, 13, 13, 0.0f, 0.5f, 0.8125f, 0.40625f, true, true, 0);

  const float trackHeight = bar.trackBottom - bar.trackTop;
  if (alphaTestBeforeTrack) draw.EnableAlphaTest(true);
  SetPresetColor(2, 1.0f);
  // The two lines leave exactly the thumb's width between them: with right 200 and thumbWidth 15
  // they start at 186 and 200, and the thumb fills 187 to 200.
  draw.ColorRect(right - bar.thumbWidth + 1.0f, bar.trackTop, 1, trackHeight, 0, 0, true);
  draw.ColorRect(right, bar.trackTop, 1, trackHeight, 0, 0, true);
  // Back to white, or the thumb would take the line colour.
  draw.EnableAlphaTestWhite();

  const float left = right - bar.thumbWidth + 2.0f;
  const float w = bar.thumbWidth - 2.0f;
  float end = 0;
  if (bar.lineCount >= bar.visibleLines) {
    // The stretched body goes first, since the one-unit end rows are drawn over it.
    draw.Bitmap(texture, left, bar.thumbTop, w, bar.thumbHeight, 0, 0.03125f, 0.6875f, 0.03125f, true, true, 0);
    draw.Bitmap(texture, left, bar.thumbTop, w, 1, 0, 0, 0.6875f, 0.03125f, true, true, 0);
    end = bar.thumbTop + bar.thumbHeight;
  } else {
    draw.Bitmap(texture, left, bar.trackTop, w, trackHeight, 0, 0.03125f, 0.6875f, 0.03125f, true, true, 0);
    draw.Bitmap(texture, left, bar.trackTop, w, 1, 0, 0, 0.6875f, 0.03125f, true, true, 0);
    end = bar.trackTop + bar.thumbHeight;
  }
  draw.Bitmap(texture, left, end - 1.0f, w, 1, 0, 0.0625f, 0.6875f, 0.03125f, true, true, 0);
}

}  // namespace qx::ui
