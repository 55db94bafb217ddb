#include "answers/DailyRewardAnswerRoutes.h"

#include "ui/daily/DailyRewardState.h"

namespace qx::network {

namespace {

// The state checks its own size and ignores a short answer.
int RouteDailyRewardState(const uint8_t* packet, int size, bool) {
  ui::daily::ReceiveDailyRewardState(packet, size);
  return 1;
}

constexpr AnswerRoute kDailyRewardRoutes[] = {
    {0xF3, 0xDA, 5, RouteDailyRewardState},
};

}  // namespace

std::span<const AnswerRoute> DailyRewardAnswerRoutes() { return kDailyRewardRoutes; }

}  // namespace qx::network
