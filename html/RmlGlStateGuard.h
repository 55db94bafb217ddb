// The game's GL state around HTML drawing: the program, vertex array, array
// buffer, framebuffers, active unit and unit 0's 2D texture saved and every
// attribute group pushed on entry; on exit the groups popped, the bindings
// put back (the attribute stack does not cover them) and the game's texture
// bind cache told that unit 0 may hold anything.
#pragma once

namespace qxrml {

class GlStateGuard {
 public:
  GlStateGuard();
  ~GlStateGuard();
  GlStateGuard(const GlStateGuard&) = delete;
  GlStateGuard& operator=(const GlStateGuard&) = delete;

  int Program() const { return program_; }
  int VertexArray() const { return vertexArray_; }
  int ArrayBuffer() const { return arrayBuffer_; }

 private:
  int program_ = 0, vertexArray_ = 0, arrayBuffer_ = 0;
  int drawFramebuffer_ = 0, readFramebuffer_ = 0;
  int activeUnit_ = 0, unitZeroTexture_ = 0;
};

// Tells the game's texture bind cache that its last bind no longer holds.
void InvalidateGameTextureBind();

}  // namespace qxrml
