/*
 * Builds, places and draws the tooltip of one item. BuildItemTooltip writes the lines from top to
 * bottom into the shared tooltip line store, passing the next free line L through every block, and
 * records the name line, the set section and the number of half-height rows. PlaceTooltip needs
 * those counts to work out the height, so it must run after a build and before the store is
 * changed. RenderItemTooltip joins the two and gives the result to the pet tooltip, the document
 * or the line drawer. QueueItemTooltip does the same later with a copy of the item.
 */
#include "ui/tooltip/NewUIItemTooltip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/ConfigCache.h"
#include "assets/CharacterAttribute.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "text/TextArgFormat.h"
#include "ui/NewUISystem.h"
#include "ui/TextRowWrap.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/itemwindows/PortalRecord.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/tooltip/GearScoreLines.h"
#include "ui/tooltip/HarmonyTooltipLines.h"
#include "ui/tooltip/ItemTooltipConfiguredLines.h"
#include "ui/tooltip/ItemTooltipDocument.h"
#include "ui/tooltip/ItemTooltipJson.h"
#include "ui/tooltip/PetItemTooltip.h"
#include "ui/tooltip/ClassRequirementLines.h"
#include "ui/tooltip/EarringTooltipLines.h"
#include "ui/tooltip/RuzoruEntryItemLines.h"
#include "ui/tooltip/SetItemTooltipLines.h"
#include "ui/tooltip/SpecialBoxTooltipLines.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "ui/tooltip/TooltipTable.h"
#include "ui/tooltip/TooltipTextKinds.h"
#include "text/TranslationTable.h"
#include "world/CharacterLookup.h"
#include "world/ItemWings.h"
#include "world/character/ItemAttributes.h"
#include "world/items/CustomExcellentOptions.h"
#include "world/items/ItemAddOptionInfo.h"
#include "ui/tooltip/PersonalShopPriceLines.h"
#include "world/items/ItemPrices.h"
#include "world/items/ItemSystemServices.h"
#include "world/pets/PetStatus.h"
#include "world/items/SetItemOptions.h"
#include "world/items/ShopPriceList.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::ui {

namespace {

using text::FormatTextArgs;
using text::GetGlobalText;

constexpr unsigned kNpcShopWindow = 12;
// The price text of a ware whose cell price is in zen.
constexpr int kWarePriceText = 49;
constexpr int kReturnScrollType = 6726;
// A signature is written only while fewer lines are used.
constexpr int kSignatureLastLine = 149;
// The event tickets and their bracket lists; the three first mark the row of
// their own item level.
struct EventTableItem {
  int type, list;
  bool marksItemLevel;
};
// The flag picks the highlighted row: 7187, 6674 and 6707 mark the bracket of the item's own
// level, 6702 and 6703 the hero's bracket.
constexpr EventTableItem kEventTableItems[] = {
    {7187, 1, true}, {6702, 1, false}, {6674, 0, true}, {6707, 3, true}, {6703, 0, false}};
constexpr int kEventFeeItem = 6685, kEventFeeList = 2, kEventFeeNoteText = 1157;
constexpr int kEventTableRows = 8, kEventFeeRows = 7;
constexpr int kEventFeeThousands[kEventFeeRows] = {25, 80, 150, 250, 400, 650, 1000};

// "25.000", "1.000.000": the fee of a row, in thousands of zen.
std::string EventFeeText(int thousands) {
  // 25 gives "25.000"; 1000 splits into 1 and 0, and the padded second part makes it "1.000.000".
  if (thousands < 1000) return FormatTextArgs("%d.000", {thousands});
  return FormatTextArgs("%d.%03d.000", {thousands / 1000, thousands % 1000});
}

// The bracket table of the list from line on: the shown rows are the valid
// records (0 <= minimum <= maximum) among the first maxRecords, at most 8;
// marked is a record index (-1 none). Fees add the third column. Nothing when
// the list is missing or empty; the next free line otherwise.
int AddEventBracketTable(int L, int list, int itemLevel, bool marksItemLevel, int maxRecords, bool fees) {
  const ItemTooltipHooks& hooks = GetItemTooltipHooks();
  // Returning L unchanged tells the caller that no table was written, so it adds no spacing row
  // either.
  if (!hooks.eventBrackets) return L;
  int heroRecord = -1;
  const std::vector<EventBracketRow> records = hooks.eventBrackets(list, heroRecord);
  if (records.empty()) return L;
  std::vector<std::string> numbers, ranges, feeTexts;
  int highlighted = -1;
  uint32_t firstFlags = 0;
  // The cap counts records, not shown rows: an invalid record among the first maxRecords uses up
  // its place.
  const int considered = std::min<int>(static_cast<int>(records.size()), maxRecords);
  for (int i = 0; i < considered && static_cast<int>(numbers.size()) < kEventTableRows; ++i) {
    const EventBracketRow& r = records[static_cast<size_t>(i)];
    if (r.minimum < 0 || r.maximum < r.minimum) continue;
    if (numbers.empty()) firstFlags = r.flags;
    const bool marked = marksItemLevel ? r.eventLevel == itemLevel : i == heroRecord;
    // Holds a row of the shown table, not a record index: when record 0 is skipped and record 1 is
    // marked, the highlighted row is 0. The first marked record wins.
    if (marked && highlighted < 0) highlighted = static_cast<int>(numbers.size());
    // Event levels count from 0 in the records and from 1 on screen.
    numbers.push_back(FormatTextArgs("%d", {r.eventLevel + 1}));
    ranges.push_back(FormatTextArgs("%d~%d", {r.minimum, r.maximum}));
    // Indexed by the record, so a skipped record does not shift the fees of those after it. The
    // caller with fees passes 7 as maxRecords, which keeps i inside the seven fees.
    if (fees) feeTexts.push_back(EventFeeText(kEventFeeThousands[i]));
  }
  std::string title = "Level";
  // The first shown record's flags decide the title for the whole table.
  if (!numbers.empty()) title = text::TranslateText((firstFlags & 2u) != 0 ? "Resets" : "Nível");
  const int rows = static_cast<int>(numbers.size());
  if (fees) return RenderTooltipTable(L, title, numbers, ranges, rows, highlighted, "Zen", feeTexts);
  return RenderTooltipTable(L, title, numbers, ranges, rows, highlighted);
}
constexpr int kSelectorType = 6693;

ItemTooltipHooks& Hooks() {
  static ItemTooltipHooks hooks;
  return hooks;
}

std::unique_ptr<CNewUIItemTooltip>& Instance() {
  static std::unique_ptr<CNewUIItemTooltip> instance;
  return instance;
}

bool IsEarring(int type) { return type >= kFirstEarringType && type <= kLastEarringType; }
// The level sits in bits 3 to 6 of the byte, so 0xD8 gives 11. Bit 7 is masked off; it is the
// skill flag tested among the special options.
int ItemLevel(const assets::ITEM& item) { return (item.Level >> 3) & 15; }

bool InRanges(int v, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& r : ranges)
    if (v >= r.first && v <= r.second) return true;
  return false;
}

