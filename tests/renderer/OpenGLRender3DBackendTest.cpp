/*
 * Runs lists of batch and terrain commands through the OpenGL 3D backend on a real GL context and
 * checks both the returned result and how many draw calls were made, including lists that must be
 * refused. The fixture works on process-wide services, so its tests set the switches with
 * Configure before they draw, and TearDown puts drawers, switches, backend holder and executor
 * back. The last two tests use no GL context: they cover the enable and capture flags and the way
 * configured services hand on the backend and the executor.
 */
#include "renderer/OpenGLRender3DBackend.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/OpenGLBackendServices.h"
#include "renderer/PoseBankRuntime.h"
#include "renderer/SkinnedModelShader.h"
#include "platform/ClientLogFile.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/ShaderTestScene.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics::backends::opengl {
namespace {

using render3d::RenderCommandList;

// The global services configured with the switches, their drawers fresh for
// this test's context.
class CommandListScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    RegisterOpenGLModelRenderer();
    Services().BatchDrawer().Reset();
    Services().TerrainCache().Reset();
    // GTEST_FAIL is fatal, so the test body is skipped, but GoogleTest still runs TearDown and the
    // cleanup there happens anyway.
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    test::ResetShaderScene();
    quad_ = test::FullQuad(-0.5f, 1, 1, 1, 1);
    terrainQuad_ = test::FullTerrainQuad(-0.5f, 1, 1, 1, 1);
  }
  // The drawers are reset while gl_ is still alive, because fixture members are destroyed only
  // after TearDown. Holder and executor are cleared after Configure, since configuring with a
  // registered renderer can install them again.
  void TearDown() override {
    Services().BatchDrawer().Reset();
    Services().TerrainCache().Reset();
    Configure(false, false);
    SetOpenGLModelRenderer({});
    GetRender3DBackendHolder().SetBackend(nullptr);
    qx::glmodel::SetModelRenderExecutor(nullptr);
    ClientLogClose();
  }

  static OpenGLBackendServices& Services() { return GetOpenGLBackendServices(); }
  static void Configure(bool compatibilityBatch, bool terrainBufferCache) {
    GraphicsBackendFlags flags;
    flags.compatibilityBatch = compatibilityBatch;
    flags.terrainBufferCache = terrainBufferCache;
    Services().Configure(flags);
  }
  // The counter keeps running across draws, so tests compare it with a value taken just before the
  // call.
  static uint64_t Draws() { return qx::gl::Counters().drawCalls; }

  // The command only points into quad_, so it must not outlive the fixture, and quad_ must not be
  // resized while a list is in use.
  render3d::BatchCommand Batch() const {
    render3d::BatchCommand command;
    command.key = test::SwitchesOffKey();
    command.vertices = quad_.data();
    command.vertexCount = static_cast<uint32_t>(quad_.size());
    return command;
  }
  render3d::TerrainCommand Terrain() const {
    render3d::TerrainCommand command;
    command.key = test::SwitchesOffKey();
    command.vertices = terrainQuad_.data();
    command.vertexCount = static_cast<uint32_t>(terrainQuad_.size());
    return command;
  }
  // Calls the fixture's own backend directly, so these tests do not depend on what the holder
  // contains.
  bool Execute(const RenderCommandList& list) { return backend_.ExecuteCommandList(list); }

  OpenGLRender3DBackend backend_;
  test::TempGameFolder folder_;
  test::GLTestContext gl_;
  std::vector<VertexGPU> quad_;
  std::vector<VertexTerrainGPU> terrainQuad_;
};

TEST_F(CommandListScene, AnEmptyListSucceeds) {
  Configure(false, false);
  EXPECT_TRUE(Execute(RenderCommandList{}));
  EXPECT_TRUE(GetRender3DBackendHolder().ExecuteCommandList(RenderCommandList{}));
}

// One terrain and one batch entry give two draw calls. The cache's own count of 1 shows that the
// terrain entry was drawn through the terrain cache.
TEST_F(CommandListScene, BothKindsDrawWhenTheirSwitchesAreOn) {
  Configure(true, true);
  RenderCommandList list;
  list.AppendTerrainCommand(Terrain());
  list.AppendBatchCommand(Batch());
  const uint64_t before = Draws();
  EXPECT_TRUE(GetRender3DBackendHolder().ExecuteCommandList(list)) << "reached through the holder";
  EXPECT_EQ(Draws() - before, 2u);
  EXPECT_EQ(test::PixelAt()[0], 255);
  EXPECT_EQ(Services().TerrainCache().Stats().draws, 1u);
}

// One row pairs the two switches with the kind and index of the first order entry. Each array in
// the test holds a single command, so index 0 is valid for batch and terrain and index 1 is just
// past the end.
struct RefusedCase {
  const char* name;
  bool compatibilityBatch;
  bool terrainBufferCache;
  int32_t kind;
  uint32_t index;
};

