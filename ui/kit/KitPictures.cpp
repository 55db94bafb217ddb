/*
 * Loads the kit's own pictures by index, leaving alone those already found, so a repeated call
 * only retries the missing ones.
 */
#include "ui/kit/KitPictures.h"

#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {
int LoadKitPictures() {
  int loaded = 0;
  for (const KitPicture& picture : kKitOwnPictures) {
    if (assets::CGlobalBitmap::GetInstance().FindTexture(picture.texture) != nullptr) {
      // Counted too, so the result equals the list's length when nothing is missing.
      ++loaded;
      continue;
    }
    if (assets::LoadBitmap(picture.name, picture.texture, kKitFilterLinear, kKitWrapClampToEdge, false)) {
      ++loaded;
    } else {
      ClientLogWrite("[UIKIT] imagem ausente, ignorada: Data\\%s\r\n", picture.name);
    }
  }
  return loaded;
}

}  // namespace qx::ui
