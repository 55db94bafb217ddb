/*
 * Keeps a fixed array of effect objects in which a slot is free exactly when its Live is 0. A
 * creator first asks ClaimsEffect, then takes a slot from GetFreeSlot; searches and removals
 * compare type, owner and sub-type. Release and per-type update are callbacks that the effect
 * system registers.
 */
#include "world/SkillEffectPool.h"

#include "world/CharacterLookup.h"

namespace qx::world {

namespace {

struct Claim {
  int type;
  int firstSubType;  // -1: any
  int lastSubType;
};
constexpr Claim kClaims[] = {
    {356, 0, 0}, {360, 0, 0}, {410, -1, -1}, {411, 0, 1}, {533, -1, -1}, {32039, -1, -1}, {32077, 0, 0}, {32089, -1, -1},
};

}  // namespace

// No release callback is registered yet, so Free just clears the live flag here.
CSkillEffectMgr::CSkillEffectMgr() {
  for (OBJECT& slot : slots_) {
    Free(slot);
    slot.Live = 0;
    slot.Owner = nullptr;
  }
}

void CSkillEffectMgr::SetEffectSystem(UpdateByType update, Release release) {
  update_ = std::move(update);
  release_ = std::move(release);
}

// The callback runs before Live is cleared, so it still sees the effect as it was while in use.
void CSkillEffectMgr::Free(OBJECT& effect) {
  if (release_) release_(effect);
  effect.Live = 0;
}

bool CSkillEffectMgr::ClaimsEffect(int type, int subType, const void* owner) const {
  if (Hero == nullptr || owner == nullptr || owner != &Hero->Object) return false;
  // The first row with the type decides. Type 411 is claimed for sub-types 0 and 1 but not 2,
  // while 410 is claimed for any.
  for (const Claim& c : kClaims) {
    if (c.type != type) continue;
    return c.firstSubType < 0 || (subType >= c.firstSubType && subType <= c.lastSubType);
  }
  return false;
}

OBJECT& CSkillEffectMgr::GetFreeSlot() {
  for (OBJECT& slot : slots_)
    if (slot.Live == 0) return slot;
  return slots_.back();
}

bool CSkillEffectMgr::Matches(const OBJECT& o, int type, const void* owner, int subType) {
  return o.Live != 0 && o.Type == type && o.Owner == owner && (subType == -1 || o.SubType == subType);
}

void CSkillEffectMgr::RemoveByType(int type) {
  for (OBJECT& slot : slots_)
    if (slot.Live != 0 && slot.Type == type) Free(slot);
}

bool CSkillEffectMgr::RemoveByTypeAndOwner(int type, const void* owner, int subType) {
  bool freed = false;
  for (OBJECT& slot : slots_) {
    if (!Matches(slot, type, owner, subType)) continue;
    Free(slot);
    freed = true;
  }
  return freed;
}

bool CSkillEffectMgr::FindByTypeAndOwner(int type, const void* owner, int& index) const {
  for (int i = 0; i < kSlots; ++i) {
    if (Matches(slots_[static_cast<size_t>(i)], type, owner, -1)) {
      index = i;
      return true;
    }
  }
  index = kSlots;
  return false;
}

bool CSkillEffectMgr::HasEffect(int type, const void* owner, int subType) const {
  for (const OBJECT& slot : slots_)
    if (Matches(slot, type, owner, subType)) return true;
  return false;
}

void CSkillEffectMgr::UpdateAll() {
  if (!update_) return;
  for (int i = 0; i < kSlots; ++i) {
    OBJECT& slot = slots_[static_cast<size_t>(i)];
    // Live is read when the loop reaches the slot: an effect created during the pass in a later
    // slot is updated in this pass, one in an earlier slot waits for the next.
    if (slot.Live != 0) update_(slot, i);
  }
}

CSkillEffectMgr& GetSkillEffectMgr() {
  static CSkillEffectMgr pool;
  return pool;
}

}  // namespace qx::world
