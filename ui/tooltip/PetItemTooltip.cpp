/*
 * Builds the tooltip of the two pet items as a top-down list of lines and draws it. The builder
 * gives an empty list for any other type and for a pet status of kind -1, and the renderer answers
 * that with false and draws nothing. Experience, level, life and requirement come from the status
 * looked up for the item, while the shop price and the horse's option are computed from the viewed
 * pet status. Lines that compare or show the hero's attributes are left out when those are absent.
 */
#include "ui/tooltip/PetItemTooltip.h"

#include <algorithm>
#include <string>

#include "assets/CharacterAttribute.h"
#include "assets/InventoryItem.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUISystem.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/PersonalShopPriceLines.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemSystemServices.h"
#include "world/pets/PetStatus.h"

namespace qx::ui {

namespace {

constexpr unsigned kPetTooltipShopWindow = 12;
constexpr int kPetTooltipLeaderClass = 4;

void AddPetLine(std::vector<TooltipLine>& lines, std::string text, int color) { lines.push_back({std::move(text), color, false}); }
void AddPetBreak(std::vector<TooltipLine>& lines) { lines.push_back({"\n", 0, false}); }
std::string PetTooltipText(int id) { return text::GetGlobalText(id); }

}  // namespace

std::vector<TooltipLine> PetItemTooltipLines(assets::ITEM& item, int personalShopView) {
  const bool horse = item.Type == world::kDarkHorseItemType;
  if (!horse && item.Type != world::kDarkSpiritItemType) return {};
  const world::PetStatus status = world::GetPetStatusForItem(&item);
  if (status.PetKind == -1) return {};
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  std::vector<TooltipLine> lines;

  CNewUISystem* windows = CNewUISystem::GetInstance();
  if (windows != nullptr && windows->IsVisible(kPetTooltipShopWindow)) {
    // A third of the pet's value. In integer arithmetic, dividing by 300 first makes the price a
    // multiple of 100: 1000 gives 3, then 300.
    const int64_t price = world::GetPetValue(world::ViewedPetStatus()) / 300 * 100;
    AddPetLine(lines, text::FormatTextArgs(PetTooltipText(63), {FormatGroupedInt64(price)}), 0);
    AddPetBreak(lines);
  } else {
    // The returned vector lives until the loop ends, so its strings can be moved out instead of
    // copied.
    for (TooltipLine& line : PersonalShopPriceLines(item, personalShopView)) lines.push_back(std::move(line));
  }
  AddPetLine(lines, PetTooltipText(horse ? 1187 : 1214), 1);
  AddPetBreak(lines);
  AddPetBreak(lines);
  AddPetLine(lines, text::FormatTextArgs(PetTooltipText(201), {status.Exp, status.NextExp}), 0);
  AddPetLine(lines, text::FormatTextArgs("%s : %d", {PetTooltipText(368), static_cast<int>(status.Level)}), 0);
  if (!horse && hero != nullptr) {
    AddPetLine(lines, text::FormatTextArgs(PetTooltipText(203), {hero->pet_stat_min, hero->pet_stat_max, hero->pet_stat_c}), 0);
    AddPetLine(lines, text::FormatTextArgs(PetTooltipText(64), {hero->pet_stat_d}), 0);
  }
  AddPetLine(lines, text::FormatTextArgs(PetTooltipText(70), {static_cast<int>(status.Life)}), 0);

  // The requirement: the hero's level for the horse, command for the spirit.
  const int required = horse ? status.Level * 2 + 218 : status.Level * 15 + 185;
  // Pet level 10 asks for 10 * 2 + 218 = 238 with the horse and 10 * 15 + 185 = 335 with the
  // spirit.
  AddPetLine(lines, text::FormatTextArgs(PetTooltipText(horse ? 76 : 698), {required}), 0);
  if (hero != nullptr) {
    // Command counts the base and the added points together. With 335 required and 300 held, the
    // extra line names the missing 35.
    const int have = horse ? static_cast<int>(hero->level) : static_cast<int>(hero->charisma + hero->add_charisma);
    if (have < required) AddPetLine(lines, text::FormatTextArgs(PetTooltipText(74), {required - have}), 2);
  }
  AddPetBreak(lines);
  const bool leader = world::Hero != nullptr && world::Hero->GetBaseClass() == kPetTooltipLeaderClass;
  AddPetLine(lines, text::FormatTextArgs(PetTooltipText(61), {PetTooltipText(24)}), leader ? 0 : 5);

  // Has to run before the loop below reads SpecialNum and the Special arrays, because it writes
  // into the item; this is why the item is taken by non-const reference.
  world::ApplyDarkHorseOption(item, world::ViewedPetStatus(), hero != nullptr ? hero->dexterity : 0);
  const ItemTooltipHooks& hooks = GetItemTooltipHooks();
  // The cap keeps the loop inside the item's option arrays whatever SpecialNum says.
  const int specials = std::min<int>(item.SpecialNum, assets::kItemSpecialOptions);
  for (int i = 0; i < specials && hooks.specialOptionText; ++i) {
    std::string option = hooks.specialOptionText(item.Type, item.Special[i], item.SpecialValue[i], 0);
    if (!option.empty()) AddPetLine(lines, std::move(option), 1);
  }
  if (horse) {
    AddPetLine(lines, text::FormatTextArgs(PetTooltipText(744), {(status.Level + 30) / 2}), 1);
    AddPetLine(lines, text::FormatTextArgs(PetTooltipText(1188), {2}), 1);
  }
  return lines;
}

bool RenderPetItemTooltip(int x, int y, assets::ITEM* item, int personalShopView) {
  if (item == nullptr) return false;
  const std::vector<TooltipLine> lines = PetItemTooltipLines(*item, personalShopView);
  if (lines.empty()) return false;
  // Relies on the empty check above, since front() of an empty vector is undefined.
  const float step = TooltipLineStep(TooltipFontHeightPixels(lines.front().text.c_str()));
  const int height = static_cast<int>(step * static_cast<float>(lines.size()));
  RenderTooltipText(x, y - height >= 0 ? y - height : y, lines, 1);
  return true;
}

}  // namespace qx::ui
