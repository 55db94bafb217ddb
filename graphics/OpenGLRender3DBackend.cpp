/*
 * Executes render command lists in their recorded order, passing terrain commands to the buffer
 * cache and batch commands to the streaming drawer of the OpenGL services. The model calls satisfy
 * the interface without drawing, and their false and null results tell callers so. The backend
 * keeps no state: its shader switch and mode reset go through the process-wide executor, which
 * stores both in one shared record.
 */
#include "graphics/OpenGLRender3DBackend.h"

#include "graphics/OpenGLBackendServices.h"

namespace qx::client::graphics::backends::opengl {

namespace {

// The skinned-model shader and the pose-bank runtime belong to the model
// renderer; until it exists the shader keeps only its enabled byte and mode,
// and the runtime holds no resources, captures nothing and draws nothing.
struct SkinnedModelShaderSeam {
  bool enabled = false;
  // ResetExecutorMode passes the same -1, so a reset returns to this starting mode.
  int mode = -1;
};

SkinnedModelShaderSeam& SkinnedShader() {
  static SkinnedModelShaderSeam shader;
  return shader;
}

// DrawMeshNow and IsReady both take their answer from here, so while this is false no mesh is
// reported as drawn.
bool PoseBankRuntimeReady() { return false; }
bool PoseBankRuntimeCapturing() { return false; }

}  // namespace

// ---- Render command lists --------------------------------------------------

bool OpenGLRender3DBackend::ExecuteCommandList(const render3d::RenderCommandList& list) {
  OpenGLBackendServices& services = GetOpenGLBackendServices();
  // Points at the services' own flags, so switches set by a Configure between two lists apply to
  // the next one.
  const GraphicsBackendFlags& flags = *services.Config();
  // Stops at the first command that fails and leaves the earlier ones drawn. With a batch, a
  // terrain and a model command, the first two can reach the screen before the third returns
  // false. A false result therefore does not mean that nothing was drawn.
  for (const render3d::CommandOrderEntry& entry : list.order) {
    bool drawn = false;
    switch (entry.kind) {
      case render3d::kModelCommand:
        // An entry's index counts within the array of its own kind: a terrain entry with index 2
        // needs three terrain commands.
        if (entry.index >= list.modelCommands.size()) return false;
        drawn = DrawModelCommand(list.modelCommands[entry.index]);
        break;
      case render3d::kTerrainCommand:
        // A switched-off path fails the list instead of skipping the command, so the caller learns
        // that the picture is incomplete.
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
  // An empty list also ends here and counts as success.
  return true;
}

// ---- Model forwards --------------------------------------------------------

// What a model command in a list would draw is not defined; every one fails.
bool OpenGLRender3DBackend::DrawModelCommand(const render3d::ModelCommand&) { return false; }
bool OpenGLRender3DBackend::DrawAuxCommand(const void*) { return false; }
bool OpenGLRender3DBackend::DrawMeshNow(const render3d::ModelDrawCommand&) { return PoseBankRuntimeReady(); }
bool OpenGLRender3DBackend::IsAvailable() const { return IsReady(); }
// Writes the same flag as the executor's own SetEnabled, so the later call wins.
void OpenGLRender3DBackend::SetShaderEnabled(bool on) { OpenGLModelRenderExecutor::Instance().SetEnabled(on); }
// Needs the switch and the runtime together: turning the shader on does not make the backend ready
// by itself.
bool OpenGLRender3DBackend::IsReady() const {
  return OpenGLModelRenderExecutor::Instance().IsEnabled() && PoseBankRuntimeReady();
}
bool OpenGLRender3DBackend::IsCapturing() const { return PoseBankRuntimeCapturing(); }
void OpenGLRender3DBackend::InitShaders() {}
void OpenGLRender3DBackend::QueueModelUpload(int) {}
void OpenGLRender3DBackend::ProcessUploadQueue() {}
void OpenGLRender3DBackend::ReleaseModelBuffers(assets::BMD*) {}
bool OpenGLRender3DBackend::BeginCapture() { return false; }
void OpenGLRender3DBackend::Flush() {}
void OpenGLRender3DBackend::EndCapture() {}
void OpenGLRender3DBackend::ResetFrameState() {}
void OpenGLRender3DBackend::ResetExecutorMode() { OpenGLModelRenderExecutor::Instance().UseProgram(-1); }
const void* OpenGLRender3DBackend::GetStatistics() const { return nullptr; }
void OpenGLRender3DBackend::TransformOnGpu(assets::BMD*, const float*, bool) {}
void OpenGLRender3DBackend::SubmitModel(assets::BMD*, const render3d::MeshDrawArgs&) {}

// ---- Executor --------------------------------------------------------------

OpenGLModelRenderExecutor& OpenGLModelRenderExecutor::Instance() {
  static OpenGLModelRenderExecutor executor;
  return executor;
}

void OpenGLModelRenderExecutor::SetEnabled(bool on) { SkinnedShader().enabled = on; }
bool OpenGLModelRenderExecutor::IsEnabled() const { return SkinnedShader().enabled; }
void OpenGLModelRenderExecutor::UseProgram(int mode) {
  // The shader has no programs yet, so only the mode is tracked.
  SkinnedModelShaderSeam& shader = SkinnedShader();
  if (shader.mode == mode) return;
  shader.mode = mode;
}
void OpenGLModelRenderExecutor::SetMatrices(const float*, const float*) {}
void OpenGLModelRenderExecutor::SetDrawState(const render3d::ModelDrawCommand&, const float*) {}
void OpenGLModelRenderExecutor::SetUseInstanceBodyOrigin(bool) {}
// OpenGL's glUniform calls silently ignore location -1, so setting a uniform through this value
// has no effect.
int OpenGLModelRenderExecutor::BonesLocation() const { return -1; }

}  // namespace qx::client::graphics::backends::opengl
