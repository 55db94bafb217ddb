/*
 * Sends the two look-ups of the kill log and the character overview, and hands the result of the
 * send back to the caller.
 */
#include "net/requests/PvpRecordRequests.h"

#include <algorithm>

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

namespace {

constexpr size_t kOverviewNameBytes = 10;

}  // namespace

int SendRequestKillLog() {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubKillLog);
  packet.AddByte(0);
  return packet.Send(SendPath::kPlain);
}

int SendRequestCharacterOverview(const std::string& name) {
  // Zeroed first, so a name of 4 characters leaves 6 zero bytes behind it; a longer name is cut at
  // 10.
  char field[kOverviewNameBytes] = {};
  std::copy_n(name.data(), std::min(name.size(), kOverviewNameBytes), field);
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubCharacterOverview);
  packet.AddData(field, kOverviewNameBytes);
  return packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
