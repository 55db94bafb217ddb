// Thornvale's monsters through the map registry in a recording pool: the
// roster in any world (models, files, scales, links, the ice giant's step
// counter, shadowless eggs), the boss raised in event states 2..4 landing
// at its first skill action, the attack actions by skill in the worlds the
// hooks answer in, the ice giant's shatter once, the knight's spear marking
// a live target only, the 500-unit sound rule for the roster's own models,
// the egg clutch, the rage passes, the emitters' flames, the vertex-light
// rows kept inside their buffer, and the flakes of worlds 57, 58 and 65.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMonsterLoads.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/TerrainHeight.h"
#include "world/character/BoneLinks.h"
#include "world/character/MonsterCreation.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/ThornvaleMap.h"

namespace qx::world {
namespace {

using TALVEN4A::CGM_Thornvale;

// Runs the monster hooks through a full map registry, with loads, clock and spawns replaced by
// recorders. fx_ gathers over a whole test, so a test that counts a later step clears its records
// first.
class ThornvaleMonstersTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::SeedRandom(9);
    // Model() dereferences the registered model without a check, so both ranges together have to
    // cover each model number the roster can give: 922 to 930 and 982 to 985.
    for (int model = 922; model <= 930; ++model) models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 180));
    for (int model = 982; model <= 985; ++model) models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 80));
    process_ = CreateMapProcess();
    kept_ = g_MapProcess;
    // The chain functions are called without a registry, so the test's own one is put in the
    // global and the former one is kept for TearDown.
    g_MapProcess = process_;
    // process_ owns the map; this pointer is good only as long as process_ is.
    map_ = dynamic_cast<CGM_Thornvale*>(process_->GetMap(57));
    GetMapManager().WorldActive = 57;
    // The hero holds the first record, so the monsters take the others.
    Hero->Object.Live = 1;
    // Far from the keys the tests give their monsters (1 and up, 10 and up, 100 and up, 460 and
    // 461), so no monster shares the hero's key.
    Hero->Key = 9999;
  }
  void TearDown() override {
    g_MapProcess = kept_;
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // Creates a monster through the registry and readies it for the visual hooks by setting its
  // index and giving it 180 bone transforms. The type must be one the registry can make, because
  // the result is dereferenced even after the null check has failed.
  CHARACTER& Make(int type, int key) {
    CHARACTER* c = process_->CreateMonster(type, 10, 20, key);
    EXPECT_NE(c, nullptr) << type;
    c->MonsterIndex = static_cast<int16_t>(type);
    c->Object.AllocateBoneTransform(180);
    return *c;
  }
  static assets::BMD& Model(const OBJECT& o) { return *assets::GetModel(o.Type); }
  int Count(test::SpawnRecord::Kind what, int type) const { return fx_.Count(what, type); }
  // A missing link gives -1, which lets the roster test use one comparison for monsters with and
  // without links.
  static int LinkBone(const CHARACTER& c, const char* name) {
    const BoneLink* link = BoneLinkRegistry::GetInstance().Find(c.Object, name);
    return link != nullptr ? link->Bone : -1;
  }

  test::RecordingMonsterLoads loads_;
  test::FakeClockService clock_;
  test::RecordingEffectSpawner fx_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
  std::shared_ptr<MapProcess> process_;
  std::shared_ptr<MapProcess> kept_;
  CGM_Thornvale* map_ = nullptr;
};

