/*
 * Steps the per-frame character pass by hand and checks path walking, terrain marks, distance
 * freezing and visibility. Each Frame call moves the fake clock, and the next pass scales its
 * movement by that time, with 40 ms as one tick. The fixture's fakes record path requests, view
 * tests and effect hooks, so a test can also prove that something was not called.
 */
#include "world/character/CharacterPass.h"

#include <gtest/gtest.h>

#include "tests/world/character/CharacterFrameFixture.h"

namespace qx::world {
namespace character_pass_test {

class CharacterPassTest : public test::CharacterFrameTest {};

TEST_F(CharacterPassTest, CharactersWalkTheirPathsAndEndFacingTheirDirection) {
  CHARACTER& walker = Monster(1, 777, 10, 10);
  walker.TargetX = 12;
  walker.FacingDirection = 3;
  const float startY = walker.Object.Position[1];

  // A walk takes one pass to request the path and further passes to step along it. The fake path
  // ends on its third step, so the walk starts in the first pass, steps in the second and third,
  // and arrives in the fourth.
  Frame(40);
  MoveCharacters();
  ASSERT_EQ(services_.pathRequests.size(), 1u);
  EXPECT_EQ(services_.pathRequests[0], (std::vector<int>{10, 10, 12, 10, 2}));
  EXPECT_EQ(walker.Movement, 1) << "the request only starts the walk";
  EXPECT_FLOAT_EQ(walker.Object.Position[1], startY);

  Frame(40);
  MoveCharacters();
  EXPECT_EQ(walker.Object.CurrentAction, 2) << "walking";
  EXPECT_FLOAT_EQ(walker.Object.Position[1], startY - 10.0f) << "one tick of speed 10 along the facing (angle 0)";
  Frame(20);
  MoveCharacters();
  EXPECT_FLOAT_EQ(walker.Object.Position[1], startY - 15.0f) << "half a tick moves half as far";
  // The timer grows by 0.15 per tick: one full tick and one half tick make 0.225.
  EXPECT_FLOAT_EQ(walker.Object.Timer, 0.15f * 1.5f);

  Frame(40);
  MoveCharacters();
  EXPECT_EQ(walker.Movement, 0);
  EXPECT_EQ(walker.Object.CurrentAction, 0) << "standing";
  // FacingDirection 3 gives (3 - 1) * 45 = 90 degrees.
  EXPECT_FLOAT_EQ(walker.Object.Angle[2], 90.0f) << "(FacingDirection - 1) x 45, not the last step's heading";
  EXPECT_EQ(walker.PositionX, 12);

  Frame(40);
  MoveCharacters();
  EXPECT_EQ(services_.pathRequests.size(), 1u) << "standing on its target it asks for no path";
}

TEST_F(CharacterPassTest, PathRequestsFollowTheWorldAndRetryAfterAFailure) {
  CHARACTER& c = Monster(1, 777, 5, 5);
  c.TargetX = 8;
  services_.pathFound = false;
  GetMapManager().WorldActive = 66;
  Frame(40);
  MoveCharacters();
  Frame(40);
  MoveCharacters();
  ASSERT_EQ(services_.pathRequests.size(), 2u) << "a failed request is retried on the next frame";
  // World 0 in the test above used mask 2 for the same kind of request.
  EXPECT_EQ(services_.pathRequests[1][4], 4) << "the mask of worlds 65 to 68";
  EXPECT_EQ(c.Movement, 0);

  struct Case {
    const char* why;
    int model;
    int monsterIndex;
    float delay;
    bool hero;
  };
  const Case cases[] = {{"StartDelay", 777, 0, 1.0f, false},
                        {"Model784NeverWalks", 784, 0, 0.0f, false},
                        {"TheHeroIsMovedByHeroControl", 777, 0, 0.0f, true}};
  test::ScopedModel still(784, 8, 10);
  for (const Case& k : cases) {
    services_.pathRequests.clear();
    CHARACTER& m = k.hero ? *Hero : Monster(2, k.model, 5, 5);
    if (k.hero) SetupCharacter(m, k.model, 5, 5, 0.0f);
    m.Key = k.hero ? 60000 : 2;
    m.TargetX = 9;
    m.PathStartDelay = k.delay;
    // The first monster still wants to reach its target and would ask for a path in this pass, so
    // it is taken out. The fake records a request before it fails, so an empty list means that
    // nobody asked.
    c.Object.Live = 0;
    MoveCharacters();
    EXPECT_TRUE(services_.pathRequests.empty()) << k.why;
    // Frees the monster's slot so that it cannot add a request to the next row; the hero stays
    // live.
    m.Object.Live = k.hero ? 1 : 0;
  }
}

TEST_F(CharacterPassTest, CharacterBitFollowsTheLivingAndStaysClearUnderTheDying) {
  auto& cells = Terrain().TerrainAttributes;
  const auto at = [&cells](int x, int y) { return cells[GetTerrainIndexWrapped(x, y)]; };
  cells[GetTerrainIndexWrapped(50, 50)] = kTerrainCharacter | kTerrainSafeZone;  // stale mark
  CHARACTER& living = Monster(1, 777, 20, 30);
  CHARACTER& dying = Monster(2, 777, 21, 30);
  // A running death timer is enough to free the cell, although the character is still live.
  dying.DieTimer = {3.0, 2.0};
  CHARACTER& trap = Monster(3, 777, 22, 30);
  trap.Object.Kind = 8;
  CHARACTER& wrapped = Monster(4, 777, 23, 30);
  // Both axes wrap on a grid of 256 cells: 280 becomes 24, and -2 becomes 254.
  wrapped.PositionX = 256 + 24;
  wrapped.PositionY = -2;
  Hero->PositionX = 5;
  Hero->PositionY = 6;

  MoveCharacters();
  EXPECT_EQ(at(20, 30), kTerrainCharacter);
  EXPECT_EQ(at(21, 30), 0) << "a dying character is drawn but frees its cell";
  EXPECT_EQ(at(22, 30), 0) << "traps do not mark";
  EXPECT_EQ(at(24, 254), kTerrainCharacter) << "cells wrap";
  EXPECT_EQ(at(5, 6), kTerrainCharacter) << "the hero marks too";
  EXPECT_EQ(at(50, 50), kTerrainSafeZone) << "the old mark goes, the other bits stay";

  living.Object.Live = 0;
  MoveCharacters();
  EXPECT_EQ(at(20, 30), 0);
  // The count covers both passes of this test, however many characters each one moved.
  EXPECT_EQ(blurs_.updates, 2) << "once per pass";
}

TEST_F(CharacterPassTest, FarCharactersOfWorld77FreezeAndOnlyTheVisibleGetVisuals) {
  GetMapManager().WorldActive = 77;
  CHARACTER& c = Monster(1, 777, 10, 10);
  c.DecayCounter = 1.0f;
  // One unit beyond the 3800 limit; taking off 2 below brings the camera to 3799.
  services_.camera[0] = c.Object.Position[0] + 3801.0f;
  services_.camera[1] = c.Object.Position[1];
  Frame(40);
  MoveCharacter(c);
  EXPECT_FLOAT_EQ(c.DecayCounter, 1.0f) << "frozen: not updated";
  EXPECT_EQ(hooks_.Count("visuals"), 0);
  EXPECT_EQ(services_.siegeUpdates, 0);

  services_.camera[0] -= 2.0f;
  MoveCharacter(c);
  // The counter loses 0.03 per tick, which makes it a handy sign that the update ran.
  EXPECT_FLOAT_EQ(c.DecayCounter, 0.97f) << "within 3800 units it runs";
  // The fake keeps the margins of both calls so far, the frozen one included.
  EXPECT_EQ(services_.viewMargins, (std::vector<float>{-100.0f, -100.0f, -20.0f}));
  EXPECT_EQ(c.Object.Visible, 1);
  EXPECT_EQ(hooks_.Count("visuals"), 1);

  GetMapManager().WorldActive = 0;
  services_.inView = false;
  MoveCharacter(c);
  EXPECT_FLOAT_EQ(c.DecayCounter, 0.94f) << "outside the view it is still updated";
  EXPECT_EQ(c.Object.Visible, 0);
  EXPECT_EQ(hooks_.Count("visuals"), 1) << "but gets no visuals";
  EXPECT_EQ(services_.siegeUpdates, 2);
}

TEST_F(CharacterPassTest, DyingHoppingModelKeepsToTheGround) {
  test::ScopedModel hopper(779, 8, 10);
  CHARACTER& c = Monster(1, 779, 10, 10);
  c.DieTimer = {2.0, 1.0};
  c.TargetX = 14;
  ground_.height = 33.0f;
  c.Object.Position[2] = 500.0f;
  // The target is four cells away, yet a dying hopper asks for no path and is set straight to the
  // ground height, from 500 down to 33.
  MoveCharacterAlongPath(c, c.Object);
  EXPECT_FLOAT_EQ(c.Object.Position[2], 33.0f);
  EXPECT_TRUE(services_.pathRequests.empty());
}

}  // namespace character_pass_test
}  // namespace qx::world
