// The private pool of 100 effect records kept for long-lived skill effects,
// and the release of one effect record.
#pragma once

#include <array>

namespace qx::world {

// The least of an effect record the release relies on.
struct EffectRecord {
  bool live = false;
  int type = 0;
  EffectRecord* owner = nullptr;
  int wheelCount = 0;  // live type-408 effects owned by this record
};

inline constexpr int kSkillEffectPoolSize = 100;
inline constexpr int kEffectTypeSkillWheel = 408;

// Releases one effect record so that it is no longer live; a type-408
// effect lowers its owner's wheel count (never below 0).
void FreeEffect(EffectRecord& effect);

// The pool, each slot released once before entry.
std::array<EffectRecord, kSkillEffectPoolSize>& SkillEffectPool();

// Releases every slot of the pool and clears its owner link.
void ResetSkillEffectPool();

}  // namespace qx::world
