// Writes the source file that holds the hunting log's built-in header plate
// as a complete PNG file of 273 x 50 pixels drawn from our own pixels: a
// rounded wine-dark plate, shaded from top to bottom, inside a gold rim,
// with a gold diamond near each end. The interface library compiles the
// file it writes.
//   make_hunt_log_plate <output.cpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/EmbeddedSourceFile.h"
#include "tools/ToolUsage.h"
#include "tools/writers/WrappedImageWriter.h"

namespace {

constexpr int kWidth = 273, kHeight = 50;
constexpr float kInset = 3.0f, kRadius = 11.0f, kRim = 2.0f;

// Distance from the point inside the rounded rectangle to its outline
// (negative outside).
float InsideBy(float x, float y) {
  const float left = kInset, top = kInset, right = kWidth - kInset, bottom = kHeight - kInset;
  const float cx = std::clamp(x, left + kRadius, right - kRadius);
  const float cy = std::clamp(y, top + kRadius, bottom - kRadius);
  const float dx = x - cx, dy = y - cy;
  return kRadius - std::sqrt(dx * dx + dy * dy);
}

std::vector<uint8_t> PlatePixels() {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float inside = InsideBy(px, py);
      float r = 0, g = 0, b = 0, a = 0;
      if (inside > 0) {
        // The plate, lighter at the top.
        const float t = (py - kInset) / (kHeight - 2 * kInset);
        r = 64 - 34 * t;
        g = 24 - 13 * t;
        b = 28 - 14 * t;
        a = 235;
        // The gold rim, and the diamonds 16 pixels in from each end.
        const float diamond = std::min(std::fabs(px - 17.0f), std::fabs(px - (kWidth - 17.0f))) +
                              std::fabs(py - kHeight / 2.0f);
        if (inside <= kRim || diamond <= 6.0f) {
          r = 206;
          g = 164;
          b = 74;
          a = 255;
        } else if (inside <= kRim + 1.0f) {
          r = 96;
          g = 52;
          b = 40;
        }
        // The outline's first pixel is half covered, so the rounded corners stay smooth.
        a *= std::min(1.0f, inside);
      }
      for (float c : {r, g, b, a}) pixels.push_back(static_cast<uint8_t>(std::clamp(c, 0.0f, 255.0f)));
    }
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: make_hunt_log_plate <output.cpp>\n"
      "Writes the source file of the hunting log's built-in header plate.\n";
  if (const auto answered = qx::tools::AnswerUsage(argc, argv, "make_hunt_log_plate", kUsage)) return *answered;
  if (argc != 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::vector<uint8_t> plate = qx::test::EncodePng(kWidth, kHeight, 4, PlatePixels());
  const bool written = qx::tools::WriteSourceFile("make_hunt_log_plate", argv[1], [&](std::ofstream& out) {
    out << "// Written by tools/make_hunt_log_plate: the hunting log's built-in header plate.\n"
        << "#include \"ui/hud/HuntLogPlate.h\"\n\nnamespace qx::ui::hud {\n\nnamespace {\n\n";
    qx::tools::WriteByteArray(out, "kPlate", plate);
    out << "\n}  // namespace\n\nworld::EmbeddedImage BuiltInHuntLogPlateImage() { return {kPlate, sizeof kPlate}; }\n\n"
        << "}  // namespace qx::ui::hud\n";
  });
  return written ? 0 : 1;
}
