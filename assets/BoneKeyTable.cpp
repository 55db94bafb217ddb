/*
 * Packs all keys of a bone into one block whose runs are found by offset. Since no pointer into
 * the block is stored, a copy is a plain byte copy and a move hands the block over, leaving the
 * source with zero actions.
 */
#include "assets/BoneKeyTable.h"

#include <cstring>
#include <utility>

namespace qx::assets {

BoneKeyTable::BoneKeyTable(const BoneKeyTable& other) : keys_(other.keys_), actions_(other.actions_) {
  if (other.block_ == nullptr) return;
  const size_t bytes = BlockBytes(keys_, actions_);
  block_ = std::make_unique_for_overwrite<std::byte[]>(bytes);
  std::memcpy(block_.get(), other.block_.get(), bytes);
}

BoneKeyTable& BoneKeyTable::operator=(const BoneKeyTable& other) {
  // The copy is complete before the move replaces this block, so a failed allocation leaves the
  // table as it was.
  if (this != &other) *this = BoneKeyTable(other);
  return *this;
}

BoneKeyTable::BoneKeyTable(BoneKeyTable&& other) noexcept
    : block_(std::move(other.block_)),
      keys_(std::exchange(other.keys_, 0)),
      actions_(std::exchange(other.actions_, 0)) {}

BoneKeyTable& BoneKeyTable::operator=(BoneKeyTable&& other) noexcept {
  if (this != &other) {
    block_ = std::move(other.block_);
    keys_ = std::exchange(other.keys_, 0);
    actions_ = std::exchange(other.actions_, 0);
  }
  return *this;
}

void BoneKeyTable::Layout(std::span<const int> keyCounts) {
  size_t total = 0;
  for (const int count : keyCounts) total += static_cast<size_t>(count > 0 ? count : 0);
  block_ = std::make_unique_for_overwrite<std::byte[]>(BlockBytes(total, keyCounts.size()));
  keys_ = total;
  actions_ = keyCounts.size();
  // Starts() works from block_ and keys_, so both are set before this line. Counts {2, 0, 3} give
  // starts 0, 2, 2, 5; the closing total lets the last action's length be found like the others. A
  // negative count takes no keys.
  uint32_t* starts = const_cast<uint32_t*>(Starts());
  uint32_t start = 0;
  for (size_t a = 0; a < keyCounts.size(); ++a) {
    starts[a] = start;
    start += static_cast<uint32_t>(keyCounts[a] > 0 ? keyCounts[a] : 0);
  }
  starts[keyCounts.size()] = start;
}

}  // namespace qx::assets
