// The four fort maps as the registry makes them: the monsters each creates
// (model, scale, name, counters), the action a skill starts with the shared
// rage flags, monster sounds within reach, the fort weather (rain records and
// the overlay quads), the fort music, and the hub lookup the other three use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "assets/GameDataTables.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "platform/TextConversion.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingQuadLayer.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/maps/event/FortMonsterLoads.h"
#include "world/character/BoneLinks.h"
#include "world/character/MonsterCreation.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/EmpireGuardian1Map.h"
#include "world/maps/event/EmpireGuardian2Map.h"
#include "world/maps/event/EmpireGuardian4Map.h"

namespace qx::world {
namespace {

// Keeps a fresh registry in the global for each test, since the chains and the hub lookup go
// through it. Spawns are recorded, and the creation services note model files instead of loading
// them.
class EmpireGuardianMapsTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    assets::ClearGameDataTables();
    client::SeedRandom(7);
    for (int model = 941; model <= 964; ++model) models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 130));
    g_MapProcess = CreateMapProcess();
    Hero->Object.Live = 1;
  }
  void TearDown() override {
    // Works as well when a test has already emptied the registry itself, as the hub lookup test
    // does.
    g_MapProcess.reset();
    ClearBoneLinks();
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // Unlike a direct call to the registry, this also sets the active world, the monster index and
  // the bones that the action and effect code read. A null result is passed on, because some tests
  // ask for types that must be refused.
  CHARACTER* Create(int type, int world, int key = 100) {
    GetMapManager().WorldActive = world;
    CHARACTER* c = g_MapProcess->CreateMonster(type, 10, 20, key);
    if (c != nullptr) {
      c->MonsterIndex = static_cast<int16_t>(type);
      c->Object.AllocateBoneTransform(130);
    }
    return c;
  }
  // Names are held in code page 949, while the expected names in this file are UTF-8. They are
  // converted by way of wide characters before being compared.
  static std::string Utf8Name(const CHARACTER& c) {
    return client::platform::WideToUtf8(client::platform::MultiByteToWideString(c.Name, 949));
  }
  int Count(int type) const {
    int n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type ? 1 : 0;
    return n;
  }
  // Starts the skill and answers the action chosen.
  static int Start(CHARACTER& c, int skill) {
    c.MonsterSkill = static_cast<uint16_t>(skill);
    // Cleared first, so that the number returned is the chain's choice and not what an earlier
    // call left behind.
    c.Object.CurrentAction = 0;
    EXPECT_TRUE(ChainMonsterActionStart(c, c.Object));
    return c.Object.CurrentAction;
  }

  test::FortMonsterLoads loads_;
  test::RecordingEffectSpawner spawner_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(EmpireGuardianMapsTest, TheRegistryHoldsTheFourFortMapsAndTheHubIsFoundByWorld69) {
  ASSERT_NE(GetEmpireGuardian1Map(), nullptr);
  EXPECT_EQ(GetEmpireGuardian1Map(), g_MapProcess->GetMap(69));
  EXPECT_NE(dynamic_cast<GMEmpireGuardian2*>(g_MapProcess->GetMap(70)), nullptr);
  EXPECT_NE(dynamic_cast<GMEmpireGuardian4*>(g_MapProcess->GetMap(72)), nullptr);
  // World 73 has no map in the registry, although the skill and sound chains do answer there, as
  // later tests show.
  EXPECT_EQ(g_MapProcess->GetMap(73), nullptr) << "class 4 serves world 72 only";
  // Looked up on every call: a new registry gives the new hub.
  GMEmpireGuardian1* before = GetEmpireGuardian1Map();
  // The new registry is built before the assignment lets the old one go. Both hubs exist for a
  // moment, so they cannot share an address and comparing the pointers is meaningful. The old
  // pointer is compared, never read through.
  g_MapProcess = CreateMapProcess();
  EXPECT_NE(GetEmpireGuardian1Map(), nullptr);
  EXPECT_NE(GetEmpireGuardian1Map(), before);
  // Without a registry the lookup has to give null instead of reaching through an empty pointer,
  // and setting the weather must cope with that.
  g_MapProcess.reset();
  EXPECT_EQ(GetEmpireGuardian1Map(), nullptr);
  SetEmpireGuardianWeather(3);  // no hub: nothing to store, nothing breaks
}

TEST_F(EmpireGuardianMapsTest, EachTypeGetsItsModelScaleNameAndCountersInAnyWorld) {
  // The two flags switch checks on: true means that the step counter must start at 100 or that the
  // shadow must be off. A false flag leaves the field unchecked. Types 505 and 522 share model,
  // scale and name.
  const struct {
    int type, model;
    float scale;
    const char* name;
    bool stepCounter, shadowCleared;
  } kCases[] = {
      {504, 941, 1.4f, "가이온 카레인", false, false}, {505, 942, 1.45f, "제린트", false, false},
      {522, 942, 1.45f, "제린트", false, false},       {506, 943, 1.45f, "레이몬드", false, false},
      {507, 944, 1.25f, "에르칸느", false, false},      {508, 945, 1.55f, "데슬러", false, false},
      {509, 946, 1.3f, "버몬트", false, false},        {510, 947, 1.35f, "카토", false, false},
      {511, 948, 1.35f, "갈리아", false, false},       {512, 949, 1.27f, "병참장교", false, false},
      {513, 950, 1.25f, "전투교관", false, false},      {514, 951, 1.35f, "기사단장", false, false},
      {515, 952, 1.3f, "대마법사", false, false},       {516, 953, 1.55f, "암살단장", false, false},
      {517, 954, 1.25f, "기마단장", false, false},      {518, 955, 1.2f, "수호군방패병", false, false},
      {519, 956, 0.9f, "수호군치유병", false, false},    {520, 957, 1.1f, "기사단", false, false},
      {521, 958, 1.1f, "호위병", false, false},        {524, 960, 1.25f, "창살형 성문", false, true},
      {525, 961, 1.25f, "사자머리 성문", true, true},    {526, 962, 0.6f, "석상", true, true},
      {527, 963, 1.25f, "주말 창살 성문", false, true}, {528, 964, 1.25f, "주말 성문", true, true},
  };
  int key = 200;
  // One world outside the fort and one inside it; creation must not depend on the active one.
  for (int world : {0, 71}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(::testing::Message() << "type " << c.type << " world " << world);
      CHARACTER* made = Create(c.type, world, key++);
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->Object.Type, c.model);
      EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
      EXPECT_EQ(Utf8Name(*made), c.name);
      if (c.stepCounter) {
        EXPECT_DOUBLE_EQ(made->Object.AuxTimer.current, 100.0);
        // Both values start equal, so no passing of the mark can be read from the counter before
        // it first moves.
        EXPECT_DOUBLE_EQ(made->Object.AuxTimer.previous, 100.0);
      }
      if (c.shadowCleared) {
        EXPECT_EQ(made->Object.CastShadow, 0);
      }
    }
  }
  // The first row is type 504 with model 941, so the first file asked for is 164.
  EXPECT_EQ(loads_.files.front(), 941 - 777) << "the monster file is model - 777";
  // Type 523 is a gap inside the range, between 522 and 524, so a plain range test on the type
  // would not be enough.
  EXPECT_EQ(Create(523, 69), nullptr);
  EXPECT_EQ(Create(503, 69), nullptr) << "below the fort's types";
}

