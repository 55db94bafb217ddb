/*
 * Routes mesh drawing through a replaceable target. The default target forwards each call to the
 * mesh drawing functions, the model batch or the GL state cache, and the current target is a
 * process-wide pointer that callers reach by reference.
 */
#include "assets/MeshDrawTarget.h"

#include "assets/BoneAnimation.h"
#include "assets/GroundShadow.h"
#include "graphics/GLStateCache.h"
#include "assets/MeshDrawing.h"
#include "graphics/ModelBatch.h"

namespace qx::assets {

namespace {

class MeshDrawingTarget final : public IMeshDrawTarget {
 public:
  void DrawMesh(BMD& model, int32_t meshIndex, int32_t flags, float alpha, int32_t blendMesh, float blendMeshLight,
                float blendMeshTexCoordU, float blendMeshTexCoordV, int32_t texture) override {
    RenderMesh(model, meshIndex, flags, alpha, blendMesh, blendMeshLight, blendMeshTexCoordU, blendMeshTexCoordV,
               texture);
  }
  void DrawBody(BMD& model, int32_t flags, float alpha, int32_t blendMesh, float blendMeshLight,
                float blendMeshTexCoordU, float blendMeshTexCoordV, int32_t hiddenMesh, int32_t texture) override {
    RenderBody(model, flags, alpha, blendMesh, blendMeshLight, blendMeshTexCoordU, blendMeshTexCoordV, hiddenMesh,
               texture);
  }
  void SetBatchColor(float r, float g, float b, float a) override {
    client::graphics::SetModelBatchColor(r, g, b, a);
  }
  // The float argument is not used. The assets:: prefix on these two calls is needed: a plain
  // EndRender() would find this member and call itself without end.
  void BeginRender(float) override { assets::BeginRender(); }
  void EndRender() override { assets::EndRender(); }
  void BeginBatch() override { client::graphics::BeginModelBatch(); }
  void EndBatch() override { client::graphics::EndModelBatch(); }
  void ReopenBatch() override { client::graphics::RestartModelBatch(); }
  void SetDepthTest(bool on) override {
    if (on) client::graphics::EnableDepthTest();
    else client::graphics::DisableDepthTest();
  }
  void EnableAlphaTestState(bool depthWrite) override { client::graphics::EnableAlphaTest(depthWrite); }
  void DisableAlphaBlendState() override { client::graphics::DisableAlphaBlend(); }
  void DrawBodyShadow(BMD& model, int32_t blendMesh, int32_t hiddenMesh) override {
    // The two -1 values select the model's whole mesh range.
    RenderBodyShadow(model, blendMesh, hiddenMesh, -1, -1);
  }
};

MeshDrawingTarget g_meshDrawing;
// Starts at the built-in target and is never null, which lets GetMeshDrawTarget dereference it
// unchecked.
IMeshDrawTarget* g_current = &g_meshDrawing;

}  // namespace

IMeshDrawTarget& GetMeshDrawTarget() { return *g_current; }

// Null brings the built-in target back. Only the pointer is kept, so a custom target must stay
// alive until another replaces it.
void SetMeshDrawTarget(IMeshDrawTarget* target) { g_current = target != nullptr ? target : &g_meshDrawing; }

}  // namespace qx::assets
