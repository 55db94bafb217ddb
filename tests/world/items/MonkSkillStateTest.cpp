/*
 * Drives a CMonkSystem through its run-time state: charges, skill phases, the hit chain and the
 * queue of damage numbers. The fixture makes the hero (key 7) and pool slots 3 and 4 (keys 303 and
 * 304) live, so that chain keys can be looked up among characters in view. Skill requests go out
 * through a sender callback into one list shared by the tests, which SetUp empties before each of
 * them.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "world/CharacterPool.h"
#include "world/items/MonkSystem.h"

namespace qx::world {
namespace monk_skill_state_test {

std::vector<std::pair<int, int>> g_sent;
void RecordSkill(int skill, int key) { g_sent.push_back({skill, key}); }

class MonkSkillStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Release comes before GetInstance so that each test starts on a new pool, without characters
    // left live by an earlier one.
    CGMCharacter::Release();
    CGMCharacter::GetInstance();
    Hero = GetCharacter(0);
    Hero->Object.Live = 1;
    Hero->Key = 7;
    for (int slot : {3, 4}) {
      GetCharacter(slot)->Object.Live = 1;
      GetCharacter(slot)->Key = static_cast<uint16_t>(300 + slot);
    }
    g_sent.clear();
    SetMonkSkillRequestSender(&RecordSkill);
    monk_.Reset();
  }
  void TearDown() override {
    // The sender and Hero are globals that outlive the fixture. Hero points into the pool, so it
    // is cleared before the pool is released.
    SetMonkSkillRequestSender(nullptr);
    Hero = nullptr;
    CGMCharacter::Release();
  }
  CMonkSystem monk_;
};

TEST_F(MonkSkillStateTest, ChargesStopAtFour) {
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(monk_.TryUseCharge());
    EXPECT_EQ(monk_.GetChargeCount(), i);
  }
  EXPECT_FALSE(monk_.TryUseCharge());
  EXPECT_EQ(monk_.GetChargeCount(), 4);
  monk_.ResetCharges();
  EXPECT_TRUE(monk_.TryUseCharge());
}

TEST_F(MonkSkillStateTest, ThePhaseTimerChangesStateOnceAtEachMark) {
  monk_.SetSkillPhases(2.0f, 5.0f, 0);
  struct Step {
    float value;
    bool changed;
    int state;
  };
  // A mark counts as reached when the value equals it: 2.0 gives state 1 and 5.0 gives state 2.
  // Values between or past the marks report no change.
  const Step steps[] = {{1.0f, false, 0}, {2.0f, true, 1}, {4.9f, false, 1}, {5.0f, true, 2}, {9.0f, false, 2}};
  for (const Step& s : steps) {
    EXPECT_EQ(monk_.AdvanceSkillPhase(s.value), s.changed) << s.value;
    EXPECT_EQ(monk_.SkillPhaseState(), s.state) << s.value;
  }
  monk_.SetSkillPhases(3.0f, 1.0f, 0);  // an end before the start never comes
  EXPECT_TRUE(monk_.AdvanceSkillPhase(500.0f));
  EXPECT_EQ(monk_.SkillPhaseState(), 1);
}

TEST_F(MonkSkillStateTest, AChainSkipsMissingAndAbsentTargetsAndEndsAfterFiveHits) {
  monk_.ResetChainTargets();
  // The count and the indices keep only keys that resolve, duplicates included, while sending
  // walks the five keys as given. That is why the second send below meets 10000 although three
  // targets were found.
  monk_.SetChainTargets({303, 10000, 555, 304, 303});
  EXPECT_EQ(monk_.ChainTargetCount(), 3) << "10000 marks no target and key 555 is not in view";
  EXPECT_EQ(monk_.ChainIndices(), (std::vector<int>{3, 4, 3})) << "never pool index 400";
  EXPECT_TRUE(g_sent.empty()) << "a chain with targets sends nothing yet";

  const CHARACTER* hero = Hero;
  EXPECT_TRUE(monk_.SendNextChainHit(hero));
  EXPECT_EQ(g_sent.back(), std::make_pair(263, 303));
  EXPECT_FALSE(monk_.SendNextChainHit(hero)) << "the second key is 10000";
  EXPECT_EQ(monk_.ChainHitsSent(), 1);
  EXPECT_FALSE(monk_.SendNextChainHit(nullptr));

  monk_.ResetChainTargets();
  monk_.SetChainTargets({303, 304, 303, 304, 303});
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(monk_.SendNextChainHit(hero)) << i;
  EXPECT_FALSE(monk_.SendNextChainHit(hero)) << "after the fifth hit the chain is reset";
  EXPECT_EQ(monk_.ChainTargetCount(), 0);
  EXPECT_TRUE(monk_.ChainIndices().empty());

  g_sent.clear();
  monk_.SetChainTargets({10000, 10000, 999, 10000, 10000});
  EXPECT_EQ(g_sent, (std::vector<std::pair<int, int>>{{263, 7}})) << "no target: the request with the hero's key";
}

TEST_F(MonkSkillStateTest, TheDamageQueueHoldsThreeOrAFourthWhenAllowed) {
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(monk_.QueueDamageNumber(10 + i, 1, 0, false));
  EXPECT_FALSE(monk_.QueueDamageNumber(13, 1, 0, false));
  // The last argument raises the limit from three to four for this call. The refused call before
  // it stored nothing, so this entry lands at index 3.
  EXPECT_TRUE(monk_.QueueDamageNumber(13, 2, 5, true));
  EXPECT_FALSE(monk_.QueueDamageNumber(14, 1, 0, true)) << "four wait";
  ASSERT_EQ(monk_.QueuedDamage().size(), 4u);
  EXPECT_EQ(monk_.QueuedDamage()[3].damage, 13);
  EXPECT_EQ(monk_.QueuedDamage()[3].flag, 5);
}

}  // namespace monk_skill_state_test
}  // namespace qx::world
