// The keys of one bone for every action of its model, held in one block per
// kind of key, with light read-only views of each action's runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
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

// Three runs of one block, each in the order of the actions: the
// quaternions of every action, the positions, then the rotations, and after
// them where each action's keys start. The rotations of all actions lie
// together, so their quaternions are built in one pass; the one block is one
// allocation for a bone however many actions it has, and its keys start
// unset (every key is written right after the table is laid out). Copies and
// moves keep their keys (runs are found through offsets, never stored
// pointers).
class BoneKeyTable {
 public:
  BoneKeyTable() = default;
  BoneKeyTable(const BoneKeyTable& other);
  BoneKeyTable& operator=(const BoneKeyTable& other);
  BoneKeyTable(BoneKeyTable&& other) noexcept;
  BoneKeyTable& operator=(BoneKeyTable&& other) noexcept;
  ~BoneKeyTable() = default;

  // Number of actions laid out.
  size_t size() const { return actions_; }
  bool empty() const { return size() == 0; }
  // The runs of one action; action must be below size().
  BoneActionKeys operator[](size_t action) const {
    const size_t start = Starts()[action];
    const size_t count = Starts()[action + 1] - start;
    return {{Keys3() + start, count}, {Keys3() + KeyCount() + start, count}, {Quaternions4() + start, count}};
  }
  // Keys of all actions together.
  size_t KeyCount() const { return keys_; }

  // Lays out one action per entry of keyCounts with that many keys each; the
  // keys are unset until the caller writes them.
  void Layout(std::span<const int> keyCounts);
  // The runs of one action, for filling.
  std::span<Vector3> Positions(size_t action) { return {Keys3() + Starts()[action], RunLength(action)}; }
  std::span<Vector3> Rotations(size_t action) { return {Keys3() + KeyCount() + Starts()[action], RunLength(action)}; }
  std::span<Vector4> Quaternions(size_t action) { return {Quaternions4() + Starts()[action], RunLength(action)}; }
  // The rotations and quaternions of every action, in the order of the actions.
  std::span<const Vector3> AllRotations() const { return {Keys3() + KeyCount(), KeyCount()}; }
  std::span<Vector4> AllQuaternions() { return {Quaternions4(), KeyCount()}; }

 private:
  static_assert(sizeof(Vector3) == 12 && sizeof(Vector4) == 16 && alignof(Vector4) <= 4);
  // Bytes of a block for keys keys of actions actions.
  static size_t BlockBytes(size_t keys, size_t actions) {
    return keys * (sizeof(Vector4) + 2 * sizeof(Vector3)) + (actions + 1) * sizeof(uint32_t);
  }
  Vector4* Quaternions4() const { return reinterpret_cast<Vector4*>(block_.get()); }
  Vector3* Keys3() const { return reinterpret_cast<Vector3*>(block_.get() + keys_ * sizeof(Vector4)); }
  // The first key of each action, then the total; null before a layout.
  const uint32_t* Starts() const {
    return reinterpret_cast<const uint32_t*>(block_.get() + keys_ * (sizeof(Vector4) + 2 * sizeof(Vector3)));
  }
  size_t RunLength(size_t action) const { return Starts()[action + 1] - Starts()[action]; }

  std::unique_ptr<std::byte[]> block_;
  size_t keys_ = 0;
  size_t actions_ = 0;
};

}  // namespace qx::assets
