// The model drawing calls the item passes make (render groups, capes), behind
// one interface so a pass can be followed without a GL context.
#pragma once

#include <cstdint>

#include "assets/BMD.h"

namespace qx::assets {

class IModelDrawSink {
 public:
  virtual ~IModelDrawSink() = default;
  // BMD::BeginRender with the pass alpha.
  virtual void BeginRender(float alpha) = 0;
  // BMD::EndRender.
  virtual void EndRender() = 0;
  // SetModelBatchColor.
  virtual void SetBatchColor(float r, float g, float b, float a) = 0;
  // BMD::RenderMesh.
  virtual void RenderMesh(BMD& model, int32_t mesh, int32_t flags, float alpha, int32_t blendMesh, float light,
                          float u, float v, int32_t texture) = 0;
  // BMD::RenderBody.
  virtual void RenderBody(BMD& model, int32_t flags, float alpha, int32_t blendMesh, float light, float u, float v,
                          int32_t hiddenMesh, int32_t texture) = 0;
};

// The sink that pushes the model matrix and sends draws to the current mesh draw target.
IModelDrawSink& DefaultModelDrawSink();

}  // namespace qx::assets
