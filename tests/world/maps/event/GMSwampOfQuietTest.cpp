// The marsh module of world 56 through the world module chains: its
// monsters, the 500-unit sound rule and the boss's silent answer, the Sapi
// claw trails' frame window, the actions server skills start, the shadow
// rook's fading death pass, the one-time shadow break-apart, the Napin
// strikes and the hidden marsh objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "assets/GameDataTables.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "tests/support/RecordingBlurPool.h"
#include "tests/support/ParticleOwnerChecks.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/maps/event/FortMonsterLoads.h"
#include "world/character/CharacterEffectServices.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/GMSwampOfQuiet.h"

namespace qx::world {
namespace {

// Animation frames, actions and timers are written by hand, one marsh hook is called, and the
// recorders show what that single step spawned, drew, trailed or played. The fixture enters the
// marsh world with the hero live, and Create sets each monster on the hero's position so that
// distance rules start at zero. The recorders keep adding up between calls, so tests clear them
// before a step they want to judge alone. Direct GMSwampOfQuiet calls are used where the module's
// own true or false matters.
class SwampOfQuietMapTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    assets::ClearGameDataTables();
    client::SeedRandom(3);
    for (int model : {913, 914, 915, 916, 917, 918, 919, 920, 921, 969, 978, 979, 980})
      models_.push_back(std::make_unique<test::ScopedModel>(model, 10, 130));
    ResetWorldModuleHooks();
    Hero->Object.Live = 1;
    GetMapManager().WorldActive = GMSwampOfQuiet::kWorld;
  }
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // Gives the monster 130 bone transforms, the same count the fixture's models are built with, and
  // moves it onto the hero. Null for an unknown type is passed on to the caller.
  CHARACTER* Create(int type, int key) {
    CHARACTER* c = ChainCreateMonster(type, 10, 20, key);
    if (c != nullptr) {
      c->Object.AllocateBoneTransform(130);
      std::copy(Hero->Object.Position, Hero->Object.Position + 3, c->Object.Position);
    }
    return c;
  }

  test::FortMonsterLoads loads_;
  test::RecordingEffectSpawner spawner_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(SwampOfQuietMapTest, TheMarshMonstersComeWithTheirScalesWeaponsAndCounters) {
  const struct {
    int type, model;
    float scale;
    bool counter, weaponsCleared;
  } kCases[] = {{441, 913, 1.0f, false, true},  {446, 918, 1.3f, false, true}, {449, 921, 0.95f, false, true},
                {557, 978, 1.5f, false, true},  {560, 978, 1.5f, false, true}, {558, 979, 1.1f, false, true},
                {559, 980, 1.56f, true, true},  {561, 969, 1.5f, true, false}};
  int key = 100;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    GetMapManager().WorldActive = 3;  // any world
    CHARACTER* made = Create(c.type, key++);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object.Type, c.model);
    EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
    // The counter flag of the table means that the timer starts at 100; without it the timer
    // starts at 0.
    EXPECT_DOUBLE_EQ(made->Object.AuxTimer.current, c.counter ? 100.0 : 0.0);
    // A false flag, as for 561, means that the weapon is not checked, not that it has to be
    // present.
    if (c.weaponsCleared) {
      EXPECT_EQ(made->Weapon[0].Type, -1);
    }
    EXPECT_NE(made->Name[0], '\0');
  }
  // Model 913 is opened under its number less 777, which is 136. Just the first load is compared.
  EXPECT_EQ(loads_.files.front(), 913 - 777);
  EXPECT_EQ(ChainCreateMonster(450, 10, 20, key), nullptr);
}

TEST_F(SwampOfQuietMapTest, SoundsPlayWithinReachAndTheBossAnswersSilently) {
  test::RecordingSounds sounds;
  CHARACTER* pawn = Create(444, 100);
  pawn->Object.CurrentAction = 3;
  CharacterEffectServices().PlayWorldModuleMonsterSound(pawn->Object);
  pawn->Object.CurrentAction = 6;
  CharacterEffectServices().PlayWorldModuleMonsterSound(pawn->Object);
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{791, 794}));

  sounds.Clear();
  CHARACTER* boss = Create(561, 101);
  boss->Object.CurrentAction = 3;
  EXPECT_TRUE(GMSwampOfQuiet::PlayMonsterSound(boss->Object)) << "the boss has no sound but is handled";
  pawn->Object.Position[0] += 500.5f;
  pawn->Object.CurrentAction = 3;
  EXPECT_TRUE(GMSwampOfQuiet::PlayMonsterSound(pawn->Object));
  EXPECT_TRUE(sounds.Ids().empty());
  OBJECT stranger;
  stranger.Type = 905;
  std::copy(pawn->Object.Position, pawn->Object.Position + 3, stranger.Position);
  EXPECT_TRUE(GMSwampOfQuiet::PlayMonsterSound(stranger)) << "the reach is tested before the model";
  // Back within reach, the same model 905 is answered false, so the true above came from the
  // distance alone. Height needs no copying, since both monsters were placed at the hero's.
  stranger.Position[0] = boss->Object.Position[0];
  stranger.Position[1] = boss->Object.Position[1];
  EXPECT_FALSE(GMSwampOfQuiet::PlayMonsterSound(stranger));
  GetMapManager().WorldActive = 55;
  EXPECT_FALSE(GMSwampOfQuiet::PlayMonsterSound(boss->Object));
}

