/*
 * Checks the arithmetic that turns the CPU terrain arrays into data for the GPU: the baked ground
 * environment, the change detection, the data texels, the tile images and the grass quads. The
 * tests put values straight into the global Terrain() arrays, run a builder and compare its bytes
 * with results worked out by hand or by a second calculation in the test. Since Terrain() is
 * shared, the fixture resets it before and after, and loops that need a fresh map reset it again
 * per row.
 */
#include "world/TerrainGpuData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/TerrainTileImages.h"
#include "tests/world/TerrainTestScene.h"
#include "world/TerrainGrass.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"

namespace qx::world {
namespace {

namespace gfx = client::graphics;

class TerrainGpuDataTest : public ::testing::Test {
 protected:
  TerrainGpuDataTest() {
    testing::ResetTerrainState(5);
    // A flat ground with a height of its own, so that a texel read from the array can be told from
    // one that falls back to the default height.
    for (auto& h : Terrain().TerrainHeights) h = 200.0f;
  }
  ~TerrainGpuDataTest() override { testing::ResetTerrainState(0); }

  static void SetWater(int x, int y) { Terrain().TerrainAttributes[Index(x, y)] |= kTerrainWater; }
  static size_t Index(int x, int y) { return static_cast<size_t>(GetTerrainIndex(x, y)); }
  // Points into env.rgba, four bytes per cell, and is valid as long as env lives.
  static const uint8_t* Texel(const GroundEnvironment& env, int x, int y) { return &env.rgba[Index(x, y) * 4]; }

