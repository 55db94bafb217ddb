/*
 * Hooks the master skill tree up to the code around it by filling hook tables and passing
 * callbacks and one adapter object to setters. The lambdas fetch the tree or the global master
 * level when they are called, so later changes show without registering again. TreeSkillValues
 * carries the world's value queries to the tree.
 */
#include "game/MasterSkillTreeWiring.h"

#include "game/HeroClassCasts.h"
#include "game/SkillManager.h"
#include "answers/HeroVitalsAnswers.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/MasterSkillTree.h"
#include "world/character/MasterSkillValues.h"
#include "world/effects/ArrowVolleys.h"
#include "world/items/SocketItemMgr.h"

namespace qx::game {

namespace {

class TreeSkillValues final : public world::IMasterSkillValues {
 public:
  double SumLearnedChainValues(int skill, int valueKind) override {
    // The casts below would turn a skill of -1 into a huge unsigned number and wrap a kind of 256
    // to 0, which is another valid kind. Such input therefore adds nothing: the sum is 0.0.
    if (skill < 0 || valueKind < 0 || valueKind > 255) return 0.0;
    return ui::hud::GetMasterSkillTree().GetChainValueSum(static_cast<unsigned>(skill), static_cast<uint8_t>(valueKind));
  }
  int GetBaseSkillIndex(int skill) override { return ui::hud::MasterSkillTree::GetBaseSkillIndex(skill); }
  double GetLearnedSkillValue(int skill) override { return ui::hud::GetMasterSkillTree().GetSkillValue(skill); }
};

}  // namespace

void RegisterMasterSkillTree() {
  ui::hud::MasterSkillTreeHooks& hooks = ui::hud::GetMasterSkillTreeHooks();
  hooks.masterLevel = [] {
    const network::MasterLevelValues& m = network::g_MasterLevel;
    return ui::hud::MasterLevelReading{m.level, m.points, m.experience, m.baseExperience, m.nextExperience};
  };
  hooks.grantedByEquipment = IsSkillGrantedByEquipment;
  // The skill bar greys a weapon skill out by the same rule.
  ui::hud::GetHudNeighbourHooks().grantedByEquipment = IsSkillGrantedByEquipment;
  // Only the address is handed over, so the object needs static storage to outlive this function.
  static TreeSkillValues values;
  world::SetMasterSkillValues(&values);
  SetMasterSkillLevelSource([](int skill) { return static_cast<int>(ui::hud::GetMasterSkillTree().GetSkillLevel(skill)); });
  world::effects::SetArrowMasterSkillQuery([](int skill) { return ui::hud::GetMasterSkillTree().IsSkillLearned(skill); });
  world::SetHeroMasterLevelSource([] { return static_cast<int>(network::g_MasterLevel.level); });
  // The master experience bar of the HUD and the sheet's master level read the same values.
  ui::hud::GetHudNeighbourHooks().masterExperience = [] {
    const network::MasterLevelValues& m = network::g_MasterLevel;
    return ui::hud::MasterExperience{m.level, m.experience, m.baseExperience, m.nextExperience};
  };
  ui::character::GetCharacterSheetHooks().masterLevel = [] { return static_cast<int>(network::g_MasterLevel.level); };
}

}  // namespace qx::game
