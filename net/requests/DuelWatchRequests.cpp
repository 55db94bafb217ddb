/*
 * Sends the join and leave frames through one builder, after a range check that both senders make
 * first.
 */
#include "net/requests/DuelWatchRequests.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/DuelPetRequests.h"
#include "world/session/DuelState.h"

namespace qx::network {

namespace {

void SendChannelRequest(uint8_t sub, int channel) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kDuelHead);
  packet.AddByte(sub);
  packet.AddByte(static_cast<uint8_t>(channel));
  packet.Send(SendPath::kEncrypted);
}

// The check has to come before the cast to a byte, which would turn -1 into channel 255.
bool IsChannel(int channel) { return channel >= 0 && channel < world::kDuelChannels; }

}  // namespace

void SendRequestDuelWatchJoin(int channel) {
  if (IsChannel(channel)) SendChannelRequest(kSubDuelWatchJoin, channel);
}

void SendRequestDuelWatchLeave(int channel) {
  if (IsChannel(channel)) SendChannelRequest(kSubDuelWatchLeave, channel);
}

}  // namespace qx::network
