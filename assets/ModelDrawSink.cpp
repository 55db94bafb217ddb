/*
 * Forwards a model pass's drawing calls to the namespace's render begin and end functions and to
 * the mesh draw target. The target is fetched anew for each draw or colour call, so the sink keeps
 * no state of its own and one instance can serve all callers.
 */
#include "assets/ModelDrawSink.h"

#include "assets/BoneAnimation.h"
#include "assets/MeshDrawTarget.h"

namespace qx::assets {

namespace {

class DrawingSink final : public IModelDrawSink {
 public:
  void BeginRender(float) override { assets::BeginRender(); }
  // The qualifier matters: a bare EndRender() would find this member first and call itself without
  // end.
  void EndRender() override { assets::EndRender(); }
  void SetBatchColor(float r, float g, float b, float a) override {
    GetMeshDrawTarget().SetBatchColor(r, g, b, a);
  }
  void RenderMesh(BMD& model, int32_t mesh, int32_t flags, float alpha, int32_t blendMesh, float light, float u,
                  float v, int32_t texture) override {
    GetMeshDrawTarget().DrawMesh(model, mesh, flags, alpha, blendMesh, light, u, v, texture);
  }
  void RenderBody(BMD& model, int32_t flags, float alpha, int32_t blendMesh, float light, float u, float v,
                  int32_t hiddenMesh, int32_t texture) override {
    GetMeshDrawTarget().DrawBody(model, flags, alpha, blendMesh, light, u, v, hiddenMesh, texture);
  }
};

}  // namespace

IModelDrawSink& DefaultModelDrawSink() {
  // Built on the first call and kept until program exit, so callers may hold the reference but
  // must not delete it.
  static DrawingSink sink;
  return sink;
}

}  // namespace qx::assets
