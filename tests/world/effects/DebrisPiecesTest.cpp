// The loose pieces over flat and stepped ground at 25 and 100 frames a
// second: every kind of tumbling and bouncing piece ends by its life and
// never stays below the ground (a bouncing piece never goes below it at
// all), the spawners make their sets of pieces, the pieces that break on
// landing leave their debris on any frame, and the rock monsters' pieces and
// stones live for their life though their maker hands them no life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/DebrisFragments.h"
#include "world/effects/DebrisPieces.h"
#include "world/effects/FallingDebrisPieces.h"
#include "world/effects/RockMonsterDebris.h"
#include "world/effects/SiegeCatapultStones.h"

namespace qx::world::effects {
namespace debris_pieces_test {

class DebrisPieces : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    // The ground answers with its heights, as in the game scene.
    SetTerrainSceneSource([] { return 5; });
    RegisterDebrisFragments();
    RegisterDebrisPieces();
    RegisterFallingDebrisPieces();
    RegisterRockMonsterDebris();
    RegisterSiegeCatapultStones();
  }
  void TearDown() override {
    for (int type = 500; type < 900; ++type) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    SetTerrainSceneSource(nullptr);
    test::ClassicEffectTest::TearDown();
  }
  // Frames until the next one is a frame without the logic tick.
  void UntilTicklessFrame() {
    do Frame(GetParam().frameMs);
    while (client::runtime::GetClockService().IsLogicTick());
  }
  // How high the piece stood over the ground after its own step: the common
  // tail has since moved it along Direction turned by Angle.
  static float AboveAfterStep(const OBJECT& e) {
    float d[3];
    TurnByAngles(e.Angle, e.Direction, d);
    const float t = static_cast<float>(client::GetTickFactor());
    const float p[3] = {e.Position[0] - d[0] * t, e.Position[1] - d[1] * t, e.Position[2] - d[2] * t};
    return p[2] - GetTerrainHeight(p[0], p[1]);
  }
};

struct PieceCase {
  int type, subType;
  float lift;  // the ground it keeps to, above the terrain
};

// One kind of every row of the tumble and bounce tables.
constexpr PieceCase kPieces[] = {
    {470, 2, 0}, {471, 0, 0}, {472, 0, 0}, {474, 0, 0}, {475, 2, 0}, {480, 1, 0}, {485, 0, 0},
    {435, 0, 0}, {437, 2, 0}, {538, 3, 0}, {544, 0, 20}, {570, 0, 20}, {590, 0, 20}, {628, 0, 20},
    {640, 0, 20}, {668, 0, 20}, {608, 0, 0}, {692, 0, 20}, {715, 0, 20}, {703, 0, 0}, {725, 0, 0},
};

TEST_P(DebrisPieces, EveryPieceEndsByItsLifeAndNeverRestsBelowTheGround) {
  for (const bool stepped : {false, true}) {
    // The step rises 80 from cell 51 on, just beside the start.
    if (stepped) StepAt(51, 80.0f);
    for (const PieceCase& c : kPieces) {
      ClearEffects();
      const float at[3] = {5080.0f, 5050.0f, 30.0f};
      OBJECT* piece = Make(c.type, c.subType, nullptr, at);
      ASSERT_NE(piece, nullptr) << c.type;
      const double life = piece->LifeTime.current;
      ASSERT_GT(life, 1.0) << c.type << " has a life of its own";
      float lowest = 1e9f;
      int ticks = 0;
      while (piece->Live && ticks <= life + 1) {
        Ticks(1, [&] {
          if (piece->Live && piece->Type == c.type) lowest = std::min(lowest, AboveAfterStep(*piece) - c.lift);
        });
        ++ticks;
      }
      const std::string what = std::to_string(c.type) + "/" + std::to_string(c.subType) + (stepped ? " stepped" : "");
      EXPECT_FALSE(piece->Live && piece->Type == c.type) << what << " outlived its life";
      EXPECT_GT(lowest, -0.01f) << what;
    }
  }
}

TEST_P(DebrisPieces, ABouncingPieceKickedLessThanItsSettleLimitLiesStill) {
  // A golem piece landing with 8 ticks of life left gets a kick of 4.8, below
  // its limit of 5; a shard with 0.4 left gets 0.4, below 0.5.
  for (const auto& [type, life] : {std::pair{544, 8.0}, std::pair{702, 0.4}}) {
    OBJECT* piece = Make(type, 0);
    piece->LifeTime = {life, life};
    piece->Position[2] = -1.0f;
    piece->AuxVector[2] = 0.0f;
    piece->VerticalSpeed = 0.0f;
    OneFrame();
    EXPECT_FLOAT_EQ(piece->AuxVector[2], 0.0f) << type;
  }
}

TEST_P(DebrisPieces, ABodyPieceTurnsByItsSubtypeOnlyInTheAir) {
  for (const int subType : {0, 1}) {
    OBJECT* piece = Make(692, 0);
    piece->SubType = subType;
    piece->Position[2] = 500.0f;
    const float x = piece->Angle[0];
    OneFrame();
    EXPECT_EQ(piece->Angle[0] > x, subType == 0) << subType;
    piece->Position[2] = -5.0f;
    piece->AuxVector[2] = -50.0f;
    const float landed = piece->Angle[0];
    OneFrame();
    EXPECT_FLOAT_EQ(piece->Angle[0], landed) << "no turn on the ground";
  }
}

struct SpawnerCase {
  int type, subType;
  std::vector<std::pair<int, int>> made;  // type and count
};

