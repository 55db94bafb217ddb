// The summoner's effects on the effect pool over flat ground: the beam hub
// that takes its six beams along when it is freed, the head spirits that
// keep their phases apart and fade out together in a safe zone, the charging
// creature that never runs past its target, the knife thrower whose pieces
// and ground sound come once at any frame rate, the storm's clamped chance
// table, the casting circles' turns and the bone-bound types that end
// without their owner's bones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/FrameClock.h"
#include "assets/ModelIdsBases.h"
#include "platform/Random.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/effects/EffectPool.h"
#include "world/effects/SummonerEffects.h"

namespace qx::world::effects {
namespace summoner_effects_test {

using test::SpawnRecord;

// A model of the type with `actions` actions of `keys` rest-pose keys.
assets::BMD& InstallAnimatedModel(int type, int bones, int actions, int keys) {
  assets::BMD& model = test::InstallFakeEffectModel(type, bones, -1, keys);
  // Every action gets the same key count, so two actions of 20 keys give the layout {20, 20}.
  std::vector<int> counts(static_cast<size_t>(actions), keys);
  for (assets::ModelBone& bone : model.Bones) {
    // The layout comes before the loop below, which fills the tracks action by action and needs
    // each action to have its place already.
    bone.BoneKeys.Layout(counts);
    for (int a = 0; a < actions; ++a) {
      for (auto& p : bone.BoneKeys.Positions(a)) p = {0.0f, 0.0f, 0.0f};
      for (auto& r : bone.BoneKeys.Rotations(a)) r = {0.0f, 0.0f, 0.0f};
      // The identity rotation with w last, matching the zero angles; four zeros would not be a
      // rotation at all.
      for (auto& q : bone.BoneKeys.Quaternions(a)) q = {0.0f, 0.0f, 0.0f, 1.0f};
    }
  }
  // The count and the Actions vector have to agree, and each entry's NumKeys has to match the key
  // count laid out in the bones.
  model.NumActions = static_cast<int16_t>(actions);
  model.Actions.assign(static_cast<size_t>(actions), assets::ModelAction{});
  for (auto& action : model.Actions) {
    action.NumKeys = static_cast<int16_t>(keys);
    action.PlaySpeed = 0.3f;
  }
  return model;
}

// Puts the summoner handlers into the shared effect tables for one test and takes them out again.
// Tests spawn through Make, step with Updates, and read the result from the effect itself, from
// LiveOf or from the spawner's records.
class SummonerEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterSummonerEffects();
    Frame(40.0);
  }
  void TearDown() override {
    // The handlers and fake models are registered through free functions and would outlast the
    // fixture, so the whole range 550 to 569 is emptied, including types a test never touched.
    for (int type = 550; type <= 569; ++type) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
      test::ReleaseFakeEffectModel(type);
    }
    test::ReleaseFakeEffectModel(assets::MODEL_PLAYER);
    test::EffectFamilyTest::TearDown();
  }
  // Spawns at (1000, 1000, 0) and returns the new effect. Some arguments carry other data for
  // certain types: `light` is the target point for 561 and 562, `character` the storm's strength
  // for 563, and `skill` the phase offset for the head spirit 551.
  static OBJECT* Make(int type, int subType, OBJECT* owner, const float* light = nullptr, int16_t character = -1,
                      uint16_t skill = 0) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    SpawnEffect(type, at, nullptr, light, subType, owner, character, skill);
    return LastSpawnedEffect();
  }
  // Counts by walking the whole pool. The owner is compared only when anyOwner is false; passing
  // an owner alone still counts every live effect of the type.
  static int LiveOf(int type, const void* owner = nullptr, bool anyOwner = true) {
    int n = 0;
    for (int i = 0; i < kMaxEffects; ++i) {
      const OBJECT& e = EffectSlot(i);
      n += e.Live != 0 && e.Type == type && (anyOwner || e.Owner == owner) ? 1 : 0;
    }
    return n;
  }
  // The hero as an owner with a model of that many bones and its bone matrices.
  OBJECT& BonyHero(int bones) { return BonyOwner(HeroObject(), assets::MODEL_PLAYER, bones, 100.0f); }
};

