#include "tools/sample/SampleParticlePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

struct ParticlePicture {
  const char* file;  // under Data/Effect, as the start-up texture table names it
  int side;
  std::array<float, 3> colour;
  float softness;  // 1 a plain fall-off, above 1 a tighter core
  bool alpha;      // a TGA with the glow in its alpha channel
  int columns = 1;  // a sprite sheet of columns × rows cells, each a glow
  int rows = 1;
};

constexpr ParticlePicture kPictures[] = {
    {"Spark02", 32, {1.0f, 0.95f, 0.7f}, 2.5f, false},   // 32048, the sparks of a hit
    {"Spark03", 32, {1.0f, 0.9f, 0.6f}, 2.0f, false},    // 32049
    {"Spark", 32, {1.0f, 0.8f, 0.5f}, 2.0f, false, 2, 2},  // 32050, a 2 x 2 sheet
    {"Fire01", 64, {1.0f, 0.55f, 0.15f}, 1.5f, false, 4, 1},  // 32071, torch flames, a strip of 4
    {"Fire02", 64, {1.0f, 0.5f, 0.1f}, 1.5f, false},     // 32072
    {"Flame01", 64, {1.0f, 0.6f, 0.2f}, 1.5f, false},    // 32077
    {"smoke01", 64, {0.55f, 0.55f, 0.55f}, 1.0f, false}, // 32101, smoke puffs
    {"Explotion01", 64, {1.0f, 0.7f, 0.3f}, 1.2f, false, 4, 4},  // 32095, a 4 x 4 sheet
    {"blood01", 32, {0.7f, 0.05f, 0.05f}, 1.0f, true},   // 32083
    {"blood", 32, {0.5f, 0.0f, 0.0f}, 1.0f, true, 2, 2},  // 32084, a 2 x 2 sheet
    // The spray, water, clouds and glows the scene worlds' objects give off.
    {"WATERFALL1", 32, {0.75f, 0.85f, 1.0f}, 1.5f, false},  // 32287
    {"WATERFALL2", 32, {0.7f, 0.8f, 1.0f}, 1.5f, false},    // 32288
    {"WATERFALL3", 32, {0.8f, 0.9f, 1.0f}, 1.2f, false},    // 32289
    {"water", 32, {0.5f, 0.75f, 1.0f}, 1.5f, false},        // 32301
    {"clouds", 64, {0.6f, 0.6f, 0.65f}, 1.0f, false},       // 32146
    {"flare01", 32, {1.0f, 0.9f, 0.7f}, 2.0f, false},       // 32002
    {"Shiny02", 32, {1.0f, 0.95f, 0.85f}, 2.5f, false},     // 32114
};

// Each cell a round glow of the side; a later cell is a little smaller, so
// a flip-book through the cells shrinks and flickers.
std::vector<uint8_t> Glow(const ParticlePicture& p) {
  std::vector<uint8_t> pixels;
  const int channels = p.alpha ? 4 : 3;
  const int width = p.side * p.columns;
  const int height = p.side * p.rows;
  pixels.reserve(static_cast<size_t>(width * height * channels));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int cell = (y / p.side) * p.columns + x / p.side;
      const float reach = 1.0f - 0.08f * static_cast<float>(cell % 4);
      const float dx = (static_cast<float>(x % p.side) + 0.5f) / static_cast<float>(p.side) - 0.5f;
      const float dy = (static_cast<float>(y % p.side) + 0.5f) / static_cast<float>(p.side) - 0.5f;
      const float d = std::min(1.0f, 2.0f * std::sqrt(dx * dx + dy * dy) / reach);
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
    const int width = p.side * p.columns;
    const int height = p.side * p.rows;
    const std::string stem = std::string("Data/Effect/") + p.file;
    if (p.alpha)
      test::WriteFileUnder(root, stem + ".OZT", test::WrapImage(test::EncodeTga(width, height, 4, pixels), test::kOztPrefix));
    else
      test::WriteFileUnder(root, stem + ".OZJ", test::WrapImage(test::EncodeJpeg(width, height, 3, pixels), test::kOzjPrefix));
  }
}

}  // namespace qx::sample
