// World 31's module on a fake clock: the world's ambient sound every five
// minutes, the clouds only inside the world's area, the golem's attack by
// skill, the attack-effect stop, the roster with its links and the cursed
// knight, the golem's ground blow reaching only players some way off, the
// poison golem's scrolling mesh passes, and the bee's and the poison
// golem's effects paced to logic ticks whatever the frame rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "platform/Random.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterModelIds.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/World31Map.h"

namespace qx::world {
namespace {

// Checks World 31's static functions, some called directly and some through the shared chains that
// the game's modules hang on. Time reaches the code by three routes, and each test sets the one it
// needs: the fake tick count for the ambient sound, WorldTimeMs for scrolling and pulsing meshes,
// and the frame clock for effects paced by logic ticks. Spawned effects, sounds and mesh passes
// are recorded and compared with tables of expected values.
class World31MapTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::SeedRandom(11);
    // The ambient timer is static and outlives a test, so it must start afresh here or the times
    // in the sound test would not add up.
    World31Map::ResetAmbientClock();
    GetMapManager().WorldActive = World31Map::kWorld;
    // Tests reach these by position, so the order matters: 1 is 859, 2 is 860, 3 is 861 and 5 is
    // 864.
    for (int model : {858, 859, 860, 861, 862, 864}) models_.push_back(std::make_unique<test::ScopedModel>(model, 8, 64));
  }
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // Counts by number alone, whatever the kind of the record.
  int Count(int type) const {
    int n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type ? 1 : 0;
    return n;
  }

  // As a member it is built before SetUp runs, so the fake clock already exists when the ambient
  // timer is reset.
  test::FakeClockService clock_;
  test::RecordingEffectSpawner spawner_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(World31MapTest, AmbientSoundPlaysAfterFiveMinutesAndEveryFiveMinutesAfter) {
  test::RecordingSounds sounds;
  OBJECT& scenery = GetCharacter(20)->Object;
  scenery.Type = 7;
  // More than 300000 ms must pass, counted from the last time the sound played. It plays at
  // 300001, so 600001 is exactly 300000 later and silent, while 600002 plays and the next is due
  // at 900003.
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
    // The empty test guards back(). Only the last sound is compared, so others may come before it.
    EXPECT_EQ(!ids.empty() && ids.back() == World31Map::kAmbientSound, step.plays) << step.ms;
  }
  // Another world neither takes the object nor plays the sound.
  GetMapManager().WorldActive = 30;
  // Over 1000000 ms after the last sound, so only the other world can explain the silence.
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
    // The hero has to be moving for the count below to hold, where each record taken makes one
    // cloud.
    Hero->Movement = 1;
    spawner_.records.clear();
    int taken = 0;
    // Not every call has to take its record. Inside the area at least one in 600 must be taken,
    // outside it none at all.
    for (int i = 0; i < 600; ++i) {
      WeatherParticle p;
      p.Live = true;
      if (World31Map::UpdateLeaf(p)) {
        ++taken;
        // A taken record is ended, since the cloud appears in its place.
        EXPECT_FALSE(p.Live);
      }
    }
    EXPECT_EQ(taken > 0, k.inside);
    EXPECT_EQ(Count(32146), taken);  // moving: every taken record makes a cloud
    for (const test::SpawnRecord& r : spawner_.records) {
      // Each cloud appears within 700 units of the hero on either axis, so the clouds keep to the
      // view as he moves.
      EXPECT_NEAR(r.position[0], k.x, 700.0f);
      EXPECT_NEAR(r.position[1], k.y, 700.0f);
      EXPECT_EQ(r.subType, 8);
    }
  }
}

// The golems' hand fires burn on them as they move; the smoke drifts off.
TEST_F(World31MapTest, TheGolemsHandFiresFollowThemAndTheirSmokeDoesNot) {
  const struct {
    // The last column is the number of hand fires in one call: three for 859 in action 0, one for
    // 864 in action 4.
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
    // The expected list repeats the golem's own address, so one comparison checks both the number
    // of fires and their owner.
    EXPECT_EQ(fires, std::vector<OBJECT*>(static_cast<size_t>(c.fires), &golem->Object));
    const std::vector<OBJECT*> smoke = spawner_.Owners(test::SpawnRecord::kParticle, 32101, 21);
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(smoke.empty());
    for (OBJECT* owner : smoke) EXPECT_EQ(owner, nullptr);
  }
}

