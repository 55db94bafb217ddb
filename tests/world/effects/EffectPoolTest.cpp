/*
 * Tests the pool that hands out, updates and frees effects, and with it the manager that holds
 * certain of the hero's own. Draw slots below kMaxEffects are the pool's and those after them the
 * manager's, so the index tells where an effect went. Cases spawn for the hero or another owner,
 * then free, detach or clear and look at the slot, which stays readable after its effect has
 * ended. The last part checks the keyed angle and alpha tracks that an object carries.
 */
#include "world/effects/EffectPool.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterCreation.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::effects {
namespace effect_pool_test {

using test::SpawnRecord;

class EffectPoolTest : public test::EffectTest {
 protected:
  static int LivePoolSlots() {
    int n = 0;
    for (int i = 0; i < kMaxEffects; ++i) n += EffectSlot(i).Live != 0 ? 1 : 0;
    return n;
  }
  static int LiveManagerSlots() {
    int n = 0;
    for (int i = kMaxEffects; i < kEffectDrawSlots; ++i) n += EffectDrawSlot(i).Live != 0 ? 1 : 0;
    return n;
  }
  // Serves as an owner other than the hero. The object lies in the character pool, so the
  // reference must not be used once that pool is released.
  OBJECT& Monster() {
    CHARACTER& c = *GetCharacter(5);
    c.Object.Live = 1;
    c.Object.Kind = 2;
    return c.Object;
  }
};

struct LimitCase {
  std::string name;
  bool lowSpec;
  std::string maxEffects;  // empty: the key is absent
  bool heroOwned;
  int usable;
};

class EffectLimits : public EffectPoolTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(EffectLimits, TheLowSpecMaximumCapsOnlyEffectsTheHeroDoesNotOwn) {
  const LimitCase& c = GetParam();
  test::TempGameFolder folder;
  if (c.lowSpec) {
    test::IniWriter ini;
    ini.Section("LOWSPEC").Key("Enable", "1");
    if (!c.maxEffects.empty()) ini.Key("MaxEffects", c.maxEffects);
    // The file must be in place before the mode is decided, because the switch and the maximum are
    // taken from it.
    folder.WriteText("Data/Custom/config.ini", ini.Text());
    client::DecideLowSpecMode("GPU X", "4.6", 4096, false);
    ASSERT_TRUE(client::IsLowSpecActive());
  }
  OBJECT* owner = c.heroOwned ? &HeroObject() : &Monster();
  for (int i = 0; i < c.usable; ++i) ASSERT_NE(Spawn(343, owner), nullptr) << "effect " << i;
  EXPECT_EQ(Spawn(343, owner), nullptr) << "the limit is reached";
  EXPECT_EQ(LivePoolSlots(), c.usable);
  EXPECT_TRUE(EffectSlot(c.usable - 1).Live);
}

// An absent key means 60, 5 is raised to the floor of 10, and 500 is cut to the pool's 200. The
// hero gets all 200 even under a maximum of 60.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectLimits,
    ::testing::Values(LimitCase{"Normal", false, "", false, 200}, LimitCase{"LowSpecDefault", true, "", false, 60},
                      LimitCase{"LowSpecHero", true, "60", true, 200}, LimitCase{"Ten", true, "10", false, 10},
                      LimitCase{"BelowTheFloor", true, "5", false, 10},
                      LimitCase{"AboveThePool", true, "500", false, 200}),
    [](const auto& entry) { return entry.param.name; });

struct ClaimCase {
  int type;
  int subType;
  bool heroOwned;
  bool inManager;
};

class ManagerClaims : public EffectPoolTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ManagerClaims, TakeOnlyTheHerosOwnEffectsOfTheirTypes) {
  const ClaimCase& c = GetParam();
  OBJECT* e = Spawn(c.type, c.heroOwned ? &HeroObject() : &Monster(), c.subType);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e == &EffectDrawSlot(kMaxEffects), c.inManager);
  EXPECT_EQ(e == &EffectSlot(0), !c.inManager) << "pool slot 0 was free";
}