// Picks the built-in text of the tooltip's language.
const char* Pick(const char* english, const char* portuguese, const char* spanish) {
  switch (GetTooltipLanguageIndex()) {
    case 1: return portuguese;
    case 2: return spanish;
    default: return english;
  }
}

// What is added to an entry's level base to find its per-level entry: the item level, except for
// type 6693, where a single excellent bit selects 1 to 5. For that type no bit, or several at once
// such as 3, selects 0.
int Selector(const assets::ITEM& item, int level) {
  if (item.Type != kSelectorType) return level;
  switch (item.ExcellentOption) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    case 16: return 5;
    default: return 0;
  }
}

// Empty when the item has no set name. Callers join it directly to the item's name, so any space
// between the two has to come with the prefix.
std::string SetPrefix(const assets::ITEM& item) {
  char buffer[64] = {};
  if (!world::GetItemSetOptions().GetSetItemName(buffer, sizeof buffer, item.Type, item.AncientOption)) return {};
  return buffer;
}

// The types whose tooltip names no classes.
constexpr std::pair<int, int> kNoClassLineTypes[] = {
    {6159, 6159}, {6170, 6170}, {6174, 6178}, {6666, 6666}, {6675, 6675}, {6685, 6685}, {6693, 6693},
    {6695, 6704}, {6710, 6721}, {6723, 6732}, {6736, 6750}, {6762, 6762}, {6777, 6778}, {6781, 6783},
    {7221, 7222}, {7226, 7230}, {7238, 7250}, {7259, 7266}, {7301, 7301}, {7313, 7318},
};

// Hides 18, 19, 105 to 200 and 250 to 65534. The shortfall kinds 201 to 206 lie between those
// ranges and are shown, and so is 65535.
bool DescriptionKindShown(int kind) {
  if (kind == 18 || kind == 19) return false;
  if (kind >= 105 && kind <= 200) return false;
  return !(kind >= 250 && kind <= 65534);
}

bool PriceHiddenType(int type) { return InRanges(type, {{6784, 6790}, {6833, 6835}, {7132, 7132}}); }

}  // namespace

void SetItemTooltipHooks(ItemTooltipHooks hooks) { Hooks() = std::move(hooks); }
const ItemTooltipHooks& GetItemTooltipHooks() { return Hooks(); }

// The index Pick switches on: 1 Portuguese, 2 Spanish, and 0, the English text, for any other
// language or when there is no language service.
int GetTooltipLanguageIndex() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  if (language == nullptr) return 0;
  if (language->LanguageCode() == "Por") return 1;
  if (language->LanguageCode() == "Spn") return 2;
  return 0;
}

// Only the two lowest bits count, and both set at once is not a set item: 5 is one, 3 is not.
bool IsSetItem(int setByte) { return (setByte & 3) == 1 || (setByte & 3) == 2; }

bool ShowsClassRequirementLines(int type) {
  for (const auto& r : kNoClassLineTypes)
    if (type >= r.first && type <= r.second) return false;
  return true;
}

bool CNewUIItemTooltip::IsSpecialKindItem(int type) {
  const int k = world::CGMItemMng::GetInstance().GetItemAttribute(type).Kind3;
  return k == 6 || k == 8;
}

// Decides more than the name: these types also take their own name colour and get no extra option
// lines. The wing lookup comes last, after the cheaper tests of the attributes.
bool CNewUIItemTooltip::HasNoExcellentPrefix(int type) {
  const world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(type);
  if (a.Kind1 == 6) return true;
  const int k = a.Kind;
  if ((k >= 23 && k <= 28) || k == 60 || k == 62 || k == 76 || k == 80) return true;
  return world::CGMItemWings::GetInstance().FindWing(type) != nullptr;
}

