// The scenery and celebration effects on the effect pool, with a seeded
// generator over flat ground at 25 frames a second: the Halloween burst's
// candies, the bounce of each form, the firework's single burst with its
// spark count and sounds, the spirit bursts' marks, the big burst that
// leaves its creator's point alone, the change-up's restored stand action,
// the carried items and ice heart that end with an absent owner, and the
// water stone's single splash.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/RecordingSounds.h"
#include "tests/support/TestCaseName.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/effects/WaterDisturbance.h"
#include "world/character/CharacterActions.h"
#include "world/effects/AmbientEffects.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EventCarriedEffects.h"
#include "world/effects/FestivalBursts.h"
#include "world/effects/FireworkEffects.h"

namespace qx::world::effects {
namespace scenery_effects_test {

// The tests run effects from four registered families one 40 ms tick at a time, and check them in
// two places: the pool slots, which show what is still alive, and the spawner's records, which
// show the particles, sprites and joints made along the way. The type list here mirrors the
// registrations, and TearDown walks it to unhook the handlers, which are kept outside the fixture.
// A type added to one of the families and used here should be added to this list too, or its
// handlers stay hooked for later tests.
std::vector<int> RegisteredTypes() {
  std::vector<int> types = {9, 61, 62, 63, 64, 294, 299, 300, 307, 309, 318, 333, 367, 535, 536, 537, 541, 542, 543,
                            32146, 32149, 32211, 32212, 32406, 32407, 32408};
  for (int t = 319; t <= 332; ++t) types.push_back(t);
  for (int t = 368; t <= 373; ++t) types.push_back(t);
  return types;
}

class SceneryEffectsTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    RegisterAmbientEffects();
    RegisterFestivalBursts();
    RegisterEventCarriedEffects();
    RegisterFireworkEffects();
    Frame(40.0);
  }
  void TearDown() override {
    for (int type : RegisteredTypes()) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    // The water test installs a callback that holds a reference to one of its local variables, so
    // it must be dropped before another test can cause a splash.
    SetWaterDisturber(nullptr);
    test::EffectTest::TearDown();
  }
  // The height can be chosen so that a test can start an item under the ground at 0 or far above
  // it.
  static OBJECT* Make(int type, int subType = 0, OBJECT* owner = nullptr, float z = 0.0f) {
    const float at[3] = {1000.0f, 1000.0f, z};
    const float none[3] = {0.0f, 0.0f, 0.0f};
    SpawnEffect(type, at, none, nullptr, subType, owner);
    return LastSpawnedEffect();
  }
  // The frame comes first because it sets the time step that the update then consumes; each round
  // is one tick.
  void Updates(int n) {
    for (int i = 0; i < n; ++i) {
      Frame(40.0);
      UpdateEffects();
    }
  }
  // Both ends of the type range are included, and the whole pool is scanned, so children spawned
  // by an effect count as well as effects made by the test.
  static int LiveOf(int first, int last) {
    int n = 0;
    for (int i = 0; i < kMaxEffects; ++i)
      n += EffectSlot(i).Live && EffectSlot(i).Type >= first && EffectSlot(i).Type <= last ? 1 : 0;
    return n;
  }
  // The value -99 stands for any subtype. It can't be -1, since the firework's trail is recorded
  // with subtype -1.
  int Spawned(test::SpawnRecord::Kind what, int type, int subType = -99) const {
    return static_cast<int>(std::count_if(spawner_.records.begin(), spawner_.records.end(), [&](const auto& r) {
      return r.what == what && r.type == type && (subType == -99 || r.subType == subType);
    }));
  }
};

