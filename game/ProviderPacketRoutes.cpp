#include "game/ProviderPacketRoutes.h"

#include "framework/providers/SFDataEventInfo.h"
#include "framework/providers/SFDataNpcTalk.h"
#include "framework/providers/SFDataRanking.h"
#include "framework/providers/SFDataSeasonPass.h"

namespace qx::game {

bool HandPacketToProvider(network::PacketConsumer consumer, const uint8_t* packet, int size) {
  using network::PacketConsumer;
  switch (consumer) {
    case PacketConsumer::RankingFirst:
      framework::SFDataRanking::Instance().ApplyTabRows(packet, size);
      return true;
    case PacketConsumer::RankingSecond:
      framework::SFDataRanking::Instance().ApplyTabCount(packet, size);
      return true;
    case PacketConsumer::RankingThird:
      framework::SFDataRanking::Instance().ApplyPreview(packet, size);
      return true;
    case PacketConsumer::EventInformation:
      framework::SFDataEventInfo::Instance().ApplyEventList(packet, size);
      return true;
    case PacketConsumer::SeasonPass:
      framework::SFDataSeasonPass::Instance().ApplySeasonPass(packet, size);
      return true;
    default:
      return false;
  }
}

std::string NpcTalkJsonServices::TakeNpcTalk(const network::JsonMessageRecord& message) {
  framework::SFDataNpcTalk& talk = framework::SFDataNpcTalk::Instance();
  if (!talk.HandleNpcTalkText(message.RawText())) return {};
  return talk.GetWindowId();
}

}  // namespace qx::game
