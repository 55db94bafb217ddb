// The texture-numbered effect families at 25 and 100 frames a second: the
// marker, circle and shock-wave sequences sampled per tick agree with their
// per-tick rules at both rates; the wave thrower makes one wave per tick; a
// crater of a subtype nobody makes still has a life and a darkened ground;
// the effects that need an owner, its bones or a buff end in the frame these
// go, and the self-renewing rings and auras outlive their own life while the
// owner lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/TestCaseName.h"
#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/effects/TextureEffectFamilies.h"

namespace qx::world::effects {
namespace texture_effect_families_test {

// Runs every family test at two frame rates, mostly against one owner object that belongs to the
// fixture. A test spawns effects with Make, steps them by whole ticks with Ticks or by a single
// frame with OneFrame, and then reads the effects, the spawner's records or the reported hits. The
// owner carries the three things an effect may depend on: its Live flag, its bone matrices and
// buff 129. Tests that take one away put it back before the next case.
constexpr int kOwnerModel = 650;
constexpr int kOwnerBones = 40;

// Registers the families and prepares an owner that meets every need the tests know, so that a
// test only has to remove the one it is about.
class TextureFamilies : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterTextureEffectFamilies();
    test::InstallFakeEffectModel(kOwnerModel, kOwnerBones);
    owner_.Live = 1;
    // The type ties the owner to the fake model, whose bone count must match the matrices
    // allocated on the next line.
    owner_.Type = kOwnerModel;
    owner_.AllocateBoneTransform(kOwnerBones);
    owner_.Position[0] = owner_.Position[1] = 5050.0f;
    owner_.Buffs.RegisterBuff(129);
  }
  void TearDown() override {
    // Effects hold pointers to owner_, which dies with the fixture, so the pool is emptied first,
    // while the owner and the handlers still exist.
    ClearEffects();
    for (int type = 32040; type < 32500; ++type) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    test::ReleaseFakeEffectModel(kOwnerModel);
    test::ClassicEffectTest::TearDown();
  }
  OBJECT owner_;
};

// The per-tick rule of the pulsing marker: down 0.15 a tick from 1.8 until
// it is at most 0.8, then up again.
std::vector<float> PulseAtTicks(int ticks) {
  std::vector<float> out;
  float s = 1.8f;
  int phase = 0;
  for (int i = 0; i < ticks; ++i) {
    // The direction is chosen before the step, so the value can pass a bound before it turns:
    // seven steps down from 1.8 reach about 0.75, the next step sees a value under 0.8 and goes up
    // to 0.9, and tick 14 is back near 1.8. Between the bounds the phase is kept.
    if (s >= 1.8f) phase = 0;
    else if (s <= 0.8f) phase = 1;
    s += phase == 0 ? -0.15f : 0.15f;
    out.push_back(s);
  }
  return out;
}

