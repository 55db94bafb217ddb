/*
 * Holds one feature block, built with its defaults on first use and then reset or overwritten in
 * place, so a reference from GetClientFeatureBlock also sees later changes.
 */
#include "world/WorldFeatureRecord.h"

#include <cstring>

#include "app/ClientCustomData.h"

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

static_assert(kWorldFeatureRecordSize == client::ClientCustomData::kFeatureBlockSize);

uint8_t* InitClientFeatureBlock(uint8_t* record) { return client::InitFeatureBlockDefaults(record); }

const WorldFeatureBytes& GetClientFeatureBlock() { return Block(); }

void ResetClientFeatureBlock() { Block() = Defaults(); }

// The caller must supply at least 308 readable bytes.
void SetClientFeatureBlock(const uint8_t* source) {
  if (source != nullptr) std::memcpy(Block().data(), source, kWorldFeatureRecordSize);
}

}  // namespace qx::world
