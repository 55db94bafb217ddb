/*
 * Collects joint quads and smooth trail segments on the CPU and draws each group of equal state
 * with one instanced call. BeginJointInstancing binds a layer and builds the GL objects on first
 * use; the Append and Reserve functions then add floats to a batch chosen by form and layer state,
 * and FlushJointQuads uploads and draws them all. EndJointInstancing flushes and unbinds. All of
 * them share one static state, and when nothing is bound the Append and Reserve functions refuse,
 * so the caller must draw another way.
 */
#include "graphics/JointInstancing.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/FrameProfiler.h"
#include "graphics/CompatFront.h"
#include "graphics/GL.h"
#include "graphics/InstanceBatchBinding.h"
#include "graphics/InstancingShared.h"
#include "graphics/NamedTimings.h"

namespace qx::client::graphics {

namespace {

// Expands one instance to two triangles: vertices 0 to 5 take the corners 0 1 2 and 0 2 3. The
// attribute order must match the floats AppendJointQuad writes: 12 for the corners, 4 for the
// colour, 8 for the texture coordinates.
const char* const kJointQuadVertexSource = R"(#version 330 core
layout(location = 0) in vec3 i_P0;
layout(location = 1) in vec3 i_P1;
layout(location = 2) in vec3 i_P2;
layout(location = 3) in vec3 i_P3;
layout(location = 4) in vec4 i_Color;
layout(location = 5) in vec4 i_UV01;
layout(location = 6) in vec4 i_UV23;
uniform mat4 u_proj;
uniform mat4 u_view;
out vec2 v_uv;
out vec4 v_color;
out float v_fog_distance;
const int kCorner[6] = int[6](0, 1, 2, 0, 2, 3);
void main() {
  int c = kCorner[gl_VertexID % 6];
  vec3 p = c == 0 ? i_P0 : c == 1 ? i_P1 : c == 2 ? i_P2 : i_P3;
  v_uv = c == 0 ? i_UV01.xy : c == 1 ? i_UV01.zw : c == 2 ? i_UV23.xy : i_UV23.zw;
  v_color = i_Color;
  vec4 viewPosition = u_view * vec4(p, 1.0);
  v_fog_distance = abs(viewPosition.z);
  gl_Position = u_proj * viewPosition;
}
)";

// Draws a strip between two Catmull-Rom curves, A and B, each running from its second control
// point at t = 0 to its third at t = 1. Every six vertices form one of the u_CRK slices. Vertex 8,
// for example, gives s = 1 and k = 2, so it lies on curve B at t = 2 / u_CRK. U runs along the
// curve from i_UV.x to i_UV.y, while V is fixed per edge.
const char* const kSmoothSegmentVertexSource = R"(#version 330 core
layout(location = 0) in vec3 i_PA0;
layout(location = 1) in vec3 i_PA1;
layout(location = 2) in vec3 i_PA2;
layout(location = 3) in vec3 i_PA3;
layout(location = 4) in vec3 i_PB0;
layout(location = 5) in vec3 i_PB1;
layout(location = 6) in vec3 i_PB2;
layout(location = 7) in vec3 i_PB3;
layout(location = 8) in vec4 i_UV;
layout(location = 9) in vec4 i_Color;
uniform mat4 u_proj;
uniform mat4 u_view;
uniform int u_CRK;
out vec2 v_uv;
out vec4 v_color;
out float v_fog_distance;
vec3 CatmullRom(vec3 p0, vec3 p1, vec3 p2, vec3 p3, float t) {
  float t2 = t * t;
  float t3 = t2 * t;
  return 0.5 * (2.0 * p1 + (p2 - p0) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t2 +
                (3.0 * p1 - p0 - 3.0 * p2 + p3) * t3);
}
void main() {
  int s = gl_VertexID / 6;
  int k = gl_VertexID % 6;
  bool edgeB = k == 1 || k == 2 || k == 4;
  float t = float(k == 2 || k == 4 || k == 5 ? s + 1 : s) / float(u_CRK);
  vec3 p = edgeB ? CatmullRom(i_PB0, i_PB1, i_PB2, i_PB3, t) : CatmullRom(i_PA0, i_PA1, i_PA2, i_PA3, t);
  v_uv = vec2(mix(i_UV.x, i_UV.y, t), edgeB ? i_UV.w : i_UV.z);
  v_color = i_Color;
  vec4 viewPosition = u_view * vec4(p, 1.0);
  v_fog_distance = abs(viewPosition.z);
  gl_Position = u_proj * viewPosition;
}
)";

