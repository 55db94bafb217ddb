// The sample's shared window frame picture, written into a test's folder and
// loaded into its texture as the client loads it.
#pragma once

#include <filesystem>

#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/GamePathResolver.h"
#include "tools/writers/CollectionsAndSoulPictureWriter.h"

namespace qx::ui::pixeltest {

inline bool LoadSampleFramePicture(const std::filesystem::path& folder) {
  test::WriteCollectionsAndSoulPictures(folder);
  client::data::ClearPathCache();
  assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_COLLECTIONS_UI, true);
  return assets::LoadBitmap("Interface\\Collections\\collections_ui.tga", assets::BITMAP_COLLECTIONS_UI, 0x2601, 0x812F,
                            false);
}

}  // namespace qx::ui::pixeltest
