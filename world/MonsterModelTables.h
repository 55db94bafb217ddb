// The per-type tables of the monster model loader: the play speeds and stop
// flags written over the defaults, the head bones, and the sound files with
// the sound slots each type stores in its model. One row per monster type.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qx::world {

inline constexpr int kMonsterModelBase = 777;
inline constexpr int kMonsterTypeCount = 400;  // types 0..399, models 777..1176
inline constexpr int kMonsterSoundBase = 210;

// The GL texture modes the monster and NPC loaders pass on.
inline constexpr int kGlNearest = 0x2600;
inline constexpr int kGlLinear = 0x2601;
inline constexpr int kGlRepeat = 0x2901;
inline constexpr int kGlClampToEdge = 0x812F;

struct ActionSpeed {
  int16_t action;
  float speed;
};

// The final play speeds of the listed actions of one type.
struct MonsterSpeedRow {
  int16_t type;
  std::vector<ActionSpeed> speeds;
};

struct MonsterHeadBoneRow {
  int16_t type;
  int32_t bone;
};

struct SoundFile {
  int16_t id;
  std::string file;  // under "Data\Sound\"
};

using SoundSlots = std::array<int16_t, 10>;
inline constexpr SoundSlots kNoSoundSlots = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// What one type registers and stores. A row whose setsSlots is false calls
// SetModelSounds not at all; alsoType names a second type whose model gets
// alsoSlots (and the head bone) too, -1 for none.
struct MonsterSoundRow {
  int16_t type;
  std::vector<SoundFile> files;
  int8_t voices;
  int8_t flag;
  bool setsSlots;
  SoundSlots slots;
  int16_t alsoType = -1;
  SoundSlots alsoSlots = kNoSoundSlots;
};

// One extra texture a type loads through LoadBitmap.
struct MonsterExtraTexture {
  int16_t type;
  bool beforeSounds;
  const char* file;  // relative to "Data\"
  int32_t index;
  int filter;
  int wrap;
};

// Actions 0 to 6 of every monster model before the per-type rows.
inline constexpr std::array<float, 7> kDefaultMonsterSpeeds = {0.25f, 0.2f, 0.34f, 0.33f, 0.33f, 0.5f, 0.55f};

std::span<const MonsterSpeedRow> MonsterSpeedRows();
// Types whose action 1 stops on its last key (action 6 does for every type).
std::span<const int16_t> MonsterStopOnActionOneTypes();
std::span<const MonsterHeadBoneRow> MonsterHeadBoneRows();
// The sound rows, the sixteen rows of the five-sound pattern included.
std::span<const MonsterSoundRow> MonsterSoundRows();
std::span<const MonsterExtraTexture> MonsterExtraTextures();

// The factor of actions 0 to 5 of a type; 1 for most.
float MonsterSpeedFactor(int type);

// The row of a type in each table; null when it has none.
const MonsterSpeedRow* FindMonsterSpeedRow(int type);
const MonsterHeadBoneRow* FindMonsterHeadBone(int type);
const MonsterSoundRow* FindMonsterSoundRow(int type);

}  // namespace qx::world
