// The batching pipeline of terrain batches (VertexTerrainGPU) and their
// collector: offered to the 3D backend's terrain buffer cache when
// compatibility batching and the terrain buffer cache are on, otherwise drawn
// here with client arrays.
#pragma once

#include <vector>

#include "graphics/GLCompatibilityBase.h"
#include "graphics/Render3DCommandList.h"
#include "graphics/TerrainBlockBuffer.h"

namespace qx::client::graphics {

class GLCompatibilityTerrainFixedPipeline : public GLCompatibilityBaseT<VertexTerrainGPU>,
                                            public IRenderCommandCollector<RenderBatchCommand<VertexTerrainGPU>> {
 public:
  using Base = GLCompatibilityBaseT<VertexTerrainGPU>;
  using Base::Submit;

  GLCompatibilityTerrainFixedPipeline(const char* passName, size_t constructionSize)
      : Base(passName, constructionSize) {}

  CommandCollector& Collector() override { return *this; }
  // Terrain buffer cache first, then the fixed path.
  void Collect(const RenderBatchCommand<VertexTerrainGPU>& command) override;
  // Draws a triangle list with client arrays.
  virtual void DrawBatch(const BatchVertices<VertexTerrainGPU>& vertices);
  // Replays recorded runs from the buffer in order, those of equal state
  // that follow each other in one call: through the terrain buffer cache's
  // program when the batches would go there, otherwise with client arrays.
  void DrawRuns(TerrainBlockBuffer& buffer, const std::vector<TerrainDrawRun>& runs);
  // Applies the key's GL state and readies the shared shader for it.
  virtual bool PrepareShader(const GLBatchKey& key);

 private:
  render3d::RenderCommandList list_;
  std::vector<TerrainRunGroup> groups_;
  std::vector<GLint> firsts_;
  std::vector<GLsizei> counts_;
};

}  // namespace qx::client::graphics
