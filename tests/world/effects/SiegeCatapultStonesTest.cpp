// The catapult stones at 25 and 100 frames a second: a stone the hero fired
// reports its arrival once near the ground with its two values (nothing
// without a skill value, the flag cleared either way) and shows the window
// no height above 800; a stone landing in view over a height map written
// with the terrain file writer dents it by the crater rule and recomputes its
// normals and shading once, but not on the rows from 104 on nor where the
// ground is at most 150 (which also takes no shake).
#include "world/effects/SiegeCatapultStones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/TerrainGrid.h"
#include "world/TerrainFiles.h"
#include "world/TerrainHeight.h"
#include "world/TerrainLight.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {
namespace siege_catapult_stones_test {

class SiegeCatapultStones : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    // The ground answers with its heights, as in the game scene.
    SetTerrainSceneSource([] { return 5; });
    RegisterSiegeCatapultStones();
    GetSiegeStoneHooks().sendReport = [this](uint8_t a, uint8_t b) {
      reports_.push_back({a, b, stone_ != nullptr ? stone_->Position[2] : 0.0f});
    };
    GetSiegeStoneHooks().knockHero = [this](const float*, float radius, int action) {
      knocks_.push_back({radius, action});
    };
    SetCatapultStoneSink([this](const float p[3]) {
      if (p[0] != 0.0f || p[1] != 0.0f || p[2] != 0.0f) window_.push_back(p[2]);
    });
  }
  void TearDown() override {
    GetSiegeStoneHooks() = SiegeStoneHooks{};
    SetCatapultStoneSink(nullptr);
    SetTerrainSceneSource(nullptr);
    test::ClassicEffectTest::TearDown();
  }
  // A stone fired by the catapult window: character index 1 and the aim point.
  OBJECT* Fire(int type, int subType, OBJECT* owner, const float from[3], const float aim[3], uint8_t flag,
               uint16_t skill) {
    SpawnEffect(type, from, aim, nullptr, subType, owner, 1, skill, flag);
    stone_ = LastSpawnedEffect();
    stone_->Targetable = 1;
    return stone_;
  }
  void UntilDown(OBJECT* stone) {
    for (int tick = 0; tick < 300 && stone->Live && stone->SubType != 88 && stone->SubType != 99; ++tick) Ticks(1);
  }
  // The whole map at one height, loaded from a height file.
  void GroundAt(int height) {
    folder_.WriteFile("Data/World1/TerrainHeight.OZB", test::TerrainWideHeightBitmap(std::vector<int>(test::kCells, height)));
    client::data::ClearPathCache();
    ASSERT_TRUE(LoadTerrainHeightWide("World1\\TerrainHeight.bmp"));
    Terrain().TerrainBaseLight.fill({1.0f, 1.0f, 1.0f});
    RecomputeTerrainNormals();
    RecomputeTerrainLitLight();
  }
  static float HeightAt(int cx, int cy) { return Terrain().TerrainHeights[static_cast<size_t>(GetTerrainIndex(cx, cy))]; }

  struct Report {
    uint8_t first, second;
    float z;
  };
  struct Knock {
    float radius;
    int action;
  };
  test::TempGameFolder folder_;
  OBJECT* stone_ = nullptr;
  std::vector<Report> reports_;
  std::vector<Knock> knocks_;
  std::vector<float> window_;
};

TEST_P(SiegeCatapultStones, TheHerosStoneReportsOnceNearTheGroundAndTheWindowSeesAtMost800) {
  struct Case {
    int type, subType;
    uint8_t flag;
    uint16_t skill;
    bool reports;
  };
  for (const Case c : {Case{468, 1, 3, 9, true}, Case{469, 1, 7, 2, true}, Case{468, 1, 3, 0, false},
                       Case{468, 1, 0, 9, false}, Case{468, 0, 3, 9, false}}) {
    ClearEffects();
    reports_.clear();
    window_.clear();
    const float from[3] = {5050.0f, 5050.0f, 200.0f}, aim[3] = {7050.0f, 5050.0f, 100.0f};
    OBJECT* stone = Fire(c.type, c.subType, &HeroObject(), from, aim, c.flag, c.skill);
    float highest = 0.0f;
    UntilDown(stone);
    for (const float z : window_) highest = std::max(highest, z);
    const std::string what = std::to_string(c.type) + " flag " + std::to_string(c.flag) + " skill " +
                             std::to_string(c.skill);
    ASSERT_TRUE(stone->SubType == 88 || stone->SubType == 99) << what << " landed";
    if (c.reports) {
      ASSERT_EQ(reports_.size(), 1u) << what;
      EXPECT_EQ(reports_[0].first, c.flag);
      EXPECT_EQ(reports_[0].second, c.skill);
      EXPECT_LT(reports_[0].z, 300.0f) << what << ": near the ground";
    } else {
      EXPECT_TRUE(reports_.empty()) << what;
    }
    if (c.subType == 1) {
      EXPECT_EQ(stone->Flag, 0) << what << ": the report goes once";
      EXPECT_FALSE(window_.empty());
      EXPECT_LE(highest, 800.0f) << what;
      EXPECT_FLOAT_EQ(highest, 800.0f) << what << ": its arc rises above the cut";
    } else {
      EXPECT_TRUE(window_.empty()) << "only the hero's reporting stone feeds the window";
    }
  }
}

