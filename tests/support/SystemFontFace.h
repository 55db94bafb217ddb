// A font file of the machine's own (Debian's DejaVu faces), for tests that
// put a face into a fixture folder: empty when the file is missing.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qx::test {

inline std::vector<uint8_t> SystemFontFace(const std::string& file = "DejaVuSans.ttf") {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/" + file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace qx::test
