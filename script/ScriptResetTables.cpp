/*
 * Builds one Lua table that sets a reset's requirements beside what the hero has. The hero's
 * values are read once and compared first, then every required item is counted in the inventory,
 * and the results are joined into a single flag. The summary text is made from the record alone,
 * so it does not vary with the hero. Nothing is kept between calls, and the finished table stays
 * on top of the Lua stack for the caller.
 */
#include "script/ScriptResetTables.h"

#include <algorithm>
#include <cstdint>

#include "assets/HeroRecordValues.h"
#include "framework/providers/SFDataResetInfo.h"
#include "script/ScriptTableFields.h"
#include "ui/inventory/NewUIMyInventory.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutNumber;
using fields::PutText;

namespace {

// Items of the index at any level; 0 before the inventory window exists.
int OwnedResetItems(int32_t itemIndex) {
  const ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
  // With no inventory any item with a positive count is unmet, while a count of 0 is still met.
  return inventory != nullptr ? inventory->CountItems(itemIndex, -1) : 0;
}

std::string ResetSummaryText(const framework::ResetRecord& record, const std::string& name, bool master) {
  if (!record.enabled) return name + ": offline";
  // The accented letter is written as its two UTF-8 bytes, so the text does not depend on the
  // encoding of the source. A record at 2 of 10 with level 400 starts as "name: 2/10 | Nível:
  // 400".
  std::string text = name + ": " + std::to_string(record.current) + "/" + std::to_string(record.max) +
                     " | N\xC3\xADvel: " + std::to_string(record.min_level);
  if (master) text += " | Reset: " + std::to_string(record.min_reset);
  text += " | Zen: " + std::to_string(record.req_money) + " | Pontos: " + std::to_string(record.reward_point);
  return text;
}

}  // namespace

void MakeResetRequirementTable(lua_State* L, const framework::ResetRecord& record, const std::string& name,
                               bool master) {
  const uint16_t level = assets::HeroLevel();
  const int32_t resets = assets::HeroResets();
  const double money = static_cast<double>(assets::HeroGold());
  const bool metLevel = level >= record.min_level;
  // Without the master switch this is met whatever the hero's resets are, though min_reset is
  // still put in the table.
  const bool metReset = !master || resets >= record.min_reset;
  const bool metZen = money >= static_cast<double>(record.req_money);

  lua_createtable(L, 0, 20);
  PutText(L, "name", name);
  PutBool(L, "enabled", record.enabled);
  PutInteger(L, "current", record.current);
  PutInteger(L, "max", record.max);
  PutInteger(L, "min_level", record.min_level);
  PutInteger(L, "min_reset", record.min_reset);
  PutNumber(L, "req_money", static_cast<double>(record.req_money));
  PutInteger(L, "reward_item", record.reward_item);
  PutInteger(L, "reward_point", record.reward_point);
  PutInteger(L, "current_level", level);
  PutInteger(L, "current_reset", resets);
  PutNumber(L, "current_zen", money);
  PutBool(L, "met_level", metLevel);
  PutBool(L, "met_reset", metReset);
  PutBool(L, "met_zen", metZen);

  // Starts true, so a record with no required items counts as met.
  bool metItems = true;
  lua_createtable(L, static_cast<int>(record.required_items.size()), 0);
  lua_Integer position = 0;
  for (const framework::ResetRequiredItem& pair : record.required_items) {
    const int owned = OwnedResetItems(pair.item_index);
    const bool met = owned >= pair.item_count;
    lua_createtable(L, 0, 6);
    PutInteger(L, "item_index", pair.item_index);
    PutInteger(L, "item_count", pair.item_count);
    PutInteger(L, "owned_count", owned);
    // The subtraction runs in 64 bits so it cannot overflow, and it never goes below 0: needing 5
    // and owning 2 gives 3, needing 3 and owning 5 gives 0.
    PutInteger(L, "missing_count", std::max<int64_t>(0, static_cast<int64_t>(pair.item_count) - owned));
    PutBool(L, "met", met);
    PutInteger(L, "text_color", met ? kResetItemMetColor : kResetItemMissingColor);
    lua_rawseti(L, -2, ++position);
    if (!met) metItems = false;
  }
  lua_setfield(L, -2, "required_items");
  PutBool(L, "met_items", metItems);
  // A record that is not enabled makes this false even when every met flag is true.
  PutBool(L, "can_execute", record.enabled && metLevel && metReset && metZen && metItems);
  PutText(L, "summary", ResetSummaryText(record, name, master));
}

}  // namespace qx::script
