#include "tools/sample/SampleParticlePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/GameFolderWriter.h"
#include "tests/support/WrappedImageWriter.h"

namespace qx::sample {

namespace {

struct ParticlePicture {
  const char* file;  // under Data/Effect, as the start-up texture table names it
  int side;
  std::array<float, 3> colour;
  float softness;  // 1 a plain fall-off, above 1 a tighter core
  bool alpha;      // a TGA with the glow in its alpha channel
};

constexpr ParticlePicture kPictures[] = {
    {"Spark02", 32, {1.0f, 0.95f, 0.7f}, 2.5f, false},   // 32048, the sparks of a hit
    {"Spark03", 32, {1.0f, 0.9f, 0.6f}, 2.0f, false},    // 32049
    {"Spark", 32, {1.0f, 0.8f, 0.5f}, 2.0f, false},      // 32050
    {"Fire01", 64, {1.0f, 0.55f, 0.15f}, 1.5f, false},   // 32071, torch flames
    {"Fire02", 64, {1.0f, 0.5f, 0.1f}, 1.5f, false},     // 32072
    {"Flame01", 64, {1.0f, 0.6f, 0.2f}, 1.5f, false},    // 32077
    {"smoke01", 64, {0.55f, 0.55f, 0.55f}, 1.0f, false}, // 32101, smoke puffs
    {"Explotion01", 64, {1.0f, 0.7f, 0.3f}, 1.2f, false},
    {"blood01", 32, {0.7f, 0.05f, 0.05f}, 1.0f, true},   // 32083
    {"blood", 32, {0.5f, 0.0f, 0.0f}, 1.0f, true},       // 32084
};

std::vector<uint8_t> Glow(const ParticlePicture& p) {
  std::vector<uint8_t> pixels;
  const int channels = p.alpha ? 4 : 3;
  pixels.reserve(static_cast<size_t>(p.side * p.side * channels));
  for (int y = 0; y < p.side; ++y) {
    for (int x = 0; x < p.side; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(p.side) - 0.5f;
      const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(p.side) - 0.5f;
      const float d = std::min(1.0f, 2.0f * std::sqrt(dx * dx + dy * dy));
      const float v = std::pow(1.0f - d, p.softness);
      for (float c : p.colour) pixels.push_back(static_cast<uint8_t>(255.0f * (p.alpha ? c : c * v)));
      if (p.alpha) pixels.push_back(static_cast<uint8_t>(255.0f * v));
    }
  }
  return pixels;
}

}  // namespace

void WriteSampleParticlePictures(const std::filesystem::path& root) {
  for (const ParticlePicture& p : kPictures) {
    const std::vector<uint8_t> pixels = Glow(p);
    const std::string stem = std::string("Data/Effect/") + p.file;
    if (p.alpha)
      test::WriteFileUnder(root, stem + ".OZT", test::WrapImage(test::EncodeTga(p.side, p.side, 4, pixels), test::kOztPrefix));
    else
      test::WriteFileUnder(root, stem + ".OZJ", test::WrapImage(test::EncodeJpeg(p.side, p.side, 3, pixels), test::kOzjPrefix));
  }
}

}  // namespace qx::sample
