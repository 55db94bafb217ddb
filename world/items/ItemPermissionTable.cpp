/*
 * Keeps the permissions in one map behind a mutex, in a single instance created on first use, so
 * that Set and Find may run on different threads.
 */
#include "world/items/ItemPermissionTable.h"

namespace qx::world {

ItemMovePermissions& ItemMovePermissions::Instance() {
  static ItemMovePermissions table;
  return table;
}

void ItemMovePermissions::Set(int32_t index, const ItemMovePermission& permission) {
  const std::lock_guard<std::mutex> lock(mutex_);
  table_[index] = permission;
}

bool ItemMovePermissions::Find(int32_t index, ItemMovePermission& out) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = table_.find(index);
  if (found == table_.end()) return false;
  // Copied while the lock is held; a later Set does not alter the caller's copy.
  out = found->second;
  return true;
}

size_t ItemMovePermissions::Count() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return table_.size();
}

}  // namespace qx::world
