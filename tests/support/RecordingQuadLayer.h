// A compatibility layer that records immediate-mode primitives (kind, colour,
// and each vertex with its texture coordinate, in 3D) instead of drawing;
// current while it lives.
#pragma once

#include <array>
#include <vector>

#include "tests/support/NoOpCompatLayer.h"

namespace qx::test {

// Works as a small state machine: Begin opens a new record, the vertex calls add corners to the
// last record, and End stops further corners from being added. The current colour and texture
// coordinate carry over from one primitive to the next, as in OpenGL.
class RecordingQuadLayer final : public NoOpCompatLayer {
 public:
  struct Corner {
    std::array<float, 3> position;
    std::array<float, 2> uv;
  };
  struct Primitive {
    int kind = 0;
    std::array<float, 4> colour{};
    std::vector<Corner> corners;
  };

  RecordingQuadLayer() { client::graphics::SetGLCompatibility(this); }
  // Clears the registration instead of restoring an earlier layer, so the lifetimes of two such
  // layers must not overlap.
  ~RecordingQuadLayer() override { client::graphics::SetGLCompatibility(nullptr); }
  RecordingQuadLayer(const RecordingQuadLayer&) = delete;
  RecordingQuadLayer& operator=(const RecordingQuadLayer&) = delete;

  void Begin(int primitiveType) override {
    // The colour is taken once, here: with red set before Begin and green set before a vertex,
    // this record stays red.
    primitives.push_back({primitiveType, colour_, {}});
    open_ = true;
  }
  void End() override { open_ = false; }
  void SetColor(float r, float g, float b, float a) override { colour_ = {r, g, b, a}; }
  void Color3f(float r, float g, float b) override { colour_ = {r, g, b, 1.0f}; }
  void Color4f(float r, float g, float b, float a) override { colour_ = {r, g, b, a}; }
  void Color3fv(const float* rgb) override { Color3f(rgb[0], rgb[1], rgb[2]); }
  void Color4fv(const float* rgba) override { Color4f(rgba[0], rgba[1], rgba[2], rgba[3]); }
  void TexCoord2f(float u, float v) override { uv_ = {u, v}; }
  void Vertex2f(float x, float y) override { Vertex3f(x, y, 0.0f); }
  void Vertex2fv(const float* xy) override { Vertex3f(xy[0], xy[1], 0.0f); }
  // The other vertex calls end here. A corner takes the current uv_, so TexCoord2f must come
  // before its vertex; a vertex outside Begin and End is dropped.
  void Vertex3f(float x, float y, float z) override {
    if (open_ && !primitives.empty()) primitives.back().corners.push_back({{x, y, z}, uv_});
  }
  void Vertex3fv(const float* xyz) override { Vertex3f(xyz[0], xyz[1], xyz[2]); }
  bool InPrimitive() const override { return open_; }
  bool IsEmpty() const override { return primitives.empty(); }

  std::vector<Primitive> primitives;

 private:
  bool open_ = false;
  std::array<float, 4> colour_{1, 1, 1, 1};
  std::array<float, 2> uv_{0, 0};
};

}  // namespace qx::test
