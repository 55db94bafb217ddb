// The client feature block: the 308 feature bytes of the edition that steer
// the scene and window loaders (a copy of the record the client custom data
// reads from its pack).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx::world {

inline constexpr size_t kWorldFeatureRecordSize = 308;
using WorldFeatureBytes = std::array<uint8_t, kWorldFeatureRecordSize>;

// Fills the 308-byte record with zeros, then the defaults: bytes 224..240,
// 244..247, 254, 269 and 270 are 1 and byte 255 is 2. Returns record; a
// null record is returned untouched.
uint8_t* InitClientFeatureBlock(uint8_t* record);
// The global block; it holds the defaults until a record is copied in.
const WorldFeatureBytes& GetClientFeatureBlock();
// Puts the defaults back into the global block.
void ResetClientFeatureBlock();
// Copies 308 bytes from source into the global block; null changes nothing.
void SetClientFeatureBlock(const uint8_t* source);

}  // namespace qx::world
