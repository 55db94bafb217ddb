// The equipment answers' companion calls reach the pet process: a pet item
// of the pet table makes one pet per item and slot, and taking it off or
// clearing its slot removes only that pet.
#include <gtest/gtest.h>

#include <memory>

#include "game/ItemAnswerService.h"
#include "tests/support/FakeClockService.h"
#include "world/CharacterPool.h"
#include "world/pets/PetObject.h"
#include "world/pets/PetProcess.h"

namespace qx::game {
namespace {

constexpr int kEscort = world::kPetItemBase + 0;
constexpr int kSword = 0;

class CompanionRoutingTest : public ::testing::Test {
 protected:
  CompanionRoutingTest() {
    world::g_PetProcess = std::make_shared<world::PetProcess>();
    world::g_PetProcess->RegisterActions();
    const int stand[] = {1};
    const float speeds[] = {0.4f};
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
  answers_.CreateCharacterPet(kSword, kSword + world::MODEL_ITEM, 0, hero_, 0);  // no pet item
  EXPECT_EQ(Pets(), 0u);
  answers_.CreateCharacterPet(kEscort, kEscort + world::MODEL_ITEM, 0, hero_, 0);
  answers_.CreateCharacterPet(kEscort, kEscort + world::MODEL_ITEM, 0, other_, 0);
  ASSERT_EQ(Pets(), 2u);
  EXPECT_EQ(world::g_PetProcess->Pets()[0]->Object()->Type, kEscort + world::MODEL_ITEM);
  EXPECT_EQ(world::g_PetProcess->Pets()[0]->Owner(), &hero_);

  answers_.DeleteCharacterPet(hero_, kEscort, 1);  // another slot
  EXPECT_EQ(Pets(), 2u);
  answers_.DeleteCharacterPet(hero_, kEscort, 0);
  ASSERT_EQ(Pets(), 1u);
  EXPECT_EQ(world::g_PetProcess->Pets()[0]->Owner(), &other_);

  answers_.ReleaseCharacterPetSlot(other_, 0);
  EXPECT_EQ(Pets(), 0u);
  world::g_PetProcess.reset();
  answers_.CreateCharacterPet(kEscort, kEscort + world::MODEL_ITEM, 0, hero_, 0);  // no pet process: nothing
}

}  // namespace
}  // namespace qx::game