bool CNewUIItemTooltip::Load(const std::string& languageCode) { return LoadItemTooltipTables(languageCode, tables_); }

// Returns the next free line. When the store refuses the text, the same line comes back, so the
// next text goes there and no gap appears.
int CNewUIItemTooltip::Add(int line, const std::string& text, int color, bool bold) {
  if (!TooltipLines().Set(line, text, color, bold)) return line;
  return line + 1;
}

// Spacing rows have to go through here or be counted by hand: PlaceTooltip takes every row missing
// from halfRows_ as full height and would make the tooltip too tall.
int CNewUIItemTooltip::AddHalf(int line) {
  ++halfRows_;
  return Add(line, "\n", 0, false);
}

int CNewUIItemTooltip::AddWrapped(int line, const std::string& text, int color, bool bold) {
  constexpr int kRows = 10, kRowSize = 256;
  std::vector<char> rows(static_cast<size_t>(kRows * kRowSize), '\0');
  // One text gives at most 10 rows of 256 bytes each; empty rows are dropped below without using
  // up a line.
  const int count = WrapTextToRows(text.c_str(), rows.data(), kRows, kRowSize, 200, false, '#');
  for (int i = 0; i < count; ++i) {
    const char* row = rows.data() + static_cast<size_t>(i) * kRowSize;
    if (row[0] == '\0') continue;
    line = Add(line, std::string(row, strnlen(row, kRowSize)), color, bold);
  }
  return line;
}

int CNewUIItemTooltip::AddClassRequirementLines(int line, int type) {
  const world::ITEM_ATTRIBUTE& attr = world::CGMItemMng::GetInstance().GetItemAttribute(type);
  // Without a hero object the class comes from the character attributes, at stage 1; with neither,
  // -1 stands for no class.
  int heroClass = assets::CharacterAttr != nullptr ? (assets::CharacterAttr->class_code & 0x0F) : -1;
  int heroStage = 1;
  if (world::Hero != nullptr) {
    heroClass = world::Hero->GetBaseClass();
    heroStage = world::Hero->GetEvolutionStage();
  }
  ++halfRows_;  // the block opens with its half-height row
  return AppendClassRequirementLines(attr, line, heroClass, heroStage);
}

// The item's name by the same rules as the tooltip's name line, apart from the earring prefixes
// and configured names. Empty when the type has no entry or its per-level entry is missing. It
// overwrites levelSelector_, which BuildItemTooltip uses too, so it must not be called in the
// middle of a build.
std::string CNewUIItemTooltip::BuildItemDisplayName(const assets::ITEM& item) {
  if (item.Type < 0) return {};
  const ItemTooltipEntry* e = tables_.FindItem(item.Type);
  if (e == nullptr) return {};
  const int level = ItemLevel(item);
  const ItemLevelTooltipEntry* v = nullptr;
  levelSelector_ = -1;
  if (e->levelBase != -1) {
    levelSelector_ = Selector(item, level);
    // With a level base of 40, an item of level 3 uses entry 43.
    v = tables_.FindLevel(e->levelBase + levelSelector_);
    if (v == nullptr) return {};
  }
  const std::string base = SetPrefix(item) + e->name;
  if (HasExcellentFlag(item) && !IsSpecialKindItem(item.Type) && !HasNoExcellentPrefix(item.Type)) {
    if (v != nullptr) return v->name;
    return level == 0 ? FormatTextArgs("%s %s", {GetGlobalText(620), base})
                      : FormatTextArgs("%s %s +%d", {GetGlobalText(620), base, level});
  }
  if (v != nullptr) return v->name;
  if (level != 0 && e->showLevel != 0) return FormatTextArgs("%s +%d", {base, level});
  return base;
}

namespace {

// With [Debug] ItemStateLog=1 the client log names a line of each item the
// tooltip shows while the shop is open ("tooltip of" its price, "tooltip
// requirements of" its shortfall lines), once until another item or line.
void LogShopTooltipLine(const char* what, const assets::ITEM& item, const std::string& line, std::string& last) {
  if (clientconfig::ReadConfigIntCached("Debug", "ItemStateLog", 0) == 0) return;
  // Type, level, cell and text together form the key, so the same item redrawn every frame is
  // logged once, while a changed price is logged again.
  const std::string logged = std::to_string(item.Type) + "+" + std::to_string(ItemLevel(item)) + " at " +
                             std::to_string(item.X) + "," + std::to_string(item.Y) + ": " + line;
  if (logged == last) return;
  last = logged;
  ClientLogWrite("[ITEMS] %s %s\r\n", what, logged.c_str());
}

void LogShopPriceLine(const assets::ITEM& item, const std::string& line) {
  // Each of the two callers keeps its own last line; sharing one would make price and requirement
  // lines alternate and log on every frame.
  static std::string last;
  LogShopTooltipLine("tooltip of", item, line, last);
}

// The requirement lines that say what the hero lacks ("(faltam 2 de força)"), or "none".
void LogShopShortfallLines(const assets::ITEM& item, const std::string& lines) {
  static std::string last;
  LogShopTooltipLine("tooltip requirements of", item, lines.empty() ? "none" : lines, last);
}

bool ShortfallKind(int kind) { return kind >= 201 && kind <= 206; }

}  // namespace