TEST_F(EmpireGuardianMapsTest, TheBladeCaptainGetsLinksAndSixEnergyJoints) {
  spawner_.records.clear();
  CHARACTER* c = Create(508, 69);
  ASSERT_NE(c, nullptr);
  const BoneLink* link = BoneLinkRegistry::GetInstance().Find(c->Object, "node_blade02");
  ASSERT_NE(link, nullptr);
  // The link is found by object and name, and must lead to bone 74.
  EXPECT_EQ(link->Bone, 74);
  std::vector<int> subs;
  for (const test::SpawnRecord& r : spawner_.records)
    if (r.what == test::SpawnRecord::kJoint && r.type == 32223) subs.push_back(r.subType);
  // The joints are compared in the order they were made: 24, 25 and then 54 four times.
  EXPECT_EQ(subs, (std::vector<int>{24, 25, 54, 54, 54, 54}));
}

TEST_F(EmpireGuardianMapsTest, ARageSkillHoldsTheRageActionUntilTheBurstShows) {
  CHARACTER* c = Create(506, 69);
  ASSERT_NE(c, nullptr);
  // The rage flag is down after creation, so skill 60 gets its ordinary action 4. Skill 59 then
  // raises the flag, and from there on skill 60 gives 7 as well.
  EXPECT_EQ(Start(*c, 60), 4);
  EXPECT_EQ(Start(*c, 59), 7);
  EXPECT_EQ(c->MonsterSkill, 0xFFFF) << "the skill is used up";
  EXPECT_EQ(Start(*c, 60), 7) << "the flag holds the rage action";
  // Another monster of the same type shares the flag.
  CHARACTER* other = Create(506, 69, 300);
  EXPECT_EQ(Start(*other, 60), 4) << "creating a monster of the type clears its flag";
  EXPECT_EQ(Start(*c, 59), 7);
  EXPECT_EQ(Start(*other, 52), 7);

  // The burst in action 7 clears it: twice the circle, once.
  spawner_.records.clear();
  c->Object.CurrentAction = 7;
  // The first call makes both circles and lowers the flag; the second, in the same action, must
  // add none, or the count would be 4. Skill 60 then falls back to action 4.
  EXPECT_TRUE(MoveEmpireGuardianMonsterEffects(*c, c->Object, *assets::GetModel(943)));
  MoveEmpireGuardianMonsterEffects(*c, c->Object, *assets::GetModel(943));
  EXPECT_EQ(Count(356), 2);
  EXPECT_EQ(Start(*c, 60), 4);
}

