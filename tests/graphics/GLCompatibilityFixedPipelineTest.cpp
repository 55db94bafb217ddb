/*
 * Checks where a recorded batch goes when a fixed pipeline is flushed: to the 3D backend as a
 * command, or through the pipeline's own drawing. The tests set up the GL version text and the
 * batch switch with Configure, then build a pipeline, record triangles and flush. The outcome is
 * read from two recorders, the fixture's backend_ and the probed pipeline's drawn and prepared
 * lists. Later tests run the shared pipelines through the global forwarders, and check that a
 * command the backend refuses still gets drawn.
 */
#include "graphics/GLCompatibilityFixedPipeline.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "graphics/CompatPipelines.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "tests/graphics/CompatPipelineTestSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

// Leaves the triangle recorded but unflushed, so a caller can change state and add another before
// Flush. The x offset marks the batch: x = 10 gives vertices at 10, 11 and 10, which a test can
// find again in the command.
void DrawPipelineTriangle(IGLCompatibility& layer, float x) {
  layer.Begin(kCompatTriangles);
  layer.Vertex3f(x, 0, 0);
  layer.Vertex3f(x + 1, 0, 0);
  layer.Vertex3f(x, 1, 0);
  layer.End();
}

// One row of the routing table. spriteFlag is compared when toBackend is true; in the other rows
// no command exists to carry it, so its 0 has no effect.
struct CollectorPathCase {
  const char* name;
  const char* pass;
  const char* glVersion;
  bool compatibilityBatch;
  bool toBackend;  // otherwise drawn by the fixed path
  int spriteFlag;
};
// GoogleTest finds this overload by argument lookup and prints the row's name on failure instead
// of its raw bytes.
void PrintTo(const CollectorPathCase& c, std::ostream* os) { *os << c.name; }

// A batch reaches the backend when three things hold together: a pass other than 2DUI, a context
// of 3.3 or later, and the switch on. Each row drawn by the fixed path breaks just one of them.
// The 3.2.0 and 3.3.0 rows fix the version boundary from both sides, and the Mesa rows show that
// text after the number is tolerated.
const CollectorPathCase kCollectorPathCases[] = {
    {"ParticlesGoToTheBackendAsSprites", "Particles", "3.3.0", true, true, 1},
    {"SpritesGoToTheBackendAsSprites", "Sprite", "4.5 (Compatibility Profile) Mesa", true, true, 1},
    {"JointsGoToTheBackendWithoutTheSpriteFlag", "Joint", "3.3.0", true, true, 0},
    {"WaterTerrainGoesToTheBackendWithoutTheSpriteFlag", "WaterTerrain", "4.6.0", true, true, 0},
    {"InterfaceBatchesNeverGoToTheBackend", "2DUI", "4.6.0", true, false, 0},
    {"LegacyContextDrawsParticlesItself", "Particles", "2.1 Mesa", true, false, 0},
    {"ThreeTwoContextIsLegacy", "Joint", "3.2.0", true, false, 0},
    {"SwitchOffDrawsItselfOnAModernContext", "Particles", "4.6.0", false, false, 0},
};

class CollectorPathTest : public test::CollectorPathFixture, public ::testing::WithParamInterface<CollectorPathCase> {};