  // One entry per tile slot; all zero here, so no tile counts as water unless a test sets its
  // flag.
  std::array<int, kTerrainTileSlots> flags_{};
};

// ---- Ground environment bake ----------------------------------------------------

TEST_F(TerrainGpuDataTest, AFlatMapWithoutWallsOrWaterIsUnoccluded) {
  // The texel holds openness in red, water in green, shore proximity in blue and 255 in alpha.
  // Columns and rows 0 and 255 are sampled too, because cells beyond the map edge must not darken
  // them.
  const GroundEnvironment env = BakeGroundEnvironmentTexels(Terrain(), flags_);
  for (int y : {0, 100, 255}) {
    for (int x : {0, 77, 255}) {
      EXPECT_EQ(Texel(env, x, y)[0], 255);
      EXPECT_EQ(Texel(env, x, y)[1], 0);
      EXPECT_EQ(Texel(env, x, y)[2], 0);
      EXPECT_EQ(Texel(env, x, y)[3], 255);
    }
  }
  EXPECT_DOUBLE_EQ(env.averageOcclusion, 1.0);
  EXPECT_DOUBLE_EQ(env.minimumOcclusion, 1.0);
  EXPECT_EQ(env.waterCells, 0);
  EXPECT_EQ(env.wallCells, 0);
}

TEST_F(TerrainGpuDataTest, ShoreProximityFollowsTheChamferDistance) {
  struct Case {
    const char* name;
    int pondEdge;  // a square pond of this edge at (100, 100)
    int x, y;
    uint8_t blue;
  };
  // A single cell: distance 3, q = 0, B = 255. Four cells in (the middle of
  // a 7 x 7 pond): distance 12, q = (3 - 12) * 255 / 24 = -95, B = 160.
  for (const Case c : {Case{"single_cell", 1, 100, 100, 255}, Case{"four_from_shore", 7, 103, 103, 160},
                       Case{"next_to_shore", 7, 100, 103, 255}}) {
    // Removes the pond of the row before, which would otherwise add to waterCells and move the
    // shore.
    testing::ResetTerrainState(5);
    for (int y = 100; y < 100 + c.pondEdge; ++y) {
      for (int x = 100; x < 100 + c.pondEdge; ++x) SetWater(x, y);
    }
    const GroundEnvironment env = BakeGroundEnvironmentTexels(Terrain(), flags_);
    EXPECT_EQ(Texel(env, c.x, c.y)[1], 255) << c.name;
    EXPECT_EQ(Texel(env, c.x, c.y)[2], c.blue) << c.name;
    EXPECT_EQ(Texel(env, 99, 99)[2], 0) << c.name << ": land has no shore value";
    EXPECT_EQ(env.waterCells, c.pondEdge * c.pondEdge) << c.name;
  }
}

TEST_F(TerrainGpuDataTest, WaterTilesCountAsWaterAndAllWaterHasNoShore) {
  // The attribute bits stay free of water here; the flag of tile 5, used on every cell, is what
  // makes them water.
  flags_[5] = gfx::kTileFlagWater | gfx::kTileFlagLoaded;
  for (auto& t : Terrain().TerrainLayer1) t = 5;
  const GroundEnvironment env = BakeGroundEnvironmentTexels(Terrain(), flags_);
  EXPECT_EQ(env.waterCells, kTerrainCells);
  EXPECT_EQ(Texel(env, 128, 128)[1], 255);
  EXPECT_EQ(Texel(env, 128, 128)[2], 0) << "no land anywhere: no shore";
}

TEST_F(TerrainGpuDataTest, WallsDarkenTheirNeighboursButNotWhenTheyAreHolesOrWater) {
  struct Case {
    const char* name;
    uint16_t bits;
    bool occludes;
  };
  for (const Case c : {Case{"wall", kTerrainWall, true}, Case{"wall_and_hole", kTerrainWall | kTerrainNoGround, false},
                       Case{"wall_in_water", kTerrainWall | kTerrainWater, false}}) {
    testing::ResetTerrainState(5);
    Terrain().TerrainAttributes[Index(50, 50)] = c.bits;
    const GroundEnvironment env = BakeGroundEnvironmentTexels(Terrain(), flags_);
    // wallCells counts the walls that occlude, so a wall that is also a hole or water is left out
    // of the count as well as of the shading.
    EXPECT_EQ(env.wallCells, c.occludes ? 1 : 0) << c.name;
    EXPECT_EQ(Texel(env, 51, 50)[0] < 255, c.occludes) << c.name;
    EXPECT_EQ(Texel(env, 58, 50)[0], 255) << c.name << ": seven cells away is out of reach";
  }
  // One wall at distance 1 in one of eight directions: K = 2.2, f = K / sqrt(K^2 + 1).
  testing::ResetTerrainState(5);
  Terrain().TerrainAttributes[Index(50, 50)] = kTerrainWall;
  const GroundEnvironment env = BakeGroundEnvironmentTexels(Terrain(), flags_);
  // f = 2.2 / 2.4166 = 0.9104. One direction in eight takes 0.1138 of the light, which leaves
  // 0.8862 * 255 + 0.5 = 226.5, stored as 226.
  const float f = 2.2f / std::sqrt(2.2f * 2.2f + 1.0f);
  EXPECT_EQ(Texel(env, 51, 50)[0], static_cast<uint8_t>((1.0f - f * 0.125f) * 255.0f + 0.5f));
  EXPECT_LT(env.minimumOcclusion, 1.0);
}

TEST_F(TerrainGpuDataTest, BakeHashIsFnv1aOverTheTexels) {
  SetWater(10, 10);
  const GroundEnvironment env = BakeGroundEnvironmentTexels(Terrain(), flags_);
  // Exclusive-or first, then multiply, wrapping at 32 bits; the other order would be FNV-1 and
  // give another hash.
  uint32_t h = 0x811C9DC5u;
  for (uint8_t b : env.rgba) h = (h ^ b) * 16777619u;
  EXPECT_EQ(env.hash, h);
  const uint8_t abc[] = {'a'};
  // A known test value guards against a mistake that the loop above and the tested function might
  // share.
  EXPECT_EQ(Fnv1a(kFnvOffsetBasis, abc, 1), 0xE40C292Cu) << "FNV-1a of \"a\"";
}

// ---- Sampled grid hash ----------------------------------------------------------------

TEST_F(TerrainGpuDataTest, GridHashSeesEvery61stCellAndTheTextureNamesOnly) {
  const std::array<uint32_t, kTerrainTileSlots> none{};
  const uint32_t base = SampleTerrainGridHash(Terrain(), none, none);
  struct Case {
    const char* name;
    size_t cell;
    bool seen;
  };
  // Cells 0, 61, 122 and so on are sampled, so a change at 60 or 62 goes unnoticed. This is a
  // cheap check and not proof that the grid is unchanged.
  for (const Case c : {Case{"cell_0", 0, true}, Case{"cell_61", 61, true}, Case{"cell_610", 610, true},
                       Case{"cell_60", 60, false}, Case{"cell_62", 62, false}}) {
    Terrain().TerrainHeights[c.cell] += 1.0f;
    EXPECT_EQ(SampleTerrainGridHash(Terrain(), none, none) != base, c.seen) << c.name;
    // 200 + 1 - 1 is exact in a float, so the grid is back at its base state for the next row and
    // for the attribute checks below.
    Terrain().TerrainHeights[c.cell] -= 1.0f;
  }
  Terrain().TerrainAttributes[61] |= kTerrainCharacter;
  EXPECT_EQ(SampleTerrainGridHash(Terrain(), none, none), base) << "character marks are not data";
  Terrain().TerrainAttributes[61] |= kTerrainNoHeight;
  EXPECT_NE(SampleTerrainGridHash(Terrain(), none, none), base);
  Terrain().TerrainAttributes[61] = 0;
  std::array<uint32_t, kTerrainTileSlots> names{};
  names[3] = 17;
  EXPECT_NE(SampleTerrainGridHash(Terrain(), none, names), base);
  // The same names in the other array must give another hash, so the two sets may not be mixed as
  // if they were one.
  EXPECT_NE(SampleTerrainGridHash(Terrain(), names, none), SampleTerrainGridHash(Terrain(), none, names));
}

TEST_F(TerrainGpuDataTest, ChangeCounterMovesForDataBitsAndHeightsButNotCharacterMarks) {
  struct Case {
    const char* name;
    // A plain function pointer: the lambdas capture nothing and reach the terrain through
    // Terrain().
    void (*change)();
    bool moves;
  };
  // The rows run in order on one terrain without a reset. The row for a clear bit uses cell (6,
  // 6), which no earlier row touches; a removal that changes nothing must not move the counter.
  // Adding light to the frame light does not count either, while recomputing the lit light does.
  const Case cases[] = {
      {"gate_wall_bits", [] { SetTerrainAttributeRect(10, 10, 3, 2, kTerrainWall, true); }, true},
      {"no_ground", [] { AddTerrainAttributeBits(5, 5, kTerrainNoGround); }, true},
      {"character_mark", [] { AddTerrainAttributeBits(5, 5, kTerrainCharacter); }, false},
      {"safe_zone", [] { AddTerrainAttributeBits(5, 5, kTerrainSafeZone); }, false},
      {"bit_already_clear", [] { RemoveTerrainAttributeBits(6, 6, kTerrainWall); }, false},
      {"crater", [] { AddTerrainHeightRadial(1000, 1000, -50, 3, Terrain().TerrainHeights); }, true},
      {"lit_light", [] { RecomputeTerrainLitLightLocal(10, 10); }, true},
      {"light_disc", [] {
         const float c[3] = {1, 1, 1};
         AddTerrainLight(1000, 1000, c, 3, Terrain().TerrainFrameLight);
       }, false},
  };
  for (const Case& c : cases) {
    const uint32_t before = Terrain().TerrainChangeCounter;
    c.change();
    // Compares for a difference, so a change may raise the counter by more than one.
    EXPECT_EQ(Terrain().TerrainChangeCounter != before, c.moves) << c.name;
  }
}

// ---- Data texels, tile images, grass ----------------------------------------------------

TEST_F(TerrainGpuDataTest, DataTexelsCarryDefaultHeightsClampedLightAlphaAndHoles) {
  Terrain().TerrainAttributes[Index(3, 4)] = kTerrainNoHeight | kTerrainNoGround;
  // One channel above the range, one below and one inside: 1.5 is clamped to 255, -0.2 to 0, and
  // 0.5 * 255 = 127.5 is rounded to 128.
  Terrain().TerrainLitLight[Index(3, 4)] = {1.5f, -0.2f, 0.5f};
  Terrain().TerrainAlpha[Index(3, 4)] = 0.5f;
  Terrain().TerrainLayer1[Index(3, 4)] = 7;
  Terrain().TerrainLayer2[Index(3, 4)] = 255;
  TerrainDataTexels t;
  BuildTerrainDataTexels(Terrain(), t);
  const size_t i = Index(3, 4);
  // The no-height bit replaces the stored 200 with the default height; the neighbour at (4, 4)
  // without the bit keeps its 200.
  EXPECT_EQ(t.height[i], Terrain().DefaultTerrainHeight);
  EXPECT_EQ(t.height[Index(4, 4)], 200.0f);
  EXPECT_EQ((std::array<uint8_t, 4>{t.light[i * 4], t.light[i * 4 + 1], t.light[i * 4 + 2], t.light[i * 4 + 3]}),
            (std::array<uint8_t, 4>{255, 0, 128, 255}));
  EXPECT_EQ(t.alpha[i], 128);
  EXPECT_EQ(t.layers[i * 2], 7);
  EXPECT_EQ(t.layers[i * 2 + 1], 255);
  EXPECT_EQ(t.flags[i], 1);
  EXPECT_EQ(t.flags[Index(4, 4)], 0);
}

TEST_F(TerrainGpuDataTest, TileArrayEdgeGrowsByDoublingUpTo512) {
  struct Case {
    int start, w, h, edge;
  };
  // The larger side decides. For 100 x 30 the edge goes 64, 128; for 30 x 257 it goes 64, 128,
  // 256, 512; 4096 stops at the limit of 512.
  for (const Case c : {Case{64, 64, 64, 64}, Case{64, 100, 30, 128}, Case{64, 30, 257, 512}, Case{64, 4096, 4096, 512},
                       Case{32, 16, 16, 32}, Case{32, 33, 8, 64}}) {
    EXPECT_EQ(gfx::GrowArrayEdge(c.start, c.w, c.h), c.edge) << c.w << "x" << c.h;
  }
  // Nearest resample: source column = column * w / edge.
  std::vector<uint8_t> two(2 * 1 * 4);
  two[0] = 10, two[4] = 20;
  // Two columns spread over four: 1 * 2 / 4 = 0 and 2 * 2 / 4 = 1, so columns 0 and 1 show 10, and
  // columns 2 and 3 show 20. The single source row is repeated downwards.
  const auto out = gfx::ResampleNearest(two.data(), 2, 1, 4);
  EXPECT_EQ(out[0 * 4], 10);
  EXPECT_EQ(out[1 * 4], 10);
  EXPECT_EQ(out[2 * 4], 20);
  EXPECT_EQ(out[(3 * 4 + 3) * 4], 20) << "last row, last column";
}

TEST_F(TerrainGpuDataTest, TileNormalMapIsFlatOnAFlatImageAndLeansAgainstBrightness) {
  std::vector<uint8_t> flat(8 * 8 * 4, 100);
  const auto n = gfx::DeriveTileNormalMap(flat, 8, false);
  // A slope of zero is stored as 127, half of 255 cut to a whole number, and the upright part as
  // 255.
  EXPECT_EQ(n[0], 127);
  EXPECT_EQ(n[1], 127);
  EXPECT_EQ(n[2], 255);
  EXPECT_EQ(n[3], 255);
  // Brightness rising to the right (wrapping at the edge): x leans negative,
  // and more for ground (2.2) than for water (0.6).
  std::vector<uint8_t> ramp(8 * 8 * 4, 255);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      for (int c = 0; c < 3; ++c) ramp[static_cast<size_t>((y * 8 + x) * 4 + c)] = static_cast<uint8_t>(x * 30);
    }
  }
  const auto ground = gfx::DeriveTileNormalMap(ramp, 8, false);
  const auto water = gfx::DeriveTileNormalMap(ramp, 8, true);
  // Column 3 of row 3 lies away from the wrapping edge, where the ramp drops from 210 back to 0
  // and the slope would turn round.
  const size_t mid = static_cast<size_t>((3 * 8 + 3) * 4);
  EXPECT_LT(ground[mid], water[mid]);
  EXPECT_LT(water[mid], 127);
  EXPECT_EQ(ground[mid + 1], 127) << "no slope along y";
}

