// The mini map's marker file: any bytes are either refused with no markers
// or give at most 100 markers of kinds 1..6 with names of 1..100 bytes. The
// first input byte chooses whether the rest is read as it stands or gets the
// right checksum appended, so the record reader is reached too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/GameFolderWriter.h"
#include "ui/map/MiniMapMarkers.h"

QX_FUZZ_TARGET(FuzzMiniMapMarkers)(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  qx::client::SetXorMask3(qx::test::TestXorMask3());
  const uint32_t key = qx::test::kTestMiniMapMarkerKey;
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if ((data[0] & 1) != 0 && bytes.size() >= qx::ui::map::kMarkerBodySize) {
    bytes.resize(qx::ui::map::kMarkerBodySize);
    const uint32_t sum = qx::client::ComputeDataChecksum(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                         bytes.size(), key);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(sum >> (8 * i)));
  }
  std::vector<qx::ui::map::MiniMapMarker> markers(3);
  const bool read = qx::ui::map::ReadMiniMapMarkers(bytes, key, markers);
  if (!read && !markers.empty()) std::abort();
  if (markers.size() > qx::ui::map::kMarkerRecords) std::abort();
  for (const qx::ui::map::MiniMapMarker& m : markers)
    if (m.kind < 1 || m.kind > 6 || m.name.empty() || m.name.size() > 100) std::abort();
  return 0;
}
