// The collecting pets over fake drops at a fixed tick factor and on a fake
// tick count: which drop is chosen, the follow speeds, the leash, the pick-up
// requests (the hero's pet only, at most one a second), each pet's own round
// and the drop checked again before asking for it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "app/SceneId.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/pets/CollectorPetActions.h"
#include "world/pets/PetObject.h"
#include "world/pets/PetProcess.h"
#include "world/pets/PetRequestSenders.h"

namespace qx::world {
namespace {

// Steps collecting pets by calling CollectorMove and Effect directly, on a clock that moves only
// when a test advances it. Make creates a pet through the global PetProcess, Drop fills a slot of
// the global drop table, and each move then advances the pet's Collector state from following
// through the approach and the pick-up to the return. Pick-up requests end in g_pickUps, and
// spawned effects in a recorder with their owners. The hero, scene, sender and drop table are
// global, so the fixture sets them up and puts them back around each test.
constexpr int kCollectorType = kPetItemBase + 1;
constexpr int kUnicornType = kPetItemBase + 2;
constexpr int kWispType = kPetItemBase + 3;
constexpr int kPotionType = 14 * 512 + 0;

// A global because the sender is a plain function pointer, which cannot carry a reference to the
// fixture.
std::vector<int> g_pickUps;
void RecordPickUp(int slot) { g_pickUps.push_back(slot); }

class CollectorPetTest : public ::testing::Test {
 protected:
  CollectorPetTest() {
    savedScene_ = client::CurrentSceneId;
    savedHero_ = Hero;
    client::CurrentSceneId = client::kSceneMainGame;
    clock_.tickFactor = 1.0;
    clock_.tickCount = 200000;  // long after the start: a first approach passes to the pick-up at once
    for (CHARACTER* c : {&hero_, &other_}) {
      c->Object.Live = 1;
      c->Object.Kind = 1;
      c->Object.Scale = 1.0f;
    }
    // Far from the hero, who stands at 0, so that neither owner's drops are within reach of the
    // other's pet.
    other_.Object.Position[0] = 5000.0f;
    Hero = &hero_;
    ClearDroppedItems();
    g_pickUps.clear();
    SetPetPickUpSender(&RecordPickUp);
    g_PetProcess = std::make_shared<PetProcess>();
    g_PetProcess->RegisterActions();
    const float speeds[] = {0.5f};
    // Links each item type to the action kind that TraitsOf expects: 4 the collecter, 6 the
    // unicorn, 8 the wisp. A test has to pass the kind that belongs to the type it made.
    for (auto [type, kind] : {std::pair{kCollectorType, 4}, {kUnicornType, 6}, {kWispType, 8}}) {
      const int kinds[] = {kind};
      g_PetProcess->RegisterPetInfo(type, 1.0f, 1, kinds, speeds);
    }
    g_PetProcess->SetCollectRange(kCollectorType, 2);  // pick-up radius 200, work range 300
  }
  ~CollectorPetTest() override {
    // The pets go first, while the characters they belong to and the fake clock still exist;
    // members are destroyed only after this body.
    g_PetProcess.reset();
    SetPetPickUpSender(nullptr);
    ClearDroppedItems();
    Hero = savedHero_;
    client::CurrentSceneId = savedScene_;
  }

  PetObject& Make(int itemType, CHARACTER& owner) {
    EXPECT_TRUE(g_PetProcess->CreatePet(itemType, itemType + assets::MODEL_ITEM, owner.Object.Position, &owner, 0, 0));
    // The new pet is the last in the list. The reference is good only until that pet is deleted or
    // the process is reset.
    PetObject& pet = *g_PetProcess->Pets().back();
    // Puts the pet exactly on its owner in x and y, so distances in the tests start from a known
    // point. The height is left to the first move.
    for (int i = 0; i < 2; ++i) pet.Object()->Position[i] = owner.Object.Position[i];
    return pet;
  }
  static void Drop(int slot, int type, float x, float y) {
    DroppedItem& d = *GetDroppedItem(slot);
    d.Object.Live = 1;
    d.Object.Visible = 1;
    d.Item.Type = static_cast<int16_t>(type);
    d.Object.Position[0] = x;
    d.Object.Position[1] = y;
  }
  // The actions are static because callers keep only a reference to the traits. Any kind other
  // than 6 and 8 gets the collecter's.
  static const CollectorTraits& TraitsOf(int kind) {
    static const PetActionCollecter collecter;
    static const PetActionUnicorn unicorn;
    static const PetActionWisp wisp;
    return kind == 6 ? unicorn.Traits() : kind == 8 ? wisp.Traits() : collecter.Traits();
  }
  // Runs frames of 100 ms each.
  void Run(PetObject& pet, int kind, int frames) {
    for (int i = 0; i < frames; ++i) {
      // The clock moves before the pet does, so ten frames are one full second for the request
      // limit.
      clock_.tickCount += 100;
      CollectorMove(pet, TraitsOf(kind), 0.0, 1.0f);
    }
  }

