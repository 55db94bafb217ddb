// Live pets of the pet process: creation from the table's slots, deletion by
// owner, type and slot, and the escort kinematics at a fixed tick factor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/SceneId.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/HeadingHelpers.h"
#include "world/pets/EscortPetActions.h"
#include "world/pets/PetObject.h"
#include "world/pets/PetProcess.h"

namespace qx::world {
namespace {

// Checks pets from creation to release through PetProcess, which turns registered kinds into live
// pets, steps them in UpdatePets and drops them by owner, type and slot. The fixture supplies two
// live owners, a fixed clock and a process knowing one kind with a behaviour and one without. Some
// tests drive the process, while others call the movement helpers or an action's Model and Effect
// directly, so that their numbers come from inputs the test sets itself. Drawing and effect tests
// swap in a view, a posed model or a recording spawner.
constexpr int kEscortType = kPetItemBase + 0;
constexpr int kOtherType = kPetItemBase + 1;

class EscortPetTest : public ::testing::Test {
 protected:
  EscortPetTest() {
    // The scene id is a global shared with other tests, so the old value is kept here and put back
    // by the destructor.
    savedScene_ = client::CurrentSceneId;
    client::CurrentSceneId = client::kSceneMainGame;
    // At factor 1 one update is exactly one tick, so per-tick amounts can be compared without
    // scaling.
    clock_.tickFactor = 1.0;
    for (CHARACTER* c : {&owner_, &other_}) {
      c->Object.Live = 1;
      c->Object.Kind = 1;
      c->Object.Scale = 1.0f;
    }
    pets_.RegisterActions();
    const int stand[] = {1};
    // No behaviour answers to action 0, so a pet of the second kind is created like the first but
    // nothing moves it.
    const int unknown[] = {0};
    const float speeds[] = {0.4f};
    pets_.RegisterPetInfo(kEscortType, 0.9f, 1, stand, speeds);
    pets_.RegisterPetInfo(kOtherType, 1.0f, 1, unknown, speeds);
  }
  ~EscortPetTest() override { client::CurrentSceneId = savedScene_; }
  // A new pet goes to the end of the list, so the back is the one just made. The reference is good
  // only while something still holds that pet, so don't use it after a deletion.
  PetObject& Make(int itemType, CHARACTER& owner, int slot) {
    EXPECT_TRUE(pets_.CreatePet(itemType, itemType + assets::MODEL_ITEM, owner.Object.Position, &owner, 0, slot));
    return *pets_.Pets().back();
  }

