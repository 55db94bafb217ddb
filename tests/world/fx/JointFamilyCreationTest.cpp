/*
 * Checks the records that SpawnJoint makes for the energy, flare, force, flash, healing and spear
 * types, without running an update. A table compares life, capacity, tail and texture per row, and
 * separate tests cover colours, missing owners, values copied from the owner, the extra joints one
 * spawn can add, and links to characters. Characters come from the shared table behind
 * GetCharacter, so the fixture remembers those it placed and takes them out again.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "assets/BitmapIdsLoading.h"
#include "tests/support/FakeClockSource.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointPool.h"

namespace qx::world::fx {
namespace joint_family_creation_test {

constexpr float kFrom[3] = {1000.0f, 1000.0f, 100.0f};

class JointFamilyCreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
    owner_.Live = 1;
    // The light becomes (0.25, 0.5, 0.75), three different values, so a copied channel can be told
    // from its neighbours.
    for (int k = 0; k < 3; ++k) owner_.Light[k] = 0.25f * static_cast<float>(k + 1);
  }
  void TearDown() override {
    ClearJoints();
    // The character table outlives the fixture. A monster left live or keyed would be found by the
    // chain search or the key lookup of a later test.
    for (int i : placed_) {
      GetCharacter(i)->Object.Live = 0;
      GetCharacter(i)->Key = 0;
    }
  }
  // A live, visible monster (kind 2) standing at x, y.
  void PlaceCharacter(int index, float x, float y, int key = 0) {
    // Each field set here takes part in what a search may look at. Tests place a valid monster
    // first and then spoil a single field to see it rejected.
    CHARACTER* c = GetCharacter(index);
    c->Object.Live = 1;
    c->Object.Visible = 1;
    c->Object.Kind = 2;
    c->Object.Position[0] = x;
    c->Object.Position[1] = y;
    c->Key = static_cast<uint16_t>(key);
    c->DieTimer = {};
    placed_.push_back(index);
  }
  OBJECT owner_;
  std::vector<int> placed_;
};

// One row of the life table. A tailCount of -1 means no tail point has been laid yet, 0 means the
// first point alone, and higher values count the segments.
struct LifeCase {
  const char* name;
  int type;
  int subType;
  bool withOwner;
  int16_t paramA;
  double life;      // in ticks, after creation
  int capacity;     // at 25 frames a second
  int tailCount;
  int texture;
};

class FamilyLife : public JointFamilyCreationTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(FamilyLife, LifeCapacityFirstPointAndTexture) {
  const LifeCase& c = GetParam();
  // Start and target are the same point, so whatever differs between rows comes from type,
  // subtype, owner and paramA.
  SpawnJoint(c.type, kFrom, kFrom, nullptr, c.subType, c.withOwner ? &owner_ : nullptr, 20.0f, c.paramA);
  const JointRecord& j = Joint(0);
  ASSERT_TRUE(j.Live);
  EXPECT_EQ(j.Life, c.life);
  EXPECT_EQ(j.TailCapacity, c.capacity);
  EXPECT_EQ(j.TailCount, c.tailCount);
  EXPECT_EQ(j.TextureIndex, c.texture);
}

// The texture often differs from the type, as with 440 subtype 5, which draws with 32132. A wide
// flare takes its life from paramA, 33 here. FlareStraightBolt and SpiritBolt have life 0 with ten
// segments, because their whole tail is laid at creation. FlareColumn holds 19 segments, which
// fills its capacity of 20 points.
INSTANTIATE_TEST_SUITE_P(
    Table, FamilyLife,
    ::testing::Values(
        // 11 and 15 first take 5 and 15, then the slot-1 rule sets 20.
        LifeCase{"EnergyElevenOnSlotOne", 32223, 11, true, -1, 999999999.0, 20, -1, 32223},
        LifeCase{"EnergyFifteenOnSlotOne", 32223, 15, true, -1, 999999999.0, 20, -1, 32223},
        LifeCase{"EnergyTenOnSlotZero", 32223, 10, true, -1, 999999999.0, 5, -1, 32223},
        LifeCase{"EnergyFlareTexture", 32223, 30, true, -1, 999999999.0, 20, 0, 32131},
        LifeCase{"EnergyWisp", 32223, 44, false, -1, 45.0, 20, 0, 32223},
        // The ribbons of a map object: no slot leftovers, a life and tail of their own.
        LifeCase{"EnergyMapRibbonOnSlotZero", 32223, 60, true, -1, 999999999.0, 20, 0, 32223},
        LifeCase{"EnergyMapRibbonOnSlotOne", 32223, 61, true, -1, 999999999.0, 20, 0, 32223},
        LifeCase{"EnergyStrand", 32223, 54, true, 2, 999999999.0, 30, 0, 32049},
        LifeCase{"HealingOrbit", 32224, 9, false, -1, 90.0, 20, 0, 32224},
        LifeCase{"WideFlareLifeFromParamA", 32132, 0, false, 33, 33.0, 120, 0, 32132},
        LifeCase{"SpearRing", 440, 5, true, -1, 60.0, 30, 0, 32132},
        LifeCase{"SpearSeal", 440, 10, true, -1, 10000.0, 30, 0, 32325},
        LifeCase{"FlareColumn", 32131, 16, false, -1, 60.0, 20, 19, 32131},
        LifeCase{"FlareStraightBolt", 32131, 9, false, -1, 0.0, 20, 10, 32131},
        LifeCase{"ForceRotor", 32215, 0, false, -1, 20.0, 18, -1, 32215},
        LifeCase{"ForceInferno", 32215, 2, false, -1, 15.0, 12, -1, 32237},
        LifeCase{"FlashSweep", 32236, 6, false, -1, 25.0, 30, 0, 32236},
        LifeCase{"SpiritBolt", 32220, 4, false, -1, 0.0, 11, 10, 32220}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Subtype 42 shows both sides: black without a given light, and the given light when there is one.
// Subtype 48 ends with its own colour either way, so a given light does not survive there.
TEST_F(JointFamilyCreationTest, EnergyKeepsTheCreatorsLightAndOtherwiseTakesItsSubtypesColour) {
  const float given[3] = {0.3f, 0.6f, 0.9f};
  struct Case {
    int subType;
    bool lit;
    float expected[3];
  } cases[] = {{42, false, {0.0f, 0.0f, 0.0f}}, {43, false, {2.5f, 0.0f, 0.0f}}, {42, true, {0.3f, 0.6f, 0.9f}},
               {47, false, {0.9f, 0.0f, 0.0f}}, {48, false, {0.5f, 0.5f, 0.9f}}, {48, true, {0.5f, 0.5f, 0.9f}}};
  for (const Case& c : cases) {
    ClearJoints();
    SpawnJoint(32223, kFrom, kFrom, nullptr, c.subType, &owner_, 10.0f, -1, 0, 0, -1, c.lit ? given : nullptr);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(Joint(0).Light[k], c.expected[k]) << c.subType << " " << c.lit;
  }
}

// These rows cannot be set up without an owner, so the spawn must undo itself: the slot is free
// again and the hint points back at it.
TEST_F(JointFamilyCreationTest, RowsThatNeedAnOwnerAreFreedWithoutOne) {
  const struct {
    int type;
    int subType;
  } rows[] = {{32131, 0},  {32131, 4},  {32131, 20}, {32132, 10}, {32215, 1}, {32236, 4},
              {32238, 0},  {32499, 0},  {32223, 2},  {32223, 17}, {32223, 55}};
  for (const auto& r : rows) {
    ClearJoints();
    SpawnJoint(r.type, kFrom, kFrom, nullptr, r.subType, nullptr, 10.0f);
    EXPECT_FALSE(Joint(0).Live) << r.type << "/" << r.subType;
    EXPECT_EQ(JointHint(), 0) << r.type << "/" << r.subType;
  }
  // The lava trail also needs the owner's model and action.
  SpawnJoint(32238, kFrom, kFrom, nullptr, 0, &owner_, 10.0f);
  EXPECT_FALSE(Joint(0).Live);
}

// Position, yaw and light of the owner are set to values that differ from kFrom and from each
// other, so each expectation shows which source a row read.
TEST_F(JointFamilyCreationTest, OwnerBoundRowsTakeTheOwnersAnchorsPoseAndLight) {
  for (int k = 0; k < 3; ++k) {
    owner_.BoneAnchor[3][k] = 10.0f * static_cast<float>(k + 1);
    owner_.Position[k] = 500.0f + static_cast<float>(k);
  }
  owner_.Angle[2] = 45.0f;
  SpawnJoint(32223, kFrom, kFrom, nullptr, 21, &owner_, 10.0f);
  EXPECT_FLOAT_EQ(Joint(0).Position[2], 30.0f) << "bone-anchor slot 3";
  ClearJoints();
  SpawnJoint(32215, kFrom, kFrom, nullptr, 1, &owner_, 10.0f);
  EXPECT_FLOAT_EQ(Joint(0).Position[0], 500.0f);
  EXPECT_FLOAT_EQ(Joint(0).Angle[2], 45.0f);
  ClearJoints();
  SpawnJoint(32131, kFrom, kFrom, nullptr, 10, &owner_, 5.0f);
  EXPECT_FLOAT_EQ(Joint(0).Light[2], 0.75f) << "the owner's light";
  ClearJoints();
  // The owner stands at height 502 and paramB is 40, which gives 542; the start point's height of
  // 100 plays no part.
  SpawnJoint(32132, kFrom, kFrom, nullptr, 9, &owner_, 5.0f, 20, 40);
  EXPECT_FLOAT_EQ(Joint(0).Position[2], 542.0f) << "the owner's height plus paramB";
}

// The extra ticks can vary from one spawn to the next, so eight runs sample the range of 2 to 4.
// Subtypes 3 and 4 get none.
TEST_F(JointFamilyCreationTest, FlareForceBoltsLiveTwentyTicksPlusTheirExtraTicks) {
  for (int subType : {1, 2, 3, 4, 11, 12, 13})
    for (int run = 0; run < 8; ++run) {
      ClearJoints();
      SpawnJoint(32230, kFrom, kFrom, nullptr, subType, nullptr, 10.0f);
      const JointRecord& j = Joint(0);
      const double extra = j.Life - 20.0;
      if (subType == 3 || subType == 4) {
        EXPECT_EQ(extra, 0.0) << subType;
      } else {
        EXPECT_GE(extra, 2.0) << subType;
        EXPECT_LE(extra, 4.0) << subType;
      }
      // PrevLife stays at the base of 20 even where Life was extended.
      EXPECT_EQ(j.PrevLife, 20.0);
    }
}

// One spawn of subtype 7 adds up to three flashes of subtype 6, and a nearly full pool must cut
// that number short without failing.
TEST_F(JointFamilyCreationTest, TheTripleFlashMakesOnlyTheFlashesThatFit) {
  for (int free : {3, 2, 0}) {
    ClearJoints();
    // One slot is kept for the maker. With free = 2 the first kMaxJoints - 3 slots are occupied,
    // the maker takes the next and two remain for flashes.
    const int taken = kMaxJoints - 1 - free;
    // Setting Live is enough to make a slot count as occupied; the rest of the record is not
    // needed.
    for (int i = 0; i < taken; ++i) Joint(i).Live = true;
    SpawnJoint(32236, kFrom, kFrom, nullptr, 7, nullptr, 10.0f);
    int flashes = 0;
    for (int i = taken + 1; i < kMaxJoints; ++i) flashes += Joint(i).Live && Joint(i).SubType == 6;
    EXPECT_EQ(flashes, free);
    EXPECT_EQ(Joint(taken).Life, 0.0) << "the maker itself lives one update";
  }
}

// The yaw is cut to a whole number before it is compared with 225 and 405. So 225.9 becomes 225
// and triggers, while 224.9 becomes 224 and does not. Aux keeps the cut value.
TEST_F(JointFamilyCreationTest, HealingOrbitTriggersOnlyAtTheTwoExactAngles) {
  for (const auto& [yaw, triggered] : {std::pair{225.0f, true}, {405.0f, true}, {225.9f, true}, {224.9f, false},
                                       {90.0f, false}}) {
    ClearJoints();
    const float angle[3] = {0.0f, 0.0f, yaw};
    SpawnJoint(32224, kFrom, kFrom, angle, 10, nullptr, 10.0f);
    EXPECT_EQ(Joint(0).Triggered, triggered) << yaw;
    EXPECT_EQ(Joint(0).Aux, static_cast<float>(static_cast<int>(yaw)));
  }
}

TEST_F(JointFamilyCreationTest, AFlareColumnLaysTwentyPointsAtAnyFrameRate) {
  test::FakeClockSource clock;
  for (double fps : {25.0, 60.0, 144.0}) {
    client::SDKChrono::Instance().Tick();
    // Three hundred frames at a steady interval let the measured frame rate settle before the
    // column is spawned.
    for (int f = 0; f < 300; ++f) {
      clock.Advance(1000.0 / fps);
      client::SDKChrono::Instance().Tick();
    }
    ClearJoints();
    SpawnJoint(32131, kFrom, kFrom, nullptr, 16, nullptr, 10.0f);
    const JointRecord& j = Joint(0);
    // Twenty-one points are laid into room for twenty, so the oldest drops out and 20 points, or
    // 19 segments, remain. The head still ends at 100 + 1000 = 1100.
    EXPECT_EQ(j.TailCount, 19) << fps << ": the first point and twenty pushes on a capacity of 20";
    EXPECT_FLOAT_EQ(j.Position[2], 1100.0f) << "a column 1000 units high";
  }
}

// The search starts from the joint's position and stores character indexes in AuxInts.
TEST_F(JointFamilyCreationTest, TheChainFindsAtMostFiveNearbyLiveVisibleMonsters) {
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, kFrom, nullptr, 15, nullptr, 10.0f);
  EXPECT_EQ(Joint(0).Counter, 0) << "none around";
  // Characters 10 to 16 stand 0 to 300 units away. Character 10 becomes the owner, which leaves
  // six candidates for five places, so 16 is dropped.
  for (int i = 0; i < 7; ++i) PlaceCharacter(10 + i, kFrom[0] + 50.0f * i, kFrom[1]);
  // The three unsuitable characters have indexes below 10. Since the result is in index order, any
  // of them wrongly accepted would show up at the front.
  PlaceCharacter(5, kFrom[0] + 450.0f, kFrom[1]);  // too far
  PlaceCharacter(6, kFrom[0], kFrom[1]);
  GetCharacter(6)->Object.Visible = 0;
  PlaceCharacter(7, kFrom[0], kFrom[1]);
  GetCharacter(7)->Object.Kind = 1;
  ClearJoints();
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, kFrom, nullptr, 15, &GetCharacter(10)->Object, 10.0f);
  const JointRecord& j = Joint(0);
  // Five targets found give a counter of 75, which is 15 for each.
  EXPECT_EQ(j.Counter, 75);
  const int expected[5] = {11, 12, 13, 14, 15};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(j.AuxInts[k], expected[k]) << "the owner is skipped, index order";
}

// The same argument is read in two ways: subtypes 10 and 11 take it as a key and search for the
// character, while subtype 4 stores it unchanged.
TEST_F(JointFamilyCreationTest, SpearSealsStoreTheIndexOfTheKeyedCharacter) {
  PlaceCharacter(42, 0.0f, 0.0f, 777);
  SpawnJoint(440, kFrom, kFrom, nullptr, 10, &owner_, 10.0f, -1, 0, 0, 777);
  EXPECT_EQ(Joint(0).CharacterRef, 42);
  ClearJoints();
  SpawnJoint(440, kFrom, kFrom, nullptr, 11, &owner_, 10.0f, -1, 0, 0, 778);
  // A failed lookup stores kMaxCharacters, one past the last valid index, so CharacterRef has to
  // be checked against it before it is used as an index.
  EXPECT_EQ(Joint(0).CharacterRef, kMaxCharacters) << "no such key";
  ClearJoints();
  SpawnJoint(440, kFrom, kFrom, nullptr, 4, &owner_, 10.0f, -1, 0, 0, 42);
  EXPECT_EQ(Joint(0).CharacterRef, 42) << "4 and 9 are given the index itself";
}

}  // namespace joint_family_creation_test
}  // namespace qx::world::fx