class RefusedCommand : public CommandListScene, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCommand, FailsWithoutDrawingAnything) {
  const RefusedCase& c = GetParam();
  Configure(c.compatibilityBatch, c.terrainBufferCache);
  RenderCommandList list;
  // The arrays and the order are filled by hand, not with the Append calls, so that an entry can
  // name a wrong kind or index.
  list.batchCommands.push_back(Batch());
  list.terrainCommands.push_back(Terrain());
  list.order.push_back({c.kind, c.index});
  // This entry is valid whenever the batch switch is on, so a walk that carried on after the
  // refusal would show up in the draw count.
  list.order.push_back({render3d::kBatchCommand, 0});  // never reached
  const uint64_t before = Draws();
  EXPECT_FALSE(Execute(list));
  EXPECT_EQ(Draws(), before);
  // SetUp reset the drawer, so a program other than 0 would mean that it had been put to use.
  EXPECT_EQ(Services().BatchDrawer().Program(), 0u) << "the drawer was never asked";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RefusedCommand,
    ::testing::Values(RefusedCase{"CompatBatchWithItsSwitchOff", false, true, render3d::kBatchCommand, 0},
                      RefusedCase{"CompatBatchIndexBeyondTheArray", true, true, render3d::kBatchCommand, 1},
                      RefusedCase{"TerrainWithItsSwitchOff", true, false, render3d::kTerrainCommand, 0},
                      RefusedCase{"TerrainIndexBeyondTheArray", true, true, render3d::kTerrainCommand, 1},
                      RefusedCase{"ModelCommandsAreNotSupported", true, true, render3d::kModelCommand, 0},
                      RefusedCase{"UnknownKind", true, true, 7, 0}),
    test::CaseName{});

TEST_F(CommandListScene, TheWalkStopsAtTheFirstFailureAndKeepsWhatWasDrawn) {
  Configure(true, true);
  RenderCommandList list;
  list.AppendBatchCommand(Batch());
  // The model command really exists, so index 0 is in range and the entry fails because of its
  // kind.
  list.modelCommands.push_back({});
  list.order.push_back({render3d::kModelCommand, 0});
  list.AppendBatchCommand(Batch());
  const uint64_t before = Draws();
  EXPECT_FALSE(Execute(list));
  // A difference of 1 proves two things: the first batch stays drawn although the list fails, and
  // the second batch is never reached.
  EXPECT_EQ(Draws() - before, 1u) << "only the entry before the model command";
}

TEST(OpenGLRender3DBackendTest, NotReadyWhileTheProgramsAreNotLinked) {
  OpenGLRender3DBackend backend;
  // The executor is a singleton whose flag SetShaderEnabled changes, so its state is saved here
  // and put back at the end.
  OpenGLModelRenderExecutor& executor = OpenGLModelRenderExecutor::Instance();
  const bool saved = executor.IsEnabled();
  // Programs linked by an earlier test would make the backend ready, so the shared shader is reset
  // first.
  GetSkinnedModelShader().ResetForTests();
  backend.SetShaderEnabled(true);
  EXPECT_TRUE(executor.IsEnabled());
  EXPECT_FALSE(backend.IsReady()) << "InitShaders has not run";
  backend.BeginCapture();
  EXPECT_TRUE(backend.IsCapturing());
  backend.EndCapture();
  EXPECT_FALSE(backend.IsCapturing());
  backend.SetShaderEnabled(false);
  EXPECT_FALSE(executor.IsEnabled());
  executor.SetEnabled(saved);
  GetPoseBankRuntime().ResetForTests();
}

TEST(OpenGLModelRendererRegistration, ConfiguredServicesHandOnTheOpenGLBackendAndExecutor) {
  OpenGLModelRenderExecutor& executor = OpenGLModelRenderExecutor::Instance();
  const bool saved = executor.IsEnabled();
  RegisterOpenGLModelRenderer();
  ASSERT_TRUE(OpenGLModelRendererRegistered());
  // The services object is local, but Configure writes to the process-wide holder and executor,
  // which is why the test has to clean those up itself.
  OpenGLBackendServices services;
  GraphicsBackendFlags flags;
  flags.modelBatch = true;
  services.Configure(flags);
  EXPECT_NE(dynamic_cast<OpenGLRender3DBackend*>(GetRender3DBackendHolder().Backend()), nullptr);
  EXPECT_EQ(&qx::glmodel::GetModelRenderExecutor(), &executor);
  EXPECT_TRUE(executor.IsEnabled());
  // Default flags leave modelBatch off, and the same executor must follow that.
  services.Configure(GraphicsBackendFlags{});
  EXPECT_FALSE(executor.IsEnabled()) << "the executor follows modelBatch";

  SetOpenGLModelRenderer({});
  GetRender3DBackendHolder().SetBackend(nullptr);
  qx::glmodel::SetModelRenderExecutor(nullptr);
  SetCompatBatchingSwitch(false);
  // Restored after the Configure calls, because they overwrite the enabled flag.
  executor.SetEnabled(saved);
}

}  // namespace
}  // namespace qx::client::graphics::backends::opengl