  // Declared before the process, so the clock is destroyed after the pets that were stepped with
  // it.
  test::FakeClockService clock_;
  CHARACTER owner_;
  CHARACTER other_;
  PetProcess pets_;
  int savedScene_ = 0;
};

TEST_F(EscortPetTest, APetTakesItsTableEntryAndSpawnsBesideItsOwner) {
  owner_.Object.Position[0] = 1000.0f;
  owner_.Object.Position[1] = 2000.0f;
  PetObject& pet = Make(kEscortType, owner_, 0);
  const OBJECT& o = *pet.Object();
  EXPECT_FLOAT_EQ(o.Scale, 0.9f);
  EXPECT_EQ(o.Alpha, 0.0f);
  EXPECT_EQ(o.HiddenMesh, -1);  // every mesh of the model is drawn
  // Only the distance of 100 units is fixed; the direction of the spawn point is left open.
  EXPECT_NEAR(std::hypot(o.Position[0] - 1000.0f, o.Position[1] - 2000.0f), 100.0f, 0.01f);
  EXPECT_FALSE(pets_.CreatePet(kPetItemBase + 77, 0, owner_.Object.Position, &owner_, 0, 0));  // not in the table
  EXPECT_FALSE(pets_.CreatePet(kEscortType, 0, owner_.Object.Position, nullptr, 0, 0));
  // The two refused creations left nothing behind in the list.
  EXPECT_EQ(pets_.Pets().size(), 1u);

  pets_.UpdatePets();
  EXPECT_GT(o.Alpha, 0.0f);             // fading in
  EXPECT_FLOAT_EQ(o.AnimationSpeed, 0.4f);  // the slot's speed on the first update
  EXPECT_FLOAT_EQ(o.Position[2], 230.0f);   // hovering over the owner's head
}

TEST_F(EscortPetTest, APetOfAKindWithoutBehaviourStaysWhereItSpawned) {
  PetObject& pet = Make(kOtherType, owner_, 0);
  // Read back after creation, because the spawn point lies off the owner in a direction the test
  // doesn't know. The z of 0 checked below shows that the hover height wasn't applied either.
  const float x = pet.Object()->Position[0], y = pet.Object()->Position[1];
  for (int i = 0; i < 5; ++i) pets_.UpdatePets();
  EXPECT_EQ(pet.Object()->Position[0], x);
  EXPECT_EQ(pet.Object()->Position[1], y);
  EXPECT_EQ(pet.Object()->Position[2], 0.0f);
}

TEST_F(EscortPetTest, AnOwnerThatLeftTurnsThePetInertAndItLeavesTheList) {
  Make(kEscortType, other_, 0);
  // A copy of the shared pointer, not a reference: it keeps the pet alive for inspection after the
  // list lets go of it.
  const std::shared_ptr<PetObject> pet = pets_.Pets().back();
  Make(kEscortType, owner_, 0);
  other_.Object.Live = 0;
  pets_.UpdatePets();
  EXPECT_EQ(pet->Object(), nullptr);  // released
  // The owner comes back before the next update, which shows that a released pet isn't revived: it
  // still leaves the list.
  other_.Object.Live = 1;
  pets_.UpdatePets();
  ASSERT_EQ(pets_.Pets().size(), 1u);  // the inert one left during the update; the next one still ran
  EXPECT_EQ(pets_.Pets().front()->Owner(), &owner_);
  EXPECT_GT(pets_.Pets().front()->Object()->Alpha, 0.0f);
}

// Each case starts from the owner's pets E0, E2, O2, E-1, O-1 in that order. Slot 0 with any type
// removes E0 and also E-1 and O-1, leaving E2 and O2; type E with slot 2 removes E2 alone and
// keeps E-1. With stopAfterFirst the creation order decides, so type E with any slot takes E0.
TEST_F(EscortPetTest, DeletionMatchesOwnerTypeAndSlot) {
  constexpr int E = kEscortType, O = kOtherType;
  using Left = std::vector<std::pair<int, int>>;  // item type and companion slot of the owner's pets left
  struct Case {
    const char* name;
    int itemType;
    bool stopAfterFirst;
    int slot;
    Left left;
  } cases[] = {
      {"any type, slot 2, first only", -1, true, 2, {{E, 0}, {O, 2}, {E, -1}, {O, -1}}},
      {"any type, slot 0, all", -1, false, 0, {{E, 2}, {O, 2}}},  // negative slots match any given slot
      {"type, slot 2, all", E, false, 2, {{E, 0}, {O, 2}, {E, -1}, {O, -1}}},  // but not a typed deletion
      {"type, any slot, first", E, true, -1, {{E, 2}, {O, 2}, {E, -1}, {O, -1}}},
      {"type, any slot, all", E, false, -1, {{O, 2}, {O, -1}}},
      {"any type, any slot", -1, false, -1, {}},
  };
  for (const Case& c : cases) {
    // A fresh process per case, since a deletion uses up the pets the next case needs.
    PetProcess pets;
    pets.RegisterActions();
    const int stand[] = {1};
    const float speeds[] = {0.4f};
    pets.RegisterPetInfo(E, 1.0f, 1, stand, speeds);
    pets.RegisterPetInfo(O, 1.0f, 1, stand, speeds);
    // The other owner's pet has type E and slot 2, so several cases would match it if the owner
    // were ignored. Created first, it must still be at the front afterwards.
    ASSERT_TRUE(pets.CreatePet(E, 0, other_.Object.Position, &other_, 0, 2));
    for (auto [type, slot] : {std::pair{E, 0}, {E, 2}, {O, 2}, {E, -1}, {O, -1}})
      ASSERT_TRUE(pets.CreatePet(type, type + assets::MODEL_ITEM, owner_.Object.Position, &owner_, 0, slot));
    pets.DeletePet(&owner_, c.itemType, c.stopAfterFirst, c.slot);
    Left left;
    for (const auto& pet : pets.Pets())
      if (pet->Owner() == &owner_) left.push_back({pet->ItemType(), pet->CompanionSlot()});
    EXPECT_EQ(left, c.left) << c.name;
    EXPECT_EQ(pets.Pets().front()->Owner(), &other_) << c.name;  // another owner's pet is never touched
  }
}

TEST_F(EscortPetTest, HoverAndChaseAtAFixedTickFactor) {
  PetObject& pet = Make(kEscortType, owner_, 0);
  OBJECT& o = *pet.Object();
  // 49 units away: no speed, only the height.
  o.Position[0] = 49.0f;
  o.Position[1] = 0.0f;
  o.Angle[2] = 0.0f;
  HoverAndChase(pet, owner_.Object, 200.0f, 1.0f);
  EXPECT_FLOAT_EQ(o.Position[0], 49.0f);
  EXPECT_FLOAT_EQ(pet.LocalVelocity[1], 0.0f);
  EXPECT_FLOAT_EQ(o.Position[2], 230.0f);
  // 60 units away: a turn of at most 10 degrees and ln(3600) + 5 units a tick.
  o.Position[0] = 60.0f;
  o.Angle[2] = 0.0f;
  HoverAndChase(pet, owner_.Object, 200.0f, 1.0f);
  EXPECT_FLOAT_EQ(AngleDistance(o.Angle[2], 0.0f), 10.0f);
  EXPECT_NEAR(-pet.LocalVelocity[1], std::log(3600.0f) + 5.0f, 1e-4f);
  const float x = o.Position[0], y = o.Position[1];
  // A call moves the pet by the velocity the call before it left, then works out a new one. That
  // is why this step still has the length computed at 60 units.
  HoverAndChase(pet, owner_.Object, 200.0f, 1.0f);
  EXPECT_NEAR(std::hypot(o.Position[0] - x, o.Position[1] - y), std::log(3600.0f) + 5.0f, 1e-3f);
  // The owner far away: the pet is put on it, kind 1 above its feet, kind 3 at them.
  owner_.Object.Position[0] = 5000.0f;
  HoverAndChase(pet, owner_.Object, 200.0f, 1.0f);
  EXPECT_FLOAT_EQ(o.Position[0], 5000.0f);
  EXPECT_FLOAT_EQ(o.Position[2], 200.0f);
  owner_.Object.Position[0] = 0.0f;
  pet.LocalVelocity[1] = 0.0f;
  // The pet is at 5000 and the owner back at 0, so it is placed again. The -1 isn't used as a
  // height: z becomes the owner's 0.
  HoverAndChase(pet, owner_.Object, -1.0f, 1.0f);
  EXPECT_FLOAT_EQ(o.Position[0], 0.0f);
  EXPECT_FLOAT_EQ(o.Position[2], 0.0f);
}

TEST_F(EscortPetTest, TheCirclingPetKeepsItsDistanceAndBobs) {
  OBJECT pet;
  owner_.Object.Position[0] = 300.0f;
  owner_.Object.Position[2] = 50.0f;
  // The times are spread unevenly to catch different phases of the circle and the bob. With the
  // owner at z 50, the pet must stay between 120 and 180.
  for (double t : {0.0, 400.0, 1250.0, 2600.0, 4999.0, 7777.0}) {
    CircleOwner(pet, owner_.Object, t, 1.0f);
    EXPECT_NEAR(std::hypot(pet.Position[0] - 300.0f, pet.Position[1]), 150.0f, 0.01f) << t;
    EXPECT_GE(pet.Position[2] - 50.0f, 70.0f - 0.01f) << t;
    EXPECT_LE(pet.Position[2] - 50.0f, 130.0f + 0.01f) << t;
  }
}

TEST_F(EscortPetTest, TheDemonsLightPulsesOverTenSeconds) {
  PetActionDemon demon;
  PetObject& pet = Make(kEscortType, owner_, 0);
  struct Case {
    // The light follows half a sine wave over 10000 ms and then starts again: 12500 leaves 2500, a
    // quarter of the period, and sin(45 degrees) is 0.7071.
    double t;
    float light;
  } cases[] = {{0.0, 0.0f}, {5000.0, 1.0f}, {9999.0, 0.0f}, {12500.0, 0.7071f}};
  for (const Case& c : cases) {
    demon.Model(pet, owner_, c.t);
    EXPECT_NEAR(pet.Object()->Light[0], c.light, 0.01f) << c.t;
  }
}

// A view that sees only the cells left of x = 10.
class LeftHalfView final : public ICharacterFrameServices {
 public:
  // Takes cells, not world units: a pet at x 500 is asked about as cell 5 and seen, one at 1500 as
  // cell 15 and not.
  bool TestViewTrapezoid(float x, float, float margin) override {
    margins.push_back(margin);
    return x < 10.0f;
  }
  std::vector<float> margins;
};

TEST_F(EscortPetTest, APetOutOfViewIsNotDrawnUnlessForced) {
  LeftHalfView view;
  SetCharacterFrameServices(&view);
  PetObject& pet = Make(kEscortType, owner_, 0);
  OBJECT& o = *pet.Object();
  struct Case {
    const char* name;
    float x;
    bool force;
    int visible;
  } cases[] = {
      {"in view", 500.0f, false, 1},
      {"out of view", 1500.0f, false, 0},
      {"out of view but forced", 1500.0f, true, 1},
  };
  for (const Case& c : cases) {
    o.Position[0] = c.x;
    // 7 is neither expected result, so a Render that left the flag alone would fail in each case.
    o.Visible = 7;
    pet.Render(c.force);
    EXPECT_EQ(o.Visible, c.visible) << c.name;
  }
  EXPECT_EQ(view.margins, (std::vector<float>{-20.0f, -20.0f}));  // the forced draw asks nothing
  // The view is a local of this test, so its pointer is withdrawn before it goes out of scope.
  SetCharacterFrameServices(nullptr);
}

// The escort model as drawn: bones 0..69, bone b at (b, 0, 0) in the shared buffer.
class PosedEscortModel {
 public:
  // Marks the shared table record as loaded with 70 bones, so the effects find a skeleton without
  // a model file. The destructor restores both fields.
  explicit PosedEscortModel(int model) : record_(*assets::CGMModelManager::GetInstance().TableRecord(model)) {
    loaded_ = record_.Loaded;
    bones_ = record_.NumBones;
    record_.Loaded = true;
    record_.NumBones = 70;
    for (int b = 0; b < 70; ++b) {
      client::Matrix34& m = assets::SharedBoneBuffer[b];
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0f : 0.0f;
      // Identity rotation plus a shift of b along x, so the x of a spawned position tells which
      // bone it came from.
      m[0][3] = static_cast<float>(b);
    }
  }
  ~PosedEscortModel() {
    record_.Loaded = loaded_;
    record_.NumBones = bones_;
  }

