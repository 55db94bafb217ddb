/*
 * Keeps terrain vertices in a CPU mirror cut into equal slots and copies changes to one GL buffer.
 * Store only writes the mirror and widens a dirty range, so Upload must follow before new vertices
 * can be drawn. Because the mirror holds every slot, a replaced context costs one full upload.
 */
#include "graphics/TerrainBlockBuffer.h"

#include <algorithm>

#include "platform/CurrentGLContext.h"
#include "graphics/GL.h"

namespace qx::client::graphics {

TerrainBlockBuffer::~TerrainBlockBuffer() = default;

bool TerrainBlockBuffer::Store(uint32_t slot, const VertexTerrainGPU* vertices, uint32_t count) {
  if (count > kSlotVertices) return false;
  if (slot >= slots_) {
    // At least doubling keeps resizes rare: with 4 slots, slot 4 gives 8 and slot 20 gives 21.
    slots_ = std::max(slot + 1, slots_ * 2);
    mirror_.resize(static_cast<size_t>(slots_) * kSlotVertices);
  }
  const uint32_t first = slot * kSlotVertices;
  std::copy(vertices, vertices + count, mirror_.begin() + first);
  // One span covers all changes, gaps included: 6 vertices in each of slots 0 and 2 mark 0 to 582.
  dirtyFirst_ = std::min(dirtyFirst_, first);
  dirtyEnd_ = std::max(dirtyEnd_, first + count);
  return true;
}

void TerrainBlockBuffer::Upload() {
  // A buffer of another context is not ours to use: the whole mirror goes
  // into a new one.
  if (buffer_ != 0 && platform::CurrentGLContextId() != context_) Forget();
  if (dirtyFirst_ >= dirtyEnd_) return;
  if (buffer_ == 0) {
    glGenBuffers(1, &buffer_);
    context_ = platform::CurrentGLContextId();
  }
  if (buffer_ == 0) return;
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  // A grown mirror needs new storage, which is filled whole and so includes the dirty range.
  if (bufferVertices_ < mirror_.size()) {
    bufferVertices_ = mirror_.size();
    qx::gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferVertices_ * sizeof(VertexTerrainGPU)),
                       mirror_.data(), GL_STATIC_DRAW);
  } else {
    qx::gl::BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(dirtyFirst_ * sizeof(VertexTerrainGPU)),
                          static_cast<GLsizeiptr>((dirtyEnd_ - dirtyFirst_) * sizeof(VertexTerrainGPU)),
                          mirror_.data() + dirtyFirst_);
  }
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  dirtyFirst_ = UINT32_MAX;
  dirtyEnd_ = 0;
}

void TerrainBlockBuffer::Forget() {
  buffer_ = 0;
  bufferVertices_ = 0;
  if (!mirror_.empty()) {
    dirtyFirst_ = 0;
    dirtyEnd_ = static_cast<uint32_t>(mirror_.size());
  }
}

void GroupTerrainRuns(const std::vector<TerrainDrawRun>& runs, std::vector<TerrainRunGroup>& groups) {
  groups.clear();
  for (size_t i = 0; i < runs.size(); ++i) {
    // Only neighbours merge, which keeps the draw order: states A, A, B, A give [0,2), [2,3),
    // [3,4).
    if (!groups.empty() && runs[groups.back().begin].key == runs[i].key) {
      groups.back().end = i + 1;
    } else {
      groups.push_back({i, i + 1});
    }
  }
}

}  // namespace qx::client::graphics