TEST_F(SceneryEffectsTest, TheHalloweenBurstThrows24CandiesOfItsTableAndGoesAtItsFirstUpdate) {
  ASSERT_NE(Make(367), nullptr);
  // The burst itself, type 367, is still alive here but lies outside the range, so 24 counts
  // candies alone.
  EXPECT_EQ(LiveOf(368, 373), 24);
  for (int i = 0; i < kMaxEffects; ++i) {
    const OBJECT& e = EffectSlot(i);
    if (!e.Live || e.Type == 367) continue;
    EXPECT_GE(e.LifeTime.current, 50.0);
    EXPECT_LT(e.LifeTime.current, 60.0);
    // Types 372 and 373 are the large ones at about 2.0, the others about 0.6, each within 0.1
    // either way. The extra 1e-4 absorbs float rounding at the edges.
    const float base = e.Type >= 372 ? 2.0f : 0.6f;
    EXPECT_NEAR(e.Scale, base, 0.1f + 1e-4f) << "type " << e.Type;
  }
  Updates(1);
  EXPECT_EQ(LiveOf(367, 367), 0);
  ClearEffects();
  Make(367, 1);
  EXPECT_EQ(LiveOf(368, 373), 0) << "other subtypes throw nothing";
}

struct BounceCase {
  std::string name;
  int type;
  bool groundedAtFirstFrame;  // form B puts it on the ground at once; form A waits for the fall
  // The lowest height the item may show while falling, before the test's allowance of 2.
  float restHeight;
};

// Joins the scenery fixture to the case table, so the test body has both its helpers and GetParam.
class FestivalBounce : public SceneryEffectsTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(FestivalBounce, AnItemLaunchedBelowTheGroundBouncesByItsForm) {
  const BounceCase& c = GetParam();
  // The item starts 40 below the ground, so the first update already has to deal with the contact.
  // After it, a form B item is above -15, while a form A item is still at or under that height.
  OBJECT* item = Make(c.type, 0, nullptr, -40.0f);
  ASSERT_NE(item, nullptr);
  Updates(1);
  // Set on the ground, an item still moves on by its direction that frame.
  EXPECT_EQ(item->Position[2] > -15.0f, c.groundedAtFirstFrame) << item->Position[2];
  float lowest = 1e9f;
  for (int i = 0; i < 40 && item->Live; ++i) {
    Updates(1);
    // Falling frames alone count, because an item on its way up from -40 passes through heights
    // below its rest that are no error.
    if (item->Live && item->VerticalSpeed < 0.0f) lowest = std::min(lowest, item->Position[2]);
  }
  EXPECT_GE(lowest, c.restHeight - 2.0f) << "once falling it never sinks below its rest";
  ClearEffects();
  // A bounce takes two ticks more off the life.
  OBJECT* bouncing = Make(c.type, 0, nullptr, -40.0f);
  // From 5000 up, this one can't reach the ground within the single update compared below.
  OBJECT* flying = Make(c.type, 0, nullptr, 5000.0f);
  // Lives can differ from one spawn to the next, so both items get the same life and the same
  // downward speed. What then separates them is the bounce: both lose the normal tick, and the
  // bouncing one 2 more.
  flying->LifeTime = bouncing->LifeTime;
  bouncing->VerticalSpeed = flying->VerticalSpeed = -5.0f;
  Updates(1);
  EXPECT_NEAR(flying->LifeTime.current - bouncing->LifeTime.current, 2.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Forms, FestivalBounce,
                         ::testing::Values(BounceCase{"XmasBoxFormA", 319, false, 3.0f},
                                           BounceCase{"NewYearCakeFormB", 323, true, 0.0f},
                                           BounceCase{"HarvestFormB", 330, true, 0.0f},
                                           BounceCase{"HalloweenCandyFormB", 368, true, 0.0f}),
                         qx::test::CaseName());

TEST_F(SceneryEffectsTest, TheFireworkBurstsOnceWithItsSparksAndSounds) {
  test::RecordingSounds sounds;
  ASSERT_NE(Make(32211), nullptr);
  int updates = 0;
  // The count of updates stops at 40, so a rocket that never ends fails the next check instead of
  // hanging the test.
  while (LiveOf(32211, 32211) > 0 && updates < 40) {
    Updates(1);
    ++updates;
  }
  EXPECT_EQ(updates, 12) << "a rocket of subtype 0 lives twelve updates";
  // Trail and sparks share type 32211; the subtype tells them apart, with -1 for the trail and
  // zero or more for the burst's sparks.
  int sparks = 0;
  for (const auto& r : spawner_.records)
    if (r.what == test::SpawnRecord::kParticle && r.type == 32211 && r.subType >= 0) ++sparks;
  EXPECT_EQ(sparks, 80) << "one burst";
  EXPECT_EQ(Spawned(test::SpawnRecord::kParticle, 32211, -1), 12) << "a trail each update";
  // Comparing the whole list checks the order of the two sounds and also that neither is played
  // twice.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{88, 89}));
}

TEST_F(SceneryEffectsTest, TheSpiritBurstsComeAtTheirFiveMarks) {
  OBJECT* bursts = Make(32406, 3);
  ASSERT_NE(bursts, nullptr);
  std::vector<double> at;
  for (int i = 0; i < 40 && bursts->Live; ++i) {
    const size_t before = spawner_.records.size();
    // Life is read before the update, so the list holds the life with which each bursting update
    // began. An update adds one entry however many records it makes.
    const double life = bursts->LifeTime.current;
    Updates(1);
    if (spawner_.records.size() > before) at.push_back(life);
  }
  EXPECT_EQ(at, (std::vector<double>{31, 24, 17, 9, 1}));
  for (const auto& r : spawner_.records) {
    EXPECT_EQ(r.type, 32220);
    EXPECT_EQ(r.subType, 25);
    EXPECT_EQ(r.skillSlot, 3) << "the second value is the burst's subtype";
  }
}

TEST_F(SceneryEffectsTest, TheBigBurstBuildsItsShockPointInACopyOfItsCreatorsVector) {
  test::RecordingSounds sounds;
  // The vector is passed to SpawnEffect directly rather than through Make, whose position is a
  // local array, so that a change to the caller's own x or y would show.
  float at[3] = {500.0f, 600.0f, 70.0f};
  const float none[3] = {0.0f, 0.0f, 0.0f};
  SpawnEffect(32407, at, none, nullptr, 1, nullptr);
  EXPECT_EQ(at[0], 500.0f);
  EXPECT_EQ(at[1], 600.0f);
  EXPECT_EQ(Spawned(test::SpawnRecord::kParticle, 32049), 90);
  EXPECT_EQ(Spawned(test::SpawnRecord::kParticle, 32113), 60);
  EXPECT_EQ(Spawned(test::SpawnRecord::kSprite, 32258), 1);
  EXPECT_EQ(LiveOf(373, 373), 1);
  EXPECT_EQ(LiveOf(319, 322), 2) << "subtype 1 adds the star candy and two Christmas items";
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{844}));
}