TEST_F(EmpireGuardianMapsTest, SkillsChooseActionsByClassAndTheWizardKeepsHisSkill) {
  // The last column shows what is left of the skill. The chain uses it up and leaves 0xFFFF,
  // except for 515 with 51 or 52, which the attack code still has to read. The rows for worlds 73
  // and 74 show that the fort's last class answers there too.
  const struct {
    int type, world, skill, action;
    uint16_t skillAfter;
  } kCases[] = {
      {515, 70, 51, 4, 51},     {515, 70, 52, 4, 52},     {515, 70, 40, 3, 0xFFFF}, {514, 70, 50, 7, 0xFFFF},
      {517, 71, 56, 8, 0xFFFF}, {504, 72, 66, 9, 0xFFFF}, {504, 73, 64, 4, 0xFFFF}, {518, 74, 44, 7, 0xFFFF},
      {519, 69, 46, 4, 0xFFFF}, {513, 69, 1, 3, 0xFFFF},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(::testing::Message() << "type " << k.type << " skill " << k.skill);
    CHARACTER* c = Create(k.type, k.world);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Start(*c, k.skill), k.action);
    EXPECT_EQ(c->MonsterSkill, k.skillAfter);
  }
  // No choice for 512, and none outside the fort.
  CHARACTER* quarter = Create(512, 69);
  quarter->MonsterSkill = 47;
  // Type 512 has no choice of action, so the chain answers false even inside the fort.
  EXPECT_FALSE(ChainMonsterActionStart(*quarter, quarter->Object));
  CHARACTER* wizard = Create(515, 69);
  wizard->MonsterSkill = 51;
  EXPECT_FALSE(ChainMonsterActionStart(*wizard, wizard->Object)) << "class 2 answers in world 70 only";
}

