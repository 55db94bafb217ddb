// Writes read-back GL frames (bottom row first) as PNGs, top row first, so a
// person can look at what a pixel test drew.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/writers/WrappedImageWriter.h"

namespace qx::ui::kittest {

inline void WriteFramePng(const std::vector<uint8_t>& frame, int width, int height, const std::string& path) {
  std::vector<uint8_t> flipped(frame.size());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(frame.begin() + static_cast<long>(static_cast<size_t>(height - 1 - y) * row), row,
                flipped.begin() + static_cast<long>(static_cast<size_t>(y) * row));
  const std::vector<uint8_t> png = test::EncodePng(width, height, 4, flipped);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// To the path in QX_UI_SNAPSHOT, when it is set.
inline void WriteFrameSnapshot(const std::vector<uint8_t>& frame, int width, int height) {
  if (const char* path = std::getenv("QX_UI_SNAPSHOT")) WriteFramePng(frame, width, height, path);
}

}  // namespace qx::ui::kittest