TEST_P(SiegeCatapultStones, ALandingInViewDentsTheGroundByTheCraterRuleOnce) {
  GroundAt(200);
  const uint32_t changes = Terrain().TerrainChangeCounter;
  const auto normal = Terrain().TerrainNormals[static_cast<size_t>(GetTerrainIndex(50, 50))];
  const auto lit = Terrain().TerrainLitLight[static_cast<size_t>(GetTerrainIndex(50, 50))];
  const float at[3] = {5000.0f, 5000.0f, 300.0f};
  OBJECT* stone = Fire(469, 0, nullptr, at, at, 0, 0);
  ASSERT_FLOAT_EQ(GetTerrainHeight(5000.0f, 5000.0f), 200.0f);
  UntilDown(stone);
  ASSERT_EQ(stone->SubType, 88);
  EXPECT_FLOAT_EQ(stone->Position[0], 5000.0f);
  EXPECT_FLOAT_EQ(stone->Position[1], 5000.0f);
  // amount x (radius - distance) / radius over the grid points within 2 cells.
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      const float expected = d < 2.0f ? 200.0f - 30.0f * (2.0f - d) / 2.0f : 200.0f;
      EXPECT_NEAR(HeightAt(50 + dx, 50 + dy), expected, 1e-3f) << dx << "," << dy;
    }
  EXPECT_FLOAT_EQ(HeightAt(60, 60), 200.0f);
  const auto after = Terrain().TerrainNormals[static_cast<size_t>(GetTerrainIndex(50, 50))];
  EXPECT_NE(after[0], normal[0]) << "the normals of the dent were recomputed";
  EXPECT_NE(Terrain().TerrainLitLight[static_cast<size_t>(GetTerrainIndex(50, 50))][0], lit[0]) << "and its shading";
  Ticks(20);
  EXPECT_FALSE(stone->Live && stone->Type == 469);
  // One height change and one shading change.
  EXPECT_EQ(Terrain().TerrainChangeCounter - changes, 2u);
  EXPECT_LT(GetCameraShake(), 0.0f);
  ASSERT_EQ(knocks_.size(), 1u) << "a stone without an owner knocks the hero back on landing";
  EXPECT_FLOAT_EQ(knocks_[0].radius, 350.0f);
  EXPECT_EQ(knocks_[0].action, 141);
}

TEST_P(SiegeCatapultStones, NoCraterOnTheFarRowsNorOnLowGround) {
  struct Case {
    float y;
    int ground;
    bool shakes;
  };
  for (const Case c : {Case{10450.0f, 200, true}, Case{5000.0f, 150, false}}) {
    ClearEffects();
    SetCameraShake(0.0f);
    GroundAt(c.ground);
    const uint32_t changes = Terrain().TerrainChangeCounter;
    const float at[3] = {5000.0f, c.y, 300.0f};
    OBJECT* stone = Fire(468, 0, nullptr, at, at, 0, 0);
    UntilDown(stone);
    ASSERT_EQ(stone->SubType, 88) << c.y;
    const int row = static_cast<int>(c.y / 100.0f);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) EXPECT_FLOAT_EQ(HeightAt(50 + dx, row + dy), static_cast<float>(c.ground));
    EXPECT_EQ(Terrain().TerrainChangeCounter, changes) << c.y;
    EXPECT_EQ(GetCameraShake() != 0.0f, c.shakes) << c.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SiegeCatapultStones, test::kBothRates, test::RateName);

}  // namespace siege_catapult_stones_test
}  // namespace qx::world::effects
