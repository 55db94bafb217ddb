// The kit's picture drawers: texel rectangles of a texture into UI-unit (or
// window-pixel) rectangles, inset by half a texel so neighbouring pictures of
// one texture never bleed; sprite-sheet frames, the spin arrow button, the
// 20-unit corner frame and the name-plate box.
#pragma once

#include <cstdint>

namespace qx::ui {

// Texture numbers the helpers draw without a load call of their own.
inline constexpr int32_t kCornerFrameTexture = 31924;
inline constexpr int32_t kNamePlateTexture = 31799;
inline constexpr int32_t kArrowLeftTexture = 31682;
inline constexpr int32_t kArrowRightTexture = 31683;

void RenderImage(int32_t texture, float x, float y, float w, float h);
void RenderImageOffset(int32_t texture, float x, float y, float w, float h, float su, float sv);
void RenderImageScaled(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw, float sh);
void RenderImageScaledAlpha(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw,
                            float sh, float alpha);
void RenderImageScaledPixels(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw,
                             float sh);
void RenderImageScaledAlphaPixels(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw,
                                  float sh, float alpha);
// UI units when scaleToUi is set, window pixels otherwise (RenderImageRect,
// with the source rectangle given as its corner and size).
void RenderImageScaledEx(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw, float sh,
                         bool scaleToUi);
// The whole picture (its own pixel size) stretched over the rectangle.
void RenderImageStretched(int32_t texture, float x, float y, float w, float h);
void RenderImageColored(int32_t texture, float x, float y, float w, float h, uint32_t color, float su, float sv,
                        float sw, float sh);
void RenderImageOffsetColored(int32_t texture, float x, float y, float w, float h, float su, float sv,
                              uint32_t color);
// Plain forwarder with texture coordinates as given.
void RenderColoredBitmap(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
                         uint32_t color);

// The frame of a sprite sheet the client clock shows now.
int AnimationFrameIndex(uint32_t tickMs, float seconds, int frameCount);
void RenderImageAnimated(int32_t texture, float x, float y, float w, float h, float su, float sv, float frameW,
                         float frameH, float seconds, int columns, int frameCount, float stepX, float stepY,
                         bool scale);
void RenderImageAnimatedRotated(int32_t texture, float x, float y, float w, float h, float angle, float frameU,
                                float frameV, float seconds, int columns, int frameCount, bool scale);

// The 17 x 18 spin arrow; leftOfX puts it at x - 17 .. x.
void RenderArrowButton(int32_t texture, float x, float y, int normalRow, bool leftOfX);
bool CheckArrowButtonIn(float x, float y, bool enabled, bool leftOfX);

void RenderCornerFrameBox(int x, int y, int w, int h);
// A translucent black ground inside the item grid's frame pieces (textures
// 31348 to 31355, which the inventory loads): the box of a list or a mix box.
void RenderBorderedBox(float x, float y, float w, float h);
void RenderNamePlateFrame(int x, int y, int w, int h);

}  // namespace qx::ui
