/*
 * Decodes blocks of effect records into lists grouped by key, then draws by turning a model or
 * character into a key and handing its list to the world's draw functions. A key without records
 * draws nothing. The item and monster tables are two separate instances that share this code and
 * differ in how their keys are read.
 */
#include "game/ModelEffectTable.h"

#include "app/PackSections.h"
#include "assets/ModelIdsBases.h"
#include "world/character/CharacterRecords.h"
#include "world/items/MonkSystem.h"

namespace qx::game {

namespace {

constexpr int kItemTypes = 8192;

}  // namespace

bool ModelEffectTable::LoadBlock(qx::client::ByteReader& reader, int kind) {
  std::vector<uint8_t> bytes;
  // A failed read leaves before anything is stored, so the blocks loaded earlier stay intact.
  if (!qx::client::ReadScrambledRecords(reader, kRecordSize, bytes)) return false;
  for (size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
    world::SEFFECT e = world::DecodeSEffect(bytes.data() + at);
    // The block decides the kind, whatever the record says.
    e.kind = static_cast<int16_t>(kind);
    // Records of one key pile up across blocks; a later block adds to the earlier ones and
    // replaces none.
    records_[e.key].push_back(e);
    ++effectCount_;
  }
  blockKinds_.push_back(kind);
  return true;
}

// The pointer leads into the table: Clear ends it, and a later LoadBlock may grow the list behind
// it.
const std::vector<world::SEFFECT>* ModelEffectTable::Find(int32_t key) const {
  const auto found = records_.find(key);
  return found != records_.end() && !found->second.empty() ? &found->second : nullptr;
}

void ModelEffectTable::Clear() {
  records_.clear();
  blockKinds_.clear();
  effectCount_ = 0;
}

void ModelEffectTable::DrawAtObjectBones(int model, const assets::BMD& bmd, world::OBJECT& object) const {
  const int t = world::GetMonkSystem().MapId(model) - assets::MODEL_ITEM;
  if (t < 0 || t >= kItemTypes) return;
  if (const std::vector<world::SEFFECT>* records = Find(t)) world::DrawModelEffectsAtObjectBones(*records, bmd, object);
}

void ModelEffectTable::DrawAtCharacterBones(const assets::BMD& bmd, const world::CHARACTER& character,
                                            world::OBJECT& object) const {
  // The cast keeps the key unsigned: an index of -1 is looked up as 65535.
  const int32_t key = static_cast<uint16_t>(character.MonsterIndex);
  if (const std::vector<world::SEFFECT>* records = Find(key))
    world::DrawModelEffectsAtCharacterBones(*records, bmd, object);
}

void ModelEffectTable::DrawAtSharedBones(int model, const assets::BMD& bmd, world::OBJECT& object) const {
  const int t = model - assets::MODEL_ITEM;
  if (t < 0 || t >= kItemTypes) return;
  if (const std::vector<world::SEFFECT>* records = Find(t)) world::DrawModelEffectsAtSharedBones(*records, bmd, object);
}

ModelEffectTable& GetModelEffectTable() {
  static ModelEffectTable table;
  return table;
}

ModelEffectTable& GetMonsterEffectTable() {
  static ModelEffectTable table;
  return table;
}

}  // namespace qx::game
