// The equipment answers' companion calls reach the pet process: a pet item
// of the pet table makes one pet per item and slot, and taking it off or
// clearing its slot removes only that pet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ItemAnswerService.h"
#include "tests/support/FakeClockService.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/pets/CompanionRouting.h"
#include "world/pets/PetObject.h"
#include "world/pets/PetProcess.h"

namespace qx::game {
namespace {

// The fixture's constructor enters kEscort in the pet table, so calls with it reach the pet
// process. Item type 0 has no entry there, and the fake follower manager below does not name it
// either, so it stands for an item with no companion.
constexpr int kEscort = world::kPetItemBase + 0;
constexpr int kNonPetSword = 0;

// The pets point back at their owners, and the two characters are members of the fixture. The
// destructor body drops the pet process before the members are destroyed, so no pet outlives the
// character it belongs to.
class CompanionRoutingTest : public ::testing::Test {
 protected:
  CompanionRoutingTest() {
    world::g_PetProcess = std::make_shared<world::PetProcess>();
    world::g_PetProcess->RegisterActions();
    const int stand[] = {1};
    const float speeds[] = {0.4f};
    // The count of 1 is the length of both arrays, so a second action kind needs a second speed
    // and a count of 2.
    world::g_PetProcess->RegisterPetInfo(kEscort, 1.0f, 1, stand, speeds);
    hero_.Object.Live = 1;
    hero_.Object.Kind = 1;
  }
  ~CompanionRoutingTest() override { world::g_PetProcess.reset(); }
  size_t Pets() const { return world::g_PetProcess->Pets().size(); }

