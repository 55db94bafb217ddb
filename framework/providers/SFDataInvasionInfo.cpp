/*
 * Keeps a sorted list of invasions and, inside each, a list of monster counts. SetInvasion and
 * SetMonster share one look-up that adds a missing row, so either may create an invasion.
 * SetInvasion empties the row's counts, so the counts have to follow it to be kept. The version
 * rises when an update is stored or Tick moves a countdown.
 */
#include "framework/providers/SFDataInvasionInfo.h"

#include <algorithm>

namespace qx::framework {

SFDataInvasionInfo& SFDataInvasionInfo::Instance() {
  static SFDataInvasionInfo instance;
  return instance;
}

InvasionInfoRow* SFDataInvasionInfo::FindOrInsert(int index) {
  const auto byIndex = [](const InvasionInfoRow& row, int wanted) { return row.index < wanted; };
  // The binary search relies on ascending order, and inserting at the spot it finds keeps that
  // order: with rows 2 and 7, index 5 goes in before 7. The returned pointer lasts only until the
  // next insertion.
  auto at = std::lower_bound(invasions_.begin(), invasions_.end(), index, byIndex);
  if (at != invasions_.end() && at->index == index) return &*at;
  if (invasions_.size() >= kMaxInvasionRows) return nullptr;
  InvasionInfoRow row;
  row.index = index;
  at = invasions_.insert(at, std::move(row));
  return &*at;
}

void SFDataInvasionInfo::SetInvasion(int index, int seconds, const std::string& name) {
  if (index < 0) return;
  InvasionInfoRow* row = FindOrInsert(index);
  if (row == nullptr) return;
  row->name = name;
  row->time_remaining = seconds;
  row->monsters.clear();
  ++version_;
}

void SFDataInvasionInfo::SetMonster(int index, int monster, int kill, int remaining) {
  if (index < 0 || monster < 0) return;
  InvasionInfoRow* row = FindOrInsert(index);
  if (row == nullptr) return;
  auto found = std::find_if(row->monsters.begin(), row->monsters.end(),
                            [monster](const InvasionMonsterRow& m) { return m.monster_index == monster; });
  if (found == row->monsters.end()) {
    if (row->monsters.size() >= kMaxMonstersPerInvasion) return;
    row->monsters.push_back({monster, 0, 0});
    found = row->monsters.end() - 1;
  }
  found->monster_kill = kill;
  found->remaining = remaining;
  ++version_;
}

bool SFDataInvasionInfo::Tick() {
  if (!clock_.Due()) return false;
  bool changed = false;
  // Step stands left of the or so that it runs for each row; with changed first, the rows after
  // the first one that moved would be skipped.
  for (InvasionInfoRow& row : invasions_) changed = ProviderCountdown::Step(row.time_remaining) || changed;
  if (changed) ++version_;
  return changed;
}

int SFDataInvasionInfo::GetActiveCount() const {
  return static_cast<int>(
      std::count_if(invasions_.begin(), invasions_.end(), [](const InvasionInfoRow& row) { return row.time_remaining > 0; }));
}

}  // namespace qx::framework
