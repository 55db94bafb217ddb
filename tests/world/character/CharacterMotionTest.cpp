/*
 * Checks the small motion helpers one by one on bare objects: the grade table, falling, the flight
 * of a thrown body and the dust particles, which a recording spawner counts.
 */
#include "world/character/CharacterMotion.h"

#include <gtest/gtest.h>

#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/character/RecordingSpawner.h"

namespace qx::world {
namespace character_motion_test {

TEST(CharacterMotionTest, LevelFromGrade) {
  // Grades 1 to 7 give 2 * g + 1, so grade 7 gives 15. Grade 0 and anything outside the table give
  // 0.
  const int expected[] = {0, 3, 5, 7, 9, 11, 13, 15, 0};
  for (int g = 0; g <= 8; ++g) EXPECT_EQ(LevelFromGrade(g), expected[g]) << g;
  EXPECT_EQ(LevelFromGrade(-1), 0);
}

TEST(CharacterMotionTest, FallStepIsClamped) {
  CHARACTER c;
  OBJECT& o = c.Object;
  o.Position[2] = 1000.0f;
  for (int i = 0; i < 200; ++i) FallStep(c, o);
  EXPECT_FLOAT_EQ(o.Angle[0], -90.0f);
  EXPECT_FLOAT_EQ(o.Gravity, 150.0f);
  EXPECT_EQ(o.EventFlag, 1);
  EXPECT_LT(o.Position[2], 1000.0f);
}

TEST(CharacterMotionTest, ThrownBodyMovesAlongItsFlightAngle) {
  CHARACTER c;
  OBJECT& o = c.Object;
  o.StartPosition[0] = 10.0f;
  o.Direction[1] = 5.0f;
  o.Direction[0] = 1.0f;
  o.AnimationSpeed = 3.0f;
  UpdateEventDeathFlight(c, o);
  EXPECT_FLOAT_EQ(o.Position[0], 10.0f);
  EXPECT_FLOAT_EQ(o.Position[1], 5.0f);
  EXPECT_FLOAT_EQ(o.Position[2], 3.0f);
  EXPECT_FLOAT_EQ(o.Direction[1], 6.0f);
  EXPECT_FLOAT_EQ(o.Angle[0], -5.0f);
  o.FlightAngle[2] = 90.0f;
  // The position is worked out anew from StartPosition, not added to the last one: the push has
  // grown from 5 to 6, and x ends 6 away from 10 while y returns to 0.
  UpdateEventDeathFlight(c, o);
  EXPECT_NEAR(o.Position[1], 0.0f, 1e-4f) << "turned 90 degrees the push runs along x";
  EXPECT_NEAR(std::abs(o.Position[0] - 10.0f), 6.0f, 1e-4f);
}

TEST(CharacterMotionTest, DustOnlyInTheirActionsAndFrames) {
  test::RecordingSpawner spawner;
  OBJECT o;
  o.CurrentAction = 6;
  o.AnimationFrame = 9.0f;
  MonsterDeathDust(o);
  EXPECT_TRUE(spawner.calls.empty());
  o.AnimationFrame = 8.0f;
  // The burst belongs to frame 8 of action 6; one frame later nothing is spawned.
  MonsterDeathDust(o);
  EXPECT_EQ(spawner.Count("particle", 32102), 20);
  spawner.calls.clear();
  MonsterWalkDust(o);
  EXPECT_TRUE(spawner.calls.empty());
  o.CurrentAction = 2;
  MonsterWalkDust(o);
  EXPECT_EQ(spawner.Count("particle", 32102), 1);
}

}  // namespace character_motion_test
}  // namespace qx::world
