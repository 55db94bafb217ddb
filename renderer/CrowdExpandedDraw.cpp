/*
 * Draws crowd instances as plain copies: a mesh's vertices are repeated per instance with the
 * instance's record number behind them, so one ordinary indexed draw covers several runs.
 * CrowdRunsExpandable tells whether the runs are small enough, BeginCrowdExpandFlush restarts the
 * slot order, PrepareCrowdExpanded fills or reuses a slot, and DrawCrowdExpanded draws it. Slots
 * in CrowdMDIState outlive the flush, so an unchanged run list at the same place costs no write.
 * Meshes are read back from the shared buffers and kept, so a change to those buffers needs
 * ForgetCrowdExpandSources.
 */
#include "renderer/CrowdExpandedDraw.h"

#include <algorithm>
#include <cstring>

#include "assets/BMD.h"
#include "graphics/GL.h"
#include "platform/ClientLogWrite.h"
#include "renderer/CrowdMDI.h"

namespace qx::client::graphics {

namespace {

constexpr uint32_t kSourceVertexBytes = sizeof(assets::GpuVertex);
// The model vertex followed by its instance's record.
constexpr uint32_t kCopyVertexBytes = kSourceVertexBytes + 4;
// The integer attribute that carries the record number; the program drawing the copies must read
// it at this location.
constexpr GLuint kCopyRecordAttribute = 7;

int g_meshLimitForTests = -1;

// A test limit of 0 turns every run away, and a negative one brings back
// kCrowdExpandMaxMeshVertices.
uint32_t MeshLimit() {
  return g_meshLimitForTests >= 0 ? static_cast<uint32_t>(g_meshLimitForTests) : kCrowdExpandMaxMeshVertices;
}

struct CopyScratch {
  std::vector<uint8_t> vertices;
  std::vector<uint32_t> indices;
  std::vector<const CrowdExpandSource*> sources;
};

// The vectors keep their capacity between calls, so repeated writes of similar size do not
// allocate. The contents are good until the thread's next PrepareCrowdExpanded.
CopyScratch& CopyScratchOfThread() {
  thread_local CopyScratch scratch;
  return scratch;
}

// Clears old errors so that the glGetError after a group of calls speaks for those calls. The
// bound of 64 ends the loop on a context that goes on reporting errors.
void DropEarlierGLErrors() {
  for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

// A flush's calls beyond this many share the last slot, written every time.
constexpr size_t kMaxSlots = 16;

// Names of 0 are passed over, so a slot whose creation failed halfway can be deleted too.
void DeleteSlotNames(CrowdExpandSlot& slot) {
  if (slot.array != 0) glDeleteVertexArrays(1, &slot.array);
  GLuint buffers[2] = {slot.vertexBuffer, slot.indexBuffer};
  for (GLuint buffer : buffers) {
    if (buffer != 0) glDeleteBuffers(1, &buffer);
  }
  slot = CrowdExpandSlot{};
}

// A slot's vertex array: the model layout and the record, both per vertex.
bool CreateSlotNames(CrowdMDIState& state, CrowdExpandSlot& slot) {
  DropEarlierGLErrors();
  glGenVertexArrays(1, &slot.array);
  glGenBuffers(1, &slot.vertexBuffer);
  glGenBuffers(1, &slot.indexBuffer);
  GLint savedArray = 0;
  GLint savedArrayBuffer = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &savedArray);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &savedArrayBuffer);
  gl::BindVertexArray(slot.array);
  gl::BindBuffer(GL_ARRAY_BUFFER, slot.vertexBuffer);
  DescribeModelVertexAttributes(kCopyVertexBytes);
  glEnableVertexAttribArray(kCopyRecordAttribute);
  glVertexAttribIPointer(kCopyRecordAttribute, 1, GL_UNSIGNED_INT, kCopyVertexBytes,
                         reinterpret_cast<const void*>(kSourceVertexBytes));
  // The index buffer binding is part of the vertex array, so it is made while slot.array is bound
  // and left in place; unbinding it before the array is switched would lose it. The vertex buffer
  // was recorded by the attribute calls.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.indexBuffer);
  gl::BindVertexArray(static_cast<GLuint>(savedArray));
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(savedArrayBuffer));
  if (slot.array != 0 && slot.vertexBuffer != 0 && slot.indexBuffer != 0 && glGetError() == GL_NO_ERROR) {
    return true;
  }
  // This clears expandSlots, which leaves slot dangling; neither this function nor its caller may
  // touch it afterwards. With expandUnavailable set, later calls give up at once.
  DeleteCrowdExpandNames(state);
  state.expandUnavailable = 1;
  ClientLogWrite("[CrowdMDI] copias por instancia indisponiveis (falhou ao criar os buffers)\r\n");
  return false;
}

