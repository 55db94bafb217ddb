// The world feature record: the 308 feature bytes of the edition that
// terrain, world-object and asset code read (a copy of the custom data's
// feature block).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx::world {

inline constexpr size_t kWorldFeatureRecordSize = 308;
using WorldFeatureBytes = std::array<uint8_t, kWorldFeatureRecordSize>;

// The record; it holds the defaults until a feature block is copied in.
const WorldFeatureBytes& GetWorldFeatureRecord();
// Puts the defaults back: all 0 except bytes 224..240, 244..247, 254, 269
// and 270 (1) and byte 255 (2).
void ResetWorldFeatureRecord();
// Copies 308 bytes from source; null changes nothing.
void SetWorldFeatureRecord(const uint8_t* source);

}  // namespace qx::world
