/*
 * Gathers camera-facing rectangles during a pass and draws them with one instanced call per GL
 * state. Begin binds the pass to one layer and empties the batches, Append files a record under
 * that layer's current draw state, and Flush unbinds, packs the batches into one stream buffer and
 * draws them in turn. All of this works on a single static state without locking, and building or
 * drawing needs a current GL context. Batches are drawn in order of first use, so sprites added
 * with states A, B, A come out as both A sprites and then B.
 */
#include "graphics/SpriteInstancing.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "graphics/CompatFront.h"
#include "graphics/GL.h"
#include "graphics/InstanceBatchBinding.h"
#include "graphics/InstancingShared.h"
#include "graphics/ProjectionState.h"

namespace qx::client::graphics {

namespace {

// There is no per-vertex input: gl_VertexID picks one of six corners forming the triangles 0, 1, 2
// and 0, 2, 3, and the rest comes from the instance record. Corners with positive y take the V in
// i_UVRect.y and the others the V in i_UVRect.w, which matches the record's order of left, top,
// right, bottom.
const char* const kSpriteVertexSource = R"(#version 330 core
layout(location = 0) in vec3 i_Center;
layout(location = 1) in vec4 i_SizeRot;
layout(location = 2) in vec4 i_Color;
layout(location = 3) in vec4 i_UVRect;
uniform mat4 u_proj;
uniform mat4 u_view;
out vec2 v_uv;
out vec4 v_color;
out float v_fog_distance;
const int kCorner[6] = int[6](0, 1, 2, 0, 2, 3);
const vec2 kSign[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(1.0, 1.0), vec2(-1.0, 1.0));
void main() {
  vec2 sxy = kSign[kCorner[gl_VertexID % 6]];
  vec2 local = vec2(sxy.x * i_SizeRot.x, sxy.y * i_SizeRot.y);
  float c = i_SizeRot.z;
  float s = i_SizeRot.w;
  vec2 turned = vec2(local.x * c - local.y * s, local.x * s + local.y * c);
  vec3 p = vec3(i_Center.xy + turned, i_Center.z);
  v_uv = vec2(sxy.x > 0.0 ? i_UVRect.z : i_UVRect.x, sxy.y > 0.0 ? i_UVRect.y : i_UVRect.w);
  v_color = i_Color;
  vec4 viewPosition = u_view * vec4(p, 1.0);
  v_fog_distance = abs(viewPosition.z);
  gl_Position = u_proj * viewPosition;
}
)";

// Must match the attribute locations 0 to 3 in the shader and in FlushSpriteInstances.
constexpr int kSpriteAttributes = 4;
constexpr float kDegreesToRadians = 0.017453292f;

struct SpriteBatch {
  GLBatchKey key;
  std::vector<float> floats;
};

struct SpriteInstancingState {
  IGLCompatibility* layer = nullptr;
  InstancingProgram program;
  GLuint buffer = 0;
  size_t bufferBytes = 0;
  bool failed = false;
  std::vector<SpriteBatch> batches;
  // Only the first activeBatches entries belong to the pass; later ones are kept so their float
  // storage can be reused.
  size_t activeBatches = 0;
  std::vector<float> staging;
};

SpriteInstancingState& SpriteState() {
  static SpriteInstancingState state;
  return state;
}

void Unbind(SpriteInstancingState& s) {
  s.layer = nullptr;
  SetSpriteInstanceBatchLayer(nullptr);
}

bool BuildProgram(SpriteInstancingState& s) {
  if (!BuildInstancingProgram(kSpriteVertexSource, kSpriteAttributes, s.program)) return false;
  glGenBuffers(1, &s.buffer);
  s.bufferBytes = 0;
  return s.buffer != 0;
}

// The returned reference holds only until the next call, because emplace_back may move the
// batches.
SpriteBatch& FindBatch(SpriteInstancingState& s, const GLBatchKey& key) {
  for (size_t i = 0; i < s.activeBatches; ++i) {
    if (s.batches[i].key == key) return s.batches[i];
  }
  if (s.activeBatches == s.batches.size()) s.batches.emplace_back();
  SpriteBatch& batch = s.batches[s.activeBatches++];
  batch.key = key;
  batch.floats.clear();
  return batch;
}

}  // namespace

