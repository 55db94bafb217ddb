#include "world/WorldFeatureRecord.h"

#include <cstring>

namespace qx::world {

namespace {

WorldFeatureBytes Defaults() {
  WorldFeatureBytes bytes{};
  for (size_t i = 224; i <= 240; ++i) bytes[i] = 1;
  for (size_t i = 244; i <= 247; ++i) bytes[i] = 1;
  bytes[254] = 1;
  bytes[255] = 2;
  bytes[269] = 1;
  bytes[270] = 1;
  return bytes;
}

WorldFeatureBytes& Record() {
  static WorldFeatureBytes record = Defaults();
  return record;
}

}  // namespace

const WorldFeatureBytes& GetWorldFeatureRecord() { return Record(); }

void ResetWorldFeatureRecord() { Record() = Defaults(); }

void SetWorldFeatureRecord(const uint8_t* source) {
  if (source != nullptr) std::memcpy(Record().data(), source, kWorldFeatureRecordSize);
}

}  // namespace qx::world
