// The tables of the start-up asset load: which file goes into which texture
// slot, model number, sound id or action speed, one row per load, in the
// order the loaders run them.
#pragma once

#include <cstdint>
#include <span>

#include "world/MonsterModelTables.h"

namespace qx::world {

inline constexpr int kGlClamp = 0x2900;
inline constexpr int kGlClampToBorder = 0x812D;

// How a texture row finds its file under "Data\".
enum TextureLoadKind : uint8_t {
  kPlainLoad,           // the path as written
  kMapFolderLoad,       // a leading Object folder goes through the map folder rule
  kLanguageFolderLoad,  // the path holds one %s for the language code
};

struct TextureLoadRow {
  int32_t index;
  const char* path;  // relative to "Data\"
  int filter;
  int wrap;
  bool report;
  TextureLoadKind kind;
};

struct LookImageRow {
  int32_t index;
  const char* file;  // inside the HUD look folder
};

// A sound id registration; a null path marks where an event module registers
// its own sounds (the id then names the module).
struct SoundLoadRow {
  int id;
  const char* path;
  int voices;
  int flags;
};
inline constexpr int kSoundXmasEvent = -1;
inline constexpr int kSoundNewyearEvent = -2;
inline constexpr int kSoundUmbrellaEvent = -3;

// model n from folder + the file name of baseName and number (-1: no number).
struct ModelLoadRow {
  int model;
  const char* folder;
  const char* baseName;
  int number;
};

// The mesh textures of a model from a folder relative to "Data\".
struct ModelTextureRow {
  int model;
  const char* folder;
};

struct ActionSpeedRow {
  int action;
  float speed;
};

// ---- Start-up texture set -------------------------------------------------
std::span<const TextureLoadRow> StartupTextureBatch1();
std::span<const TextureLoadRow> StartupTextureBatch2();
std::span<const SoundLoadRow> InterfaceSoundRows();  // 140, 141, then 4, 27, ...

// ---- Damage-number and font textures --------------------------------------
std::span<const TextureLoadRow> DamageFontTextureRows();

// ---- In-game window textures ----------------------------------------------
std::span<const TextureLoadRow> WindowTexturesBeforeLook();
std::span<const LookImageRow> WindowLookImages();
std::span<const TextureLoadRow> WindowTexturesAfterLook();

// ---- Item models ----------------------------------------------------------
std::span<const ModelLoadRow> ItemModelRows();
std::span<const ModelTextureRow> ItemModelTextureRows();
std::span<const TextureLoadRow> ItemFixedTextureRows();

// ---- Player models --------------------------------------------------------
// The equipment, mask, ElfC and Monk parts (the class parts follow the class rules).
std::span<const ModelLoadRow> PlayerPartModelRows();
std::span<const ActionSpeedRow> PlayerActionSpeedRows();
std::span<const int> PlayerStopActions();
std::span<const TextureLoadRow> PlayerSkinImageRows();
std::span<const TextureLoadRow> PlayerRobeImageRows();
std::span<const TextureLoadRow> PlayerItemImageRows();
std::span<const TextureLoadRow> PlayerInventoryImageRows();  // sets 40 to 45

// ---- Sounds ---------------------------------------------------------------
std::span<const SoundLoadRow> GameSoundRows();

}  // namespace qx::world
