#include "tools/sample/SampleTrailPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

struct TrailPicture {
  const char* file;  // under Data/Effect, as the start-up texture table names it
  std::array<float, 3> colour;
};

constexpr TrailPicture kTrailPictures[] = {
    {"blur01", {0.85f, 0.9f, 1.0f}},         // 32018, the plain swing
    {"motion_blur", {0.9f, 0.9f, 1.0f}},     // 32019
    {"motion_blur_r", {1.0f, 0.45f, 0.35f}}, // 32020
    {"motion_mono", {0.8f, 0.8f, 0.8f}},     // 32021
    {"blur02", {1.0f, 0.95f, 0.8f}},         // 32243
};

constexpr int kTrailWidth = 64;   // along the swing
constexpr int kTrailHeight = 32;  // from the hilt (bottom row) to the tip

std::vector<uint8_t> TrailBand(const TrailPicture& p) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(kTrailWidth * kTrailHeight * 3));
  for (int y = 0; y < kTrailHeight; ++y) {
    // Rows run from the tip (v 0) to the hilt (v 1).
    const float fromTip = (static_cast<float>(y) + 0.5f) / static_cast<float>(kTrailHeight);
    const float across = std::pow(1.0f - fromTip, 0.7f) * std::min(1.0f, fromTip * 6.0f + 0.3f);
    for (int x = 0; x < kTrailWidth; ++x) {
      const float along = 1.0f - 0.6f * static_cast<float>(x) / static_cast<float>(kTrailWidth);
      for (float c : p.colour) pixels.push_back(static_cast<uint8_t>(255.0f * std::clamp(c * across * along, 0.0f, 1.0f)));
    }
  }
  return pixels;
}

}  // namespace

void WriteSampleTrailPictures(const std::filesystem::path& root) {
  for (const TrailPicture& p : kTrailPictures) {
    const std::string file = std::string("Data/Effect/") + p.file + ".OZJ";
    test::WriteFileUnder(root, file,
                         test::WrapImage(test::EncodeJpeg(kTrailWidth, kTrailHeight, 3, TrailBand(p)), test::kOzjPrefix));
  }
}

}  // namespace qx::sample