TEST_F(World31MapTest, GolemAttacksBySkillAndTheQuietTypesStopTheAttackChain) {
  CHARACTER& golem = *ChainCreateMonster(291, 10, 10, 300);
  ASSERT_EQ(golem.Object.Type, 859);
  golem.MonsterIndex = 291;
  // Skill 50 alone leads to action 3 here. 0 and 17 stand for the rest, which fall to action 4.
  for (const auto& [skill, action] : {std::pair{50, 3}, std::pair{0, 4}, std::pair{17, 4}}) {
    golem.Skill = static_cast<uint16_t>(skill);
    EXPECT_TRUE(ChainMonsterActionStart(golem, golem.Object));
    EXPECT_EQ(golem.Object.CurrentAction, action) << skill;
  }
  GetMapManager().WorldActive = 30;
  // Called directly, so the false answer is this module's own and not that of another in the
  // chain.
  EXPECT_FALSE(World31Map::MonsterActionStart(golem, golem.Object));
  GetMapManager().WorldActive = World31Map::kWorld;

  // The stopping types are a set and not a range: 294 lies between 293 and 295 and 302 just below
  // 303, yet neither stops the chain.
  for (const auto& [type, stops] : {std::pair{291, true}, std::pair{292, true}, std::pair{293, true},
                                    std::pair{295, true}, std::pair{303, true}, std::pair{290, false},
                                    std::pair{294, false}, std::pair{302, false}}) {
    // Only the index changes while the object keeps model 859, so the answer must depend on the
    // index.
    golem.MonsterIndex = static_cast<int16_t>(type);
    EXPECT_EQ(World31Map::AttackEffect(golem, golem.Object, models_[1]->Model()), stops) << type;
  }
}

TEST_F(World31MapTest, RosterMakesModelsScalesLinksAndTheCursedKnight) {
  // Type and model numbers do not run side by side: 303 makes model 861 and 302 makes 862. Each
  // row also names one bone link to check.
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
    // Links are looked up by object and name, so creation must have registered them for this very
    // object.
    const BoneLink* link = BoneLinkRegistry::GetInstance().Find(c->Object, k.link);
    ASSERT_NE(link, nullptr) << k.link;
    EXPECT_EQ(link->Bone, k.bone);
  }
  CHARACTER* knight = World31Map::CreateMonster(297, 4, 4, key++);
  ASSERT_NE(knight, nullptr);
  // The knight wears the player model, so his looks come from the equipment slots checked below
  // and not from a monster model.
  EXPECT_EQ(knight->Object.Type, MODEL_PLAYER);
  // Helm to boots behind the head slot, which the look step leaves without a
  // head under this helm; he is darkened as an outlaw and scaled by class.
  EXPECT_EQ(knight->BodyPart[1].Type, 4889);
  EXPECT_EQ(knight->BodyPart[5].Type, 6937);
  EXPECT_EQ(knight->BodyPart[3].Level, 9);
  EXPECT_EQ(knight->BodyPart[0].Type, -1);
  EXPECT_EQ(knight->PKLevel, 6);
  EXPECT_GT(knight->Object.Scale, 0.0f);
  EXPECT_EQ(knight->Weapon[0].Type, 1320);
  EXPECT_EQ(knight->Weapon[1].Type, 4389);
  // Compared as raw bytes, so the encoding of this source file plays no part.
  EXPECT_STREQ(knight->Name, "\xC0\xFA\xC1\xD6\xB9\xDE\xC0\xBA\x20\xB1\xE2\xBB\xE7");
  // 296 lies between the golem's 295 and the knight's 297 and makes nothing.
  EXPECT_EQ(World31Map::CreateMonster(296, 4, 4, key++), nullptr);
}

