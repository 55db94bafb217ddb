/*
 * Spawns thunder, beam and sky-bolt joints and reads back the record that SpawnJoint fills in,
 * before any update has run. The fixture empties the joint pool and resets the frame clock, so the
 * first spawn of a test lands in slot 0 and the tail capacities are those for 25 frames a second.
 * Two tables run one spawn per row and compare its settings; the remaining tests look at the laid
 * tail, the aim, the caller's arrays, the freeing of joints that lack a bone target, and null
 * arguments.
 */
#include "app/Math3D.h"
#include "assets/BitmapIdsLoading.h"
#include "world/fx/JointCreation.h"

#include <gtest/gtest.h>

#include <string>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::world::fx {
namespace joint_creation_test {

constexpr float kFrom[3] = {0.0f, 0.0f, 100.0f};

// Tests read Joint(0) straight after a spawn, which holds only while the pool was empty before it.
// That is why tests that spawn in a loop and read slot 0 again either clear the pool themselves or
// rely on the joint having been freed.
class JointCreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
  }
  void TearDown() override { ClearJoints(); }
};

TEST_F(JointCreationTest, StraightAndJaggedBoltsHoldAllTheirPointsAndEndOnTheTarget) {
  for (int subType : {10, 14}) {
    ClearJoints();
    const float target[3] = {500.0f, -300.0f, 100.0f};
    SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, target, nullptr, subType, nullptr, 20.0f);
    const JointRecord& j = Joint(0);
    // TailCount counts the segments between tail points, so 10 stands for eleven points, indexes 0
    // to 10.
    EXPECT_EQ(j.TailCount, 10) << subType;
    EXPECT_EQ(j.Life, 0.0) << subType;
    EXPECT_EQ(j.TileMapping, subType == 10);
    // Position must reach the target exactly for the jagged bolt too, although its tail points may
    // stray sideways.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(j.Position[k], target[k]) << subType;
    // Point 0 is the last step, on the target for the straight bolt.
    const float centreX = (j.Tail[0][0][0] + j.Tail[0][1][0]) * 0.5f;
    // Averaging the two opposite edge points of a tail entry cancels the strip's width and leaves
    // its centre. The extra 0.001 over the limit of 4 absorbs float rounding at coordinates near
    // 500.
    if (subType == 14) EXPECT_NEAR(centreX, target[0], 1e-3f);
    else EXPECT_NEAR(centreX, target[0], 4.001f) << "the jagged bolt strays at most 4 units";
    EXPECT_FLOAT_EQ(j.Light[2], 1.0f);
  }
}

// The pool is deliberately not cleared between the four spawns, so subtypes 4, 5, 10 and 14 end up
// in slots 0 to 3 and can still be read after the loop.
TEST_F(JointCreationTest, TheSettingsNeverWriteIntoTheCallersVectors) {
  float angle[3] = {10.0f, 20.0f, 30.0f};
  float target[3] = {100.0f, 200.0f, 300.0f};
  const float light[3] = {0.1f, 0.2f, 0.3f};
  for (int subType : {4, 5, 10, 14}) {
    // The defaults are spelled out only to reach the light, which is the last argument.
    SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, target, angle, subType, nullptr, 10.0f, -1, 0, 0, -1, light);
    EXPECT_EQ(angle[0], 10.0f);
    EXPECT_EQ(angle[2], 30.0f);
    EXPECT_EQ(target[2], 300.0f) << "subtype 5 lifts its own copy";
  }
  // Slot 1 holds subtype 5. Its target height went from 300 to 900, a lift of 600 made in the
  // record while the caller's array stayed at 300.
  EXPECT_FLOAT_EQ(Joint(1).TargetPoint[2], 900.0f);
}

// One row of the thunder table: the arguments that vary, then the values expected in the record.
// The stored subtype is listed apart from the requested one because creation may replace it.
struct ThunderCase {
  const char* name;
  int subType;
  int16_t paramA;
  int16_t paramB;
  double life;
  int capacity;  // at 25 frames a second
  float speed;
  int storedSubType;
};

class ThunderSettings : public JointCreationTest, public ::testing::WithParamInterface<ThunderCase> {};

