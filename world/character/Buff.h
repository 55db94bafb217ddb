// The set of buff ids an object carries, with the marker of its owner.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>

namespace qx::world {

class Buff {
 public:
  // True when the set holds the id.
  bool HasBuff(int id) const { return ids_.count(id) != 0; }
  // Inserts the id once.
  void RegisterBuff(int id) { ids_.insert(id); }
  // Removes the id when present.
  void UnregisterBuff(int id) { ids_.erase(id); }
  // Removes every listed id the set holds.
  void UnregisterBuffList(std::initializer_list<int> ids) {
    for (int id : ids) ids_.erase(id);
  }
  // Empties the set.
  void ClearBuffs() { ids_.clear(); }
  bool Empty() const { return ids_.empty(); }

  void SetOwner(const void* owner) { owner_ = owner; }
  const void* Owner() const { return owner_; }

 private:
  std::set<int> ids_;
  const void* owner_ = nullptr;
};

}  // namespace qx::world
