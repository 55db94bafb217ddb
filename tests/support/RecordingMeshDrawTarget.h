// A mesh draw target that records every pass of the item recipes, with the
// model's BodyLight at the time of the pass, and the batch scopes, GL state
// switches and ground shadows between them, in order; registered for its
// lifetime.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "assets/MeshDrawTarget.h"

namespace qx::test {

struct RecordedPass {
  enum Kind { kMesh, kBody, kColor, kBeginRender, kEndRender, kBeginBatch, kEndBatch, kReopenBatch, kDepthTest,
              kAlphaTest, kOpaque, kShadow };
  Kind kind = kMesh;
  int32_t mesh = -1;  // the hidden mesh for kBody and kShadow; 1/0 for kDepthTest and kAlphaTest
  int32_t flags = 0;
  float alpha = 0.0f;
  int32_t blendMesh = 0;
  float light = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
  int32_t texture = -1;
  std::array<float, 4> color{};  // BodyLight for draws, the batch colour for kColor
  int32_t model = -1;            // the drawn model's number (ModelIndex) for draws
  int32_t streamMesh = 255;      // the model's stream mesh at the time of a draw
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
    passes.back().model = model.ModelIndex;
    passes.back().streamMesh = model.StreamMesh;
  }
  void DrawBody(assets::BMD& model, int32_t flags, float alpha, int32_t blendMesh, float light, float u, float v,
                int32_t hiddenMesh, int32_t texture) override {
    passes.push_back({RecordedPass::kBody, hiddenMesh, flags, alpha, blendMesh, light, u, v, texture,
                      {model.BodyLight[0], model.BodyLight[1], model.BodyLight[2], 1.0f}});
    passes.back().model = model.ModelIndex;
    passes.back().streamMesh = model.StreamMesh;
  }
  void SetBatchColor(float r, float g, float b, float a) override {
    RecordedPass pass;
    pass.kind = RecordedPass::kColor;
    pass.color = {r, g, b, a};
    passes.push_back(pass);
  }

  void BeginRender(float alpha) override { Mark(RecordedPass::kBeginRender, -1, alpha); }
  void EndRender() override { Mark(RecordedPass::kEndRender); }
  void BeginBatch() override { Mark(RecordedPass::kBeginBatch); }
  void EndBatch() override { Mark(RecordedPass::kEndBatch); }
  void ReopenBatch() override { Mark(RecordedPass::kReopenBatch); }
  void SetDepthTest(bool on) override { Mark(RecordedPass::kDepthTest, on ? 1 : 0); }
  void EnableAlphaTestState(bool depthWrite) override { Mark(RecordedPass::kAlphaTest, depthWrite ? 1 : 0); }
  void DisableAlphaBlendState() override { Mark(RecordedPass::kOpaque); }
  void DrawBodyShadow(assets::BMD& model, int32_t blendMesh, int32_t hiddenMesh) override {
    RecordedPass pass;
    pass.kind = RecordedPass::kShadow;
    pass.mesh = hiddenMesh;
    pass.blendMesh = blendMesh;
    pass.color = {model.BodyLight[0], model.BodyLight[1], model.BodyLight[2], 1.0f};
    pass.model = model.ModelIndex;
    passes.push_back(pass);
  }

  // The mesh and body draws (shadows included), without colour and state steps.
  std::vector<RecordedPass> Draws() const {
    std::vector<RecordedPass> draws;
    for (const RecordedPass& pass : passes)
      if (pass.kind == RecordedPass::kMesh || pass.kind == RecordedPass::kBody || pass.kind == RecordedPass::kShadow)
        draws.push_back(pass);
    return draws;
  }
  // The model of each mesh, body or shadow draw, a run of draws of one model counted once.
  std::vector<int32_t> DrawnModels() const {
    std::vector<int32_t> models;
    for (const RecordedPass& pass : Draws())
      if (models.empty() || models.back() != pass.model) models.push_back(pass.model);
    return models;
  }
  // The passes of one kind.
  size_t Count(RecordedPass::Kind kind) const {
    size_t n = 0;
    for (const RecordedPass& pass : passes) n += pass.kind == kind ? 1 : 0;
    return n;
  }

  std::vector<RecordedPass> passes;
  // Off: only draws and colours are recorded (what the recipe tests compare).
  bool recordStates = false;

 private:
  void Mark(RecordedPass::Kind kind, int32_t value = -1, float alpha = 0.0f) {
    if (!recordStates) return;
    RecordedPass pass;
    pass.kind = kind;
    pass.mesh = value;
    pass.alpha = alpha;
    passes.push_back(pass);
  }
};

}  // namespace qx::test
