// The clocks of the demo hero's life: every kHeroRegenEveryMs he gets
// kHeroRegenMana mana back, and kHeroRegenLife life while he rests (no blow
// or cast of his, and no monster's throw at him, for kHeroRestAfterMs), so a
// hero under the javelins wears down without potions, idle or fighting, and
// rests once the thrower is gone; at life 0 he dies, and kHeroRevivalMs later he comes back to life on the
// join cell with full life and mana (his money, bag and experience kept).
#pragma once

#include <cstdint>

namespace qx::demo {

inline constexpr int kHeroRegenEveryMs = 5000;
inline constexpr uint32_t kHeroRegenLife = 2, kHeroRegenMana = 2;
inline constexpr int kHeroRestAfterMs = 5000;
inline constexpr int kHeroRevivalMs = 5000;

class DemoHeroLife {
 public:
  // A world entry: alive and rested, the regeneration's clock from now.
  void Enter(int64_t nowMs);
  // A blow or cast of the hero's: no life back until he has rested again.
  void Fought(int64_t nowMs) { lastFightMs_ = nowMs; }
  // A monster's attack on him, whether it hurts or not: no rest under it either.
  void Attacked(int64_t nowMs) { lastFightMs_ = nowMs; }
  // His life reached 0: the revival is due kHeroRevivalMs later.
  void Died(int64_t nowMs) { revivalMs_ = nowMs + kHeroRevivalMs; }
  bool Dead() const { return revivalMs_ >= 0; }
  // True once, when the revival is due by nowMs (then he lives and rests).
  bool RevivalDue(int64_t nowMs);
  // True when a regeneration step is due by nowMs (never while dead);
  // `rested` says whether it gives life back too.
  bool RegenerationDue(int64_t nowMs, bool& rested);

 private:
  int64_t nextRegenMs_ = 0;
  int64_t lastFightMs_ = -kHeroRestAfterMs;
  int64_t revivalMs_ = -1;
};

}  // namespace qx::demo
