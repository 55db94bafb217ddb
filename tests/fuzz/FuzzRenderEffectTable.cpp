// Render effect tables: any bytes read back or are refused without a crash;
// records built from the bytes are written and read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/RenderEffectTable.h"
#include "tests/fuzz/FuzzTarget.h"

QX_FUZZ_TARGET(FuzzRenderEffectTable)(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  (void)qx::assets::ParseRenderEffectTable(bytes);
  const std::string header = qx::assets::FormatRenderEffectTable({});
  (void)qx::assets::ParseRenderEffectTable(header + bytes);

  std::vector<qx::assets::GroupRecord> records;
  for (size_t offset = 0; offset + qx::assets::kGroupRecordBytes <= size; offset += qx::assets::kGroupRecordBytes) {
    qx::assets::GroupRecord r = qx::assets::DecodeGroupRecord(data + offset);
    // The table keeps six decimals and opaque colours: compare what it can hold.
    r.Type %= 512 * 4096;
    r.Color = r.Color != 0 ? (r.Color | 0xFF000000u) : 0u;
    r.Luminosity = static_cast<float>(static_cast<int>(data[offset + 24]));
    r.TimeEffect = static_cast<float>(static_cast<int>(data[offset + 28])) * 0.5f;
    r.TimeTexture = -static_cast<float>(static_cast<int>(data[offset + 32]));
    records.push_back(r);
  }
  const auto back = qx::assets::ParseRenderEffectTable(qx::assets::FormatRenderEffectTable(records));
  if (!back || *back != records) std::abort();
  return 0;
}
