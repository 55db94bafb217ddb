// The private pool of 100 effect objects kept for a few long-lived skill
// effects of the hero, so that they never compete with the shared effect
// pool. The effect system asks it on each creation whether it claims the
// effect, and walks its slots beside its own in updates, searches, removals
// and drawing.
#pragma once

#include <array>
#include <functional>

#include "world/character/CharacterRecords.h"

namespace qx::world {

class CSkillEffectMgr {
 public:
  static constexpr int kSlots = 100;

  CSkillEffectMgr();
  virtual ~CSkillEffectMgr() = default;

  // True for the hero's own effects of the claimed types and sub-types; the
  // other creation arguments are not looked at.
  bool ClaimsEffect(int type, int subType, const void* owner) const;
  // The first free slot; with all 100 live the last one, which is live, so
  // the caller's creation does nothing.
  OBJECT& GetFreeSlot();
  void RemoveByType(int type);
  // Frees every live slot of the type and owner (and the sub-type, -1 any); true when one was freed.
  bool RemoveByTypeAndOwner(int type, const void* owner, int subType);
  // The first live slot of the type and owner; index 100 when none.
  bool FindByTypeAndOwner(int type, const void* owner, int& index) const;
  bool HasEffect(int type, const void* owner, int subType) const;
  OBJECT& GetSlot(int index) { return slots_[static_cast<size_t>(index)]; }
  // Every live slot in index order through the effect system's per-type update.
  void UpdateAll();

  // The effect system's per-type update and release of one effect; until it
  // is registered a slot is only released (its live flag cleared).
  using UpdateByType = std::function<void(OBJECT& effect, int index)>;
  using Release = std::function<void(OBJECT& effect)>;
  void SetEffectSystem(UpdateByType update, Release release);

 private:
  void Free(OBJECT& effect);
  static bool Matches(const OBJECT& o, int type, const void* owner, int subType);

  std::array<OBJECT, kSlots> slots_;
  UpdateByType update_;
  Release release_;
};

CSkillEffectMgr& GetSkillEffectMgr();

}  // namespace qx::world
