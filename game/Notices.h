// In-game notices: short texts with a colour or style value shown over the
// game view; until the notice panel exists they wait in a bounded queue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::game {

struct Notice {
  std::string text;
  int32_t style = 0;
};

// Queues a notice (the oldest is dropped beyond 16); returns 1, or 0 for a null text.
int32_t CreateNotice(const char* text, int32_t style);
// The notices waiting to be shown, oldest first.
const std::vector<Notice>& PendingNotices();
// Forgets the waiting notices.
void ClearNotices();

}  // namespace qx::game
