/*
 * Rates an item with the world module's Gear Score functions and writes the result as two tooltip
 * rows. A chain of early returns hands back the row index unchanged, so a caller can append
 * without knowing whether the item has a score.
 */
#include "ui/tooltip/GearScoreLines.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "assets/InventoryItem.h"
#include "text/TextArgFormat.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/tooltip/ItemTooltipJson.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/character/ItemAttributes.h"
#include "world/items/GearScore.h"

namespace qx::ui {

namespace {

// The formatter takes 32 unsigned bits, so the score is clamped first: without it -5 would wrap to
// 4294967295 - 4 instead of showing 0.
std::string GroupedScore(int64_t value) {
  char buffer[32];
  FormatUnsignedGrouped(buffer, sizeof buffer, static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX)));
  return buffer;
}

}  // namespace

int AppendGearScoreLines(int line, const assets::ITEM* item) {
  const world::GearScoreConfig& config = world::GetGearScoreConfig();
  // The null test has to precede the reads of item, and the type test the table lookup. Both rows
  // are stored without a further check, so 157 is the last start accepted.
  if (config[1] == 0 || config[3] == 0 || item == nullptr || item->Type < 0 || line >= 158) return line;
  const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(item->Type);
  if (attribute.Slot == 255) return line;
  world::GearScoreInput input;
  if (!world::BuildGearScoreInput(item, input)) return line;
  const int64_t total = world::ComputeGearScore(config, world::GearScoreOverrides(), world::GearScoreOverrideCount(),
                                                input, nullptr);
  if (total <= 0) return line;
  const int64_t base = world::ComputeGearScoreBase(config, input);
  // The colours go to the free-colour registry on every build: a reloaded
  // tooltip file starts it afresh.
  const int baseColor = RegisterTooltipColor(255, 204, 51, 255);
  const int scoreColor = RegisterTooltipColor(180, 140, 255, 255);
  TooltipLineStore& store = TooltipLines();
  store.Set(line, text::FormatTextArgs("Base Score: %s", {GroupedScore(base)}), baseColor, true);
  store.Set(line + 1, text::FormatTextArgs("Gear Score: %s", {GroupedScore(total)}), scoreColor, true);
  return line + 2;
}

}  // namespace qx::ui
