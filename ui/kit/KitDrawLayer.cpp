/*
 * Gives the kit one replaceable drawing target. KitDraw picks the registered layer or, when the
 * slot is empty, the built-in one that forwards to the graphics quads and compatibility calls. The
 * slot is looked up at each KitDraw call, so a newly registered layer takes effect at the next
 * one, while a reference taken earlier still points to the old layer.
 */
#include "ui/kit/KitDrawLayer.h"

#include "app/ClientWindowContext.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/QuadPrimitives.h"

namespace qx::ui {
namespace {

namespace gfx = client::graphics;

class GraphicsKitDrawLayer final : public IKitDrawLayer {
 public:
  void Bitmap(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
              bool scaleSize, bool scalePosition, float alpha) override {
    gfx::RenderBitmap(texture, x, y, w, h, u, v, uw, vh, scaleSize, scalePosition, alpha);
  }
  void BitmapColor(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
                   uint32_t color) override {
    gfx::RenderBitmapColored(texture, x, y, w, h, u, v, uw, vh, color);
  }
  void BitmapRotate(int32_t texture, float x, float y, float w, float h, float angle, float u, float v, float uw,
                    float vh, bool scale) override {
    gfx::RenderBitmapRotate(texture, x, y, w, h, angle, u, v, uw, vh, scale);
  }
  void ColorRect(float x, float y, float w, float h, float alpha, int colorCode, bool scale) override {
    gfx::RenderColorRect(x, y, w, h, alpha, colorCode, scale);
  }
  void ColorFan(const KitFanVertex* vertices, int count, bool additive) override {
    // A fan needs three vertices for its first triangle; with fewer, the blend state and colour
    // stay untouched too.
    if (vertices == nullptr || count < 3) return;
    if (additive)
      gfx::EnableBlendAdditive();
    else
      gfx::EnableAlphaBlend();
    // The vertices carry no texture coordinates, so texturing goes off before the fan begins.
    gfx::DisableTexture(false);
    gfx::CompatSetTexture2D(false);
    gfx::CompatBegin(gfx::kCompatTriangleFan);
    for (int i = 0; i < count; ++i) {
      gfx::CompatColor4f(vertices[i].r, vertices[i].g, vertices[i].b, vertices[i].a);
      gfx::CompatVertex2f(vertices[i].x, vertices[i].y);
    }
    gfx::CompatEnd();
    // The last vertex colour would otherwise stay current and tint what is drawn next.
    gfx::CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  }
  void SetColor(float r, float g, float b, float a) override { gfx::CompatColor4f(r, g, b, a); }
  void EnableAlphaTest(bool depthWrite) override { gfx::EnableAlphaTest(depthWrite); }
  void EnableAlphaTestWhite() override { gfx::EnableAlphaTestWhite(); }
  void DisableAlphaBlend() override { gfx::DisableAlphaBlend(); }
  void EnableBlendAdditive() override { gfx::EnableBlendAdditive(); }
  void Flush() override { gfx::CompatFlush(); }
};

GraphicsKitDrawLayer g_graphicsLayer;
IKitDrawLayer* g_layer = nullptr;

}  // namespace

IKitDrawLayer& KitDraw() { return g_layer != nullptr ? *g_layer : g_graphicsLayer; }

void SetKitDrawLayer(IKitDrawLayer* layer) { g_layer = layer; }

// Maps 0..255 to 0..1, so 51 becomes 0.2; values outside that range are not clamped here.
void SetKitColorBytes(int r, int g, int b, int a) {
  KitDraw().SetColor(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                     static_cast<float>(a) / 255.0f);
}

// A zero or negative scale reads as 1, so a caller can divide by the result.
float KitScaleX() { return client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f; }
float KitScaleY() { return client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f; }

}  // namespace qx::ui