  test::FakeClockService clock_;
  world::CHARACTER hero_;
  world::CHARACTER other_;
  ItemAnswerService answers_;
};

TEST_F(CompanionRoutingTest, PetItemsComeAndGoWithTheirPets) {
  answers_.CreateCharacterPet(kNonPetSword, kNonPetSword + world::MODEL_ITEM, 0, hero_, 0);  // no pet item
  EXPECT_EQ(Pets(), 0u);
  answers_.CreateCharacterPet(kEscort, kEscort + world::MODEL_ITEM, 0, hero_, 0);
  // Same item and same slot, but another owner: the second pet appears because the owner is part
  // of what tells pets apart.
  answers_.CreateCharacterPet(kEscort, kEscort + world::MODEL_ITEM, 0, other_, 0);
  ASSERT_EQ(Pets(), 2u);
  EXPECT_EQ(world::g_PetProcess->Pets()[0]->Object()->Type, kEscort + world::MODEL_ITEM);
  EXPECT_EQ(world::g_PetProcess->Pets()[0]->Owner(), &hero_);

  // Item and owner match but slot 1 is empty, so the pet in slot 0 must survive.
  answers_.DeleteCharacterPet(hero_, kEscort, 1);  // another slot
  EXPECT_EQ(Pets(), 2u);
  answers_.DeleteCharacterPet(hero_, kEscort, 0);
  ASSERT_EQ(Pets(), 1u);
  EXPECT_EQ(world::g_PetProcess->Pets()[0]->Owner(), &other_);

  // Unlike the delete call, this one takes no item type; the owner and the slot are enough to find
  // the pet.
  answers_.ReleaseCharacterPetSlot(other_, 0);
  EXPECT_EQ(Pets(), 0u);
  world::g_PetProcess.reset();
  answers_.CreateCharacterPet(kEscort, kEscort + world::MODEL_ITEM, 0, hero_, 0);  // no pet process: nothing
}

// A follower manager whose table names item 7000; it records its calls.
class RecordingFollowers final : public world::IFollowerManager {
 public:
  // The manager is registered by raw pointer for the lifetime of this object. The destructor
  // clears it again, so a later test cannot call into a dead stack object.
  RecordingFollowers() { world::SetFollowerManager(this); }
  ~RecordingFollowers() override { world::SetFollowerManager(nullptr); }
  bool IsFollowerItemType(int itemType) override { return itemType == 7000; }
  // The two spawn calls record different prefixes, so a case shows which route was taken as well
  // as the number passed on: a model for the owner route, an item type for the table route.
  void SpawnForOwner(int model, const float*, world::OBJECT&, int, int slot) override {
    calls.push_back("owner " + std::to_string(model) + " slot " + std::to_string(slot));
  }
  void SpawnForItemType(int itemType, const float*, world::OBJECT&, int slot) override {
    calls.push_back("type " + std::to_string(itemType) + " slot " + std::to_string(slot));
  }
  void RemoveOwner(world::OBJECT&, int slot) override { calls.push_back("remove slot " + std::to_string(slot)); }
  std::vector<std::string> calls;
};

TEST_F(CompanionRoutingTest, FollowerItemsGoToTheFollowerManager) {
  RecordingFollowers followers;
  struct Case {
    const char* name;
    int itemType;
    int subKind;
    std::vector<std::string> calls;
  } cases[] = {
      {"item 6658's follower", 6658, 0, {"owner 351 slot 1"}},
      {"the horse's", 6660, 0, {"owner 344 slot 1"}},
      {"a wolf of sub-kind 2", 6693, 2, {"owner 504 slot 1"}},
      {"a wolf of another sub-kind", 6693, 3, {"owner 503 slot 1"}},
      {"the table's followers", 7000, 0, {"type 7000 slot 1"}},
      {"item 6657: the table's too", 6657, 0, {"type 6657 slot 1"}},
      {"no companion at all", kNonPetSword, 0, {}},
  };
  // The owner cases name fixed models: item 6693 gives model 504 for sub-kind 2 and 503 for
  // sub-kind 3. Item 6657 takes the table route although IsFollowerItemType answers true only for
  // 7000.
  for (const Case& c : cases) {
    followers.calls.clear();
    answers_.CreateCharacterPet(c.itemType, c.itemType + world::MODEL_ITEM, c.subKind, hero_, 1);
    EXPECT_EQ(followers.calls, c.calls) << c.name;
  }
  EXPECT_EQ(Pets(), 0u);  // none of them is in the pet table
  // A pet of the pet table goes to the pet process even where a follower could.
  followers.calls.clear();
  answers_.CreateCharacterPet(kEscort, kEscort + world::MODEL_ITEM, 0, hero_, 0);
  EXPECT_TRUE(followers.calls.empty());
  EXPECT_EQ(Pets(), 1u);

  followers.calls.clear();
  // The return value tells whether the item had a companion to remove. The sword gives false and
  // leaves no record, so the single recorded call comes from item 7000.
  EXPECT_TRUE(world::DeleteCharacterPet(7000, &hero_, -2, true));
  EXPECT_FALSE(world::DeleteCharacterPet(kNonPetSword, &hero_, 0, true));
  EXPECT_EQ(followers.calls, (std::vector<std::string>{"remove slot -1"}));  // slot -2 counts as -1
}

TEST_F(CompanionRoutingTest, ACharactersNewPartsReplaceAllOfItsPets) {
  // Three slots give the hero three pets at once, so the count of 1 after DeletePets shows that
  // every slot was cleared and the other character's pet was left alone.
  for (int slot = 0; slot < 3; ++slot)
    answers_.CreateCharacterPet(kEscort, kEscort + world::MODEL_ITEM, 0, hero_, slot);
  answers_.CreateCharacterPet(kEscort, kEscort + world::MODEL_ITEM, 0, other_, 0);
  world::ICharacterNeighbours neighbours;
  neighbours.DeletePets(hero_);  // before the parts make them again
  ASSERT_EQ(Pets(), 1u);
  EXPECT_EQ(world::g_PetProcess->Pets()[0]->Owner(), &other_);
}

}  // namespace
}  // namespace qx::game
