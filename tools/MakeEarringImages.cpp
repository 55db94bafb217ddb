// Writes the source file that holds the client's three built-in earring
// images as complete JPEG files: a chrome sweep and a pink and a blue glow,
// drawn from our own pixels. The world library compiles the file it writes.
//   make_earring_images <output.cpp>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/EmbeddedSourceFile.h"
#include "tools/ToolUsage.h"
#include "tools/writers/WrappedImageWriter.h"

namespace {

constexpr int kSide = 128;

// Bands of light and dark running across at an angle, as chrome reflects a sky.
std::vector<uint8_t> ChromePixels() {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float t = (static_cast<float>(x) + 0.6f * static_cast<float>(y)) / kSide;
      const float v = 0.55f + 0.45f * std::sin(t * 9.0f) * std::cos(t * 3.0f);
      pixels.push_back(static_cast<uint8_t>(200.0f * v + 40.0f));
      pixels.push_back(static_cast<uint8_t>(205.0f * v + 40.0f));
      pixels.push_back(static_cast<uint8_t>(215.0f * v + 40.0f));
    }
  }
  return pixels;
}

// A soft round glow of the colour on black.
std::vector<uint8_t> GlowPixels(float r, float g, float b) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSide - 0.5f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSide - 0.5f;
      const float d = std::fmin(1.0f, 2.0f * std::sqrt(dx * dx + dy * dy));
      const float v = std::pow(1.0f - d, 1.8f);
      for (float c : {r, g, b}) pixels.push_back(static_cast<uint8_t>(255.0f * c * v));
    }
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: make_earring_images <output.cpp>\n"
      "Writes the source file of the client's built-in earring images.\n";
  if (const auto answered = qx::tools::AnswerUsage(argc, argv, "make_earring_images", kUsage)) return *answered;
  if (argc != 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::vector<uint8_t> chrome = qx::test::EncodeJpeg(kSide, kSide, 3, ChromePixels(), 90);
  const std::vector<uint8_t> pink = qx::test::EncodeJpeg(kSide, kSide, 3, GlowPixels(1.0f, 0.45f, 0.75f), 90);
  const std::vector<uint8_t> blue = qx::test::EncodeJpeg(kSide, kSide, 3, GlowPixels(0.35f, 0.6f, 1.0f), 90);
  const bool written = qx::tools::WriteSourceFile("make_earring_images", argv[1], [&](std::ofstream& out) {
    out << "// Written by tools/make_earring_images: the built-in earring images.\n"
        << "#include \"world/object/EarringImages.h\"\n\nnamespace qx::world {\n\nnamespace {\n\n";
    qx::tools::WriteByteArray(out, "kChrome", chrome);
    qx::tools::WriteByteArray(out, "kPink", pink);
    qx::tools::WriteByteArray(out, "kBlue", blue);
    out << "\n}  // namespace\n\nEmbeddedImage EmbeddedEarringImage(int slot) {\n"
        << "  switch (slot) {\n"
        << "    case 0: return {kChrome, sizeof kChrome};\n"
        << "    case 1: return {kPink, sizeof kPink};\n"
        << "    case 2: return {kBlue, sizeof kBlue};\n"
        << "    default: return {nullptr, 0};\n  }\n}\n\n}  // namespace qx::world\n";
  });
  if (!written) return 1;
  return 0;
}