// Fills the line store and returns the number of lines. 0 means that nothing is to be drawn, or,
// with petItem_ set, that the pet tooltip takes over. The members are reset first, so that an
// early return leaves no counts of the previous item behind.
int CNewUIItemTooltip::BuildItemTooltip(const assets::ITEM* item, bool shopBuyView, int personalShopView) {
  current_ = nullptr;
  halfRows_ = 0;
  setLines_ = 0;
  setStart_ = 0;
  petItem_ = false;
  // Ends the previous item's configured lines before any of the early returns below.
  EndItemTooltipJson();
  if (item == nullptr || item->Type < 0) return 0;
  // A running time limit without an end time shows no tooltip at all; the time block further down
  // would otherwise print time 0 as a date.
  if (item->PeriodItem == 1 && item->PeriodExpired == 0 && item->ExpireTime == 0) return 0;
  nameLine_ = -1;
  levelSelector_ = -1;
  const int type = item->Type;
  const int level = ItemLevel(*item);
  const world::ITEM_ATTRIBUTE& attr = world::CGMItemMng::GetInstance().GetItemAttribute(type);
  const ItemTooltipEntry* e = tables_.FindItem(type);
  if (e == nullptr) return 0;
  current_ = item;
  const ItemLevelTooltipEntry* v = nullptr;
  // An entry with a level base depends on its per-level entry for name, colour and descriptions,
  // so a missing one ends the build.
  if (e->levelBase != -1) {
    levelSelector_ = Selector(*item, level);
    v = tables_.FindLevel(e->levelBase + levelSelector_);
    if (v == nullptr) {
      current_ = nullptr;
      return 0;
    }
  }
  TooltipLineStore& lines = TooltipLines();
  lines.Clear();
  // The configured lines of itemtooltip.json follow the item through the build.
  BeginItemTooltipJson(type, level);
  {
    // The sell price stands as the value text until one of the shop branches below sets the price
    // it shows.
    const std::string grouped = FormatGroupedInt64(world::CalculateItemPrice(*item, world::kPriceSell));
    SetTooltipValueTexts(grouped.c_str(), grouped.c_str());
  }
  SetTooltipTimeInfo(item->PeriodItem == 1, item->PeriodExpired != 0, static_cast<std::time_t>(item->ExpireTime));
  const bool earring = IsEarring(type);
  const bool setItem = IsSetItem(item->AncientOption);

  // The name's colour.
  int nameColor = 0;
  // The first matching case wins, so the order is the priority: a set item stays 9 even at level 7
  // or above, and a socket item stays 12 even with excellent options. An earring outside a set has
  // colour 1 up to level 6 and 3 from level 7.
  if (earring) nameColor = setItem ? 9 : (level < 7 ? 1 : 3);
  else if (IsSpecialKindItem(type)) nameColor = v != nullptr ? v->nameColor : e->nameColor;
  else if (HasNoExcellentPrefix(type)) nameColor = level < 7 ? e->nameColor : 3;
  else if (setItem) nameColor = 9;
  else if (world::GetSocketItemManager().IsSocketItem(*item)) nameColor = 12;
  else if (item->SpecialNum != 0 && HasExcellentFlag(*item)) nameColor = 4;
  else if (level > 6) nameColor = 3;
  else if (v != nullptr) nameColor = v->nameColor;
  else nameColor = item->SpecialNum == 0 ? e->nameColor : 1;

  // The two companions that level up show the pet tooltip; the one worn
  // under the mouse asks for its status first, as does another pet item worn as the mount.
  const CNewUIMyInventory* hoveredInventory = GetMyInventory();
  const int hoveredSlot = hoveredInventory != nullptr ? hoveredInventory->HoveredSlot() : -1;
  if (type == world::kDarkHorseItemType || type == world::kDarkSpiritItemType) {
    if ((type == world::kDarkHorseItemType && hoveredSlot == 8) ||
        (type == world::kDarkSpiritItemType && hoveredSlot == 1))
      world::RequestPetStatusIfNeeded(item->X, item->Y, *item, 1);
    // The item belongs to the caller, so the pointer is dropped on every way out after it was set.
    current_ = nullptr;
    petItem_ = true;
    return 0;
  }
  if (item->Kind3 == 9 && hoveredSlot == 8) world::RequestPetStatusIfNeeded(item->X, item->Y, *item, 1);

  // L is the next free line; each block below starts at L and leaves it behind its last line.
  int L = 0;
  // The price while the NPC shop is open.
  CNewUISystem* windows = CNewUISystem::GetInstance();
  const bool shopOpen = windows != nullptr && windows->IsVisible(kNpcShopWindow);
  if (shopOpen && e->noShopPrice == 0 && !PriceHiddenType(type)) {
    std::string price;
    if (!shopBuyView) {
      // The server's list prices the item under the cursor first, in its own currency.
      CNewUIMyInventory* inventory = GetMyInventory();
      int currency = 0;
      // 0 means that the list has no price for this item, and the calculated sell price is shown
      // instead.
      const int32_t listed =
          world::ShopPriceList::Instance().Find(*item, currency, inventory != nullptr ? inventory->GetPointedItemIndex() : -1);
      if (listed != 0) {
        const std::string grouped = FormatGroupedInt64(listed);
        // Currencies 1 to 3 use the global texts 55 to 57; any other uses text 63.
        price = currency >= 1 && currency <= 3
                    ? FormatTextArgs(text::GetGlobalText(text::GlobalTextTable(), 54 + currency), {grouped})
                    : FormatTextArgs(GetGlobalText(63), {grouped});
        SetTooltipValueTexts(grouped.c_str(), price.c_str());
      } else {
        const std::string grouped =
            FormatGroupedInt64(world::CalculateItemPrice(*item, world::kPriceSell));
        price = FormatTextArgs(GetGlobalText(63), {grouped});
        SetTooltipValueTexts(grouped.c_str(), price.c_str());
      }
    } else if (ShopCellExtra cell; GetNpcShopWindow() != nullptr && GetNpcShopWindow()->GetCellExtra(item->X, item->Y, cell)) {
      // A ware of the shop's grid costs what the shop's list set for its cell, in its currency.
      const std::string grouped = FormatGroupedInt64(static_cast<uint32_t>(cell.amount));
      const int number = cell.kind >= 1 && cell.kind <= 3 ? 54 + cell.kind : kWarePriceText;
      price = FormatTextArgs(text::GetGlobalText(text::GlobalTextTable(), number), {grouped});
      SetTooltipValueTexts(grouped.c_str(), price.c_str());
    } else {
      // A buy view without cell data falls back to the calculated full price, which fills both
      // places of the text.
      const std::string grouped = FormatGroupedInt64(world::CalculateItemPrice(*item, world::kPriceFull));
      price = FormatTextArgs(GetGlobalText(1620), {grouped, grouped});
      SetTooltipValueTexts(grouped.c_str(), price.c_str());
    }
    L = Add(0, price, nameColor, e->nameBold != 0);
    L = AddHalf(L);
    LogShopPriceLine(*item, price);
  }
  // The price the personal shop asks.
  for (const TooltipLine& line : PersonalShopPriceLines(*item, personalShopView))
    L = line.text == "\n" ? AddHalf(L) : Add(L, line.text, line.colorCode, line.bold);

  // The name line.
  std::string name;
  int lineColor = nameColor;
  if (earring) {
    // Earrings build their name apart from other items: a set prefix of their own kind, then the
    // level, and never the excellent prefix.
    const std::string prefix = setItem ? GetEarringSetPrefix(GetEarringKind(type)) : std::string();
    const std::string base = prefix.empty() ? e->name : FormatTextArgs("%s %s", {prefix, e->name});
    name = level != 0 && e->showLevel != 0 ? FormatTextArgs("%s +%d", {base, level}) : base;
  } else {
    const std::string base = SetPrefix(*item) + e->name;
    if (!HasExcellentFlag(*item) || IsSpecialKindItem(type) || HasNoExcellentPrefix(type)) {
      // A per-level entry's name stands alone: set prefix and "+level" are left out, as base is
      // not used.
      if (v != nullptr) name = v->name;
      else if (level != 0 && e->showLevel != 0) name = FormatTextArgs("%s +%d", {base, level});
      else name = base;
    } else if (v == nullptr) {
      name = level == 0 ? FormatTextArgs("%s %s", {GetGlobalText(620), base})
                        : FormatTextArgs("%s %s +%d", {GetGlobalText(620), base, level});
    } else {
      name = v->name;
      // An excellent item named by its per-level entry gets colour 1 on the name line only; a
      // price line above keeps nameColor.
      lineColor = 1;
    }
  }
  // Price lines may stand above the name, so its position is kept for the configured name below
  // and for the document request.
  nameLine_ = L;
  L = Add(L, name, lineColor, (v != nullptr ? v->nameBold : e->nameBold) != 0);
  ApplyItemNameOverride(type, level, nameLine_);
  L = AddHalf(L);
  L = AppendTierAndAfterNameLines(type, level, L);

  // The type's own block, then the description texts.
  bool descriptions = true;
  bool classLines = true;
  if (earring) {
    descriptions = false;
    classLines = false;
    const int most = world::GetItemTextHelpers().GetItemMaxDurability(*item);
    L = Add(L,
            FormatTextArgs(Pick("Durability: [%d/%d]", "Durabilidade: [%d/%d]", "Durabilidad: [%d/%d]"),
                           {item->Durability, most}),
            0, false);
    int required = item->RequireLevel;
    // The item's own requirement goes first; only when it is 0 does the type's count, with 20
    // added for a set earring: 400 becomes 420.
    if (required == 0) required = attr.RequireLevel + (setItem ? 20 : 0);
    const int heroLevel = assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0;
    L = Add(L,
            FormatTextArgs(Pick("Minimum level required: %d", "Nível mínimo necessário: %d",
                                "Nivel mínimo requerido: %d"),
                           {required}),
            heroLevel < required ? 2 : 0, false);
    // The colour and the extra line share one test: a hero of level 400 facing 420 sees both in
    // colour 2, with 20 levels lacking.
    if (heroLevel < required)
      L = Add(L,
              FormatTextArgs(Pick("(Lacking %d levels)", "(Faltam %d níveis)", "(Faltan %d niveles)"),
                             {required - heroLevel}),
              2, false);
  }
  if (type == RuzoruMap::kEntryTableItem) {
    L = RuzoruMap::AddEntryLevelTable(L, world::RuzoruMap::GetHeroEntryBand());
    L = AddHalf(L);
  } else if (type == RuzoruMap::kEntryTicketItem || type == RuzoruMap::kEntryPieceItem) {
    const int first = L;
    L = RuzoruMap::AddEntryItemLines(*item, L);
    // This block writes its spacing rows without AddHalf, so they are counted afterwards for the
    // height.
    for (int i = first; i < L; ++i)
      if (TooltipLines().Get(i).text == "\n") ++halfRows_;
    // The ticket's lines stand in for its descriptions.
    if (type == RuzoruMap::kEntryTicketItem) descriptions = false;
  }
  for (const EventTableItem& ticket : kEventTableItems) {
    if (type != ticket.type) continue;
    const int first = L;
    L = AddEventBracketTable(L, ticket.list, level, ticket.marksItemLevel, kEventTableRows, false);
    // The spacing row follows only a table that was really written.
    if (L != first) L = AddHalf(L);
  }
  if (type == kEventFeeItem) {
    const int first = L;
    // No item level is marked here, so the hero's bracket is highlighted. The descriptions are
    // dropped below even when no table came out.
    L = AddEventBracketTable(L, kEventFeeList, level, false, kEventFeeRows, true);
    if (L != first) {
      L = AddHalf(L);
      L = Add(L, GetGlobalText(kEventFeeNoteText), 7, false);
    }
    descriptions = false;
  }
  if (type == kReturnScrollType) {
    // The return scroll: unused, or holding the place the portal record saved.
    descriptions = false;
    // Durability holds the scroll's state: 2 and 1 each have a text, 1 also names the saved place
    // if there is one, and any other value adds no line.
    if (item->Durability == 2) {
      L = Add(L, GetGlobalText(2605), 1, false);
    } else if (item->Durability == 1) {
      L = Add(L, GetGlobalText(2606), 1, false);
      std::string place;
      GetPortalMgr().GetPortalText(place);
      if (!place.empty()) L = Add(L, place, 1, false);
    }
  }
  // A configured rule hides only the description texts here; the class lines and everything after
  // them still follow.
  if (IsDefaultTooltipTextHidden(type, level)) descriptions = false;
  if (descriptions) {
    // The per-level entry's 8 references replace the type's 12; the two lists are never mixed.
    const TooltipTextRef* refs = v != nullptr ? v->lines.data() : e->lines.data();
    const size_t count = v != nullptr ? v->lines.size() : e->lines.size();
    std::string shortfalls;
    for (size_t i = 0; i < count; ++i) {
      // An unused reference has id -1, for which FindText gives null, so it is passed over without
      // leaving a blank line.
      const ItemTooltipTextEntry* t = tables_.FindText(refs[i].id);
      if (t == nullptr || !DescriptionKindShown(t->kind)) continue;
      int color = refs[i].color;
      TooltipTextInput input{item, &attr, level, L, levelSelector_ >= 0};
      const std::string filled = FormatTooltipText(t->text, t->kind, input, color);
      if (filled.empty()) continue;
      // Collected for the log only; the tooltip shows each of these texts as a line of its own.
      if (ShortfallKind(t->kind)) shortfalls += (shortfalls.empty() ? "" : " ") + filled;
      L = AddWrapped(L, filled, color, refs[i].bold != 0);
    }
    if (shopOpen) LogShopShortfallLines(*item, shortfalls);
  }
  if (classLines && ShowsClassRequirementLines(type)) L = AddClassRequirementLines(L, type);

  // The extra option lines.
  if (item->ExtraOptionFlag != 0 && !HasNoExcellentPrefix(type)) {
    std::vector<std::string> texts;
    world::GetItemAddOptionInfo().GetOptionTexts(texts, type);
    L = AddHalf(L);
    for (const std::string& t : texts) L = Add(L, t, 11, true);
    L = AddHalf(L);
  }

  // The harmony option's line.
  for (const TooltipLine& line : HarmonyTooltipLines(*item))
    L = line.text == "\n" ? AddHalf(L) : Add(L, line.text, line.colorCode, line.bold);

  // The wing and ancient-bonus lines; an earring's own options.
  if (earring) L = AddEarringOptionLines(*item, L);
  else L = AppendItemBonusLines(world::GetSetItemOption(), *item, L);

  // The special options.
  const int specials = std::min<int>(item->SpecialNum, assets::kItemSpecialOptions);
  // Types 6765 to 6771 get no spacing row here, and list their options only if they take no
  // excellent prefix.
  const bool boxType = type >= 6765 && type <= 6771;
  if (specials != 0 && !boxType) L = AddHalf(L);
  if (!earring && (!boxType || HasNoExcellentPrefix(type))) {
    int previousGroup = -1;
    for (int i = 0; i < specials; ++i) {
      const int option = item->Special[i];
      const int mana = Hooks().skillMana ? Hooks().skillMana(option) : 0;
      // A custom excellent option shows its rarity and tier or level in the
      // rarity's colour, in place of the option's classic text.
      int color = 1;
      std::string text;
      const int rarity = world::FormatCustomOptionLine(*item, option, text);
      if (rarity >= 0) {
        const std::array<uint8_t, 3> rgb = world::GetRarityColor(rarity);
        // An equal colour returns the code it already has, so registering on every build does not
        // grow the table, and a reload of the configuration file leaves it alone.
        color = RegisterTooltipColor(rgb[0], rgb[1], rgb[2], 255);
      } else if (Hooks().specialOptionText) {
        text = Hooks().specialOptionText(type, option, item->SpecialValue[i], mana);
      }
      int group = 1;
      // With the skill flag set, the option equal to the type's own skill forms group 0 and reads
      // as a skill name; the other options are group 1.
      if ((item->Level & 0x80) != 0 && attr.Skill != 0 && attr.Skill == option) {
        const std::string skill = Hooks().skillName ? Hooks().skillName(option) : std::string();
        if (!skill.empty()) text = FormatTextArgs("Habilidade: %s", {skill});
        group = 0;
      }
      // Without a custom text or a hook to supply one there is nothing to show, and the option
      // leaves no line and no group change.
      if (text.empty()) continue;
      // One spacing row goes wherever the group changes: a skill followed by three other options
      // gets a single row after the skill. Near the end of the store the row is left out.
      if (previousGroup >= 0 && previousGroup != group && L < 158) L = AddHalf(L);
      previousGroup = group;
      L = Add(L, text, color, false);
      // These options carry a second line right below their own, some with the option's value
      // filled in.
      if (option == 85) L = Add(L, FormatTextArgs(GetGlobalText(94), {item->SpecialValue[i]}), 1, false);
      else if (option == 49) L = Add(L, GetGlobalText(179), 5, false);
      else if (option == 62 || option == 510 || option == 512 || option == 516) L = Add(L, GetGlobalText(1201), 5, false);
      else if (option == 80 && attr.Kind == 2)
        L = Add(L, FormatTextArgs(GetGlobalText(89), {item->SpecialValue[i]}), 1, false);
    }
  }

  // The stat bonuses the item's seeds roll.
  {
    std::string bonuses[2];
    const int count = world::FormatStatBonusLines(*item, bonuses, 2);
    for (int i = 0; i < count; ++i) L = Add(L, bonuses[i], 1, false);
  }

  // The time limit.
  if (item->PeriodItem == 1) {
    if (item->PeriodExpired != 0) {
      L = Add(L, GetGlobalText(3266), 2, false);
    } else {
      L = Add(L, GetGlobalText(3265), 13, false);
      const std::time_t end = static_cast<std::time_t>(item->ExpireTime);
      std::tm local{};
      localtime_r(&end, &local);
      char date[64];
      // tm_year counts from 1900 and tm_mon from 0, hence the two additions; the time shown is the
      // computer's local time.
      std::snprintf(date, sizeof date, "%d-%02d-%02d  %02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                    local.tm_mday, local.tm_hour, local.tm_min);
      L = Add(L, date, 1, false);
    }
  }

  // The written-out blocks of the gift bag and the option jewel.
  L = AppendSpecialBoxLines(*item, L);

  // The skill requirement block of the skill items.
  if (attr.Skill != 0 && (type / 512 == 12 || type / 512 == 15) && Hooks().appendSkillRequirements)
    L = Hooks().appendSkillRequirements(attr.Skill, L, true);

  // The item's Gear Score by the server's rules.
  L = AppendGearScoreLines(L, item);

  // The signature the server keeps for the hero's item.
  std::string signer, signature;
  // The line test comes first, so the hook is not asked when there is no room for the blank line
  // and the signature.
  if (L < kSignatureLastLine && Hooks().itemSignature && Hooks().itemSignature(*item, signer, signature)) {
    L = Add(L, " ", 0, false);
    L = Add(L,
            signature.empty() ? FormatTextArgs("Assinado por %s", {signer})
                              : FormatTextArgs("Assinado por %s: %s", {signer, signature}),
            3, true);
  }

  // The set section; its options are highlighted only for an item worn in a slot.
  setStart_ = L;
  if (earring) {
    // The number of set lines is taken from how far L moved; RenderItemTooltip uses it with
    // setStart_ to give these lines their own box.
    const int first = L;
    L = AddEarringSetOptionLines(*item, L);
    setLines_ = L - first;
  } else {
    const CNewUIMyInventory* inventory = GetMyInventory();
    // Slots 0 to 21 count as worn; a negative slot means that the pointer is on none.
    const bool worn = inventory != nullptr && inventory->HoveredSlot() >= 0 && inventory->HoveredSlot() < 22;
    L = AppendSetTooltipLines(world::GetSetItemOption(), *item, L, !worn, &setLines_);
  }

  // The configured end lines; a replacing rule keeps only the configured lines.
  L = AppendEndLines(type, level, std::min(L, kTooltipLineCount));
  // Stays -1 unless a replacing rule applied, so it also tells whether the counts below must be
  // redone.
  int separators = -1;
  const int replaced = ApplyTooltipReplaceMode(type, level, std::min(L, kTooltipLineCount), &separators);
  if (separators >= 0) {
    L = replaced;
    // The standard lines are gone, so their spacing rows and set section must no longer enter the
    // height; the rule's own separators take their place.
    halfRows_ = separators;
    setLines_ = 0;
    setStart_ = L;
  }

  current_ = nullptr;
  return std::min(L, kTooltipLineCount);
}

// Finds the top of the tooltip for an anchor at y, from the counts the last build left. It starts
// 20 below the anchor, is kept above the bottom limit, and unless pinned avoids the pointer.
int CNewUIItemTooltip::PlaceTooltip(int y, int count, bool pinned) const {
  int y0 = y + 20;
  const int h = TooltipFontHeightPixels(TooltipLines().Get(0).text.c_str());
  const float scale = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  // Set lines are left out of the height and half rows count half: 20 lines with 4 set lines and 4
  // half rows are 12 full and 4 half rows, which at h = 13 and scale 1.3 makes 182.
  const int full = count - setLines_ - halfRows_;
  const int height = static_cast<int>((static_cast<float>(full * h) + static_cast<float>(halfRows_ * h) * 0.5f) /
                                      (scale / 1.3f));
  const int limit = static_cast<int>(client::GetScreenHeight() - 60.0f);
  // The pointer's picture hangs this far below its point: a tooltip starting
  // under it would have its first lines (the name, a shop's price) covered.
  constexpr int kPointerReach = 24;
  const int pointer = static_cast<int>(client::PointerY);
  // True when the tooltip overlaps the 24 units from the pointer downwards; a pinned tooltip never
  // counts as covered.
  const auto underPointer = [&](int top) {
    return !pinned && pointer < top + height && pointer + kPointerReach > top;
  };
  if (underPointer(y0)) y0 = pointer + kPointerReach;
  if (y0 + height > limit) {
    // Puts the bottom edge exactly on the limit: a top of 500 with height 200 and limit 540
    // becomes 340.
    y0 -= y0 + height - limit;
    // Moved up under the pointer again: it stands above the pointer where the screen has room.
    if (underPointer(y0) && pointer - 4 - height >= 0) y0 = pointer - 4 - height;
  }
  return y0;
}

int CNewUIItemTooltip::RenderItemTooltip(int x, int y, const assets::ITEM* item, bool shopBuyView,
                                         int personalShopView, bool pinned) {
  const int count = BuildItemTooltip(item, shopBuyView, personalShopView);
  // Has to be tested before the count, because a pet item also gives 0 lines.
  if (petItem_) {
    // The pet tooltip may write the horse's computed option: it takes a copy.
    assets::ITEM pet = *item;
    RenderPetItemTooltip(x, y, &pet, personalShopView);
    return 0;
  }
  if (count == 0) return 0;
  placedY_ = PlaceTooltip(y, count, pinned);
  ItemTooltipDocumentRequest request;
  request.x = x;
  request.y = placedY_;
  request.count = count;
  request.nameLine = nameLine_;
  // setStart_ was taken before the count was capped to the store's size, so it may lie beyond the
  // last line.
  request.setStart = std::min(setStart_, count);
  request.socketStart = count;
  request.item = pinned ? item : nullptr;
  // When the document takes the request, the line drawer below is not used, so the tooltip is not
  // drawn twice.
  if (ItemTooltipDocument().Update(request)) return count;
  // An earring's set lines stand in a box of their own left of the tooltip.
  if (IsEarring(item->Type) && setLines_ > 0) TooltipLines().SetLeftBoxRange(setStart_, setStart_ + setLines_);
  // The item and the point it hangs from name the tooltip for the pop-in: it
  // grows in once when the pointer comes to an item. A pinned tooltip stays still.
  if (!pinned) {
    // The unsigned products wrap around, which is harmless for a hash: the same type at the same
    // point gives the same key in every frame.
    const uint32_t key = (static_cast<uint32_t>(item->Type) & 0xFFFFu) * 2654435761u ^
                         static_cast<uint32_t>(x) * 40503u ^ static_cast<uint32_t>(y) * 9973u;
    // A key that comes out as 0 is replaced by 1, so 0 is never passed as a tooltip's key.
    TooltipLines().SetHoverKey(key == 0 ? 1 : static_cast<int>(key));
  }
  RenderTooltipText(x, placedY_, TooltipLines().Lines(count), 3);
  EndItemTooltipJson();
  return count;
}

CNewUIItemTooltip* GetItemTooltip() { return Instance().get(); }

// Calling it again keeps the existing tooltip. The instance is set only after its tables have
// loaded, so a failed call leaves none and a later one may try again.
bool CreateItemTooltip() {
  if (Instance()) return true;
  auto tooltip = std::make_unique<CNewUIItemTooltip>();
  const text::CLanguageService* language = text::CLanguageService::Global();
  const std::string code = language != nullptr ? language->LanguageCode() : std::string("Por");
  if (!tooltip->Load(code)) return false;
  Instance() = std::move(tooltip);
  return true;
}

void DestroyItemTooltip() { Instance().reset(); }

void QueueItemTooltip(int x, int y, const assets::ITEM& item, bool shopBuyView, int personalShopView) {
  if (GetItemTooltip() == nullptr) return;
  // The draw runs later, when the caller's item may be gone, so the item is captured by value. The
  // tooltip is looked up again at that time, since it may have been destroyed in between.
  QueueDeferredDraw([x, y, copy = item, shopBuyView, personalShopView] {
    if (CNewUIItemTooltip* tooltip = GetItemTooltip())
      tooltip->RenderItemTooltip(x, y, &copy, shopBuyView, personalShopView, false);
  });
}

}  // namespace qx::ui
