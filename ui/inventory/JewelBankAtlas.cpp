/*
 * Loads the jewel bank's atlas picture on demand and draws rectangles of it, whole or cut in nine.
 * A failure counter shared by the functions stops further disk reads after the last permitted try,
 * until ResetJewelBankAtlas clears it. The draw functions neither load nor check the texture.
 */
#include "ui/inventory/JewelBankAtlas.h"

#include "assets/BitmapLoading.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/FolderPictures.h"
#include "ui/kit/ImageHelpers.h"

namespace qx::ui {

namespace {

int g_jewelAtlasFailures = 0;

}  // namespace

bool LoadJewelBankAtlas() {
  if (FolderPictureLoaded(kJewelBankAtlasTexture)) return true;
  if (g_jewelAtlasFailures >= kJewelBankAtlasTries) return false;
  if (LoadFolderPicture(kJewelBankAtlasTexture, kJewelBankAtlasName)) return true;
  ++g_jewelAtlasFailures;
  ClientLogWrite("[JewelBank] %s missing or unreadable (failure %d of %d): the window draws plain boxes\r\n",
                 kJewelBankAtlasName, g_jewelAtlasFailures, kJewelBankAtlasTries);
  return false;
}

int JewelBankAtlasFailures() { return g_jewelAtlasFailures; }

void ResetJewelBankAtlas() {
  if (FolderPictureLoaded(kJewelBankAtlasTexture)) assets::DeleteBitmap(kJewelBankAtlasTexture, true);
  g_jewelAtlasFailures = 0;
}

void RenderJewelAtlas(const JewelAtlasRect& s, float x, float y, float w, float h) {
  RenderImageScaled(kJewelBankAtlasTexture, x, y, w, h, s.u, s.v, s.width, s.height);
}

// Sizes exist twice, in atlas texels and in UI units. Corner 7 becomes 7 * 0.72 = 5.04 units, so
// kRow (121 x 33) drawn at 100 x 24 stretches its 107 x 19 middle over 89.92 x 13.92. Both w and h
// must be at least twice the scaled corner, or the inner sizes turn negative.
void RenderJewelAtlasNineSlice(const JewelAtlasRect& s, float corner, float x, float y, float w, float h) {
  const float c = corner * kJewelAtlasScale;
  const float innerW = w - 2 * c, innerH = h - 2 * c;
  const float srcInnerW = s.width - 2 * corner, srcInnerH = s.height - 2 * corner;
  const float xs[3] = {x, x + c, x + w - c};
  const float ws[3] = {c, innerW, c};
  const float ys[3] = {y, y + c, y + h - c};
  const float hs[3] = {c, innerH, c};
  const float us[3] = {s.u, s.u + corner, s.u + s.width - corner};
  const float uws[3] = {corner, srcInnerW, corner};
  const float vs[3] = {s.v, s.v + corner, s.v + s.height - corner};
  const float vhs[3] = {corner, srcInnerH, corner};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      RenderImageScaled(kJewelBankAtlasTexture, xs[col], ys[row], ws[col], hs[row], us[col], vs[row], uws[col],
                        vhs[row]);
}

}  // namespace qx::ui