void BeginSpriteInstancing(IGLCompatibility* layer) {
  SpriteInstancingState& s = SpriteState();
  // Unbinding comes first so that an early return below cannot leave an earlier pass bound.
  Unbind(s);
  s.activeBatches = 0;
  if (layer == nullptr || !HasLayerDrawStateReader() || !SpriteInstancingSwitch() ||
      !IsModernCompatibilityAvailable() || s.failed) {
    return;
  }
  if (s.program.program == 0 || s.buffer == 0) {
    if (!BuildProgram(s)) {
      // Remembered so that later passes do not try to build again; only a reset clears it.
      s.failed = true;
      return;
    }
  }
  s.layer = layer;
  SetSpriteInstanceBatchLayer(layer);
}

bool IsSpriteInstancingBound() { return SpriteState().layer != nullptr; }

bool AppendSpriteInstance(const float centre[3], float halfWidth, float halfHeight, float angleDegrees,
                          const float color[4], float leftU, float topV, float rightU, float bottomV) {
  SpriteInstancingState& s = SpriteState();
  if (s.layer == nullptr || s.layer != &GetGLCompatibility()) return false;
  std::vector<float>& floats = FindBatch(s, ReadLayerDrawState(*s.layer).key).floats;
  float cosine = 1.0f;
  float sine = 0.0f;
  // An unturned sprite skips the trigonometry and keeps exactly 1 and 0. At 90 degrees the corner
  // (w, h) lands on (-h, w).
  if (angleDegrees != 0.0f) {
    cosine = std::cos(angleDegrees * kDegreesToRadians);
    sine = std::sin(angleDegrees * kDegreesToRadians);
  }
  // The order must match the byte offsets set in FlushSpriteInstances: 3 floats of centre, 4 of
  // size and rotation, 4 of colour, 4 of texture rectangle.
  const float record[kSpriteInstanceFloats] = {centre[0], centre[1], centre[2], halfWidth, halfHeight,
                                               cosine,    sine,      color[0],  color[1],  color[2],
                                               color[3],  leftU,     topV,      rightU,    bottomV};
  floats.insert(floats.end(), record, record + kSpriteInstanceFloats);
  return true;
}

void FlushSpriteInstances() {
  SpriteInstancingState& s = SpriteState();
  if (s.layer == nullptr) return;
  Unbind(s);
  if (s.activeBatches == 0) return;
  s.staging.clear();
  for (size_t i = 0; i < s.activeBatches; ++i) {
    s.staging.insert(s.staging.end(), s.batches[i].floats.begin(), s.batches[i].floats.end());
  }
  const size_t bytes = s.staging.size() * sizeof(float);
  gl::BindVertexArray(s.program.vertexArray);
  gl::BindBuffer(GL_ARRAY_BUFFER, s.buffer);
  // Doubling leaves room for growth: 10 sprites take 600 bytes and get 1200, which then serves up
  // to 20.
  if (s.bufferBytes < bytes) s.bufferBytes = bytes * 2;
  // Passing null gives the buffer fresh storage, so the driver need not wait for draws still
  // reading the previous contents.
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.bufferBytes), nullptr, GL_STREAM_DRAW);
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), s.staging.data());

  // The centres are in view space already.
  float identity[16];
  SetIdentityMatrix(identity);
  constexpr GLsizei kStride = static_cast<GLsizei>(kSpriteInstanceFloats * sizeof(float));
  size_t offset = 0;
  for (size_t i = 0; i < s.activeBatches; ++i) {
    const SpriteBatch& batch = s.batches[i];
    const size_t instances = batch.floats.size() / kSpriteInstanceFloats;
    // Counts floats across the packed batches: after a first batch of 2 sprites the next starts at
    // float 30, byte 120.
    const size_t start = offset * sizeof(float);
    offset += batch.floats.size();
    if (instances == 0) continue;
    PrepareInstancedDraw(s.program, batch.key, identity);
    // Attribute pointers are recorded in the bound vertex array against the bound array buffer, so
    // both are set again after the state changes of PrepareInstancedDraw.
    gl::BindVertexArray(s.program.vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, s.buffer);
    SetInstanceAttribute(0, 3, kStride, start);
    SetInstanceAttribute(1, 4, kStride, start + 3 * sizeof(float));
    SetInstanceAttribute(2, 4, kStride, start + 7 * sizeof(float));
    SetInstanceAttribute(3, 4, kStride, start + 11 * sizeof(float));
    gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(instances));
  }
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  gl::BindVertexArray(0);
  gl::UseProgram(0);
  s.activeBatches = 0;
}

size_t ActiveSpriteBatchCount() { return SpriteState().activeBatches; }

void ResetSpriteInstancingForTests() {
  SpriteInstancingState& s = SpriteState();
  Unbind(s);
  // Drops the GL names without deleting them, as they may belong to a context that is gone.
  s = SpriteInstancingState{};
}

}  // namespace qx::client::graphics