TEST_P(CollectorPathTest, BatchTakesThePathOfPassContextAndSwitch) {
  const CollectorPathCase& c = GetParam();
  Configure(c.glVersion, c.compatibilityBatch, false);
  test::ProbedFixedPipeline pipeline(c.pass, 8192);
  pipeline.SetTexture2D(false);
  DrawPipelineTriangle(pipeline, 0);
  pipeline.Flush();
  if (c.toBackend) {
    ASSERT_EQ(backend_.batches.size(), 1u);
    EXPECT_EQ(backend_.entries, 1u) << "one command per list";
    EXPECT_EQ(backend_.batches[0].passName, c.pass);
    EXPECT_EQ(backend_.batches[0].spriteLike, c.spriteFlag);
    EXPECT_TRUE(pipeline.drawn.empty());
  } else {
    EXPECT_EQ(backend_.lists, 0) << "no command list is built";
    // drawn holds one vertex count per batch, so {3} means a single draw of the whole triangle.
    EXPECT_EQ(pipeline.drawn, (std::vector<size_t>{3}));
    EXPECT_EQ(pipeline.prepared.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, CollectorPathTest, ::testing::ValuesIn(kCollectorPathCases), test::CaseName());

using CollectorCommandTest = test::CollectorPathFixture;

// Each key must hold the state in force when its triangle was recorded, though both batches are
// handed over in one Flush.
TEST_F(CollectorCommandTest, CommandCarriesKeyVerticesAndIndexAndMapsBlendNineToZero) {
  Configure("4.6.0", true, false);
  test::ProbedFixedPipeline pipeline("Joint", 8192);
  pipeline.SetSubmitOrder(1);
  pipeline.SetTexture(12);
  pipeline.SetDepthTest(false);
  pipeline.SetFog(false);
  DrawPipelineTriangle(pipeline, 0);
  // Changing blend and cull after the first triangle closes its batch: the second triangle gets a
  // new key and batch index 1, while the first keeps blend 0 and culling on.
  pipeline.SetBlendMode(9);
  pipeline.SetCull(false);
  DrawPipelineTriangle(pipeline, 10);
  pipeline.Flush();
  ASSERT_EQ(backend_.batches.size(), 2u);
  const auto& first = backend_.batches[0];
  EXPECT_EQ(first.key.texture, 12);
  EXPECT_EQ(first.key.blendMode, 0);
  // Depth test and fog are 0 because the test cleared them; depth write, culling and texturing are
  // 1 without being set here, so these are the defaults.
  EXPECT_EQ((std::vector<int>{first.key.depthTest, first.key.depthWrite, first.key.cullFace, first.key.texture2D,
                              first.key.fog}),
            (std::vector<int>{0, 1, 1, 1, 0}));
  EXPECT_EQ(first.batchIndex, 0u);
  ASSERT_EQ(first.vertices.size(), 3u);
  EXPECT_EQ(first.vertices[1].x, 1.0f);
  const auto& second = backend_.batches[1];
  EXPECT_EQ(second.key.blendMode, 0) << "blend 9 is offered as opaque";
  EXPECT_EQ(second.key.cullFace, 0);
  EXPECT_EQ(second.batchIndex, 1u);
  EXPECT_EQ(second.vertices[0].x, 10.0f);
}

TEST_F(CollectorCommandTest, EmptyCommandsAreIgnored) {
  Configure("4.6.0", true, false);
  test::ProbedFixedPipeline pipeline("Joint", 8192);
  GLBatchKey key;
  BatchVertices<VertexGPU> none;
  pipeline.Collect({nullptr, &none, 0});
  pipeline.Collect({&key, nullptr, 0});
  // Both pointers are valid here, so the empty vertex list alone must make Collect return early.
  pipeline.Collect({&key, &none, 0});
  EXPECT_EQ(backend_.lists, 0);
  EXPECT_TRUE(pipeline.drawn.empty());
}

TEST_F(CollectorCommandTest, WithoutABackendTheBatchIsDrawnByTheFixedPath) {
  QX_REQUIRE_GL(ctx);
  Configure("4.6.0", true, false);
  // Emptied after Configure, so the version and the switch still favour the backend and its
  // absence is the sole reason for the fixed path.
  GetRender3DBackendHolder().SetBackend(nullptr);
  test::ProbedFixedPipeline pipeline("Particles", 16384);
  pipeline.SetTexture2D(false);
  DrawPipelineTriangle(pipeline, 0);
  pipeline.Flush();
  EXPECT_EQ(pipeline.drawn, (std::vector<size_t>{3}));
}

TEST_F(CollectorCommandTest, OutOfRangeBlendDrawnOnTheFixedPathAsOpaque) {
  Configure("2.1 Mesa", false, false);
  test::ProbedFixedPipeline pipeline("2DUI", 8192);
  pipeline.SetTexture2D(false);
  pipeline.SetBlendMode(-4);
  DrawPipelineTriangle(pipeline, 0);
  pipeline.Flush();
  ASSERT_EQ(pipeline.drawn.size(), 1u) << "the batch is not lost";
  // The prepared key keeps the raw -4, unlike a backend command, whose key already carries 0 for
  // an out-of-range mode.
  EXPECT_EQ(pipeline.prepared[0].blendMode, -4);
}

TEST(CompatPipelinesTest, SixPipelinesWithTheirPassNamesAndSizes) {
  struct Expected {
    CompatPass pass;
    const char* name;
    size_t size;
  };
  const Expected expected[] = {
      {CompatPass::k2DUI, "2DUI", 8192},          {CompatPass::kJoint, "Joint", 8192},
      {CompatPass::kParticles, "Particles", 16384}, {CompatPass::kSprite, "Sprite", 8192},
      {CompatPass::kWaterTerrain, "WaterTerrain", 16384},
  };
  for (const Expected& e : expected) {
    // The cast is made on the address, so a pipeline of another type gives null and a readable
    // failure instead of an exception.
    auto* pipeline = dynamic_cast<GLCompatibilityFixedPipeline*>(&GetCompatPipeline(e.pass));
    ASSERT_NE(pipeline, nullptr) << e.name;
    EXPECT_STREQ(pipeline->PassName(), e.name);
    EXPECT_EQ(pipeline->ConstructionSize(), e.size);
    // The reserve per batch is a quarter of the construction size: 2048 for 8192 and 4096 for
    // 16384.
    EXPECT_EQ(pipeline->PerBatchReserve(), e.size / 4);
  }
  // Terrain has a class of its own, so it can't share the loop's cast and is checked apart.
  auto* terrain = dynamic_cast<GLCompatibilityTerrainFixedPipeline*>(&GetCompatPipeline(CompatPass::kTerrain));
  ASSERT_NE(terrain, nullptr);
  EXPECT_STREQ(terrain->PassName(), "Terrain");
  EXPECT_EQ(terrain->ConstructionSize(), 16384u);
}

// The six real pipelines on a legacy context: each batch is drawn with client
// arrays (one counted draw each) and no command list reaches the backend.
TEST_F(CollectorCommandTest, LegacyContextDrawsEveryPipelineWithClientArrays) {
  QX_REQUIRE_GL(ctx);
  Configure("2.1 Mesa", true, true);
  // The counter keeps running across tests, so the difference is compared, not the total.
  const uint64_t drawsBefore = gl::Counters().drawCalls;
  for (CompatPass pass : {CompatPass::k2DUI, CompatPass::kJoint, CompatPass::kParticles, CompatPass::kSprite,
                          CompatPass::kWaterTerrain, CompatPass::kTerrain}) {
    SetGLCompatibility(&GetCompatPipeline(pass));
    CompatSetTexture2D(false);
    CompatBegin(kCompatTriangles);
    CompatVertex3f(0, 0, 0);
    CompatVertex3f(1, 0, 0);
    CompatVertex3f(0, 1, 0);
    CompatEnd();
    // Flushed before the next pipeline becomes current, because CompatFlush acts on the current
    // layer; this gives one draw for each of the six passes.
    CompatFlush();
  }
  // The current layer is global, so it is reset lest later tests record into the last pipeline.
  SetGLCompatibility(nullptr);
  EXPECT_EQ(backend_.lists, 0);
  EXPECT_EQ(gl::Counters().drawCalls - drawsBefore, 6u);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Compile and link results are not queried here; a program that failed to link would not become
// current, which the caller asserts. The caller owns the returned program and deletes it.
GLuint BuildTrivialProgram() {
  const char* vs = "#version 120\nvoid main() { gl_Position = gl_Vertex; }\n";
  const char* fs = "#version 120\nvoid main() { gl_FragColor = vec4(1.0); }\n";
  GLuint program = glCreateProgram();
  for (auto [type, source] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting an attached shader just marks it; GL keeps it until the program goes.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

// After a refusal the pipeline draws the batch itself, and a program left bound would replace the
// fixed-function stages. The batch must be offered once and drawn once, neither lost nor doubled.
TEST_F(CollectorCommandTest, RefusedCommandUnbindsTheProgramAndDrawsOnceByTheFixedPath) {
  QX_REQUIRE_GL(ctx);
  Configure("4.6.0", true, false);
  backend_.accept = false;
  test::ProbedFixedPipeline pipeline("Particles", 16384);
  pipeline.SetTexture2D(false);
  DrawPipelineTriangle(pipeline, 0);
  const GLuint program = BuildTrivialProgram();
  // Bound after recording and confirmed current before Flush, so the later 0 can come from Flush
  // alone.
  glUseProgram(program);
  GLint current = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  ASSERT_EQ(static_cast<GLuint>(current), program);
  pipeline.Flush();
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(backend_.lists, 1);
  EXPECT_EQ(pipeline.drawn, (std::vector<size_t>{3}));
  glDeleteProgram(program);
}

}  // namespace
}  // namespace qx::client::graphics
