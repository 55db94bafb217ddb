// The ground's recorded draws kept in one GL array buffer: fixed-size slots
// of terrain vertices, each holding what one block of the grid drew, and the
// runs (batch state, first vertex, count) that replay them in order.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/GLTypes.h"
#include "graphics/GLBatchTypes.h"

namespace qx::client::graphics {

// One recorded draw: the batch state and its vertices in the buffer.
struct TerrainDrawRun {
  GLBatchKey key;
  int32_t first = 0;
  int32_t count = 0;
};

class TerrainBlockBuffer {
 public:
  // The most vertices one slot holds.
  static constexpr uint32_t kSlotVertices = 288;

  TerrainBlockBuffer() = default;
  ~TerrainBlockBuffer();
  TerrainBlockBuffer(const TerrainBlockBuffer&) = delete;
  TerrainBlockBuffer& operator=(const TerrainBlockBuffer&) = delete;

  // Writes count vertices into the slot (count <= kSlotVertices); the slot's
  // first vertex in the buffer is slot * kSlotVertices. Grows the buffer as
  // slots are asked for. False when no GL buffer could be made.
  bool Store(uint32_t slot, const VertexTerrainGPU* vertices, uint32_t count);
  // The GL name, 0 before the first store.
  GLuint Name() const { return buffer_; }
  uint32_t SlotCount() const { return slots_; }
  // Uploads the stores since the last call.
  void Upload();
  // Forgets the GL buffer without deleting it (the context was replaced).
  void Forget();

 private:
  std::vector<VertexTerrainGPU> mirror_;
  GLuint buffer_ = 0;
  uint64_t context_ = 0;
  uint32_t slots_ = 0;
  size_t bufferVertices_ = 0;
  uint32_t dirtyFirst_ = UINT32_MAX;
  uint32_t dirtyEnd_ = 0;
};

// Merges runs of equal state that follow each other into one multi-draw.
// The returned groups index into runs: [begin, end).
struct TerrainRunGroup {
  size_t begin = 0;
  size_t end = 0;
};
void GroupTerrainRuns(const std::vector<TerrainDrawRun>& runs, std::vector<TerrainRunGroup>& groups);

}  // namespace qx::client::graphics
