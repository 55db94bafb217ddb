// The built-in rows of monster and NPC creation: for each server monster type
// 0..579 the model, scale, parts, fallback name and the plain field writes
// of its row. What a row does beyond plain writes (joints, bone links, model
// tweaks, random looks) is the creation code's, keyed by type.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::world {

// A field the row leaves as set up.
inline constexpr int16_t kRowKeep = -32768;

// One part slot of a row: the part `Type` and its `Level` (kRowKeep leaves
// the level), and the excellent option written with it.
struct MonsterRowPart {
  int16_t type = kRowKeep;
  int16_t level = kRowKeep;
  uint8_t excellent = 0;
};

// Flags of a row.
enum MonsterRowFlag : uint32_t {
  kRowTrailPair = 1u << 0,       // two joints 32223 that follow the monster
  kRowPlayerLook = 1u << 1,      // UpdatePlayerLook after the parts
  kRowNoCastShadow = 1u << 2,    // CastShadow 0
  kRowNoDrawAsShadow = 1u << 3,  // DrawAsShadow 0
  kRowUnlit = 1u << 4,           // LightEnable 0
  kRowFixed = 1u << 5,           // FixedFlag 1
  kRowDeathEffectDone = 1u << 6, // DeathEffectDone 1
  kRowHidden = 1u << 7,          // Visible 0
};

// How a row places the height: kept, raised or lowered from the set-up height
// (zValue added), or the terrain height at x, y plus zValue.
enum class MonsterRowHeight : uint8_t { kKeep, kOffset, kTerrainPlus };

struct MonsterTypeRow {
  // types[0] always, types[1..] where not 0; with last set, types[0]..last.
  int16_t types[8] = {};
  int16_t last = 0;
  // The model; 0 takes type + modelOffset.
  int16_t model = 0;
  int16_t modelOffset = 0;
  // 0 keeps the set-up scale of 0.9.
  float scale = 0.0f;
  MonsterRowPart right;
  MonsterRowPart left;
  // Helm, armour, pants, gloves, boots (BodyPart 1..5); 0 leaves a slot.
  int16_t body[5] = {};
  int16_t bodyLevel = kRowKeep;
  int16_t wing = 0;
  // Null leaves the name as set up.
  const char* name = nullptr;
  int16_t lookVariant = kRowKeep;
  int32_t blendMesh = kRowKeep;
  // Negative leaves it.
  float blendMeshLight = -1.0f;
  int32_t hiddenMesh = kRowKeep;
  int32_t subType = kRowKeep;
  // Negative leaves it.
  float outlineScale = -1.0f;
  uint8_t kind = 0;
  uint8_t pkLevel = 0;
  uint32_t flags = 0;
  MonsterRowHeight height = MonsterRowHeight::kKeep;
  float zValue = 0.0f;
};

// Every type 0..579 without a row of its own: monster model 777, default scale.
inline constexpr int kDefaultMonsterRowModel = 777;

const MonsterTypeRow* MonsterTypeRows(size_t& count);
// The row of a type 0..579; null for a type that takes the default row.
const MonsterTypeRow* FindMonsterTypeRow(int type);
// The model a row creates for the type.
int MonsterRowModel(const MonsterTypeRow& row, int type);

// The golden variants 900..915: base type and name; null outside.
struct GoldenMonster {
  int16_t type;
  int16_t baseType;
  const char* name;
};
const GoldenMonster* FindGoldenMonster(int type);

}  // namespace qx::world
