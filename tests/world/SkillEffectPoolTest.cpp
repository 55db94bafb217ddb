/*
 * Checks a fixed pool of skill effects: which effects it claims for the hero, how it hands out
 * slots, and how searches, removals and updates treat them. A test fills slots through Create,
 * which marks the pool's next free slot as live, so slot numbers follow the order of creation as
 * long as nothing is freed. Owners are compared by pointer, with the hero and a second character
 * as the two sides. The update and release work is done by callbacks given to the pool, which the
 * last test records.
 */
#include "world/SkillEffectPool.h"

#include <vector>

#include <gtest/gtest.h>

#include "world/CharacterPool.h"

namespace qx::world {
namespace skill_effect_pool_test {

class SkillEffectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Releasing and fetching the character pool again gives each test new characters; the pointers
    // must be taken after that. TearDown clears Hero before the release so that it never points
    // into a freed pool.
    CGMCharacter::Release();
    CGMCharacter::GetInstance();
    Hero = GetCharacter(0);
    other_ = &GetCharacter(1)->Object;
  }
  void TearDown() override {
    Hero = nullptr;
    CGMCharacter::Release();
  }
  // A live effect in the pool's free slot, as the effect system's creation places it.
  OBJECT& Create(int type, int subType, void* owner) {
    OBJECT& slot = pool_.GetFreeSlot();
    slot.Live = 1;
    slot.Type = type;
    slot.SubType = subType;
    slot.Owner = owner;
    return slot;
  }
  OBJECT* hero() { return &Hero->Object; }

  CSkillEffectMgr pool_;
  OBJECT* other_ = nullptr;
};

TEST_F(SkillEffectPoolTest, OnlyTheHerosOwnEffectsOfTheListedKindsAreClaimed) {
  struct Case {
    int type, subType;
    bool claimed;
  };
  // The claim depends on both numbers: 356 is claimed only with sub-type 0 and 411 with 0 or 1,
  // while 410 and 533 are claimed here with 7 and 9.
  const Case cases[] = {
      {356, 0, true},   {356, 1, false},   {360, 0, true},  {360, 2, false}, {410, 7, true},
      {411, 0, true},   {411, 1, true},    {411, 2, false}, {533, 9, true},  {32039, 3, true},
      {32077, 0, true}, {32077, 1, false}, {32089, 5, true}, {357, 0, false}, {0, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pool_.ClaimsEffect(c.type, c.subType, hero()), c.claimed) << c.type << "/" << c.subType;
    EXPECT_FALSE(pool_.ClaimsEffect(c.type, c.subType, other_)) << "another character's " << c.type;
  }
  EXPECT_FALSE(pool_.ClaimsEffect(410, 0, nullptr));
  Hero = nullptr;
  EXPECT_FALSE(pool_.ClaimsEffect(410, 0, other_)) << "no hero";
}

TEST_F(SkillEffectPoolTest, AFullPoolHandsOutItsLiveLastSlot) {
  for (int i = 0; i < CSkillEffectMgr::kSlots; ++i) {
    EXPECT_EQ(pool_.GetSlot(i).Live, 0) << "every slot starts free";
    // Asking for a free slot does not reserve it; only the live mark set in Create makes the next
    // call move on.
    EXPECT_EQ(&pool_.GetFreeSlot(), &pool_.GetSlot(i)) << "first free first";
    Create(410, i, hero());
  }
  // A full pool returns slot 99 rather than null, so a caller must look at Live before writing or
  // it would overwrite a running effect.
  OBJECT& last = pool_.GetFreeSlot();
  EXPECT_EQ(&last, &pool_.GetSlot(99));
  EXPECT_EQ(last.Live, 1) << "live: the 101st creation finds its slot taken and does nothing";
  EXPECT_EQ(last.SubType, 99);

  pool_.GetSlot(40).Live = 0;
  EXPECT_EQ(&pool_.GetFreeSlot(), &pool_.GetSlot(40));
}

TEST_F(SkillEffectPoolTest, SearchesAndRemovalsByTypeOwnerAndSubType) {
  Create(410, 1, hero());
  Create(533, 0, hero());
  Create(410, 2, hero());
  Create(410, 1, other_);
  // The four effects occupy slots 0 to 3 in the order created. A failed search sets the index to
  // 100, one past the last slot, so the return value must be checked before the index is used.
  int index = -1;
  ASSERT_TRUE(pool_.FindByTypeAndOwner(410, hero(), index));
  EXPECT_EQ(index, 0);
  ASSERT_TRUE(pool_.FindByTypeAndOwner(410, other_, index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(pool_.FindByTypeAndOwner(356, hero(), index));
  EXPECT_EQ(index, 100);

  EXPECT_TRUE(pool_.HasEffect(410, hero(), 2));
  EXPECT_FALSE(pool_.HasEffect(410, hero(), 3));
  // Sub-type -1 matches any sub-type, here and in the removal below.
  EXPECT_TRUE(pool_.HasEffect(410, hero(), -1));

  EXPECT_TRUE(pool_.RemoveByTypeAndOwner(410, hero(), 2));
  EXPECT_EQ(pool_.GetSlot(2).Live, 0);
  EXPECT_EQ(pool_.GetSlot(0).Live, 1) << "another sub-type stays";
  EXPECT_FALSE(pool_.RemoveByTypeAndOwner(410, hero(), 2)) << "nothing left to free";
  EXPECT_TRUE(pool_.RemoveByTypeAndOwner(410, hero(), -1));
  EXPECT_EQ(pool_.GetSlot(0).Live, 0);
  EXPECT_EQ(pool_.GetSlot(3).Live, 1) << "another owner's stays";

  pool_.RemoveByType(410);
  EXPECT_EQ(pool_.GetSlot(3).Live, 0);
  EXPECT_EQ(pool_.GetSlot(1).Live, 1);
}

TEST_F(SkillEffectPoolTest, TheEffectSystemUpdatesLiveSlotsInOrderAndReleasesFreedOnes) {
  std::vector<int> updated;
  std::vector<int> released;
  // The update callback packs slot and type into one number, so slot 2 holding type 356 records 2
  // × 1000 + 356 = 2356.
  pool_.SetEffectSystem([&](OBJECT& o, int index) { updated.push_back(index * 1000 + o.Type); },
                        [&](OBJECT& o) { released.push_back(o.Type); });
  pool_.UpdateAll();
  EXPECT_TRUE(updated.empty());
  Create(410, 0, hero());
  Create(533, 0, hero());
  Create(356, 0, hero());
  // Clearing Live directly makes UpdateAll skip the slot but calls no release callback; that is
  // why only 356, removed through the pool, appears in the released list.
  pool_.GetSlot(1).Live = 0;
  pool_.UpdateAll();
  EXPECT_EQ(updated, (std::vector<int>{410, 2356}));
  pool_.RemoveByType(356);
  EXPECT_EQ(released, (std::vector<int>{356}));
}

}  // namespace skill_effect_pool_test
}  // namespace qx::world
