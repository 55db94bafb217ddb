/*
 * These tests drive the sequence in which an object topples, bounces and comes to rest, and also
 * check the body light and a hash function. StartObjectFallSequence sets world, type, countdown
 * and speed in one shared state; each frame then passes the objects to UpdateObjectFallSequence
 * and lowers the countdown once. The fixture resets that state before and after each test, because
 * a sequence left running would act on the next one's objects.
 */
#include "world/ObjectFallSequence.h"

#include <gtest/gtest.h>

#include "assets/BMD.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/TerrainTestScene.h"
#include "world/TerrainGrid.h"

namespace qx::world {
namespace {

class ObjectFallSequenceTest : public ::testing::Test {
 protected:
  ObjectFallSequenceTest() {
    testing::ResetTerrainState(5);
    GetMapManager().WorldActive = 5;
    ResetObjectFallSequence();
  }
  ~ObjectFallSequenceTest() override {
    ResetObjectFallSequence();
    SetObjectFallClaimTest(nullptr);
    testing::ResetTerrainState(0);
  }
  test::RecordingEffectSpawner spawner_;
  test::RecordingSounds sounds_;
};

TEST_F(ObjectFallSequenceTest, TheObjectTopplesBouncesAndFreesItsCells) {
  SetTerrainAttributeRect(12, 70, 6, 6, 0x08, true);
  OBJECT statue;
  statue.Type = 3;
  statue.HiddenMesh = -2;
  statue.Position[0] = 1400;
  statue.Position[1] = 7300;
  OBJECT gate;
  gate.Type = 9;
  gate.HiddenMesh = -2;
  OBJECT other;
  other.Type = 4;
  StartObjectFallSequence(5, 3, 20, 1.0f);
  std::vector<float> angles;
  // The countdown is lowered once per frame after all objects are updated, so each of them sees
  // the same count. Starting at 20, the loop also runs the frame with count 0.
  while (ObjectFallSequence().Countdown >= 0) {
    UpdateObjectFallSequence(gate);  // ahead of the statue, whose last frame ends the sequence
    UpdateObjectFallSequence(statue);
    UpdateObjectFallSequence(other);
    angles.push_back(statue.Angle[0]);
    DecrementObjectFallCountdown();
  }
  EXPECT_FLOAT_EQ(angles[0], 36.0f) << "35 at the start, then the first step";
  // A step of 2.5 after a first step of 1: the speed grows by 1.5 in between.
  EXPECT_FLOAT_EQ(angles[1], 38.5f);
  EXPECT_EQ(sounds_.Ids(), std::vector<int>{137});
  EXPECT_EQ(statue.HiddenMesh, -2);
  EXPECT_FLOAT_EQ(statue.Angle[0], 90.0f);
  EXPECT_EQ(gate.HiddenMesh, -1);
  EXPECT_EQ(gate.ExtState, 4);
  EXPECT_FLOAT_EQ(other.Angle[0], 0.0f);
  EXPECT_EQ(ObjectFallSequence().World, -1) << "the sequence ends by itself";
  EXPECT_EQ(GetTerrainAttribute(1450, 7250) & 0x08, 0);
  // Cell 16 was marked by the 6 by 6 rectangle that starts at 12, but the fall frees only a
  // smaller area, which includes cell 14.
  EXPECT_EQ(GetTerrainAttribute(1650, 7250) & 0x08, 0x08) << "outside the rectangle";
  bool bounced = false;
  // While falling the angle only grows, so a single smaller value than the frame before proves a
  // bounce.
  for (size_t i = 1; i < angles.size(); ++i) bounced |= angles[i] < angles[i - 1];
  EXPECT_TRUE(bounced);
}

TEST_F(ObjectFallSequenceTest, DustFallsWhenTheBounceLandsOnEighty) {
  OBJECT statue;
  statue.Type = 3;
  // The start angle is picked so that the bounce ends exactly on 80, the value at which the ten
  // particles are spawned.
  statue.Angle[0] = 88.0f;
  StartObjectFallSequence(5, 3, 10, 2.0f);  // 88 + 2 = 90, minus the count of 10
  UpdateObjectFallSequence(statue);
  EXPECT_FLOAT_EQ(statue.Angle[0], 80.0f);
  ASSERT_EQ(spawner_.records.size(), 10u);
  EXPECT_EQ(spawner_.records[0].type, 32102);
  EXPECT_EQ(spawner_.records[0].what, test::SpawnRecord::kParticle);
  EXPECT_FLOAT_EQ(ObjectFallSequence().Speed, 2.0f);
}

// Each of the three conditions is tried alone: a sequence for world 6 while world 5 is active, an
// object claimed by the callback, and no running sequence. The claim test is removed before the
// last one so that it cannot be the reason for the unchanged angle.
TEST_F(ObjectFallSequenceTest, OtherWorldsClaimedObjectsAndIdleSequencesChangeNothing) {
  OBJECT statue;
  statue.Type = 3;
  StartObjectFallSequence(6, 3, 20, 1.0f);
  UpdateObjectFallSequence(statue);
  EXPECT_FLOAT_EQ(statue.Angle[0], 0.0f);
  StartObjectFallSequence(5, 3, 20, 1.0f);
  SetObjectFallClaimTest([](const OBJECT&) { return true; });
  UpdateObjectFallSequence(statue);
  EXPECT_FLOAT_EQ(statue.Angle[0], 0.0f);
  ResetObjectFallSequence();
  SetObjectFallClaimTest(nullptr);
  UpdateObjectFallSequence(statue);
  EXPECT_FLOAT_EQ(statue.Angle[0], 0.0f);
  EXPECT_TRUE(sounds_.Ids().empty());
}

// Types 393 and 832 get a fixed light. Others add their own light to that of the ground, and with
// LightEnable 0 the ground counts only a tenth: a ground red of 0.6 with an own red of 0.25 gives
// 0.85 or 0.31.
TEST_F(ObjectFallSequenceTest, BodyLightAndHash) {
  assets::BMD model;
  OBJECT o;
  o.Type = 393;
  SetObjectBodyLight(o, model, 0.0);
  EXPECT_FLOAT_EQ(model.BodyLight[1], 0.5f);
  o.Type = 832;
  SetObjectBodyLight(o, model, 0.0);
  EXPECT_FLOAT_EQ(model.BodyLight[2], 0.6f);
  o.Type = 1;
  o.Position[0] = o.Position[1] = 5050;
  o.Light[0] = 0.25f;
  float ground[3];
  GetTerrainLight(5050, 5050, ground);
  o.LightEnable = 1;
  SetObjectBodyLight(o, model, 0.0);
  EXPECT_FLOAT_EQ(model.BodyLight[0], ground[0] + 0.25f);
  o.LightEnable = 0;
  SetObjectBodyLight(o, model, 0.0);
  EXPECT_FLOAT_EQ(model.BodyLight[0], ground[0] * 0.1f + 0.25f);
  EXPECT_FLOAT_EQ(model.BodyLight[1], ground[1] * 0.1f);

  EXPECT_EQ(MixHash32(0), 0u);
  EXPECT_EQ(MixHash32(1), 0x688990C0u);
  EXPECT_EQ(MixHash32(0xDEADBEEFu), 0xE628C683u);
}

}  // namespace
}  // namespace qx::world
