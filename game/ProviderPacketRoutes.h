// Where the answers that the script windows' data providers parse
// themselves go: the event list, the ranking answers and the season pass of
// head 0xF3, and the NPC conversation of the JSON route.
#pragma once

#include <cstdint>
#include <string>

#include "net/answers/HeroStateServices.h"
#include "net/answers/JsonMessages.h"

namespace qx::game {

// True when the consumer is one of the providers (the packet was handed on).
bool HandPacketToProvider(network::PacketConsumer consumer, const uint8_t* packet, int size);

// The JSON route's services over the NPC-talk provider.
class NpcTalkJsonServices : public network::IJsonMessageServices {
 public:
  std::string TakeNpcTalk(const network::JsonMessageRecord& message) override;
};

}  // namespace qx::game
