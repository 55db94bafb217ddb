// A collecting pet's pick-up as the game server reads it: with the pets'
// senders registered, the hero's collector asks for the Zen drop of the
// lowest slot (never the potion beside it), the pick-up request's own wait
// lets one request through in the three seconds, and another character's
// collector sends nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/PetServiceRegistration.h"
#include "net/requests/ItemRequests.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/FakeClockService.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/pets/CollectorPetActions.h"
#include "world/pets/PetObject.h"
#include "world/pets/PetProcess.h"
#include "world/pets/PetRequestSenders.h"

namespace qx::game {
namespace collector_pick_up_request_test {

using network::testing::Bytes;

constexpr int kCollector = world::kPetItemBase + 1;

class CollectorPickUpRequestTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    network::ResetItemWaits();
    keptHero_ = world::Hero;
    hero_ = world::GetCharacter(0);
    other_ = world::GetCharacter(1);
    for (world::CHARACTER* c : {hero_, other_}) {
      c->Initialize();
      c->Object.Live = 1;
      c->Object.Kind = 1;
      c->Object.Scale = 1.0f;
    }
    other_->Object.Position[0] = 3000.0f;
    world::Hero = hero_;
    world::ClearDroppedItems();
    clock_.tickCount = 500000;
    world::g_PetProcess = std::make_shared<world::PetProcess>();
    world::g_PetProcess->RegisterActions();
    const int kinds[] = {4};
    const float speeds[] = {0.5f};
    world::g_PetProcess->RegisterPetInfo(kCollector, 1.0f, 1, kinds, speeds);
    RegisterPetServices();
    TakeSentFrames();
  }
  void TearDown() override {
    world::SetPetPickUpSender(nullptr);
    world::g_PetProcess.reset();
    world::ClearDroppedItems();
    network::ResetItemWaits();
    hero_->Initialize();
    other_->Initialize();
    world::Hero = keptHero_;
    SentRequestTest::TearDown();
  }
  static void Drop(int slot, int type, float x) {
    world::DroppedItem& d = *world::GetDroppedItem(slot);
    d.Object.Live = 1;
    d.Object.Visible = 1;
    d.Item.Type = static_cast<int16_t>(type);
    d.Object.Position[0] = x;
  }
  std::vector<int> PickUpKeys() {
    std::vector<int> keys;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      const Bytes body = network::testing::RemoveRequestFilter(frame.body, 3);
      if (body.size() == 3 && body[0] == 0x22) keys.push_back(body[1] << 8 | body[2]);
    }
    return keys;
  }

  test::FakeClockService clock_;
  world::CHARACTER* hero_ = nullptr;
  world::CHARACTER* other_ = nullptr;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(CollectorPickUpRequestTest, OnlyTheHerosCollectorAsksForTheZenOfTheLowestSlot) {
  Drop(3, 14 * 512 + 0, 40.0f);               // a potion beside the hero
  Drop(12, world::kZenItemType, 150.0f);      // Zen in range
  Drop(20, world::kZenItemType, 60.0f);       // nearer Zen in a higher slot
  Drop(30, world::kZenItemType, 3100.0f);     // Zen beside the other character
  ASSERT_TRUE(world::g_PetProcess->CreatePet(kCollector, 0, hero_->Object.Position, hero_, 0, 0));
  ASSERT_TRUE(world::g_PetProcess->CreatePet(kCollector, 0, other_->Object.Position, other_, 0, 0));
  const world::PetActionCollecter collecter;
  for (int frame = 0; frame < 32; ++frame) {  // 3.2 s in frames of 100 ms
    clock_.tickCount += 100;
    for (const auto& pet : world::g_PetProcess->Pets()) world::CollectorMove(*pet, collecter.Traits(), 0.0, 1.0f);
  }
  EXPECT_EQ(PickUpKeys(), (std::vector<int>{12}));
}

}  // namespace collector_pick_up_request_test
}  // namespace qx::game
