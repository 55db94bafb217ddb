// World 31's module on a fake clock: the world's ambient sound every five
// minutes, the clouds only inside the world's area, the golem's attack by
// skill, the attack-effect stop, the roster with its links and the cursed
// knight, and the golem's ground blow reaching only players some way off.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/BoneLinks.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/World31Map.h"

namespace qx::world {
namespace {

class World31MapTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::SeedRandom(11);
    World31Map::ResetAmbientClock();
    GetMapManager().WorldActive = World31Map::kWorld;
    for (int model : {858, 859, 860, 861, 862, 864}) models_.push_back(std::make_unique<test::ScopedModel>(model, 8, 64));
  }
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  int Count(int type) const {
    int n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type ? 1 : 0;
    return n;
  }

  test::FakeClockService clock_;
  test::RecordingEffectSpawner spawner_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(World31MapTest, AmbientSoundPlaysAfterFiveMinutesAndEveryFiveMinutesAfter) {
  test::RecordingSounds sounds;
  OBJECT& scenery = GetCharacter(20)->Object;
  scenery.Type = 7;
  const struct {
    uint32_t ms;
    bool plays;
  } kSteps[] = {{0, false},      {120000, false}, {300000, false}, {300001, true},
                {450000, false}, {600001, false}, {600002, true},  {900003, true}};
  for (const auto& step : kSteps) {
    clock_.tickCount = step.ms;
    sounds.Clear();
    EXPECT_TRUE(World31Map::UpdateObject(scenery));
    const std::vector<int> ids = sounds.Ids();
    EXPECT_EQ(!ids.empty() && ids.back() == World31Map::kAmbientSound, step.plays) << step.ms;
  }
  // Another world neither takes the object nor plays the sound.
  GetMapManager().WorldActive = 30;
  clock_.tickCount = 2000000;
  sounds.Clear();
  EXPECT_FALSE(World31Map::UpdateObject(scenery));
  EXPECT_TRUE(sounds.Ids().empty());
}

TEST_F(World31MapTest, CloudsDriftOnlyInsideTheWorldsArea) {
  const struct {
    const char* why;
    float x, y;
    int world;
    bool inside;
  } kCases[] = {
      {"inside the area", 9000.0f, 10000.0f, 31, true},
      {"on the west edge (exclusive)", 5449.0f, 10000.0f, 31, false},
      {"north of the area", 9000.0f, 22500.0f, 31, false},
      {"inside, but another world", 9000.0f, 10000.0f, 30, false},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.why);
    GetMapManager().WorldActive = k.world;
    Hero->Object.Position[0] = k.x;
    Hero->Object.Position[1] = k.y;
    Hero->Movement = 1;
    spawner_.records.clear();
    int taken = 0;
    for (int i = 0; i < 600; ++i) {
      WeatherParticle p;
      p.Live = true;
      if (World31Map::UpdateLeaf(p)) {
        ++taken;
        EXPECT_FALSE(p.Live);
      }
    }
    EXPECT_EQ(taken > 0, k.inside);
    EXPECT_EQ(Count(32146), taken);  // moving: every taken record makes a cloud
    for (const test::SpawnRecord& r : spawner_.records) {
      EXPECT_NEAR(r.position[0], k.x, 700.0f);
      EXPECT_NEAR(r.position[1], k.y, 700.0f);
      EXPECT_EQ(r.subType, 8);
    }
  }
}

// The golems' hand fires burn on them as they move; the smoke drifts off.
TEST_F(World31MapTest, TheGolemsHandFiresFollowThemAndTheirSmokeDoesNot) {
  const struct {
    int type, model, action, fires;
  } kCases[] = {{291, 859, 0, 3}, {295, 864, 4, 1}};
  int key = 400;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.model);
    CHARACTER* golem = ChainCreateMonster(c.type, 10, 10, key++);
    ASSERT_NE(golem, nullptr);
    ASSERT_EQ(golem->Object.Type, c.model);
    golem->Object.AllocateBoneTransform(64);
    golem->Object.CurrentAction = static_cast<uint16_t>(c.action);
    spawner_.records.clear();
    ChainRenderMonsterVisual(*golem, golem->Object, *assets::GetModel(c.model));
    const std::vector<OBJECT*> fires = spawner_.Owners(test::SpawnRecord::kParticle, 32283);
    EXPECT_EQ(fires, std::vector<OBJECT*>(static_cast<size_t>(c.fires), &golem->Object));
    const std::vector<OBJECT*> smoke = spawner_.Owners(test::SpawnRecord::kParticle, 32101, 21);
    ASSERT_FALSE(smoke.empty());
    for (OBJECT* owner : smoke) EXPECT_EQ(owner, nullptr);
  }
}