TEST_F(ThornvaleMonstersTest, TheRosterIsMadeInAnyWorld) {
  ASSERT_NE(map_, nullptr);
  // The world column is mixed on purpose: 0, 1, 2 and 3 are not Thornvale worlds, yet the monsters
  // must come out with the same model and scale rules.
  const struct {
    int type, world, model;
    float scale;
  } kRows[] = {{454, 57, 922, 1.2f}, {455, 0, 923, 1.7f}, {456, 58, 924, 1.0f}, {457, 3, 925, 1.0f},
               {458, 57, 926, 1.5f}, {459, 57, 927, 2.0f}, {460, 57, 928, 0.3f}, {462, 1, 930, 0.3f},
               {562, 57, 982, 1.9f}, {563, 57, 983, 1.1f}, {564, 57, 984, 1.3f}, {565, 2, 985, 1.8f}};
  int key = 100;
  for (const auto& row : kRows) {
    SCOPED_TRACE(std::to_string(row.type) + " in world " + std::to_string(row.world));
    GetMapManager().WorldActive = row.world;
    loads_.monsterFiles.clear();
    CHARACTER* c = process_->CreateMonster(row.type, 10, 20, key++);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Object.Type, row.model);
    EXPECT_FLOAT_EQ(c->Object.Scale, row.scale);
    // The file number is the model number less 777, so model 922 loads file 145 and model 985
    // loads file 208.
    EXPECT_EQ(loads_.monsterFiles, std::vector<int>{row.model - 777});
    EXPECT_EQ(c->Weapon[0].Type, -1);
    EXPECT_EQ(c->Weapon[1].Type, -1);
    EXPECT_NE(c->Name[0], '\0');
    const bool giant = row.model == 923 || row.model == 982;
    EXPECT_EQ(LinkBone(*c, "GIANT_MAMUD_BIP_TAIL"), giant ? 45 : -1);
    EXPECT_EQ(LinkBone(*c, "GIANT_MAMUD_BIP_SPAIN_3"), giant ? 5 : -1);
    const bool iceGiant = row.model == 924 || row.model == 983;
    EXPECT_EQ(c->Object.AuxTimer.Passes(100), iceGiant);
    if (row.model >= 928 && row.model <= 930) {
      EXPECT_EQ(c->Object.CastShadow, 0);
    }
  }
  // Asked of the map itself and not the registry, so no other map can answer for a type outside
  // the roster.
  EXPECT_EQ(map_->CreateMonster(463, 1, 1, 300), nullptr);
}

TEST_F(ThornvaleMonstersTest, ABossMetDuringTheQuakeStartsRaisedAndLandsAtItsFirstSkill) {
  // State 3 lies in the range 2..4 in which a new boss is raised and a landing is left pending.
  map_->SetState(3, 0);
  CHARACTER& boss = Make(459, 1);
  EXPECT_FLOAT_EQ(boss.Object.Position[2], 1000.0f);
  EXPECT_TRUE(map_->BossRegroundPending());
  boss.MonsterSkill = 36;  // a skill that would otherwise keep its height
  // The pending landing wins over the skill's own rule and is used up by this first action, while
  // the action is still chosen by the skill: 36 gives action 8.
  EXPECT_TRUE(ChainMonsterActionStart(boss, boss.Object));
  EXPECT_FLOAT_EQ(boss.Object.Position[2], GetTerrainHeight(boss.Object.Position[0], boss.Object.Position[1]));
  EXPECT_FALSE(map_->BossRegroundPending());
  EXPECT_EQ(boss.Object.CurrentAction, 8);
  EXPECT_EQ(boss.MonsterSkill, 36) << "the boss keeps its skill";

  map_->SetState(5, 0);
  CHARACTER& later = Make(459, 2);
  EXPECT_FALSE(map_->BossRegroundPending()) << "after state 4 the boss starts on the ground";
  // A height put in by hand, so that keeping it can be told from being set to the terrain height.
  later.Object.Position[2] = 333.0f;
  later.MonsterSkill = 38;
  EXPECT_TRUE(ChainMonsterActionStart(later, later.Object));
  EXPECT_FLOAT_EQ(later.Object.Position[2], 333.0f) << "a skill in 34..42 other than 37 keeps the height";
  EXPECT_EQ(later.Object.CurrentAction, 9);
}