TEST_P(ThunderSettings, LifeCapacityAndSpeedByTheSubtype) {
  const ThunderCase& c = GetParam();
  const float target[3] = {100.0f, 0.0f, 100.0f};
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, target, nullptr, c.subType, nullptr, 10.0f, c.paramA, c.paramB);
  const JointRecord& j = Joint(0);
  EXPECT_EQ(j.Life, c.life);
  EXPECT_EQ(j.TailCapacity, c.capacity);
  EXPECT_EQ(j.Speed, c.speed);
  EXPECT_EQ(j.SubType, c.storedSubType);
  // The whole-number copies equal Life here because the reset clock advances one tick per frame; a
  // life of 20.0 gives 20 ticks and 20 frames.
  EXPECT_EQ(j.LifeTicks, static_cast<int>(c.life));
  EXPECT_EQ(j.LifeFrames, static_cast<int>(c.life));
}

// Rows without arguments of their own pass paramA -1 and paramB 0. Subtype 3 instead passes 40 and
// 25 and expects a life of 40 with capacity and speed both 25. Rising and Falling differ only in
// the sign of the speed, and 13 is stored as 11.
INSTANTIATE_TEST_SUITE_P(Table, ThunderSettings,
                         ::testing::Values(ThunderCase{"Plain", 0, -1, 0, 2.0, 120, 50.0f, 0},
                                           ThunderCase{"FromItsArguments", 3, 40, 25, 40.0, 25, 25.0f, 3},
                                           ThunderCase{"Rising", 4, -1, 0, 20.0, 10, 60.0f, 4},
                                           ThunderCase{"Falling", 5, -1, 0, 20.0, 10, -60.0f, 5},
                                           ThunderCase{"Red", 13, -1, 0, 2.0, 120, 50.0f, 11},
                                           ThunderCase{"Chain", 15, -1, 0, 80.0, 0, 50.0f, 15},
                                           ThunderCase{"Short", 18, -1, 0, 10.0, 5, 80.0f, 18}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// One row of the beam table. The scale is the expected one, which need not be the 25 that the test
// passes to SpawnJoint.
struct BeamCase {
  const char* name;
  int type;
  int subType;
  int texture;
  float scale;
  bool tiled;
  float light[3];
  float height;  // Position.z after creation (from 100)
};

class BeamSettings : public JointCreationTest, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(BeamSettings, TextureScaleLightAndLift) {
  const BeamCase& c = GetParam();
  const float target[3] = {0.0f, 0.0f, 0.0f};
  SpawnJoint(c.type, kFrom, target, nullptr, c.subType, nullptr, 25.0f);
  const JointRecord& j = Joint(0);
  EXPECT_EQ(j.TextureIndex, c.texture);
  EXPECT_EQ(j.Scale, c.scale);
  EXPECT_EQ(j.TileMapping, c.tiled);
  for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(j.Light[k], c.light[k]) << k;
  EXPECT_FLOAT_EQ(j.Position[2], c.height);
}

// The Thrown rows replace the given scale of 25 with 60. FenrirOther, a subtype without its own
// look, keeps its type as texture and white light. The Sky rows start at height 100 and are raised
// by 1050, 800 and 1500, hence 1150, 900 and 1600.
INSTANTIATE_TEST_SUITE_P(
    Table, BeamSettings,
    ::testing::Values(BeamCase{"FenrirGreen", 508, 0, assets::BITMAP_JOINT_THUNDER, 25.0f, true, {0.7f, 1.0f, 0.7f}, 100.0f},
                      BeamCase{"FenrirFlash", 508, 5, 32236, 25.0f, true, {1.0f, 0.3f, 0.2f}, 100.0f},
                      BeamCase{"FenrirOther", 508, 9, 508, 25.0f, true, {1.0f, 1.0f, 1.0f}, 100.0f},
                      BeamCase{"ThrownTiled", 32138, 1, 32138, 60.0f, true, {0.35f, 0.1f, 1.0f}, 100.0f},
                      BeamCase{"Thrown", 32019, 1, 32019, 60.0f, false, {0.0f, 0.3f, 1.0f}, 100.0f},
                      BeamCase{"SkyHigh", 32135, 7, assets::BITMAP_JOINT_THUNDER, 25.0f, false, {1.0f, 1.0f, 1.0f}, 1150.0f},
                      BeamCase{"SkyWarm", 32135, 5, assets::BITMAP_JOINT_THUNDER, 25.0f, false, {1.0f, 0.5f, 0.2f}, 900.0f},
                      BeamCase{"SkyFaint", 32135, 6, assets::BITMAP_JOINT_THUNDER, 25.0f, false, {1.0f, 1.0f, 1.0f}, 1600.0f}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The two AuxInts bound a span of 119 - 80 = 39 tail steps, and AnchorPoint[1] is the share of one
// step, 1/39. The target equals the start at height 100, so the expected 200 shows a lift of 100.
TEST_F(JointCreationTest, TheSkyBoltOfSubtypeFourSplitsItsTail) {
  SpawnJoint(32135, kFrom, kFrom, nullptr, 4, nullptr, 10.0f);
  const JointRecord& j = Joint(0);
  EXPECT_EQ(j.AuxInts[0], 80);
  EXPECT_EQ(j.AuxInts[1], 119);
  EXPECT_FLOAT_EQ(j.AnchorPoint[1], 1.0f / 39.0f);
  EXPECT_EQ(j.DrawPass, 2);
  EXPECT_FLOAT_EQ(j.TargetPoint[2], 200.0f);
}

// The 40 passed here is used up as the life during creation; afterwards ParamA must read -1, the
// same value as when nothing is passed.
TEST_F(JointCreationTest, ThunderFromItsArgumentsClearsParamA) {
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, nullptr, nullptr, 3, nullptr, 10.0f, 40, 25);
  EXPECT_EQ(Joint(0).ParamA, -1);
}

// The pool is not cleared between the spawns. Each must free its own slot and bring the hint back
// to 0, or the next one would land elsewhere and Joint(0) would no longer be the joint under test.
TEST_F(JointCreationTest, ABodyBoltWithoutItsBoneTargetIsFreedAtOnce) {
  OBJECT owner;  // no bone matrices
  for (int subType : {2, 21})
    for (OBJECT* o : {static_cast<OBJECT*>(nullptr), &owner}) {
      SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, kFrom, nullptr, subType, o, 10.0f);
      EXPECT_FALSE(Joint(0).Live) << subType;
      EXPECT_EQ(JointHint(), 0) << subType;
    }
}

// Start and target share y and z, so the direction to the target is exactly +x. Comparing the
// rotated forward vector instead of the angles matters because different angle triples can
// describe the same direction.
TEST_F(JointCreationTest, AShortBoltIsAimedAtItsTarget) {
  const float target[3] = {300.0f, 0.0f, 100.0f};
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, target, nullptr, 7, nullptr, 10.0f);
  const JointRecord& j = Joint(0);
  // Its forward axis (-y turned by the angle) points along +x.
  client::Matrix34 r;
  client::EulerDegreesToMatrix(j.Angle, r);
  const float forward[3] = {0.0f, -1.0f, 0.0f};
  float d[3];
  client::RotateVector(forward, r, d);
  EXPECT_NEAR(d[0], 1.0f, 1e-3f);
  EXPECT_NEAR(d[1], 0.0f, 1e-3f);
}

// Walks 32 types, 62 subtypes and two owners, 3968 spawns in all. The main demand is that none of
// them reads through a null pointer; the capacity check also holds the tail within its fixed
// array.
TEST_F(JointCreationTest, EveryTypeAndSubtypeTakesNullPositionAngleAndTarget) {
  const int types[] = {440,   508,   32002, 32019, 32049, 32101, 32131, 32132, 32134, 32135, 32137,
                       32138, 32215, 32220, 32221, 32222, 32223, 32224, 32229, 32230, 32236, 32238,
                       32256, 32276, 32285, 32376, 32377, 32405, 32473, 32474, 32476, 32499};
  OBJECT owner;
  for (int type : types)
    for (int subType = -1; subType <= 60; ++subType)
      for (OBJECT* o : {static_cast<OBJECT*>(nullptr), &owner}) {
        // Without this the pool would fill up and Joint(0) would keep showing an earlier spawn.
        ClearJoints();
        SpawnJoint(type, nullptr, nullptr, nullptr, subType, o, 1.0f);
        EXPECT_LE(Joint(0).TailCapacity, kMaxTailPoints) << type << "/" << subType;
      }
}

}  // namespace joint_creation_test
}  // namespace qx::world::fx