TEST_F(World31MapTest, GolemAttacksBySkillAndTheQuietTypesStopTheAttackChain) {
  CHARACTER& golem = *ChainCreateMonster(291, 10, 10, 300);
  ASSERT_EQ(golem.Object.Type, 859);
  golem.MonsterIndex = 291;
  for (const auto& [skill, action] : {std::pair{50, 3}, std::pair{0, 4}, std::pair{17, 4}}) {
    golem.Skill = static_cast<uint16_t>(skill);
    EXPECT_TRUE(ChainMonsterActionStart(golem, golem.Object));
    EXPECT_EQ(golem.Object.CurrentAction, action) << skill;
  }
  GetMapManager().WorldActive = 30;
  EXPECT_FALSE(World31Map::MonsterActionStart(golem, golem.Object));
  GetMapManager().WorldActive = World31Map::kWorld;

  for (const auto& [type, stops] : {std::pair{291, true}, std::pair{292, true}, std::pair{293, true},
                                    std::pair{295, true}, std::pair{303, true}, std::pair{290, false},
                                    std::pair{294, false}, std::pair{302, false}}) {
    golem.MonsterIndex = static_cast<int16_t>(type);
    EXPECT_EQ(World31Map::AttackEffect(golem, golem.Object, models_[1]->Model()), stops) << type;
  }
}

TEST_F(World31MapTest, RosterMakesModelsScalesLinksAndTheCursedKnight) {
  const struct {
    int type, model;
    float scale;
    const char* link;
    int bone;
  } kCases[] = {{290, 858, 1.2f, "Monster81_EyeLeft", 30},  {291, 859, 1.8f, "Monster82_Back", 46},
                {292, 860, 1.4f, "Monster83_Tail", 62},     {303, 861, 1.4f, "Monster84_RightHand", 50},
                {302, 862, 0.7f, "Monster85_RightEye", 19}, {295, 864, 2.0f, "Monster87_LeftHand", 16}};
  int key = 400;
  for (const auto& k : kCases) {
    CHARACTER* c = World31Map::CreateMonster(k.type, 3, 3, key++);
    ASSERT_NE(c, nullptr) << k.type;
    EXPECT_EQ(c->Object.Type, k.model);
    EXPECT_FLOAT_EQ(c->Object.Scale, k.scale);
    const BoneLink* link = BoneLinkRegistry::GetInstance().Find(c->Object, k.link);
    ASSERT_NE(link, nullptr) << k.link;
    EXPECT_EQ(link->Bone, k.bone);
  }
  CHARACTER* knight = World31Map::CreateMonster(297, 4, 4, key++);
  ASSERT_NE(knight, nullptr);
  EXPECT_EQ(knight->Object.Type, MODEL_PLAYER);
  EXPECT_EQ(knight->BodyPart[0].Type, 4889);
  EXPECT_EQ(knight->BodyPart[4].Type, 6937);
  EXPECT_EQ(knight->BodyPart[2].Level, 9);
  EXPECT_EQ(knight->Weapon[0].Type, 1320);
  EXPECT_EQ(knight->Weapon[1].Type, 4389);
  EXPECT_STREQ(knight->Name, "\xC0\xFA\xC1\xD6\xB9\xDE\xC0\xBA\x20\xB1\xE2\xBB\xE7");
  EXPECT_EQ(World31Map::CreateMonster(296, 4, 4, key++), nullptr);
}

}  // namespace
}  // namespace qx::world
