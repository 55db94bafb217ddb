/*
 * Turns an item's harmony option and level into a list of tooltip lines, touching no shared store.
 * Items without a harmony block give an empty list; otherwise the list holds a break, one value
 * line or two error lines, and a closing break.
 */
#include "ui/tooltip/HarmonyTooltipLines.h"

#include <cstdint>

#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/JewelHarmonyInfo.h"

namespace qx::ui {

namespace {

constexpr int kHarmonyLineColour = 3;
constexpr int kHarmonyUnreachedColour = 10;
constexpr int kHarmonyErrorColour = 5;
constexpr int kHarmonyErrorText = 2204;
constexpr int kHarmonyErrorNoteText = 2205;
// The armour option whose value is a share.
constexpr int kArmourShareOption = 7;

}  // namespace

std::vector<TooltipLine> HarmonyTooltipLines(const assets::ITEM& item) {
  const world::JewelHarmonyInfo* table = world::GetLoadedJewelHarmonyInfo();
  if (table == nullptr || item.HarmonyOption == 0 || world::GetSocketItemManager().IsSocketItem(item)) return {};
  const world::HarmonyItemKind kind = world::GetHarmonyItemKind(item.Type);
  if (kind == world::kHarmonyNone) return {};
  const int option = item.HarmonyOption;
  const int level = item.HarmonyLevel;
  std::vector<TooltipLine> lines;
  lines.emplace_back("\n");
  int32_t value = 0;
  // The pointer may be null, so it is read only after the test below, which also needs ValueAt to
  // succeed before value is used.
  const world::HarmonyOptionRecord* record = table->Record(kind, option);
  // A level past the table's fourteen (server item data) has no value: the
  // item shows the error lines rather than a number the table does not hold.
  if (world::JewelHarmonyInfo::IsValidOption(kind, option) && record != nullptr &&
      table->ValueAt(kind, option, level, value)) {
    const char* format = kind == world::kHarmonyArmour && option == kArmourShareOption ? "%s +%d%%" : "%s +%d";
    // Equal levels count as reached: with harmony level 9, an item at level 8 gets the unreached
    // colour and one at 9 the normal one.
    const int colour = item.ItemLevel() < level ? kHarmonyUnreachedColour : kHarmonyLineColour;
    lines.emplace_back(text::FormatTextArgs(format, {record->name, static_cast<int>(value)}), colour, true);
  } else {
    // Prints the kind, option and level as raw numbers, which shows which table entry could not be
    // found.
    lines.emplace_back(text::FormatTextArgs("%s : %d %d %d", {text::GetGlobalText(kHarmonyErrorText),
                                                              static_cast<int>(kind), option, level}),
                       kHarmonyErrorColour, true);
    lines.emplace_back(text::GetGlobalText(kHarmonyErrorNoteText), kHarmonyErrorColour, true);
  }
  lines.emplace_back("\n");
  return lines;
}

}  // namespace qx::ui
