/*
 * Forwards model work to process-wide objects: the pose-bank runtime captures and draws, and the
 * skinned-model shader holds the programs and the upload queue. The executor is a thin front for
 * that same shader, so the backend and the executor act on shared state and keep none themselves.
 * ExecuteCommandList is the exception to plain forwarding: it walks a recorded list and sends each
 * entry to the drawer of its kind. RegisterOpenGLModelRenderer hands both objects to the backend
 * services.
 */
#include "renderer/OpenGLRender3DBackend.h"

#include "assets/BMD.h"
#include "graphics/MeshDrawArgs.h"
#include "renderer/ModelDrawCommand.h"
#include "renderer/ModelGpuBuffers.h"
#include "graphics/OpenGLBackendServices.h"
#include "renderer/PoseBankRuntime.h"
#include "renderer/SkinnedModelShader.h"

namespace qx::client::graphics::backends::opengl {


// ---- Render command lists --------------------------------------------------

bool OpenGLRender3DBackend::ExecuteCommandList(const render3d::RenderCommandList& list) {
  OpenGLBackendServices& services = GetOpenGLBackendServices();
  const GraphicsBackendFlags& flags = *services.Config();
  // An entry names a kind and an index into that kind's own array, so the order list alone sets
  // the sequence across kinds. With batch 0, terrain 0, batch 1, a failing terrain 0 returns false
  // with batch 0 already drawn and batch 1 never tried; nothing is rolled back.
  for (const render3d::CommandOrderEntry& entry : list.order) {
    bool drawn = false;
    switch (entry.kind) {
      case render3d::kModelCommand:
        if (entry.index >= list.modelCommands.size()) return false;
        drawn = DrawModelCommand(list.modelCommands[entry.index]);
        break;
      case render3d::kTerrainCommand:
        // Both tests come before the cache is fetched, so a switched-off cache is not touched, and
        // a list holding terrain then fails instead of skipping it.
        if (entry.index >= list.terrainCommands.size() || !flags.terrainBufferCache) return false;
        drawn = services.TerrainCache().Draw(list.terrainCommands[entry.index]);
        break;
      case render3d::kBatchCommand:
        if (entry.index >= list.batchCommands.size() || !flags.compatibilityBatch) return false;
        drawn = services.BatchDrawer().Draw(list.batchCommands[entry.index]);
        break;
      default:
        return false;
    }
    if (!drawn) return false;
  }
  return true;
}

// ---- Model forwards --------------------------------------------------------

// What a model command in a list would draw is not defined; every one fails.
bool OpenGLRender3DBackend::DrawModelCommand(const render3d::ModelCommand&) { return false; }
bool OpenGLRender3DBackend::DrawAuxCommand(const void*) { return false; }
// Bypasses the command lists: the finished command goes straight to the runtime, whose result is
// returned.
bool OpenGLRender3DBackend::DrawMeshNow(const render3d::ModelDrawCommand& command) {
  return GetPoseBankRuntime().DrawSingle(command);
}
bool OpenGLRender3DBackend::IsAvailable() const { return IsReady(); }
void OpenGLRender3DBackend::SetShaderEnabled(bool on) { OpenGLModelRenderExecutor::Instance().SetEnabled(on); }
// The conditions are read anew on each call and nothing is cached, so the answer can change
// between two calls. IsAvailable gives the same answer.
bool OpenGLRender3DBackend::IsReady() const {
  // Without a linked main program nothing captured could be drawn, so model
  // drawing keeps the immediate path until InitShaders succeeded.
  return OpenGLModelRenderExecutor::Instance().IsEnabled() && GetPoseBankRuntime().IsEnabled() &&
         GetSkinnedModelShader().MainProgram() != 0;
}
bool OpenGLRender3DBackend::IsCapturing() const { return GetPoseBankRuntime().IsCapturing(); }
void OpenGLRender3DBackend::InitShaders() { GetSkinnedModelShader().InitPrograms(); }
void OpenGLRender3DBackend::QueueModelUpload(int modelNumber) { GetSkinnedModelShader().QueueModelUpload(modelNumber); }
void OpenGLRender3DBackend::ProcessUploadQueue() { GetSkinnedModelShader().ProcessUploadQueue(); }
// The graphics:: qualifier is needed: the bare name would find this member and recurse without
// end. The mesh count that the free function returns is dropped.
void OpenGLRender3DBackend::ReleaseModelBuffers(assets::BMD* model) { graphics::ReleaseModelBuffers(model); }
bool OpenGLRender3DBackend::BeginCapture() { return GetPoseBankRuntime().BeginCapture(); }
void OpenGLRender3DBackend::Flush() { GetPoseBankRuntime().Flush(); }
void OpenGLRender3DBackend::EndCapture() { GetPoseBankRuntime().EndCapture(); }
void OpenGLRender3DBackend::ResetFrameState() { GetPoseBankRuntime().ResetBoundState(); }
void OpenGLRender3DBackend::ResetExecutorMode() { OpenGLModelRenderExecutor::Instance().UseProgram(-1); }
// Callers must expect null, as this backend offers no statistics.
const void* OpenGLRender3DBackend::GetStatistics() const { return nullptr; }
void OpenGLRender3DBackend::TransformOnGpu(assets::BMD* model, const float* boneMatrices, bool useBodyOrigin) {
  GetPoseBankRuntime().TransformOnGpu(model, boneMatrices, useBodyOrigin ? 1 : 0);
}
// The fields are unpacked by position, so a change to the parameter order of the runtime's
// SubmitModel must be matched here; the compiler may accept swapped numbers silently.
void OpenGLRender3DBackend::SubmitModel(assets::BMD* model, const render3d::MeshDrawArgs& args) {
  GetPoseBankRuntime().SubmitModel(model, args.meshIndex, args.renderFlags, args.alpha, args.blendMesh,
                                   args.blendMeshLight, args.blendMeshTexCoordU, args.blendMeshTexCoordV,
                                   args.texture);
}

// ---- Executor --------------------------------------------------------------

OpenGLModelRenderExecutor& OpenGLModelRenderExecutor::Instance() {
  static OpenGLModelRenderExecutor executor;
  return executor;
}

void OpenGLModelRenderExecutor::SetEnabled(bool on) { GetSkinnedModelShader().SetEnabled(on ? 1 : 0); }
bool OpenGLModelRenderExecutor::IsEnabled() const { return GetSkinnedModelShader().IsEnabled() != 0; }
void OpenGLModelRenderExecutor::UseProgram(int mode) { GetSkinnedModelShader().UseProgram(mode); }
void OpenGLModelRenderExecutor::SetMatrices(const float* projection, const float* view) {
  GetSkinnedModelShader().SetMatrices(projection, view);
}
void OpenGLModelRenderExecutor::SetDrawState(const render3d::ModelDrawCommand& command, const float* bodyOrigin) {
  GetSkinnedModelShader().SetDrawState(command, bodyOrigin);
}
void OpenGLModelRenderExecutor::SetUseInstanceBodyOrigin(bool on) {
  GetSkinnedModelShader().SetUseInstanceBodyOrigin(on ? 1 : 0);
}
int OpenGLModelRenderExecutor::BonesLocation() const { return GetSkinnedModelShader().BonesLocation(); }

// ---- Registration ----------------------------------------------------------

void RegisterOpenGLModelRenderer() {
  // Static storage keeps the registered pointers valid after this returns. A second call passes
  // the same two objects again.
  static OpenGLRender3DBackend backend;
  SetOpenGLModelRenderer({&backend, &OpenGLModelRenderExecutor::Instance()});
}

}  // namespace qx::client::graphics::backends::opengl