constexpr int kQuadAttributes = 7;
constexpr int kSmoothAttributes = 10;

// Instances of one form and one key, packed without gaps; the form decides how many floats make an
// instance.
struct JointBatch {
  GLBatchKey key;
  uint8_t form = kJointPlainQuad;
  std::vector<float> floats;
};

struct JointInstancingState {
  IGLCompatibility* layer = nullptr;
  uint8_t smoothTrails = 0;
  InstancingProgram quadProgram;
  InstancingProgram smoothProgram;
  GLint crkLocation = -1;
  GLuint buffer = 0;
  size_t bufferBytes = 0;
  // Set when a program could not be built; later Begin calls then give up at once instead of
  // compiling again.
  bool failed = false;
  std::vector<JointBatch> batches;
  // Only the first activeBatches entries hold current data. Those behind them are kept for reuse,
  // so their float storage need not be allocated again.
  size_t activeBatches = 0;
  size_t lastBatch = 0;
};

JointInstancingState& JointState() {
  static JointInstancingState state;
  return state;
}

void UnbindJoints(JointInstancingState& s) {
  s.layer = nullptr;
  SetJointInstanceBatchLayer(nullptr);
}

bool LayerIsCurrent(const JointInstancingState& s) { return s.layer != nullptr && s.layer == &GetGLCompatibility(); }

// Batches stand in the order of their first use, and a known key returns to its old batch: states
// A, B, A draw both A parts before B. The last batch is tried first, which spares the scan for a
// run of equal state. The returned reference holds only until the next call, since emplace_back
// may move the batches.
JointBatch& FindJointBatch(JointInstancingState& s, uint8_t form, const GLBatchKey& key) {
  if (s.lastBatch < s.activeBatches) {
    JointBatch& last = s.batches[s.lastBatch];
    if (last.form == form && last.key == key) return last;
  }
  for (size_t i = 0; i < s.activeBatches; ++i) {
    if (s.batches[i].form == form && s.batches[i].key == key) {
      s.lastBatch = i;
      return s.batches[i];
    }
  }
  if (s.activeBatches == s.batches.size()) s.batches.emplace_back();
  JointBatch& batch = s.batches[s.activeBatches];
  batch.key = key;
  batch.form = form;
  batch.floats.clear();
  s.lastBatch = s.activeBatches;
  ++s.activeBatches;
  return batch;
}

// Grows by count floats (by 1.5 × at least when the capacity runs out; new
// floats are zero); returns the offset of the first.
size_t Grow(std::vector<float>& floats, size_t count) {
  const size_t offset = floats.size();
  const size_t wanted = offset + count;
  // With 240 floats in a full capacity of 240, adding 24 wants 264 but reserves 360, so single
  // appends do not reallocate each time. A reallocation invalidates pointers into the vector.
  if (wanted > floats.capacity()) floats.reserve(std::max(wanted, floats.capacity() + floats.capacity() / 2));
  floats.resize(wanted);
  return offset;
}

void Put3(float*& out, const float* v) {
  out[0] = v[0];
  out[1] = v[1];
  out[2] = v[2];
  out += 3;
}

bool BuildPrograms(JointInstancingState& s) {
  if (!BuildInstancingProgram(kJointQuadVertexSource, kQuadAttributes, s.quadProgram)) return false;
  if (!BuildInstancingProgram(kSmoothSegmentVertexSource, kSmoothAttributes, s.smoothProgram)) return false;
  s.crkLocation = glGetUniformLocation(s.smoothProgram.program, "u_CRK");
  return true;
}

