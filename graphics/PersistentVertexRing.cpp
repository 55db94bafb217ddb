/*
 * Streams vertex batches by copying them into mapped memory at a cursor that only moves forward
 * until the buffer is replaced. StreamVertices tries Append first and falls back to OrphanUpload
 * when that refuses. Since the cursor never wraps round, no fence is needed to protect pending
 * draws. The ring recognises its buffer by name, so a caller must keep passing the variable that
 * Append updated.
 */
#include "graphics/PersistentVertexRing.h"

#include <cstring>

#include "app/ProfilerSections.h"

namespace qx::client::graphics {

namespace {

constexpr size_t kMaxVertexCount = 2147483647;
// Half the limit above, rounded down: doubling 1073741823 gives 2147483646, which still fits.
constexpr size_t kLargestDoubledCapacity = 1073741823;
// Used for both the storage and the mapping, since GL allows a persistent, coherent mapping only
// on storage created with those bits. Coherent writes need no explicit flush before a draw.
constexpr GLbitfield kPersistentFlags = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;

// Doubles from 65536 until the batch fits, so 100000 vertices get 131072. If doubling overshoots
// maxCount, the exact count is used: at stride 32 the limit is 67108863, so 67000000 vertices
// would double to 67108864 and get 67000000 instead.
size_t ChooseCapacity(size_t count, size_t maxCount) {
  size_t capacity = PersistentVertexRing::kFirstCapacity;
  while (capacity < count && capacity <= kLargestDoubledCapacity) capacity *= 2;
  if (capacity < count) capacity = count;
  if (capacity > maxCount) capacity = count;
  return capacity;
}

}  // namespace

bool HasBufferStorage() {
  if (!GLEW_VERSION_4_4 && !GLEW_ARB_buffer_storage) return false;
  return glBufferStorage != nullptr && glMapBufferRange != nullptr;
}

bool PersistentVertexRing::Append(GLuint& bufferName, size_t count, size_t stride, const void* source, size_t& first,
                                  bool& rebound) {
  rebound = false;
  const CapabilityCheck check = capabilityCheck_ != nullptr ? capabilityCheck_ : &HasBufferStorage;
  if (!check()) return false;
  if (count == 0 || stride == 0 || source == nullptr || count > kMaxVertexCount) return false;
  // Dividing avoids an overflow in count times stride and keeps the buffer's byte size within the
  // same limit.
  const size_t maxCount = kMaxVertexCount / stride;
  if (count > maxCount) return false;

  // The cursor never passes the capacity, so the subtraction cannot wrap. It counts vertices, so a
  // new stride needs a new buffer.
  const bool fits = bufferName == buffer_ && mapped_ != nullptr && stride_ == stride && capacity_ - cursor_ >= count;
  if (!fits) {
    const size_t capacity = ChooseCapacity(count, maxCount);
    GLuint name = 0;
    glGenBuffers(1, &name);
    if (name == 0) return false;
    qx::gl::BindBuffer(GL_ARRAY_BUFFER, name);
    const auto bytes = static_cast<GLsizeiptr>(capacity * stride);
    glBufferStorage(GL_ARRAY_BUFFER, bytes, nullptr, kPersistentFlags);
    void* mapping = glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, kPersistentFlags);
    if (mapping == nullptr) {
      glDeleteBuffers(1, &name);
      // The ring's fields and the caller's buffer are still untouched here, so restoring the
      // binding undoes the attempt.
      qx::gl::BindBuffer(GL_ARRAY_BUFFER, bufferName);
      return false;
    }
    // GL keeps the old buffer's storage until the draws reading it finish.
    if (bufferName != 0) glDeleteBuffers(1, &bufferName);
    bufferName = name;
    buffer_ = name;
    mapped_ = static_cast<uint8_t*>(mapping);
    capacity_ = capacity;
    stride_ = stride;
    cursor_ = 0;
    rebound = true;
    qx::gl::BindBuffer(GL_ARRAY_BUFFER, name);
    ++replacements_;
  }

  first = cursor_;
  std::memcpy(mapped_ + cursor_ * stride, source, count * stride);
  cursor_ += count;
  return true;
}

void PersistentVertexRing::Clear() {
  buffer_ = 0;
  mapped_ = nullptr;
  capacity_ = 0;
  stride_ = 0;
  cursor_ = 0;
}

void OrphanUpload(size_t bytes, const void* source) {
  ProfileScope scope(kSectionBufferUpload);
  qx::gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), source, GL_STREAM_DRAW);
}

StreamedVertices StreamVertices(PersistentVertexRing& ring, GLuint& buffer, size_t count, size_t stride,
                                const void* source) {
  StreamedVertices result;
  {
    ProfileScope scope(kSectionBufferUpload);
    result.inRing = ring.Append(buffer, count, stride, source, result.first, result.rebound);
    if (!result.inRing && ring.Buffer() != 0 && ring.Buffer() == buffer) {
      glDeleteBuffers(1, &buffer);
      buffer = 0;
      glGenBuffers(1, &buffer);
      qx::gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
      ring.Clear();
      result.rebound = true;
    }
  }
  // Runs after the scope above has closed, so the upload section is not timed inside itself.
  if (!result.inRing) {
    result.first = 0;
    OrphanUpload(count * stride, source);
  }
  return result;
}

}  // namespace qx::client::graphics
