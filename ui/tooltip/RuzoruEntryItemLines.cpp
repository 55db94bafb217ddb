/*
 * Writes the tooltip lines of the entry ticket and its pieces into the shared line store. Both
 * functions take the first line to write and return the next free one, so calls can be chained.
 * The level table and the requirement both read the bands of the hero's class group.
 */
#include "ui/tooltip/RuzoruEntryItemLines.h"

#include <array>
#include <string>

#include "assets/InventoryItem.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipTable.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::ui::RuzoruMap {

namespace {

using text::FormatTextArgs;
using text::GetGlobalText;
namespace sea = world::RuzoruMap;

}  // namespace

int AddEntryLevelTable(int firstLine, int highlightedBand) {
  const sea::EntryBand* bands = sea::EntryLevelTable(sea::HeroClassGroup());
  std::array<std::string, sea::kEntryBands> numbers, ranges;
  for (int i = 0; i < sea::kEntryBands; ++i) {
    numbers[static_cast<size_t>(i)] = FormatTextArgs("%d", {i + 1});
    ranges[static_cast<size_t>(i)] =
        FormatTextArgs("%d~%d", {bands[i].minimum, sea::ShownBandMaximum(bands[i])});
  }
  return RenderTooltipTable(firstLine, IsTooltipLanguage("Spn") ? "Nivel" : "Level", numbers, ranges,
                            sea::kEntryBands, highlightedBand);
}

int AddEntryItemLines(const assets::ITEM& item, int firstLine) {
  TooltipLineStore& lines = TooltipLines();
  if (item.Type == kEntryPieceItem) {
    // The piece count is kept in Durability: with 3 pieces the second line asks for 5 - 3 = 2
    // more.
    const int pieces = item.Durability;
    lines.Set(firstLine, FormatTextArgs(GetGlobalText(1181), {pieces, kEntryPiecesNeeded}), 0, false);
    lines.Set(firstLine + 1,
              pieces >= kEntryPiecesNeeded ? GetGlobalText(1182)
                                           : FormatTextArgs(GetGlobalText(1183), {kEntryPiecesNeeded - pieces}),
              3, false);
    return firstLine + 2;
  }
  if (item.Type != kEntryTicketItem) return firstLine;
  // Ticket levels start at 1 and bands at 0; a ticket of level 0 gives -1 and highlights nothing.
  const int L = AddEntryLevelTable(firstLine, item.ItemLevel() - 1);
  lines.Set(L, "\n", 0, false);
  lines.Set(L + 1, GetGlobalText(1184), 7, false);
  // The requirement is the minimum of the lowest band, whatever the ticket's own level.
  const int required = sea::EntryLevelTable(sea::HeroClassGroup())[0].minimum;
  if (sea::HeroLevel() >= required) return L + 2;
  lines.Set(L + 2, "\n", 0, false);
  lines.Set(L + 3, FormatTextArgs(GetGlobalText(1123), {required}), 5, false);
  return L + 4;
}

}  // namespace qx::ui::RuzoruMap
