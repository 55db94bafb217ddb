/*
 * Turns the guild manager state, the member list and the hero's guild into the data model of the
 * guild window. BuildGuildWinData is the entry: it writes defaults and geometry, then fills either
 * the garden view or one of four tabs plus the notice popup. Each filler sets the keys of its own
 * view and relies on the defaults for the rest. Colours and button looks are sent as class names,
 * and clicks as action strings such as "sel:3". Building also changes the shared state: scroll
 * positions are clamped to the current lists, and a pending purchase whose item is gone is
 * cleared.
 */
#include "html/GuildWinData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "html/PartyWindowDocument.h"
#include "html/RmlUtf8.h"
#include "net/SocialState.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/guild/GuildMemberOrder.h"
#include "ui/tooltip/ItemNames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qxrml {

namespace {

namespace guild = qx::ui::guild;
using guild::GuildManagerState;

// Formatted texts stay within the 256-byte buffers they were laid out for.
constexpr size_t kGuildTextLimit = 255;

std::string GuildCut(std::string text) {
  if (text.size() > kGuildTextLimit) text.resize(kGuildTextLimit);
  return text;
}
// The cut comes before the conversion, so the limit counts source bytes and the converted text may
// be longer than 255. Passing c_str() also ends the text at its first zero byte.
std::string GuildU8(const std::string& text) { return EnsureUtf8(GuildCut(text).c_str()); }
std::string GuildGrouped(uint64_t value) { return guild::FormatGuildNumberString(value); }
// Rounds to the nearest whole pixel with halves going up: 12.5 gives "13px" and -2.5 gives "-2px".
std::string GuildPx(float x) { return std::to_string(static_cast<int>(std::floor(x + 0.5f))) + "px"; }
// These model values are texts, matching the empty strings FillGuildDefaults gives their keys.
std::string GuildYesNo(bool value) { return value ? "true" : "false"; }

// A required item is named as the bag names it; a type the item table has no
// name for says so rather than showing its number.
constexpr char kUnnamedRequiredItem[] = "Item desconhecido";
std::string GuildRequiredItemName(int itemType) {
  const std::string name = qx::ui::FormatItemName(itemType, 0);
  return name.empty() ? std::string(kUnnamedRequiredItem) : GuildU8(name);
}

// A name that fills its whole field has no terminator, so the length is bounded by the field's
// width.
std::string GuildField(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// The arguments go through C varargs: strings must be passed as c_str(), and each value must match
// its conversion. Output is cut at 255 bytes and not converted, so callers wrap text with accents
// or names in GuildU8.
template <typename... Args>
std::string GuildFormat(const char* format, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// Minutes are not carried into hours: 125 seconds reads 02 Minute 05 Second, and 3725 reads 62
// Minute 05 Second.
std::string GuildLastUpdate(uint32_t seconds) {
  return GuildFormat("Last update: %02d Minute %02d Second ago.", static_cast<int>(seconds / 60),
                     static_cast<int>(seconds % 60));
}

// Must run before the fillers. Each key gets a value of the type its page writes, so the keys of
// the views that are not built still read as empty lists, empty texts or false. A new key of a
// page belongs in the matching list here.
void FillGuildDefaults(Data& data) {
  for (const char* key : {"Members", "ReqItems", "Ranks", "Notices", "Shop"}) data[key].MakeArray();
  for (const char* key :
       {"MenuCls0", "MenuCls1", "MenuCls2", "MenuCls3", "Sb0", "GName", "GMembers", "GRank", "GAlliance", "ZenText",
        "Updated", "SideCls0", "SideCls1", "SideCls2", "SideCls3", "LeaveCls", "LeaveText", "GNameOnly", "RankNum",
        "Cap", "AllowGarden", "AllowCs", "NCap", "NGarden", "NCs", "NPrice", "UpCls", "UpText", "UpTip", "Tax0",
        "Tax1", "Tax2", "TaxL0", "TaxL1", "TaxL2", "ThumbCls", "TaxSaveCls", "DepText", "DepCls", "Sb3",
        "RankUpdated", "BudgetText", "SbG", "GmCls0", "GmCls1", "GmCls2", "GmAct0", "GmAct1", "GmAct2", "GmText0",
        "GmText1", "GmText2", "OracleText", "OracleWaitCls", "OracleWait", "OracleBtnCls", "MyBuff", "BuffCls0",
        "BuffCls1", "BuffCls2", "BuffText0", "BuffText1", "BuffText2", "ShrineText", "ShrineLevel", "ShrineBonus",
        "ShrinePriceCls", "ShrinePrice", "ShrineBtnCls", "BuyName", "BuyZenCls", "BuyZen", "BuyVc"})
    data[key] = std::string();
  for (const char* key : {"Garden", "Tab0", "Tab1", "Tab2", "Tab3", "Popup", "IsMaster", "HasNext", "RankEmpty",
                          "NoticeEmpty", "GTab0", "GTab1", "GTab2", "GmShow0", "GmShow1", "GmShow2", "OracleHas",
                          "GIsMaster", "ShrineHas", "ShrineMaxed", "BuyPopup"})
    data[key] = false;
  data["RType"] = 0;
  // Replaces the empty strings set above with the place FillGuildBudgetPage computes for a rate of
  // 0, 478 of 819, which is "58.364%".
  for (const char* key : {"TaxL0", "TaxL1", "TaxL2"}) data[key] = FormatPercentOf(478, 819);
  for (const char* key : {"Sb0", "Sb3", "SbG"}) data[key] = std::string("0%");
}

// Scales the canvas position and size to window pixels, each axis by its own factor: with UiScaleX
// at 1.5 the width of 560 becomes "840px".
void FillGuildGeometry(Data& data) {
  using namespace qx::client;
  const guild::GuildCanvas& canvas = guild::GetGuildCanvas();
  data["L"] = GuildPx(canvas.originX * UiScaleX);
  data["T"] = GuildPx(canvas.originY * UiScaleY);
  data["W"] = GuildPx(560.0f * UiScaleX);
  data["H"] = GuildPx(463.58975f * UiScaleY);
  // A base font size of at least 1 is taken as it is. Otherwise 12 is scaled by the vertical
  // factor and rounded: a factor of 1.2 gives 14.4 and so 14.
  const float font = UiBaseFontPx >= 1 ? static_cast<float>(UiBaseFontPx) : std::trunc(12.0f * UiScaleY + 0.5f);
  data["Fs"] = GuildPx(font);
}

const char* const kGuildBuffNames[3] = {"Dano", "Defesa", "EXP"};

// Fills the garden view and takes the state as non-const because it clamps the shop scroll and may
// clear the pending purchase. The purchase popup comes last, since its early returns end the
// function.
void FillGuildGarden(Data& data, GuildManagerState& s) {
  data["Garden"] = true;
  data["BudgetText"] = GuildFormat("Budget Money: %s Zen", GuildGrouped(s.gardenBudget).c_str());
  const char* const panelNames[3] = {"Garden", "Oracle", "Shrine"};
  int k = 0;
  for (int j = 0; j < 3; ++j) {
    // Panels the guild lacks are skipped and the others move up, so k is the button's slot and j
    // the panel. With a shrine but no oracle, slot 1 shows "Shrine" and its action is still
    // "gtab:2".
    if ((j == 1 && s.hasOracle == 0) || (j == 2 && s.hasShrine == 0)) continue;
    const std::string n = std::to_string(k++);
    data["GmShow" + n] = true;
    data["GmCls" + n] = std::string(j == s.gardenPanel ? "mn on" : "mn");
    data["GmAct" + n] = "gtab:" + std::to_string(j);
    data["GmText" + n] = std::string(panelNames[j]);
  }
  // These flags go by panel number and not by button slot.
  for (int j = 0; j < 3; ++j) data["GTab" + std::to_string(j)] = s.gardenPanel == j;
  data["GIsMaster"] = s.gardenCanAct != 0;
  const int count = static_cast<int>(s.shopItems.size());
  // The list may have become shorter since the last scroll. The clamp has to come before the rows
  // and the thumb, which both use the position.
  s.shopScroll = std::min(s.shopScroll, guild::MaxShopScroll());
  Data& shop = data["Shop"];
  for (int r = 0; r < guild::kGuildShopRows && s.shopScroll + r < count; ++r) {
    const guild::GuildShopItem& item = s.shopItems[static_cast<size_t>(s.shopScroll + r)];
    // zenOk only colours the price. It is not part of canBuy, because the popup offers a VCoin
    // price next to the Zen one and greys out just the Zen button when the budget is too small.
    const bool rankOk = s.gardenRank >= item.requiredRank, zenOk = s.gardenBudget >= item.zenPrice;
    const bool canBuy = s.gardenCanAct != 0 && rankOk && item.bought < item.maxCount;
    Data& row = shop.Append();
    row.MakeObject();
    row["Name"] = GuildU8(GuildFormat("%s (%d / %d)", item.name.data(), item.bought, item.maxCount));
    row["RankCls"] = std::string(rankOk ? "rk-ok" : "rk-no");
    row["RankText"] = GuildFormat("Required Rank: %d", item.requiredRank);
    row["DescCls"] = std::string(rankOk ? "desc-ok" : "desc-no");
    row["Desc"] = GuildU8(item.description.data());
    row["ZenCls"] = std::string(zenOk ? "zen-ok" : "zen-no");
    row["Zen"] = "Zen: " + GuildGrouped(item.zenPrice);
    row["VCoin"] = "VCoin: " + GuildGrouped(item.vcoinPrice);
    row["BuyCls"] = std::string(canBuy ? "gb" : "gb off");
    // The class only changes the look; the empty action is what leaves a locked row's button with
    // nothing to send.
    row["Act"] = canBuy ? "buy:" + std::to_string(item.id) : std::string();
    // Follows the count alone, so an item locked by rank still reads "Buy".
    row["BuyText"] = std::string(item.bought < item.maxCount ? "Buy" : "Comprado");
    row["Dim"] = !rankOk;
  }
  data["SbG"] = guild::GuildScrollThumbPercent(118, 465, s.shopScroll, guild::MaxShopScroll());
  data["OracleHas"] = s.hasOracle != 0;
  if (s.hasOracle != 0) {
    // Zero means the oracle can be used again; the wait text, its class and the button below all
    // follow this one value.
    const uint32_t w = guild::RemainingSeconds(s.oracleCooldownSecs, s.gardenTick);
    // The accented letters in these literals are single bytes, so the text has to pass through
    // GuildU8 before it enters the model.
    data["OracleText"] = GuildU8(GuildFormat(
        "Buff de %d minutos para voc\xEA ou para a guild online. Espera de %d horas entre usos.", s.oracleBuffMinutes,
        s.oracleWaitHours));
    // A wait of 7384 seconds reads 2h 03min. Under a minute it reads 0h 00min, still in the
    // waiting style.
    data["OracleWait"] = w > 0 ? GuildU8(GuildFormat("Dispon\xEDvel em %dh %02dmin", static_cast<int>(w / 3600),
                                                     static_cast<int>((w % 3600) / 60)))
                               : GuildU8("Dispon\xEDvel agora");
    data["OracleWaitCls"] = std::string(w > 0 ? "w-on" : "w-off");
    for (int j = 0; j < 3; ++j) {
      const std::string n = std::to_string(j);
      data["BuffText" + n] = GuildFormat("%s +%d%%", kGuildBuffNames[j], s.oracleBuffPercent[static_cast<size_t>(j)]);
      // The choice counts from 1, so a choice of 0 highlights none of the three.
      data["BuffCls" + n] = std::string(s.oracleChoice == j + 1 ? "bf on" : "bf");
    }
    data["OracleBtnCls"] = std::string(s.gardenCanAct != 0 && w == 0 ? "gb" : "gb off");
    // The range check guards both array reads below; with any other type MyBuff keeps its empty
    // default.
    if (s.activeBuffType >= 1 && s.activeBuffType <= 3) {
      const int type = s.activeBuffType - 1;
      data["MyBuff"] = GuildFormat("Seu buff ativo: %s +%d%% (%d min)", kGuildBuffNames[type],
                                   s.oracleBuffPercent[static_cast<size_t>(type)],
                                   static_cast<int>(guild::RemainingSeconds(s.activeBuffSecs, s.gardenTick) / 60));
    }
  }
  data["ShrineHas"] = s.hasShrine != 0;
  if (s.hasShrine != 0) {
    const uint64_t price = s.shrineUpgradePrice;
    // This is the bonus in force now, while ShrineBonus below shows that of the next level. At
    // level 3 with 2 per level they are 6 and 8.
    const int bonus = s.shrineLevel * s.shrineBonusPerLevel;
    data["ShrineText"] = GuildU8(
        GuildFormat("Todos os membros recebem +%d%% de dano e +%d%% de defesa (sempre ativo).", bonus, bonus));
    // A \x escape takes in all hex digits that follow it. The v ends it here; a letter from a to f
    // in that place would need a split literal.
    data["ShrineLevel"] = GuildU8(GuildFormat("N\xEDvel %d / %d", s.shrineLevel, s.shrineMaxLevel));
    // The level cap marks the shrine as maxed, and so does a price of zero or one with its top bit
    // set, which reads as negative once it is signed.
    data["ShrineMaxed"] = s.shrineLevel >= s.shrineMaxLevel || static_cast<int64_t>(price) <= 0;
    data["ShrineBonus"] = GuildFormat("+%d%% de dano e defesa", s.shrineBonusPerLevel * (s.shrineLevel + 1));
    data["ShrinePriceCls"] = std::string(s.gardenBudget < price ? "price-no" : "price-ok");
    data["ShrinePrice"] = GuildGrouped(price);
    data["ShrineBtnCls"] = std::string(s.gardenCanAct != 0 ? "gb" : "gb off");
  }
  if (s.pendingBuyId <= 0) return;
  const guild::GuildShopItem* pending = nullptr;
  for (const guild::GuildShopItem& item : s.shopItems)
    if (item.id == s.pendingBuyId) pending = &item;
  // The item may have left the shop since it was clicked. Clearing the id keeps the popup from
  // coming back if the item returns to the list.
  if (pending == nullptr) {
    s.pendingBuyId = 0;
    return;
  }
  data["BuyPopup"] = true;
  data["BuyName"] = GuildU8(pending->name.data());
  data["BuyZenCls"] = std::string(s.gardenBudget < pending->zenPrice ? "gb off" : "gb");
  data["BuyZen"] = "Zen da guild: " + GuildGrouped(pending->zenPrice);
  data["BuyVc"] = GuildGrouped(pending->vcoinPrice) + " VCoin";
}

// p is the place in the sorted list and only picks the first row's style. m is the index into
// g_GuildMembers, used for the selection and the action, so a click names the same entry wherever
// sorting puts its row. m must be in range.
Data GuildMemberRow(int p, int m, const GuildManagerState& s) {
  const qx::network::GuildMemberEntry& e = qx::network::g_GuildMembers[static_cast<size_t>(m)];
  const bool offline = e.server == guild::kGuildMemberOffline;
  std::string cls = "row";
  if (p == 0) cls += " first";
  if (offline) cls += " offline";
  if (m == s.selectedMember) cls += " sel";
  Data row;
  row.MakeObject();
  row["Cls"] = cls;
  row["Act"] = "sel:" + std::to_string(m);
  row["Crown"] = std::string(e.status == guild::kGuildPositionMaster        ? "cr-gm"
                             : e.status == guild::kGuildPositionAssistant    ? "cr-as"
                             : e.status == guild::kGuildPositionBattleMaster ? "cr-bm"
                                                                             : "cr-no");
  // The unconverted name is kept for the lookup below; only the displayed copy is converted.
  const std::string name = GuildField(e.name, sizeof(e.name));
  row["Name"] = GuildU8(name);
  const guild::GuildMemberResRow* res = guild::FindResRow(name);
  row["Res"] = res != nullptr ? GuildFormat("%d / %d", res->res1, res->res2) : std::string();
  row["Srv"] = offline ? std::string("-") : std::to_string(e.server);
  row["Role"] = std::string(GuildPositionName(e.status));
  return row;
}

void FillGuildMembersPage(Data& data, GuildManagerState& s, const std::string& guildName) {
  // Clamped before it is used, since members may have left while the list was scrolled down.
  s.memberScroll = std::min(s.memberScroll, guild::MaxMemberScroll());
  const std::vector<int> order = guild::BuildGuildMemberOrder();
  Data& members = data["Members"];
  for (int r = 0; r < guild::kGuildListRows; ++r) {
    const int p = s.memberScroll + r;
    if (p >= static_cast<int>(order.size())) break;
    members.Append() = GuildMemberRow(p, order[static_cast<size_t>(p)], s);
  }
  data["Sb0"] = guild::GuildScrollThumbPercent(145, 435, s.memberScroll, guild::MaxMemberScroll());
  data["GName"] = GuildU8(GuildFormat("%s ( Score: %d )", guildName.c_str(), qx::network::g_nGuildScore));
  data["GMembers"] = GuildFormat("Guild Members: %d", guild::GuildMemberCount());
  data["GRank"] = GuildFormat("Guild Rank: %d", s.infoValid ? s.guildRank : 0);
  const std::string alliance = guild::HeroGuildAllianceName();
  data["GAlliance"] = GuildU8("Alliance: " + (alliance.empty() ? std::string("None") : alliance));
  data["SideCls0"] = std::string("sb bright");
  // Both conditions are needed: the hero's right to manage the guild and a selected member who can
  // be acted on. The two buttons below share the result.
  const bool act = guild::HeroMayManageGuild() && guild::CanActOnSelectedMember();
  data["SideCls1"] = std::string(act ? "sb" : "sb off");
  data["SideCls2"] = std::string(act ? "sb" : "sb off");
  data["SideCls3"] = std::string(s.infoValid && s.allowGarden != 0 ? "sb bright org" : "sb off org");
  // Unsigned milliseconds, so the age stays right when the tick count wraps; without guild info it
  // is 0.
  const uint32_t seconds = s.infoValid ? (qx::client::GetClientTickCount() - s.infoUpdatedTick) / 1000u : 0;
  data["Updated"] = GuildLastUpdate(seconds);
  data["LeaveCls"] = std::string("gb");
  data["LeaveText"] = std::string(guild::HeroGuildPosition() == guild::kGuildPositionMaster ? "Disband" : "Leave");
}

void FillGuildRankPage(Data& data, const GuildManagerState& s, const std::string& guildName) {
  data["GNameOnly"] = GuildU8(guildName);
  data["RankNum"] = std::to_string(s.infoValid ? s.guildRank : 0);
  // Until the guild info is valid the page shows rank 0 and a capacity of 20, and offers no next
  // rank.
  data["Cap"] = std::to_string(s.infoValid ? s.capacity : 20);
  data["AllowGarden"] = GuildYesNo(s.infoValid && s.allowGarden != 0);
  data["AllowCs"] = GuildYesNo(s.infoValid && s.allowCastleSiege != 0);
  // When false, the keys of the next rank keep their empty defaults and the item list stays empty.
  const bool hasNext = s.infoValid && s.guildRank < s.maxGuildRank;
  data["HasNext"] = hasNext;
  if (hasNext) {
    data["NCap"] = std::to_string(s.nextCapacity);
    data["NGarden"] = GuildYesNo(s.nextAllowGarden != 0);
    data["NCs"] = GuildYesNo(s.nextAllowCastleSiege != 0);
    data["NPrice"] = GuildGrouped(s.upgradePrice);
    Data& items = data["ReqItems"];
    for (int slot = 0; slot < guild::kGuildRequirementSlots; ++slot) {
      const guild::GuildRankRequirement& req = s.upgradeRequirements[static_cast<size_t>(slot)];
      // Empty slots give no row, but the tip keeps the slot number: with slots 0 and 2 in use, the
      // two rows carry "req:0" and "req:2".
      if (req.count == 0) continue;
      Data& item = items.Append();
      item.MakeObject();
      // Group and index are packed into one item type: group 14, index 13 gives 7181.
      const int type = req.itemGroup * 512 + req.itemIndex;
      item["Type"] = type;
      item["Name"] = GuildRequiredItemName(type);
      item["Level"] = 0;
      item["Qty"] = std::to_string(req.count);
      item["Tip"] = "req:" + std::to_string(slot);
    }
  }
  const bool mayUpgrade = guild::HeroMayManageGuild() && hasNext;
  data["UpCls"] = std::string(mayUpgrade ? "gb" : "gb off");
  // The label asks for confirmation only while a confirmation is pending and it is for the rank
  // upgrade; one for another action leaves it unchanged.
  data["UpText"] = std::string(s.confirmTick != 0 && s.confirmAction == guild::kGuildConfirmRankUpgrade ? "Confirmar?"
                                                                                                         : "Upgrade Rank");
  data["UpTip"] = std::string(mayUpgrade ? "up" : "");
}

void FillGuildBudgetPage(Data& data, const GuildManagerState& s) {
  const bool may = guild::HeroMayManageGuild();
  for (int j = 0; j < 3; ++j) {
    const std::string n = std::to_string(j);
    const int rate = s.taxEdit[static_cast<size_t>(j)];
    data["Tax" + n] = GuildFormat("%d%%", rate);
    // The integer division drops tenths: a rate of 3 moves 43 units, not 43.2. A rate of 5 gives
    // 72 + 478 = 550 of 819, or "67.155%".
    data["TaxL" + n] = FormatPercentOf(static_cast<float>(rate * 144 / 10 + 478), 819);
  }
  data["ThumbCls"] = std::string(may ? "thumb" : "thumb ro");
  // Saving needs both the right to manage and an edited rate.
  data["TaxSaveCls"] = std::string(may && s.taxDirty ? "gb dark" : "gb off");
  std::string text = s.depositText;
  // A cursor that shows for 500 ms and hides for 500 ms. While the field has focus, the model
  // therefore changes twice a second.
  if (s.depositFocused && (qx::client::GetClientTickCount() / 500) % 2 == 0) text += "|";
  if (text.empty() && !s.depositFocused) text = "0";
  data["DepText"] = text;
  // Tests the typed text and not the shown one, so the placeholder "0" does not light the button.
  data["DepCls"] = std::string(!s.depositText.empty() ? "gb dark org" : "gb off org");
}

void FillGuildRankingPage(Data& data, GuildManagerState& s, const std::string& guildName) {
  s.rankingScroll = std::min(s.rankingScroll, guild::MaxRankingScroll());
  data["RType"] = s.rankingType;
  Data& ranks = data["Ranks"];
  const int rows = static_cast<int>(s.rankingRows.size());
  for (int r = 0; r < guild::kGuildListRows && s.rankingScroll + r < rows; ++r) {
    const int i = s.rankingScroll + r;
    const guild::GuildRankingRow& row = s.rankingRows[static_cast<size_t>(i)];
    const std::string name = row.name.data();
    std::string cls = "rrow";
    // Shading and the number below follow the place in the whole list, not the visible row:
    // scrolled down by 10, the first row is number 11.
    if (i % 2 == 0) cls += " even";
    // The mark test comes first, so a hero without a guild has no row highlighted. Names are
    // compared before conversion.
    if (guild::HeroHasGuildMark() && name == guildName) cls += " mine";
    Data& entry = ranks.Append();
    entry.MakeObject();
    entry["Cls"] = cls;
    entry["Name"] = GuildU8(GuildFormat("%d. %s", i + 1, name.c_str()));
    entry["Value"] = GuildGrouped(row.value) + (s.rankingType == 0 ? " Zen" : "");
  }
  data["RankEmpty"] = s.rankingRows.empty();
  data["Sb3"] = guild::GuildScrollThumbPercent(145, 438, s.rankingScroll, guild::MaxRankingScroll());
  // A tick of 0 stands for no ranking received, and the label then carries no age. Otherwise d is
  // in milliseconds: 125000 reads 02 Minute 05 Second.
  if (s.rankingTick != 0) {
    const uint32_t d = qx::client::GetClientTickCount() - s.rankingTick;
    data["RankUpdated"] = GuildFormat("Last update: %02d Minute %02d Second ago.", static_cast<int>(d / 60000),
                                      static_cast<int>((d / 1000) % 60));
  } else {
    data["RankUpdated"] = std::string("Last update:");
  }
}

void FillGuildNotices(Data& data, const GuildManagerState& s) {
  if (!s.noticePopupOpen) return;
  data["Popup"] = true;
  data["IsMaster"] = qx::world::Hero != nullptr && qx::world::Hero->GuildStatus == guild::kGuildPositionMaster;
  data["NoticeEmpty"] = s.notices.empty();
  Data& notices = data["Notices"];
  const int count = static_cast<int>(s.notices.size());
  // Walks back from the end of the list and stops at five: with 7 notices it shows indexes 6 down
  // to 2. The entry at the end of the list gets the "last" class.
  for (int i = 0; i < 5 && i < count; ++i) {
    Data& notice = notices.Append();
    notice.MakeObject();
    notice["Cls"] = std::string(i == 0 ? "nb last" : "nb");
    notice["Text"] = GuildU8("[Notice for guild members]  " + s.notices[static_cast<size_t>(count - 1 - i)]);
  }
}

}  // namespace

const char* GuildPositionName(uint8_t position) {
  switch (position) {
    case guild::kGuildPositionMaster: return "Master";
    case guild::kGuildPositionAssistant: return "Assistant";
    case guild::kGuildPositionBattleMaster: return "Battle Master";
    default: return "Member";
  }
}

// b must not be zero. The result has three decimals: 50 of 200 gives "25.000%".
std::string FormatPercentOf(float a, float b) {
  const float share = a * 100.0f / b;
  return GuildFormat("%.3f%%", static_cast<double>(share));
}

void BuildGuildWinData(Data& data) {
  GuildManagerState& s = guild::GetGuildManagerState();
  data.MakeObject();
  FillGuildDefaults(data);
  FillGuildGeometry(data);
  // The garden replaces the whole window: the tab flags stay false and the notice popup is not
  // filled.
  if (s.gardenOpen) {
    FillGuildGarden(data, s);
    return;
  }
  const bool hasGuild = guild::HeroHasGuild();
  // Without a guild only the ranking can be shown. The stored tab is left alone, so it applies
  // again once the hero has a guild.
  const int tab = hasGuild ? s.currentTab : 3;
  for (int q = 0; q < 4; ++q) {
    const std::string n = std::to_string(q);
    // The current tab is on; the others are plain with a guild. Without one, only the ranking's
    // button avoids the off style.
    data["MenuCls" + n] = std::string(q == tab ? "mn on" : hasGuild || q == 3 ? "mn" : "mn off");
    data["Tab" + n] = tab == q;
  }
  data["ZenText"] = GuildGrouped(s.infoValid ? s.guildZen : 0) + " Zen";
  const std::string guildName = guild::HeroGuildMarkName();
  switch (tab) {
    case 0: FillGuildMembersPage(data, s, guildName); break;
    case 1: FillGuildRankPage(data, s, guildName); break;
    case 2: FillGuildBudgetPage(data, s); break;
    default: FillGuildRankingPage(data, s, guildName); break;
  }
  FillGuildNotices(data, s);
}

// Appends to out without clearing it, so a caller that wants one signature has to pass an empty
// string.
void GuildDataSignature(const Data& value, std::string& out) { out += SerializeDataSignature(value); }

}  // namespace qxrml
