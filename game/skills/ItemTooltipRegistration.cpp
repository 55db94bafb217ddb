#include "game/skills/ItemTooltipRegistration.h"

#include <string>

#include "game/SkillManager.h"
#include "ui/HelpWindow.h"
#include "ui/tooltip/ItemOptionTexts.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/TooltipTextDrawer.h"

namespace qx::game {

void RegisterItemTooltipServices() {
  ui::SetTooltipTextRenderer(&ui::DrawTooltipBoxes);
  ui::ItemTooltipHooks hooks;
  hooks.appendSkillRequirements = &CSkillManager::AppendRequirementLines;
  hooks.skillName = [](int skill) {
    char name[33] = {};
    CSkillManager::GetSkillInfo(skill, name, sizeof name, nullptr, nullptr, nullptr);
    return std::string(name);
  };
  hooks.skillMana = [](int skill) {
    int mana = 0;
    CSkillManager::GetSkillInfo(skill, nullptr, 0, &mana, nullptr, nullptr);
    return mana;
  };
  // An item record keeps one value per option, so the options that read an
  // extra value show that one.
  hooks.specialOptionText = [](int type, int option, int value, int mana) {
    return ui::GetItemOptionText(type, option, value, value, mana);
  };
  ui::SetItemTooltipHooks(std::move(hooks));
}

}  // namespace qx::game
