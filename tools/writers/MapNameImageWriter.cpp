/*
 * Paints a title plate pixel by pixel into the top left corner of a transparent RGBA picture,
 * wraps it as a TGA and stores it under the language's folder. The bytes come from a function of
 * their own, so a caller can have them without touching the disk.
 */
#include "tools/writers/MapNameImageWriter.h"

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

std::vector<uint8_t> MapNameImageBytes(const std::array<uint8_t, 3>& colour) {
  constexpr int kWidth = 256, kHeight = 128, kPlateWidth = 166, kPlateHeight = 90;
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4, 0);
  for (int y = 0; y < kPlateHeight; ++y) {
    for (int x = 0; x < kPlateWidth; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
      const bool frame = x < 3 || y < 3 || x >= kPlateWidth - 3 || y >= kPlateHeight - 3;
      // Rows 35 to 54 and columns 15 to 150, so dark field shows all round the band.
      const bool band = y >= 35 && y < 55 && x >= 15 && x < kPlateWidth - 15;
      if (frame) {
        p[0] = 240, p[1] = 200, p[2] = 110;
      } else if (band) {
        p[0] = colour[0], p[1] = colour[1], p[2] = colour[2];
      } else {
        p[0] = 25, p[1] = 20, p[2] = 15;
      }
      p[3] = 255;
    }
  }
  return WrapImage(EncodeTga(kWidth, kHeight, 4, pixels), kOztPrefix);
}

void WriteMapNameImage(const std::filesystem::path& root, const std::string& languageCode, const std::string& file,
                       const std::array<uint8_t, 3>& colour) {
  // Cuts at the last dot: "a.b.tga" gives "a.b.OZT".
  const size_t dot = file.rfind('.');
  const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
  WriteFileUnder(root, "Data/Local/" + languageCode + "/ImgsMapName/" + stem + ".OZT", MapNameImageBytes(colour));
}

}  // namespace qx::test