TEST_F(World31MapTest, ThePoisonGolemScrollsItsBodyAndTakesChromeWhenAsked) {
  CHARACTER& golem = *World31Map::CreateMonster(293, 5, 5, 500);
  OBJECT& o = golem.Object;
  ASSERT_EQ(o.Type, 861);
  assets::BMD& m = models_[3]->Model();
  // Differs from the object's 1.4, so the scale check at the end can tell which of the two was
  // taken.
  m.ModelScale = 1.7f;
  client::WorldTimeMs = 2500.0;  // scroll (2500 % 10000) * 0.0002 = 0.5
  struct Pass {
    int mesh, flags, texture, stream;
  };
  // The passes are compared in order: mesh 1 first, then 0, then 2. Without the flag there are
  // four passes. With it each mesh gets a chrome pass after its plain one, which for mesh 1 takes
  // the place of the pass with flags 66, and that makes six.
  const struct {
    int flag;
    std::vector<Pass> passes;
  } cases[] = {
      {0, {{1, 2, -1, 1}, {1, 66, -1, 1}, {0, 2, -1, 255}, {2, 2, -1, 2}}},
      {1,
       {{1, 2, -1, 1}, {1, 68, assets::BITMAP_CHROME, 1}, {0, 2, -1, 255}, {0, 68, assets::BITMAP_CHROME, 255}, {2, 2, -1, 2},
        {2, 68, assets::BITMAP_CHROME, 2}}},
  };
  for (const auto& c : cases) {
    test::RecordingMeshDrawTarget draws;
    // Light and scale are set again for every case, since a chrome pass changes the object's scale
    // and would affect a later case.
    m.SetBodyLight(0.5f, 0.5f, 0.5f);
    o.Scale = 1.4f;
    ASSERT_TRUE(World31Map::RenderMonsterMesh(o, m, c.flag));
    const std::vector<test::RecordedPass> made = draws.Draws();
    ASSERT_EQ(made.size(), c.passes.size()) << c.flag;
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(made[i].mesh, c.passes[i].mesh) << c.flag << " pass " << i;
      EXPECT_EQ(made[i].flags, c.passes[i].flags) << c.flag << " pass " << i;
      EXPECT_EQ(made[i].texture, c.passes[i].texture) << c.flag << " pass " << i;
      EXPECT_EQ(made[i].streamMesh, c.passes[i].stream) << c.flag << " pass " << i;
    }
    // The scrolling mesh in the green of the golem's poison.
    const float q = std::min(std::sin(2500.0f * 0.0012f) * 0.8f + 1.3f, 1.3f);
    // At 2500 ms the sine is sin(3), about 0.141, so 0.141 * 0.8 + 1.3 is about 1.41 and the cap
    // brings q to 1.3. Green is then 1.3 * 0.5 = 0.65 without the flag and 1.3 with it, and red is
    // a tenth of that.
    const float base = c.flag != 0 ? 1.0f : 0.5f;
    EXPECT_NEAR(made[0].color[0], 0.1f * q * base, 1e-5f) << c.flag;
    EXPECT_NEAR(made[0].color[1], q * base, 1e-5f) << c.flag;
    EXPECT_FLOAT_EQ(made[0].u, 0.5f);
    EXPECT_FLOAT_EQ(made[0].v, 0.5f);
    const auto plain = std::find_if(made.begin(), made.end(), [](const test::RecordedPass& p) {
      return p.mesh == 0 && p.flags == 2;
    });
    // With the same sine this is 0.141 * 0.2 + 0.8, about 0.83.
    EXPECT_NEAR(plain->alpha, std::sin(2500.0f * 0.0012f) * 0.2f + 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(plain->color[0], 0.5f) << "the body light is back for the plain mesh";
    // The plain pass of mesh 2 blends mesh 2 itself, while the chrome pass that ends the other
    // case uses the object's own value.
    EXPECT_EQ(made.back().blendMesh, c.flag != 0 ? o.BlendMesh : 2);
    // The model is shared by all its monsters, so the stream set for meshes 1 and 2 must be put
    // back or it would leak into the next draw.
    EXPECT_EQ(m.StreamMesh, 255);
    EXPECT_FLOAT_EQ(m.BodyLight[0], 0.5f);
    EXPECT_FLOAT_EQ(o.Scale, c.flag != 0 ? 1.7f : 1.4f) << "the chrome pass takes the model's scale";
  }
}

