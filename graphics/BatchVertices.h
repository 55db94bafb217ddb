// The vertices of one recorded batch: a growable array of plain vertices
// whose appends may open room the caller fills itself, so that a recorded
// vertex is stored once, in the place it is drawn from.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace qx::client::graphics {

template <typename Vertex>
class BatchVertices {
  static_assert(std::is_trivially_copyable_v<Vertex>, "batch vertices are copied as bytes");

 public:
  using value_type = Vertex;
  using size_type = size_t;
  using iterator = Vertex*;
  using const_iterator = const Vertex*;

  BatchVertices() = default;
  BatchVertices(const BatchVertices& other) { Append(other.begin(), other.end()); }
  BatchVertices(BatchVertices&& other) noexcept
      : begin_(std::exchange(other.begin_, nullptr)),
        end_(std::exchange(other.end_, nullptr)),
        capacity_(std::exchange(other.capacity_, nullptr)) {}
  BatchVertices& operator=(BatchVertices other) noexcept {
    std::swap(begin_, other.begin_);
    std::swap(end_, other.end_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  ~BatchVertices() { std::free(begin_); }

  size_t size() const { return static_cast<size_t>(end_ - begin_); }
  bool empty() const { return end_ == begin_; }
  size_t capacity() const { return static_cast<size_t>(capacity_ - begin_); }
  // Vertices that fit before the storage grows.
  size_t Room() const { return static_cast<size_t>(capacity_ - end_); }
  Vertex* data() { return begin_; }
  const Vertex* data() const { return begin_; }
  Vertex* begin() { return begin_; }
  Vertex* end() { return end_; }
  const Vertex* begin() const { return begin_; }
  const Vertex* end() const { return end_; }
  Vertex& operator[](size_t i) { return begin_[i]; }
  const Vertex& operator[](size_t i) const { return begin_[i]; }
  Vertex& back() { return end_[-1]; }
  const Vertex& back() const { return end_[-1]; }

  // Keeps the storage.
  void clear() { end_ = begin_; }
  void reserve(size_t count) {
    if (count > capacity()) Reallocate(count);
  }
  void push_back(const Vertex& v) {
    if (end_ == capacity_) [[unlikely]] {
      const Vertex copy = v;  // v may lie in the storage being moved
      Grow(1);
      *end_++ = copy;
      return;
    }
    *end_++ = v;
  }
  // Appends [first, last), which must not lie in this array.
  void Append(const Vertex* first, const Vertex* last) {
    const size_t count = static_cast<size_t>(last - first);
    if (count == 0) return;
    if (Room() < count) Grow(count);
    std::memcpy(static_cast<void*>(end_), first, count * sizeof(Vertex));
    end_ += count;
  }
  // Appends count vertices left unwritten for the caller and returns them;
  // count is no more than Room().
  Vertex* AppendInRoom(size_t count) {
    Vertex* at = end_;
    end_ += count;
    return at;
  }
  // Keeps the first count vertices (count <= size()).
  void Truncate(size_t count) { end_ = begin_ + count; }

 private:
  // Geometric growth, so that appends stay linear.
  void Grow(size_t extra) {
    const size_t need = size() + extra;
    const size_t doubled = 2 * capacity();
    Reallocate(doubled > need ? doubled : need);
  }
  void Reallocate(size_t count) {
    const size_t used = size();
    auto* storage = static_cast<Vertex*>(std::malloc(count * sizeof(Vertex)));
    if (storage == nullptr) throw std::bad_alloc();
    if (used != 0) std::memcpy(static_cast<void*>(storage), begin_, used * sizeof(Vertex));
    std::free(begin_);
    begin_ = storage;
    end_ = storage + used;
    capacity_ = storage + count;
  }

  Vertex* begin_ = nullptr;
  Vertex* end_ = nullptr;
  Vertex* capacity_ = nullptr;
};

}  // namespace qx::client::graphics
