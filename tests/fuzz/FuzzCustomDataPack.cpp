// Custom data packs: any bytes after a valid feature block are read section
// by section or refused without a crash or an allocation beyond the input.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/CustomDataKeys.h"
#include "app/DataFileHelpers.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

void Check(qx::client::ClientCustomData& data, const std::vector<uint8_t>& pack) {
  std::array<uint8_t, qx::client::ClientCustomData::kFeatureBlockSize> block{};
  std::string section;
  const qx::client::PackResult result = data.ReadPack(pack.data(), pack.size(), block.data(), section);
  if ((result == qx::client::PackResult::kSectionDoesNotFit) == section.empty()) std::abort();
  if (result == qx::client::PackResult::kLoaded && data.Items().size() * 48 > pack.size()) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzCustomDataPack)(const uint8_t* data, size_t size) {
  qx::client::SetXorMask3({0x5E, 0xA3, 0x17});
  qx::client::CustomDataKeys keys;
  keys.packKey = 0x2C73;
  qx::client::SetCustomDataKeys(keys);
  static qx::client::ClientCustomData customData;

  Check(customData, std::vector<uint8_t>(data, data + size));
  // A matching check value and feature block, then the input as the sections;
  // small counts are spread through it so that sections fit now and then.
  std::vector<uint8_t> pack(4 + qx::client::ClientCustomData::kFeatureBlockSize, 0);
  const uint32_t check = qx::client::ComputeDataChecksum(pack.data() + 4, 308, keys.packKey);
  for (int i = 0; i < 4; ++i) pack[static_cast<size_t>(i)] = static_cast<uint8_t>(check >> (8 * i));
  for (size_t i = 0; i < size; ++i) {
    pack.push_back(data[i]);
    if (i % 5 == 4) pack.insert(pack.end(), {0, 0, 0, 0});
  }
  Check(customData, pack);
  std::vector<uint8_t> zeros(pack);
  zeros.resize(pack.size() + 25 * 4, 0);
  Check(customData, zeros);
  return 0;
}
