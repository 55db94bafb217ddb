#include "net/requests/SeasonPassRequests.h"

#include <algorithm>
#include <cstdint>

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

bool SendSeasonPassClaim(const std::string& key) {
  if (key.empty()) return false;
  uint8_t field[kSeasonPassClaimKeyBytes + 1] = {};
  std::copy_n(key.begin(), std::min(key.size(), kSeasonPassClaimKeyBytes), field);
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubSeasonPassClaim);
  packet.AddData(field, sizeof(field));
  packet.Send(SendPath::kPlain);
  return true;
}

}  // namespace qx::network
