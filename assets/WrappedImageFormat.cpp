/*
 * Writes wrapped copies of image files and keys the wing textures to alpha. Conversion picks a
 * target by extension, reads the whole source, and writes prefix and source to a file beside it.
 * The wing part works on memory alone: IsAlphaKeyedWingTexture decides by name, and
 * ApplyWingAlphaKey gives each RGB texel the alpha that WingAlphaFromColour computes.
 */
#include "assets/WrappedImageFormat.h"

#include <algorithm>
#include <array>

#include "graphics/WrappedImageFile.h"
#include "platform/DataFileSystem.h"

namespace qx::assets {

namespace {

struct OzTarget {
  const char* extension;  // with its dot, compared ignoring case
  const char* wrappedExtension;
  size_t prefix;
};

constexpr OzTarget kOzTargets[] = {
    {".jpg", ".OZJ", 24},
    {".tga", ".OZT", 4},
    {".bmp", ".OZB", 4},
};

constexpr std::string_view kWingFolder = "data\\custom\\talven21\\";
constexpr std::array<std::string_view, 3> kWingFiles = {
    "fifth_elf_wing_02.jpg", "fifth_mknight_wing_05.jpg", "fifth_mknight_wing_06.jpg"};
// The length of kWingFolder, so a shorter name cannot contain it and is refused before the search.
constexpr size_t kWingMinLength = 21;

}  // namespace

bool ConvertImageToOzFormat(const std::string& path) {
  const size_t fileStart = path.find_last_of("\\/") == std::string::npos ? 0 : path.find_last_of("\\/") + 1;
  const size_t dot = path.rfind('.');
  // A period in a folder name, as in data.v1/a, is no extension.
  if (dot == std::string::npos || dot < fileStart) return false;
  const std::string extension = client::graphics::ToLowerAscii(std::string_view(path).substr(dot));
  const OzTarget* target = nullptr;
  for (const OzTarget& candidate : kOzTargets) {
    if (extension == candidate.extension) target = &candidate;
  }
  if (target == nullptr) return false;

  std::vector<uint8_t> source;
  if (!client::data::ReadDataFile(path, source)) return false;
  std::vector<uint8_t> wrapped(target->prefix, 0);
  // A 100-byte .jpg becomes 124 bytes: its first 24, then all 100.
  std::copy_n(source.begin(), std::min(source.size(), target->prefix), wrapped.begin());
  wrapped.insert(wrapped.end(), source.begin(), source.end());
  return client::data::WriteDataFile(path.substr(0, dot) + target->wrappedExtension, wrapped);
}

bool IsAlphaKeyedWingTexture(std::string_view name) {
  if (name.empty()) return false;
  std::string text = client::graphics::ToLowerAscii(name);
  std::replace(text.begin(), text.end(), '/', '\\');
  if (text.size() < kWingMinLength || text.find(kWingFolder) == std::string::npos) return false;
  const std::string_view file = std::string_view(text).substr(text.rfind('\\') + 1);
  return std::find(kWingFiles.begin(), kWingFiles.end(), file) != kWingFiles.end();
}

uint8_t WingAlphaFromColour(uint8_t r, uint8_t g, uint8_t b) {
  const int m = std::max({r, g, b});
  if (m <= 8) return 0;
  if (m >= 24) return 255;
  // Equals (m - 8) * 255 / 16 rounded down: 9 gives 15, 16 gives 127, 23 gives 239.
  return static_cast<uint8_t>((m * 255 - 2040) >> 4);
}

bool ApplyWingAlphaKey(std::vector<uint8_t>& pixels) {
  // The length is the only check, and 3 RGBA texels (12 bytes) pass it too, so a buffer must be
  // keyed only once.
  if (pixels.empty() || pixels.size() % 3 != 0) return false;
  const size_t texels = pixels.size() / 3;
  std::vector<uint8_t> rgba(texels * 4);
  for (size_t i = 0; i < texels; ++i) {
    const uint8_t* rgb = &pixels[i * 3];
    uint8_t* out = &rgba[i * 4];
    out[0] = rgb[0];
    out[1] = rgb[1];
    out[2] = rgb[2];
    out[3] = WingAlphaFromColour(rgb[0], rgb[1], rgb[2]);
  }
  pixels.swap(rgba);
  return true;
}

}  // namespace qx::assets