TEST_F(EmpireGuardianMapsTest, MonstersWithinReachMakeTheirSoundsAndFarOnesStaySilent) {
  test::RecordingSounds sounds;
  CHARACTER* c = Create(506, 69);
  OBJECT& o = c->Object;
  // Offsets of 300 and 400 make a distance of exactly 500, which still counts as within reach. One
  // more unit along y gives about 500.8 and silence.
  o.Position[0] = Hero->Object.Position[0] + 300.0f;
  o.Position[1] = Hero->Object.Position[1] + 400.0f;  // 500 away: still heard
  o.CurrentAction = 3;
  EXPECT_TRUE(g_MapProcess->PlayMonsterSound(&o));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{909}));
  sounds.Clear();
  o.Position[1] += 1.0f;
  // True means that the monster belongs to the fort, not that a sound was played.
  EXPECT_TRUE(g_MapProcess->PlayMonsterSound(&o)) << "the slot still answers";
  EXPECT_TRUE(sounds.Ids().empty());

  // Steps by frame, two sounds in one action, the boss by class 4's test.
  o.Position[0] = Hero->Object.Position[0];
  o.Position[1] = Hero->Object.Position[1];
  o.CurrentAction = 2;
  // The frame starts late in the cycle, falls back to 1.2 and then reaches 4.0, so the cycle
  // wraps. The three calls must give just 911 and 912, in that order.
  o.AnimationFrame = 7.5f;
  g_MapProcess->PlayMonsterSound(&o);
  o.AnimationFrame = 1.2f;
  g_MapProcess->PlayMonsterSound(&o);
  o.AnimationFrame = 4.0f;
  g_MapProcess->PlayMonsterSound(&o);
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{911, 912}));
  sounds.Clear();
  CHARACTER* knight = Create(505, 73, 301);
  knight->Object.Position[0] = Hero->Object.Position[0];
  knight->Object.Position[1] = Hero->Object.Position[1];
  knight->Object.CurrentAction = 8;
  EXPECT_TRUE(g_MapProcess->PlayMonsterSound(&knight->Object));
  // One call in action 8 plays both sounds, 910 before 836.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{910, 836}));
  sounds.Clear();
  GetMapManager().WorldActive = 0;
  EXPECT_FALSE(g_MapProcess->PlayMonsterSound(&knight->Object));
  EXPECT_TRUE(sounds.Ids().empty());
}

TEST_F(EmpireGuardianMapsTest, RainFillsRecordsNearTheHeroOnlyForCodes1And3) {
  GMEmpireGuardian1* hub = GetEmpireGuardian1Map();
  ASSERT_NE(hub, nullptr);
  // Each axis has its own value, so a mix-up of the hero's coordinates would fall outside the
  // ranges below.
  Hero->Object.Position[0] = 5000.0f;
  Hero->Object.Position[1] = 6000.0f;
  Hero->Object.Position[2] = 100.0f;
  for (int code : {1, 3}) {
    SetEmpireGuardianWeather(code);
    GetMapManager().WorldActive = 70;
    int live = 0;
    int freed = 0;
    spawner_.records.clear();
    for (int i = 0; i < 200; ++i) {
      WeatherParticle p;
      // Set by hand because the code under test signals a freed drop by clearing it.
      p.Live = true;
      ASSERT_TRUE(ChainCreateWeather(p, 0));
      EXPECT_EQ(p.Type, 30379);
      EXPECT_FLOAT_EQ(p.Angle[0], -30.0f);
      if (p.Live) {
        ++live;
        // With the hero at x 5000, live drops lie between 4640 and 5560, and at least at height
        // 440. The span reaches further to the right than to the left, and the 60 is a margin on
        // top of it.
        EXPECT_GE(p.Position[0], 5000.0f - 300.0f - 60.0f);
        EXPECT_LE(p.Position[0], 5000.0f + 500.0f + 60.0f);
        EXPECT_GE(p.Position[2], 100.0f + 400.0f - 60.0f);
      } else {
        ++freed;
      }
    }
    // Of 200 drops both outcomes must be common; the seeded random numbers keep the split the same
    // on each run.
    EXPECT_GT(live, 50);
    EXPECT_GT(freed, 50);
    EXPECT_EQ(Count(30374) + Count(30375), freed) << "each freed drop splashes once";
  }
  // Code 2 leaves every record free and makes no splash.
  SetEmpireGuardianWeather(2);
  spawner_.records.clear();
  WeatherParticle p;
  p.Live = true;
  // True with the record left free means that the fort has dealt with the drop but has no rain for
  // this weather. Outside the fort the answer is false.
  EXPECT_TRUE(hub->CreateRain(p));
  EXPECT_FALSE(p.Live);
  EXPECT_TRUE(spawner_.records.empty());
  GetMapManager().WorldActive = 0;
  EXPECT_FALSE(hub->CreateRain(p));
}