TEST_F(SwampOfQuietMapTest, TheNapinStrikesLandAheadOfThemOnceInTheirFrameWindow) {
  // The models play at 0.25 a frame: the strike frame opens one step.
  const struct {
    int type;
    int action;
    float open;  // first frame of the strike
    float reach;
    int bolt;  // the strike's own effect, 0 none
  } kCases[] = {{447, 4, 7.2f, 250.0f, 606}, {449, 3, 5.5f, 150.0f, 0}, {558, 4, 5.5f, 150.0f, 0}};
  int key = 100;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    CHARACTER* napin = Create(c.type, key++);
    ASSERT_NE(napin, nullptr);
    OBJECT& o = napin->Object;
    o.CurrentAction = static_cast<uint16_t>(c.action);
    assets::BMD& m = *assets::GetModel(o.Type);
    // One frame lies just before the window and the other a full step past its opening. For 447
    // that is 7.19 and 7.45, both silent, while 7.4 below strikes. A window one step wide is what
    // lets the strike land once in each swing.
    for (float frame : {c.open - 0.01f, c.open + 0.25f}) {
      spawner_.records.clear();
      o.AnimationFrame = frame;
      GMSwampOfQuiet::UpdateMonsterVisual(o, m);
      EXPECT_TRUE(spawner_.records.empty()) << "frame " << frame;
    }
    spawner_.records.clear();
    o.AnimationFrame = c.open + 0.2f;
    // The answer is false although effects were spawned, so the hook does not claim the update for
    // itself.
    EXPECT_FALSE(GMSwampOfQuiet::UpdateMonsterVisual(o, m));
    int craters = 0, stones = 0, bolts = 0;
    for (const test::SpawnRecord& r : spawner_.records) {
      if (r.what != test::SpawnRecord::kEffect) continue;
      if (r.type == 32240) {
        ++craters;
        EXPECT_FLOAT_EQ(r.scale, 1.5f) << "a wide crater";
        // Ahead is toward smaller y for these monsters: 250 units for 447 and 150 for the other
        // two.
        EXPECT_FLOAT_EQ(r.position[1], o.Position[1] - c.reach) << "ahead of the Napin";
      }
      // Type 447 is left out, so no size is claimed for its effect 32279.
      if (r.type == 32279 && c.type != 447) {
        EXPECT_FLOAT_EQ(r.scale, 0.1f) << "a small shock wave";
      }
      stones += r.type == 354 ? 1 : 0;
      if (r.type == c.bolt) {
        ++bolts;
        EXPECT_FLOAT_EQ(r.position[2], o.Position[2] + 100.0f) << "the bolt strikes from above";
      }
    }
    EXPECT_EQ(craters, 1);
    EXPECT_EQ(stones, 20);
    EXPECT_EQ(bolts, c.bolt != 0 ? 1 : 0);
  }
}

TEST_F(SwampOfQuietMapTest, TheSapiClawTrailsStopAfterTheirFrameWindow) {
  test::RecordingBlurPool blurs;
  CHARACTER* sapi = Create(441, 100);
  OBJECT& o = sapi->Object;
  o.CurrentAction = 3;
  const struct {
    float frame;
    // Both ends of the window belong to it: 6.0 and 7.6 leave trails, 5.9 and 7.61 do not.
    bool trails;
  } kCases[] = {{5.9f, false}, {6.0f, true}, {7.6f, true}, {7.61f, false}};
  for (const auto& k : kCases) {
    blurs.points.clear();
    o.AnimationFrame = k.frame;
    ChainUpdateMonsterMove(*sapi, o, *assets::GetModel(913));
    EXPECT_EQ(blurs.points.size(), k.trails ? 50u : 0u) << "frame " << k.frame << ": ten steps of five pairs";
  }
  o.CurrentAction = 2;
  // Frame 7.0 lies inside the window, so the missing trail is due to the action alone.
  o.AnimationFrame = 7.0f;
  blurs.points.clear();
  ChainUpdateMonsterMove(*sapi, o, *assets::GetModel(913));
  EXPECT_TRUE(blurs.points.empty()) << "walking";
}

