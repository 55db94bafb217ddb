/*
 * Takes a clicked action's text and turns it into a state change, a server request or a guild box.
 * Both entry points end in RunGuildActionWithSound, which plays the click, handles the texts
 * shared by both views and passes the rest to RunGardenAction while gardenOpen is set, otherwise
 * to RunPageAction. The handlers share the state from GetGuildManagerState and test their
 * conditions at the click, against the values held then. Two actions need two clicks: a purchase
 * is remembered in pendingBuyId, a rank upgrade in confirmTick and confirmAction.
 */
#include "ui/guild/GuildManagerActions.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/ClientClock.h"
#include "audio/AudioService.h"
#include "net/SocialState.h"
#include "net/requests/GuildManagerRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/MessageBoxFactory.h"
#include "ui/NewUISystem.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/social/GuildOfficeBox.h"
#include "ui/social/GuildPartyBoxes.h"
#include "ui/social/GuildPasswordBox.h"
#include "ui/social/GuildSelection.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::guild {

namespace {

constexpr int kGuildActionSound = 25;
// Below 2^32, so an amount that passes this limit keeps its value in the 32-bit deposit request.
constexpr uint64_t kGuildDepositLimit = 2000000000ull;

// Matches the prefix at the start only, so "gtab:1" is not taken for "tab:". The rest goes through
// atoi: "sel:5" gives 5, and a text with no digits gives 0, so callers check the range. On a
// mismatch number keeps its old value.
bool GuildActionIs(const std::string& action, const char* prefix, int& number) {
  const size_t length = std::strlen(prefix);
  if (action.compare(0, length, prefix) != 0) return false;
  number = std::atoi(action.c_str() + length);
  return true;
}

void HideGuildManager() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kGuildManagerWindowId);
}

// Reads at most 10 bytes and stops at an earlier zero, so a name filling all ten needs no
// terminator. An index outside the list, such as -1, gives an empty name.
std::string GuildMemberNameAt(int index) {
  if (index < 0 || index >= GuildMemberCount()) return {};
  const network::GuildMemberEntry& m = network::g_GuildMembers[static_cast<size_t>(index)];
  return std::string(m.name, strnlen(m.name, 10));
}

uint8_t GuildMemberPositionAt(int index) {
  if (index < 0 || index >= GuildMemberCount()) return 0;
  return network::g_GuildMembers[static_cast<size_t>(index)].status;
}

// The pointer leads into the state's own list, so use it at once and do not keep it across a
// change of shopItems. With a repeated id the first entry wins.
const GuildShopItem* FirstShopItem(int id) {
  for (const GuildShopItem& item : GetGuildManagerState().shopItems)
    if (item.id == id) return &item;
  return nullptr;
}

// A box about member index: the member's name is taken now, so a later
// member list cannot change whom the box acts on.
void PickGuildManagerBoxMember(int index, uint8_t position) {
  social::PickGuildBoxMember(index, position, GuildMemberNameAt(index));
}

// An alliance head's master gets a box without a member being picked. In the other two cases the
// hero is picked before the box is raised, because the box acts on the picked member.
void RunGuildLeave() {
  const int index = world::Hero != nullptr ? FindMemberIndexByName(world::Hero->Name) : -1;
  if (HeroGuildPosition() == kGuildPositionMaster) {
    if (IsHeroGuildAllianceHead()) {
      social::RaiseGuildBox<social::CGuildOutPerson>();
      return;
    }
    PickGuildManagerBoxMember(index, HeroGuildPosition());
    social::RaiseGuildBox<social::CGuildBreakMsgBoxLayout>();
    return;
  }
  PickGuildManagerBoxMember(index, HeroGuildPosition());
  social::RaiseGuildBreakPasswordBox();
}

bool RunGardenAction(const std::string& action) {
  GuildManagerState& s = GetGuildManagerState();
  int n = 0;
  if (GuildActionIs(action, "gtab:", n)) {
    // Panel 0 can be chosen at any time, 1 and 2 only while the guild has the oracle or the
    // shrine; other numbers leave the panel as it is.
    if (n == 0 || (n == 1 && s.hasOracle != 0) || (n == 2 && s.hasShrine != 0)) s.gardenPanel = n;
  } else if (GuildActionIs(action, "buy:", n)) {
    for (const GuildShopItem& item : s.shopItems) {
      if (item.id != n) continue;
      // Only remembers the choice; nothing is sent until "buyzen" or "buyvc". An item with
      // maxCount 5 and bought 5 is refused.
      if (s.gardenCanAct != 0 && s.gardenRank >= item.requiredRank && item.bought < item.maxCount) s.pendingBuyId = n;
    }
  } else if (action == "buyzen" || action == "buyvc") {
    // Looked up again by id, since the shop list may have changed after the item was chosen.
    const GuildShopItem* item = s.pendingBuyId > 0 ? FirstShopItem(s.pendingBuyId) : nullptr;
    if (item == nullptr) return true;
    const bool zen = action == "buyzen";
    // Only the zen price is compared with the budget here. When it is too high, pendingBuyId stays
    // set, so the player can still pay with VCoin or cancel.
    if (zen && s.gardenBudget < item->zenPrice) return true;
    network::RequestGuildGardenBuy(item->id, zen ? 0 : 1);
    s.pendingBuyId = 0;
  } else if (GuildActionIs(action, "obuff:", n)) {
    if (n >= 1 && n <= 3) s.oracleChoice = n;
  } else if (action == "oself" || action == "oguild") {
    if (s.gardenCanAct != 0 && s.hasOracle != 0 && RemainingSeconds(s.oracleCooldownSecs, s.gardenTick) == 0)
      network::RequestGuildOracleBuff(static_cast<uint8_t>(s.oracleChoice), action == "oself" ? 0 : 1);
  } else if (action == "shrineup") {
    // The price is read as signed, so 0 or a value that comes out negative stops the upgrade.
    if (s.gardenCanAct != 0 && s.hasShrine != 0 && s.shrineLevel < s.shrineMaxLevel &&
        static_cast<int64_t>(s.shrineUpgradePrice) > 0)
      network::RequestGuildShrineUpgrade();
  }
  return true;
}