TEST_P(DebrisPieces, TheSpawnersMakeTheirSetsOfPieces) {
  const std::vector<SpawnerCase> cases = {
      {636, 0, {{637, 1}, {641, 1}, {645, 1}}},
      {636, 1, {{647, 3}, {648, 3}, {649, 3}}},
      {636, 2, {{637, 0}, {647, 0}}},
      {650, 0, {{651, 2}, {652, 2}, {653, 2}}},
      {650, 5, {{651, 2}, {652, 2}, {653, 2}}},
  };
  for (const SpawnerCase& c : cases) {
    ClearEffects();
    Make(c.type, c.subType);
    for (const auto& [type, count] : c.made) EXPECT_EQ(Live(type), count) << c.type << "/" << c.subType << ": " << type;
    OneFrame();
    EXPECT_EQ(Live(c.type), 0) << "a spawner lives one update";
  }
  // The statue's six start on one point.
  ClearEffects();
  Make(650, 0);
  for (int i = 0; i < kEffectDrawSlots; ++i) {
    const OBJECT& e = EffectDrawSlot(i);
    if (e.Live && e.Type >= 651 && e.Type <= 653) {
      EXPECT_FLOAT_EQ(e.Position[0], 5050.0f);
    }
  }
}

TEST_P(DebrisPieces, PiecesThatBreakOnLandingLeaveTheirDebrisOnAFrameWithoutATick) {
  struct Breaking {
    int type, subType;
    int pieces;         // effects of the piece types it leaves
    int firstPiece, lastPiece;
  };
  for (const Breaking b : {Breaking{608, 1, 6, 608, 610}, Breaking{609, 2, 1, 609, 609}, Breaking{704, 2, 1, 704, 704},
                           Breaking{538, 2, 2, 538, 538}}) {
    ClearEffects();
    spawner_.records.clear();
    const float at[3] = {5050.0f, 5050.0f, -1.0f};
    OBJECT* maker = Make(b.type, b.subType, nullptr, at);
    maker->Position[2] = -1.0f;
    if (GetParam().framesPerTick > 1) UntilTicklessFrame();
    UpdateEffects();
    const std::string what = std::to_string(b.type) + "/" + std::to_string(b.subType);
    EXPECT_FALSE(maker->Live && maker->Type == b.type && maker->SubType == b.subType) << what << " ended";
    int made = 0;
    for (int type = b.firstPiece; type <= b.lastPiece; ++type) made += Live(type, b.type == 538 ? 3 : 0);
    if (b.type == 538)
      EXPECT_TRUE(made == 2 || made == 3) << what << " made " << made;
    else
      EXPECT_EQ(made, b.pieces) << what;
  }
  // The ice block's flash and dust went out on that frame too, and its
  // inferno no longer holds the ended block.
  GiveLife(411, 10.0);
  ClearEffects();
  spawner_.records.clear();
  const float at[3] = {5050.0f, 5050.0f, -1.0f};
  Make(610, 1, nullptr, at)->Position[2] = -1.0f;
  if (GetParam().framesPerTick > 1) UntilTicklessFrame();
  UpdateEffects();
  EXPECT_EQ(Recorded(test::SpawnRecord::kParticle, 32101, 11), 8);
  EXPECT_EQ(Recorded(test::SpawnRecord::kParticle, 32358, 1), 1);
  ASSERT_EQ(Live(411, 2), 1);
  for (int i = 0; i < kEffectDrawSlots; ++i)
    if (EffectDrawSlot(i).Live && EffectDrawSlot(i).Type == 411) {
      EXPECT_EQ(EffectDrawSlot(i).Owner, nullptr);
    }
}

TEST_P(DebrisPieces, RockMonsterDebrisLivesInAReusedSlot) {
  // The slot the monster's pieces take last held an effect that ran out.
  for (const int type : {692, 700, 702, 712, 726}) {
    ClearEffects();
    OBJECT* piece = Make(type, 0, nullptr, nullptr, 0.0f, 0);
    ASSERT_NE(piece, nullptr);
    EXPECT_FLOAT_EQ(piece->Scale, 0.9f) << type;
    Ticks(3);
    EXPECT_TRUE(piece->Live) << type << " vanished after its first updates";
    EXPECT_GT(piece->AuxVector[0] * piece->AuxVector[0] + piece->AuxVector[1] * piece->AuxVector[1], 0.0f) << type;
  }
}

TEST_P(DebrisPieces, AStatuePieceDropsToItsFloorShakesOnceAndFades) {
  const float at[3] = {5050.0f, 5050.0f, 600.0f};
  OBJECT* piece = Make(539, 0, nullptr, at);
  int shakes = 0;
  Ticks(60, [&] {
    if (GetCameraShake() != 0.0f) ++shakes;
    SetCameraShake(0.0f);
  });
  ASSERT_TRUE(piece->Live);
  EXPECT_FLOAT_EQ(piece->Position[2], 290.0f);
  EXPECT_EQ(shakes, 1);
  EXPECT_LT(piece->Alpha, 1.0f);
  EXPECT_GT(piece->Alpha, 0.0f);
}

TEST_P(DebrisPieces, AGateChunkOfSubtypeTwoIsSmallerAndACoffinChunkIsNot) {
  float gate = 0.0f, gateSmall = 0.0f, coffin = 0.0f, coffinTwo = 0.0f;
  for (int i = 0; i < 40; ++i) {
    gate += Make(438, 0)->Scale;
    gateSmall += Make(438, 2)->Scale;
    coffin += Make(435, 0)->Scale;
    coffinTwo += Make(435, 2)->Scale;
    ClearEffects();
  }
  EXPECT_NEAR(gateSmall / gate, 0.6f, 0.08f);
  EXPECT_NEAR(coffinTwo / coffin, 1.0f, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Table, DebrisPieces, test::kBothRates, test::RateName);

}  // namespace debris_pieces_test
}  // namespace qx::world::effects