void DrawBatches(JointInstancingState& s, size_t totalFloats) {
  gl::BindBuffer(GL_ARRAY_BUFFER, s.buffer);
  // Grows to twice the need and never shrinks: 1000 floats need 4000 bytes, so a smaller buffer
  // becomes 8000.
  if (s.bufferBytes < totalFloats * sizeof(float)) s.bufferBytes = totalFloats * 2 * sizeof(float);
  // Null data gives the buffer fresh storage, so the upload need not wait for draws still reading
  // the previous contents.
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.bufferBytes), nullptr, GL_STREAM_DRAW);
  size_t offset = 0;
  for (size_t i = 0; i < s.activeBatches; ++i) {
    const std::vector<float>& floats = s.batches[i].floats;
    gl::BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset * sizeof(float)),
                      static_cast<GLsizeiptr>(floats.size() * sizeof(float)), floats.data());
    offset += floats.size();
  }
  offset = 0;
  for (size_t i = 0; i < s.activeBatches; ++i) {
    const JointBatch& batch = s.batches[i];
    const bool smooth = batch.form == kJointSmoothSegment;
    const size_t perInstance = smooth ? kSmoothSegmentFloats : kJointQuadFloats;
    const size_t instances = batch.floats.size() / perInstance;
    const size_t start = offset * sizeof(float);
    // Advances before the empty check, so the offsets stay in step with the upload loop above.
    offset += batch.floats.size();
    if (instances == 0) continue;
    const InstancingProgram& program = smooth ? s.smoothProgram : s.quadProgram;
    PrepareInstancedDraw(program, batch.key, nullptr);
    // A uniform is set on the current program, so this must follow PrepareInstancedDraw.
    if (smooth) glUniform1i(s.crkLocation, kSmoothSubSegments);
    gl::BindVertexArray(program.vertexArray);
    // An attribute pointer captures the buffer bound at the time of the call and is stored in the
    // bound vertex array, so both bindings must precede the loops below.
    gl::BindBuffer(GL_ARRAY_BUFFER, s.buffer);
    const GLsizei stride = static_cast<GLsizei>(perInstance * sizeof(float));
    const GLuint vec3Count = smooth ? 8 : 4;
    const GLuint vec4Count = smooth ? 2 : 3;
    // Walks the attributes of the batch's first instance. A quad batch behind 48 other floats
    // starts at byte 192, and its colour, after four vec3 of 12 bytes, at 240.
    size_t byte = start;
    for (GLuint a = 0; a < vec3Count; ++a, byte += 3 * sizeof(float)) SetInstanceAttribute(a, 3, stride, byte);
    for (GLuint a = 0; a < vec4Count; ++a, byte += 4 * sizeof(float)) {
      SetInstanceAttribute(vec3Count + a, 4, stride, byte);
    }
    gl::DrawArraysInstanced(GL_TRIANGLES, 0, smooth ? 6 * kSmoothSubSegments : 6, static_cast<GLsizei>(instances));
  }
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  gl::BindVertexArray(0);
  gl::UseProgram(0);
}

}  // namespace

// Unbinds and drops unflushed instances first, so every early return leaves instancing off. Either
// switch is enough to bind, but smooth trails need both the sprite switch and the trail switch.
void BeginJointInstancing(IGLCompatibility* layer) {
  JointInstancingState& s = JointState();
  UnbindJoints(s);
  s.activeBatches = 0;
  const bool sprites = SpriteInstancingSwitch();
  if (layer == nullptr || !HasLayerDrawStateReader() || (!sprites && !JointInstancingSwitch()) ||
      !IsModernCompatibilityAvailable() || s.failed) {
    return;
  }
  if (s.quadProgram.program == 0 || s.smoothProgram.program == 0) {
    if (!BuildPrograms(s)) {
      s.failed = true;
      return;
    }
  }
  if (s.buffer == 0) {
    glGenBuffers(1, &s.buffer);
    if (s.buffer == 0) return;
    s.bufferBytes = 0;
  }
  s.smoothTrails = sprites && TrailSmoothSwitch() ? 1 : 0;
  s.layer = layer;
  SetJointInstanceBatchLayer(layer);
}

bool IsJointInstancingActive() { return LayerIsCurrent(JointState()); }

// Keeps the value of the last Begin that bound a layer; unbinding does not clear it.
uint8_t IsTrailSmoothEnabled() { return JointState().smoothTrails; }

bool AppendJointQuad(const float* p0, const float* p1, const float* p2, const float* p3, const float uv[8]) {
  JointInstancingState& s = JointState();
  if (!LayerIsCurrent(s)) return false;
  const LayerDrawState state = ReadLayerDrawState(*s.layer);
  std::vector<float>& floats = FindJointBatch(s, kJointPlainQuad, state.key).floats;
  const size_t offset = Grow(floats, kJointQuadFloats);
  float* out = floats.data() + offset;
  Put3(out, p0);
  Put3(out, p1);
  Put3(out, p2);
  Put3(out, p3);
  std::memcpy(out, state.color, 4 * sizeof(float));
  std::memcpy(out + 4, uv, 8 * sizeof(float));
  return true;
}

