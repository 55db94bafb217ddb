/*
 * Exercises the follower manager's bookkeeping: which record a spawn takes, which requests it
 * refuses, what a model number gives the record, and what a removal frees. The manager holds a
 * fixed number of records per slot, and a spawn or removal in slot 0 also writes the mount kind on
 * the owning object. Custom followers come from a separate global table, looked up by item. The
 * last test goes through the companion routing, which needs the manager registered first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/world/creatures/CreatureScene.h"
#include "world/CustomFollowers.h"
#include "world/character/CharacterModelIds.h"
#include "world/pets/CompanionRouting.h"

namespace qx::world {
namespace follower_manager_test {

class FollowerManagerTest : public testing::CreatureScene {
 protected:
  // The second player owner lets the removal test show that one owner's followers go while
  // another's stay. The custom table is global, so it is emptied before and after each test.
  FollowerManagerTest() {
    other_.Type = MODEL_PLAYER;
    other_.Live = 1;
    ClearCustomFollowers();
  }
  ~FollowerManagerTest() override { ClearCustomFollowers(); }
  // Asks for the manager on each call and keeps no reference, because one test deletes the manager
  // between its cases and goes on with a new one.
  CGoboidManager& Manager() { return *GetGoboidManager(); }
  int Live(int slot) const {
    int n = 0;
    for (const CreatureRecord& r : GetGoboidManager()->Followers[static_cast<size_t>(slot)]) n += r.Live;
    return n;
  }
  OBJECT& owner_ = hero_.Object;
  OBJECT other_;
};

TEST_F(FollowerManagerTest, OneFollowerPerCallInTheLowestFreeRecordUntilTheSlotIsFull) {
  for (int i = 0; i < kFollowersPerSlot; ++i) Manager().SpawnForOwner(344, owner_.Position, &owner_, 0, 1);
  EXPECT_EQ(Live(1), 10);
  // Freeing record 4 in the middle of a full slot shows that a spawn looks for the first free
  // record and does not append after the last one used.
  Manager().Record(1, 4).Live = 0;
  Manager().SpawnForOwner(351, owner_.Position, &owner_, 0, 1);
  EXPECT_EQ(Manager().Record(1, 4).Type, 351) << "the freed record is filled again";
  Manager().SpawnForOwner(441, owner_.Position, &owner_, 0, 1);
  EXPECT_EQ(Live(1), 10);
  for (const CreatureRecord& r : Manager().Followers[1]) EXPECT_NE(r.Type, 441) << "a full slot takes nothing";
}

TEST_F(FollowerManagerTest, RefusedRequestsChangeNothing) {
  OBJECT monster;
  monster.Type = 800;
  monster.Live = 1;
  struct Case {
    const char* name;
    int world;
    OBJECT* owner;
    int model;
    int slot;
    int created;  // in the slot, or in slot 0 when the slot is out of range
  } cases[] = {
      {"a non-player owner takes no mount", 1, &monster, 344, 0, 0},
      {"a non-player owner takes the guardian", 1, &monster, 7960, 0, 1},
      {"slot 4", 1, &owner_, 344, 4, 0},
      {"slot -1", 1, &owner_, 344, -1, 0},
      {"no owner", 1, nullptr, 344, 0, 0},
      {"a match world, even for the guardian", 18, &owner_, 7960, 0, 0},
  };
  for (const Case& c : cases) {
    // Starting each case with a new manager makes the total count only what this case created.
    DeleteGoboidManager();
    SetWorld(c.world);
    Manager().SpawnForOwner(c.model, owner_.Position, c.owner, 0, c.slot);
    // All valid slots are summed, so a request for slot 4 or -1 that landed in some other slot
    // would be noticed.
    int total = 0;
    for (int s = 0; s < kFollowerSlots; ++s) total += Live(s);
    EXPECT_EQ(total, c.created) << c.name;
  }
}

TEST_F(FollowerManagerTest, ModelsGiveTheirKindScaleAndLookAndSlotZeroWritesTheKindToTheOwner) {
  struct Case {
    int model;
    int kind;
    float scale;
    int blendMesh;
  } cases[] = {
      {502, 5, 1.0f, -1}, {505, 5, 1.0f, -1}, {344, 6, 1.1f, -1}, {351, 7, 0.9f, -1},
      {441, 11, 0.9f, -1}, {7960, 9, 0.7f, 1}, {1400, -1, 0.7f, -1},
  };
  for (const Case& c : cases) {
    Manager().RemoveOwner(&owner_, -1);
    // 99 is no kind in the table, so the later comparison proves that the spawn wrote the field,
    // also for model 1400, where the expected value is -1.
    owner_.MountKind = 99;
    Manager().SpawnForOwner(c.model, owner_.Position, &owner_, 0, 0);
    const CreatureRecord& r = Manager().Record(0, 0);
    ASSERT_TRUE(r.Live) << c.model;
    EXPECT_EQ(r.MountKind, c.kind) << c.model;
    EXPECT_EQ(owner_.MountKind, c.kind) << c.model << ": the helper slot names the owner's mount";
    EXPECT_FLOAT_EQ(r.Scale, c.scale) << c.model;
    EXPECT_FLOAT_EQ(r.BaseScale, c.scale) << c.model;
    EXPECT_EQ(r.BlendMesh, c.blendMesh) << c.model;
    EXPECT_EQ(r.ItemIndex, c.model - MODEL_ITEM) << c.model;
    EXPECT_EQ(r.Alpha, 0.0f) << "it fades in";
    EXPECT_EQ(r.AlphaTarget, 1.0f);
    EXPECT_EQ(r.Owner, &owner_);
  }
  // The guardian starts above and around its owner.
  const CreatureRecord& guardian = Manager().Record(0, 0);
  // The reference above stays usable because it points at record 0 of slot 0, which is freed here
  // and filled again by the next spawn.
  Manager().RemoveOwner(&owner_, -1);
  Manager().SpawnForOwner(7960, owner_.Position, &owner_, 0, 0);
  // The starting height lies from 128 up to, but not including, 256 above the owner, and x may
  // differ by up to 256 to either side.
  EXPECT_GE(guardian.Position[2], owner_.Position[2] + 128.0f);
  EXPECT_LT(guardian.Position[2], owner_.Position[2] + 256.0f);
  EXPECT_LE(std::abs(guardian.Position[0] - owner_.Position[0]), 256.0f);

  // Another slot leaves the owner's mount alone.
  owner_.MountKind = 6;
  Manager().SpawnForOwner(502, owner_.Position, &owner_, 0, 2);
  EXPECT_EQ(owner_.MountKind, 6);
  EXPECT_EQ(Manager().Record(2, 0).MountKind, -1) << "no custom entry: the record keeps no kind";
}

TEST_F(FollowerManagerTest, RemovalBySlotOrEverySlotFreesOnlyTheOwnersFollowers) {
  Manager().SpawnForOwner(344, owner_.Position, &owner_, 0, 0);
  Manager().SpawnForOwner(7960, owner_.Position, &owner_, 0, 2);
  Manager().SpawnForOwner(344, other_.Position, &other_, 0, 0);
  ASSERT_EQ(owner_.MountKind, 6);

  // An out-of-range slot still returns the owner passed in. Two mounts in slot 0 and one guardian
  // in slot 2 make the three followers that must remain.
  EXPECT_EQ(Manager().RemoveOwner(&owner_, 4), &owner_);
  EXPECT_EQ(Live(0) + Live(2), 3) << "slot 4 removes nothing";
  Manager().RemoveOwner(&owner_, 2);
  EXPECT_EQ(Live(2), 0);
  EXPECT_EQ(owner_.MountKind, 6) << "a slot-2 removal leaves the mount";
  Manager().SpawnForOwner(7960, owner_.Position, &owner_, 0, 2);
  Manager().RemoveOwner(&owner_, 0);
  EXPECT_EQ(owner_.MountKind, -1);
  // Removal also resets the kind in the freed record, not just its live flag.
  EXPECT_EQ(Manager().Record(0, 0).MountKind, -1);
  EXPECT_EQ(Live(0), 1) << "the other owner keeps its mount";
  EXPECT_EQ(Live(2), 1);
  Manager().RemoveOwner(&owner_, -1);
  EXPECT_EQ(Live(2), 0);
  EXPECT_EQ(Live(0), 1);
  EXPECT_EQ(Manager().RemoveOwner(nullptr, -1), nullptr);
}

TEST_F(FollowerManagerTest, TheCustomTableKeepsTheFirstEntryAndGivesItemsTheirFollower) {
  RegisterCustomFollower(70, 70 + MODEL_ITEM, 13, 1.4f);
  // A second registration for the same item is ignored: kind 13 and scale 1.4 stay, and 5 and 0.5
  // are dropped.
  RegisterCustomFollower(70, 999, 5, 0.5f);
  ASSERT_NE(FindCustomFollower(70), nullptr);
  EXPECT_EQ(FindCustomFollower(70)->kind, 13);
  EXPECT_EQ(FindCustomFollower(70)->modelNumber, 70 + MODEL_ITEM);
  EXPECT_FALSE(HasCustomFollower(71));

  Manager().SpawnForItem(71, owner_.Position, &owner_, 0, 1);
  EXPECT_EQ(Live(1), 0) << "an item without an entry brings nothing";
  Manager().SpawnForItem(70, owner_.Position, &owner_, 0, 1);
  const CreatureRecord& pet = Manager().Record(1, 0);
  ASSERT_TRUE(pet.Live);
  EXPECT_EQ(pet.Type, 70 + MODEL_ITEM);
  EXPECT_EQ(pet.MountKind, 13);
  EXPECT_FLOAT_EQ(pet.Scale, 1.4f);
  Manager().SpawnForItem(70, owner_.Position, &owner_, 0, 0);
  EXPECT_EQ(owner_.MountKind, 13) << "in the helper slot the entry's kind names the mount";
}

// The companion routing reaches the manager once the boot registered it.
TEST_F(FollowerManagerTest, CompanionItemsBringAndTakeTheirFollowersThroughTheRouting) {
  // The routing keeps this pointer beyond the test, so it is set back to null at the end.
  SetFollowerManager(&GoboidFollowerManager());
  EXPECT_TRUE(CreateCharacterPet(6660, 6660 + MODEL_ITEM, 0, &hero_, 0));
  EXPECT_EQ(Manager().Record(0, 0).Type, 344);
  EXPECT_EQ(owner_.MountKind, 6);
  EXPECT_TRUE(CreateCharacterPet(6693, 6693 + MODEL_ITEM, 2, &hero_, 1));
  EXPECT_EQ(Manager().Record(1, 0).Type, 504) << "the colour byte picks the ground mount";
  // One removal with slot -2 clears both followers, although they were made from different items
  // and sit in slots 0 and 1.
  EXPECT_TRUE(DeleteCharacterPet(6660, &hero_, -2, false));
  EXPECT_EQ(Live(0) + Live(1), 0);
  SetFollowerManager(nullptr);
}

}  // namespace follower_manager_test
}  // namespace qx::world
