// The bone effect tables of the custom data pack: the item effect table
// (keyed by item type) and the monster effect table (keyed by the monster
// type read as an unsigned 16-bit number), each a map from key to its
// SEFFECT records in stream order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ByteReader.h"
#include "world/object/ModelEffectDraw.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world {
class CHARACTER;
class OBJECT;
}  // namespace qx::world

namespace qx::game {

class ModelEffectTable {
 public:
  static constexpr size_t kRecordSize = world::SEFFECT::kSize;

  // Reads one block (a count, then scrambled records) and adds its records,
  // each with the block's kind (1 particles, 0 sprites); false when the
  // block does not fit the stream.
  bool LoadBlock(qx::client::ByteReader& reader, int kind);
  // The records of a key, or null.
  const std::vector<world::SEFFECT>* Find(int32_t key) const;
  size_t BlockCount() const { return blockKinds_.size(); }
  const std::vector<int>& BlockKinds() const { return blockKinds_; }
  size_t EffectCount() const { return effectCount_; }
  // Forgets every block (a pack is read again).
  void Clear();

  // The per-frame spawns (see world/object/ModelEffectDraw): a linked item
  // by its model number (claw models count as their claw item), a
  // character by its monster type, a follower by its model number.
  void DrawAtObjectBones(int model, const assets::BMD& bmd, world::OBJECT& object) const;
  void DrawAtCharacterBones(const assets::BMD& bmd, const world::CHARACTER& character, world::OBJECT& object) const;
  void DrawAtSharedBones(int model, const assets::BMD& bmd, world::OBJECT& object) const;

 private:
  std::unordered_map<int32_t, std::vector<world::SEFFECT>> records_;
  std::vector<int> blockKinds_;
  size_t effectCount_ = 0;
};

// The item effect table and the monster effect table.
ModelEffectTable& GetModelEffectTable();
ModelEffectTable& GetMonsterEffectTable();

}  // namespace qx::game