TEST_P(TextureFamilies, TheMarkerCircleAndShockWaveSequencesFollowTheirPerTickRules) {
  OBJECT* pulse = Make(32382, 0);
  OBJECT* shrink = Make(32381, 0);
  OBJECT* wave = Make(32279, 0);
  OBJECT* circle = Make(32140, 10);
  ASSERT_TRUE(pulse && shrink && wave && circle);
  EXPECT_FLOAT_EQ(wave->Scale, 20.0f);
  EXPECT_FLOAT_EQ(circle->Alpha, 0.0f) << "the circle starts invisible";
  const std::vector<float> pulseRule = PulseAtTicks(30);
  float circleLast = -1.0f, circlePeak = 0.0f;
  int circleTicks = 0;
  // The four effects run side by side for 44 ticks and are sampled after each one, so a check
  // holds for both rates as long as it only depends on whole ticks.
  for (int k = 1; k <= 44; ++k) {
    Ticks(1);
    if (k <= 20) {
      // The scale loses 1 a tick and stops at zero: 15 after five ticks, 0 after twenty.
      EXPECT_NEAR(wave->Scale, std::max(0.0f, 20.0f - static_cast<float>(k)), 1e-3f) << "tick " << k;
    }
    if (k == 11) {
      EXPECT_NEAR(wave->Light[0], 1.0f, 0.05f) << "the wave is brightest at a life of 20";
    }
    if (k < 20) {
      // At tick 19 the rule gives 1.2 - 0.76 = 0.44. Reaching 0.2 would take 25 ticks, more than
      // this marker lives.
      EXPECT_NEAR(shrink->Scale, 1.2f - 0.04f * static_cast<float>(k), 1e-3f) << "tick " << k;
    }
    if (k < 30) {
      ASSERT_TRUE(pulse->Live) << "tick " << k;
      // The turn comes at the first frame past a bound, so a fast rate turns
      // a little sooner; over the first pulse that stays within a frame's step.
      if (k <= 14) {
        // Only the first 14 ticks, one full pulse, are compared with the rule; later the small
        // differences in the turning points add up, and only the range below is checked.
        EXPECT_NEAR(pulse->Scale, pulseRule[static_cast<size_t>(k - 1)], 0.1f) << "tick " << k;
      }
      // The rule's own lowest value is about 0.75, so this leaves 0.1 for a turn that comes at a
      // different frame.
      EXPECT_GE(pulse->Scale, 0.65f);
      EXPECT_LE(pulse->Scale, 1.8f + 1e-3f);
    }
    // Read only while the circle lives, so circleLast keeps the alpha of its last live tick.
    if (circle->Live) {
      ++circleTicks;
      circleLast = circle->Alpha;
      circlePeak = std::max(circlePeak, circle->Alpha);
    }
  }
  EXPECT_FALSE(shrink->Live && shrink->Type == 32381) << "its 20 ticks end it before it shrinks to 0.2";
  EXPECT_EQ(circleTicks, 43) << "44 ticks of life, gone in the update that ends them";
  EXPECT_NEAR(circlePeak, 1.0f, 0.06f);
  EXPECT_NEAR(circleLast, 0.46f, 0.06f) << "it falls 0.03 a tick over its last ticks";
}

TEST_P(TextureFamilies, TheWaveThrowerMakesOneWavePerTickWhoseCountIsAMultipleOfEight) {
  OBJECT* thrower = Make(32279, 6);
  ASSERT_NE(thrower, nullptr);
  // Starts the count on a multiple of eight, so the first wave is due at once: 48, 40, 32, 24, 16,
  // 8 and 0 make seven.
  thrower->TickCount = 48;
  spawner_.records.clear();
  int waves = 0;
  // Sixty ticks outlast the thrower's fifty. Stepping by frames rather than ticks shows a wave
  // that is made again in a later frame of the same tick.
  for (int i = 0; i < 60 * GetParam().framesPerTick; ++i) {
    const int before = Live(32279, 5);
    OneFrame();
    // A frame in which an old wave ends lowers the live count; the max keeps that from being
    // subtracted from the total.
    waves += std::max(0, Live(32279, 5) - before);
  }
  EXPECT_EQ(waves, 7) << "counts 48, 40, ... 0 over its 50 ticks, one wave each";
}

TEST_P(TextureFamilies, ACraterOfAnUnlistedSubtypeLivesAndDarkensLikeTheSmallOne) {
  OBJECT* odd = Make(32240, 7);
  OBJECT* small = Make(32240, 1);
  ASSERT_TRUE(odd && small);
  EXPECT_DOUBLE_EQ(odd->LifeTime.current, small->LifeTime.current);
  EXPECT_FLOAT_EQ(odd->StartPosition[0], 2.5f);
  Ticks(25);
  EXPECT_TRUE(odd->Live);
  // Half the alpha with a ten-tick fade means about five ticks remain, so the life ends near tick
  // 30 and the 31 ticks reached below are past it.
  EXPECT_NEAR(odd->Alpha, 0.5f, 0.15f) << "it fades over its last ten ticks";
  Ticks(6);
  // Type and subtype are compared along with Live, because the slot may by then belong to another
  // effect.
  EXPECT_FALSE(odd->Live && odd->Type == 32240 && odd->SubType == 7);
}

// One effect and the single thing about its owner whose loss must end it.
struct OwnerRule {
  std::string name;
  int type;
  int subType;
  enum Need { kLive, kBones, kBuff } need;
};

