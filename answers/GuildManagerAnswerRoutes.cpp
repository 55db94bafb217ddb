/*
 * Adapts the receive functions of the guild manager state to the router's handler signature: the
 * enciphered flag is dropped and the result is always 1.
 */
#include "answers/GuildManagerAnswerRoutes.h"

#include "ui/guild/GuildManagerState.h"

namespace qx::network {

namespace {

// The handlers check their own sizes and ignore short packets.
int RouteGuildManagerInfo(const uint8_t* packet, int size, bool) {
  ui::guild::ReceiveGuildManagerInfo(packet, size);
  return 1;
}
int RouteGuildRankingList(const uint8_t* packet, int size, bool) {
  ui::guild::ReceiveGuildRankingList(packet, size);
  return 1;
}
int RouteGuildGardenInfo(const uint8_t* packet, int size, bool) {
  ui::guild::ReceiveGuildGardenInfo(packet, size);
  return 1;
}

// The minimum is one byte past the sub-code at byte 3 of a C1 frame; shorter frames give 0.
constexpr AnswerRoute kGuildManagerRoutes[] = {
    {0xF3, 0xA8, 5, RouteGuildManagerInfo},
    {0xF3, 0xA9, 5, RouteGuildRankingList},
    {0xF3, 0xB6, 5, RouteGuildGardenInfo},
};

}  // namespace

std::span<const AnswerRoute> GuildManagerAnswerRoutes() { return kGuildManagerRoutes; }

}  // namespace qx::network
