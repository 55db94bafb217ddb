#include "world/WorldFeatureRecord.h"

#include <cstring>

namespace qx::world {

namespace {

WorldFeatureBytes Defaults() {
  WorldFeatureBytes bytes{};
  InitClientFeatureBlock(bytes.data());
  return bytes;
}

WorldFeatureBytes& Block() {
  static WorldFeatureBytes block = Defaults();
  return block;
}

}  // namespace

uint8_t* InitClientFeatureBlock(uint8_t* record) {
  if (record == nullptr) return record;
  std::memset(record, 0, kWorldFeatureRecordSize);
  for (size_t i = 224; i <= 240; ++i) record[i] = 1;
  for (size_t i = 244; i <= 247; ++i) record[i] = 1;
  record[254] = 1;
  record[255] = 2;
  record[269] = 1;
  record[270] = 1;
  return record;
}

const WorldFeatureBytes& GetClientFeatureBlock() { return Block(); }

void ResetClientFeatureBlock() { Block() = Defaults(); }

void SetClientFeatureBlock(const uint8_t* source) {
  if (source != nullptr) std::memcpy(Block().data(), source, kWorldFeatureRecordSize);
}

}  // namespace qx::world
