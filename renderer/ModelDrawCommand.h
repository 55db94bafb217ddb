// One captured model mesh draw: everything the later flush needs to draw it
// without looking back at the game state of the moment of capture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "renderer/ModelRenderStates.h"

namespace qx::assets {
struct BMD;
}

namespace qx::client::graphics::render3d {

// Bone matrices of one model context, 12 floats (row-major 3x4) per bone,
// shared by every command of that model.
using BoneSnapshot = std::shared_ptr<std::vector<float>>;

struct ModelDrawCommand {
  // ---- Head (filled by the capture) ----
  assets::BMD* model = nullptr;
  int32_t mesh = -1;
  int32_t renderFlag = 0;
  int32_t texture = -1;
  int32_t spareIndex = -1;
  int32_t blendMesh = -1;
  int32_t chromeMode = 0;
  float alpha = 1.0f;
  float blendMeshLight = 1.0f;
  float blendMeshTexCoord[2] = {0.0f, 0.0f};
  float wave1 = 1.0f;
  float wave2 = 1.0f;
  float bodyLight[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float bodyOrigin[3] = {0.0f, 0.0f, 0.0f};
  float chromeL[3] = {0.0f, 0.0f, 0.0f};
  float lightPosition[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  int32_t spareInt = 0;
  int16_t spareShort = 0;
  uint8_t spareByte = 0;
  float modelScale = 1.0f;
  float vertexScale = 1.0f;
  float projection[16] = {};
  float view[16] = {};
  uint8_t spareFlag = 0;
  uint8_t useBodyOrigin = 1;
  uint8_t enableLight = 1;
  uint8_t hasMatrices = 0;
  uint8_t spareMode = 6;
  uint8_t materialCategory = 0;
  uint8_t materialQuality = 0;
  float materialPhase = 0.0f;
  float materialGlow = 0.0f;
  int32_t materialItem = -1;

  // ---- Added when appended ----
  ModelRenderState renderState;
  const float* boneMatrices = nullptr;  // points into boneSnapshot
  BoneSnapshot boneSnapshot;            // copying shares it, moving hands it over
  uint16_t boneCount = 0;
  uint64_t poseHash = 0;  // 0 = not computed yet
  uint8_t renderStateValid = 0;
};

// The classification input of a command's head.
ModelRenderStateInput MakeRenderStateInput(const ModelDrawCommand& command);
// The render state of a command's head.
ModelRenderState ClassifyModelRenderState(const ModelDrawCommand& command);
// Kind Texture, textured, no additive/subtractive/depth-off/extra effect and
// a blend class outside 2..5.
bool IsPlainOpaqueTextureState(const ModelRenderState& state);

// The two float arrays hold the same values.
template <size_t N>
bool SameFloats(const float (&a)[N], const float (&b)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace qx::client::graphics::render3d
