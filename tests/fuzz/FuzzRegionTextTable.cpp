// Numbered text files: any bytes, raw or behind a valid magic, load or stop
// without a crash or a large allocation; a load never keeps more texts than
// the file holds records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/DataFileHelpers.h"
#include "tests/fuzz/FuzzTarget.h"
#include "text/RegionTextTable.h"

namespace {

void Check(const std::vector<uint8_t>& file, uint32_t mask) {
  qx::text::NumberedTextTable table;
  qx::text::ParseRegionTextTable(file.data(), file.size(), table, mask, "fuzz");
  // Each kept text needs at least its 8-byte record head.
  if (file.size() < 6 && table.Size() != 0) std::abort();
  if (file.size() >= 6 && table.Size() > (file.size() - 6) / 8) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzRegionTextTable)(const uint8_t* data, size_t size) {
  qx::client::SetXorMask3({0x5E, 0xA3, 0x17});
  const std::vector<uint8_t> raw(data, data + size);
  Check(raw, 0x80000001u);
  // The same bytes as records behind the magic and a count taken from the
  // first input byte, so the record loop is reached.
  std::vector<uint8_t> sealed = {0x47, 0x54, size > 0 ? data[0] : uint8_t{0}, 0, 0, 0};
  sealed.insert(sealed.end(), data, data + size);
  Check(sealed, 0xFFFFFFFFu);
  return 0;
}