TEST_F(ThornvaleMonstersTest, AttackActionsFollowTheSkillInTheirWorlds) {
  // skillAfter is the skill left once the action has started: 0xFFFF where the hook clears it, or
  // the old value. The two 565 rows differ only in the skill (75 gives action 3, 32 gives action
  // 4), the 455 row keeps its skill, and the last two rows are left untouched because the hook
  // does not answer.
  const struct {
    int type, world;
    uint16_t skill;
    bool handled;
    int action;
    uint16_t skillAfter;
  } kCases[] = {{454, 57, 29, true, 4, 0xFFFF}, {458, 58, 33, true, 4, 0xFFFF}, {455, 65, 29, true, 3, 29},
                {562, 57, 75, true, 4, 0xFFFF}, {565, 57, 75, true, 3, 0xFFFF}, {565, 57, 32, true, 4, 0xFFFF},
                {460, 57, 0, false, 0, 0},      {454, 56, 29, false, 0, 29}};
  int key = 10;
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::to_string(k.type) + " in world " + std::to_string(k.world));
    // Each monster is created in world 57 and only then moved to the row's world, so a difference
    // in the result comes from the action hook and not from creation.
    GetMapManager().WorldActive = 57;
    CHARACTER& c = Make(k.type, key++);
    GetMapManager().WorldActive = k.world;
    c.MonsterSkill = k.skill;
    EXPECT_EQ(map_->MonsterActionStart(&c, &c.Object), k.handled);
    EXPECT_EQ(c.Object.CurrentAction, k.action);
    EXPECT_EQ(c.MonsterSkill, k.skillAfter);
  }
}

TEST_F(ThornvaleMonstersTest, TheIceGiantShattersOnceAndIsNotDrawnDead) {
  test::RecordingMeshDrawTarget draws;
  CHARACTER& giant = Make(456, 1);
  OBJECT& o = giant.Object;
  // Action 6 is the dying action; the giant breaks apart when its visual is first rendered in it.
  o.CurrentAction = 6;
  // Four renders of the same death. A shatter on each would give four of every part and 4 × 96 =
  // 384 splinters.
  for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(map_->RenderMonsterVisual(&giant, &o, &Model(o)));
  for (int part = 597; part <= 602; ++part) EXPECT_EQ(Count(test::SpawnRecord::kEffect, part), 1) << part;
  // Which of the three splinter types appears is left open; only their sum is fixed.
  EXPECT_EQ(Count(test::SpawnRecord::kEffect, 608) + Count(test::SpawnRecord::kEffect, 609) +
                Count(test::SpawnRecord::kEffect, 610),
            96);
  EXPECT_EQ(o.CastShadow, 0);
  // The draw is still reported as handled, so the registry does not fall back to drawing the body
  // in the ordinary way.
  EXPECT_TRUE(process_->RenderObjectMesh(&o, &Model(o), 0));
  EXPECT_TRUE(draws.Draws().empty());
  o.CurrentAction = 0;
  EXPECT_TRUE(process_->RenderObjectMesh(&o, &Model(o), 0));
  EXPECT_EQ(draws.Draws().size(), 8u) << "eight mesh passes alive";
}

