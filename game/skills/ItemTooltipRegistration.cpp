#include "game/skills/ItemTooltipRegistration.h"

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "game/SkillManager.h"
#include "answers/ItemEffectAnswers.h"
#include "answers/PacketListTable.h"
#include "ui/HelpWindow.h"
#include "ui/tooltip/ItemOptionTexts.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "world/character/CharacterClasses.h"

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
  // The event tickets' tables: the bracket list the server sent, and the
  // record it chooses for the hero's level, resets and evolution.
  hooks.eventBrackets = [](int list, int& heroRecord) {
    std::vector<ui::EventBracketRow> rows;
    heroRecord = -1;
    const network::PacketList* brackets = network::GetPacketListTable().GetList(list);
    if (brackets == nullptr) return rows;
    for (int i = 0; i < brackets->GetCount(); ++i) {
      const network::BracketRecord& r = *brackets->GetRecord(i);
      rows.push_back({static_cast<int>(r.number), r.min, r.max, r.flags});
    }
    if (const assets::CharacterAttribute* hero = assets::CharacterAttr) {
      heroRecord = brackets->FindBracket(hero->level, hero->reset,
                                         world::CCharacterManager::HasSecondEvolution(hero->class_code));
    }
    return rows;
  };
  hooks.itemSignature = [](const assets::ITEM& item, std::string& signer, std::string& text) {
    char name[11] = {}, message[41] = {};
    if (!network::GetItemSignature(&item, name, message)) return false;
    signer = name;
    text = message;
    return true;
  };
  ui::SetItemTooltipHooks(std::move(hooks));
}

}  // namespace qx::game
