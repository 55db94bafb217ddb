/*
 * Draws pieces of the season pass picture, or flat boxes while it is not loaded.
 * EnsureSeasonPassPicture makes one load attempt; ReleaseSeasonPassPicture deletes the texture and
 * allows another. RenderAtlasRegion and RenderAtlasNineSlice test the texture on each call, so
 * they can be used before loading and after a release. The nine-slice sends its pieces through
 * RenderAtlasRegion, while class portraits come from a second texture that is not loaded here.
 */
#include "ui/seasonpass/SeasonPassAtlas.h"

#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/WindowFrame.h"

namespace qx::ui::seasonpass {

namespace {

// Set by the load attempt and cleared only by a release, so a missing file is neither retried nor
// logged again on later calls.
bool g_seasonPictureTried = false;

bool SeasonTextureLoaded(int32_t index) {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(index);
  return entry != nullptr && entry->ImageWidth > 0;
}

// The flat stand-in of a region: the plates and cells dark, the lit ones
// warm, the glow and fills gold.
void RenderSeasonFlatRegion(const AtlasRegion& r, float x, float y, float w, float h, float alpha) {
  float cr = 0.10f, cg = 0.11f, cb = 0.14f, ca = 0.92f;
  // Regions are recognised by their texel origin: this matches the plates at (700, 110), (700,
  // 145) and (700, 215), and leaves the wide plate at 180 dark. Moving a rectangle in the atlas
  // means changing these tests too.
  if (r.v >= 110 && r.v < 250 && r.u == 700 && r.v != 180) cr = 0.55f, cg = 0.38f, cb = 0.12f;
  if (r.u == 712 || (r.u == 800 && r.v == 0)) cr = 0.85f, cg = 0.65f, cb = 0.20f;
  FillColorRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), cr, cg, cb,
                ca * alpha);
}

}  // namespace

bool EnsureSeasonPassPicture() {
  if (!g_seasonPictureTried && !SeasonTextureLoaded(kSeasonPassTexture)) {
    g_seasonPictureTried = true;
    if (!assets::LoadBitmap(kSeasonPassPicture, kSeasonPassTexture, kKitFilterLinear, kKitWrapClampToEdge, false))
      ClientLogWrite("[SEASON] %s missing: the window draws flat boxes\r\n", kSeasonPassPicture);
  }
  return SeasonTextureLoaded(kSeasonPassTexture);
}

void ReleaseSeasonPassPicture() {
  if (SeasonTextureLoaded(kSeasonPassTexture)) assets::DeleteBitmap(kSeasonPassTexture);
  g_seasonPictureTried = false;
}

bool SeasonPassPictureLoaded() { return SeasonTextureLoaded(kSeasonPassTexture); }

void RenderAtlasRegion(const AtlasRegion& region, float x, float y, float width, float height, float alpha) {
  if (width <= 0 || height <= 0) return;
  if (!SeasonPassPictureLoaded()) {
    RenderSeasonFlatRegion(region, x, y, width, height, alpha);
    return;
  }
  if (alpha >= 1.0f)
    RenderImageScaled(kSeasonPassTexture, x, y, width, height, region.u, region.v, region.width, region.height);
  else
    RenderImageScaledAlpha(kSeasonPassTexture, x, y, width, height, region.u, region.v, region.width, region.height,
                           alpha);
}

void RenderAtlasNineSlice(const AtlasRegion& region, float x, float y, float width, float height, float corner) {
  if (!SeasonPassPictureLoaded()) {
    // Passes the whole region, because the shifted origin of a single slice would miss the colour
    // tests of the flat box.
    RenderSeasonFlatRegion(region, x, y, width, height, 1.0f);
    return;
  }
  const float c = corner;
  // Corners keep their size and the middle stretches: with corner 6, a plate 124 texels wide in a
  // box of 200 gives widths 6, 188, 6 cut from texels 6, 112, 6.
  const float sx[3] = {x, x + c, x + width - c}, sw[3] = {c, width - 2 * c, c};
  const float su[3] = {region.u, region.u + c, region.u + region.width - c}, uw[3] = {c, region.width - 2 * c, c};
  const float sy[3] = {y, y + c, y + height - c}, sh[3] = {c, height - 2 * c, c};
  const float sv[3] = {region.v, region.v + c, region.v + region.height - c}, vh[3] = {c, region.height - 2 * c, c};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (sw[col] <= 0 || sh[row] <= 0) continue;
      RenderAtlasRegion({su[col], sv[row], uw[col], vh[row]}, sx[col], sy[row], sw[col], sh[row]);
    }
}

void RenderClassPortrait(int j, float x, float y, float width, float height) {
  if (!SeasonTextureLoaded(kClassPortraitTexture)) {
    FillColorRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height), 0.3f,
                  0.3f, 0.35f, 0.9f);
    return;
  }
  // Portraits sit four to a row, 184 by 136 texels apart: j = 5 starts at (184, 136).
  RenderImageScaled(kClassPortraitTexture, x, y, width, height, static_cast<float>((j % 4) * 184),
                    static_cast<float>((j / 4) * 136), 180, 131);
}

}  // namespace qx::ui::seasonpass