 private:
  assets::BMD& record_;
  bool loaded_ = false;
  int16_t bones_ = 0;
};

TEST_F(EscortPetTest, TheEscortsLightTheirBonesWithEffectsOfTheirOwn) {
  test::RecordingEffectSpawner effects;
  PosedEscortModel posed(kEscortType + assets::MODEL_ITEM);
  PetObject& first = Make(kEscortType, owner_, 0);
  Make(kEscortType, other_, 0);
  // Counts by kind and owner together; a null owner counts the records that belong to nobody.
  const auto count = [&](test::SpawnRecord::Kind what, const OBJECT* owner) {
    int n = 0;
    for (const test::SpawnRecord& r : effects.records) n += r.what == what && r.owner == owner ? 1 : 0;
    return n;
  };

  PetActionStand stand;
  stand.Effect(first, owner_, 0.0);
  EXPECT_EQ(count(test::SpawnRecord::kSprite, first.Object()), 13);
  ASSERT_EQ(count(test::SpawnRecord::kEffect, first.Object()), 1);  // the glow is the pet's own
  for (const test::SpawnRecord& r : effects.records) {
    if (r.what != test::SpawnRecord::kEffect) continue;
    EXPECT_EQ(r.type, 418);
    EXPECT_EQ(r.position, (std::array<float, 3>{5.0f, 0.0f, -25.0f}));  // bone 5, lowered by 25
  }

  effects.records.clear();
  PetActionDemon demon;
  demon.Effect(first, owner_, 0.0);
  EXPECT_EQ(count(test::SpawnRecord::kSprite, first.Object()), 6);
  EXPECT_EQ(count(test::SpawnRecord::kParticle, nullptr), 6);

  // Releasing one pet frees the effects it owns, not the other pet's.
  const OBJECT* firstObject = first.Object();
  pets_.DeletePet(&owner_, kEscortType, true, -1);
  ASSERT_EQ(effects.removedEffects.size(), 1u);
  EXPECT_EQ(effects.removedEffects[0].type, 418);
  EXPECT_EQ(effects.removedEffects[0].owner, firstObject);
}

}  // namespace
}  // namespace qx::world