TEST_F(EmpireGuardianMapsTest, TheOverlayDrawsTwoQuadsForTheDriftingWeatherOnly) {
  test::RecordingQuadLayer quads;
  GetMapManager().WorldActive = 71;
  SetEmpireGuardianWeather(2);
  // A fixed time makes the drift repeatable. It is set back at the end, because this fixture's
  // TearDown does not touch the clock.
  client::WorldTimeMs = 1000.0;
  ChainRenderFrontPass();
  ASSERT_EQ(quads.primitives.size(), 2u);
  EXPECT_FLOAT_EQ(quads.primitives[0].colour[0], 0.6f);
  EXPECT_FLOAT_EQ(quads.primitives[0].colour[2], 0.9f);
  // The two layers must not lie on top of each other, so their first corners need different
  // texture coordinates.
  EXPECT_NE(quads.primitives[0].corners.front().uv, quads.primitives[1].corners.front().uv);
  quads.primitives.clear();
  SetEmpireGuardianWeather(1);
  ChainRenderFrontPass();
  EXPECT_TRUE(quads.primitives.empty());
  client::WorldTimeMs = 0.0;
}

TEST_F(EmpireGuardianMapsTest, TheFortTrackPlaysOnAcrossTheFortAndStopsOutside) {
  test::RecordingSounds sounds(true);
  sounds.AddFile("data/music/ImperialGuardianFort.mp3");
  GetMapManager().WorldActive = 69;
  PlayEmpireGuardianMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "data\\music\\ImperialGuardianFort.mp3");
  // Counted after the track has started. Further calls in worlds 70 and 74 must add no call at
  // all, so the music function has to notice that the track is already playing.
  const size_t calls = sounds.Calls().size();
  GetMapManager().WorldActive = 70;
  PlayEmpireGuardianMusic();
  GetMapManager().WorldActive = 74;
  PlayEmpireGuardianMusic();
  EXPECT_EQ(sounds.Calls().size(), calls) << "no restart inside the fort";
  GetMapManager().WorldActive = 3;
  PlayEmpireGuardianMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "");
}

TEST_F(EmpireGuardianMapsTest, TheAmbienceFollowsTheWeatherAndTheHall) {
  test::RecordingSounds sounds;
  OBJECT object;
  // Weather 1, 2 and 3 give 902, 903 and 904, and weather 0 gives silence. World 72 plays 905 even
  // with weather 1, so the hall comes before the weather. World 5 shows that a weather left set is
  // not heard outside the fort.
  const struct {
    int world, weather;
    std::vector<int> ids;
  } kCases[] = {{69, 1, {902}}, {70, 2, {903}}, {71, 3, {904}}, {69, 0, {}}, {72, 1, {905}}, {5, 1, {}}};
  for (const auto& c : kCases) {
    SetEmpireGuardianWeather(c.weather);
    GetMapManager().WorldActive = c.world;
    sounds.Clear();
    // The ambience is played from the object update, and a plain object with no type set is enough
    // to start it.
    g_MapProcess->UpdateObject(&object);
    EXPECT_EQ(sounds.Ids(), c.ids) << "world " << c.world << " weather " << c.weather;
  }
}

}  // namespace
}  // namespace qx::world
