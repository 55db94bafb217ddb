/*
 * Checks the angle arithmetic, the idle and aimed head look, and the choice of player actions by
 * hands and class. The angle tests are table driven and pure, while the later fixtures work on
 * slots of the shared character pool, so state written to a character stays there until something
 * overwrites it. Angles are degrees from 0 up to 360, and results that would fall below 0 wrap
 * around. Glances depend on the random generator, which has to be seeded before a sequence can be
 * compared with another.
 */
#include "world/character/HeadingHelpers.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "assets/ModelIdsBases.h"
#include "platform/Random.h"
#include "tests/world/character/CharacterFrameFixture.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/StanceActions.h"

namespace qx::world {
namespace heading_helpers_test {

TEST(HeadingHelpersTest, HeadingsFollowTheGridConvention) {
  struct Case {
    float x, y, expected;
  };
  // Heading 0 points along -y and the angle grows through +x (90), +y (180) and -x (270). The last
  // case pins the answer for two equal points, which have no direction: 180.
  const Case cases[] = {{100, 0, 90}, {0, 100, 180}, {-100, 0, 270}, {0, -100, 0},
                        {100, 100, 135}, {-100, -100, 315}, {100, -100, 45}, {0, 0, 180}};
  for (const Case& c : cases)
    EXPECT_NEAR(CalcHeadingAngle(0, 0, c.x, c.y), c.expected, 0.001f) << c.x << "," << c.y;
  // The heights 0 and 999 differ wildly, so an angle that took z into account would miss 90.
  const float from[3] = {50, 50, 0}, to[3] = {150, 50, 999};
  EXPECT_NEAR(CalcHeadingAngle(from, to), 90.0f, 0.001f) << "the point form reads the ground only";
}

TEST(HeadingHelpersTest, TurnsAreBoundedAndTakeTheShorterWay) {
  struct Case {
    float angle, target, step, expected;
  };
  // A step never passes the target: 350 to 10 is 20 degrees, so a step of 30 lands on 10. Input
  // below 0 is wrapped first: -10 counts as 350 and a step of 5 gives 355. At 179 degrees apart
  // the turn goes up, at 181 it goes down, and exactly 180 goes down too.
  const Case cases[] = {
      {350, 10, 5, 355},  {350, 10, 30, 10}, {10, 350, 5, 5},    {10, 100, 20, 30},  {200, 100, 20, 180},
      {-10, 10, 5, 355},  {355, 2, 10, 2},   {5, 350, 10, 355},  {90, 270, 10, 80}, {270, 90, 10, 260},  // straight behind: always down
      {100, 100, 0, 100}, {0, 179, 1, 1},    {0, 181, 1, 359},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TurnAngleToward(c.angle, c.target, c.step), c.expected, 0.001f)
        << c.angle << " -> " << c.target << " by " << c.step;

  // The distance has no sign, does not depend on the order of the angles and takes the way across
  // 0: 10 to 350 is 20, not 340.
  const float distances[][3] = {{10, 350, 20}, {350, 10, 20}, {0, 180, 180}, {-90, 90, 180}, {30, 60, 30}};
  for (const auto& d : distances) EXPECT_NEAR(AngleDistance(d[0], d[1]), d[2], 0.001f) << d[0] << "," << d[1];
}

TEST(HeadingHelpersTest, TurnTowardPointTurnsYawAndPitchAndAnswersTheDistance) {
  const float from[3] = {0, 0, 0};
  const float above[3] = {100, 0, 100};
  float angles[3] = {0, 0, 0};
  // A step of 360 reaches both angles in one call. The distance includes the height: the root of
  // 100² + 100² is 141.421. The pitch is 45 degrees up, which is stored as 360 - 45 = 315.
  EXPECT_NEAR(TurnTowardPoint(from, angles, above, 360.0f, false), 141.421f, 0.01f);
  EXPECT_NEAR(angles[2], 90.0f, 0.001f);
  EXPECT_NEAR(angles[0], 315.0f, 0.001f) << "a point above pitches the nose up";

  // The step of 5 limits yaw and pitch separately. Yaw climbs from 0 to 5, while pitch takes the
  // short way down towards 315 and wraps to 355.
  float slow[3] = {0, 0, 0};
  TurnTowardPoint(from, slow, above, 5.0f, false);
  EXPECT_NEAR(slow[2], 5.0f, 0.001f);
  EXPECT_NEAR(slow[0], 355.0f, 0.001f);
}

TEST(HeadingHelpersTest, MovingByATurnedVectorGoesAlongTheHeading) {
  // This vector is heading 0 itself, so turning it by a heading must give a move of the same
  // length along that heading. Feeding the result back into CalcHeadingAngle ties both functions
  // to one convention.
  const float forward[3] = {0, -10, 0};
  for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
    float point[3] = {500, 500, 7};
    const float angles[3] = {0, 0, heading};
    MoveByRotatedVector(point, angles, forward, false);
    const float at[3] = {500, 500, 7};
    EXPECT_NEAR(CalcHeadingAngle(at, point), heading, 0.01f);
    EXPECT_NEAR(std::hypot(point[0] - 500, point[1] - 500), 10.0f, 0.001f);
    EXPECT_FLOAT_EQ(point[2], 7.0f);
  }
}

TEST(HeadingHelpersTest, CellOffsetsPackIntoTwoNibbles) {
  struct Case {
    float x1, y1;
    int x2, y2;
    int expected;
  };
  // World coordinates are divided by 100 to get cells. The high nibble holds the y offset plus 8,
  // the low nibble the x offset plus 8. In the first case x goes from cell 10 to 13, giving 11
  // (B), and y from 10 to 9, giving 7, hence 0x7B.
  const Case cases[] = {
      {1050, 1050, 1350, 950, 0x7B},   // three cells +x, one cell -y
      {1050, 1050, 1050, 1050, 0x88},  // the same cell
      {1050, 1050, 250, 1750, 0xF0},   // -8 and +7, the ends of the nibbles
      {1050, 1050, 1750, 250, 0x0F},   // +7 and -8
  };
  for (const Case& c : cases) EXPECT_EQ(PackCellOffset(c.x1, c.y1, c.x2, c.y2), c.expected) << std::hex << c.expected;
}

TEST(HeadingHelpersTest, ActionGroupsOfTheFollowers) {
  std::vector<int> in161, in163;
  // Scanning past both ends of the groups also proves what is left out: 164 and 168 belong to
  // neither group.
  for (int a = 150; a <= 180; ++a) {
    if (IsActionGroup161(a)) in161.push_back(a);
    if (IsActionGroup163(a)) in163.push_back(a);
  }
  EXPECT_EQ(in161, (std::vector<int>{161, 162, 165, 166, 169, 170}));
  EXPECT_EQ(in163, (std::vector<int>{163, 167, 171}));
}

class HeadLookTest : public test::CharacterFrameTest {};

// 640 frames at one in 32 make about 20 glances; the bounds of 8 and 40 leave room for chance. Yaw
// stays within 64 degrees to either side, pitch from 16 below 360 to 32 above 0.
TEST_F(HeadLookTest, StandingCharactersGlanceAboutOneTickInThirtyTwo) {
  CHARACTER& c = Monster(1, 777, 10, 10);
  auto glances = [&] {
    client::SeedRandom(11);
    std::vector<std::pair<float, float>> seen;
    for (int i = 0; i < 640; ++i) {
      Frame(40);
      c.Object.CurrentAction = 0;
      // -1 marks "no glance this frame". Without the reset, one glance would be counted again in
      // the frames after it.
      c.Object.HeadTurnTarget[0] = c.Object.HeadTurnTarget[1] = -1.0f;
      UpdateHeadLook(c);
      if (c.Object.HeadTurnTarget[0] != -1.0f) seen.push_back({c.Object.HeadTurnTarget[0], c.Object.HeadTurnTarget[1]});
    }
    return seen;
  };
  const auto seen = glances();
  EXPECT_GE(seen.size(), 8u);
  EXPECT_LE(seen.size(), 40u);
  for (const auto& [yaw, pitch] : seen) {
    EXPECT_TRUE(yaw < 64.0f || yaw >= 296.0f) << yaw;
    EXPECT_TRUE(pitch < 32.0f || pitch >= 344.0f) << pitch;
    EXPECT_EQ(yaw, std::floor(yaw));
  }
  EXPECT_EQ(glances(), seen) << "the same seed gives the same glances";
}

TEST_F(HeadLookTest, ActionsDecideWhereTheHeadLooks) {
  CHARACTER& c = Monster(1, 777, 10, 10);
  CHARACTER& target = Monster(2, 777, 12, 10);
  target.Object.Position[2] = c.Object.Position[2] + 100.0f;
  OBJECT& o = c.Object;
  auto look = [&](int action, float heading, int targetIndex) {
    o.CurrentAction = static_cast<uint16_t>(action);
    o.Angle[2] = heading;
    c.TargetIndex = static_cast<int16_t>(targetIndex);
    // Neither 11 nor 22 is a result expected from a real look, so the test can tell an untouched
    // target from one set to 0, 0.
    o.HeadTurnTarget[0] = 11.0f;
    o.HeadTurnTarget[1] = 22.0f;
    UpdateHeadLook(c);
    return std::pair{o.HeadTurnTarget[0], o.HeadTurnTarget[1]};
  };
  // The target lies at heading 90.
  EXPECT_EQ(look(6, 0, 2), std::pair(11.0f, 22.0f)) << "dying: unchanged";
  EXPECT_EQ(look(5, 0, 2), std::pair(0.0f, 0.0f)) << "other actions look ahead";
  // Heading 60 minus the target's 90 is -30, stored as 330. The pitch of 10 stands for 50 units,
  // the part of the 100 rise that lies above the eyes.
  const auto walking = look(2, 60, 2);
  EXPECT_NEAR(walking.first, 330.0f, 0.01f) << "heading minus the target's direction, wrapped";
  EXPECT_NEAR(walking.second, 10.0f, 0.01f) << "a fifth of the height above the eyes";
  // Here the difference is 200 - 90 = 110 degrees, too far round for the head to follow.
  EXPECT_EQ(look(2, 200, 2), std::pair(0.0f, 0.0f)) << "a target behind is not looked at";
  EXPECT_EQ(look(2, 60, -1), std::pair(0.0f, 0.0f)) << "no target";
  EXPECT_EQ(look(2, 60, 999), std::pair(11.0f, 22.0f)) << "a target index without a record leaves the look";
}

class StanceActionsTest : public test::CharacterFrameTest {
 protected:
  // Writes into slot 3 each time, so a reference from an earlier call sees the new class and
  // hands. A hand of -1 is empty. The current action is left as it was.
  CHARACTER& Player(int baseClass, int first, int second) {
    CHARACTER& c = *GetCharacter(3);
    c.Class = static_cast<uint8_t>(baseClass);
    c.Weapon[0].Type = static_cast<int16_t>(first);
    c.Weapon[1].Type = static_cast<int16_t>(second);
    c.Object.Type = MODEL_PLAYER;
    return c;
  }
  // 300 actions cover the highest number expected in these tests, 281.
  test::ScopedModel playerModel_{MODEL_PLAYER, 300, 10};
};

TEST_F(StanceActionsTest, PickersFollowTheHandsAndTheClass) {
  constexpr int kSpecialFirst = 3367, kSpecialSecond = 3359;
  struct Case {
    int baseClass, first, second;
    int idle, cast, walk, run;
  };
  // Within a row the numbers run: empty hands, both hands, first only, second only, as in 106,
  // 107, 108, 109. The class 6 walk is the exception: empty 266, first 267, second 268, both 269.
  // With a weapon in both hands, the two special types change only walk and run for classes 1 and
  // 3, and only run for class 6.
  const Case cases[] = {
      {1, -1, -1, 106, 102, 126, 110},
      {1, assets::MODEL_SWORD, -1, 108, 104, 128, 112},
      {1, -1, assets::MODEL_SWORD, 109, 105, 129, 113},
      {1, assets::MODEL_SWORD, assets::MODEL_SWORD, 107, 103, 127, 111},
      {6, -1, -1, 278, 262, 266, 270},
      {6, assets::MODEL_SWORD, -1, 280, 264, 267, 272},
      {6, -1, assets::MODEL_SWORD, 281, 265, 268, 273},
      {6, assets::MODEL_SWORD, assets::MODEL_SWORD, 279, 263, 269, 271},
      {2, -1, -1, 106, 102, 126, 118},
      {2, kSpecialFirst, -1, 108, 104, 128, 120},
      {3, -1, assets::MODEL_SWORD, 109, 105, 129, 117},
      {3, assets::MODEL_SWORD, assets::MODEL_SWORD, 107, 103, 127, 115},
      {2, assets::MODEL_SWORD, assets::MODEL_SWORD, 107, 103, 127, 119},
      {1, kSpecialFirst, kSpecialSecond, 107, 103, 128, 120},
      {3, kSpecialFirst, assets::MODEL_SWORD, 107, 103, 129, 121},
      {6, assets::MODEL_SWORD, kSpecialSecond, 279, 263, 269, 120},
      {6, kSpecialFirst, assets::MODEL_SWORD, 279, 263, 269, 121},
  };
  for (const Case& k : cases) {
    const CHARACTER& c = Player(k.baseClass, k.first, k.second);
    const auto where = ::testing::Message() << "class " << k.baseClass << " hands " << k.first << "/" << k.second;
    EXPECT_EQ(IdleActionFor(c), k.idle) << where;
    EXPECT_EQ(CastActionFor(c), k.cast) << where;
    EXPECT_EQ(WalkStepActionFor(c), k.walk) << where;
    EXPECT_EQ(RunActionFor(c), k.run) << where;
  }
}

TEST_F(StanceActionsTest, Skill76TakesTheMonkCastRowForEveryClass) {
  struct Case {
    int first, second, action;
  };
  // These are the cast numbers of class 6. Class 1 is the telling case, since its own cast row
  // would give 102 to 105.
  const Case cases[] = {{-1, -1, 262}, {assets::MODEL_SWORD, -1, 264}, {-1, assets::MODEL_SWORD, 265},
                        {assets::MODEL_SWORD, assets::MODEL_SWORD, 263}};
  for (const int baseClass : {1, 6}) {
    for (const Case& k : cases) {
      EXPECT_EQ(Skill76ActionFor(Player(baseClass, k.first, k.second)), k.action)
          << "class " << baseClass << " hands " << k.first << "/" << k.second;
    }
  }
}

TEST_F(StanceActionsTest, SettingKeepsThePriorFrameAndNeedsTheModelsAction) {
  CHARACTER& c = Player(1, -1, -1);
  OBJECT& o = c.Object;
  o.CurrentAction = 0;
  o.AnimationFrame = 3.5f;
  SetCharacterRunAction(c, o);
  EXPECT_EQ(o.CurrentAction, 110);
  EXPECT_EQ(o.PriorAction, 0);
  EXPECT_FLOAT_EQ(o.PriorAnimationFrame, 3.5f);
  // Moving the frame first makes a restart visible: setting the action that already runs must not
  // rewind it.
  o.AnimationFrame = 2.0f;
  SetCharacterRunAction(c, o);
  EXPECT_FLOAT_EQ(o.AnimationFrame, 2.0f) << "the current action goes on";

  // Replaces the 300-action model within this scope. Class 6 with empty hands asks for 278, which
  // 200 actions do not reach, so the request is dropped and 110 stays.
  test::ScopedModel small{MODEL_PLAYER, 200, 10};
  Player(6, -1, -1);
  SetCharacterIdleAction(c, o);
  EXPECT_EQ(o.CurrentAction, 110) << "the model has no action 278";
}

}  // namespace heading_helpers_test
}  // namespace qx::world
