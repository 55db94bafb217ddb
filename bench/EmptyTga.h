// An uncompressed 32-bit TGA of width x height, all transparent: the strip
// texture the classic text renderer draws through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::bench {

inline std::vector<uint8_t> EmptyTga(int width, int height) {
  std::vector<uint8_t> tga(18 + static_cast<size_t>(width) * height * 4, 0);
  tga[2] = 2;
  tga[12] = static_cast<uint8_t>(width & 0xFF);
  tga[13] = static_cast<uint8_t>(width >> 8);
  tga[14] = static_cast<uint8_t>(height & 0xFF);
  tga[15] = static_cast<uint8_t>(height >> 8);
  tga[16] = 32;
  tga[17] = 0x28;
  return tga;
}

}  // namespace qx::bench