// Type, subtype and owner all count: 410 goes to the manager for the hero but to the pool for the
// monster, 411 is taken with subtype 1 and not with 2, and 343 stays in the pool even for the
// hero.
INSTANTIATE_TEST_SUITE_P(Table, ManagerClaims,
                         ::testing::Values(ClaimCase{410, 0, true, true}, ClaimCase{410, 0, false, false},
                                           ClaimCase{411, 1, true, true}, ClaimCase{411, 2, true, false},
                                           ClaimCase{356, 0, true, true}, ClaimCase{356, 1, true, false},
                                           ClaimCase{32077, 0, true, true}, ClaimCase{32077, 1, true, false},
                                           ClaimCase{32089, 3, true, true}, ClaimCase{343, 0, true, false}));

// A claimed type does not spill over into the pool: with the manager full the spawn returns null,
// though the pool is empty.
TEST_F(EffectPoolTest, AFullManagerCreatesNothingAndLeavesThePoolAlone) {
  for (int i = 0; i < CSkillEffectMgr::kSlots; ++i) ASSERT_NE(Spawn(410, &HeroObject()), nullptr);
  EXPECT_EQ(Spawn(410, &HeroObject()), nullptr);
  EXPECT_EQ(LiveManagerSlots(), CSkillEffectMgr::kSlots);
  EXPECT_EQ(LivePoolSlots(), 0);
}

TEST_F(EffectPoolTest, TheScaleDefaultsWhileTheSetUpSeesTheCallersValue) {
  // 99 is none of the scales passed, so a set-up that did not run would show. The slot takes 0.9
  // for 0 and -1 and keeps 2.5, while the set-up is given the raw number.
  float seen = 99.0f;
  Setup(343, [&seen](OBJECT&, const EffectSpawnArgs& a) { seen = a.scale; });
  for (float scale : {0.0f, -1.0f, 2.5f}) {
    world::effects::SpawnEffect(343, nullptr, nullptr, nullptr, 0, nullptr, -1, 0, 0, 0, scale);
    EXPECT_FLOAT_EQ(LastSpawnedEffect()->Scale, scale > 0.0f ? scale : 0.9f);
    EXPECT_FLOAT_EQ(seen, scale);
  }
}

// A slot whose last effect ended without its clean-up (its live flag simply
// cleared) hands the next effect no life and no stale point or colour.
TEST_F(EffectPoolTest, ANewEffectStartsFromNoLifeAndDefinedValues) {
  GiveLife(343, 50.0);
  const float far[3] = {9000.0f, 9000.0f, 500.0f};
  const float red[3] = {1.0f, 0.0f, 0.0f};
  world::effects::SpawnEffect(343, far, far, red, 3, &HeroObject());
  OBJECT& slot = EffectSlot(0);
  slot.HiddenMesh = 4;
  slot.Live = 0;
  // Null position, angle and light must give zeros and white, not the last effect's values. Type
  // 344 has no life registered here, so its life is 0 and the first update ends it.
  world::effects::SpawnEffect(344, nullptr, nullptr, nullptr, 0, nullptr);
  ASSERT_EQ(LastSpawnedEffect(), &slot);
  EXPECT_EQ(slot.LifeTime.current, 0.0);
  EXPECT_EQ(slot.LifeFrames, 0);
  EXPECT_EQ(slot.HiddenMesh, -1);
  EXPECT_EQ(slot.Owner, nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(slot.Position[i], 0.0f);
    EXPECT_EQ(slot.Angle[i], 0.0f);
    EXPECT_EQ(slot.Light[i], 1.0f);
  }
  UpdateEffects();
  EXPECT_EQ(slot.Live, 0) << "a type without a set-up lives for one update";
}

