/*
 * Draws a model's black shadow along one of two routes. When the backend is ready and the model's
 * GpuState is 4, each mesh goes through RenderMesh with the shadow flag; otherwise
 * ProjectMeshShadow handles the whole mesh range in one call. Both routes turn texturing and depth
 * writes off and set black first, then put depth writes and white back.
 */
#include "assets/GroundShadow.h"

#include "app/FrameProfiler.h"
#include "app/SceneId.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawing.h"
#include "graphics/ClientArrayBindings.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/ModelBatch.h"
#include "graphics/PostProcessShadows.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/WorldReadServices.h"

namespace qx::assets {

namespace gfx = client::graphics;

void RenderBodyShadow(BMD& model, int32_t blendMesh, int32_t hiddenMesh, int32_t firstMesh, int32_t endMesh) {
  client::FrameProfilerStage stage("b_shadow");
  const int world = gfx::WorldReadServices().ActiveWorld();
  if (client::CurrentSceneId == client::kSceneMainGame && world == kWorldWithoutGroundShadows) return;
  // The early returns sit above every state change, so they have nothing to restore.
  if (model.NumMeshs == 0 || gfx::IsSunShadowFrame()) return;

  gfx::Render3DBackendHolder& holder = gfx::GetRender3DBackendHolder();
  const bool ready = holder.IsReady();
  // With 5 meshes, (-1, -1) covers 0 to 4 and (2, -1) covers 2 to 4.
  const int32_t first = firstMesh == -1 ? 0 : firstMesh;
  const int32_t end = endMesh == -1 ? model.NumMeshs : endMesh;

  if (ready && model.GpuState == 4) {
    gfx::DisableTexture(false);
    gfx::DisableDepthMask();
    // The batch colour and the GL colour are separate states, so both are set to black here and
    // both return to white below.
    gfx::SetModelBatchColor(0.0f, 0.0f, 0.0f, 1.0f);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    glPushMatrix();
    for (int32_t mesh = first; mesh < end; ++mesh) {
      if (mesh == hiddenMesh) continue;
      RenderMesh(model, mesh, RenderFlag::Shadow, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
    }
    glPopMatrix();
    gfx::EnableDepthMask();
    gfx::SetModelBatchColor(1.0f, 1.0f, 1.0f, 1.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    return;
  }

  if (ready) {
    // The model is not uploaded yet: leave the skinned program for client arrays.
    holder.ResetExecutorMode();
    gfx::ResetGLBindingsForClientArrays();
    gfx::SetModelBatchColor(0.0f, 0.0f, 0.0f, 1.0f);
  }
  gfx::DisableTexture(false);
  gfx::DisableDepthMask();
  glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
  glPushMatrix();
  const float offset = world == kSiegeWorld ? kMeshShadowOffsetSiege : kMeshShadowOffset;
  ProjectMeshShadow(model, blendMesh, hiddenMesh, first, end, offset, kMeshShadowHeight);
  glPopMatrix();
  gfx::EnableDepthMask();
  // The batch colour was changed only when the backend was ready, so it is put back under the same
  // condition.
  if (ready) gfx::SetModelBatchColor(1.0f, 1.0f, 1.0f, 1.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace qx::assets