TEST_F(World31MapTest, TheElderDrawsItsWingsGlowsAndPattern) {
  CHARACTER& elder = *World31Map::CreateMonster(295, 5, 5, 550);
  OBJECT& o = elder.Object;
  ASSERT_EQ(o.Type, 864);
  assets::BMD& m = models_[5]->Model();
  // 0.4 differs from the 1.0 and 0.75 of the glowing passes, so the red value of a pass tells
  // which light it was drawn with.
  m.SetBodyLight(0.4f, 0.4f, 0.4f);
  // Starts half transparent, so the opaque wings and the final alpha of 1 can only come from the
  // draw.
  o.Alpha = 0.5f;
  client::WorldTimeMs = 0.0;
  test::RecordingMeshDrawTarget draws;
  ASSERT_TRUE(World31Map::RenderMonsterMesh(o, m, 0));
  using K = test::RecordedPass::Kind;
  // One body pass and seven mesh passes, in drawing order. Mesh 5 is drawn twice, first with
  // texture 32245 and then with -1 in the texture column, and the pattern goes over mesh 0 last.
  const struct {
    K kind;
    int mesh, flags, blendMesh, texture;
    float r;
  } expected[] = {
      {K::kBody, 5, 2, o.BlendMesh, -1, 0.4f},   // the body without its wings
      {K::kMesh, 5, 2, -1, 32245, 0.4f},         // the wings, opaque
      {K::kMesh, 5, 2, -1, -1, 0.4f},
      {K::kMesh, 4, 68, o.BlendMesh, -1, 1.0f},  // the glowing mesh
      {K::kMesh, 0, 68, o.BlendMesh, -1, 0.75f}, {K::kMesh, 1, 68, o.BlendMesh, -1, 0.75f},
      {K::kMesh, 3, 68, o.BlendMesh, -1, 0.75f},
      {K::kMesh, 0, 2, 0, 32244, 0.75f},         // the pattern
  };
  const std::vector<test::RecordedPass> made = draws.Draws();
  // Stops the test on a wrong count, because the loop indexes the expected table by the passes
  // made.
  ASSERT_EQ(made.size(), std::size(expected));
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i].kind, expected[i].kind) << i;
    EXPECT_EQ(made[i].mesh, expected[i].mesh) << i;
    EXPECT_EQ(made[i].flags, expected[i].flags) << i;
    EXPECT_EQ(made[i].blendMesh, expected[i].blendMesh) << i;
    EXPECT_EQ(made[i].texture, expected[i].texture) << i;
    EXPECT_FLOAT_EQ(made[i].color[0], expected[i].r) << i;
  }
  EXPECT_FLOAT_EQ(made[1].alpha, 1.0f);
  EXPECT_FLOAT_EQ(made.back().light, 0.6f) << "sin(0) * 0.3 + 0.6";
  EXPECT_FLOAT_EQ(o.Alpha, 1.0f);
  EXPECT_FLOAT_EQ(m.BodyLight[0], 0.4f) << "the body light is restored";
}

TEST_F(World31MapTest, TheBeeAndThePoisonGolemSpawnByLogicTicksNotByFrames) {
  test::FakeClockSource source;
  // Makes the recorder keep paced spawns only on logic ticks, which is what lets the spark count
  // be compared with the tick count.
  spawner_.pacedOnTicksOnly = true;
  CHARACTER& bee = *World31Map::CreateMonster(292, 5, 5, 600);
  CHARACTER& golem = *World31Map::CreateMonster(293, 7, 7, 601);
  // Plays 2000 ms of frames of the given length, 200 frames at 10 ms or 50 at 40 ms, and returns
  // how many of them were logic ticks. It clears the records first, so they hold this run alone.
  const auto run = [&](double frameMs, int action, CHARACTER& c, assets::BMD& model) {
    // Drops time left from the run before, which could otherwise bring a tick early and spoil the
    // count.
    client::ResetFrameClock();
    spawner_.records.clear();
    int ticks = 0;
    for (double elapsed = 0.0; elapsed < 2000.0; elapsed += frameMs) {
      source.Advance(frameMs);
      // The order matters: the source moves first, the frame clock then reads it, and the cached
      // tick factor is dropped so that the drawing below does not use the last frame's value.
      client::SDKChrono::Instance().Tick();
      client::InvalidateTickFactorCache();
      ticks += client::SDKChrono::Instance().IsLogicTick() ? 1 : 0;
      // Action and frame are set again each time, so the monster holds the same pose through the
      // run and only the clock varies.
      c.Object.CurrentAction = static_cast<uint16_t>(action);
      c.Object.AnimationFrame = 4.0f;
      World31Map::RenderMonsterVisual(c, c.Object, model);
    }
    return ticks;
  };
  for (double frameMs : {10.0, 40.0}) {
    const int ticks = run(frameMs, 4, bee, models_[2]->Model());
    // Spawning by frames would give 400 sparks at 10 ms and 100 at 40 ms. Tied to ticks, the
    // number follows the time passed.
    EXPECT_EQ(Count(32054), 2 * ticks) << frameMs << " ms frames: two sparks a tick";
    for (int action : {3, 4, 2}) {
      run(frameMs, action, golem, models_[3]->Model());
      for (const test::SpawnRecord& r : spawner_.records) {
        // Sprites are exempt from the rule. Every other kind the golem makes must be marked as
        // paced.
        if (r.what != test::SpawnRecord::kSprite) {
          EXPECT_TRUE(r.paced) << frameMs << " action " << action << ": " << r.type;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qx::world
