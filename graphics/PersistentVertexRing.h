// A vertex stream into one persistently mapped buffer that is filled from the
// front and replaced whole when a request does not fit, so data a pending
// draw reads is never overwritten; plus the orphaning upload used where
// buffer storage is missing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics/GLTypes.h"

namespace qx::client::graphics {

// GL 4.4 or GL_ARB_buffer_storage, with glBufferStorage loaded.
bool HasBufferStorage();

class PersistentVertexRing {
 public:
  using CapabilityCheck = bool (*)();

  static constexpr size_t kFirstCapacity = 65536;

  // Copies count vertices of stride bytes into the ring's buffer and reports
  // the first vertex they occupy. When a new buffer had to be made, the old
  // one named by bufferName is deleted, bufferName names the new one (bound
  // to GL_ARRAY_BUFFER) and rebound is set: the caller re-points its vertex
  // attributes. False when the driver has no buffer storage, the request is
  // empty or too large, or a new buffer could not be mapped.
  bool Append(GLuint& bufferName, size_t count, size_t stride, const void* source, size_t& first, bool& rebound);
  // Forgets the buffer without deleting it.
  void Clear();

  // Replaces the buffer-storage test (tests simulate drivers without it);
  // null restores HasBufferStorage.
  void SetCapabilityCheck(CapabilityCheck check) { capabilityCheck_ = check; }

  GLuint Buffer() const { return buffer_; }
  bool IsMapped() const { return mapped_ != nullptr; }
  size_t Capacity() const { return capacity_; }
  size_t Stride() const { return stride_; }
  size_t Cursor() const { return cursor_; }
  uint64_t ReplacementCount() const { return replacements_; }

 private:
  GLuint buffer_ = 0;
  uint8_t* mapped_ = nullptr;
  size_t capacity_ = 0;
  size_t stride_ = 0;
  size_t cursor_ = 0;
  uint64_t replacements_ = 0;
  CapabilityCheck capabilityCheck_ = nullptr;
};

// glBufferData (GL_ARRAY_BUFFER, bytes, source, GL_STREAM_DRAW) on the bound
// buffer, timed as the buffer-upload section.
void OrphanUpload(size_t bytes, const void* source);

// How StreamVertices placed a batch.
struct StreamedVertices {
  bool inRing = false;  // false: uploaded by orphaning, drawn from vertex 0
  size_t first = 0;
  bool rebound = false;  // the bound buffer changed: set the attributes again
};

// Streams a batch into buffer (bound to GL_ARRAY_BUFFER on entry and on
// return) through the ring, or by an orphaning upload when the ring refuses.
// A refused ring buffer is immutable and cannot be orphaned, so it is
// replaced by a fresh plain buffer first.
StreamedVertices StreamVertices(PersistentVertexRing& ring, GLuint& buffer, size_t count, size_t stride,
                                const void* source);

}  // namespace qx::client::graphics
