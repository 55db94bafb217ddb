#include "answers/PartySearchAnswerRoutes.h"

#include "ui/party/PartySearchState.h"

namespace qx::network {

namespace {

// The handler reads only what the frame holds.
int RoutePartySearch(const uint8_t* packet, int size, bool) {
  ui::party::ReceivePartySearch(packet, size);
  return 1;
}

constexpr AnswerRoute kPartySearchRoutes[] = {
    {0xF3, 0xD5, 5, RoutePartySearch},
};

}  // namespace

std::span<const AnswerRoute> PartySearchAnswerRoutes() { return kPartySearchRoutes; }

}  // namespace qx::network
