// A mesh draw target that records every pass of the item recipes, with the
// model's BodyLight at the time of the pass, registered for its lifetime.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "assets/MeshDrawTarget.h"

namespace qx::test {

struct RecordedPass {
  enum Kind { kMesh, kBody, kColor };
  Kind kind = kMesh;
  int32_t mesh = -1;  // the hidden mesh for kBody
  int32_t flags = 0;
  float alpha = 0.0f;
  int32_t blendMesh = 0;
  float light = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
  int32_t texture = -1;
  std::array<float, 4> color{};  // BodyLight for draws, the batch colour for kColor
};

class RecordingMeshDrawTarget final : public assets::IMeshDrawTarget {
 public:
  RecordingMeshDrawTarget() { assets::SetMeshDrawTarget(this); }
  ~RecordingMeshDrawTarget() override { assets::SetMeshDrawTarget(nullptr); }
  RecordingMeshDrawTarget(const RecordingMeshDrawTarget&) = delete;
  RecordingMeshDrawTarget& operator=(const RecordingMeshDrawTarget&) = delete;

  void DrawMesh(assets::BMD& model, int32_t meshIndex, int32_t flags, float alpha, int32_t blendMesh, float light,
                float u, float v, int32_t texture) override {
    passes.push_back({RecordedPass::kMesh, meshIndex, flags, alpha, blendMesh, light, u, v, texture,
                      {model.BodyLight[0], model.BodyLight[1], model.BodyLight[2], 1.0f}});
  }
  void DrawBody(assets::BMD& model, int32_t flags, float alpha, int32_t blendMesh, float light, float u, float v,
                int32_t hiddenMesh, int32_t texture) override {
    passes.push_back({RecordedPass::kBody, hiddenMesh, flags, alpha, blendMesh, light, u, v, texture,
                      {model.BodyLight[0], model.BodyLight[1], model.BodyLight[2], 1.0f}});
  }
  void SetBatchColor(float r, float g, float b, float a) override {
    RecordedPass pass;
    pass.kind = RecordedPass::kColor;
    pass.color = {r, g, b, a};
    passes.push_back(pass);
  }

  // The mesh draws only, without colour steps.
  std::vector<RecordedPass> Draws() const {
    std::vector<RecordedPass> draws;
    for (const RecordedPass& pass : passes)
      if (pass.kind != RecordedPass::kColor) draws.push_back(pass);
    return draws;
  }

  std::vector<RecordedPass> passes;
};

}  // namespace qx::test
