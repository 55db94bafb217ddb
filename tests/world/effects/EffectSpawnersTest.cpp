// The small helpers and compound spawners, counted by the recording spawner
// the effect calls go through.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "app/Matrix34.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EffectHelpers.h"
#include "world/effects/EffectRuntimeSpawner.h"
#include "world/maps/MapManager.h"

namespace qx::world::effects {
namespace effect_spawners_test {

using test::SpawnRecord;

// Results land in two places: particles, joints and pointers in the recording spawner's list,
// effects in the live slots of the effect pool. The helpers here read one or the other.
class EffectSpawnersTest : public test::EffectTest {
 protected:
  int Particles(int type) const { return spawner_.Count(SpawnRecord::kParticle, type); }
  // Returns copies in the order they were recorded, so the result stays valid after a test clears
  // the records.
  std::vector<SpawnRecord> Of(SpawnRecord::Kind what, int type) const {
    std::vector<SpawnRecord> out;
    for (const SpawnRecord& r : spawner_.records)
      if (r.what == what && r.type == type) out.push_back(r);
    return out;
  }
  static int LiveEffects(int firstType, int lastType) {
    int n = 0;
    // Walks the draw slots rather than stopping at kMaxEffects, so effects held past the plain
    // pool are counted too. Both ends of the type range are included.
    for (int i = 0; i < kEffectDrawSlots; ++i) {
      const OBJECT& e = EffectDrawSlot(i);
      n += e.Live != 0 && e.Type >= firstType && e.Type <= lastType ? 1 : 0;
    }
    return n;
  }
  // A frame that has no logic tick.
  void QuietFrame() {
    Frame(10.0);
    Frame(10.0);
    // An ASSERT returns from this helper alone; after a failure the calling test still runs on.
    ASSERT_FALSE(client::runtime::GetClockService().IsLogicTick());
  }
};

// One row of the burst table: the first two fields are the arguments, the rest the expected
// result. flashes holds types in spawn order and is empty where no flash is due.
struct BurstCase {
  int kind;
  bool flash;
  int sparks;
  int sparkSubType;
  std::vector<int> flashes;
};

class SparkBursts : public EffectSpawnersTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(SparkBursts, MakeTheirKindsSparksAndFlashes) {
  const BurstCase& c = GetParam();
  const float at[3] = {500.0f, 600.0f, 10.0f};
  SpawnSparkBurst(at, c.flash, c.kind);
  const std::vector<SpawnRecord> sparks = Of(SpawnRecord::kParticle, 32048);
  ASSERT_EQ(static_cast<int>(sparks.size()), c.sparks);
  for (const SpawnRecord& s : sparks) {
    EXPECT_EQ(s.subType, c.sparkSubType);
    EXPECT_FLOAT_EQ(s.position[2], 90.0f) << "80 above the point";
    // The range is half open and 60 degrees wide, centred on 180.
    EXPECT_GE(s.angle[0], 150.0f);
    EXPECT_LT(s.angle[0], 210.0f);
  }
  // Whatever is not a spark counts as a flash here, so an unexpected extra record fails the
  // comparison as well.
  std::vector<int> flashes;
  for (const SpawnRecord& r : spawner_.records)
    if (r.type != 32048) flashes.push_back(r.type);
  EXPECT_EQ(flashes, c.flashes);
}

// Kind 4 stands out with 5 sparks and two flashes, and kind 5 makes a flash without sparks, so its
// spark subtype is never compared. Kind 1 is the row that asks for no flash.
INSTANTIATE_TEST_SUITE_P(Table, SparkBursts,
                         ::testing::Values(BurstCase{0, true, 12, 2, {32095}}, BurstCase{1, false, 12, 2, {}},
                                           BurstCase{2, true, 12, 8, {32358}}, BurstCase{3, true, 12, 8, {32358}},
                                           BurstCase{4, true, 5, 8, {32358, 32358}},
                                           BurstCase{5, true, 0, 0, {32358}}, BurstCase{6, true, 12, 10, {32358}}));

TEST_F(EffectSpawnersTest, AGroundRingCirclesTheOriginAndThrowsStonesOnlyOnTicks) {
  QuietFrame();
  SpawnGroundBurstRing(nullptr, 0);
  const std::vector<SpawnRecord> flashes = Of(SpawnRecord::kParticle, 32095);
  ASSERT_EQ(flashes.size(), 8u);
  for (const SpawnRecord& f : flashes)
    EXPECT_NEAR(std::hypot(f.position[0], f.position[1]), 220.0f, 0.01f) << "around the world origin";
  // Eight points with a burst of 12 sparks give 96. Flashes and sparks come on a frame without a
  // tick, while the stones wait for one.
  EXPECT_EQ(Particles(32048), 96);
  EXPECT_EQ(LiveEffects(353, 354), 0) << "no stones without a tick";

  Frame(40.0);
  const float centre[3] = {3000.0f, 3000.0f, 0.0f};
  SpawnGroundBurstRing(centre, 5);
  EXPECT_EQ(LiveEffects(608, 610), 24) << "three ice shards at each of the eight points";
  // The records still hold the first ring, but its flashes are type 32095, so this filter sees the
  // second ring alone. Its radius is 240 where the first had 220.
  for (const SpawnRecord& f : Of(SpawnRecord::kParticle, 32358))
    EXPECT_NEAR(std::hypot(f.position[0] - 3000.0f, f.position[1] - 3000.0f), 240.0f, 0.01f);
}

TEST_F(EffectSpawnersTest, ASparkFlashIsTwentySparksAndOneBigFlash) {
  const float at[3] = {0.0f, 0.0f, 0.0f};
  SpawnSparkFlash(at, true, 1.5f);
  EXPECT_EQ(Particles(32048), 20);
  const std::vector<SpawnRecord> mono = Of(SpawnRecord::kParticle, 32358);
  ASSERT_EQ(mono.size(), 1u);
  EXPECT_FLOAT_EQ(mono[0].scale, 5.5f);
  // The records are not cleared in between. That works because this flash has a different type,
  // 32096, from the one before; the same 1.5 now gives a scale of 4.0 instead of 5.5.
  SpawnSparkFlash(at, false, 1.5f);
  ASSERT_EQ(Of(SpawnRecord::kParticle, 32096).size(), 1u);
  EXPECT_FLOAT_EQ(Of(SpawnRecord::kParticle, 32096)[0].scale, 4.0f);
}

TEST_F(EffectSpawnersTest, ARockExplosionOfModeThreeAlwaysMakesTwoExplosions) {
  // The sizes are random, so ten rounds try several draws. Both the records and the pool are
  // emptied first, because the exact counts below must come from one explosion.
  for (int round = 0; round < 10; ++round) {
    spawner_.records.clear();
    ClearEffects();
    const float at[3] = {2000.0f, 2000.0f, 0.0f};
    SpawnRockExplosion(at, 3, 1.0f);
    const std::vector<SpawnRecord> explosions = Of(SpawnRecord::kParticle, 32374);
    ASSERT_EQ(explosions.size(), 2u);
    for (const SpawnRecord& x : explosions) {
      EXPECT_GE(x.scale, 0.0f);
      EXPECT_LE(x.scale, 1.35f + 1e-6f);
    }
    EXPECT_EQ(Particles(32048), 20);
    EXPECT_EQ(Particles(32141), 1);
    EXPECT_EQ(LiveEffects(353, 354), 3);
    // Goes over the whole pool rather than the stones alone, so any live effect with another
    // subtype fails.
    for (int i = 0; i < kMaxEffects; ++i)
      if (EffectSlot(i).Live) {
        EXPECT_EQ(EffectSlot(i).SubType, 13);
      }
  }
}

// However early the explosions stop, what follows is placed near the point.
TEST_F(EffectSpawnersTest, ARockExplosionThatStopsAtOnceStillPlacesItsPiecesNearThePoint) {
  // Where the explosions stop varies with the random draws, hence forty rounds. Clearing the
  // records keeps a failure tied to its own round.
  for (int round = 0; round < 40; ++round) {
    spawner_.records.clear();
    const float at[3] = {2000.0f, 2000.0f, 0.0f};
    SpawnRockExplosion(at, 0, 1.0f);
    // With no records the loop below would pass without checking anything.
    ASSERT_FALSE(spawner_.records.empty()) << "round " << round << " placed no piece to check";
    for (const SpawnRecord& r : spawner_.records) {
      EXPECT_LT(std::fabs(r.position[0] - 2000.0f), 20.0f);
      EXPECT_LT(std::fabs(r.position[1] - 2000.0f), 20.0f);
      EXPECT_LT(r.position[2], 120.0f);
    }
  }
}

TEST_F(EffectSpawnersTest, ConvergingJointsStartAroundTheObjectNotMirroredThroughIt) {
  OBJECT& o = HeroObject();
  o.Position[0] = 5000.0f;
  o.Position[1] = 6000.0f;
  o.Position[2] = 100.0f;
  const float target[3] = {5100.0f, 6000.0f, 100.0f};
  SpawnConvergingJoints(o, target);
  const std::vector<SpawnRecord> joints = Of(SpawnRecord::kJoint, 32224);
  ASSERT_EQ(joints.size(), 3u);
  for (const SpawnRecord& j : joints) {
    // The joints start on a sphere of radius 500 whose centre is 120 above the object: 100 + 120 =
    // 220. The object stands far from the origin, so an offset taken with the wrong sign would
    // miss that distance by thousands.
    const float d[3] = {j.position[0] - 5000.0f, j.position[1] - 6000.0f, j.position[2] - 220.0f};
    EXPECT_NEAR(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 500.0f, 0.05f);
    EXPECT_EQ(j.subType, 8);
    EXPECT_EQ(j.owner, &o);
    EXPECT_FLOAT_EQ(j.scale, 10.0f);
    EXPECT_FLOAT_EQ(j.target[0], 5100.0f);
  }
  // The joints so far have subtype 8 and would fail the check for 11 below.
  spawner_.records.clear();
  OBJECT* e = Spawn(343, &o, 5);
  SpawnConvergingJointsOfEffect(*e);
  for (const SpawnRecord& j : Of(SpawnRecord::kJoint, 32224)) {
    EXPECT_EQ(j.subType, 11);
    // The joints belong to the effect's owner, not to the effect they were made from.
    EXPECT_EQ(j.owner, &o);
    EXPECT_FLOAT_EQ(j.scale, 5.0f);
  }
}

TEST_F(EffectSpawnersTest, TheHerosGroundMarkerLivesOnlyInThePkFieldOnEvenServerTypes) {
  int serverType = 0;
  // The query captures serverType by reference, so later assignments change its answer without
  // setting it again.
  SetServerTypeQuery([&serverType] { return serverType; });
  GetMapManager().WorldActive = 63;
  RefreshHeroInfluenceGround();
  EXPECT_TRUE(HasEffect(32143, &HeroObject(), 0));
  serverType = 1;
  RefreshHeroInfluenceGround();
  EXPECT_FALSE(HasEffect(32143, &HeroObject(), 0));
  serverType = 2;
  GetMapManager().WorldActive = 0;
  // The marker is put there by hand so that the refresh has something to remove. Server type 2 is
  // even, which leaves the map as the one reason for the removal.
  Spawn(32143, &HeroObject());
  RefreshHeroInfluenceGround();
  EXPECT_FALSE(HasEffect(32143, &HeroObject(), 0)) << "outside the PK field it is only removed";
  GetMapManager().WorldActive = -1;
  // Must be unset before the test returns, or the query would keep a reference to a local that is
  // gone.
  SetServerTypeQuery(nullptr);
}

TEST_F(EffectSpawnersTest, HitSparksAreAFlashAndTwentySparksOnTickingFrames) {
  spawner_.pacedOnTicksOnly = true;
  const float at[3] = {10.0f, 20.0f, 30.0f};
  const float angle[3] = {0.0f, 0.0f, 45.0f};
  QuietFrame();
  SpawnHitSparks(angle, at);
  EXPECT_TRUE(spawner_.records.empty());
  Frame(40.0);
  SpawnHitSparks(angle, at);
  EXPECT_EQ(Particles(32049), 1);
  EXPECT_EQ(Particles(32048), 20);
  // Flash and sparks alike must carry the angle and the position that were passed in.
  for (const SpawnRecord& r : spawner_.records) {
    EXPECT_FLOAT_EQ(r.angle[2], 45.0f);
    EXPECT_FLOAT_EQ(r.position[1], 20.0f);
  }
}

// headBone is an index into a model of four bones, so 0 to 3 exist and 4 is one past the last.
// stillLive tells whether the object itself survives the call.
struct SplatCase {
  int model;
  int headBone;  // -1: none
  int pointers;
  int shards;
  bool stillLive;
};

class DeathSplats : public EffectSpawnersTest, public ::testing::WithParamInterface<SplatCase> {};

TEST_P(DeathSplats, FollowTheModelAndItsHeadBone) {
  const SplatCase& c = GetParam();
  test::InstallFakeEffectModel(c.model, 4, c.headBone);
  OBJECT o;
  o.Type = c.model;
  o.Live = 1;
  o.Light[0] = 0.5f;
  client::Matrix34* bones = o.AllocateBoneTransform(4);
  for (int b = 0; b < 4; ++b) {
    std::memset(bones[b], 0, sizeof(client::Matrix34));
    for (int i = 0; i < 3; ++i) bones[b][i][i] = 1.0f;
    // The four bones share one lift, so the height check below holds for whichever head bone a row
    // names.
    bones[b][2][3] = 150.0f;
  }
  SpawnDeathSplats(o);
  const std::vector<SpawnRecord> marks = Of(SpawnRecord::kPointer, 32083);
  EXPECT_EQ(static_cast<int>(marks.size()), c.pointers);
  for (const SpawnRecord& m : marks) {
    EXPECT_GE(m.scale, 0.8f - 1e-6f);
    EXPECT_LE(m.scale, 1.1f + 1e-6f);
    EXPECT_FLOAT_EQ(m.light[0], 0.5f);
    EXPECT_FLOAT_EQ(m.position[2], 150.0f) << "at the head bone";
  }
  EXPECT_EQ(LiveEffects(355, 355), c.shards);
  EXPECT_EQ(o.Live != 0, c.stillLive);
  test::ReleaseFakeEffectModel(c.model);
}

// Model 800 leaves two marks with head bone 2 and none with -1 or 4. Model 792 makes ten shards
// and ends the object, but not without a head bone. Model 784 makes nothing even with a valid one.
INSTANTIATE_TEST_SUITE_P(Table, DeathSplats,
                         ::testing::Values(SplatCase{800, 2, 2, 0, true}, SplatCase{800, -1, 0, 0, true},
                                           SplatCase{800, 4, 0, 0, true}, SplatCase{792, 1, 0, 10, false},
                                           SplatCase{792, -1, 0, 0, true}, SplatCase{784, 1, 0, 0, true}));

TEST_F(EffectSpawnersTest, FirePointsMakeFireOrSmokeByKindAndNothingElse) {
  spawner_.pacedOnTicksOnly = true;
  OBJECT o;
  o.Position[0] = 1000.0f;
  o.Position[1] = 1000.0f;
  // Kind 3 runs first, while the records are still empty, so that anything it makes shows up.
  for (int i = 0; i < 30; ++i) {
    Frame(40.0);
    SpawnFirePoint(3, o, 0.0f, 0.0f, 50.0f);
  }
  EXPECT_TRUE(spawner_.records.empty()) << "kind 3 makes nothing";
  for (int i = 0; i < 30; ++i) {
    Frame(40.0);
    SpawnFirePoint(0, o, 0.0f, 0.0f, 50.0f);
    SpawnFirePoint(2, o, 0.0f, 0.0f, 50.0f);
  }
  EXPECT_GT(Particles(32071), 0);
  EXPECT_GT(Particles(32101), 0);
  // If the two types add up to the whole list, no third type was made.
  EXPECT_EQ(Particles(32071) + Particles(32101), static_cast<int>(spawner_.records.size()));
  for (const SpawnRecord& r : Of(SpawnRecord::kParticle, 32101)) EXPECT_EQ(r.subType, 2);
  for (const SpawnRecord& r : spawner_.records) {
    // The pieces scatter by at most 8 about the object's position plus the offset, here (1000,
    // 1000, 50).
    EXPECT_LE(std::fabs(r.position[0] - 1000.0f), 8.0f);
    EXPECT_LE(std::fabs(r.position[2] - 50.0f), 8.0f);
  }
}

TEST_F(EffectSpawnersTest, AKickedObjectIsNotKickedAgainUntilItSlows) {
  OBJECT& hero = HeroObject();
  hero.CurrentAction = 20;
  hero.Position[0] = 1000.0f;
  hero.Position[1] = 1000.0f;
  OBJECT o;
  o.Position[0] = 1030.0f;
  o.Position[1] = 1000.0f;
  Frame(40.0);
  PushKickableObject(o);
  EXPECT_GT(o.Direction[0], 0.1f) << "pushed away from the hero";
  const float pushed = o.Direction[0];
  // The first push may have moved the object. Putting it back 30 from the hero leaves its speed as
  // the reason that the second call does not kick.
  o.Position[0] = 1030.0f;
  PushKickableObject(o);
  EXPECT_LT(o.Direction[0], pushed) << "damped, not kicked again";
}

TEST(FastSinTest, MatchesTheSineClosely) {
  EXPECT_NEAR(FastSin(0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(FastSin(1.5707964f), 1.0f, 1e-6f);
  // The sweep covers a little over six full turns, negative angles included, and allows a looser
  // error than the two exact points above.
  for (float x = -20.0f; x < 20.0f; x += 0.01f) EXPECT_NEAR(FastSin(x), std::sin(x), 0.0011f) << x;
}

// The runtime spawner takes the effect calls and passes the rest on.
TEST_F(EffectSpawnersTest, TheRuntimeSpawnerKeepsEffectsAndPassesParticlesOn) {
  // Wraps the recording spawner, so a call that is passed on shows in the records and one that is
  // kept shows in the effect pool.
  EffectRuntimeSpawner runtime(spawner_.Spawner());
  const float at[3] = {100.0f, 100.0f, 0.0f};
  runtime.SpawnEffect(343, at, nullptr, nullptr, 0, &HeroObject());
  // The effect was made with subtype 0, and -1 still finds it: here -1 stands for any subtype.
  EXPECT_TRUE(runtime.HasEffect(343, &HeroObject(), -1));
  EXPECT_TRUE(spawner_.records.empty());
  runtime.SpawnEffectKeyed(343, at, nullptr, nullptr, 1, nullptr, 2.0f, 7, 3);
  // The 7 and the 3 at the end of the call arrive as CharacterIndex and Skill.
  EXPECT_EQ(LastSpawnedEffect()->CharacterIndex, 7);
  EXPECT_EQ(LastSpawnedEffect()->Skill, 3);
  EXPECT_FLOAT_EQ(LastSpawnedEffect()->Scale, 2.0f);
  runtime.SpawnParticle(32048, at, at, at, 0, 1.0f);
  runtime.SpawnPointer(32083, at, 0.0f, at, 1.0f);
  EXPECT_EQ(Particles(32048), 1);
  EXPECT_EQ(spawner_.Count(SpawnRecord::kPointer, 32083), 1);
  runtime.RemoveEffects(343, &HeroObject(), -1);
  EXPECT_FALSE(runtime.HasEffect(343, &HeroObject(), -1));
}

}  // namespace effect_spawners_test
}  // namespace qx::world::effects
