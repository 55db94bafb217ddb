// The drawing calls the control kit makes: textured and plain rectangles, the
// current colour and the cached 2D states. The default layer forwards to the
// classic quads of graphics/; tests register a recording layer in the slot.
#pragma once

#include <cstdint>

namespace qx::ui {

// One vertex of an untextured fan: window pixels and its colour.
struct KitFanVertex {
  float x, y;
  float r, g, b, a;
};

class IKitDrawLayer {
 public:
  virtual ~IKitDrawLayer() = default;
  // Textured rectangle; scaleSize and scalePosition turn UI units into window
  // pixels; alpha above 0 draws in (1, 1, 1, alpha) and leaves opaque white.
  virtual void Bitmap(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
                      bool scaleSize, bool scalePosition, float alpha) = 0;
  // UI-scaled textured rectangle tinted with a packed 0xAABBGGRR colour.
  virtual void BitmapColor(int32_t texture, float x, float y, float w, float h, float u, float v, float uw,
                           float vh, uint32_t color) = 0;
  // Textured rectangle centred on (x, y), turned by the angle in degrees.
  virtual void BitmapRotate(int32_t texture, float x, float y, float w, float h, float angle, float u, float v,
                            float uw, float vh, bool scale) = 0;
  // Untextured rectangle: alpha 0 in the current colour, else white (code 0)
  // or black (code 1) at that alpha.
  virtual void ColorRect(float x, float y, float w, float h, float alpha, int colorCode, bool scale) = 0;
  // Untextured triangle fan in window pixels with a colour per vertex,
  // added to what is drawn when additive (else alpha-blended). A layer
  // without fans draws nothing.
  virtual void ColorFan(const KitFanVertex* /*vertices*/, int /*count*/, bool /*additive*/) {}
  // The current drawing colour.
  virtual void SetColor(float r, float g, float b, float a) = 0;
  // Cached state for translucent 2D drawing (blend mode 2, alpha test on).
  virtual void EnableAlphaTest(bool depthWrite) = 0;
  // EnableAlphaTest(true), then opaque white.
  virtual void EnableAlphaTestWhite() = 0;
  // Cached state for opaque drawing.
  virtual void DisableAlphaBlend() = 0;
  // Cached state that adds what is drawn to the picture (sparkles, glows).
  virtual void EnableBlendAdditive() = 0;
  // Submits the batched drawing of the current compatibility layer.
  virtual void Flush() = 0;
};

// The registered layer, or the forwarder to graphics/ when none is.
IKitDrawLayer& KitDraw();
// Registers a layer (not owned); null restores the forwarder.
void SetKitDrawLayer(IKitDrawLayer* layer);

// The colour bytes as the current drawing colour.
void SetKitColorBytes(int r, int g, int b, int a);

// Window pixels per UI unit, 1 while a scale is not set.
float KitScaleX();
float KitScaleY();

// GL filter and wrap values of the kit's own picture loads.
inline constexpr int kKitFilterNearest = 0x2600;
inline constexpr int kKitFilterLinear = 0x2601;
inline constexpr int kKitWrapClampToEdge = 0x812F;

}  // namespace qx::ui