  test::FakeClockService clock_;
  CHARACTER hero_;
  CHARACTER other_;
  CHARACTER* savedHero_ = nullptr;
  int savedScene_ = 0;
};

TEST_F(CollectorPetTest, TheSearchTakesTheLowestSlotOfAZenDropWithinThePickUpRadius) {
  struct Case {
    const char* name;
    // The drops are listed out of slot order in the first case: slot 7 at 150 units wins over slot
    // 40 at 20, since the search goes by slot and not by distance. With a radius of 200 a drop at
    // 190 is taken and one at 250 is not.
    std::vector<std::tuple<int, int, float>> drops;  // slot, item type, distance from the owner along x
    bool chosen;
    int slot;
  } cases[] = {
      {"the lower slot wins over the nearer drop", {{40, kZenItemType, 20.0f}, {7, kZenItemType, 150.0f}}, true, 7},
      {"a potion beside the owner is no Zen", {{3, kPotionType, 10.0f}}, false, 0},
      {"250 units is outside the radius of collect range 2", {{5, kZenItemType, 250.0f}}, false, 0},
      {"a potion before a Zen drop", {{1, kPotionType, 10.0f}, {2, kZenItemType, 190.0f}}, true, 2},
  };
  for (const Case& c : cases) {
    ClearDroppedItems();
    // Removes the pet of the case before, so each case starts with a new Collector state.
    g_PetProcess->DeletePet(&hero_, -1, false, -1);
    PetObject& pet = Make(kCollectorType, hero_);
    for (auto [slot, type, x] : c.drops) Drop(slot, type, x, 0.0f);
    // One move is enough for the choice; the approach starts only after it.
    CollectorMove(pet, TraitsOf(4), 0.0, 1.0f);
    EXPECT_EQ(pet.Collector.HasTarget, c.chosen) << c.name;
    if (c.chosen) {
      EXPECT_EQ(pet.Collector.TargetSlot, c.slot) << c.name;
    }
  }
}

TEST_F(CollectorPetTest, FollowSpeedsAndTheLeash) {
  PetObject& pet = Make(kCollectorType, hero_);
  OBJECT& o = *pet.Object();
  // In the follow state the aim is a point 50 units from the owner on a circle.
  const auto aimFor = [](double t) {
    // One turn takes 4000 ms: t = 0 gives the aim (0, 50), t = 1000 gives an angle of pi/2 and the
    // aim (50, 0).
    const float a = static_cast<float>(std::fmod(t, 4000.0)) * 3.14159265f / 2000.0f;
    return std::pair{50.0f * std::sin(a), 50.0f * std::cos(a)};
  };
  const auto [ax, ay] = aimFor(0.0);
  o.Position[0] = ax + 10.0f;
  o.Position[1] = ay;
  CollectorMove(pet, TraitsOf(4), 0.0, 1.0f);
  EXPECT_FLOAT_EQ(pet.LocalVelocity[1], 0.0f);  // 10 units from the aim: it stands
  EXPECT_FLOAT_EQ(o.Position[2], 20.0f);
  o.Position[0] = ax + 100.0f;
  CollectorMove(pet, TraitsOf(4), 0.0, 1.0f);
  // Forward is negative y in the pet's own axes, hence the sign. At 100 units the speed is 2.3 *
  // ln(100), about 10.6, so it grows only slowly with the distance.
  EXPECT_NEAR(-pet.LocalVelocity[1], 2.3f * std::log(100.0f), 1e-4f);
  // Work range 300: the leash trips beyond 900 units and puts the pet on the circle.
  o.Position[0] = 899.0f;
  o.Position[1] = 0.0f;
  CollectorMove(pet, TraitsOf(4), 0.0, 1.0f);
  // 899 units is still inside three times the work range. The pet flies back at its normal pace,
  // and the bound of 800 leaves room for that one step.
  EXPECT_GT(o.Position[0], 800.0f);
  o.Position[0] = 901.0f;
  o.Position[1] = 0.0f;
  CollectorMove(pet, TraitsOf(4), 0.0, 1.0f);
  // The circle has a radius of 50, so a result under 100 can only come from the jump, not from one
  // step of flight.
  EXPECT_LT(std::hypot(o.Position[0], o.Position[1]), 100.0f);
  EXPECT_EQ(pet.Collector.State, CollecterState::Follow);
}

TEST_F(CollectorPetTest, OnlyTheHerosPetAsksAndAtMostOnceASecond) {
  Drop(9, kZenItemType, 100.0f, 0.0f);
  PetObject& mine = Make(kCollectorType, hero_);
  // Each drop lies 100 units from one owner and about 4900 from the other, so each pet has exactly
  // one candidate.
  Drop(11, kZenItemType, 5100.0f, 0.0f);
  PetObject& theirs = Make(kCollectorType, other_);
  // Frame 1 picks the target and passes to the approach, frame 2 to the pick-up.
  const auto both = [&](int frames) {
    // The two pets move in turn on the same tick. A target or timer shared between them would show
    // up as a wrong slot or a missing request.
    for (int i = 0; i < frames; ++i) {
      clock_.tickCount += 100;
      CollectorMove(mine, TraitsOf(4), 0.0, 1.0f);
      CollectorMove(theirs, TraitsOf(4), 0.0, 1.0f);
    }
  };
  both(2);
  ASSERT_EQ(mine.Collector.State, CollecterState::PickUp);
  ASSERT_EQ(theirs.Collector.State, CollecterState::PickUp);
  EXPECT_EQ(mine.Collector.TargetSlot, 9);
  EXPECT_EQ(theirs.Collector.TargetSlot, 11);  // each pet keeps its own round
  both(30);  // to 3.1 s after the phase began
  EXPECT_EQ(g_pickUps, (std::vector<int>{9, 9}));  // twice in the 3-second phase, never for the other's pet
  EXPECT_EQ(mine.Collector.State, CollecterState::Return);
  EXPECT_FALSE(mine.Collector.HasTarget);
}

// The target is chosen while the drop is valid and the slot changes afterwards, so the slot number
// alone proves nothing. Each case breaks one of the conditions tested again: still live, still
// Zen, still in the same place.
TEST_F(CollectorPetTest, ADropThatWentIsNotAskedFor) {
  struct Case {
    const char* name;
    void (*change)(DroppedItem&);
  } cases[] = {
      {"picked up by someone else", [](DroppedItem& d) { d.Object.Live = 0; }},
      {"the slot holds a potion now", [](DroppedItem& d) { d.Item.Type = kPotionType; }},
      {"the slot holds Zen elsewhere", [](DroppedItem& d) { d.Object.Position[0] += 400.0f; }},
  };
  for (const Case& c : cases) {
    ClearDroppedItems();
    g_pickUps.clear();
    g_PetProcess->DeletePet(&hero_, -1, false, -1);
    Drop(4, kZenItemType, 100.0f, 0.0f);
    PetObject& pet = Make(kCollectorType, hero_);
    // Two frames bring the pet to the pick-up phase, only 200 ms in and before a first request has
    // gone out.
    Run(pet, 4, 2);
    ASSERT_EQ(pet.Collector.State, CollecterState::PickUp) << c.name;
    c.change(*GetDroppedItem(4));
    // 1.2 seconds, longer than the wait between requests, so a target that was kept would have
    // been asked for by now. The pet has to leave the phase as well, not just stay silent.
    Run(pet, 4, 12);
    EXPECT_TRUE(g_pickUps.empty()) << c.name;
    EXPECT_NE(pet.Collector.State, CollecterState::PickUp) << c.name;
    EXPECT_FALSE(pet.Collector.HasTarget) << c.name;
  }
}

TEST_F(CollectorPetTest, TheWispOnlyFollowsAndTheUnicornPacesItsAnimation) {
  // A Zen drop 50 units from the owner would tempt a collecting pet, so following without a target
  // is a trait of the wisp and not a lack of drops.
  Drop(0, kZenItemType, 50.0f, 0.0f);
  PetObject& wisp = Make(kWispType, hero_);
  wisp.Object()->Position[0] = 400.0f;
  Run(wisp, 8, 30);
  EXPECT_FALSE(wisp.Collector.HasTarget);
  EXPECT_EQ(wisp.Collector.State, CollecterState::Follow);
  EXPECT_EQ(wisp.Object()->Position[2], 0.0f);  // at the owner's height

  ClearDroppedItems();
  PetObject& unicorn = Make(kUnicornType, hero_);
  OBJECT& o = *unicorn.Object();
  // The base for both paces. Walking gives 0.5 * 1.2 = 0.6 and standing 0.5 * 0.35 = 0.175;
  // scaling the current value again would give 0.21 and drift with every change of pace.
  o.AnimationSpeed = 0.5f;
  o.Position[0] = 40.0f;
  o.Position[1] = 50.0f;  // the aim of t = 0 is (0, 50): 40 units away, it walks
  CollectorMove(unicorn, TraitsOf(6), 0.0, 1.0f);
  EXPECT_FLOAT_EQ(o.AnimationSpeed, 0.5f * 1.2f);
  EXPECT_FLOAT_EQ(o.Position[2], 200.0f);
  o.Position[0] = 0.0f;
  o.Position[1] = 50.0f;
  // The speed left from walking is cleared so that the next move is judged as standing.
  unicorn.LocalVelocity[1] = 0.0f;
  CollectorMove(unicorn, TraitsOf(6), 0.0, 1.0f);
  EXPECT_FLOAT_EQ(o.AnimationSpeed, 0.5f * 0.35f);  // standing; the base stays the first speed seen
}

TEST_F(CollectorPetTest, ReleasingOnePetFreesOnlyItsOwnEffects) {
  test::RecordingEffectSpawner effects;
  Make(kCollectorType, hero_);
  // Only the address is kept, for comparison with the recorded owner; the pet behind it is gone
  // after DeletePet and must not be read.
  const OBJECT* first = g_PetProcess->Pets().back()->Object();
  Make(kCollectorType, other_);
  // Both pets have the same item type, so only the owner tells them apart. The removal names the
  // effect type together with the owning object, which spares the other pet's effect.
  g_PetProcess->DeletePet(&hero_, kCollectorType, true, -1);
  ASSERT_EQ(effects.removedEffects.size(), 1u);
  EXPECT_EQ(effects.removedEffects[0].type, 329);
  EXPECT_EQ(effects.removedEffects[0].owner, first);
  EXPECT_EQ(g_PetProcess->Pets().size(), 1u);
}

TEST_F(CollectorPetTest, TheCollectorsGlowAtTheirBonesWithEffectsOfTheirOwn) {
  test::RecordingEffectSpawner effects;
  assets::BMD& model = *assets::CGMModelManager::GetInstance().TableRecord(kCollectorType + assets::MODEL_ITEM);
  // The model table is shared by the whole program, so the two fields changed here are kept and
  // put back at the end.
  const bool loaded = model.Loaded;
  const int16_t bones = model.NumBones;
  // No model file is read: the record is only marked as loaded with 70 bones, and the bone buffer
  // is filled by hand.
  model.Loaded = true;
  model.NumBones = 70;
  // Each bone gets an identity turn and stands at x = b, so every bone has a valid matrix and a
  // place of its own.
  for (int b = 0; b < 70; ++b)
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) assets::SharedBoneBuffer[b][r][c] = r == c ? 1.0f : c == 3 && r == 0 ? b : 0.0f;
  PetObject& pet = Make(kCollectorType, hero_);
  PetActionCollecter kind4;
  // Counts only sprites owned by this pet, and finds the largest scale among those of type 32114.
  // The largest starts from 0 on each call, so one frame does not affect the next.
  const auto sprites = [&](float* largest) {
    int n = 0;
    *largest = 0.0f;
    for (const test::SpawnRecord& r : effects.records) {
      if (r.what != test::SpawnRecord::kSprite || r.owner != pet.Object()) continue;
      ++n;
      if (r.type == 32114) *largest = std::max(*largest, r.scale);
    }
    return n;
  };
  float idleScale = 0.0f, fetchScale = 0.0f;
  kind4.Effect(pet, hero_, 0.0);
  EXPECT_EQ(sprites(&idleScale), 12);
  effects.records.clear();
  pet.Collector.State = CollecterState::PickUp;
  kind4.Effect(pet, hero_, 0.0);
  // The number of sprites is the same in both states; only their size tells the fetching pet from
  // the idle one.
  EXPECT_EQ(sprites(&fetchScale), 12);
  EXPECT_FLOAT_EQ(fetchScale, 3.0f * idleScale);  // brighter while it fetches
  effects.records.clear();
  pet.Collector.State = CollecterState::Return;
  kind4.Effect(pet, hero_, 0.0);
  int trails = 0;
  for (const test::SpawnRecord& r : effects.records)
    if (r.what == test::SpawnRecord::kEffect && r.type == 329 && r.owner == pet.Object()) ++trails;
  EXPECT_EQ(trails, 1);  // the trail of the way back is the pet's own

