// The mini map's marker file: up to 100 scrambled 116-byte records of a
// kind (1..6), a cell and a name, followed by a keyed checksum.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::ui::map {

inline constexpr size_t kMarkerRecordSize = 116;
inline constexpr size_t kMarkerRecords = 100;
inline constexpr size_t kMarkerBodySize = 11645;
inline constexpr size_t kMarkerFileSize = kMarkerBodySize + 4;

struct MiniMapMarker {
  int kind = 0;
  int x = 0, y = 0;
  std::string name;
};

// Reads the file's bytes; false (with the list empty) when it is shorter
// than 11649 bytes or its checksum does not match.
bool ReadMiniMapMarkers(const std::string& bytes, uint32_t checksumKey, std::vector<MiniMapMarker>& out);

// The checksum key of the marker file: [Data] MiniMapMarkerKey of the
// deployment file; false when it is missing.
bool LoadMiniMapMarkerKey(uint32_t& key);

// The file of a world folder ("World2") in a language ("Por").
std::string MiniMapMarkerPath(const std::string& language, const std::string& worldFolder);

}  // namespace qx::ui::map