TEST_F(SummonerEffectsTest, FreeingTheBeamHubRemovesItsSixBeams) {
  // Set before the hub is made, because its beams are recorded during that spawn and the count at
  // the end has to drop when they are removed.
  spawner_.tracksLive = true;
  OBJECT* hub = Make(563, 1, nullptr);
  ASSERT_NE(hub, nullptr);
  std::vector<int> beams;
  for (const SpawnRecord& r : spawner_.records)
    if (r.what == SpawnRecord::kJoint && r.type == 32223 && r.owner == hub) beams.push_back(r.subType);
  // Comparing vectors checks the order of creation as well as the six subtypes.
  EXPECT_EQ(beams, (std::vector<int>{48, 49, 50, 51, 52, 53}));
  EXPECT_FLOAT_EQ(hub->Alpha, 0.0f);
  Updates(8);
  // The step ran on the life before this frame's tick came off.
  EXPECT_NEAR(hub->Alpha, (160.0 - hub->LifeTime.current - 1.0) / 20.0, 1e-4) << "fading in";
  FreeEffect(*hub);
  EXPECT_EQ(Recorded(SpawnRecord::kJoint, 32223), 0) << "the beams went with their hub";
  EXPECT_EQ(Recorded(SpawnRecord::kRemoveJoints, 32223), 6);
}

TEST_F(SummonerEffectsTest, HeadSpiritsKeepTheirPhasesApartOnTheOrbit) {
  OBJECT& hero = HeroObject();
  // The hero is moved away from Make's spawn point, so a spirit found around (3000, 3000) must
  // have been put there by its orbit step.
  hero.Position[0] = hero.Position[1] = 3000.0f;
  OBJECT* first = Make(551, 0, &hero, nullptr, -1, 0);
  // Only the last argument differs from the first spirit: 50 steps of 0.024 radians should put
  // this one 1.2 radians ahead.
  OBJECT* second = Make(551, 0, &hero, nullptr, -1, 50);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Updates(1);
  const double a = std::atan2(first->Position[1] - 3000.0f, first->Position[0] - 3000.0f);
  const double b = std::atan2(second->Position[1] - 3000.0f, second->Position[0] - 3000.0f);
  // atan2 jumps at pi, so the difference is folded back into one turn. With a = 3.0 and b = -2.083
  // the raw difference is -5.083, which folds to 1.2.
  EXPECT_NEAR(std::remainder(b - a, 2.0 * M_PI), 50 * 0.024, 1e-3);
  EXPECT_NEAR(std::hypot(first->Position[0] - 3000.0f, first->Position[1] - 3000.0f), 60.0f, 0.01f);
}

TEST_F(SummonerEffectsTest, AFadedSpiritRemovesEveryOtherSpiritOfItsKindOfItsOwnerOnly) {
  // A world time at which the orbit's own fade test keeps a spirit shown.
  clock_.Set(3000.0);
  Frame(40.0);
  OBJECT& hero = HeroObject();
  OBJECT& other = world::GetCharacter(1)->Object;
  // The second owner is made live so that its spirit has a living owner, as the hero's spirits do.
  other.Live = 1;
  OBJECT* fading = Make(551, 0, &hero);
  ASSERT_NE(Make(551, 0, &hero), nullptr);
  ASSERT_NE(Make(552, 0, &hero), nullptr);
  ASSERT_NE(Make(551, 0, &other), nullptr);
  // Flag 1 is the fading state. With the alpha already at 0.02, one update finishes the fade; the
  // second hero spirit is left unflagged, so it can only go because the first one took it along.
  fading->Flag = 1;
  fading->Alpha = 0.02f;
  Updates(1);
  EXPECT_EQ(LiveOf(551, &hero, false), 0) << "both of the hero's spirits of that kind";
  EXPECT_EQ(LiveOf(552, &hero, false), 1) << "another kind stays";
  EXPECT_EQ(LiveOf(551, &other, false), 1) << "another owner's stays";
}

