// When a held key acts: on its press, then after a delay at a fixed rate,
// never on every frame it happens to be held.
#pragma once

#include <cstdint>

namespace qx::framework {

inline constexpr uint32_t kKeyRepeatDelayMs = 500;
inline constexpr uint32_t kKeyRepeatIntervalMs = 33;

class KeyRepeatGate {
 public:
  // pressed: the key went down this frame; held: it is held since an
  // earlier frame. True when the key acts now.
  bool Fires(int key, bool pressed, bool held, uint32_t nowMs);
  // Forgets the held key (its next press acts at once).
  void Reset() { key_ = -1; }

 private:
  int key_ = -1;
  uint32_t dueMs_ = 0;
};

}  // namespace qx::framework
