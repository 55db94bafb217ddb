/*
 * Keeps a sorted set of buff ids and, on changes, calls one process-wide hook with the set's
 * owner. The mutators edit ids_ first and then go through Refresh, so a hook that reads the set
 * sees the new content. The lookup functions only read and never call the hook.
 */
#include "world/character/Buff.h"

#include <iterator>

#include "world/buffs/BuffGroups.h"
#include "world/buffs/BuffStateSystem.h"

namespace qx::world {

namespace {
BuffRefreshHook g_refreshHook = nullptr;
bool g_refreshSuspended = false;
}  // namespace

void SetBuffRefreshHook(BuffRefreshHook hook) { g_refreshHook = hook; }
void SetBuffRefreshSuspended(bool suspended) { g_refreshSuspended = suspended; }

void Buff::Refresh() const {
  // A change made while suspended is not queued: lifting the suspension calls nothing until the
  // next change.
  if (owner_ == nullptr || g_refreshSuspended || g_refreshHook == nullptr) return;
  g_refreshHook(owner_);
}

int Buff::GetBuffAt(int n) const {
  if (n < 0 || n >= GetBuffCount()) return 0;
  return *std::next(ids_.begin(), n);
}

int Buff::FindFirstActive(std::initializer_list<int> ids) const {
  for (int id : ids) {
    if (HasBuff(id)) return id;
  }
  return 0;
}

bool Buff::FindActiveBuffNameOfGroup(int group, std::string& name) const {
  const BuffScriptLoader* loader = GetBuffScriptLoader();
  if (loader == nullptr) return false;
  for (int id : ids_) {
    const BuffInfo info = loader->GetBuffInfo(id);
    if (info.Group == group) {
      name = info.Name;
      return true;
    }
  }
  return false;
}

void Buff::RegisterBuff(int id) {
  if (!ids_.insert(id).second) return;
  Refresh();
}

void Buff::UnregisterBuff(int id) {
  if (ids_.erase(id) == 0) return;
  Refresh();
}

void Buff::RegisterExclusiveBuff(int id) {
  std::vector<int> members;
  GetBuffGroupMembers(id, members);
  // With one other member held and id not yet in the set, the hook runs three times: for the
  // removal, for the extra call and inside RegisterBuff.
  for (int member : members) {
    if (ids_.erase(member) != 0) Refresh();
  }
  Refresh();
  RegisterBuff(id);
}

void Buff::UnregisterBuffs(const std::vector<int>& ids) {
  for (int id : ids) {
    if (ids_.erase(id) != 0) Refresh();
  }
  Refresh();
}

void Buff::ClearBuffs() {
  ids_.clear();
  Refresh();
}

}  // namespace qx::world
