/*
 * Draws pieces of the daily reward picture, or flat coloured boxes of the same size while its
 * texture is absent. Each draw looks the texture up in the global bitmap table; a separate flag
 * limits how often loading is attempted. Drawing loads nothing by itself, so the load has to be
 * requested first, and the release both deletes the texture and permits a new attempt.
 */
#include "ui/daily/DailyRewardAtlas.h"

#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/WindowFrame.h"

namespace qx::ui::daily {

namespace {

bool g_dailyPictureTried = false;

bool DailyTextureLoaded() {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(kDailyRewardTexture);
  return entry != nullptr && entry->ImageWidth > 0;
}

// The flat stand-in of a region: the panel dark blue, today's cell and the
// claim button warm, the claimed mark green, the veil a dark shade.
void RenderDailyFlatRegion(const DailyAtlasRegion& r, float x, float y, float w, float h) {
  // Regions are told apart by their atlas corner, and a later match overwrites an earlier one; the
  // background matches none and keeps these values.
  float cr = 0.09f, cg = 0.10f, cb = 0.15f, ca = 0.94f;
  if (r.u == daily_atlas::kDayCell.u && r.v == daily_atlas::kDayCell.v) cr = 0.18f, cg = 0.19f, cb = 0.25f;
  if (r.u == daily_atlas::kTodayCell.u) cr = 0.55f, cg = 0.40f, cb = 0.12f;
  // Day cell, claim button and claimed mark share u 690, so v picks the button: hovered (138)
  // enters here, the mark (206) does not.
  if (r.u == daily_atlas::kClaimButton.u && r.v >= 104 && r.v < 206) {
    cr = 0.60f, cg = 0.42f, cb = 0.10f;
    if (r.v == daily_atlas::kClaimHovered.v) cr = 0.78f, cg = 0.56f, cb = 0.16f;
    if (r.v == daily_atlas::kClaimDisabled.v) cr = 0.30f, cg = 0.30f, cb = 0.32f;
  }
  if (r.v == daily_atlas::kClaimedMark.v && r.u == daily_atlas::kClaimedMark.u)
    cr = 0.20f, cg = 0.62f, cb = 0.25f, ca = 0.8f;
  if (r.u == daily_atlas::kCloseButton.u) cr = 0.55f, cg = 0.16f, cb = 0.14f;
  if (r.v == daily_atlas::kVeil.v) cr = 0.0f, cg = 0.0f, cb = 0.0f, ca = 0.6f;
  FillColorRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), cr, cg, cb, ca);
}

}  // namespace

bool EnsureDailyRewardPicture() {
  if (!g_dailyPictureTried && !DailyTextureLoaded()) {
    // Set before the load, so a missing file is not tried and logged again on every frame; the
    // release clears it.
    g_dailyPictureTried = true;
    if (!assets::LoadBitmap(kDailyRewardPicture, kDailyRewardTexture, kKitFilterLinear, kKitWrapClampToEdge, false))
      ClientLogWrite("[DAILY] %s missing: the window draws flat boxes\r\n", kDailyRewardPicture);
  }
  return DailyTextureLoaded();
}

bool DailyRewardPictureLoaded() { return DailyTextureLoaded(); }

void ReleaseDailyRewardPicture() {
  if (DailyTextureLoaded()) assets::DeleteBitmap(kDailyRewardTexture);
  g_dailyPictureTried = false;
}

void RenderDailyRegion(const DailyAtlasRegion& region, float x, float y) {
  const float w = region.width * kDailyArtScale, h = region.height * kDailyArtScale;
  if (!DailyTextureLoaded()) {
    RenderDailyFlatRegion(region, x, y, w, h);
    return;
  }
  RenderImageScaled(kDailyRewardTexture, x, y, w, h, region.u, region.v, region.width, region.height);
}

}  // namespace qx::ui::daily
