/*
 * Sends the reward claims and the premium activation; the two claim overloads are told apart by
 * their arguments and use different sub-codes.
 */
#include "net/requests/SeasonPassRequests.h"

#include <algorithm>
#include <cstdint>

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

bool SendSeasonPassClaim(const std::string& key) {
  if (key.empty()) return false;
  // One byte longer than the longest key copied, so even a key of 64 bytes or more is followed by
  // a zero. With the 4 bytes before it the frame has 69.
  uint8_t field[kSeasonPassClaimKeyBytes + 1] = {};
  std::copy_n(key.begin(), std::min(key.size(), kSeasonPassClaimKeyBytes), field);
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubSeasonPassClaim);
  packet.AddData(field, sizeof(field));
  packet.Send(SendPath::kPlain);
  return true;
}

void SendSeasonPassClaim(int level, int track) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubSeasonRewardClaim);
  packet.AddByte(static_cast<uint8_t>(level));
  packet.AddByte(static_cast<uint8_t>(track));
  packet.Send(SendPath::kPlain);
}

void SendSeasonPassPremium() {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubSeasonPremium);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