  // The skeleton keeps its jaw shut while its owner walks.
  client::SeedRandom(7);
  PetActionCollecterSkeleton skeleton;
  hero_.Object.CurrentAction = 2;
  effects.records.clear();
  skeleton.Effect(pet, hero_, 0.0);
  int particles = 0;
  for (const test::SpawnRecord& r : effects.records) particles += r.what == test::SpawnRecord::kParticle ? 1 : 0;
  EXPECT_EQ(particles, 0);
  hero_.Object.CurrentAction = 0;
  // The particle count is still 0 from the check above, so what the loop adds comes from the
  // standing owner alone.
  effects.records.clear();
  skeleton.Effect(pet, hero_, 0.0);
  for (const test::SpawnRecord& r : effects.records) {
    if (r.what != test::SpawnRecord::kParticle) continue;
    ++particles;
    EXPECT_EQ(r.owner, pet.Object()) << "the jaw's flames go with the skeleton";
  }
  EXPECT_GE(particles, 1);

  // The unicorn's pale wisps follow it; its smoke puffs stay behind.
  PetActionUnicorn unicorn;
  effects.records.clear();
  // The smoke comes by chance, so the effect is repeated until a puff appears, at most 20 times.
  // The records are not cleared in between, so the wisps below are those of all rounds.
  for (int i = 0; i < 20 && effects.Owners(test::SpawnRecord::kParticle, 32101, 67).empty(); ++i)
    unicorn.Effect(pet, hero_, 0.0);
  const std::vector<world::OBJECT*> wisps = effects.Owners(test::SpawnRecord::kParticle, 32386, 4);
  // Needed for the next check, since two empty lists would compare equal.
  EXPECT_FALSE(wisps.empty());
  EXPECT_EQ(wisps, std::vector<world::OBJECT*>(wisps.size(), pet.Object()));
  for (world::OBJECT* owner : effects.Owners(test::SpawnRecord::kParticle, 32101, 67)) EXPECT_EQ(owner, nullptr);
  model.Loaded = loaded;
  model.NumBones = bones;
}

TEST_F(CollectorPetTest, TheWispShowsTheOwnersSummonOnceWithJointsOfItsOwn) {
  test::RecordingEffectSpawner effects;
  PetObject& wisp = Make(kWispType, hero_);
  PetActionWisp kind8;
  struct Case {
    const char* name;
    uint8_t flag;
    int joints;
    uint8_t flagAfter;
  } cases[] = {
      {"no event", 0, 0, 0},
      {"summoned", 1, 5, 0},
      {"dismissed", 2, 0, 2},
  };
  for (const Case& c : cases) {
    // The recorder gathers across calls; without this the five joints of the second case would
    // count in the third as well.
    effects.records.clear();
    hero_.Object.PetEventFlag = c.flag;
    kind8.Effect(wisp, hero_, 0.0);
    int joints = 0;
    for (const test::SpawnRecord& r : effects.records)
      joints += r.what == test::SpawnRecord::kJoint && r.type == 32131 && r.owner == wisp.Object() ? 1 : 0;
    EXPECT_EQ(joints, c.joints) << c.name;
    EXPECT_EQ(hero_.Object.PetEventFlag, c.flagAfter) << c.name;
  }
}

}  // namespace
}  // namespace qx::world