TEST_F(ThornvaleMonstersTest, TheSpearMarksOnlyALiveTarget) {
  CHARACTER& knight = Make(458, 1);
  CHARACTER& target = Make(454, 2);
  OBJECT& o = knight.Object;
  o.CurrentAction = 4;
  target.Object.Live = 1;
  // t is the attack timer: at 11 the spear marks, at 9 it does not yet. Index 2 means the target's
  // real index, looked up in the loop, while 450 and -1 are passed on as they are and must mark
  // nobody.
  const struct {
    double t;
    int index;
    bool live;
    uint8_t shock;
  } kCases[] = {{11.0, 2, true, 35}, {9.0, 2, true, 0}, {11.0, 2, false, 0}, {11.0, 450, true, 0}, {11.0, -1, true, 0}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.t);
    // Cleared for each row, since the first row leaves 35 behind and the later ones expect 0.
    target.Object.ShockTicks = 0;
    target.Object.Live = k.live ? 1 : 0;
    knight.TargetIndex = static_cast<int16_t>(k.index == 2 ? GetCharacterIndex(&target) : k.index);
    knight.AttackTimer = {k.t, k.t - 1.0};
    map_->RenderMonsterVisual(&knight, &o, &Model(o));
    EXPECT_EQ(target.Object.ShockTicks, k.shock);
  }
  // The rows above have also spawned effects, so the records are emptied before the joints are
  // counted.
  fx_.records.clear();
  knight.AttackTimer = {5.0, 4.0};
  map_->RenderMonsterVisual(&knight, &o, &Model(o));
  EXPECT_EQ(Count(test::SpawnRecord::kJoint, 440), 3);
  knight.AttackTimer = {12.0, 11.0};
  map_->RenderMonsterVisual(&knight, &o, &Model(o));
  // At 12 the timer jumps to 15. Current and previous are both set, so no step from 12 to 15
  // remains for a later check to see as crossed.
  EXPECT_EQ(knight.AttackTimer.current, 15.0);
  EXPECT_EQ(knight.AttackTimer.previous, 15.0);
  EXPECT_EQ(Count(test::SpawnRecord::kEffect, 443), 1);
}

TEST_F(ThornvaleMonstersTest, SoundsPlayNearTheHeroForTheRostersOwnModels) {
  test::RecordingSounds sounds;
  CHARACTER& walker = Make(454, 1);
  OBJECT& o = walker.Object;
  // Type 967 is not one of the roster's models, whose numbers are 922 to 930 and 982 to 985.
  OBJECT stranger;
  stranger.Type = 967;
  const struct {
    int world;
    float distance;
    int action;
    bool handled;
    std::vector<int> ids;
  } kCases[] = {{57, 100.0f, 3, true, {817}}, {65, 100.0f, 6, true, {765}}, {57, 600.0f, 3, true, {}},
                {56, 100.0f, 3, false, {}}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::to_string(k.world) + " at " + std::to_string(k.distance));
    sounds.Clear();
    GetMapManager().WorldActive = k.world;
    o.Position[0] = Hero->Object.Position[0] + k.distance;
    o.Position[1] = Hero->Object.Position[1];
    o.CurrentAction = static_cast<uint16_t>(k.action);
    EXPECT_EQ(map_->PlayMonsterSound(&o), k.handled);
    EXPECT_EQ(sounds.Ids(), k.ids);
  }
  GetMapManager().WorldActive = 65;
  // At 900 units the distance rule alone would claim this object, so the hook must look at the
  // model before the distance.
  stranger.Position[0] = Hero->Object.Position[0] + 900.0f;
  EXPECT_FALSE(map_->PlayMonsterSound(&stranger)) << "another map's far monster goes on to that map's rules";

  CHARACTER& knight = Make(458, 2);
  // Placed right on the hero, so the distance rule cannot silence it and the two calls test only
  // whether the sound repeats.
  knight.Object.Position[0] = Hero->Object.Position[0];
  knight.Object.Position[1] = Hero->Object.Position[1];
  knight.Object.CurrentAction = 0;
  sounds.Clear();
  map_->PlayMonsterSound(&knight.Object);
  map_->PlayMonsterSound(&knight.Object);
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{823, 823})) << "the knight's armour rattles at every call";
}

// Where the object stood at each body draw.
class BodySpots final : public assets::IMeshDrawTarget {
 public:
  explicit BodySpots(const OBJECT& o) : o_(o) { assets::SetMeshDrawTarget(this); }
  ~BodySpots() override { assets::SetMeshDrawTarget(nullptr); }
  void DrawMesh(assets::BMD&, int32_t, int32_t, float, int32_t, float, float, float, int32_t) override {}
  void DrawBody(assets::BMD&, int32_t, float, int32_t, float, float, float, int32_t, int32_t) override {
    spots.emplace_back(o_.Position[0], o_.Position[1]);
  }
  void SetBatchColor(float, float, float, float) override {}
  std::vector<std::pair<float, float>> spots;

