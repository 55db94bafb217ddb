// Generated pictures for the window kit's pixel tests: solid colours and
// vertical strips of frames, uploaded into their texture slots as PNGs with
// nearest filtering, so each probe reads back the colour it was given.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "graphics/GLTypes.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::scenes::winkit_pictures {

using WinKitRgb = std::array<int, 3>;

inline std::vector<uint8_t> WinKitSolid(int w, int h, WinKitRgb c) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int i = 0; i < w * h; ++i)
    pixels.insert(pixels.end(), {static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]), 255});
  return pixels;
}

// Frames of w x h, one per colour, stacked top to bottom.
inline std::vector<uint8_t> WinKitStrip(int w, int h, const std::vector<WinKitRgb>& colours) {
  std::vector<uint8_t> pixels;
  for (const WinKitRgb& c : colours) {
    const std::vector<uint8_t> frame = WinKitSolid(w, h, c);
    pixels.insert(pixels.end(), frame.begin(), frame.end());
  }
  return pixels;
}

struct WinKitPicture {
  int32_t number;
  int w, h;
  std::vector<uint8_t> rgba;
};

// Replaces whatever the slot held; false when the picture does not load.
inline bool LoadWinKitPicture(int32_t number, int w, int h, const std::vector<uint8_t>& rgba) {
  const std::vector<uint8_t> png = test::EncodePng(w, h, 4, rgba);
  assets::CGlobalBitmap::GetInstance().UnloadImage(number, true);
  return assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(
      number, png.data(), png.size(), "winkit_" + std::to_string(number) + ".png", GL_NEAREST, GL_CLAMP_TO_EDGE);
}

inline bool LoadWinKitPictures(const std::vector<WinKitPicture>& pictures) {
  for (const WinKitPicture& p : pictures)
    if (!LoadWinKitPicture(p.number, p.w, p.h, p.rgba)) return false;
  return true;
}

inline void UnloadWinKitPictures(const std::vector<WinKitPicture>& pictures) {
  for (const WinKitPicture& p : pictures) assets::CGlobalBitmap::GetInstance().UnloadImage(p.number, true);
}

}  // namespace qx::scenes::winkit_pictures