TEST_F(SwampOfQuietMapTest, ServerSkillsChooseTheAttackAndAreUsedUp) {
  // The same number can start different actions: 73 gives action 3 for type 557 but 4 for 558. For
  // the boss, 237 and 496 give 8, 38 gives 4, and the other two numbers tried give 3.
  const struct {
    int type;
    int skill;
    bool current;  // the boss follows its current skill, the others the server's skill number
    int action;
  } kCases[] = {{561, 237, true, 8}, {561, 496, true, 8}, {561, 38, true, 4}, {561, 9, true, 3},
                {561, 1, true, 3},   {557, 72, false, 4}, {557, 73, false, 3}, {558, 73, false, 4},
                {559, 74, false, 4}, {559, 72, false, 3}};
  int key = 100;
  for (const auto& k : kCases) {
    SCOPED_TRACE(::testing::Message() << "type " << k.type << " skill " << k.skill);
    CHARACTER* c = Create(k.type, key++);
    if (k.current) c->Skill = static_cast<uint16_t>(k.skill);
    else c->MonsterSkill = static_cast<uint16_t>(k.skill);
    c->Object.CurrentAction = 0;
    EXPECT_TRUE(ChainMonsterActionStart(*c, c->Object));
    EXPECT_EQ(c->Object.CurrentAction, k.action);
    // 0xFFFF marks the server's skill as spent, so it is not used again for a later attack. This
    // holds for the boss too, although its action comes from Skill.
    EXPECT_EQ(c->MonsterSkill, 0xFFFF);
  }
  CHARACTER* pawn = Create(444, key++);
  pawn->MonsterSkill = 72;
  // A monster without skill-driven attacks is not claimed and its number is kept, so the caller
  // can still act on it.
  EXPECT_FALSE(GMSwampOfQuiet::MonsterActionStart(*pawn, pawn->Object));
  EXPECT_EQ(pawn->MonsterSkill, 72) << "left alone";
}

TEST_F(SwampOfQuietMapTest, TheDyingRookFadesFromFrameNineAndNeverBelowZero) {
  test::RecordingMeshDrawTarget draws;
  CHARACTER* rook = Create(446, 100);
  OBJECT& o = rook->Object;
  o.CurrentAction = 6;
  const struct {
    // The values fit a straight fall from 1 at frame 9 to 0 at frame 12: 10.5 is halfway and gives
    // 0.5. The same slope would reach about -0.67 at frame 14, which is why the floor at zero is
    // needed.
    float frame, light;
  } kCases[] = {{8.0f, 1.0f}, {10.5f, 0.5f}, {12.0f, 0.0f}, {14.0f, 0.0f}};
  for (const auto& k : kCases) {
    draws.passes.clear();
    o.AnimationFrame = k.frame;
    EXPECT_TRUE(ChainRenderObjectMesh(o, *assets::GetModel(918), 0));
    // The hook claims the draw, so this one pass on mesh 4 is what the dying rook shows.
    ASSERT_EQ(draws.passes.size(), 1u);
    EXPECT_EQ(draws.passes[0].mesh, 4);
    EXPECT_EQ(draws.passes[0].flags, 66);
    EXPECT_FLOAT_EQ(draws.passes[0].light, k.light) << "frame " << k.frame;
  }
}

TEST_F(SwampOfQuietMapTest, AShadowBreaksApartOnceIntoItsNinePieces) {
  CHARACTER* knight = Create(445, 100);
  OBJECT& o = knight->Object;
  // Action 6 with CastShadow set sets off the break-apart, which clears the flag. Nine is the
  // number of types from 579 to 587.
  o.CurrentAction = 6;
  o.CastShadow = 1;
  o.AuxTimer = {101.0, 99.0};
  ChainRenderMonsterVisual(*knight, o, *assets::GetModel(917));
  int pieces = 0;
  for (const test::SpawnRecord& r : spawner_.records) pieces += r.type >= 579 && r.type <= 587 ? 1 : 0;
  EXPECT_EQ(pieces, 9);
  EXPECT_EQ(o.CastShadow, 0);
  spawner_.records.clear();
  o.AuxTimer.current = 95.0;
  ChainRenderMonsterVisual(*knight, o, *assets::GetModel(917));
  // Just the pieces are ruled out on the second pass; the shadow may go on giving other effects.
  for (const test::SpawnRecord& r : spawner_.records) EXPECT_FALSE(r.type >= 579 && r.type <= 587);
}

