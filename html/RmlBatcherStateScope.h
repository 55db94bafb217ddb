// The GL state one batcher pass changes, and only that, saved on entry and
// put back on exit: the program, vertex array and array buffer, the viewport,
// blending and its factors, the depth test, culling, the scissor and alpha
// tests, the active unit and unit 0's 2D texture. Laying the kept interface
// picture over a frame needs no more; the full guard pushes every attribute
// group, which costs more than the one quad it draws.
#pragma once

namespace qxrml {

class RmlBatcherStateScope {
 public:
  RmlBatcherStateScope();
  ~RmlBatcherStateScope();
  RmlBatcherStateScope(const RmlBatcherStateScope&) = delete;
  RmlBatcherStateScope& operator=(const RmlBatcherStateScope&) = delete;

  // The viewport found on entry: x, y, width, height.
  const int* Viewport() const { return viewport_; }

 private:
  int program_ = 0, vertexArray_ = 0, arrayBuffer_ = 0;
  int viewport_[4] = {};
  int blendSourceRgb_ = 0, blendDestinationRgb_ = 0, blendSourceAlpha_ = 0, blendDestinationAlpha_ = 0;
  bool blend_ = false, depthTest_ = false, cullFace_ = false, scissorTest_ = false, alphaTest_ = false;
  int activeUnit_ = 0, unitZeroTexture_ = 0;
};

}  // namespace qxrml
