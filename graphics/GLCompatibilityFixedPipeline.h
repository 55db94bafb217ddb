// The batching pipeline of VertexGPU batches and at the same time their
// collector: each batch is offered to the 3D backend's command-list path
// when compatibility batching is active, and otherwise (or when the backend
// refuses it) drawn here, through the shared compatibility shader when it is
// ready or with client arrays.
#pragma once

#include <vector>

#include "graphics/GLCompatibilityBase.h"
#include "graphics/Render3DCommandList.h"

namespace qx::client::graphics {

class GLCompatibilityFixedPipeline : public GLCompatibilityBaseT<VertexGPU>,
                                     public IRenderCommandCollector<RenderBatchCommand<VertexGPU>> {
 public:
  using Base = GLCompatibilityBaseT<VertexGPU>;
  using Base::Submit;

  GLCompatibilityFixedPipeline(const char* passName, size_t constructionSize) : Base(passName, constructionSize) {
    EnableDirectForwarding();
  }

  CommandCollector& Collector() override { return *this; }
  // Backend path first (never for "2DUI"), then the fixed path.
  void Collect(const RenderBatchCommand<VertexGPU>& command) override;
  // Draws a triangle list.
  virtual void DrawBatch(const BatchVertices<VertexGPU>& vertices);
  // Applies the key's GL state and readies the shared shader for it; false
  // when only the fixed-function state applies.
  virtual bool PrepareShader(const GLBatchKey& key);

 private:
  render3d::RenderCommandList list_;
};

// 1 for the passes whose vertices are already in camera space.
int SpriteFlagOfPass(const char* passName);

}  // namespace qx::client::graphics