TEST_F(SceneryEffectsTest, AnAnimatedSparkPlaysItsSevenFramesThenHoldsTheLast) {
  OBJECT* spark = Make(32408);
  ASSERT_NE(spark, nullptr);
  std::vector<int> frames;
  for (int i = 0; i < 20 && spark->Live; ++i) {
    // Clearing before each update keeps an earlier frame from being read twice.
    spawner_.records.clear();
    Updates(1);
    // The frames are consecutive types starting at 32406, so type 32409 reads as frame 3. In the
    // expected list frame 0 shows twice, frames 1 to 5 once and frame 6 eight times, 15 updates in
    // all.
    for (const auto& r : spawner_.records) frames.push_back(r.type - 32406);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6}));
}

TEST_F(SceneryEffectsTest, TheChangeUpGivesTheHeroItsStandActionBackAsItsLifeEnds) {
  test::ScopedModel body(1001, 40, 1);
  HeroObject().Type = 1001;
  // Action 30 serves as a marker: any other value afterwards shows that the effect has changed the
  // hero's action.
  HeroObject().CurrentAction = 30;
  OBJECT* rain = Make(541, 0);
  ASSERT_NE(rain, nullptr);
  // The 97 updates here and the 5 that follow bracket the end of the life, so the action must
  // change within that short window and not earlier.
  Updates(97);
  EXPECT_EQ(HeroObject().CurrentAction, 30) << "not before its end";
  Updates(5);
  EXPECT_EQ(LiveOf(541, 541), 0);
  EXPECT_NE(HeroObject().CurrentAction, 30) << "the hero stands again";
  EXPECT_GT(Spawned(test::SpawnRecord::kJoint, 32131, 50), 0) << "the flare rain";
}

