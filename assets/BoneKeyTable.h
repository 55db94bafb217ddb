// The keys of one bone for every action of its model, held in one block per
// kind of key, with light read-only views of each action's runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace qx::assets {

using Vector3 = std::array<float, 3>;
using Vector4 = std::array<float, 4>;

// A run of keys inside a bone's key table. It stays valid while the table it
// came from lives and is not laid out again.
template <class T>
class KeyRun {
 public:
  KeyRun() = default;
  KeyRun(const T* data, size_t size) : data_(data), size_(size) {}

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T* data() const { return data_; }
  const T& operator[](size_t index) const { return data_[index]; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  const T& front() const { return data_[0]; }
  const T& back() const { return data_[size_ - 1]; }

 private:
  const T* data_ = nullptr;
  size_t size_ = 0;
};

// The keys of one bone for one action, NumKeys of that action each.
struct BoneActionKeys {
  KeyRun<Vector3> Positions;
  KeyRun<Vector3> Rotations;  // Euler angles in radians
  KeyRun<Vector4> Quaternions;  // computed from Rotations
};

// Hands out storage whose elements start unset: every key is written right
// after the table is laid out, so clearing it first would be wasted work.
template <class T>
struct UnsetStorageAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetStorageAllocator<U>;
  };
  UnsetStorageAllocator() = default;
  template <class U>
  UnsetStorageAllocator(const UnsetStorageAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// Three blocks, each in the order of the actions: the positions of every
// action, their rotations, and the quaternions. The rotations of all actions
// lie together, so their quaternions are built in one pass. Copies and moves
// keep their keys (runs are found through offsets, never stored pointers).
class BoneKeyTable {
 public:
  // Number of actions laid out.
  size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
  bool empty() const { return size() == 0; }
  // The runs of one action; action must be below size().
  BoneActionKeys operator[](size_t action) const {
    const size_t start = starts_[action];
    const size_t count = starts_[action + 1] - start;
    return {{keys3_.data() + start, count},
            {keys3_.data() + KeyCount() + start, count},
            {quaternions_.data() + start, count}};
  }
  // Keys of all actions together.
  size_t KeyCount() const { return quaternions_.size(); }

  // Lays out one action per entry of keyCounts with that many keys each; the
  // keys are unset until the caller writes them.
  void Layout(std::span<const int> keyCounts);
  // The runs of one action, for filling.
  std::span<Vector3> Positions(size_t action) { return {keys3_.data() + starts_[action], RunLength(action)}; }
  std::span<Vector3> Rotations(size_t action) {
    return {keys3_.data() + KeyCount() + starts_[action], RunLength(action)};
  }
  std::span<Vector4> Quaternions(size_t action) { return {quaternions_.data() + starts_[action], RunLength(action)}; }
  // The rotations and quaternions of every action, in the order of the actions.
  std::span<const Vector3> AllRotations() const { return {keys3_.data() + KeyCount(), KeyCount()}; }
  std::span<Vector4> AllQuaternions() { return {quaternions_.data(), quaternions_.size()}; }

 private:
  size_t RunLength(size_t action) const { return starts_[action + 1] - starts_[action]; }

  std::vector<uint32_t> starts_;  // first key of each action, then the total
  std::vector<Vector3, UnsetStorageAllocator<Vector3>> keys3_;  // positions, then rotations
  std::vector<Vector4, UnsetStorageAllocator<Vector4>> quaternions_;
};

}  // namespace qx::assets
