/*
 * Draws the ground either as a pick test or as a ground pass followed by a grass pass.
 * RenderTerrain walks the visible blocks of four by four cells; each block picks a tile step,
 * builds a mask of its visible tiles and hands them to DrawTerrainTile, which fills the shared
 * g_tile scratch that the face, grass and pick helpers read. Ground blocks can instead be recorded
 * once into a block cache and replayed. The helpers draw through the current compatibility layer,
 * so swapping that layer redirects them into the recorder. The scene must fill the draw context
 * beforehand, and the waves must be up to date for water and grass to move.
 */
#include "world/TerrainClassicRender.h"

#include <algorithm>
#include <cmath>

#include "app/Math3D.h"
#include "assets/BitmapIdsGraphics.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "graphics/CompatPipelines.h"
#include "graphics/GLCompatibilityBase.h"
#include "graphics/GLStateCache.h"
#include "graphics/GpuTerrainRenderer.h"
#include "graphics/PickIntersection.h"
#include "graphics/TerrainGroundState.h"
#include "platform/Random.h"
#include "world/GpuTerrain.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainBlockCache.h"
#include "world/TerrainCamera.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainGrass.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"

namespace qx::world {
namespace {

namespace gfx = client::graphics;

TerrainDrawContext g_context;
TerrainDrawHooks g_hooks;
TerrainPickResult g_pick;
int TerrainDrawMode = 0;
float g_waterPhase = 0.0f;

// The kept blocks and the recording of one block's drawing into them.
bool g_blockCacheOn = true;
bool g_keepingBlocks = false;  // inside the drawing pass of RenderTerrain
bool g_recording = false;
// Set when a recorded tile depends on time, through water UVs or an animation frame. Such a block
// can't be replayed and is drawn tile by tile each frame.
bool g_recordMoving = false;
// A tile of the block drew a face that blends with what lies behind the tile
// (no opaque face of its own beneath it, or two opaque faces on one place):
// its picture depends on the order of the block's draws.
bool g_recordOrderBound = false;
// Cells the hook would have been called for during a recording, packed as x + 256 * y, so a
// replayed block can still run the hook for them.
std::vector<uint16_t> g_recordHookCells;

TerrainBlockCache& BlockCache() {
  static TerrainBlockCache cache;
  return cache;
}

gfx::GLCompatibilityTerrainFixedPipeline& Recorder() {
  static gfx::GLCompatibilityTerrainFixedPipeline recorder("TerrainRecord", 1024);
  return recorder;
}

bool IsPkOrDoppelganger2(int world) { return world == 63 || world == 66; }
bool IsRazozUdezovWorld(int world) { return GetMapManager().IsChaosCastleWorld(world); }
bool IsVurirArozuzWorld(int world) { return g_hooks.isVurirArozuzWorld != nullptr && g_hooks.isVurirArozuzWorld(world); }

// The tile being drawn: corner indices and positions.
struct TileScratch {
  int i[4] = {};
  float p[4][3] = {};
};
TileScratch g_tile;

// Corners flagged kTerrainNoHeight stand at the default height instead of their stored one.
// Drawing, picking and the flatness test read heights through here, so they agree on the surface.
float CornerHeight(int index) {
  const auto& grid = Terrain();
  if ((grid.TerrainAttributes[static_cast<size_t>(index)] & kTerrainNoHeight) != 0) return grid.DefaultTerrainHeight;
  return grid.TerrainHeights[static_cast<size_t>(index)];
}

float Alpha(int index) { return Terrain().TerrainAlpha[static_cast<size_t>(index)]; }

const float* LitLight(int index) { return Terrain().TerrainLitLight[static_cast<size_t>(index)].data(); }

gfx::IGLCompatibility& Layer() { return gfx::GetGLCompatibility(); }

// Draws g_tile as one fan from corner 0. The corners run (x, y), (x + size, y), (x + size, y +
// size), (x, y + size), and uv and colour must follow that order.
void EmitFan(const TileUV& uv, const float colour[4][4]) {
  auto& layer = Layer();
  layer.Begin(gfx::kCompatTriangleFan);
  for (int k = 0; k < 4; ++k) {
    layer.Color4f(colour[k][0], colour[k][1], colour[k][2], colour[k][3]);
    layer.TexCoord2f(uv[static_cast<size_t>(k)][0], uv[static_cast<size_t>(k)][1]);
    layer.Vertex3fv(g_tile.p[k]);
  }
  layer.End();
}

// What a tile's first face drew.
enum class TileFace { kNone, kOneOpaque, kOther };

// Draws the tile's base face and reports how it covered the ground. Only a single face drawn in
// the opaque state returns kOneOpaque; DrawTerrainLayers uses the result to decide whether a
// recorded block depends on draw order.
TileFace DrawTileFace(int tile, const TileUV& uv) {
  if (!gfx::IsTerrainOptionOn()) return TileFace::kNone;
  const int world = g_context.world;
  auto& layer = Layer();
  bool opaque = false;
  // World 39 has its own rule: tile 100 leaves a hole and tile 3 is alpha tested. It is handled
  // before AlphaTestedTerrainTile, which has no entry for it.
  if (world == 39) {
    if (tile == 100) return TileFace::kNone;
    if (tile == 3) {
      layer.AlphaTest(true);
    } else {
      layer.Opaque();
      opaque = true;
    }
  } else if (tile == AlphaTestedTerrainTile(world)) {
    layer.AlphaTest(true);
  } else {
    layer.Opaque();
    opaque = true;
  }
  float colour[4][4];
  // A flagged first corner in world 113 gets two fans on the same corners: texture 35528 with
  // alpha 0.4, then the tile's own texture with alpha 0.6. The second fan reuses the light already
  // in colour and changes just the alpha.
  if (world == 113 && (Terrain().TerrainAttributes[static_cast<size_t>(g_tile.i[0])] & kTerrainOverlay) != 0) {
    opaque = false;  // two faces on one place
    layer.SetTexture(35528);
    for (int k = 0; k < 4; ++k) {
      const float* l = LitLight(g_tile.i[k]);
      colour[k][0] = l[0], colour[k][1] = l[1], colour[k][2] = l[2], colour[k][3] = 0.4f;
      const auto& n = Terrain().TerrainNormals[static_cast<size_t>(g_tile.i[k])];
      layer.Normal3f(n[0], n[1], n[2]);
    }
    EmitFan(uv, colour);
    for (auto& c : colour) c[3] = 0.6f;
  } else {
    for (int k = 0; k < 4; ++k) {
      const float* l = LitLight(g_tile.i[k]);
      colour[k][0] = l[0], colour[k][1] = l[1], colour[k][2] = l[2], colour[k][3] = 1.0f;
    }
  }
  layer.SetTexture(assets::BITMAP_MAPTILE + tile);
  EmitFan(uv, colour);
  return opaque ? TileFace::kOneOpaque : TileFace::kOther;
}

// Returns null unless the texture is loaded and has a positive size. Writing the test as !(Width >
// 0) also turns away NaN, and ComputeTileUV relies on it because it divides by both sizes.
const assets::BitmapEntry* UsableTexture(int number) {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(number);
  if (entry == nullptr || entry->GlTexture == 0 || !(entry->Width > 0.0f) || !(entry->Height > 0.0f)) return nullptr;
  return entry;
}

// Draws one upright grass quad for the tile, lit from corners 0 and 2. The grass texture follows
// the layer 1 tile number, so a tile without a usable grass texture simply grows none.
void DrawGrassFace(int x, int y) {
  const auto& grid = Terrain();
  const int tile = grid.TerrainLayer1[static_cast<size_t>(g_tile.i[0])];
  const assets::BitmapEntry* grass = UsableTexture(assets::BITMAP_MAPGRASS + tile);
  if (grass == nullptr) return;
  const auto& wave = IsVashmirWorld(g_context.world) ? grid.TerrainWaterWaveY : grid.TerrainWaterWaveX;
  // The sway is the mean of the waves at corners 0 and 1; waves of 10 and 6 give a wind of 8.
  const float wind = (wave[static_cast<size_t>(g_tile.i[0])] + wave[static_cast<size_t>(g_tile.i[1])]) * 0.5f;
  // The blade height is twice the image height in world units, so a 64 pixel image stands 128
  // units tall. The entry's Height is used when no image height is known.
  const float grassHeight = static_cast<float>(grass->ImageHeight > 0 ? grass->ImageHeight : grass->Height) * 2.0f;
  const auto quad = BuildGrassQuad(x, y, grassHeight, grid.TerrainGrassRowOffset[static_cast<size_t>(y & 255)], wind,
                                   g_tile.p[0][2], g_tile.p[2][2], LitLight(g_tile.i[0]), LitLight(g_tile.i[2]));
  auto& layer = Layer();
  if (IsPkOrDoppelganger2(g_context.world)) layer.BlendAdditive(); else layer.AlphaTest(true);
  layer.SetTexture(assets::BITMAP_MAPGRASS + tile);
  layer.Begin(gfx::kCompatTriangleFan);
  for (const auto& v : quad) {
    layer.Color4f(v.r, v.g, v.b, 1.0f);
    layer.TexCoord2f(v.u, v.v);
    layer.Vertex3f(v.x, v.y, v.z);
  }
  layer.End();
}

// Chooses what a tile shows from the blend alpha of its four corners. All corners at 1 draw layer
// 2 alone, all at 0 draw layer 1 alone, and a mix draws layer 1 with layer 2 faded over it. The
// caller must have filled g_tile.
void DrawTerrainLayers(int x, int y, int cx, int cy, int size) {
  (void)cx;
  (void)cy;
  // While recording, the cell is noted rather than reported, because DrawKeptTerrainBlock calls
  // the hook later, whether it replays the block or draws it directly. Calling it here as well
  // would report the cell twice in one frame.
  if (g_hooks.cellHook != nullptr) {
    if (g_recording) g_recordHookCells.push_back(static_cast<uint16_t>(x + 256 * y));
    else g_hooks.cellHook(x, y);
  }
  const auto& grid = Terrain();
  const int world = g_context.world;
  const float a[4] = {Alpha(g_tile.i[0]), Alpha(g_tile.i[1]), Alpha(g_tile.i[2]), Alpha(g_tile.i[3])};
  const bool anyAlpha = a[0] > 0 || a[1] > 0 || a[2] > 0 || a[3] > 0;
  const bool allAlpha = a[0] >= 1 && a[1] >= 1 && a[2] >= 1 && a[3] >= 1;
  if (TerrainDrawMode == 2) {
    // Grass grows only where no corner shows any of layer 2; a single corner with alpha above 0
    // keeps the tile bare.
    if (anyAlpha || IsVurirArozuzWorld(world)) return;
    DrawGrassFace(x, y);
    return;
  }
  const auto& waveMap = grid.TerrainWaterWaveX;
  const float waveA = waveMap[static_cast<size_t>(g_tile.i[0])];
  const float waveB = waveMap[static_cast<size_t>(g_tile.i[1])];
  const size_t c0 = static_cast<size_t>(g_tile.i[0]);
  const int waterTile = IsPkOrDoppelganger2(world) ? 11 : kTerrainWaterTile;
  int tile;
  bool water;
  const bool usedLayer1 = !allAlpha;
  if (allAlpha) {
    tile = grid.TerrainLayer2[c0];
    water = false;
  } else {
    tile = grid.TerrainLayer1[c0];
    water = tile == waterTile;
  }
  TileUV uv;
  TileFace face = TileFace::kNone;
  if (ComputeTileUV(tile, x, y, size, water, false, waveA, waveB, uv)) face = DrawTileFace(tile, uv);
  // An alpha-tested or doubled base face lets what lies behind it take part in the picture, so the
  // block's draws must keep their order.
  if (g_recording && face == TileFace::kOther) g_recordOrderBound = true;
  if (!anyAlpha) return;
  auto& layer = Layer();
  if ((world == 7 || world == 67) && grid.TerrainLayer2[c0] == 5) {
    // The animated water overlay of these worlds; its frame belongs to the map classes.
    g_recordMoving = true;
    const int frame = g_hooks.waterAnimationFrame != nullptr ? g_hooks.waterAnimationFrame() : 0;
    // Tile 82 + frame is the same texture as 30338 + frame, since ground tiles start at 30256. The
    // call checks that the texture is usable and lays it out at the fine scale, without waves.
    if (ComputeTileUV(82 + frame, x, y, size, false, true, waveA, waveB, uv)) {
      layer.BlendAdditive();
      layer.SetTexture(30338 + frame);
      float colour[4][4];
      // With additive blending the brightness does the fading: the corner alpha goes into the
      // colour, and a corner at 0 adds nothing.
      for (int k = 0; k < 4; ++k) colour[k][0] = colour[k][1] = colour[k][2] = a[k], colour[k][3] = 1.0f;
      EmitFan(uv, colour);
    }
    return;
  }
  // With all corners at 1, layer 2 has already been drawn as the base face.
  if (!usedLayer1) return;
  const int second = grid.TerrainLayer2[c0];
  if (second == 255) return;
  // A second-layer water tile moves only when the base tile below it is moving water too; over dry
  // ground it lies still.
  const bool secondWater = second == kTerrainWaterTile ? water : false;
  if (!ComputeTileUV(second, x, y, size, secondWater, false, waveA, waveB, uv)) return;
  if (!gfx::IsTerrainOptionOn()) return;
  // The second layer fades over the base face. Unless that base was one opaque face, the result
  // also depends on what was drawn behind the tile.
  if (g_recording && face != TileFace::kOneOpaque) g_recordOrderBound = true;
  layer.AlphaTest(true);
  layer.SetTexture(assets::BITMAP_MAPTILE + second);
  float colour[4][4];
  for (int k = 0; k < 4; ++k) {
    const float* l = LitLight(g_tile.i[k]);
    // The corner alphas become vertex alphas, so layer 2 fades across the tile. Alphas 0, 1, 1, 0
    // make it grow from left to right along x.
    colour[k][0] = l[0], colour[k][1] = l[1], colour[k][2] = l[2], colour[k][3] = a[k];
  }
  EmitFan(uv, colour);
}

// Tests the ray against triangles 0-1-2 and 0-2-3, the same split the triangle fan draws, so the
// picked surface matches the visible one on uneven tiles.
bool PickTile() {
  float n[3] = {0, 0, 1};
  client::ComputeTriangleNormal(g_tile.p[0], g_tile.p[1], g_tile.p[2], n);
  if (gfx::IntersectRayFace(g_context.rayStart, g_context.rayEnd, 3, g_tile.p[0], g_tile.p[1], g_tile.p[2], nullptr, n,
                            true)) {
    return true;
  }
  client::ComputeTriangleNormal(g_tile.p[0], g_tile.p[2], g_tile.p[3], n);
  return gfx::IntersectRayFace(g_context.rayStart, g_context.rayEnd, 3, g_tile.p[0], g_tile.p[2], g_tile.p[3], nullptr,
                               n, true);
}

}  // namespace

TerrainDrawContext& GetTerrainDrawContext() { return g_context; }
void SetTerrainBlocksKept(bool on) {
  g_blockCacheOn = on;
  if (!on) BlockCache().Clear();
}
bool TerrainBlocksKept() { return g_blockCacheOn; }
// Only the fixed terrain pipeline can draw runs; with another kind of pipeline the cast gives null
// and nothing is drawn.
void ReplayKeptTerrainBlocks() {
  auto* pipeline = dynamic_cast<gfx::GLCompatibilityTerrainFixedPipeline*>(&gfx::GetCompatPipeline(gfx::CompatPass::kTerrain));
  if (pipeline != nullptr) pipeline->DrawRuns(BlockCache().Buffer(), BlockCache().FrameRunsInDrawOrder());
}
void ForgetKeptTerrainBlocks() {
  BlockCache().Clear();
  BlockCache().Buffer().Forget();
}
size_t KeptTerrainBlockCount() { return BlockCache().BlockCount(); }
TerrainDrawHooks& GetTerrainDrawHooks() { return g_hooks; }
const TerrainPickResult& GetTerrainPickResult() { return g_pick; }
int GetTerrainDrawMode() { return TerrainDrawMode; }
float GetTerrainWaterPhase() { return g_waterPhase; }

bool IsVashmirWorld(int world) { return world == 80 || world == 81; }

int AlphaTestedTerrainTile(int world) {
  if (world >= 45 && world <= 50) return 4;
  if (world == 51) return 2;
  if (world >= 69 && world <= 74) return 10;
  if (IsVashmirWorld(world)) return 12;
  if (world == 91 || world == 92) return 9;
  return 14;
}

// The remainder is taken in double before narrowing to float, so a long-running clock doesn't lose
// its small steps. At 10000 ms the phase is 20 normally and 100 during a server event, five times
// as fast.
float TerrainWavePhase(double timeMs, bool serverEvent) {
  if (serverEvent) return static_cast<float>(std::fmod(timeMs, 36000.0) * 0.01);
  return static_cast<float>(std::fmod(timeMs, 720000.0) * 0.002);
}

void UpdateTerrainWaves() {
  auto& grid = Terrain();
  const int world = g_context.world;
  const float h = TerrainWavePhase(g_context.timeMs, g_context.serverEvent);
  const float h2 = static_cast<float>(std::fmod(g_context.timeMs, 36000.0) * 0.008);
  const auto& range = GetTerrainVisibleRange();
  // A block may start at the range's last row or column, so three more cells are needed to cover
  // it. The cap at 255 keeps the index inside the grid.
  const int lastRow = std::min(range.lastRow + 3, 255);
  const int lastColumn = std::min(range.lastColumn + 3, 255);
  for (int y = std::max(range.firstRow, 0); y <= lastRow; ++y) {
    for (int x = std::max(range.firstColumn, 0); x <= lastColumn; ++x) {
      const size_t i = static_cast<size_t>(GetTerrainIndex(x, y));
      // The wave depends on the column and the time but not on the row, so all cells of a column
      // rise and fall together.
      const float c = static_cast<float>(x);
      if (world == 8) {
        grid.TerrainWaterWaveX[i] = std::sin(c * 50 + h) * 10;
      } else if (IsVashmirWorld(world)) {
        grid.TerrainWaterWaveX[i] = std::sin(c * 50 + h) * 10;
        // The Y waves drive the grass in these worlds, with a slower clock and a larger swing than
        // the X waves that move the water.
        grid.TerrainWaterWaveY[i] = std::sin(c * 50 + h2) * 15;
      } else if (world == 57 || world == 58) {
        grid.TerrainWaterWaveX[i] = std::sin(c * 50 + h) * 60;
      } else {
        grid.TerrainWaterWaveX[i] = std::sin(c * 5 + h) * 10;
      }
    }
  }
}

// One cell spans 64 texels, or 16 when fine. A 256 texel texture thus advances 0.25 per cell and
// repeats every four cells, and the cell at x = 5 starts at u = 1.25. Because du grows with size,
// a merged tile of four cells shows the same pattern as four single ones.
bool ComputeTileUV(int tile, int x, int y, int size, bool water, bool fine, float waveA, float waveB, TileUV& uv) {
  const assets::BitmapEntry* texture = UsableTexture(assets::BITMAP_MAPTILE + tile);
  if (texture == nullptr) return false;
  const float k = fine ? 16.0f : 64.0f;
  const float su = k / texture->Width, sv = k / texture->Height;
  float u = su * static_cast<float>(x);
  const float v = sv * static_cast<float>(y);
  const float du = su * static_cast<float>(size), dv = sv * static_cast<float>(size);
  if (!water) {
    uv = {{{u, v}, {u + du, v}, {u + du, v + dv}, {u, v + dv}}};
    return true;
  }
  if (g_recording) g_recordMoving = true;
  // The phase slides the texture along u. In world 30 tile 5 runs the opposite way to other water.
  if (tile == kTerrainWaterTile && g_context.world == 30) u -= g_waterPhase; else u += g_waterPhase;
  const float m = fine ? 0.008f : 0.002f;
  const float a = waveA * m, b = waveB * m;
  // Recording is excluded because a moving block is drawn again right after it is recorded, which
  // would give it two chances of a particle. The random test comes last, so a number is drawn only
  // for tiles that qualify; about one in fifty of them makes a particle.
  if (!g_recording && g_context.world == 34 && tile == kTerrainWaterTile && g_hooks.createParticle != nullptr &&
      client::Rand() % 50 == 0) {
    // The particle lands at a random spot within the 100 unit cell, 10 units above the hero's
    // height rather than the tile's.
    const float position[3] = {static_cast<float>(x) * 100.0f + static_cast<float>(client::Rand() % 100),
                               static_cast<float>(y) * 100.0f + static_cast<float>(client::Rand() % 100),
                               g_context.heroPosition[2] + 10.0f};
    g_hooks.createParticle(32153, position);
  }
  // Waves shift only v: a on the corners at x, b on those at x + size. A wave of 10 moves v by
  // 0.02 at the normal scale. The neighbouring tile uses the same wave on the shared edge, so the
  // texture stays joined.
  uv = {{{u, v + a}, {u + du, v + b}, {u + du, v + dv + b}, {u, v + dv + a}}};
  return true;
}

// x and y with size place the tile in the world and in the texture, while cx and cy with step
// select the grid corners that give height, light and alpha.
void DrawTerrainTile(int x, int y, int cx, int cy, int size, int step, bool pickOnly) {
  // The far corner must stay on the grid: at step 1 the last cell is 254, and at step 4 a tile
  // starting at 252 is dropped.
  if (cx < 0 || cy < 0 || cx + step > 255 || cy + step > 255) return;
  g_tile.i[0] = GetTerrainIndex(cx, cy);
  g_tile.i[1] = GetTerrainIndex(cx + step, cy);
  g_tile.i[2] = GetTerrainIndex(cx + step, cy + step);
  g_tile.i[3] = GetTerrainIndex(cx, cy + step);
  const float fx = static_cast<float>(x) * 100.0f, fy = static_cast<float>(y) * 100.0f;
  const float fs = static_cast<float>(size) * 100.0f;
  const float xy[4][2] = {{fx, fy}, {fx + fs, fy}, {fx + fs, fy + fs}, {fx, fy + fs}};
  for (int k = 0; k < 4; ++k) {
    g_tile.p[k][0] = xy[k][0];
    g_tile.p[k][1] = xy[k][1];
    g_tile.p[k][2] = CornerHeight(g_tile.i[k]);
  }
  if (pickOnly) {
    // Picking comes before the no-ground test, so a hole can still be picked. A later hit
    // overwrites an earlier one.
    if (PickTile()) {
      g_pick.picked = true;
      g_pick.x = static_cast<float>(x);
      g_pick.y = static_cast<float>(y);
    }
    return;
  }
  if ((Terrain().TerrainAttributes[static_cast<size_t>(g_tile.i[0])] & kTerrainNoGround) != 0) return;
  DrawTerrainLayers(x, y, cx, cy, size);
}

// Accepts a cell only if its corners show one and the same plain tile of one layer. A merged tile
// is drawn from its first corner's tile number, so a cell that differs, blends, moves or has
// missing ground must refuse the merge.
bool GetUniformTileCorners(int x, int y, UniformTile& out) {
  if (x < 0 || y < 0 || x > 254 || y > 254) return false;
  const auto& grid = Terrain();
  const int idx[4] = {GetTerrainIndex(x, y), GetTerrainIndex(x + 1, y), GetTerrainIndex(x + 1, y + 1),
                      GetTerrainIndex(x, y + 1)};
  bool allOne = true, allZero = true;
  for (int i : idx) {
    const uint16_t attr = grid.TerrainAttributes[static_cast<size_t>(i)];
    if ((attr & (kTerrainNoGround | kTerrainWater | kTerrainNoHeight)) != 0) return false;
    if (g_context.world == 113 && (attr & kTerrainOverlay) != 0) return false;
    allOne = allOne && Alpha(i) >= 1.0f;
    allZero = allZero && Alpha(i) <= 0.0f;
  }
  if (!allOne && !allZero) return false;
  // Full alpha at all corners shows layer 2 and zero alpha shows layer 1, the same choice
  // DrawTerrainLayers makes.
  const auto& layer = allOne ? grid.TerrainLayer2 : grid.TerrainLayer1;
  const int tile = layer[static_cast<size_t>(idx[0])];
  if (tile == kTerrainWaterTile || tile == 255) return false;
  if (tile == 11 && IsPkOrDoppelganger2(g_context.world)) return false;
  for (int i : idx) {
    if (layer[static_cast<size_t>(i)] != tile) return false;
  }
  out.tile = tile;
  out.layer = allOne ? 2 : 1;
  return true;
}

// Compares each grid height in the patch with the bilinear surface through its four outer corners,
// which are all that a merged tile keeps. At step 2 with corners 0, 100, 100, 0 the centre is
// expected at 50, and heights from -30 to 130 pass.
bool IsTerrainPatchFlat(int x, int y, int step) {
  if (x < 0 || y < 0 || x + step > 255 || y + step > 255) return false;
  const float h00 = CornerHeight(GetTerrainIndex(x, y));
  const float h10 = CornerHeight(GetTerrainIndex(x + step, y));
  const float h11 = CornerHeight(GetTerrainIndex(x + step, y + step));
  const float h01 = CornerHeight(GetTerrainIndex(x, y + step));
  const float tolerance = step >= 4 ? 140.0f : 80.0f;
  const float s = static_cast<float>(step);
  for (int i = 0; i <= step; ++i) {
    for (int j = 0; j <= step; ++j) {
      const float fu = static_cast<float>(j) / s, fv = static_cast<float>(i) / s;
      const float plane = h00 * (1 - fu) * (1 - fv) + h10 * fu * (1 - fv) + h11 * fu * fv + h01 * (1 - fu) * fv;
      if (std::fabs(CornerHeight(GetTerrainIndex(x + j, y + i)) - plane) > tolerance) return false;
    }
  }
  return true;
}

// Splits the block into step by step patches, each of which must be uniform and flat. Step 4 gives
// one patch and step 2 gives four; different patches may show different tiles.
bool CanMergeTerrainBlock(int column, int row, int step) {
  if (column < 0 || row < 0) return false;
  for (int gy = 0; gy < 4; gy += step) {
    for (int gx = 0; gx < 4; gx += step) {
      const int x = column + gx, y = row + gy;
      if (x + step >= 256 || y + step >= 256) return false;
      UniformTile first;
      bool haveFirst = false;
      for (int i = 0; i < step; ++i) {
        for (int j = 0; j < step; ++j) {
          UniformTile u;
          if (!GetUniformTileCorners(x + j, y + i, u)) return false;
          if (haveFirst && (u.tile != first.tile || u.layer != first.layer)) return false;
          first = u;
          haveFirst = true;
        }
      }
      if (!IsTerrainPatchFlat(x, y, step)) return false;
    }
  }
  return true;
}

void DrawTerrainBlockTiles(int column, int row, int step, uint16_t tiles, bool pickOnly) {
  for (int i = 0; i < 4; i += step) {
    for (int j = 0; j < 4; j += step) {
      // A merged tile uses the bit of its first cell, so at step 2 only bits 0, 2, 8 and 10 are
      // looked at.
      if ((tiles & 1u << (j + 4 * i)) == 0) continue;
      const int x = column + j, y = row + i;
      DrawTerrainTile(x, y, x, y, step, step, pickOnly);
    }
  }
}

// Looks for a drawing that matches the step, the visible tiles and the corner hash. If there is
// none, the tiles are drawn into the recorder and handed to the cache.
void DrawKeptTerrainBlock(int column, int row, int step, uint16_t tiles) {
  TerrainBlockCache& cache = BlockCache();
  const uint32_t hash = TerrainBlockCornerHash(column, row);
  const TerrainBlockEntry* entry = cache.Find(column, row, step, tiles, hash);
  if (entry == nullptr) {
    auto& recorder = Recorder();
    recorder.Reset();
    recorder.SetSubmitOrder(gfx::kSubmitInOrder);
    recorder.Opaque();
    // The tile helpers draw into whatever layer is current, so the recorder takes its place for
    // this one call. The former layer must be back before the direct drawing below, or those tiles
    // would land in the recorder.
    gfx::IGLCompatibility* drawing = &gfx::GetGLCompatibility();
    gfx::SetGLCompatibility(&recorder);
    g_recording = true;
    g_recordMoving = false;
    g_recordOrderBound = false;
    g_recordHookCells.clear();
    DrawTerrainBlockTiles(column, row, step, tiles, false);
    g_recording = false;
    gfx::SetGLCompatibility(drawing);
    entry = cache.Keep(column, row, step, tiles, hash, g_recordMoving, !g_recordOrderBound, recorder,
                       g_recordHookCells);
    recorder.Reset();
  }
  // A block that wasn't kept or that moves is drawn directly. The hook then runs from
  // DrawTerrainLayers, which is why this path returns before the replayed hook calls.
  if (entry == nullptr || entry->moving) {
    DrawTerrainBlockTiles(column, row, step, tiles, false);
    return;
  }
  if (g_hooks.cellHook != nullptr) {
    // Unpacks x + 256 * y: cell 515 is x = 3, y = 2.
    for (uint16_t cell : entry->hookCells) g_hooks.cellHook(cell % 256, cell / 256);
  }
  cache.Replay(*entry);
}

// An FNV-1a style hash fed one word at a time. Texture names and sizes go in because recorded
// drawings hold texture bindings and UVs derived from the sizes. Grass textures are left out since
// grass is never kept.
uint32_t TerrainBlockSignature() {
  uint32_t h = 2166136261u;
  const auto mix = [&h](uint32_t word) { h = (h ^ word) * 16777619u; };
  mix(static_cast<uint32_t>(g_context.world));
  mix(gfx::IsTerrainOptionOn() ? 1u : 0u);
  auto& bitmaps = assets::CGlobalBitmap::GetInstance();
  for (int t = 0; t <= gfx::kTerrainTileSlots; ++t) {
    // The extra last slot stands for texture 35528, the second face DrawTileFace draws in world
    // 113.
    const int number = t == gfx::kTerrainTileSlots ? 35528 : assets::BITMAP_MAPTILE + t;
    const assets::BitmapEntry* entry = bitmaps.FindTexture(number);
    if (entry == nullptr) {
      // A missing texture still feeds a word, so the signature normally changes when it is loaded
      // later.
      mix(0);
      continue;
    }
    mix(entry->GlTexture);
    mix(static_cast<uint32_t>(entry->Width * 16.0f));
    mix(static_cast<uint32_t>(entry->Height * 16.0f));
  }
  return h;
}

int SelectTerrainBlockDetail(int column, int row, bool pickOnly) {
  const int world = g_context.world;
  if (pickOnly || TerrainDrawMode == 2 || GetTerrainCameraState().drawAllBlocks || IsRazozUdezovWorld(world) ||
      world == 39)
    return 1;
  const float* ref = g_context.heroPosition;
  if (!g_context.hasHero || g_context.freeCamera) ref = GetTerrainCameraState().position.data();
  // Distance is taken to the block's centre, two cells in, and ignores height. A block at column
  // 40 has its centre at 4200; with the hero at x = 400 on the same y, the square is 3800 * 3800 =
  // 14440000 and step 4 is tried.
  const float dx = static_cast<float>(column + 2) * 100.0f - ref[0];
  const float dy = static_cast<float>(row + 2) * 100.0f - ref[1];
  const float d2 = dx * dx + dy * dy;
  // A far block that can't merge at step 4 still gets a chance at step 2 before falling back to
  // single tiles.
  if (d2 >= 14440000.0f && CanMergeTerrainBlock(column, row, 4)) return 4;
  if (d2 >= 4840000.0f && CanMergeTerrainBlock(column, row, 2)) return 2;
  return 1;
}

// Builds the mask of tiles inside the frustum, then draws it kept or directly. Only the ground
// pass started by RenderTerrain is kept: grass sways with the waves and picking draws nothing.
void DrawTerrainBlock(int column, int row, bool pickOnly) {
  const bool drawAll = GetTerrainCameraState().drawAllBlocks;
  const int step = SelectTerrainBlockDetail(column, row, pickOnly);
  uint16_t tiles = 0;
  for (int i = 0; i < 4; i += step) {
    for (int j = 0; j < 4; j += step) {
      const int x = column + j, y = row + i;
      if (drawAll || TestTerrainFrustum2D(static_cast<float>(x + 2), static_cast<float>(y + 2), -300.0f)) {
        tiles = static_cast<uint16_t>(tiles | 1u << (j + 4 * i));
      }
    }
  }
  if (!pickOnly && TerrainDrawMode == 0 && g_keepingBlocks) {
    DrawKeptTerrainBlock(column, row, step, tiles);
    return;
  }
  DrawTerrainBlockTiles(column, row, step, tiles, pickOnly);
}

void DrawTerrainBlocks(bool pickOnly) {
  const auto& range = GetTerrainVisibleRange();
  const auto& camera = GetTerrainCameraState();
  const int world = g_context.world;
  for (int row = range.firstRow; row <= range.lastRow; row += 4) {
    for (int column = range.firstColumn; column <= range.lastColumn; column += 4) {
      // Outside a terrain scene this block test is skipped, leaving culling to the tile test in
      // DrawTerrainBlock.
      if (IsTerrainScene() &&
          !TestTerrainFrustum2D(static_cast<float>(column + 2), static_cast<float>(row + 2),
                                -300.0f + g_context.cullOffset) &&
          !camera.drawAllBlocks) {
        continue;
      }
      // These two worlds also cut the ground off beyond 5200 units, measured from the camera to
      // the block's first corner.
      if (world == 73 || world == 77) {
        const float dx = static_cast<float>(column) * 100.0f - camera.position[0];
        const float dy = static_cast<float>(row) * 100.0f - camera.position[1];
        if (dx * dx + dy * dy > 5200.0f * 5200.0f) continue;
      }
      DrawTerrainBlock(column, row, pickOnly);
    }
  }
}

// Each period times its factor is 1, so the phase runs from 0 to 1 and wraps after a whole texture
// width, where a repeating texture shows no jump. A run takes 40 seconds in world 8, 50 in world
// 42 and 20 elsewhere.
void UpdateTerrainWaterPhase() {
  const double t = g_context.timeMs;
  if (g_context.world == 8) {
    g_waterPhase = static_cast<float>(std::fmod(t, 40000.0) * 0.000025);
  } else if (g_context.world == 42) {
    g_waterPhase = static_cast<float>(std::fmod(t, 50000.0) * 0.00002);
  } else {
    g_waterPhase = static_cast<float>(std::fmod(t, 20000.0) * 0.00005);
  }
}

void RenderTerrain(bool pickOnly) {
  if (pickOnly) {
    g_pick = TerrainPickResult{};
    // The distance kept from an earlier pick has to be cleared before the first tile is tested.
    gfx::ResetPickDistance();
    TerrainDrawMode = 0;
    DrawTerrainBlocks(true);
    if (g_pick.picked) {
      const int x = static_cast<int>(g_pick.x), y = static_cast<int>(g_pick.y);
      // Runs the picked tile through the test once more, which leaves g_tile holding its corners
      // rather than those of the last tile visited. A miss here doesn't undo the pick.
      DrawTerrainTile(x, y, x, y, 1, 1, true);
      g_pick.picked = true;
    }
    return;
  }
  const int world = g_context.world;
  if (world == 132) return;
  UpdateTerrainWaterPhase();
  const bool gpuDrew = RenderGpuTerrain();
  gfx::IGLCompatibility& terrain = gfx::GetCompatPipeline(gfx::CompatPass::kTerrain);
  // The current layer is remembered so it can be put back once both passes are done.
  gfx::IGLCompatibility* previous = &gfx::GetGLCompatibility();
  gfx::SetGLCompatibility(&terrain);
  terrain.SetSubmitOrder(1);
  terrain.Opaque();
  gfx::SetGroundAlphaReference(0.0f);
  TerrainDrawMode = 0;
  if (!gpuDrew) {
    g_keepingBlocks = g_blockCacheOn;
    // The signature is computed once per frame, before any block is looked up, so that the lookups
    // run against the current world and textures.
    if (g_keepingBlocks) BlockCache().BeginFrame(TerrainBlockSignature());
    DrawTerrainBlocks(false);
    if (g_keepingBlocks) {
      g_keepingBlocks = false;
      if (auto* pipeline = dynamic_cast<gfx::GLCompatibilityTerrainFixedPipeline*>(&terrain)) {
        pipeline->DrawRuns(BlockCache().Buffer(), BlockCache().FrameRunsInDrawOrder());
      }
    }
  }
  terrain.Flush();
  terrain.AlphaTest(true);
  const bool gpuGrass = gpuDrew && GetGpuTerrainStatus().grassDrawn;
  // Grass is also drawn here when the GPU path drew the ground but not the grass.
  if (Terrain().TerrainGrassAllowed && world != 7 && world != 67 && (!gpuDrew || !gpuGrass)) {
    gfx::SetGroundAlphaReference(0.12f);
    TerrainDrawMode = 2;
    DrawTerrainBlocks(false);
    // Flushed before the alpha reference changes, so that any grass still queued is drawn with
    // 0.12 and not 0.25.
    terrain.Flush();
    gfx::SetGroundAlphaReference(0.25f);
  }
  TerrainDrawMode = 0;
  terrain.Flush();
  terrain.Reset();
  // If the terrain pipeline was already current, null is passed instead of setting it again.
  gfx::SetGLCompatibility(previous == &terrain ? nullptr : previous);
  if (g_hooks.drawClickPointers != nullptr) {
    // Without the depth test the pointers aren't hidden by the ground just drawn.
    gfx::DisableDepthTest();
    g_hooks.drawClickPointers();
    gfx::EnableDepthTest();
  }
  gfx::SetGroundAlphaReference(0.25f);
}

}  // namespace qx::world