TEST_P(TextureFamilies, EveryOwnerBoundTypeEndsInTheFrameItsNeedGoes) {
  const OwnerRule rules[] = {
      {"OwnerSparks", 32050, 0, OwnerRule::kLive},   {"BoneFlame", 32371, 0, OwnerRule::kBones},
      {"BodyFire", 32371, 2, OwnerRule::kBones},     {"BodySparkle", 32119, 1, OwnerRule::kBones},
      {"BoneSparkles", 32119, 3, OwnerRule::kBones}, {"PinSparkle", 32376, 2, OwnerRule::kLive},
      {"HeldLight", 32376, 4, OwnerRule::kLive},     {"Aurora", 32379, 0, OwnerRule::kLive},
      {"LightMarks", 32380, 0, OwnerRule::kLive},    {"Skulls", 32226, 1, OwnerRule::kLive},
      {"Dissolve", 32141, 6, OwnerRule::kBones},     {"Gathering", 32217, 1, OwnerRule::kBones},
      {"BuffGlow", 32431, 0, OwnerRule::kBuff},      {"GroundRing", 32143, 0, OwnerRule::kLive},
      {"EnemyRing", 32144, 0, OwnerRule::kLive},     {"MirrorlessGlow", 32431, 1, OwnerRule::kBuff},
  };
  for (const OwnerRule& r : rules) {
    SCOPED_TRACE(r.name);
    // The rule before this one may have taken away the life, the bones or the buff, so all three
    // are restored for each rule.
    owner_.Live = 1;
    owner_.AllocateBoneTransform(kOwnerBones);
    owner_.Buffs.RegisterBuff(129);
    OBJECT* e = Make(r.type, r.subType, &owner_);
    ASSERT_NE(e, nullptr);
    e->Skill = 3;  // the bone the bone flame follows
    Ticks(3);
    ASSERT_TRUE(e->Live) << "alive while its need holds";
    // Only the need under test is removed. An owner that loses its bones stays alive and keeps its
    // buff, so the effect's end can have no other cause.
    if (r.need == OwnerRule::kLive) owner_.Live = 0;
    if (r.need == OwnerRule::kBones) owner_.BoneTransform.reset();
    if (r.need == OwnerRule::kBuff) owner_.Buffs.UnregisterBuff(129);
    // One frame, not one tick: at the faster rate the effect must not linger until the tick is
    // complete.
    OneFrame();
    EXPECT_FALSE(e->Live && e->Type == r.type) << "gone in that frame";
    ClearEffects();
  }
}

TEST_P(TextureFamilies, BoneCountsAndDummyBonesDecideWhatTheBoneBoundTypesMake) {
  struct BoneCase {
    const char* name;
    int bones;
    bool allDummies;
    int type, subType;
    bool lives;
    int particleType;  // made at least once when it lives and has real bones (0 none)
  };
  // The pairs sit on either side of a limit: 1 and 2 bones for type 752, 33 and 34 for type 32217.
  // The dummy cases have enough bones to live but none that can give a point.
  const BoneCase cases[] = {
      {"SparkleOnDummies", 40, true, 32119, 1, true, 32119},
      {"SparkleOnBones", 40, false, 32119, 1, true, 32119},
      {"MarkOnOneBone", 1, false, 752, 0, false, 0},
      {"MarkOnTwoBones", 2, false, 752, 0, true, 32392},
      {"GatheringOn33Bones", 33, false, 32217, 1, false, 0},
      {"GatheringOn34Bones", 34, false, 32217, 1, true, 32049},
      {"DissolveOnDummies", 40, true, 32141, 6, true, 32002},
  };
  for (const BoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    assets::BMD& model = test::InstallFakeEffectModel(kOwnerModel, c.bones);
    for (assets::ModelBone& b : model.Bones) b.EmptyBone = c.allDummies ? 1 : 0;
    // The matrices are sized again to match the model just installed with this case's bone count.
    owner_.AllocateBoneTransform(c.bones);
    spawner_.records.clear();
    OBJECT* e = Make(c.type, c.subType, &owner_);
    ASSERT_NE(e, nullptr);
    Ticks(8);
    EXPECT_EQ(e->Live && e->Type == c.type, c.lives);
    if (c.particleType != 0) {
      const int made = Recorded(test::SpawnRecord::kParticle, c.particleType);
      // Whether the effect lives and whether it makes particles are separate questions: on dummy
      // bones it lives and makes nothing.
      if (c.allDummies)
        EXPECT_EQ(made, 0) << "a dummy bone gives no point";
      else
        EXPECT_GT(made, 0);
    }
    ClearEffects();
  }
}

