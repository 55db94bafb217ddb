// The GL side of the GPU ground: the five 256 x 256 data textures, the tile,
// tile-normal and grass arrays, the baked environment map, the static mesh of
// 255 x 255 tile quads and the terrain and grass programs that draw it.
// The world side decides what to upload and when; this class owns the GL
// objects (main thread, main context).
#pragma once

#include <array>
#include <cstdint>

#include "graphics/GL.h"

namespace qx::client::graphics {

inline constexpr int kTerrainTileSlots = 64;
inline constexpr int kTileFlagWater = 1;
inline constexpr int kTileFlagAlphaTested = 2;
inline constexpr int kTileFlagLoaded = 4;

// Per tile slot tables the programs read as uniforms.
struct GpuTerrainTileTables {
  std::array<float, 2 * kTerrainTileSlots> TileUvScale{};
  std::array<int, kTerrainTileSlots> TileFlags{};
  std::array<int, kTerrainTileSlots> TileLayerOf{};
  std::array<int, kTerrainTileSlots> GrassLayerOf{};
  std::array<float, kTerrainTileSlots> grassHeight{};
  // uv scale 1, no flags, layer 0, no grass.
  void Reset();
  void ResetGrass();
};

// One frame's values of the terrain program.
struct GpuTerrainFrame {
  const float* projection = nullptr;  // column-major 4 x 4
  const float* view = nullptr;
  float waterMove = 0;
  float windSpeed = 0;
  float windK = 5;
  float windAmp = 10;
  bool battleCastle = false;
  bool pbr = false;
  float cameraPos[3] = {};
  float cameraForward[3] = {};
  float sunPos[3] = {};
  bool envReady = false;
  float anisotropy = 1;  // effective level; above 1 the tile array filters linearly
};

// One frame's values of the grass program.
struct GpuGrassFrame {
  const float* projection = nullptr;
  const float* view = nullptr;
  const float* rowOffsets = nullptr;  // 256 values
  float windSpeed = 0;
  float windScale = 10;
  float windK = 5;
};

class GpuTerrainRenderer {
 public:
  // ---- Resources ------------------------------------------------------------
  // Deletes and recreates the five data textures from the cell arrays.
  void BuildTerrainDataTextures(const float* height, const uint8_t* light, const uint8_t* layers, const uint8_t* alpha,
                         const uint8_t* flags);
  // Writes an RGBA8 rectangle of the light texture.
  void UpdateLight(int x, int y, int width, int height, const uint8_t* rgba);
  // Reads back the GL textures of the tile slots (0 = none), builds the
  // albedo and normal arrays and fills TileUvScale, TileFlags and TileLayerOf; slot 5 is
  // water, alphaTestedSlot gets bit 2. Returns the number of tiles.
  int BuildTerrainTileArrays(const std::array<uint32_t, kTerrainTileSlots>& names, int alphaTestedSlot,
                      GpuTerrainTileTables& tables);
  // The grass array likewise (GrassLayerOf, grassHeight = height x 2).
  int BuildTerrainGrassArray(const std::array<uint32_t, kTerrainTileSlots>& names, GpuTerrainTileTables& tables);
  // Creates (linear filtering) or replaces the 256 x 256 RGBA8 environment map.
  void UploadEnvironment(const uint8_t* rgba);

  // Makes texture unit n active (the rebuilds run on unit 7, the bake on 9).
  void ActivateUnit(int unit) { glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit)); }

  // The objects of the current context: none while they are another's.
  bool HasTileArray() const { return InCurrentContext() && tileArray_ != 0; }
  bool HasGrassArray() const { return InCurrentContext() && grassArray_ != 0; }
  GLuint EnvironmentMap() const { return InCurrentContext() ? envMap_ : 0; }
  GLuint HeightTexture() const { return InCurrentContext() ? dataTextures_[0] : 0; }
  GLuint LightTexture() const { return InCurrentContext() ? dataTextures_[1] : 0; }

  // ---- Programs ---------------------------------------------------------------
  // Builds the program once; a compile or link failure logs "[GPUTERRAIN]
  // shader: %s" or "[GPUTERRAIN] link: %s" and keeps it off for the run.
  bool EnsureTerrainProgram();
  bool EnsureGrassProgram();
  bool TerrainFailed() const { return InCurrentContext() && terrainFailed_; }
  GLuint TerrainProgram() const { return InCurrentContext() ? terrainProgram_ : 0; }
  bool GrassFailed() const { return InCurrentContext() && grassFailed_; }
  // The static mesh, built on first use.
  void EnsureMesh();

  // Draws the three passes (the caller saved the GL state and puts it back).
  void DrawTerrain(const GpuTerrainFrame& frame, const GpuTerrainTileTables& tables);
  void DrawGrass(const GpuGrassFrame& frame, const GpuTerrainTileTables& tables);

  // Replaces the fragment source of the terrain program before it is built
  // (tests force a failing program with it); null restores the own source.
  void OverrideTerrainFragmentSource(const char* source) { fragmentOverride_ = source; }
  // Deletes every GL object and clears the failure flags (tests, between
  // contexts). Objects of a context that is no longer current are dropped,
  // not deleted: their names may stand for another context's objects.
  void Reset();

 private:
  // The objects belong to the context current on the calling thread.
  bool InCurrentContext() const;
  // Every call that makes or changes objects starts here: when another
  // context is current than the one they were made in, they are dropped
  // (they went with it) and are made again in this one on their next use.
  void FollowCurrentContext();
  // Zeroes every name and clears the failure flags.
  void ForgetObjects();

  GLuint dataTextures_[5] = {};  // height, light, layers, alpha, flags
  GLuint tileArray_ = 0, normalArray_ = 0, grassArray_ = 0, envMap_ = 0;
  GLuint terrainProgram_ = 0, grassProgram_ = 0;
  bool terrainFailed_ = false, grassFailed_ = false;
  GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  GLsizei indexCount_ = 0;
  const char* fragmentOverride_ = nullptr;
  uint64_t context_ = 0;
};

GpuTerrainRenderer& GetGpuTerrainRenderer();

// Saves the GL state the GPU ground changes (program, vertex array, buffers,
// active unit, textures of units 0 to 9, blend, cull, depth, alpha test,
// unpack alignment) and puts it back when it leaves scope.
class GpuTerrainStateGuard {
 public:
  GpuTerrainStateGuard();
  ~GpuTerrainStateGuard();
  GpuTerrainStateGuard(const GpuTerrainStateGuard&) = delete;
  GpuTerrainStateGuard& operator=(const GpuTerrainStateGuard&) = delete;

 private:
  GLint program_ = 0, vertexArray_ = 0, arrayBuffer_ = 0, activeTexture_ = GL_TEXTURE0;
  GLint textures2D_[10] = {}, texturesArray_[10] = {};
  GLint blendSrcRgb_ = 0, blendDstRgb_ = 0, blendSrcAlpha_ = 0, blendDstAlpha_ = 0, depthFunc_ = GL_LESS;
  GLboolean blend_ = GL_FALSE, cull_ = GL_FALSE, depthTest_ = GL_FALSE, alphaTest_ = GL_FALSE, depthMask_ = GL_TRUE;
  GLint unpackAlignment_ = 4;
};

}  // namespace qx::client::graphics
