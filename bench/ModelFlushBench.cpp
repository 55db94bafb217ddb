// 100 captured skinned-model commands through the flush, each with its own
// pose, beside the same 100 mesh draws on the immediate path: commands per
// second (items_per_second) of each. The flush benchmark also draws the
// immediate path's 100 commands in each of its iterations, timed apart (a
// copy of the model that was never uploaded takes that path): "ratio" is the
// immediate draws' time over the flush's; the time reported is the flush's.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "assets/MeshDrawing.h"
#include "graphics/GL.h"
#include "graphics/GLContextInfo.h"
#include "renderer/ModelGpuBuffers.h"
#include "renderer/OpenGLRender3DBackend.h"
#include "renderer/PoseBankRuntime.h"
#include "renderer/SkinnedModelShader.h"
#include "platform/SdlGLContext.h"
#include "platform/SdlWindow.h"
#include "scenes/SceneState.h"
#include "tests/assets/MeshTestModel.h"
#include "bench/HiddenGLWindow.h"

namespace {

using namespace qx::client;
using namespace qx::client::graphics;
namespace RenderFlag = qx::assets::RenderFlag;

constexpr int kCommands = 100;


// A one-bone model of a grid of squares (about 200 triangles), drawn untextured.
void BuildModel(qx::test::MeshTestModel& m) {
  m.AddMesh(0, 5);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const float x0 = -1.0f + 0.2f * static_cast<float>(x);
      const float y0 = -1.0f + 0.2f * static_cast<float>(y);
      m.AddSquare(0, x0, y0, x0 + 0.18f, y0 + 0.18f, 0.0f);
    }
  }
  m.model.NumBones = 1;
  m.model.Bones.resize(1);
}

void BM_ModelFlush(benchmark::State& state) {
  qx::bench::HiddenGLWindow window(u"model flush bench");
  window.ExitUnlessReady();
  GetGLContextInfo().Refresh();
  qx::scenes::CurrentSceneId = qx::scenes::kSceneLogin;
  backends::opengl::OpenGLRender3DBackend backend;
  qx::glmodel::SetModelRenderExecutor(&backends::opengl::OpenGLModelRenderExecutor::Instance());
  backend.SetShaderEnabled(true);
  GetSkinnedModelShader().ResetForTests();
  backend.InitShaders();
  qx::test::MeshTestModel m;
  BuildModel(m);
  GetSkinnedModelShader().UploadModel(&m.model);
  if (m.model.GpuState != 4) {
    state.SkipWithError("model upload failed");
    return;
  }
  // One pose per command, so no command repeats the one before it.
  std::vector<std::array<float, 12>> poses(kCommands);
  for (int i = 0; i < kCommands; ++i) {
    poses[static_cast<size_t>(i)] = {1, 0, 0, 0.001f * static_cast<float>(i), 0, 1, 0, 0, 0, 0, 1, 0};
  }
  qx::test::MeshTestModel immediate;
  BuildModel(immediate);
  PoseBankRuntime& runtime = GetPoseBankRuntime();
  double immediateSeconds = 0.0;
  double flushSeconds = 0.0;
  for (auto _ : state) {
    const auto immediateStart = std::chrono::steady_clock::now();
    glUseProgram(0);
    for (int i = 0; i < kCommands; ++i) {
      qx::assets::RenderMesh(immediate.model, 0, RenderFlag::Color, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
    }
    glFinish();
    immediateSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - immediateStart).count();

    const auto start = std::chrono::steady_clock::now();
    runtime.BeginCapture();
    for (int i = 0; i < kCommands; ++i) {
      runtime.TransformOnGpu(&m.model, poses[static_cast<size_t>(i)].data(), 0);
      runtime.SubmitModel(&m.model, 0, RenderFlag::Color, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
    }
    runtime.Flush();
    runtime.EndCapture();
    glFinish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    flushSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  if (flushSeconds > 0.0) state.counters["ratio"] = immediateSeconds / flushSeconds;
  state.SetItemsProcessed(state.iterations() * kCommands);
  ReleaseModelBuffers(&m.model);
  backend.SetShaderEnabled(false);
  qx::glmodel::SetModelRenderExecutor(nullptr);
}
BENCHMARK(BM_ModelFlush)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ModelImmediate(benchmark::State& state) {
  qx::bench::HiddenGLWindow window(u"model flush bench");
  window.ExitUnlessReady();
  GetGLContextInfo().Refresh();
  GetRender3DBackendHolder().SetBackend(nullptr);
  qx::test::MeshTestModel m;
  BuildModel(m);
  for (auto _ : state) {
    for (int i = 0; i < kCommands; ++i) {
      qx::assets::RenderMesh(m.model, 0, RenderFlag::Color, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
    }
    glFinish();
  }
  state.SetItemsProcessed(state.iterations() * kCommands);
}
BENCHMARK(BM_ModelImmediate)->Unit(benchmark::kMicrosecond);

}  // namespace
