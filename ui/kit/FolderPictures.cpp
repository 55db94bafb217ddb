/*
 * Brings an image file's bytes into the global bitmap table under a fixed number, where an entry
 * of positive width counts as loaded.
 */
#include "ui/kit/FolderPictures.h"

#include <vector>

#include "assets/GlobalBitmap.h"
#include "platform/DataFileSystem.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

bool FolderPictureLoaded(int32_t number) {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(number);
  return entry != nullptr && entry->ImageWidth > 0;
}

bool LoadFolderPicture(int32_t number, const std::string& name) {
  if (FolderPictureLoaded(number)) return true;
  const std::string path = "Data\\" + name;
  std::vector<uint8_t> bytes;
  // The order matters: the read needs an existing file, and an empty buffer stops here, before its
  // data pointer would go to the decoder.
  if (!client::data::DataFileExists(path) || !client::data::ReadDataFile(path, bytes) || bytes.empty()) return false;
  return assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(number, bytes.data(), bytes.size(), name,
                                                                  kKitFilterLinear, kKitWrapClampToEdge);
}

}  // namespace qx::ui
