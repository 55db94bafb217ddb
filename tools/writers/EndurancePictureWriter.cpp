/*
 * Paints each picture as raw pixels from constants, encodes it as TGA or JPEG, wraps the result
 * with the prefix that goes with its extension and writes it under the given root. The pet panel's
 * bar is opaque and goes out as a three-channel JPEG; the others need alpha and take the TGA path
 * through WriteDurabilityTga.
 */
#include "tools/writers/EndurancePictureWriter.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

std::vector<uint8_t> DurabilitySolid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (size_t i = 0; i < out.size(); i += 4) out[i] = r, out[i + 1] = g, out[i + 2] = b, out[i + 3] = a;
  return out;
}

// A rounded light plate with a darker frame in the 23 x 23 corner.
std::vector<uint8_t> DurabilityIcon() {
  std::vector<uint8_t> px = DurabilitySolid(32, 32, 0, 0, 0, 0);
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 23; ++x) {
      // Two texels count as corner at each end of both axes (0, 1 and 21, 22), so four 2 x 2
      // blocks stay transparent and the plate looks rounded.
      const bool corner = (x < 2 || x > 20) && (y < 2 || y > 20);
      if (corner) continue;
      const bool edge = x < 2 || y < 2 || x > 20 || y > 20;
      // The row stride is the picture's width of 32, not the plate's 23.
      uint8_t* t = &px[(static_cast<size_t>(y) * 32 + static_cast<size_t>(x)) * 4];
      const uint8_t v = edge ? 90 : 230;
      t[0] = v, t[1] = v, t[2] = v, t[3] = 255;
    }
  return px;
}

void WriteDurabilityTga(const std::filesystem::path& root, const std::string& relative, int w, int h,
         const std::vector<uint8_t>& rgba) {
  WriteFileUnder(root, relative, WrapImage(EncodeTga(w, h, 4, rgba, true), kOztPrefix));
}

}  // namespace

void WriteEndurancePictures(const std::filesystem::path& root) {
  WriteDurabilityTga(root, "Data/Interface/newui_Pet_Back.OZT", 64, 32, DurabilitySolid(64, 32, 40, 34, 28, 220));
  std::vector<uint8_t> rgb(64 * 4 * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 220, rgb[i + 1] = 30, rgb[i + 2] = 20;
  WriteFileUnder(root, "Data/Interface/newui_Pet_HpBar.OZJ", WrapImage(EncodeJpeg(64, 4, 3, rgb), kOzjPrefix));
  for (const char* kind : {"boots", "cap", "gloves", "lower", "necklace", "ring", "shield", "upper", "weapon", "wing"})
    WriteDurabilityTga(root, std::string("Data/Interface/newui_durable_") + kind + ".OZT", 32, 32, DurabilityIcon());
  WriteDurabilityTga(root, "Data/Interface/HUD/newui_map_back.OZT", 128, 16, DurabilitySolid(128, 16, 30, 28, 24, 200));
  // The hero's arrow: 16 x 4 cells of 32 x 32, each an arrow pointing up.
  std::vector<uint8_t> arrows = DurabilitySolid(512, 128, 0, 0, 0, 0);
  for (int cell = 0; cell < 64; ++cell)
    for (int y = 4; y < 28; ++y)
      for (int x = 4; x < 28; ++x) {
        // At y 6 half is 1 and x 15 to 16 is painted; at y 27 it is 11 and x runs from 5 to 26.
        // Below row 20 the columns 12 to 19 are left clear, which notches the tail.
        const int half = (y - 4) / 2;  // widens downwards from the tip
        if (x < 16 - half || x > 15 + half || (y > 20 && x > 11 && x < 20)) continue;
        // Cells run row by row, 16 to a row: cell 17 starts at texel (32, 32).
        uint8_t* t = &arrows[(static_cast<size_t>((cell / 16) * 32 + y) * 512 + static_cast<size_t>((cell % 16) * 32 + x)) * 4];
        t[0] = 250, t[1] = 220, t[2] = 60, t[3] = 255;
      }
  WriteDurabilityTga(root, "Data/Interface/HUD/newui_map_user.OZT", 512, 128, arrows);
}

}  // namespace qx::test
