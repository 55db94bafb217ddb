/*
 * Draws the tick into a transparent 128 x 128 RGBA buffer, then encodes it as a TGA, wraps it with
 * the OZT prefix and writes it under root.
 */
#include "tools/writers/QuestTrackerPictureWriter.h"

#include <cstdint>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

void WriteQuestTrackerPicture(const std::filesystem::path& root) {
  constexpr int kSide = 128;
  std::vector<uint8_t> px(static_cast<size_t>(kSide) * kSide * 4, 0);
  // The tick: a light blue check mark in the 20 x 20 cell at (44, 80).
  for (int i = 0; i < 14; ++i) {
    // Falls from y 90 to 94, then climbs to (60, 86), staying inside the cell.
    const int x = 47 + i, y = i < 5 ? 90 + i : 94 - (i - 5) / 2 * 2 + (i - 5) % 2;
    for (int t = 0; t < 2; ++t) {
      uint8_t* p = &px[(static_cast<size_t>(y + t) * kSide + static_cast<size_t>(x)) * 4];
      p[0] = 140, p[1] = 200, p[2] = 255, p[3] = 255;
    }
  }
  WriteFileUnder(root, "Data/Interface/QuestInfo/questtrack_ui.OZT",
                 WrapImage(EncodeTga(kSide, kSide, 4, px, true), kOztPrefix));
}

}  // namespace qx::test