TEST_F(SwampOfQuietMapTest, MarshObjectsAreHiddenAndOnlyTheirOwnEffectsShow) {
  OBJECT o;
  o.Scale = 1.0f;
  assets::BMD& model = *assets::GetModel(913);
  for (int type : {57, 71, 72, 73, 74, 77, 78}) {
    o.Type = type;
    // The previous type left -2 behind, so without this reset the check would pass even if the
    // hook did nothing.
    o.HiddenMesh = 0;
    EXPECT_TRUE(ChainUpdateObject(o));
    EXPECT_EQ(o.HiddenMesh, -2) << type;
  }
  // These two types are claimed like the others but stay visible.
  for (int type : {75, 76}) {
    o.Type = type;
    o.HiddenMesh = 0;
    EXPECT_TRUE(ChainUpdateObject(o));
    EXPECT_EQ(o.HiddenMesh, 0) << type;
  }
  o.Type = 73;
  spawner_.records.clear();
  // Effects may come by chance, so one silent call would prove little; thirty in a row make the
  // claim firmer.
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(ChainRenderObjectVisual(o, model));
  EXPECT_TRUE(spawner_.records.empty()) << "73 gives no effect";
  GetMapManager().WorldActive = 57;
  // Type 57 was hidden in the marsh above, so the world is the one difference here.
  o.Type = 57;
  o.HiddenMesh = 0;
  EXPECT_FALSE(GMSwampOfQuiet::UpdateObject(o));
  EXPECT_EQ(o.HiddenMesh, 0);
}

// The marsh clouds and the ghostly or burning monsters own the particles
// that follow them; the fires, smokes and bolts left behind have no owner.
TEST_F(SwampOfQuietMapTest, ParticlesThatFollowTheirSourceCarryItAsOwner) {
  using test::SpawnRecord;
  const test::ParticleOwnerCase kObjects[] = {
      {57, 32283, 5, false}, {72, 32101, 49, false}, {77, 32146, 20, true}, {78, 32146, 20, true}};
  for (const auto& c : kObjects) {
    OBJECT o;
    o.Type = c.source;
    o.Scale = 1.0f;
    test::ExpectParticleOwner(spawner_, c, &o, 60, [&] { ChainRenderObjectVisual(o, *assets::GetModel(913)); });
  }

  // The boss's hand flames (any of three kinds) while it strikes, the ghost
  // Napin's mist, and the shadow's smoke.
  const struct {
    int type, model, action;
    // Chooses the hook that spawns the particle: the boss's flames come from the visual update,
    // the other two monsters' particles from the render call.
    bool update;
    std::vector<int> particles;
    int subType;
    bool owned;
  } kMonsters[] = {{561, 969, 3, true, {32394, 32395, 32396}, -1, true},
                   {448, 920, 0, false, {32260}, 6, true},
                   {446, 918, 0, false, {32101}, 50, false}};
  int key = 300;
  for (const auto& c : kMonsters) {
    SCOPED_TRACE(::testing::Message() << "model " << c.model);
    CHARACTER* made = Create(c.type, key++);
    ASSERT_NE(made, nullptr);
    OBJECT& o = made->Object;
    o.CurrentAction = static_cast<uint16_t>(c.action);
    o.AnimationFrame = 3.5f;
    spawner_.records.clear();
    std::vector<OBJECT*> owners;
    // Spawns may depend on chance, so the hook is repeated until a matching particle appears, at
    // most 60 times.
    for (int i = 0; i < 60 && owners.empty(); ++i) {
      if (c.update) ChainUpdateMonsterVisual(*made, o, *assets::GetModel(c.model));
      else ChainRenderMonsterVisual(*made, o, *assets::GetModel(c.model));
      for (int particle : c.particles) {
        const std::vector<OBJECT*> some = spawner_.Owners(SpawnRecord::kParticle, particle, c.subType);
        owners.insert(owners.end(), some.begin(), some.end());
      }
    }
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(owners.empty());
    for (OBJECT* owner : owners) EXPECT_EQ(owner, c.owned ? &o : nullptr);
  }
}

}  // namespace
}  // namespace qx::world