TEST_F(SummonerEffectsTest, SpiritsFadeOutAndGoWhileTheHeroStandsInASafeZone) {
  clock_.Set(3000.0);
  Frame(40.0);
  OBJECT& hero = HeroObject();
  OBJECT* spirit = Make(553, 0, &hero);
  Updates(5);
  ASSERT_EQ(spirit->Flag, 0) << "shown outside";
  const float shown = spirit->Alpha;
  EXPECT_GT(shown, 0.0f);
  world::Hero->SafeZone = 1;
  Updates(1);
  EXPECT_EQ(spirit->Flag, 1) << "it starts to fade at once";
  Updates(1);
  // The bound leaves 0.03 of slack above the shown alpha, so two updates into the fade it only
  // rules out a spirit that keeps brightening.
  EXPECT_LT(spirit->Alpha, shown + 0.03f);
  Updates(60);
  EXPECT_EQ(LiveOf(553), 0);
  // The hero is global state, so the flag is put back for whatever runs next.
  world::Hero->SafeZone = 0;
}

TEST_F(SummonerEffectsTest, TheChargingCreatureNeverRunsPastItsTargetAtAnyFrameRate) {
  InstallAnimatedModel(561, 62, 2, 20);
  int boneFires = 0;
  // The inspector holds a reference to the local counter, so it has to be removed before this test
  // returns.
  SetSpawnInspector([&](int kind, int type, int, const float*) { boneFires += kind == 2 && type == 32371 ? 1 : 0; });
  for (double ms : {40.0, 1000.0 / 144.0, 100.0}) {
    boneFires = 0;
    ClearEffects();
    spawner_.records.clear();
    const float target[3] = {1000.0f, 1300.0f, 0.0f};
    const float from[3] = {1000.0f, 1000.0f, 0.0f};
    OBJECT* creature = Make(561, 1, nullptr, target);
    ASSERT_NE(creature, nullptr);
    float nearest = 1e9f, sway = 0.0f;
    bool passed = false;
    // Four seconds of simulated time at each rate: 100 updates at 40 ms, about 576 at 144 frames a
    // second and 40 at 100 ms.
    for (int i = 0; i < 4000 / ms && creature->Live != 0; ++i) {
      Updates(1, ms);
      // Leaves before the measurements, so that nothing is read from a creature that has just
      // ended.
      if (creature->Live == 0) break;
      sway = std::max(sway, creature->Sway);
      const float run = std::hypot(creature->Position[0] - from[0], creature->Position[1] - from[1]);
      // The target lies 300 units from the start, so a longer run means it was passed. The result
      // is latched, since a creature that overshot and came back would look right at the end.
      passed = passed || run > 300.0f + 0.01f;
      nearest = std::min(nearest, std::hypot(creature->Position[0] - target[0], creature->Position[1] - target[1]));
    }
    // The largest Sway has to equal the 300 units between the start and the target at every rate.
    EXPECT_NEAR(sway, 300.0f, 0.5f) << ms;
    EXPECT_FALSE(passed) << ms;
    // Coming within 150 of the target means that at least half of the way was covered.
    EXPECT_LT(nearest, 150.0f) << ms << ": it charged toward the target";
    EXPECT_GT(boneFires, 0) << ms << ": fires on its bones";
  }
  SetSpawnInspector(nullptr);
}

TEST_F(SummonerEffectsTest, TheKnifeThrowerMakesItsPiecesAndGroundSoundOnceAtAnyFrameRate) {
  InstallAnimatedModel(562, 4, 1, 30);
  for (double ms : {40.0, 1000.0 / 144.0}) {
    // Made anew for each rate, so the sound count below starts from zero.
    test::RecordingSounds sounds;
    ClearEffects();
    const float target[3] = {1500.0f, 1000.0f, 0.0f};
    OBJECT* neil = Make(562, 2, nullptr, target);
    ASSERT_NE(neil, nullptr);
    // 1.8 seconds, cut down to whole updates: 45 at 40 ms and 259 at 144 frames a second.
    Updates(static_cast<int>(1800.0 / ms), ms);
    // Exactly one of each shows both that the piece was made and that a faster rate did not make
    // it twice.
    for (int type : {564, 565, 566, 568, 569}) EXPECT_EQ(LiveOf(type), 1) << type << " at " << ms;
    EXPECT_EQ(LiveOf(567), 2) << "ahead of the creature and at the target";
    const std::vector<int> ids = sounds.Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 804), 1) << ms;
  }
}