TEST_F(TerrainGpuDataTest, GrassHashAndQuadAreTheFixedArithmetic) {
  // h = x*73856093 ^ y*19349663 ^ salt*83492791, then the avalanche steps.
  uint32_t h = (3u * 73856093u) ^ (4u * 19349663u) ^ (6u * 83492791u);
  h ^= h >> 13;
  h *= 1274126177u;
  h ^= h >> 16;
  EXPECT_EQ(GrassHash(3, 4, 6), h);
  // The low 16 bits divided by 65535 give a value from 0 to 1, both included.
  EXPECT_FLOAT_EQ(GrassRnd(3, 4, 6), static_cast<float>(h & 0xFFFF) / 65535.0f);

  const float light[3] = {1, 1, 1};
  const auto q = BuildGrassQuad(3, 4, 64.0f, 0.1f, 10.0f, 50.0f, 70.0f, light, light);
  // Corners 0 and 1 are the bottom ones, at opposite corners of the cell: (3, 4) starts at (300,
  // 400) and ends at (400, 500). Each takes its own ground height, 50 and 70.
  EXPECT_EQ(q[0].x, 300.0f);
  EXPECT_EQ(q[0].y, 400.0f);
  EXPECT_EQ(q[0].z, 50.0f);
  EXPECT_EQ(q[1].x, 400.0f);
  EXPECT_EQ(q[1].y, 500.0f);
  EXPECT_EQ(q[1].z, 70.0f);
  // The third argument differs per property, so height, lean and shade vary independently. Here
  // the height lies between 64 * 0.88 = 56.32 and 64 * 1.06 = 67.84, and the lean between -57 and
  // -39.
  const float height = 64.0f * (0.88f + GrassRnd(3, 4, 4) * 0.18f);
  const float lean = -48.0f + (GrassRnd(3, 4, 8) - 0.5f) * 18.0f;
  EXPECT_FLOAT_EQ(q[3].z, 50.0f + height);
  EXPECT_FLOAT_EQ(q[3].x, 300.0f + lean);
  EXPECT_FLOAT_EQ(q[3].y, 400.0f + 8.5f);
  EXPECT_FLOAT_EQ(q[2].u - q[3].u, 0.25f);
  EXPECT_EQ(q[0].v, 1.0f);
  EXPECT_EQ(q[3].v, 0.0f);
  const float shade = 0.86f + GrassRnd(3, 4, 10) * 0.14f;
  // The bottom is darkened by 0.74 and the top is lifted by 0.06. With full light the top's green
  // reaches at most 0.94 * 1.06 = 0.9964, so the limit of 1 does not cut it here.
  EXPECT_FLOAT_EQ(q[0].g, 0.94f * shade * 0.74f);
  EXPECT_FLOAT_EQ(q[3].g, std::min(1.0f, 0.94f * (shade + 0.06f)));
}

}  // namespace
}  // namespace qx::world
