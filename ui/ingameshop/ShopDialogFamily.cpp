/*
 * Loads, releases and draws the pictures behind the classic shop dialogs. One table ties each
 * texture slot to its file, and loading and releasing both walk it, so a picture added there is
 * covered by both. The background needs the textures loaded beforehand unless the panel frame
 * takes over the drawing.
 */
#include "ui/ingameshop/ShopDialogFamily.h"

#include "assets/BitmapLoading.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

struct ShopDialogPicture {
  int32_t slot;
  const char* file;
};

constexpr ShopDialogPicture kClassicShopDialogPictures[] = {
    {kShopDialogButtonSheet, "Interface\\InGameShop\\Ingame_Bt03.tga"},
    {kShopDialogBackTexture, "Interface\\newui_msgbox_back.jpg"},
    {kShopDialogTopTexture, "Interface\\newui_option_top.tga"},
    {kShopDialogLeftTexture, "Interface\\newui_option_back06(L).tga"},
    {kShopDialogRightTexture, "Interface\\newui_option_back06(R).tga"},
    {kShopDialogBottomTexture, "Interface\\newui_item_back03.tga"},
};

}  // namespace

void LoadClassicShopDialogTextures() {
  // A missing picture leaves its piece undrawn; the dialog still answers.
  for (const ShopDialogPicture& p : kClassicShopDialogPictures)
    assets::LoadBitmap(p.file, p.slot, kKitFilterLinear, kKitWrapClampToEdge, false);
}

void ReleaseClassicShopDialogTextures() {
  for (const ShopDialogPicture& p : kClassicShopDialogPictures) assets::DeleteBitmap(p.slot);
}

void RenderClassicShopBackground(float x, float y, int middleRows) {
  // 64 for the top piece, 10 for each middle row and 45 for the bottom: three rows give 139, with
  // the bottom piece starting at y + 94.
  const float h = 109.0f + 10.0f * static_cast<float>(middleRows);
  // A true result means the frame has been drawn already, so the classic pieces must not be
  // painted over it.
  if (RenderPanelFrame(x, y, 190, h)) return;
  RenderImage(kShopDialogBackTexture, x, y, 190, h);
  RenderImage(kShopDialogTopTexture, x, y, 190, 64);
  for (int i = 0; i < middleRows; ++i) {
    const float rowY = y + 64 + 10.0f * static_cast<float>(i);
    RenderImage(kShopDialogLeftTexture, x, rowY, 21, 10);
    // 169 is the width of 190 less the piece's own 21, which keeps it flush with the right edge.
    RenderImage(kShopDialogRightTexture, x + 169, rowY, 21, 10);
  }
  RenderImage(kShopDialogBottomTexture, x, y + 64 + 10.0f * static_cast<float>(middleRows), 190, 45);
}

}  // namespace qx::ui
