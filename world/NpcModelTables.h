// The per-number tables of the NPC model loader: how each NPC model number
// is opened (folder, base name, file number, its own texture load and sound),
// the three body-part sets, and the play speeds written after the common
// tail. One row per model number.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assets/ModelIdsAssets.h"
#include "world/MonsterModelTables.h"

namespace qx::world {

// The NPC bodies built from parts like players, and the first variant of
// each of their part kinds (the second variant is the model after it).
using assets::MODEL_MERCHANT_FEMALE;
using assets::MODEL_MERCHANT_MAN;
using assets::MODEL_MERCHANT_GIRL;
using assets::MODEL_MERCHANT_FEMALE_HEAD;
using assets::MODEL_MERCHANT_FEMALE_UPPER;
using assets::MODEL_MERCHANT_FEMALE_LOWER;
using assets::MODEL_MERCHANT_FEMALE_GLOVES;
using assets::MODEL_MERCHANT_FEMALE_BOOTS;
using assets::MODEL_MERCHANT_MAN_HEAD;
using assets::MODEL_MERCHANT_MAN_UPPER;
using assets::MODEL_MERCHANT_MAN_GLOVES;
using assets::MODEL_MERCHANT_MAN_BOOTS;
using assets::MODEL_MERCHANT_GIRL_HEAD;
using assets::MODEL_MERCHANT_GIRL_UPPER;
using assets::MODEL_MERCHANT_GIRL_LOWER;

inline constexpr int kFirstNpcModel = MODEL_MERCHANT_FEMALE;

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


std::span<const NpcModelRow> NpcModelRows();
std::span<const NpcBodySet> NpcBodySets();
std::span<const NpcSpeedRow> NpcSpeedRows();
// The five sounds of the snowman (4 voices, flag 0).
std::span<const SoundFile> SnowmanSounds();

const NpcModelRow* FindNpcModelRow(int model);
const NpcBodySet* FindNpcBodySet(int model);
const NpcSpeedRow* FindNpcSpeedRow(int model);

}  // namespace qx::world
