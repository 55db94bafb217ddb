#include "tools/sample/SampleWeatherPictures.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

constexpr int kSide = 32;

void WriteTga(const std::filesystem::path& root, const std::string& stem, const std::vector<uint8_t>& pixels) {
  test::WriteFileUnder(root, stem + ".OZT", test::WrapImage(test::EncodeTga(kSide, kSide, 4, pixels), test::kOztPrefix));
}

// A pointed oval autumn leaf along the diagonal, crimson at its stem and
// scarlet at its tip, with a darker vein; clear round it so the alpha test
// cuts it out.
std::vector<uint8_t> Leaf() {
  std::vector<uint8_t> px(static_cast<size_t>(kSide) * kSide * 4, 0);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float u = (x + y) / static_cast<float>(2 * kSide - 2);  // along the leaf, 0..1
      const float v = (x - y) / static_cast<float>(kSide);          // across it
      const float half = 0.42f * std::sin(3.14159265f * u);
      if (std::fabs(v) > half) continue;
      uint8_t* p = &px[(static_cast<size_t>(y) * kSide + x) * 4];
      const bool vein = std::fabs(v) < 0.03f;
      const float shade = vein ? 0.6f : 1.0f;
      p[0] = static_cast<uint8_t>((200 + 40 * u) * shade);
      p[1] = static_cast<uint8_t>((25 + 25 * u) * shade);
      p[2] = static_cast<uint8_t>(40 * shade);
      p[3] = 255;
    }
  return px;
}

// A soft vertical streak (rain) or a small ring (splash), additive white-blue.
std::vector<uint8_t> Rain(bool splash) {
  std::vector<uint8_t> px(static_cast<size_t>(kSide) * kSide * 4, 0);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float dx = (x - (kSide - 1) * 0.5f) / (kSide * 0.5f);
      const float dy = (y - (kSide - 1) * 0.5f) / (kSide * 0.5f);
      const float a = splash ? std::exp(-std::pow((std::sqrt(dx * dx + dy * dy) - 0.6f) * 6.0f, 2.0f))
                             : std::exp(-dx * dx * 8.0f);
      uint8_t* p = &px[(static_cast<size_t>(y) * kSide + x) * 4];
      p[0] = static_cast<uint8_t>(170 * a);
      p[1] = static_cast<uint8_t>(190 * a);
      p[2] = static_cast<uint8_t>(230 * a);
      p[3] = static_cast<uint8_t>(255 * a);
    }
  return px;
}

}  // namespace

void WriteSampleWeatherPictures(const std::filesystem::path& root) {
  // World 0's own folder holds its leaf; the rain comes from fixed folders.
  WriteTga(root, "Data/World1/leaf01", Leaf());
  WriteTga(root, "Data/World1/rain01", Rain(false));
  WriteTga(root, "Data/World1/rain02", Rain(true));
  WriteTga(root, "Data/World10/rain03", Rain(true));
}

}  // namespace qx::sample