 private:
  const OBJECT& o_;
};

TEST_F(ThornvaleMonstersTest, AnEggIsDrawnAsAClutchAndTheBossShowsItsRage) {
  // The second number is the spacing of the clutch: 60 units for egg 460 and 100 for egg 461.
  for (const auto& egg : {std::pair{460, 60.0f}, std::pair{461, 100.0f}}) {
    SCOPED_TRACE(egg.first);
    CHARACTER& c = Make(egg.first, egg.first);
    const float x = c.Object.Position[0], y = c.Object.Position[1];
    BodySpots spots(c.Object);
    EXPECT_TRUE(process_->RenderObjectMesh(&c.Object, &Model(c.Object), 0));
    const float d = egg.second;
    // The order counts as well: with a spacing of 60 the draws are at (x + 60, y), (x + 60, y +
    // 60) and last at the egg's own spot.
    EXPECT_EQ(spots.spots, (std::vector<std::pair<float, float>>{{x + d, y}, {x + d, y + d}, {x, y}}));
    EXPECT_EQ(c.Object.Position[0], x) << "back at its own spot";
    EXPECT_EQ(c.Object.Position[1], y);
  }

  // Installed only after the loop, when the last BodySpots has released the draw target.
  test::RecordingMeshDrawTarget draws;
  CHARACTER& boss = Make(459, 2);
  const auto emblem = [&] {
    for (const test::RecordedPass& p : draws.Draws())
      if (p.texture == 32277) return true;
    return false;
  };
  // Twenty updates, so that particles which do not appear on every frame still show up. The
  // records are cleared first, so each call counts its own run.
  const auto glow = [&](int type) {
    fx_.records.clear();
    for (int frame = 0; frame < 20; ++frame) map_->UpdateMonsterVisual(&boss.Object, &Model(boss.Object));
    return Count(test::SpawnRecord::kParticle, type);
  };
  draws.passes.clear();
  process_->RenderObjectMesh(&boss.Object, &Model(boss.Object), 0);
  EXPECT_FALSE(emblem());
  map_->SetState(11, 3);
  draws.passes.clear();
  process_->RenderObjectMesh(&boss.Object, &Model(boss.Object), 0);
  EXPECT_TRUE(emblem()) << "level 3 shows the emblem";
  // Each call makes its own run of twenty frames, one for each of the three glow types.
  EXPECT_EQ(glow(32386) + glow(32387) + glow(32388), 0) << "but no rage glow";
  map_->SetState(11, 7);
  EXPECT_GT(glow(32394), 0) << "level 7 adds fire at the two bones";
  // Reads the records of the glow call just above. An even count fits fire that is always spawned
  // in pairs, one at each bone.
  EXPECT_EQ(Count(test::SpawnRecord::kParticle, 32394) % 2, 0);
}

TEST_F(ThornvaleMonstersTest, TheGiantSmokesAtItsLinksAndTheBossGlowsInAnyWorld) {
  CHARACTER& giant = Make(455, 1);
  giant.Object.CurrentAction = 6;
  // The hook adds the smoke but returns false, so the object's ordinary update is not cut short.
  EXPECT_FALSE(map_->UpdateMonsterVisual(&giant.Object, &Model(giant.Object))) << "the walk goes on";
  std::vector<int> subs;
  for (const test::SpawnRecord& r : fx_.records)
    if (r.what == test::SpawnRecord::kParticle && r.type == 32101) subs.push_back(r.subType);
  // The whole list is compared, so the order of the sub types 53 and 3 is part of the check, and
  // so is the number of smokes, six in one update.
  EXPECT_EQ(subs, (std::vector<int>{53, 3, 53, 3, 53, 3})) << "one smoke at each tail and spine link";

  test::RecordingSounds sounds;
  // World 1 is not one of Thornvale's. The visual hook still answers for the boss there, while the
  // sound and action hooks do not.
  GetMapManager().WorldActive = 1;
  CHARACTER& boss = Make(459, 2);
  // The boss stands on the hero, so the silence checked below comes from the world and not from
  // the distance.
  boss.Object.Position[0] = Hero->Object.Position[0];
  boss.Object.Position[1] = Hero->Object.Position[1];
  boss.Object.CurrentAction = 3;
  fx_.records.clear();
  EXPECT_TRUE(map_->RenderMonsterVisual(&boss, &boss.Object, &Model(boss.Object)));
  EXPECT_GE(Count(test::SpawnRecord::kSprite, 32002), 3) << "its glow outside its worlds";
  EXPECT_FALSE(map_->PlayMonsterSound(&boss.Object));
  EXPECT_FALSE(map_->MonsterActionStart(&boss, &boss.Object));
  EXPECT_TRUE(sounds.Ids().empty()) << "but no sound and no skill action";
}

