// Item display tables: any bytes, raw or with a matching check value, load
// or are refused without a crash; a load never reports more records than the
// file can hold, nor more types than records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/ItemDisplayTable.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

constexpr uint16_t kKey = 0x2C41;

void CheckDisplayTable(const std::vector<uint8_t>& file) {
  qx::assets::ItemDisplayMap map;
  const int count = qx::assets::ParseItemDisplayTable(file.data(), file.size(), "fuzz", map);
  if (count < 0) std::abort();
  if (count == 0 && !map.empty()) std::abort();
  if (count > 0 && (static_cast<size_t>(count) * 32 + 8 > file.size() || map.size() > static_cast<size_t>(count)))
    std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzItemDisplayTable)(const uint8_t* data, size_t size) {
  qx::client::SetXorMask3({0x5E, 0xA3, 0x17});
  qx::assets::SetItemDisplayTableKey(kKey);

  std::vector<uint8_t> raw(data, data + size);
  CheckDisplayTable(raw);
  // The same bytes as records under a count that fits and the right check
  // value, so the record decoding is reached.
  if (size >= 32) {
    const uint32_t count = static_cast<uint32_t>(size / 32);
    std::vector<uint8_t> sealed;
    for (int shift = 0; shift < 32; shift += 8) sealed.push_back(static_cast<uint8_t>(count >> shift));
    sealed.insert(sealed.end(), data, data + count * 32);
    const uint32_t check = qx::client::ComputeDataChecksum(sealed.data() + 4, count * 32, kKey);
    for (int shift = 0; shift < 32; shift += 8) sealed.push_back(static_cast<uint8_t>(check >> shift));
    CheckDisplayTable(sealed);
  }
  return 0;
}