// The packed mesh as the shared buffers hold it, read back on first use.
const CrowdExpandSource* SourceOf(CrowdMDIState& state, const CrowdExpandRun& run) {
  // A mesh is known by its place in the shared vertex buffer. The counts are compared as well, so
  // a different mesh size at the same base is read again.
  const auto found = state.expandSources.find(run.vertexBase);
  if (found != state.expandSources.end() && found->second.packedIndices == run.indexCount &&
      found->second.packedVertices == run.vertexCount) {
    return &found->second;
  }
  std::vector<uint8_t> packed(static_cast<size_t>(run.vertexCount) * kSourceVertexBytes);
  CrowdExpandSource source;
  source.packedVertices = run.vertexCount;
  source.packedIndices = run.indexCount;
  source.indices.resize(run.indexCount);
  DropEarlierGLErrors();
  // Reading back can make the driver wait for pending work, which is why the result is kept. The
  // copy-read target leaves the array and element bindings alone.
  gl::BindBuffer(GL_COPY_READ_BUFFER, state.vertexBuffer);
  glGetBufferSubData(GL_COPY_READ_BUFFER, static_cast<GLintptr>(run.vertexBase) * kSourceVertexBytes,
                     static_cast<GLsizeiptr>(packed.size()), packed.data());
  gl::BindBuffer(GL_COPY_READ_BUFFER, state.indexBuffer);
  glGetBufferSubData(GL_COPY_READ_BUFFER, static_cast<GLintptr>(run.indexBase) * 4,
                     static_cast<GLsizeiptr>(source.indices.size() * 4), source.indices.data());
  gl::BindBuffer(GL_COPY_READ_BUFFER, 0);
  if (glGetError() != GL_NO_ERROR) return nullptr;
  // Each packed vertex's place among the distinct ones.
  std::vector<uint32_t> distinct(run.vertexCount);
  uint32_t kept = 0;
  for (uint32_t v = 0; v < run.vertexCount; ++v) {
    const uint8_t* bytes = packed.data() + static_cast<size_t>(v) * kSourceVertexBytes;
    uint32_t k = 0;
    // Vertices merge when their bytes are equal. Packed vertices A B A C keep A B C and give
    // distinct 0 1 0 2, so an index of 3 becomes 2. The search is quadratic in the vertex count,
    // which the mesh limit keeps small.
    while (k < kept && std::memcmp(source.vertexBytes.data() + static_cast<size_t>(k) * kSourceVertexBytes, bytes,
                                   kSourceVertexBytes) != 0) {
      ++k;
    }
    if (k == kept) {
      source.vertexBytes.insert(source.vertexBytes.end(), bytes, bytes + kSourceVertexBytes);
      ++kept;
    }
    distinct[v] = k;
  }
  for (uint32_t& index : source.indices) {
    // Indices are relative to the run's first vertex; one outside the run would read past
    // distinct, so the mesh is refused and not cached.
    if (index >= run.vertexCount) return nullptr;
    index = distinct[index];
  }
  // PrepareCrowdExpanded keeps such pointers while further calls insert, so expandSources must be
  // a container whose elements stay put on insertion.
  return &(state.expandSources[run.vertexBase] = std::move(source));
}

