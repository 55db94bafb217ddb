#include "tools/sample/SampleRingPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

struct RingPicture {
  const char* file;  // under Data/, as the start-up texture table names it (without .jpg)
  std::array<float, 3> colour;
  float radius;    // the ring's middle, as a share of the half side
  float width;     // its half width, as a share of the half side
  int spokes;      // bright marks around the ring (0 none)
  float core;      // a soft glow in the middle, 0 none
};

constexpr int kRingSide = 128;
constexpr float kRingPi = 3.14159265f;

constexpr RingPicture kRingPictures[] = {
    {"Effect/cursorpin01", {1.0f, 1.0f, 1.0f}, 0.78f, 0.10f, 0, 0.0f},         // 32381, the shrinking marker
    {"Effect/cursorpin02", {1.0f, 1.0f, 1.0f}, 0.62f, 0.08f, 4, 0.0f},         // 32382, the pulsing marker
    {"Effect/empact01", {1.0f, 1.0f, 1.0f}, 0.70f, 0.12f, 0, 0.0f},           // 32373, the walk marker's two turning rings
    {"Skill/gmmzine", {1.0f, 0.8f, 0.45f}, 0.72f, 0.14f, 6, 0.0f},          // 32313, the chosen character's turning rings
    // 32293, the light rising round it: a small soft glow, dim, as a score of
    // them overlap round the character and must leave him in sight.
    {"Logo/chasellight", {0.53f, 0.45f, 0.29f}, 0.0f, 0.55f, 0, 0.0f},
    // 31108, the sparks rising with it: round soft dots, not squares.
    {"Effect/Impack03", {0.55f, 0.5f, 0.35f}, 0.0f, 0.8f, 0, 0.0f},
    {"Effect/Magic_Ground1", {0.9f, 0.9f, 1.0f}, 0.82f, 0.06f, 8, 0.25f},      // 32140, magic circles
    {"Effect/Magic_Ground2", {0.8f, 0.9f, 1.0f}, 0.70f, 0.07f, 6, 0.3f},       // 32141
    {"Effect/Shockwave", {1.0f, 1.0f, 1.0f}, 0.80f, 0.16f, 0, 0.0f},           // 32279
    {"Effect/guild_ring01", {0.7f, 0.9f, 1.0f}, 0.85f, 0.07f, 0, 0.0f},        // 32143, the hero's ground ring
    {"Effect/enemy_ring02", {1.0f, 0.5f, 0.4f}, 0.85f, 0.07f, 0, 0.0f},        // 32144
    {"Effect/mzine_typer2", {0.8f, 0.8f, 1.0f}, 0.75f, 0.05f, 12, 0.0f},       // 32378
    {"Effect/ring_of_gradation", {1.0f, 1.0f, 1.0f}, 0.72f, 0.22f, 0, 0.0f},   // 32433
    {"Skill/twlighthik01", {1.0f, 0.95f, 0.8f}, 0.45f, 0.30f, 5, 0.5f},        // 32404, the spinning disc
    {"Effect/AutoArea/Auto_areas01_R", {1.0f, 0.9f, 0.6f}, 0.80f, 0.08f, 8, 0.0f},  // 31795, the helper's start ring
    {"Effect/AutoArea/Auto_areas02_R", {1.0f, 0.8f, 0.5f}, 0.90f, 0.05f, 0, 0.0f},  // 31796, its outer band
};

// A ring of the picture's colour on black: a smooth band around the radius,
// brighter where a spoke crosses it, and an optional soft core.
std::vector<uint8_t> RingPixels(const RingPicture& p) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(kRingSide * kRingSide * 3));
  for (int y = 0; y < kRingSide; ++y) {
    for (int x = 0; x < kRingSide; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / (kRingSide * 0.5f) - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / (kRingSide * 0.5f) - 1.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float band = std::max(0.0f, 1.0f - std::fabs(d - p.radius) / p.width);
      float v = band * band;
      if (p.spokes > 0 && d < p.radius + p.width) {
        const float a = std::atan2(dy, dx) * static_cast<float>(p.spokes) / (2.0f * kRingPi);
        const float near = std::fabs(a - std::round(a));
        v = std::max(v, std::max(0.0f, 1.0f - near * 8.0f) * std::min(1.0f, d / p.radius) * 0.8f);
      }
      if (p.core > 0.0f) v = std::max(v, p.core * std::max(0.0f, 1.0f - d / 0.4f));
      if (d >= 1.0f) v = 0.0f;
      for (float c : p.colour) pixels.push_back(static_cast<uint8_t>(255.0f * std::min(1.0f, c * v)));
    }
  }
  return pixels;
}

}  // namespace

void WriteSampleRingPictures(const std::filesystem::path& root) {
  for (const RingPicture& p : kRingPictures) {
    const std::string file = std::string("Data/") + p.file + ".OZJ";
    test::WriteFileUnder(root, file, test::WrapImage(test::EncodeJpeg(kRingSide, kRingSide, 3, RingPixels(p)), test::kOzjPrefix));
  }
}

}  // namespace qx::sample
