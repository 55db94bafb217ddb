/*
 * Adapts the two HTML panel receivers to the dispatcher's handler signature: each wrapper drops
 * the enciphered flag, passes on the whole frame with its size as size_t, and returns 1 whatever
 * the panel makes of it.
 */
#include "answers/PvpRecordAnswerRoutes.h"

#include "html/PvpRecordPanels.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

namespace {

int ReceiveKillLogAnswer(const uint8_t* packet, int size, bool) {
  qxrml::ReceiveKillLog(packet, static_cast<size_t>(size));
  return 1;
}

int ReceiveCharacterOverviewAnswer(const uint8_t* packet, int size, bool) {
  qxrml::ReceiveCharacterOverview(packet, static_cast<size_t>(size));
  return 1;
}

// Shorter or other frames reach the panels, which ignore them.
constexpr AnswerRoute kPvpRecordRoutes[] = {
    {kCharacterHead, kSubKillLog, 5, ReceiveKillLogAnswer},
    {kCharacterHead, kSubCharacterOverview, 5, ReceiveCharacterOverviewAnswer},
};

}  // namespace

std::span<const AnswerRoute> PvpRecordAnswerRoutes() { return kPvpRecordRoutes; }

}  // namespace qx::network
