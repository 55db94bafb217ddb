/*
 * Loads the window's two textures, draws regions of them and fits captions to a width. Frame and
 * parts drawing share one routine that tests the texture at every draw, so a picture not yet
 * loaded, missing or released turns into a flat rectangle. Loading is tried once, and a release
 * allows the next try.
 */
#include "ui/collections/CollectionsAtlas.h"

#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/WindowFrame.h"

namespace qx::ui::collections {

namespace {

bool g_picturesTried = false;

// An entry without a width counts as not usable, just like no entry at all.
bool Usable(int32_t index) {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(index);
  return entry != nullptr && entry->ImageWidth > 0;
}

// Channels are clamped to 0..1 and rounded to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
uint32_t Pack(Rgba c) {
  const auto byte = [](float v) { return static_cast<uint32_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
  return CollRgb(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

void DrawRegion(int32_t texture, const TexelRect& r, float x, float y, float w, float h, Rgba fallback, Rgba tint) {
  if (w <= 0 || h <= 0) return;
  if (!Usable(texture)) {
    if (fallback.a > 0)
      FillColorRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), fallback.r,
                    fallback.g, fallback.b, fallback.a);
    return;
  }
  // A full white tint takes the plain draw; one channel below 1, alpha included, takes the
  // coloured one.
  if (tint.r >= 1 && tint.g >= 1 && tint.b >= 1 && tint.a >= 1)
    RenderImageScaled(texture, x, y, w, h, r.u, r.v, r.w, r.h);
  else
    RenderImageColored(texture, x, y, w, h, Pack(tint), r.u, r.v, r.w, r.h);
}

void LoadOnce(const char* picture, int32_t texture) {
  if (Usable(texture)) return;
  if (!assets::LoadBitmap(picture, texture, kKitFilterLinear, kKitWrapClampToEdge, false))
    ClientLogWrite("[COLLECTION] %s missing: the window draws flat boxes\r\n", picture);
}

}  // namespace

void EnsureCollectionsPictures() {
  if (g_picturesTried) return;
  // Set before the loads, so a missing picture is neither retried nor logged again on later calls.
  g_picturesTried = true;
  LoadOnce(kCollectionsFramePicture, assets::BITMAP_COLLECTIONS_UI);
  LoadOnce(kCollectionsPartsPicture, assets::BITMAP_COLLECTIONS_CV);
}

void ReleaseCollectionsPictures() {
  for (int32_t texture : {assets::BITMAP_COLLECTIONS_UI, assets::BITMAP_COLLECTIONS_CV})
    if (Usable(texture)) assets::DeleteBitmap(texture);
  g_picturesTried = false;
}

bool CollectionsFrameLoaded() { return Usable(assets::BITMAP_COLLECTIONS_UI); }
bool CollectionsPartsLoaded() { return Usable(assets::BITMAP_COLLECTIONS_CV); }

void DrawFrameRegion(const TexelRect& region, float x, float y, float w, float h, Rgba fallback) {
  DrawRegion(assets::BITMAP_COLLECTIONS_UI, region, x, y, w, h, fallback, {1, 1, 1, 1});
}

void DrawPartsRegion(const TexelRect& region, float x, float y, float w, float h, Rgba fallback, Rgba tint) {
  DrawRegion(assets::BITMAP_COLLECTIONS_CV, region, x, y, w, h, fallback, tint);
}

std::string FitCollText(const char* text, int width, int font) {
  std::string fitted = text != nullptr ? text : "";
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  const auto units = [&](const std::string& t) {
    // The measured extent is divided by the horizontal scale to compare it with width, which is in
    // UI units.
    return static_cast<float>(renderer.GetTextExtentPoint(t.c_str()).cx) / KitScaleX();
  };
  if (units(fitted) <= static_cast<float>(width)) return fitted;
  while (!fitted.empty()) {
    // Each pass removes at least one byte, so the loop ends.
    fitted.pop_back();
    // Never end inside a UTF-8 sequence.
    while (!fitted.empty() && (static_cast<unsigned char>(fitted.back()) & 0xC0) == 0x80) fitted.pop_back();
    // Drops the lead byte once its continuation bytes are gone: for E2 82 AC, AC and 82 go first,
    // then E2.
    if (!fitted.empty() && (static_cast<unsigned char>(fitted.back()) & 0xC0) == 0xC0) fitted.pop_back();
    while (!fitted.empty() && fitted.back() == ' ') fitted.pop_back();
    // The dot is measured with the text. If even a lone dot is too wide, the result is empty.
    if (units(fitted + ".") <= static_cast<float>(width)) return fitted + ".";
  }
  return fitted;
}

void CollText(const char* text, int x, int y, int width, uint32_t colour, int font, int alignment, int height) {
  if (text == nullptr || text[0] == '\0') return;
  // The font stays selected on the shared renderer after the call.
  KitText().SetFont(font);
  RenderTextWithColors(text, x, y, width, height, colour, 0, alignment);
}

}  // namespace qx::ui::collections
