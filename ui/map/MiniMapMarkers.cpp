/*
 * Checks a marker file as a whole, then unscrambles it record by record into a list of usable
 * markers. The key and the path come from their own helpers, and the caller reads the file and
 * passes in its bytes.
 */
#include "ui/map/MiniMapMarkers.h"

#include <cstring>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"

namespace qx::ui::map {

namespace {

// Builds a little-endian value byte by byte, so the pointer needs no alignment: 04 01 00 00 gives
// 260.
int32_t ReadI32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool ReadMiniMapMarkers(const std::string& bytes, uint32_t checksumKey, std::vector<MiniMapMarker>& out) {
  out.clear();
  if (bytes.size() < kMarkerFileSize) return false;
  std::vector<uint8_t> body(bytes.begin(), bytes.begin() + kMarkerBodySize);
  const uint32_t stored = static_cast<uint32_t>(ReadI32(reinterpret_cast<const uint8_t*>(bytes.data()) + kMarkerBodySize));
  // The checksum covers the body while still scrambled, so it must be tested before the loop
  // decodes the records in place.
  if (client::ComputeDataChecksum(body.data(), body.size(), checksumKey) != stored) return false;
  for (size_t i = 0; i < kMarkerRecords; ++i) {
    uint8_t* record = body.data() + i * kMarkerRecordSize;
    client::ApplyXorMask3(record, kMarkerRecordSize);
    MiniMapMarker marker;
    marker.kind = record[0];
    marker.x = ReadI32(record + 4);
    marker.y = ReadI32(record + 8);
    const char* name = reinterpret_cast<const char*>(record + 16);
    // The name field fills the record's last 100 bytes and may lack a terminator.
    marker.name.assign(name, strnlen(name, 100));
    // Unusable records are skipped, not taken as the end, so a marker's index in out can differ
    // from its record number.
    if (marker.kind < 1 || marker.kind > 6 || marker.name.empty()) continue;
    out.push_back(std::move(marker));
  }
  return true;
}

bool LoadMiniMapMarkerKey(uint32_t& key) {
  std::string text, error;
  if (!client::ReadDataFileText(client::kDeploymentPath, text)) return false;
  std::vector<unsigned long long> values;
  if (!client::ReadDeploymentNumbers(text, "Data", "MiniMapMarkerKey", 1, 0xFFFFull, values, error)) return false;
  key = static_cast<uint32_t>(values[0]);
  return true;
}

std::string MiniMapMarkerPath(const std::string& language, const std::string& worldFolder) {
  return "Data\\Local\\" + language + "\\Minimap\\Minimap_" + worldFolder + "_" + language + ".bmd";
}

}  // namespace qx::ui::map
