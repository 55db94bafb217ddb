/*
 * Builds and draws the tooltip with an item's repair price, name and durability.
 * RepairTooltipLines rejects items that show none, picks one colour for both price and name, and
 * returns the lines. RenderRepairTooltip replaces the content of the shared line store with them,
 * works out the height and places the box. QueueRepairTooltip only postpones that rendering to the
 * deferred draws.
 */
#include "ui/tooltip/RepairTooltip.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "app/ClientWindowContext.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/shop/ItemRuleShopServices.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "world/JewelOfAction.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemClassification.h"
#include "world/items/ItemHandlingRules.h"
#include "world/items/ItemSystemServices.h"

namespace qx::ui {

namespace {

constexpr int kRepairPriceText = 238, kRepairDurabilityText = 71, kRepairExcellentText = 620;

struct RepairTypeRange {
  int first, last;
};

// Both ends of a range belong to it, so {6763, 6763} matches exactly one type.
bool RepairRangesHold(int type, std::initializer_list<RepairTypeRange> ranges) {
  for (const RepairTypeRange& r : ranges)
    if (type >= r.first && type <= r.last) return true;
  return false;
}

// Items that show no repair tooltip although the rules let them be repaired.
bool RepairTooltipHidden(int type) {
  return RepairRangesHold(type, {{6274, 6279}, {6759, 6761}, {6763, 6763}, {6777, 6777}, {7282, 7292}, {7294, 7307},
                                 {8043, 8053}, {8069, 8075}, {8584, 8585}});
}

// Wings and the later items name only their level.
bool RepairNamesLevelOnly(int type) {
  return RepairRangesHold(type, {{6147, 6150}, {6180, 6184}, {6186, 6187}, {6193, 6194}}) || type >= 6686;
}

// The first matching rule wins, so the order decides the colour. An item of level 9 with special
// and excellent options gets 4, not 3, because that pair is tested before the level. Types that
// name only their level return before the excellent bits, the low six of ExcellentOption, are
// considered.
int RepairNameColor(const assets::ITEM& item) {
  const int type = item.Type;
  const int level = item.ItemLevel();
  const bool special = item.SpecialNum > 0;
  const bool excellent = (item.ExcellentOption & 0x3F) != 0;
  if (RepairNamesLevelOnly(type)) return level >= 7 ? 3 : (special ? 1 : 0);
  if (type == 7181 || type == 7182 || type == 6159 || world::CGMJewelOfAction::GetInstance().IsJewelOfAction(type) ||
      world::IsGemBundle(item))
    return 3;
  if (type == 2570 || type == 19 || type == 2066 || type == 1037) return 6;
  if (type >= 7185 && type <= 7187) return 3;
  if (special && excellent) return 4;
  if (level >= 7) return 3;
  return special ? 1 : 0;
}

std::string RepairNameLine(const assets::ITEM& item) {
  const char* raw = world::CGMItemMng::GetInstance().GetItemAttribute(item.Type).Name;
  // Reads at most 64 bytes, so a name without a terminator within them is cut there.
  const std::string name(raw, strnlen(raw, 64));
  const int level = item.ItemLevel();
  if (item.Type == 6660 || item.Type == 6661) return name;
  // An excellent item of level 9 reads prefix, name and " +9"; at level 0 the suffix is dropped.
  if (!RepairNamesLevelOnly(item.Type) && (item.ExcellentOption & 0x3F) != 0) {
    const std::string prefix = text::GetGlobalText(kRepairExcellentText);
    return level > 0 ? prefix + " " + name + " +" + std::to_string(level) : prefix + " " + name;
  }
  return level > 0 ? name + " +" + std::to_string(level) : name;
}

}  // namespace

std::vector<TooltipLine> RepairTooltipLines(const assets::ITEM& item) {
  // The negative type is tested first, so the rule checks after it never see one.
  if (item.Type < 0 || world::IsRepairBan(&item) || RepairTooltipHidden(item.Type)) return {};
  const int color = RepairNameColor(item);
  std::vector<TooltipLine> lines;
  // 7168 is 14 * 512, the first type of group 14. From there on an item shows neither price nor
  // durability, only its name.
  if (item.Type < 7168) {
    const int64_t price = ItemRepairPrice(item);
    if (price < 0) return {};
    std::string amount = std::to_string(price);
    AddThousandsSeparators(amount);
    lines.push_back({"\n"});
    lines.push_back({text::FormatTextArgs(text::GetGlobalText(kRepairPriceText), {amount}), color, true});
  }
  lines.push_back({"\n"});
  lines.push_back({RepairNameLine(item), color, true});
  lines.push_back({"\n"});
  if (item.Type < 7168 && item.PeriodItem == 0) {
    const int maximum = world::GetItemTextHelpers().GetItemMaxDurability(item);
    lines.push_back({text::FormatTextArgs(text::GetGlobalText(kRepairDurabilityText), {int{item.Durability}, maximum}), 0});
  }
  lines.push_back({"\n"});
  return lines;
}

bool RenderRepairTooltip(int x, int y, const assets::ITEM& item, int cellsHigh) {
  const std::vector<TooltipLine> lines = RepairTooltipLines(item);
  if (lines.empty()) return false;
  TooltipLineStore& store = TooltipLines();
  store.Clear();
  int halfLines = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    store.Set(static_cast<int>(i), lines[i].text, lines[i].colorCode, lines[i].bold);
    if (lines[i].text == "\n") ++halfLines;
  }
  const int textHeight = TooltipFontHeightPixels("W");
  const int count = static_cast<int>(lines.size());
  // A "\n" line counts half. Seven lines with four breaks and a font height of 14 give 3 * 14 + 4
  // * 14 / 2 = 70 pixels.
  const float height = static_cast<float>((count - halfLines) * textHeight + halfLines * textHeight / 2);
  // Converts pixels to interface units; the fallback of 1 avoids dividing by a scale of zero. A
  // height of 70 at scale 2 takes 35 units, so with y = 20 the top would be -15 and the box moves
  // below the item, to 60 for two cells.
  const float scale = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  int top = y - static_cast<int>(height / scale);
  if (top < 0) top = y + cellsHigh * 20;
  TooltipTextRequest request;
  request.x = x;
  request.y = top;
  request.alignment = 3;
  request.background = 1;
  RenderTooltipText(request, store.Lines(count));
  return true;
}

void QueueRepairTooltip(int x, int y, const assets::ITEM& item, int cellsHigh) {
  // The item is copied into the closure because the draw runs later, when the caller's reference
  // may no longer be valid.
  QueueDeferredDraw([x, y, copy = item, cellsHigh] { RenderRepairTooltip(x, y, copy, cellsHigh); });
}

}  // namespace qx::ui
