/*
 * Moves server answers into the singleton data providers that the script windows read. Some
 * packets go over raw for the provider to parse, while the jewel bank, reset and guild answers
 * arrive already read and are only reshaped into the provider's row types. The reset answer goes
 * one step further: it is stored, read back and shown on the HUD panel. The NPC talk methods hand
 * over the JSON text, then look up or open the script window it leads to.
 */
#include "game/ProviderPacketRoutes.h"

#include <cstring>

#include "framework/providers/SFDataEventInfo.h"
#include "framework/providers/SFDataGuildInfo.h"
#include "framework/providers/SFDataJewelBank.h"
#include "framework/providers/SFDataNpcTalk.h"
#include "framework/providers/SFDataRanking.h"
#include "framework/providers/SFDataResetInfo.h"
#include "framework/providers/SFDataSeasonPass.h"
#include "script/ScriptWindowManager.h"
#include "ui/GMResetManager.h"

namespace qx::game {

// True means only that a provider was given the packet, not that its content was accepted. A
// consumer without a case gives false, which leaves the packet to the caller.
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

void HandJewelBankToProvider(const std::string& title, const std::string& summary,
                             const std::vector<network::JewelBankRow>& rows) {
  framework::SFDataJewelBank& bank = framework::SFDataJewelBank::Instance();
  bank.SetTitle(title);
  bank.SetSummary(summary);
  std::vector<framework::JewelBankEntry> entries;
  entries.reserve(rows.size());
  for (const network::JewelBankRow& row : rows) {
    // A negative count is stored as 0, so a row with count -3 appears as an empty stock.
    entries.push_back({row.jewelIndex, row.name, row.type, row.level, row.count < 0 ? 0 : row.count});
  }
  bank.SetRows(std::move(entries));
}

void HandResetInfoToProvider(const network::ResetRequirements& requirements, bool master) {
  // A short answer is tolerated: a value past the end of the list reads as 0 instead of indexing
  // out of range.
  const auto value = [&requirements](size_t i) {
    return i < requirements.values.size() ? requirements.values[i] : 0u;
  };
  framework::ResetRecordValues values;
  values.current = static_cast<int32_t>(value(0));
  values.max = static_cast<int32_t>(value(1));
  values.min_level = static_cast<int32_t>(value(2));
  // From here the positions depend on the kind of record. A master record has min_reset at 3,
  // which moves money, item and points to 4, 5 and 6; a plain record has them at 3, 4 and 5. The
  // calls to next++ must therefore stay in this order.
  size_t next = 3;
  if (master) values.min_reset = static_cast<int32_t>(value(next++));
  values.req_money = value(next++);
  values.reward_item = static_cast<int32_t>(value(next++));
  values.reward_point = static_cast<int32_t>(value(next));
  int32_t indexes[10];
  int32_t counts[10];
  for (size_t i = 0; i < 10; ++i) {
    indexes[i] = static_cast<int32_t>(requirements.itemIds[i]);
    counts[i] = static_cast<int32_t>(requirements.counts[i]);
  }
  framework::SFDataResetInfo& resets = framework::SFDataResetInfo::Instance();
  // The store has to come before the read-back below, otherwise the panel would show the record of
  // the previous answer.
  if (master) {
    resets.SetMasterResetInfo(values, indexes, counts, 10);
  } else {
    resets.SetResetInfo(values, indexes, counts, 10);
  }
  // The HUD's reset panel shows the record as the provider kept it.
  const framework::ResetRecord& kept = master ? resets.GetMasterResetInfo() : resets.GetResetInfo();
  // The panel's record has no field filled from reward_item; the reward item stays with the
  // provider.
  ui::ResetPanelRecord shown;
  shown.loaded = kept.enabled;
  shown.current = kept.current;
  shown.max = kept.max;
  shown.requiredLevel = kept.min_level;
  shown.requiredResets = kept.min_reset;
  shown.requiredMoney = kept.req_money;
  shown.rewardPoints = kept.reward_point;
  for (const framework::ResetRequiredItem& item : kept.required_items)
    shown.items.emplace_back(item.item_index, item.item_count);
  ui::CGMResetManager& panel = ui::CGMResetManager::GetInstance();
  if (master)
    panel.SetMasterResetRecord(shown);
  else
    panel.SetResetRecord(shown);
}

void HandGuildMembersToProvider(int score, const std::string& guildName,
                                const std::vector<network::GuildMemberEntry>& members) {
  std::vector<framework::GuildMemberRow> rows;
  rows.reserve(members.size());
  for (const network::GuildMemberEntry& member : members) {
    // The name is a fixed-size field that may be filled to its last byte without a terminator, so
    // strnlen stops at the field's end.
    rows.push_back({std::string(member.name, strnlen(member.name, sizeof(member.name))), member.number,
                    member.server, member.status});
  }
  framework::SFDataGuildInfo::Instance().SetMembers(score, guildName, std::move(rows));
}

// An empty string means that the provider did not take the text. The window id is read only after
// a successful handling, since it comes from the same provider's state.
std::string NpcTalkJsonServices::TakeNpcTalk(const network::JsonMessageRecord& message) {
  framework::SFDataNpcTalk& talk = framework::SFDataNpcTalk::Instance();
  if (!talk.HandleNpcTalkText(message.RawText())) return {};
  return talk.GetWindowId();
}

bool NpcTalkJsonServices::ScriptWindowManagerExists() { return script::GetScriptWindowManager() != nullptr; }

bool NpcTalkJsonServices::ScriptWindowLoaded(const std::string& name) {
  const script::CNewUIScriptWindowManager* manager = script::GetScriptWindowManager();
  // Without a manager no window counts as loaded, so callers need not ask
  // ScriptWindowManagerExists first.
  return manager != nullptr && manager->HasWindowByIdentity(name);
}

void NpcTalkJsonServices::OpenScriptWindow(const std::string& name) {
  if (script::CNewUIScriptWindowManager* manager = script::GetScriptWindowManager()) manager->ShowWindowByIdentity(name);
}

}  // namespace qx::game
