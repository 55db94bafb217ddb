// Writes the mini map's files: the marker file of a world (100 scrambled
// 116-byte records, 45 spare bytes and the keyed checksum), and for the
// sample folder the demo world's navigation picture, the marker atlases and
// the markers of the smith, the gate and the wall.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

struct MarkerSpec {
  uint8_t kind = 1;
  int32_t x = 0, y = 0;
  std::string name;  // cut to 100 bytes; 100 bytes leave no terminator
};

// The file's bytes; records past the list are empty (kind 0).
std::vector<uint8_t> MakeMiniMapMarkerFile(const std::vector<MarkerSpec>& markers, uint32_t checksumKey);
// The sample world's markers.
const std::vector<MarkerSpec>& SampleMiniMapMarkers();
// The navigation picture of the sample world (folder number 2), its marker
// file in Por, and the map's atlases.
void WriteMiniMapFiles(const std::filesystem::path& root);

}  // namespace qx::test
