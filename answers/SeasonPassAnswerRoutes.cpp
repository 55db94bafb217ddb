#include "answers/SeasonPassAnswerRoutes.h"

#include "ui/seasonpass/SeasonPassState.h"

namespace qx::network {

namespace {

// The handlers check their own sizes and ignore what is short.
int RouteSeasonPassData(const uint8_t* packet, int size, bool) {
  ui::seasonpass::ReceiveSeasonPassData(packet, size);
  return 1;
}
int RouteSeasonPassProgress(const uint8_t* packet, int size, bool) {
  ui::seasonpass::ReceiveSeasonPassProgress(packet, size);
  return 1;
}

constexpr AnswerRoute kSeasonPassRoutes[] = {
    {0xF3, 0xA4, 5, RouteSeasonPassData},
    {0xF3, 0xA5, 5, RouteSeasonPassProgress},
};

}  // namespace

std::span<const AnswerRoute> SeasonPassAnswerRoutes() { return kSeasonPassRoutes; }

}  // namespace qx::network