TEST_F(EffectPoolTest, RemovalMatchesTypeOwnerAndSubTypeAndFallsBackToTheManager) {
  OBJECT& monster = Monster();
  Spawn(343, &monster, 1);
  Spawn(343, &monster, 2);
  EXPECT_TRUE(HasEffect(343, &monster, -1));
  EXPECT_FALSE(HasEffect(343, &HeroObject(), -1));
  EXPECT_FALSE(RemoveEffects(343, &HeroObject(), -1)) << "another owner frees nothing";
  EXPECT_TRUE(RemoveEffects(343, &monster, 2));
  EXPECT_TRUE(HasEffect(343, &monster, 1));
  EXPECT_FALSE(HasEffect(343, &monster, 2));

  Spawn(410, &HeroObject());
  EXPECT_TRUE(HasEffect(410, &HeroObject(), -1)) << "the manager answers";
  EXPECT_TRUE(RemoveEffects(410, &HeroObject(), -1));
  EXPECT_EQ(LiveManagerSlots(), 0);

  // One effect sits in the manager and one in the pool: removal by type has to empty both, whoever
  // the owner is.
  Spawn(410, &HeroObject());
  Spawn(410, &monster);
  RemoveEffectsByType(410);
  EXPECT_EQ(LiveManagerSlots(), 0);
  EXPECT_FALSE(HasEffect(410, &monster, -1));
}

TEST_F(EffectPoolTest, FreeingRunsTheCleanUpOfItsType) {
  OBJECT& monster = Monster();
  OBJECT* summon = Spawn(563, nullptr);
  // Freeing the summon asks the spawner to remove joints of type 32223 with subtypes 48 to 53, in
  // that order, and with the summon itself as their owner.
  FreeEffect(*summon);
  std::vector<int> removed;
  for (const SpawnRecord& r : spawner_.records) {
    ASSERT_EQ(r.what, SpawnRecord::kRemoveJoints);
    EXPECT_EQ(r.type, 32223);
    EXPECT_EQ(r.owner, summon);
    removed.push_back(r.subType);
  }
  EXPECT_EQ(removed, (std::vector<int>{48, 49, 50, 51, 52, 53}));

  // The count is set by hand. Freeing a wheel takes one off, 1 to 0, and freeing another holds it
  // at 0 instead of going to -1.
  monster.WheelCount = 1;
  FreeEffect(*Spawn(408, &monster));
  EXPECT_EQ(monster.WheelCount, 0);
  OBJECT* wheel = Spawn(408, &monster);
  FreeEffect(*wheel);
  EXPECT_EQ(monster.WheelCount, 0) << "never below 0";
  EXPECT_EQ(wheel->Owner, nullptr);
  EXPECT_EQ(wheel->LifeTime.current, 0.0);
}

TEST_F(EffectPoolTest, AWorldChangeFreesEveryEffectTheManagersIncluded) {
  GiveLife(343, 40.0);
  GiveLife(410, 40.0);
  GiveLife(408, 40.0);
  OBJECT& monster = Monster();
  monster.WheelCount = 1;
  Spawn(343, &monster);
  Spawn(408, &monster);
  OBJECT* heroSkill = Spawn(410, &HeroObject());
  // Wiping the slots would not be enough here: the WheelCount to be lowered belongs to the owner,
  // so the clean-up of the type has to run.
  GetMapManager().ClearWorldResources();
  EXPECT_EQ(LivePoolSlots(), 0);
  EXPECT_EQ(LiveManagerSlots(), 0);
  EXPECT_EQ(heroSkill->Owner, nullptr);
  EXPECT_EQ(heroSkill->LifeTime.current, 0.0) << "nothing of the last map lives on";
  EXPECT_EQ(monster.WheelCount, 0) << "the wheel's clean-up ran";
  UpdateEffects();
  EXPECT_EQ(LiveManagerSlots(), 0);
}

struct DetachCase {
  int type;
  bool ends;
};

class OwnerDetach : public EffectPoolTest, public ::testing::WithParamInterface<DetachCase> {};