void Upload(GLuint buffer, size_t bytes, const void* data) {
  gl::BindBuffer(GL_COPY_WRITE_BUFFER, buffer);
  // Gives the buffer a new store, so draws already issued from the old contents are not disturbed.
  gl::BufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace

// Counts vertices before equal ones are merged, so the real copy can be smaller but not larger.
// The sum is 64-bit so that large instance counts do not wrap; an empty list or no instances at
// all gives false.
bool CrowdRunsExpandable(const CrowdExpandRun* runs, size_t count) {
  const uint32_t limit = MeshLimit();
  uint64_t vertices = 0;
  for (size_t r = 0; r < count; ++r) {
    if (runs[r].vertexCount == 0 || runs[r].vertexCount > limit) return false;
    vertices += static_cast<uint64_t>(runs[r].vertexCount) * runs[r].instances;
  }
  return vertices != 0 && vertices <= kCrowdExpandMaxVertices;
}

void BeginCrowdExpandFlush(CrowdMDIState& state) { state.expandNextSlot = 0; }

bool PrepareCrowdExpanded(CrowdMDIState& state, const CrowdExpandRun* runs, size_t count, GLuint& vertexArray,
                          uint32_t& indexCount) {
  if (state.expandUnavailable != 0) return false;
  // Slots go by call order, so a steady scene finds its copies again. The 16th call and later ones
  // share slot 15, so a caller must draw what it prepared before preparing the next.
  const size_t place = state.expandNextSlot < kMaxSlots ? state.expandNextSlot++ : kMaxSlots - 1;
  if (state.expandSlots.size() <= place) state.expandSlots.resize(place + 1);
  CrowdExpandSlot& slot = state.expandSlots[place];
  if (slot.array == 0 && !CreateSlotNames(state, slot)) return false;
  // The epoch shows that the copies come from the present shared buffers; the run comparison also
  // covers the record numbers written into them.
  if (slot.epoch == state.expandEpoch && slot.runs.size() == count &&
      std::equal(runs, runs + count, slot.runs.begin())) {
    vertexArray = slot.array;
    indexCount = slot.indexCount;
    return true;
  }
  // Whatever fails below leaves the slot to be written again.
  slot.epoch = 0;
  CopyScratch& scratch = CopyScratchOfThread();
  std::vector<const CrowdExpandSource*>& sources = scratch.sources;
  sources.clear();
  size_t vertexTotal = 0;
  size_t indexTotal = 0;
  for (size_t r = 0; r < count; ++r) {
    const CrowdExpandSource* source = SourceOf(state, runs[r]);
    if (source == nullptr) {
      // Told once: the copies stay off in this context, the calls instanced.
      state.expandUnavailable = 1;
      ClientLogWrite("[CrowdMDI] malha de %u vertices ilegivel nos buffers partilhados; copias desligadas\r\n",
                     runs[r].vertexCount);
      return false;
    }
    sources.push_back(source);
    vertexTotal += source->vertexBytes.size() / kSourceVertexBytes * runs[r].instances;
    indexTotal += static_cast<size_t>(runs[r].indexCount) * runs[r].instances;
  }
  scratch.vertices.resize(vertexTotal * kCopyVertexBytes);
  scratch.indices.resize(indexTotal);
  uint8_t* vertexOut = scratch.vertices.data();
  uint32_t* indexOut = scratch.indices.data();
  // Indices are shifted by the vertices written so far. With 3 distinct vertices, 2 instances and
  // firstRecord 10, vertices 0 to 2 carry record 10 and 3 to 5 record 11, and index 2 of the
  // second instance becomes 5.
  uint32_t firstVertex = 0;
  for (size_t r = 0; r < count; ++r) {
    const CrowdExpandRun& run = runs[r];
    const CrowdExpandSource* source = sources[r];
    const uint8_t* from = source->vertexBytes.data();
    const uint32_t vertices = static_cast<uint32_t>(source->vertexBytes.size() / kSourceVertexBytes);
    for (uint32_t i = 0; i < run.instances; ++i) {
      const uint32_t record = run.firstRecord + i;
      for (uint32_t v = 0; v < vertices; ++v) {
        std::memcpy(vertexOut, from + static_cast<size_t>(v) * kSourceVertexBytes, kSourceVertexBytes);
        std::memcpy(vertexOut + kSourceVertexBytes, &record, 4);
        vertexOut += kCopyVertexBytes;
      }
      for (uint32_t index : source->indices) *indexOut++ = firstVertex + index;
      firstVertex += vertices;
    }
  }
  Upload(slot.vertexBuffer, scratch.vertices.size(), scratch.vertices.data());
  Upload(slot.indexBuffer, scratch.indices.size() * 4, scratch.indices.data());
  gl::BindBuffer(GL_COPY_WRITE_BUFFER, 0);
  slot.runs.assign(runs, runs + count);
  slot.indexCount = static_cast<uint32_t>(indexTotal);
  // Set last, after both uploads, so that a slot counts as filled just when its copies are
  // complete.
  slot.epoch = state.expandEpoch;
  ++state.expandWrites;
  vertexArray = slot.array;
  indexCount = slot.indexCount;
  return true;
}

// Expects the vertex array from PrepareCrowdExpanded to be bound; the null offset starts at the
// beginning of its index buffer.
void DrawCrowdExpanded(uint32_t indexCount) {
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
}

// The new epoch makes existing slots rewrite their copies on next use while keeping their GL
// names.
void ForgetCrowdExpandSources(CrowdMDIState& state) {
  state.expandSources.clear();
  if (++state.expandEpoch == 0) state.expandEpoch = 1;  // 0 marks a slot without copies
}

// Needs the GL context that owns the names to be current. expandUnavailable is left as it was, so
// this alone does not turn copies back on.
void DeleteCrowdExpandNames(CrowdMDIState& state) {
  for (CrowdExpandSlot& slot : state.expandSlots) DeleteSlotNames(slot);
  state.expandSlots.clear();
  ForgetCrowdExpandSources(state);
}

void SetCrowdExpandMeshLimitForTests(int maxMeshVertices) { g_meshLimitForTests = maxMeshVertices; }

}  // namespace qx::client::graphics
