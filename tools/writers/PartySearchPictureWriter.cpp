/*
 * Computes the bar picture texel by texel and writes it as a wrapped TGA. The buffer starts out
 * clear, and texels outside a bar's rounded shape are skipped, so the corners and the gaps between
 * bars stay transparent.
 */
#include "tools/writers/PartySearchPictureWriter.h"

#include <algorithm>
#include <cstdlib>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

std::vector<uint8_t> PartySearchPicturePixels() {
  constexpr int w = kPartySearchPictureWidth, h = kPartySearchPictureHeight;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
  // Open, full, open chosen, full chosen: dark red, grey, warm gold, dim gold.
  const int fills[4][3] = {{70, 24, 22}, {48, 46, 50}, {150, 96, 34}, {104, 84, 52}};
  const int edges[4][3] = {{170, 110, 60}, {110, 110, 116}, {255, 214, 120}, {200, 170, 110}};
  for (int bar = 0; bar < 4; ++bar) {
    // Bars are 84 tall at a step of 86, which leaves two clear rows under each.
    const int top = 86 * bar;
    for (int y = 0; y < 84; ++y)
      for (int x = 0; x < w; ++x) {
        // Rounded ends: a 42-texel radius at both caps.
        const int cx = x < 42 ? 42 : x > w - 43 ? w - 43 : x;
        const int dx = x - cx, dy = y - 42;
        if (dx * dx + dy * dy > 42 * 42) continue;
        const bool edge = y < 4 || y > 79 || dx * dx + dy * dy > 38 * 38;
        // The factor falls from 1.25 at row 42 towards 1 at the top and bottom, so a red of 150
        // becomes 187 in the middle. Edge texels ignore it.
        const float band = 1.0f + 0.25f * (1.0f - static_cast<float>(std::abs(y - 42)) / 42.0f);
        uint8_t* t = &px[(static_cast<size_t>(top + y) * w + static_cast<size_t>(x)) * 4];
        for (int c = 0; c < 3; ++c)
          t[c] = static_cast<uint8_t>(edge ? edges[bar][c] : std::min(255, static_cast<int>(static_cast<float>(fills[bar][c]) * band)));
        t[3] = 235;
      }
  }
  return px;
}

void WritePartySearchPicture(const std::filesystem::path& root) {
  WriteFileUnder(root, "Data/Interface/PartySearch/partysearch_ui.OZT",
                 WrapImage(EncodeTga(kPartySearchPictureWidth, kPartySearchPictureHeight, 4, PartySearchPicturePixels(),
                                     true),
                           kOztPrefix));
}

}  // namespace qx::test