TEST_F(ThornvaleMonstersTest, EmittersFlameAndTheLightRowsStayInTheirBuffer) {
  OBJECT flame;
  flame.Type = 80;
  flame.Scale = 1.5f;
  // The emitter is rendered without a model, so this path must not touch the model pointer.
  EXPECT_TRUE(map_->RenderObjectVisual(&flame, nullptr));
  ASSERT_EQ(fx_.records.size(), 2u);
  EXPECT_EQ(fx_.records[1].type, 32394);
  EXPECT_FLOAT_EQ(fx_.records[1].light[0], 0.7f) << "object 80 burns red";
  EXPECT_FLOAT_EQ(fx_.records[1].scale, 1.5f);
  OBJECT stone;
  // Type 71 is no emitter: the hook returns false and leaves the object to the ordinary rendering.
  stone.Type = 71;
  EXPECT_FALSE(map_->RenderObjectVisual(&stone, nullptr));

  test::RecordingMeshDrawTarget draws;
  assets::BMD m;
  m.Meshs.resize(2);
  m.NumMeshs = 300;  // more than the mesh list and the buffer hold
  // The first mesh asks for far more light levels than expected and the second for a negative
  // number; both counts come from the model and must be limited before they are used to fill a
  // row.
  m.Meshs[0].NumVertices = 32000;
  m.Meshs[1].NumVertices = -5;
  OBJECT rock;
  rock.Type = 8;
  EXPECT_TRUE(map_->RenderObjectMesh(&rock, &m, 0));
  // The last entry of the first row holds 0.5, so the row is filled up to its end and the count of
  // 32000 is cut there.
  EXPECT_FLOAT_EQ(assets::VertexLightLevels[0][assets::kMaxMeshVertices - 1], 0.5f);
  EXPECT_FLOAT_EQ(rock.Light[0], 1.0f);
  EXPECT_EQ(draws.Draws().size(), 1u);
}

TEST_F(ThornvaleMonstersTest, FlakesFallAroundTheHeroInWorldsFiftySevenFiftyEightAndSixtyFive) {
  // Moved away from the origin, so a flake within 800 units (4200 to 5800) must have been placed
  // relative to the hero.
  Hero->Object.Position[0] = 5000.0f;
  for (int world : {57, 58, 65}) {
    SCOPED_TRACE(world);
    GetMapManager().WorldActive = world;
    WeatherParticle flake;
    EXPECT_TRUE(ChainCreateWeather(flake, 0));
    EXPECT_EQ(flake.Type, 30377);
    EXPECT_GE(flake.Scale, 3.0f);
    EXPECT_LE(flake.Scale, 12.0f);
    EXPECT_NEAR(flake.Position[0], 5000.0f, 800.0f);
    EXPECT_LE(flake.Angle[0], -50.0f);
    EXPECT_LT(flake.Velocity[2], 0.0f) << "it falls";
  }
  GetMapManager().WorldActive = 56;
  WeatherParticle none;
  // Asked of the map directly, because through the chain another module could answer for world 56.
  EXPECT_FALSE(map_->CreateWeatherParticle(none));
}

}  // namespace
}  // namespace qx::world