TEST_P(OwnerDetach, AnObjectLeavingLetsGoOfItsEffects) {
  const DetachCase& c = GetParam();
  GiveLife(c.type, 40.0);
  CHARACTER& monster = *GetCharacter(5);
  monster.Key = 500;
  monster.Object.Live = 1;
  OBJECT* e = Spawn(c.type, &monster.Object);
  OBJECT* other = Spawn(c.type, &HeroObject());
  DeleteCharacter(500);
  EXPECT_EQ(e->Owner, nullptr);
  EXPECT_EQ(e->Live != 0, !c.ends);
  EXPECT_EQ(other->Owner, &HeroObject()) << "other owners keep their effects";
  EXPECT_NE(other->Live, 0);
}

// Each of these types loses its owner pointer, and those marked true end as well. Three of them,
// 32431, 32380 and 623, place sprites on the owner's bones and draw nothing without it.
INSTANTIATE_TEST_SUITE_P(Table, OwnerDetach,
                         ::testing::Values(DetachCase{343, false}, DetachCase{444, false}, DetachCase{32431, true},
                                           DetachCase{32380, true}, DetachCase{623, true}, DetachCase{660, true}));

TEST_F(EffectPoolTest, ThePoolOfCharactersGoingLeavesNoEffectPointingIntoIt) {
  GiveLife(408, 40.0);
  OBJECT& monster = Monster();
  monster.WheelCount = 1;
  OBJECT* wheel = Spawn(408, &monster);
  OBJECT* mark = Spawn(32431, &monster);
  OBJECT outside;
  OBJECT* kept = Spawn(343, &outside);
  CGMCharacter::Release();
  // Hero pointed into the character pool that was just released, so it is fetched again before
  // anything uses it.
  Hero = GetCharacter(0);
  EXPECT_EQ(wheel->Owner, nullptr);
  EXPECT_NE(wheel->Live, 0);
  EXPECT_EQ(mark->Live, 0) << "a type that needs its owner ends";
  EXPECT_EQ(kept->Owner, &outside);
  // Freeing a wheel lowers its owner's WheelCount, which would now touch the released character.
  // The owner pointer, already null, is what prevents that.
  ClearEffects();
  EXPECT_EQ(wheel->Live, 0) << "freed without reaching the gone owner";
}

TEST_F(EffectPoolTest, ACompanionPetDetachesOnlyTheAirForceEffectsOfItsModel) {
  OBJECT pet;
  pet.Type = 7827;
  OBJECT* air = Spawn(444, &pet);
  OBJECT* other = Spawn(343, &pet);
  // Neither -1 nor 7000 is the pet's type, so nothing is detached. With 7827 the owner matches,
  // yet just the effect of type 444 lets go, and 343 still points at the pet.
  DetachEffectsOfOwnerType(-1);
  EXPECT_EQ(air->Owner, &pet);
  DetachEffectsOfOwnerType(7000);
  EXPECT_EQ(air->Owner, &pet);
  DetachEffectsOfOwnerType(7827);
  EXPECT_EQ(air->Owner, nullptr);
  EXPECT_EQ(other->Owner, &pet);
  // The pet is a local, so the effect still holding it must let go before it goes out of scope.
  DetachEffectsOfOwner(pet);
}

TEST_F(EffectPoolTest, RemovingAParticleByTypeFreesTheFirstAndClearsItsOwner) {
  fx::ClearParticles();
  const float at[3] = {1.0f, 2.0f, 3.0f};
  const float white[3] = {1.0f, 1.0f, 1.0f};
  fx::SpawnParticle(32048, at, at, white, 0, 1.0f, nullptr);
  const int first = fx::SpawnParticle(32257, at, at, white, 0, 1.0f, &HeroObject());
  const int second = fx::SpawnParticle(32257, at, at, white, 0, 1.0f, &HeroObject());
  EXPECT_FALSE(RemoveParticleByType(32002));
  EXPECT_TRUE(RemoveParticleByType(32257));
  EXPECT_FALSE(fx::Particle(first).Live);
  EXPECT_EQ(fx::Particle(first).Owner, nullptr);
  EXPECT_TRUE(fx::Particle(second).Live);
  fx::ClearParticles();
}