// Refuses when smooth trails are off, even while plain quads are accepted, so the caller needs a
// fallback for this form alone.
bool AppendSmoothSegment(const float* a0, const float* a1, const float* a2, const float* a3, const float* b0,
                         const float* b1, const float* b2, const float* b3, float startU, float endU, float vA,
                         float vB) {
  JointInstancingState& s = JointState();
  if (!LayerIsCurrent(s) || s.smoothTrails == 0) return false;
  const LayerDrawState state = ReadLayerDrawState(*s.layer);
  std::vector<float>& floats = FindJointBatch(s, kJointSmoothSegment, state.key).floats;
  const size_t offset = Grow(floats, kSmoothSegmentFloats);
  float* out = floats.data() + offset;
  for (const float* p : {a0, a1, a2, a3, b0, b1, b2, b3}) Put3(out, p);
  out[0] = startU;
  out[1] = endU;
  out[2] = vA;
  out[3] = vB;
  std::memcpy(out + 4, state.color, 4 * sizeof(float));
  return true;
}

// Hands out an index and an offset because a pointer would not survive later growth of the batch.
// The reserved floats are zero until the caller fills them, colour included: colorOut only tells
// which colour to write into each quad.
bool ReserveJointQuadsAt(size_t n, size_t* batchIndex, size_t* floatOffset, float* colorOut) {
  JointInstancingState& s = JointState();
  if (!LayerIsCurrent(s) || n == 0) return false;
  const LayerDrawState state = ReadLayerDrawState(*s.layer);
  JointBatch& batch = FindJointBatch(s, kJointPlainQuad, state.key);
  const size_t offset = Grow(batch.floats, n * kJointQuadFloats);
  if (batchIndex != nullptr) *batchIndex = static_cast<size_t>(&batch - s.batches.data());
  if (floatOffset != nullptr) *floatOffset = offset;
  if (colorOut != nullptr) std::memcpy(colorOut, state.color, 4 * sizeof(float));
  return true;
}

// The pointer must be used before the next append or reserve, which may move the floats. Null when
// nothing is bound or n is 0.
float* ReserveJointQuads(size_t n, float* colorOut) {
  size_t batch = 0;
  size_t offset = 0;
  if (!ReserveJointQuadsAt(n, &batch, &offset, colorOut)) return nullptr;
  return JointInstanceData(batch, offset);
}

float* JointInstanceData(size_t batchIndex, size_t floatOffset) {
  JointInstancingState& s = JointState();
  if (batchIndex >= s.activeBatches || floatOffset >= s.batches[batchIndex].floats.size()) return nullptr;
  return s.batches[batchIndex].floats.data() + floatOffset;
}

// Needs a bound layer but not that it is still the current one, so instances recorded earlier are
// drawn after a layer change too.
void FlushJointQuads() {
  JointInstancingState& s = JointState();
  if (s.layer == nullptr || s.activeBatches == 0) return;
  const bool profiling = GetFrameProfilerConfig().enabled;
  const int64_t startNs = profiling ? ProfilerNowNs() : 0;
  size_t totalFloats = 0;
  size_t instances = 0;
  for (size_t i = 0; i < s.activeBatches; ++i) {
    const JointBatch& batch = s.batches[i];
    totalFloats += batch.floats.size();
    instances += batch.floats.size() / (batch.form == kJointSmoothSegment ? kSmoothSegmentFloats : kJointQuadFloats);
  }
  AccumulateNamedTiming("joint_quads", static_cast<double>(instances), 0);
  DrawBatches(s, totalFloats);
  // Empties the batches but keeps the layer bound, so recording can go on after a flush.
  s.activeBatches = 0;
  if (profiling) AccumulateNamedTiming("j_flush", static_cast<double>(ProfilerNowNs() - startNs) / 1.0e6, 1);
}

void EndJointInstancing() {
  // Must come before unbinding, because a flush without a layer returns without drawing.
  FlushJointQuads();
  UnbindJoints(JointState());
}

size_t ActiveJointBatchCount() { return JointState().activeBatches; }

// Also clears the failed mark, so the next Begin tries to build the programs again.
void ResetJointInstancingForTests() {
  JointInstancingState& s = JointState();
  UnbindJoints(s);
  s = JointInstancingState{};
}

}  // namespace qx::client::graphics