void RunPageAction(const std::string& action) {
  GuildManagerState& s = GetGuildManagerState();
  const bool hasGuild = HeroHasGuild();
  int n = 0;
  if (GuildActionIs(action, "tab:", n)) {
    // Without a guild only tab 3, the ranking, can be opened. A click on the current tab ends
    // here, so it sends no second request.
    if (n < 0 || n > 3 || (!hasGuild && n != 3) || n == s.currentTab) return;
    s.currentTab = n;
    s.depositFocused = false;
    if (n == 3)
      network::RequestGuildRanking(static_cast<uint8_t>(s.rankingType));
    else
      network::RequestGuildManagerInfo();
    return;
  }
  if (GuildActionIs(action, "rtype:", n)) {
    // The current type is not filtered out, so clicking it again asks for a fresh ranking.
    if (n < 0 || n > 3) return;
    network::RequestGuildRanking(static_cast<uint8_t>(n));
    s.rankingType = n;
    return;
  }
  // The tabs and ranking types above must stay before this test to work without a guild;
  // everything below needs one.
  if (!hasGuild) return;
  const bool mayManage = HeroMayManageGuild();
  if (GuildActionIs(action, "sel:", n)) {
    if (n >= 0 && n < GuildMemberCount()) s.selectedMember = n;
  } else if (action == "announce") {
    s.noticePopupOpen = true;
  } else if (action == "editpos") {
    if (!mayManage || !CanActOnSelectedMember()) return;
    PickGuildManagerBoxMember(s.selectedMember, GuildMemberPositionAt(s.selectedMember));
    std::unique_ptr<social::CGuild_ToPerson_PositionLayout> layout;
    CreateMessageBox(layout);
  } else if (action == "remove") {
    if (!mayManage || !CanActOnSelectedMember()) return;
    PickGuildManagerBoxMember(s.selectedMember, GuildMemberPositionAt(s.selectedMember));
    social::RaiseGuildBox<social::CGuildPerson_Get_Out>();
  } else if (action == "gardentp") {
    if (!s.infoValid || s.allowGarden == 0) return;
    network::RequestGuildGardenTeleport();
    HideGuildManager();
  } else if (action == "leave") {
    RunGuildLeave();
  } else if (action == "uprank") {
    if (!mayManage || s.guildRank >= s.maxGuildRank) return;
    // The first click stores the tick and the action, the second sends the request. A confirmation
    // pending for another action does not count: this click then starts a new one for the rank
    // upgrade.
    if (s.confirmTick != 0 && s.confirmAction == kGuildConfirmRankUpgrade) {
      s.confirmTick = 0;
      network::RequestGuildRankUpgrade();
    } else {
      s.confirmTick = client::GetClientTickCount();
      s.confirmAction = kGuildConfirmRankUpgrade;
    }
  } else if (action == "taxsave") {
    if (mayManage && s.taxDirty) network::RequestGuildTaxSave(s.taxEdit.data());
  } else if (action == "depfocus") {
    s.depositFocused = true;
  } else if (action == "deposit") {
    // Ten characters hold 2000000000, and even 9999999999 fits 64 bits, so strtoull cannot
    // overflow on digits. That larger number is then refused by the limit below.
    if (s.depositText.empty() || s.depositText.size() > 10) return;
    const uint64_t value = std::strtoull(s.depositText.c_str(), nullptr, 10);
    if (value >= 1 && value <= kGuildDepositLimit) network::RequestGuildZenDeposit(static_cast<uint32_t>(value));
  }
}

void RunGuildActionWithSound(const std::string& action, bool clickSound) {
  if (clickSound) audio::PlaySoundEffect(kGuildActionSound);
  GuildManagerState& s = GetGuildManagerState();
  // These five texts are matched before the garden test, so they work the same in both views.
  if (action == "close") {
    HideGuildManager();
  } else if (action == "popclose") {
    s.noticePopupOpen = false;
  } else if (action == "buycancel") {
    s.pendingBuyId = 0;
  } else if (action == "sup") {
    ScrollGuildList(-1);
  } else if (action == "sdn") {
    ScrollGuildList(+1);
  } else if (s.gardenOpen) {
    RunGardenAction(action);
  } else {
    RunPageAction(action);
  }
}

}  // namespace

void RunGuildAction(const std::string& action) { RunGuildActionWithSound(action, action != "depfocus"); }

void RunGuildPageAction(const std::string& action, bool clickSound) {
  // Written before the action runs, so a click that is then refused is logged too.
  ClientLogWrite("[GUILD] guild manager action %s\r\n", action.c_str());
  RunGuildActionWithSound(action, clickSound);
}

}  // namespace qx::ui::guild
