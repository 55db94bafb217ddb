// The master skill tree's wiring: the class rules read its learned values
// and chain sums, the mana factor its levels, the tree reads the master
// level's free points (as do the HUD's master bar and the sheet's master
// level), and a class evolution picks the hero's new class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/GameDataTables.h"
#include "game/MasterSkillTreeWiring.h"
#include "game/PetAnswerServices.h"
#include "answers/HeroVitalsAnswers.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/MasterSkillTree.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/character/MasterSkillValues.h"

namespace qx::game {
namespace {

class MasterSkillTreeWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keptSkills_ = assets::SkillAttributeTable();
    assets::SkillAttributeTable().assign(650, assets::SKILL_ATTRIBUTE{});
    for (int skill : {301, 302}) {
      uint8_t* b = assets::SkillAttributeTable()[static_cast<size_t>(skill)].Bytes;
      std::string("Skill").copy(reinterpret_cast<char*>(b), 5);
      b[61] = 1;  // rank 1
      b[64] = 2;  // value kind 2
    }
    assets::SkillAttributeTable()[302].Bytes[56] = 301 & 0xFF;  // 302 upgrades 301
    assets::SkillAttributeTable()[302].Bytes[57] = 301 >> 8;
    ui::hud::MasterSkillTreeData().fill({});
    ui::hud::MasterSkillTreeData()[0] = {1, 4, 0, 1, 20, 0, 0, 0, 301, 1.0f};
    ui::hud::MasterSkillTreeData()[1] = {2, 4, 0, 1, 20, 0, 0, 0, 302, 1.0f};
    ui::hud::GetMasterSkillTree() = ui::hud::MasterSkillTree{};
    keptHooks_ = ui::hud::GetMasterSkillTreeHooks();
    keptHud_ = ui::hud::GetHudNeighbourHooks();
    keptSheet_ = ui::character::GetCharacterSheetHooks();
    RegisterMasterSkillTree();
    keptHero_ = world::Hero;
    world::Hero = &hero_;
  }
  void TearDown() override {
    world::Hero = keptHero_;
    world::SetMasterSkillValues(nullptr);
    ui::hud::GetMasterSkillTreeHooks() = keptHooks_;
    ui::hud::GetHudNeighbourHooks() = keptHud_;
    ui::character::GetCharacterSheetHooks() = keptSheet_;
    ui::hud::GetMasterSkillTree() = ui::hud::MasterSkillTree{};
    ui::hud::MasterSkillTreeData().fill({});
    assets::SkillAttributeTable() = keptSkills_;
    network::g_MasterLevel = {};
  }

  world::CHARACTER hero_;
  world::CHARACTER* keptHero_ = nullptr;
  ui::hud::MasterSkillTreeHooks keptHooks_;
  ui::hud::HudNeighbourHooks keptHud_;
  ui::character::CharacterSheetHooks keptSheet_;
  std::vector<assets::SKILL_ATTRIBUTE> keptSkills_;
};

TEST_F(MasterSkillTreeWiringTest, AnEvolutionPicksTheHerosClassAndTheRulesReadTheLearnedValues) {
  hero_.Class = 0x22;  // base class 2 with its second evolution: step 28
  PetAnswerServices services;
  services.RefreshMasterSkillTree();
  ASSERT_EQ(ui::hud::GetMasterSkillTree().Nodes().size(), 2u);
  ui::hud::GetMasterSkillTree().AddListedSkill(1, 10, 4.0f, 5.0f);
  ui::hud::GetMasterSkillTree().AddListedSkill(2, 3, 1.5f, 2.0f);
  world::IMasterSkillValues& values = world::GetMasterSkillValues();
  EXPECT_DOUBLE_EQ(values.SumLearnedChainValues(302, 2), 5.5);
  EXPECT_DOUBLE_EQ(values.GetLearnedSkillValue(301), 4.0);
  EXPECT_EQ(values.GetBaseSkillIndex(302), 301);
  network::g_MasterLevel = {12, 7, 1500, 1000, 2000};
  EXPECT_EQ(ui::hud::ReadMasterLevel().freePoints, 7);
  // The HUD's master experience bar and the sheet's master level read the same values.
  const ui::hud::MasterExperience bar = ui::hud::GetHudNeighbourHooks().masterExperience();
  EXPECT_EQ(bar.level, 12);
  EXPECT_EQ(bar.current, 1500u);
  EXPECT_EQ(bar.levelStart, 1000u);
  EXPECT_EQ(bar.next, 2000u);
  EXPECT_EQ(ui::character::GetCharacterSheetHooks().masterLevel(), 12);

  hero_.Class = 0x02;  // no evolution: no tree, nothing changes
  services.RefreshMasterSkillTree();
  EXPECT_EQ(ui::hud::GetMasterSkillTree().ClassMask(), 4u);
}

}  // namespace
}  // namespace qx::game
