// The per-number tables of the NPC model loader: how each NPC model number
// is opened (folder, base name, file number, its own texture load and sound),
// the three body-part sets, and the play speeds written after the common
// tail. One row per model number.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "world/MonsterModelTables.h"

namespace qx::world {

// The NPC bodies built from parts like players, and the first variant of
// each of their part kinds (the second variant is the model after it).
inline constexpr int MODEL_MERCHANT_FEMALE = 1178;
inline constexpr int MODEL_MERCHANT_MAN = 1179;
inline constexpr int MODEL_MERCHANT_GIRL = 1180;
inline constexpr int MODEL_MERCHANT_FEMALE_HEAD = 1193;
inline constexpr int MODEL_MERCHANT_FEMALE_UPPER = 1195;
inline constexpr int MODEL_MERCHANT_FEMALE_LOWER = 1197;
inline constexpr int MODEL_MERCHANT_FEMALE_GLOVES = 1199;  // stays empty, as does the model after it
inline constexpr int MODEL_MERCHANT_FEMALE_BOOTS = 1201;
inline constexpr int MODEL_MERCHANT_MAN_HEAD = 1203;
inline constexpr int MODEL_MERCHANT_MAN_UPPER = 1205;
inline constexpr int MODEL_MERCHANT_MAN_GLOVES = 1207;
inline constexpr int MODEL_MERCHANT_MAN_BOOTS = 1209;
inline constexpr int MODEL_MERCHANT_GIRL_HEAD = 1211;
inline constexpr int MODEL_MERCHANT_GIRL_UPPER = 1213;
inline constexpr int MODEL_MERCHANT_GIRL_LOWER = 1215;

inline constexpr int kFirstNpcModel = MODEL_MERCHANT_FEMALE;
inline constexpr int kLastNpcModel = 1294;  // MODEL_LUCKYITEM_NPC

enum class NpcStep : uint8_t {
  kOpen,           // open; textures from textureFolder unless it is null
  kBodySet,        // body model, then both variants of its part models
  kWithBox,        // open and texture, then the box model 1226
  kMapFolder,      // open and texture from a map folder, linear filtering
  kNumberedSanta,  // open "xmassanta", number the first texture name
  kSnowman,        // the snowman with its two falling parts and five sounds
};

struct NpcModelRow {
  int16_t model;
  NpcStep step;
  const char* dataFolder;     // the map folder name for kMapFolder
  const char* baseName;
  int8_t number;              // -1 for "<base>.bmd"
  const char* textureFolder;  // relative to "Data\"; null: none of its own
  int16_t soundId = -1;       // registered after the loads; -1 none
  const char* soundFile = nullptr;  // under "Data\Sound\"
  int8_t voices = 1;
  int8_t flag = 0;
};

struct NpcPartKind {
  const char* baseName;
  int16_t firstModel;  // variant 1; variant 2 is the model after it
};

struct NpcBodySet {
  int16_t model;
  std::vector<NpcPartKind> parts;  // in opening order
};

struct NpcSpeedRow {
  int16_t model;
  std::vector<ActionSpeed> speeds;
};

inline constexpr int kNpcBoxModel = 1226;  // MODEL_BC_BOX
inline constexpr int kSnowmanHeadModel = 1275;
inline constexpr int kSnowmanBodyModel = 1276;

std::span<const NpcModelRow> NpcModelRows();
std::span<const NpcBodySet> NpcBodySets();
std::span<const NpcSpeedRow> NpcSpeedRows();
// The five sounds of the snowman (4 voices, flag 0).
std::span<const SoundFile> SnowmanSounds();

const NpcModelRow* FindNpcModelRow(int model);
const NpcBodySet* FindNpcBodySet(int model);
const NpcSpeedRow* FindNpcSpeedRow(int model);

}  // namespace qx::world
