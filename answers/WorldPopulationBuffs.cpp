// The buff rules of the population services, answered by the buff state system.
#include "answers/WorldPopulationServices.h"
#include "world/buffs/BuffGroups.h"
#include "world/buffs/BuffStateSystem.h"

namespace qx::network {

bool IWorldPopulationServices::IsBuffAccepted(int id) {
  if (const world::BuffScriptLoader* table = world::GetBuffScriptLoader())
    return table->GetBuffCategory(id) != world::kNoSuchBuffCategory;
  // With no table loaded the range alone decides: 1 and 205 pass, 0 and 206 fail.
  return id >= 1 && id <= 205;
}

std::vector<int> IWorldPopulationServices::ExclusiveBuffGroup(int id) {
  std::vector<int> members;
  world::GetBuffGroupMembers(id, members);
  // An id that yields no members forms its own group, so the result is never empty: an ungrouped 7
  // gives {7}.
  if (members.empty()) members.push_back(id);
  return members;
}

void IWorldPopulationServices::RegisterBuffTime(int id, int seconds) {
  // Without a time control the seconds are dropped, not queued; a control created later learns
  // nothing from this call.
  if (world::BuffTimeControl* times = world::GetBuffTimeControl()) times->RegisterBuffTime(id, seconds);
}

void IWorldPopulationServices::UnregisterBuffTime(int id) {
  if (world::BuffTimeControl* times = world::GetBuffTimeControl()) times->UnregisterBuffTime(id);
}

void IWorldPopulationServices::ClearHeroBuffValues(int id) {
  // Passing nullopt instead of a value record requests the clearing; without a value control the
  // call does nothing.
  if (world::BuffStateValueControl* values = world::GetBuffStateValueControl()) values->SetBuffValues(id, std::nullopt);
}

}  // namespace qx::network