TEST_F(SceneryEffectsTest, TheRingsOfAChangeUpStartWithTheSeventyAndFortyMarks) {
  Make(542, 0);
  Updates(81);
  // The starting effect has the same type as its rings, so a count of 2 also means that it has
  // itself ended by now.
  EXPECT_EQ(LiveOf(542, 542), 2) << "the subtype 2 and 3 rings (100 is never passed)";
  ClearEffects();
  OBJECT* ring = Make(542, 3);
  Updates(99);
  // The ring grows by 0.02 a tick from 0.9, which gives 2.88 after 99 ticks.
  EXPECT_NEAR(ring->Scale, 0.9f + 0.02f * 99.0f, 1e-3f);
}

TEST_F(SceneryEffectsTest, CarriedItemsAndTheIceHeartEndWithAnAbsentOwner) {
  for (int type : {535, 536, 537, 318}) {
    ClearEffects();
    OBJECT* carried = Make(type, 0, nullptr);
    ASSERT_NE(carried, nullptr) << type;
    Updates(1);
    EXPECT_EQ(LiveOf(type, type), 0) << "type " << type << " without an owner";
  }
  ClearEffects();
  {
    // The last argument is the number of bones, one short of the 21 needed. The inner block
    // releases this model before the later cases run.
    test::ScopedModel carrier(1002, 1, 20);
    HeroObject().Type = 1002;
    OBJECT* holy = Make(535, 0, &HeroObject());
    Updates(1);
    EXPECT_FALSE(holy->Live) << "a carrier with fewer than 21 bones";
  }
  ClearEffects();
  // Action 244 is the pose that keeps the ice heart alive; any change away from it must end the
  // heart at the next update.
  HeroObject().CurrentAction = 244;
  OBJECT* heart = Make(318, 0, &HeroObject());
  Updates(5);
  EXPECT_TRUE(heart->Live) << "while the owner holds the pose";
  HeroObject().CurrentAction = 1;
  Updates(1);
  EXPECT_FALSE(heart->Live);
  ClearEffects();
  OBJECT* restraint = Make(537, 0, &HeroObject());
  // The life is cut to 9 so that a huge value after the update can come from the top-up alone and
  // not from the spawn.
  restraint->LifeTime = {9.0, 9.0};
  Updates(1);
  EXPECT_GT(restraint->LifeTime.current, 999990.0) << "topped up while its owner lives";
  // The owner pointer is still set here, but the object is no longer live, so this differs from
  // the null owner above and must end the item too.
  HeroObject().Live = 0;
  Updates(1);
  EXPECT_FALSE(restraint->Live);
}

TEST_F(SceneryEffectsTest, TheWaterStoneDisturbsTheWaterOnceBelowHeight350) {
  std::vector<std::vector<int>> splashes;
  SetWaterDisturber([&](int x, int y, int radius, float strength) {
    // The strength is stored as a whole number so that a splash fits in one vector of ints and
    // compares exactly.
    splashes.push_back({x, y, radius, static_cast<int>(strength)});
  });
  // A height of 340 is just under the limit of 350, so the stone qualifies from the start. Five
  // updates with a single entry show that the splash isn't repeated.
  Make(9, 0, nullptr, 340.0f);
  Updates(5);
  EXPECT_EQ(splashes, (std::vector<std::vector<int>>{{9, 9, 2, -1000}}));
}

TEST_F(SceneryEffectsTest, AGhostThatStraysGetsFiftyMoreTicksAndTheDragonNeverExpires) {
  OBJECT* ghost = Make(299);
  // The start point is moved instead of the ghost, which puts the ghost 600 away from it.
  ghost->StartPosition[0] -= 600.0f;
  Updates(1);
  // The life is set to 50 and the same update takes its own tick, leaving 49.
  EXPECT_NEAR(ghost->LifeTime.current, 49.0, 1e-6);
  OBJECT* dragon = Make(300);
  EXPECT_EQ(dragon->Position[2], 3400.0f);
  // 1100 ticks are 44 seconds of the effect clock.
  Updates(1100);
  EXPECT_TRUE(dragon->Live);
}

}  // namespace scenery_effects_test
}  // namespace qx::world::effects
