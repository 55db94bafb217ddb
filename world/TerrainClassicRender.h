// The classic ground: the grid drawn tile by tile through the "Terrain"
// compatibility pipeline with its two layers, water, waves, grass and level
// of detail, and the ground pick under the mouse.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>


namespace qx::world {

// Ground tiles use texture 30256 + tile, grass 30307 + tile.
inline constexpr int kTerrainWaterTile = 5;

// What the ground drawing asks of the scene around it. The scene render
// fills it; tests set it directly.
struct TerrainDrawContext {
  int world = 0;
  bool mainScene = true;
  double timeMs = 0;
  bool serverEvent = false;  // the game server's event word is non-zero
  bool hasHero = false;
  float heroPosition[3] = {};
  bool freeCamera = false;     // the admin tool's free camera
  float cullOffset = 0;        // camera controller offset added to the block margin
  int specialPass = 0;         // the renderer's special-pass word; non-zero keeps the GPU ground off
  int anisotropyRequest = 1;   // the post-processing anisotropy setting
  // Mouse ray of the pick (segment start and end).
  float rayStart[3] = {};
  float rayEnd[3] = {};
};
TerrainDrawContext& GetTerrainDrawContext();

// Seams of the neighbours: the world module's per-cell hook, the click
// pointers drawn after the ground and the match worlds' test.
struct TerrainDrawHooks {
  void (*cellHook)(int x, int y) = nullptr;
  void (*drawClickPointers)() = nullptr;
  // The frame of the animated water the map classes keep (worlds 7 and 67).
  int (*waterAnimationFrame)() = nullptr;
  // Creates a particle of the type at the position (the particle system).
  void (*createParticle)(int type, const float position[3]) = nullptr;
  // The Vurir Arozuz match worlds (their map module knows them); none until it registers.
  bool (*isVurirArozuzWorld)(int world) = nullptr;
};
TerrainDrawHooks& GetTerrainDrawHooks();

struct TerrainPickResult {
  bool picked = false;
  float x = 0, y = 0;
};
const TerrainPickResult& GetTerrainPickResult();

// 0 ground pass, 2 grass pass.
int GetTerrainDrawMode();
float GetTerrainWaterPhase();
// The water phase of the frame from the world clock (the drawing form of
// RenderTerrain sets it first).
void UpdateTerrainWaterPhase();

// The Vashmir worlds (80, 81), whose water and grass sway differently.
bool IsVashmirWorld(int world);
// The alpha-tested tile of a world.
int AlphaTestedTerrainTile(int world);

// The water wave phase of the frame; the grass sway of the GPU path uses it too.
float TerrainWavePhase(double timeMs, bool serverEvent);
// Writes the waves of the visible cells (after the light copy).
void UpdateTerrainWaves();

// The classic ground keeps each block's drawing in a GL buffer and replays it
// while the block's corners and the tile textures stay (on by default);
// off, every block is drawn vertex by vertex each frame.
void SetTerrainBlocksKept(bool on);
bool TerrainBlocksKept();
size_t KeptTerrainBlockCount();
// Draws the kept blocks' runs of the last frame again, and nothing else.
void ReplayKeptTerrainBlocks();
// Forgets the kept blocks and their GL buffer without deleting it (the GL
// context was replaced).
void ForgetKeptTerrainBlocks();

void RenderTerrain(bool pickOnly);
void DrawTerrainBlocks(bool pickOnly);
void DrawTerrainBlock(int column, int row, bool pickOnly);
// The block's level of detail (tile step): 4 from 3800 units, 2 from 2200
// when the block's tiles merge at that step, else 1, measured from the hero
// or, without a hero or with the admin tool's free camera, from the camera;
// always 1 when picking, in the grass pass, with every block drawn, in the
// Razoz Udezov worlds and in world 39.
int SelectTerrainBlockDetail(int column, int row, bool pickOnly);
// The block's tiles in the mask (bit j + 4 i) at the level of detail.
void DrawTerrainBlockTiles(int column, int row, int step, uint16_t tiles, bool pickOnly);
// The block from its kept drawing, recorded first when none matches.
void DrawKeptTerrainBlock(int column, int row, int step, uint16_t tiles);
// The world, the ground switch and the tile textures the kept blocks hold to.
uint32_t TerrainBlockSignature();
bool CanMergeTerrainBlock(int column, int row, int step);
struct UniformTile {
  int tile = 0;
  int layer = 1;
};
bool GetUniformTileCorners(int x, int y, UniformTile& out);
bool IsTerrainPatchFlat(int x, int y, int step);
void DrawTerrainTile(int x, int y, int cx, int cy, int size, int step, bool pickOnly);
using TileUV = std::array<std::array<float, 2>, 4>;
// The four corner UVs of a tile face; waveA and waveB are the waves of
// corners (x, y) and (x + size, y). False when the tile's texture slot is
// missing or has no size: nothing is drawn then.
bool ComputeTileUV(int tile, int x, int y, int size, bool water, bool fine, float waveA, float waveB, TileUV& uv);

}  // namespace qx::world
