// The per-draw material choice of the scene draws: whether a draw under the
// frame's own camera gets a surface code, a material category, the dynamic
// lights and the character look, and the packed tile codes of the GPU
// ground. The choice ends in the program's uniform upload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graphics/GLTypes.h"

namespace qx::client::graphics {

// One draw as the material layer sees it.
struct DrawMaterialInputs {
  int32_t texture = -1;
  bool surfaceAllowed = false;
  bool pbrAllowed = false;
  const float* projection = nullptr;
  const float* view = nullptr;
  // The model number (0 for batches), mesh index (-1 none) and pass kind:
  // 0 plain, 10 oil, 11 metal, other positive values chrome; 100 and up mean
  // the same pass less 100.
  int32_t model = 0;
  int32_t mesh = -1;
  int passKind = 0;
  // 0 none, 1 skin, 2 armour, 3 weapon, 4 shield, 5 wing.
  int partKind = 0;
  // Bit 0: a character draw; 4 crowd; 8 wing alpha (added here).
  int drawFlags = 0;
  // Wing phase (radians) and level glow (0..1).
  float value1 = 0.0f;
  float value2 = 0.0f;
  int32_t item = -1;
  int blendMode = -1;
  bool soft = false;
};

class IMaterialUniformSink;

void BindDrawMaterial(GLuint program, const DrawMaterialInputs& draw);
void BindDrawMaterial(GLuint program, const DrawMaterialInputs& draw, IMaterialUniformSink& sink);
// The GPU ground: lights, the surface switch and the 64 packed tile codes
// (surface code + 256 x category) of the tile textures.
void BindTerrainMaterials(GLuint program, const float* projection, const float* view);
void BindTerrainMaterials(GLuint program, const float* projection, const float* view, IMaterialUniformSink& sink);

// A tile texture of the ground (30256..30319) with a surface code while the
// surface path is on; the custom map's foam texture likewise.
bool IsSurfaceTerrainTexture(int32_t texture);
bool IsFoamTexture(int32_t texture);

// The item names the armour classification reads (empty: none known).
using MaterialItemNameReader = std::string_view (*)(int item);
MaterialItemNameReader SetMaterialItemNameReader(MaterialItemNameReader reader);

// The current frame's mesh hints become the last frame's.
void RotateMeshHints();
size_t MeshHintCount();
size_t ArmourNameCacheSize();

// At most 24 wing sparkles per frame while materials are active.
bool TakeSparkleSlot();
uint32_t SparkleTotal();
void ResetSparkleTotal();

// Submits the batched draws that used this frame's values, then undoes the
// GL state the draws changed (alpha-to-coverage).
void FlushMaterialDraws();
void EndMaterialDraws();

// Forgets hints, the armour cache and the sparkle counts (tests).
void ResetMaterialBindingForTest();

inline constexpr int32_t kFirstTerrainTileTexture = 30256;
inline constexpr int kTerrainTileTextures = 64;

}  // namespace qx::client::graphics
