// Shift's switch to the siege HUD's selected skill: only for a marked guild
// officer whose siege skill counter reaches the skill's need; the slot of
// before comes back on release (also after the selection changed) and when
// the server's counter falls to 0.
#include "game/SiegeSkillShift.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/InputState.h"
#include "assets/GameDataTables.h"
#include "platform/VirtualKeys.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {
namespace siege_skill_shift_test {

// Skill n sits at slot n - 60 of the hero's skill list.
class SkillSlots final : public world::ICharacterEffectServices {
 public:
  int FindHeroSkillIndex(int skill) override { return skill - 60; }
};

class SiegeSkillShiftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kept_ = world::Hero;
    world::Hero = hero_.get();
    world::SetCharacterEffectServices(&slots_);
    assets::SkillAttributeTable().assign(assets::kSkillRecords, assets::SKILL_ATTRIBUTE{});
    for (int skill : {70, 71}) assets::SkillAttributeTable()[static_cast<size_t>(skill)].Bytes[kSiegeSkillCounterByte] = 3;
    hero_->CostumeKind = 7;
    hero_->GuildStatus = 64;
    hero_->SiegeSkill = 70;
    hero_->SiegeSkillCount = 3;
    hero_->CurrentSkillSlot = 2;
    client::GetInputState().ClearKeys();
  }
  void TearDown() override {
    client::GetInputState().ClearKeys();
    assets::SkillAttributeTable().clear();
    world::SetCharacterEffectServices(nullptr);
    world::Hero = kept_;
  }
  static void Shift(bool down) { client::GetInputState().SetKey(client::platform::VK_SHIFT, down); }

  std::unique_ptr<world::CHARACTER> hero_ = std::make_unique<world::CHARACTER>();
  world::CHARACTER* kept_ = nullptr;
  SkillSlots slots_;
};

TEST_F(SiegeSkillShiftTest, ShiftHoldsTheSiegeSkillAndItsReleaseBringsTheSlotBack) {
  UpdateSiegeSkillShift();
  EXPECT_EQ(hero_->CurrentSkillSlot, 2) << "Shift is up";
  EXPECT_EQ(hero_->SavedSkillSlot, 0xFF);
  Shift(true);
  UpdateSiegeSkillShift();
  EXPECT_EQ(hero_->CurrentSkillSlot, 10);
  EXPECT_EQ(hero_->SavedSkillSlot, 2);
  // The wheel picks the other skill while Shift is held: the slot saved stays the first one.
  hero_->SiegeSkill = 71;
  UpdateSiegeSkillShift();
  EXPECT_EQ(hero_->CurrentSkillSlot, 11);
  EXPECT_EQ(hero_->SavedSkillSlot, 2);
  Shift(false);
  UpdateSiegeSkillShift();
  EXPECT_EQ(hero_->CurrentSkillSlot, 2);
  EXPECT_EQ(hero_->SavedSkillSlot, 0xFF);
  UpdateSiegeSkillShift();
  EXPECT_EQ(hero_->CurrentSkillSlot, 2) << "nothing saved, nothing restored";

  // The counter's fall to 0 gives the slot back while Shift is still held.
  Shift(true);
  UpdateSiegeSkillShift();
  ASSERT_EQ(hero_->CurrentSkillSlot, 11);
  RestoreSiegeSavedSkillSlot();
  EXPECT_EQ(hero_->CurrentSkillSlot, 2);
  EXPECT_EQ(hero_->SavedSkillSlot, 0xFF);
}

TEST_F(SiegeSkillShiftTest, OnlyAMarkedOfficerWithEnoughCountSwitches) {
  struct Case {
    const char* why;
    uint8_t mark, status, count, skill;
    bool switches;
  };
  const Case cases[] = {
      {"side 7, battle master, count 3 of 3", 7, 64, 3, 70, true},
      {"side 6", 6, 64, 3, 70, true},
      {"side 8", 8, 64, 3, 70, true},
      {"the crown guild's side 12", 12, 128, 5, 70, true},
      {"no side mark", 0, 64, 3, 70, false},
      {"an allied mark 9 is no side of its own", 9, 64, 3, 70, false},
      {"guild status 0", 7, 0, 3, 70, false},
      {"a count below the need", 7, 64, 2, 70, false},
      {"a skill past the table has no need to compare with", 7, 64, 3, 255, false},
  };
  assets::SkillAttributeTable().resize(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    hero_->CostumeKind = c.mark;
    hero_->GuildStatus = c.status;
    hero_->SiegeSkillCount = c.count;
    hero_->SiegeSkill = c.skill;
    hero_->CurrentSkillSlot = 2;
    hero_->SavedSkillSlot = 0xFF;
    Shift(true);
    UpdateSiegeSkillShift();
    EXPECT_EQ(hero_->CurrentSkillSlot != 2, c.switches);
  }
}

}  // namespace siege_skill_shift_test
}  // namespace qx::game
