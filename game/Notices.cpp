#include "game/Notices.h"

namespace qx::game {

namespace {

constexpr size_t kMaxPending = 16;

std::vector<Notice>& Pending() {
  static std::vector<Notice> notices;
  return notices;
}

}  // namespace

int32_t CreateNotice(const char* text, int32_t style) {
  if (text == nullptr) return 0;
  std::vector<Notice>& notices = Pending();
  if (notices.size() >= kMaxPending) notices.erase(notices.begin());
  notices.push_back({text, style});
  return 1;
}

const std::vector<Notice>& PendingNotices() { return Pending(); }

void ClearNotices() { Pending().clear(); }

}  // namespace qx::game
