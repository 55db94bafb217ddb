/*
 * Sends the state question and the reward claim as one frame that differs only in its flag byte; a
 * flag other than the claim is logged as a state question.
 */
#include "net/requests/DailyRewardRequests.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"
#include "platform/ClientLogWrite.h"

namespace qx::network {

void SendRequestDailyReward(uint8_t claimFlag) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubDailyReward);
  packet.AddByte(claimFlag);
  packet.Send(SendPath::kPlain);
  ClientLogWrite(claimFlag == kDailyRewardClaim ? "[DAILY] claim sent\r\n" : "[DAILY] state asked\r\n");
}

}  // namespace qx::network