TEST_P(TextureFamilies, SelfRenewingRingsAndAurasLiveWhileTheirOwnerDoes) {
  Make(32380, 0, &owner_);
  Make(32379, 2, &owner_);
  Make(32143, 0, &owner_);
  Make(32119, 1, &owner_);
  Make(32431, 0, &owner_);
  Make(32226, 0, &owner_);
  for (int tick = 0; tick < 120; ++tick) {
    Ticks(1);
    // Exactly one of each, so a renewal may neither let the effect lapse nor leave a second copy.
    // Type 32226 is not held to this; it only has to be gone at the end.
    for (int type : {32380, 32379, 32143, 32119, 32431}) ASSERT_EQ(Live(type), 1) << type << " at tick " << tick;
  }
  owner_.Live = 0;
  OneFrame();
  for (int type : {32380, 32379, 32143, 32119, 32431, 32226}) EXPECT_EQ(Live(type), 0) << type;
}

TEST_P(TextureFamilies, TheBeamsReportAlongTheirLengthWithTheHerosSerialAndLeaveTheCreatorsPointAlone) {
  // The beam is spawned with skill slot 3, and the hits must name the skill found there, 40, not
  // the slot number.
  HeroSkillInSlot3(40);
  attribute_.ShotCounter = 0x34;
  const float at[3] = {5050.0f, 5050.0f, 0.0f};
  const float start[3] = {at[0], at[1], at[2]};
  // Four monsters stand 150, 300, 450 and 600 units down the y axis, the way the beam's direction
  // of -50 points, with the keys 0x201 to 0x204.
  for (int i = 1; i <= 4; ++i) MonsterNear(20 + i, static_cast<uint16_t>(0x200 + i), at, 100.0f, -150.0f * i);
  const float none[3] = {0.0f, 0.0f, 0.0f};
  SpawnEffect(32089, at, none, nullptr, 0, &Hero->Object, -1, 3);
  OBJECT* beam = LastSpawnedEffect();
  ASSERT_NE(beam, nullptr);
  EXPECT_FLOAT_EQ(beam->Direction[1], -50.0f);
  EXPECT_TRUE(std::equal(at, at + 3, start)) << "the creator's point is not stepped";
  // An ASSERT, since the loop below indexes four hits.
  ASSERT_EQ(hits_.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(hits_[i].skill, 40);
    // Each report names one monster, nearest first.
    EXPECT_EQ(hits_[i].keys, std::vector<uint16_t>{static_cast<uint16_t>(0x201 + i)});
    EXPECT_EQ(hits_[i].perTarget, 0x34) << "the hero's serial of the moment";
  }
  const float before[3] = {beam->Position[0], beam->Position[1], beam->Position[2]};
  Ticks(5);
  EXPECT_TRUE(std::equal(before, before + 3, beam->Position)) << "a beam does not move";
  EXPECT_EQ(hits_.size(), 4u) << "it reports at creation only";
  // Emptied so that a report caused by the stranger's effects would stand out.
  hits_.clear();
  OBJECT stranger;
  stranger.Live = 1;
  SpawnEffect(32089, at, none, nullptr, 0, &stranger, -1, 3);
  SpawnEffect(32077, at, none, nullptr, 0, &stranger, -1, 3);
  // Applies to the 32077 fire only, as it was spawned last.
  LastSpawnedEffect()->TickCount = 40;
  Ticks(30);
  EXPECT_TRUE(hits_.empty()) << "others' beams and fires report nothing";
}

INSTANTIATE_TEST_SUITE_P(Rates, TextureFamilies, test::kBothRates, test::RateName);

}  // namespace texture_effect_families_test
}  // namespace qx::world::effects
