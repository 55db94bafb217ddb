// The per-item permission table the server fills with its "ITEM_MOVE"
// message: for an item type whether it may be dropped, sold, traded and put
// into the vault. It lives for the whole run; a new entry replaces the old
// one and none is ever removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace qx::world {

struct ItemMovePermission {
  bool drop = false;
  bool sell = false;
  bool trade = false;
  bool vault = false;
  bool operator==(const ItemMovePermission&) const = default;
};

class ItemMovePermissions {
 public:
  static ItemMovePermissions& Instance();
  void Set(int32_t index, const ItemMovePermission& permission);
  // False (out untouched) when the index has no entry.
  bool Find(int32_t index, ItemMovePermission& out) const;
  size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::unordered_map<int32_t, ItemMovePermission> table_;
};

}  // namespace qx::world
