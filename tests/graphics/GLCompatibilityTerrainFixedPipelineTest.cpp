/*
 * Checks which way a finished terrain batch leaves its collector: as vertices handed to the
 * recording backend, or as a draw the pipeline makes itself. A test configures the GL version and
 * the two switches first, then collects geometry between Begin and End, and Flush sends it out.
 * The outcome is read from the fixture's backend_ and from the probe's drawn and prepared lists.
 */
#include "graphics/GLCompatibilityTerrainFixedPipeline.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/graphics/CompatPipelineTestSupport.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

struct TerrainPathCase {
  const char* name;
  const char* glVersion;
  bool compatibilityBatch;
  bool terrainBufferCache;
  // True only in the row with version 4.6.0 and both switches on; losing any one of the three
  // leaves the draw to the pipeline.
  bool toBackend;
};
// Lets GoogleTest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TerrainPathCase& c, std::ostream* os) { *os << c.name; }

const TerrainPathCase kTerrainPathCases[] = {
    {"CacheAndBatchingOnGoToTheBufferCache", "4.6.0", true, true, true},
    {"CacheOffDrawsItselfThoughBatchingIsOn", "4.6.0", true, false, false},
    {"BatchingOffDrawsItself", "4.6.0", false, true, false},
    {"LegacyContextDrawsItself", "2.1 Mesa", true, true, false},
};

class TerrainCollectorPathTest : public test::CollectorPathFixture,
                                 public ::testing::WithParamInterface<TerrainPathCase> {};

TEST_P(TerrainCollectorPathTest, TerrainBatchTakesThePathOfTheSwitches) {
  const TerrainPathCase& c = GetParam();
  Configure(c.glVersion, c.compatibilityBatch, c.terrainBufferCache);
  test::ProbedTerrainPipeline pipeline("Terrain", 16384);
  pipeline.SetTexture2D(false);
  pipeline.Begin(kCompatQuads);
  // The four corners of one quad leave as two triangles, hence six vertices on either path.
  for (int i = 0; i < 4; ++i) pipeline.Vertex3f(static_cast<float>(i), 0, 0);
  pipeline.End();
  pipeline.Flush();
  if (c.toBackend) {
    // ASSERT ends the test on a wrong size, because the next line reads element 0.
    ASSERT_EQ(backend_.terrain.size(), 1u);
    EXPECT_EQ(backend_.terrain[0].vertices.size(), 6u);
    EXPECT_TRUE(pipeline.drawn.empty());
  } else {
    EXPECT_EQ(backend_.lists, 0);
    EXPECT_EQ(pipeline.drawn, (std::vector<size_t>{6}));
  }
  EXPECT_TRUE(pipeline.prepared.empty()) << "the terrain fixed path applies the key state itself";
}

INSTANTIATE_TEST_SUITE_P(Paths, TerrainCollectorPathTest, ::testing::ValuesIn(kTerrainPathCases), test::CaseName());

using TerrainCollectorCommandTest = test::CollectorPathFixture;

TEST_F(TerrainCollectorCommandTest, BatchIndexIsTheCacheKeyAndBlendIsPacked) {
  Configure("4.6.0", true, true);
  test::ProbedTerrainPipeline pipeline("Terrain", 16384);
  pipeline.SetTexture(3);
  pipeline.SetBlendMode(2);
  pipeline.Begin(kCompatTriangles);
  for (int i = 0; i < 3; ++i) pipeline.Vertex3f(0, 0, 0);
  pipeline.End();
  // New state between End and Begin starts a second batch, so one Flush yields indices 0 and 1.
  pipeline.SetTexture(4);
  pipeline.SetBlendMode(12);
  // The normal is current state: set before Begin, it lands on the vertices that follow.
  pipeline.Normal3f(0, 1, 0);
  pipeline.Begin(kCompatTriangles);
  for (int i = 0; i < 3; ++i) pipeline.Vertex3f(1, 0, 0);
  pipeline.End();
  pipeline.Flush();
  ASSERT_EQ(backend_.terrain.size(), 2u);
  EXPECT_EQ(backend_.terrain[0].batchIndex, 0u);
  EXPECT_EQ(backend_.terrain[0].key.texture, 3);
  EXPECT_EQ(backend_.terrain[0].key.blendMode, 2);
  EXPECT_EQ(backend_.terrain[1].batchIndex, 1u);
  // Mode 12 reaches the key as 0, while mode 2 above came through unchanged.
  EXPECT_EQ(backend_.terrain[1].key.blendMode, 0);
  EXPECT_EQ(backend_.terrain[1].vertices[0].ny, 1.0f);
}

// With these same switches terrain draws itself; the plain pipeline does not depend on the terrain
// cache switch.
TEST_F(TerrainCollectorCommandTest, VertexBatchesStillUseTheBackendWhenOnlyTheCacheIsOff) {
  Configure("4.6.0", true, false);
  test::ProbedFixedPipeline joint("Joint", 8192);
  joint.SetTexture2D(false);
  joint.Begin(kCompatTriangles);
  for (int i = 0; i < 3; ++i) joint.Vertex3f(0, 0, 0);
  joint.End();
  joint.Flush();
  EXPECT_EQ(backend_.batches.size(), 1u);
  EXPECT_TRUE(joint.drawn.empty());
}

}  // namespace
}  // namespace qx::client::graphics