TEST_F(EffectPoolTest, TheSpawnInspectorSeesEveryAttemptFullPoolOrNot) {
  std::vector<int> seen;
  SetSpawnInspector([&seen](int kind, int type, int, const float*) {
    EXPECT_EQ(kind, 2);
    seen.push_back(type);
  });
  for (int i = 0; i < CSkillEffectMgr::kSlots; ++i) Spawn(410, &HeroObject());
  Spawn(410, &HeroObject());
  // The inspector holds a reference to the local list and must be taken off before the list is
  // gone. The spawn of 343 that follows is therefore not counted.
  SetSpawnInspector(nullptr);
  Spawn(343);
  EXPECT_EQ(seen.size(), static_cast<size_t>(CSkillEffectMgr::kSlots + 1)) << "the failed attempt too";
}

TEST_F(EffectPoolTest, PacedCreationWaitsForATickingFrame) {
  // After two frames of 10 ms no logic tick is due, so the paced call returns 0 and takes no slot.
  // The 40 ms frame ticks, and the same arguments go through.
  Frame(10.0);
  Frame(10.0);
  ASSERT_FALSE(client::runtime::GetClockService().IsLogicTick());
  EffectSpawnArgs a;
  a.type = 343;
  EXPECT_EQ(SpawnEffectPaced(a), 0u);
  EXPECT_EQ(LivePoolSlots(), 0);
  Frame(40.0);
  ASSERT_TRUE(client::runtime::GetClockService().IsLogicTick());
  SpawnEffectPaced(a);
  EXPECT_EQ(LivePoolSlots(), 1);
}

}  // namespace effect_pool_test
}  // namespace qx::world::effects

#include "world/effects/EffectTracks.h"

namespace qx::world::effects {
namespace effect_tracks_test {

struct TrackCase {
  float t;
  float angle;  // -5: left unchanged
  float alpha;
};

class EffectTracks : public ::testing::TestWithParam<TrackCase> {};

// Keys [0, 10) and [10, 20): a time on a boundary takes the later key; a
// time no key covers leaves the output alone. Creation and freeing leave
// the tracks as they are, so a type empties them before it adds keys.
TEST_P(EffectTracks, TakeTheFirstKeyThatCoversTheTime) {
  const TrackCase& c = GetParam();
  OBJECT o;
  AddVec3Key(AngleTrack(o), {0.0f, 10.0f, {0, 0, 0}, {0, 0, 100}});
  AddVec3Key(AngleTrack(o), {10.0f, 20.0f, {0, 0, 200}, {0, 0, 300}});
  AddFloatKey(AlphaTrack(o), {0.0f, 10.0f, 1.0f, 0.0f});
  AddFloatKey(AlphaTrack(o), {10.0f, 20.0f, 0.5f, 0.0f});
  // No key can give -5, so it marks an output that was left untouched.
  float angle[3] = {-5.0f, -5.0f, -5.0f};
  float alpha = -5.0f;
  EvalAngleTrack(o, angle, c.t);
  EvalAlphaTrack(o, &alpha, c.t);
  EXPECT_FLOAT_EQ(angle[2], c.angle);
  EXPECT_FLOAT_EQ(alpha, c.alpha);
  EXPECT_EQ(Vec3KeyCount(AngleTrack(o)), 2);
  ClearMotionTracks(o);
  EXPECT_EQ(Vec3KeyCount(AngleTrack(o)), 0);
  EXPECT_EQ(FloatKeyCount(AlphaTrack(o)), 0);
}

// Values run linearly inside a key: time 5 is halfway from 0 to 100, giving 50. Time 10 falls to
// the second key, 200 and 0.5, and 15 gives 250 and 0.25. Times 20 and -1 lie outside both keys,
// so -5 remains.
INSTANTIATE_TEST_SUITE_P(Table, EffectTracks,
                         ::testing::Values(TrackCase{5.0f, 50.0f, 0.5f}, TrackCase{10.0f, 200.0f, 0.5f},
                                           TrackCase{15.0f, 250.0f, 0.25f}, TrackCase{20.0f, -5.0f, -5.0f},
                                           TrackCase{-1.0f, -5.0f, -5.0f}));

}  // namespace effect_tracks_test
}  // namespace qx::world::effects
