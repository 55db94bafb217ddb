// Connection records: any bytes, raw or with a matching check word, are
// accepted or refused without a crash, and a refused record is never marked
// accepted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/ConnectRecord.h"
#include "app/CustomDataKeys.h"
#include "app/DataFileHelpers.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

void Check(const std::vector<uint8_t>& file) {
  qx::client::ConnectionRecord record;
  const bool accepted = record.LoadFromMemory(file.data(), file.size());
  if (accepted != record.IsAccepted()) std::abort();
  if (accepted && (record.Port() == 0 || record.ServerAddress().empty() || record.ServerAddress().size() > 31))
    std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzConnectRecord)(const uint8_t* data, size_t size) {
  qx::client::SetXorMask3({0x5E, 0xA3, 0x17});
  qx::client::CustomDataKeys keys;
  keys.connectRecordKey = 0x4A1D;
  keys.checkSeed = 0x6B29E3D1u;
  qx::client::SetCustomDataKeys(keys);

  std::vector<uint8_t> raw(data, data + size);
  Check(raw);
  // The same bytes as a record body with the right check word, so the field
  // checks are reached.
  std::vector<uint8_t> sealed(raw);
  sealed.resize(qx::client::ConnectionRecord::kStoredSize, 0);
  const uint32_t check = qx::client::ComputeDataChecksum(sealed.data(), sealed.size(), keys.connectRecordKey);
  for (int shift = 0; shift < 32; shift += 8) sealed.push_back(static_cast<uint8_t>(check >> shift));
  Check(sealed);
  return 0;
}
