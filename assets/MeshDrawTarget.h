// Where the item draw recipes send their passes: by default the mesh drawing
// and the model batch colour; a recorder in tests.
#pragma once

#include <cstdint>

#include "assets/BMD.h"

namespace qx::assets {

class IMeshDrawTarget {
 public:
  virtual ~IMeshDrawTarget() = default;
  // Draws one mesh of the model (RenderMesh).
  virtual void DrawMesh(BMD& model, int32_t meshIndex, int32_t flags, float alpha, int32_t blendMesh,
                        float blendMeshLight, float blendMeshTexCoordU, float blendMeshTexCoordV, int32_t texture) = 0;
  // Draws every mesh but hiddenMesh (RenderBody).
  virtual void DrawBody(BMD& model, int32_t flags, float alpha, int32_t blendMesh, float blendMeshLight,
                        float blendMeshTexCoordU, float blendMeshTexCoordV, int32_t hiddenMesh, int32_t texture) = 0;
  // Sets the colour of the model draws that follow (SetModelBatchColor).
  virtual void SetBatchColor(float r, float g, float b, float a) = 0;
  // Opens and closes a pass of draws with the model's matrix (BeginRender /
  // EndRender); nothing by default.
  virtual void BeginRender(float /*alpha*/) {}
  virtual void EndRender() {}
  // Opens and closes a model batch scope around a group of draws
  // (BeginModelBatch / EndModelBatch); Reopen restarts the open one.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
  virtual void ReopenBatch() {}
  // The GL states the object passes switch: the depth test, the alpha-tested
  // state with depth writes (EnableAlphaTest) and the opaque state
  // (DisableAlphaBlend).
  virtual void SetDepthTest(bool /*on*/) {}
  virtual void EnableAlphaTestState(bool /*depthWrite*/) {}
  virtual void DisableAlphaBlendState() {}
  // Draws the flattened ground shadow with the current batch colour (RenderBodyShadow).
  virtual void DrawBodyShadow(BMD& /*model*/, int32_t /*blendMesh*/, int32_t /*hiddenMesh*/) {}
};

// The current target; never null (the mesh drawing until another is set).
IMeshDrawTarget& GetMeshDrawTarget();
// Null selects the mesh drawing again.
void SetMeshDrawTarget(IMeshDrawTarget* target);

}  // namespace qx::assets