TEST_F(SummonerEffectsTest, TheSahamuttBurstPlaysItsRockSound) {
  InstallAnimatedModel(561, 62, 2, 20);
  test::RecordingSounds sounds;
  const float target[3] = {1000.0f, 1300.0f, 0.0f};
  ASSERT_NE(Make(561, 0, nullptr, target), nullptr);
  Updates(80);
  const std::vector<int> ids = sounds.Ids();
  EXPECT_GT(std::count(ids.begin(), ids.end(), 802), 0);
}

TEST_F(SummonerEffectsTest, TheStormReadsItsChanceTableWithAClampedStrength) {
  // Runs one storm from an empty pool and returns how many cloud particles it made in 150 updates.
  // The strength travels in Make's character argument.
  auto clouds = [this](int16_t strength) {
    ClearEffects();
    spawner_.records.clear();
    // The same seed for each run leaves the strength as the only difference, which is what allows
    // the exact comparisons below.
    client::SeedRandom(5);
    OBJECT* storm = Make(563, 0, nullptr, nullptr, strength);
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a lambda
    // that returns an int.
    EXPECT_NE(storm, nullptr);
    Updates(150);
    return Recorded(SpawnRecord::kParticle, 32101);
  };
  const int weakest = clouds(0);
  const int strongest = clouds(2);
  EXPECT_LT(weakest, strongest);
  // Strengths outside 0 to 2 take the nearest end: -3 behaves as 0 and 9 as 2.
  EXPECT_EQ(clouds(-3), weakest);
  EXPECT_EQ(clouds(9), strongest);
}

TEST_F(SummonerEffectsTest, CastingCirclesTurnByTheirTypeAndTheLastGrows) {
  const struct {
    int type;
    float turn;
  } cases[] = {{554, -3.0f}, {555, 3.0f}, {556, -3.0f}, {557, 3.0f}, {558, -3.0f}, {559, 3.0f}, {560, 0.0f}};
  for (const auto& c : cases) {
    OBJECT* circle = Make(c.type, 0, nullptr);
    ASSERT_NE(circle, nullptr);
    Updates(2);
    // The turn is per update, so a circle with -3 stands at -6 after two, and 560 stays at 0.
    EXPECT_NEAR(circle->Angle[2], 2.0f * c.turn, 1e-3) << c.type;
    EXPECT_NEAR(circle->BlendMeshLight, 0.1f, 1e-4) << c.type;
    if (c.type == 560) {
      EXPECT_NEAR(circle->Scale, 2.2f, 1e-4);
    }
    ClearEffects();
  }
}

TEST_F(SummonerEffectsTest, BoneBoundTypesEndWithoutTheirOwnersBonesAndRunWithThem) {
  // Each type is tried one bone short of its need and exactly at it: 37 and 38 for type 550, 0 and
  // 1 for type 551.
  const struct {
    int type;
    int subType;
    int bones;
    bool runs;
  } cases[] = {{550, 0, 37, false}, {550, 0, 38, true}, {551, 1, 0, false}, {551, 1, 1, true}};
  for (const auto& c : cases) {
    OBJECT& hero = BonyHero(c.bones);
    OBJECT* e = Make(c.type, c.subType, &hero);
    ASSERT_NE(e, nullptr);
    Updates(2);
    EXPECT_EQ(e->Live != 0, c.runs) << c.type << " on " << c.bones << " bones";
    if (c.runs && c.type == 550) {
      EXPECT_NEAR(e->Position[2], hero.Position[2] + 100.0f, 1e-3) << "on the wrist bone";
    }
    ClearEffects();
  }
}

}  // namespace summoner_effects_test
}  // namespace qx::world::effects
