// The set of buff ids an object carries, ascending, with the marker of its
// owner. Every change asks the registered refresh hook to rebuild the buff
// icon bar for the owner (the bar itself only rebuilds for the hero).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace qx::world {

// Called after each change of an owned set; null (the default) does nothing.
using BuffRefreshHook = void (*)(const void* owner);
void SetBuffRefreshHook(BuffRefreshHook hook);
// While set, changes do not refresh anything (the program is ending).
void SetBuffRefreshSuspended(bool suspended);

class Buff {
 public:
  virtual ~Buff() = default;

  bool HasBuff(int id) const { return ids_.count(id) != 0; }
  bool HasAnyBuff() const { return !ids_.empty(); }
  bool Empty() const { return ids_.empty(); }
  int GetBuffCount() const { return static_cast<int>(ids_.size()); }
  // The id at position n in ascending order; 0 outside 0 .. count - 1.
  int GetBuffAt(int n) const;
  // The first listed id the set holds; 0 when none.
  int FindFirstActive(std::initializer_list<int> ids) const;
  // The name of the first held buff (ascending) whose table group is group.
  bool FindActiveBuffNameOfGroup(int group, std::string& name) const;

  // Inserts the id once; a refresh only when it was new.
  void RegisterBuff(int id);
  // Removes the id; a refresh only when it was present.
  void UnregisterBuff(int id);
  // Takes the members of the id's exclusive group off (a refresh each), a
  // refresh more, then registers the id.
  void RegisterExclusiveBuff(int id);
  // Removes every listed id the set holds (a refresh each), then refreshes once more.
  void UnregisterBuffs(const std::vector<int>& ids);
  void UnregisterBuffList(std::initializer_list<int> ids) { UnregisterBuffs(std::vector<int>(ids)); }
  // Empties the set and refreshes, also when it was empty.
  void ClearBuffs();

  void SetOwner(const void* owner) { owner_ = owner; }
  const void* Owner() const { return owner_; }

 private:
  void Refresh() const;

  std::set<int> ids_;
  const void* owner_ = nullptr;
};

}  // namespace qx::world
