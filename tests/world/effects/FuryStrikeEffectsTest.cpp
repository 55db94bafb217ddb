// The fury strike at 20, 25 and 100 frames a second: it smashes the ground
// with its centre pieces and ring, draws its five crack lines (also when one
// long frame crosses the impact and the lines together) and ends; the ring
// skips cells of any blocking bit, the lines only cells of all three; a flag
// leaves out the sparks, wave and trail; the owner model 872 makes no centre
// pieces; in a water world flags 0 and 2 splash and the others rise instead;
// every strike of the hero takes the next serial.
#include "world/effects/FuryStrikeEffects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/RecordingSounds.h"
#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/effects/WaterDisturbance.h"
#include "world/maps/MapManager.h"

namespace qx::world::effects {
namespace fury_strike_test {

class FuryStrike : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterFuryStrikeEffects();
    Hero->Object.Position[0] = Hero->Object.Position[1] = 5050.0f;
  }
  OBJECT* Strike(OBJECT& owner, uint8_t flag = 0) {
    SpawnEffect(419, owner.Position, owner.Angle, nullptr, 0, &owner, -1, 0, flag);
    return LastSpawnedEffect();
  }
  int RunUntilItEnds(OBJECT* strike) {
    int frames = 0;
    while (strike->Live && frames < 200) {
      OneFrame();
      ++frames;
    }
    return frames;
  }
};

TEST_P(FuryStrike, ItSmashesTheGroundDrawsItsCrackLinesAndEnds) {
  test::RecordingSounds sounds;
  OBJECT* strike = Strike(Hero->Object);
  RunUntilItEnds(strike);
  EXPECT_FALSE(strike->Live);
  for (int type : {420, 421, 422}) EXPECT_EQ(Live(type), 1) << type;
  EXPECT_EQ(Live(423), 5);
  EXPECT_EQ(Live(424), 5);
  EXPECT_EQ(Live(426), 20) << "five lines of four";
  EXPECT_EQ(Live(427), 20);
  EXPECT_EQ(Live(428), 1) << "the ground wave";
  EXPECT_EQ(Live(429), 8) << "the trail";
  EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32222), 8) << "the sparks";
  const std::vector<int> ids = sounds.Ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 150), 1) << "the swing";
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 151), 1) << "the cracks";
}

TEST_P(FuryStrike, TheRingSkipsEveryBlockingBitAndTheLinesOnlyAllThree) {
  // Cells with the gap bit alone everywhere: the ring makes nothing, the
  // lines make all their pieces.
  CellBits(0, 0, 256, 256, 0x0008);
  RunUntilItEnds(Strike(Hero->Object));
  EXPECT_EQ(Live(423) + Live(424), 0);
  EXPECT_EQ(Live(426), 20);
  ClearEffects();
  CellBits(0, 0, 256, 256, 0x0004 | 0x0010);
  RunUntilItEnds(Strike(Hero->Object));
  EXPECT_EQ(Live(426) + Live(427), 0);
}

TEST_P(FuryStrike, AFlagLeavesOutSparksWaveAndTrailAndModel872MakesNoCentrePieces) {
  RunUntilItEnds(Strike(Hero->Object, 1));
  EXPECT_EQ(Live(428) + Live(429), 0);
  EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32222), 0);
  EXPECT_EQ(Live(420), 1);
  ClearEffects();
  OBJECT giant;
  giant.Live = 1;
  giant.Type = 872;
  giant.Position[0] = giant.Position[1] = 5050.0f;
  RunUntilItEnds(Strike(giant));
  EXPECT_EQ(Live(420) + Live(421) + Live(422), 0);
  EXPECT_EQ(Live(424), 5);
}

struct WaterCase {
  uint8_t flag;
  bool splashes;
  float above;  // the impact point over the ground
};

TEST_P(FuryStrike, InAWaterWorldFlagsZeroAndTwoSplashAndTheOthersRiseInstead) {
  GetMapManager().WorldActive = 24;
  std::vector<int> strengths;
  SetWaterDisturber([&](int, int, int, float strength) { strengths.push_back(static_cast<int>(strength)); });
  for (const WaterCase c : {WaterCase{0, true, 25.0f}, WaterCase{2, true, 25.0f}, WaterCase{1, false, 100.0f}}) {
    ClearEffects();
    strengths.clear();
    OBJECT* strike = Strike(Hero->Object, c.flag);
    while (strike->Live) OneFrame();
    EXPECT_EQ(strengths, c.splashes ? std::vector<int>{-1000} : std::vector<int>{}) << "flag " << int{c.flag};
    // The centre piece lies 27 under the impact point.
    for (int i = 0; i < kMaxEffects; ++i)
      if (EffectSlot(i).Live && EffectSlot(i).Type == 420) {
        EXPECT_FLOAT_EQ(EffectSlot(i).Position[2], c.above - 27.0f) << "flag " << int{c.flag};
      }
  }
  SetWaterDisturber(nullptr);
  GetMapManager().WorldActive = -1;
}

TEST_P(FuryStrike, TwoHeroStrikesCarrySuccessiveSerials) {
  attribute_.ShotCounter = 41;
  OBJECT* first = Strike(Hero->Object);
  OBJECT* second = Strike(Hero->Object);
  EXPECT_EQ(first->SkillSerial, 41);
  EXPECT_EQ(second->SkillSerial, 42);
  EXPECT_EQ(attribute_.ShotCounter, 43);
}

INSTANTIATE_TEST_SUITE_P(Table, FuryStrike,
                         ::testing::Values(test::RateCase{"At20", 50.0, 1}, test::RateCase{"At25", 40.0, 1},
                                           test::RateCase{"At100", 10.0, 4}),
                         test::RateName);

}  // namespace fury_strike_test
}  // namespace qx::world::effects
