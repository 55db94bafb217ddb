// The table-driven bone effects of custom items and monsters: the 28-byte
// SEFFECT records of the custom data pack and the per-frame spawns at the
// bones of a drawn item, character or follower. Particle records spawn on
// the 25 Hz tick frames, sprite records every frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

struct SEFFECT {
  static constexpr size_t kSize = 28;
  int32_t key = 0;         // item type or monster type
  int32_t effectType = 0;  // particle type (kind 1) or sprite type
  int32_t subType = 0;
  int16_t bone = 0;
  int16_t kind = 0;     // the block's kind: 1 particle, 0 sprite
  uint32_t colour = 0;  // red bits 0..7, green 8..15, blue 16..23
  float scale = 0.0f;
  float rotation = 0.0f;  // a sprite's rotation, an item particle's z angle
};

// Reads one record at its offsets (kind as stored).
SEFFECT DecodeSEffect(const uint8_t* record);

// At the bones of a linked item's object (its own bones, or the shared
// buffer): item particles take the angle (0, 0, rotation) and the object as owner.
void DrawModelEffectsAtObjectBones(const std::vector<SEFFECT>& records, const assets::BMD& model, OBJECT& object);
// At the bones of a character's object: particles take the object's angle and no owner.
void DrawModelEffectsAtCharacterBones(const std::vector<SEFFECT>& records, const assets::BMD& model, OBJECT& object);
// At the bones of the shared buffer without world placement (followers).
void DrawModelEffectsAtSharedBones(const std::vector<SEFFECT>& records, const assets::BMD& model, OBJECT& object);

}  // namespace qx::world
