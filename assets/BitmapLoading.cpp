/*
 * Turns names under the data folder into calls on the shared texture table, adding loading-screen
 * reports and error boxes, and separately reads a 256 x 256 light map into floats. Paths are cut
 * to 255 bytes before use, so the path that is loaded is also the one an error box shows. The
 * wrappers keep no state of their own.
 */
#include "assets/BitmapLoading.h"

#include "app/ExitPaths.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "graphics/StbImage.h"
#include "graphics/WrappedImageFile.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"
#include "platform/DialogKinds.h"
#include "platform/ServiceShortcuts.h"
#include "platform/TextConversion.h"

namespace qx::assets {

namespace {

constexpr size_t kMaxPathLength = 255;
constexpr const char* kLoadErrorCaption = "ErrorCheckBox";

std::string DataPath(const std::string& name) {
  std::string path = "Data\\" + name;
  if (path.size() > kMaxPathLength) path.resize(kMaxPathLength);
  return path;
}

}  // namespace

bool LoadBitmap(const std::string& name, int32_t index, int filter, int wrap, bool reportFailure, bool fullPath) {
  std::string path = fullPath ? name : DataPath(name);
  // Matters for a full path alone; DataPath has already cut the other kind.
  if (path.size() > kMaxPathLength) path.resize(kMaxPathLength);
  client::data::ReportLoadingFile(path);
  const bool loaded = CGlobalBitmap::GetInstance().LoadImage(index, path, filter, wrap);
  if (!loaded && reportFailure) {
    ShowErrorCheckBox("LoadBitmap Failed: " + path, true);
    return false;
  }
  return loaded;
}

int32_t LoadBitmapAutoIndex(const std::string& name, int filter, int wrap, bool reportFailure) {
  const std::string path = DataPath(name);
  const int32_t index = CGlobalBitmap::GetInstance().LoadImageAutoIndex(path, filter, wrap);
  // Failure is recognised by the index 30000 alone, and the caller gets that number back whether
  // or not a box was shown.
  if (index == BITMAP_UNKNOWN && reportFailure) ShowErrorCheckBox("LoadBitmap Failed: " + path, true);
  return index;
}

void DeleteBitmap(int32_t index, bool force) { CGlobalBitmap::GetInstance().UnloadImage(index, force); }

bool LoadImageAsFloatRGB(const std::string& name, std::vector<float>& out) {
  const std::string path = DataPath(name);
  std::vector<uint8_t> bytes;
  if (!client::graphics::ReadImageFile(path, bytes)) {
    const std::string text = client::graphics::GetWrappedImageName(path) + " - Arquivo não encontrado.";
    ClientLogWrite("%s\r\n", text.c_str());
    client::RequestQuitWithMessageW(client::platform::Utf8ToWide(text).c_str(), u"", 0, 0);
    return false;
  }
  client::graphics::DecodedImage image;
  if (client::graphics::DecodeImage(bytes.data(), bytes.size(), 3, client::graphics::kMaxTextureDimension, image) !=
      client::graphics::ImageDecodeResult::kOk) {
    return false;
  }
  // Any other size would land its rows at the wrong cells of the map.
  if (image.width != kLightMapSize || image.height != kLightMapSize) {
    ClientLogWrite("[LightMap] %s: %dx%d is not %dx%d, refused\r\n", path.c_str(), image.width, image.height,
                        kLightMapSize, kLightMapSize);
    return false;
  }
  // This is the first write to out, so after any failure above the caller's vector keeps its old
  // contents.
  out.assign(kLightMapFloats, 0.0f);
  // 768 counts bytes in the source and floats in the target alike, since each colour byte becomes
  // one float.
  const size_t rowBytes = static_cast<size_t>(kLightMapSize) * 3;
  // Bottom row first, as the map is addressed from the world's origin.
  for (size_t row = 0; row < static_cast<size_t>(kLightMapSize); ++row) {
    // Target row 0 takes source row 255, at byte 255 * 768 = 195840, and target row 255 takes
    // source row 0. A byte of 51 becomes 0.2.
    const uint8_t* source = image.pixels.data() + (static_cast<size_t>(kLightMapSize) - 1 - row) * rowBytes;
    float* target = out.data() + row * rowBytes;
    for (size_t i = 0; i < rowBytes; ++i) target[i] = static_cast<float>(source[i]) / 255.0f;
  }
  return true;
}

bool ShowErrorCheckBox(const std::string& text, bool messageOnly) {
  if (messageOnly) {
    client::platform::ShowMessageBoxS(text, kLoadErrorCaption, client::platform::kDialogError);
    return false;
  }
  return client::platform::AskYesNoS(text, kLoadErrorCaption, client::platform::kDialogError);
}

}  // namespace qx::assets
