/*
 * Paints the emblem pixel by pixel from the distance to the centre and writes it as a PNG directly
 * under the root.
 */
#include "tools/sample/SampleGuildEmblem.h"

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

std::vector<uint8_t> SampleEmblemPicture() {
  constexpr int kSide = 128;
  std::vector<uint8_t> pixels(static_cast<size_t>(kSide) * kSide * 4, 0);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Distances stay squared to avoid a root: a pixel 50 right of the centre has d = 2500 and is
      // already ring.
      const int dx = x - kSide / 2, dy = y - kSide / 2, d = dx * dx + dy * dy;
      uint8_t* p = &pixels[static_cast<size_t>(y * kSide + x) * 4];
      if (d < 50 * 50) {
        p[0] = 240, p[1] = 190, p[2] = 40, p[3] = 255;
      } else if (d < 60 * 60) {
        p[0] = 90, p[1] = 30, p[2] = 130, p[3] = 255;
      }
    }
  return test::EncodePng(kSide, kSide, 4, pixels);
}

void WriteSampleGuildEmblem(const std::filesystem::path& root) {
  test::WriteFileUnder(root, kSampleEmblemFile, SampleEmblemPicture());
}

}  // namespace qx::sample
