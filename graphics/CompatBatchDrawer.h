// Draws the compatibility layer's batch commands on a 3.3 context: one
// immediate-mode program, one vertex array and one vertex buffer fed through
// a persistent vertex ring (or orphaning uploads where buffer storage is
// missing).
#pragma once

#include "graphics/BasicShader.h"
#include "graphics/PersistentVertexRing.h"
#include "graphics/Render3DCommandList.h"

namespace qx::client::graphics {

class CompatBatchDrawer {
 public:
  // True when the batch was drawn or had nothing to draw; false once making
  // the program or its objects failed (the caller draws on its fixed path).
  bool Draw(const render3d::BatchCommand& command);

  // Forgets the GL objects without deleting them (the context was replaced).
  void Reset();

  bool IsFailed() const { return failed_; }
  GLuint Program() const { return program_; }
  GLuint VertexBuffer() const { return buffer_; }
  PersistentVertexRing& Ring() { return ring_; }

 private:
  bool Build();

  GLuint program_ = 0;
  GLuint vertexArray_ = 0;
  GLuint buffer_ = 0;
  BasicShaderUniforms uniforms_;
  PersistentVertexRing ring_;
  bool failed_ = false;
};

}  // namespace qx::client::graphics
