#include "framework/KeyRepeatGate.h"

namespace qx::framework {

bool KeyRepeatGate::Fires(int key, bool pressed, bool held, uint32_t nowMs) {
  if (pressed) {
    key_ = key;
    dueMs_ = nowMs + kKeyRepeatDelayMs;
    return true;
  }
  if (!held) {
    if (key_ == key) key_ = -1;
    return false;
  }
  if (key_ != key) {
    // Held, but its press went elsewhere (or another key took over): it
    // starts repeating only after the delay.
    key_ = key;
    dueMs_ = nowMs + kKeyRepeatDelayMs;
    return false;
  }
  // The difference as a signed value survives the tick's wrap.
  if (static_cast<int32_t>(nowMs - dueMs_) < 0) return false;
  dueMs_ = nowMs + kKeyRepeatIntervalMs;
  return true;
}

}  // namespace qx::framework
