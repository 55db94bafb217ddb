// Per-frame visuals by model: the shared steps (model hand-over, head turning,
// appear sparkle, weapon lights, step sounds) and the per-model cases, through
// the spawn, light and sound recorders.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "tests/world/character/CharacterEffectTestSupport.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterVisuals.h"

namespace qx::test {
namespace monster_visuals_test {

using world::CHARACTER;
using world::MODEL_PLAYER;
using world::UpdateMonsterVisuals;
using Kind = SpawnRecord::Kind;

// Adds nothing to the shared scene and gives the tests their own suite name. Place takes the pool
// index, the model, its bone count and optionally its action count, and Frame moves the clock by
// milliseconds.
class MonsterVisualsTest : public EffectScene {};

// Visible 0 ends the update right after origin, scale and action have been copied to the model.
// The unchanged delay of 3.0 shows that the appear countdown stands still as well, so nothing of
// it is lost while the character is unseen.
TEST_F(MonsterVisualsTest, AnInvisibleCharacterOnlyHandsItsStateToTheModel) {
  CHARACTER& c = Place(1, 1181, 30);
  c.Object.Visible = 0;
  c.Object.Position[0] = 321.0f;
  c.Object.Scale = 1.5f;
  c.Object.CurrentAction = 2;
  c.PathStartDelay = 3.0f;
  UpdateMonsterVisuals(c, c.Object);
  const assets::BMD& model = *assets::GetModel(1181);
  EXPECT_EQ(model.BodyOrigin[0], 321.0f);
  EXPECT_EQ(model.ModelScale, 1.5f);
  EXPECT_EQ(model.CurrentAction, 2);
  EXPECT_TRUE(spawner_.records.empty());
  EXPECT_TRUE(effectServices_.lights.empty());
  EXPECT_EQ(c.PathStartDelay, 3.0f);
}

// The box is stored as a corner followed by three edge vectors. The corner's x is 100 - 10 = 90,
// entry 3 is the x edge 30 - (-10) = 40, and entry 11 is the z edge 80 - 0. The update stops
// there, before the map is asked for visuals.
TEST_F(MonsterVisualsTest, AModelWithoutActionsGetsItsWorldBox) {
  CHARACTER& c = Place(1, 900, 2, 0);
  c.Object.Position[0] = 100.0f;
  c.Object.BoundingBoxMin[0] = -10.0f;
  c.Object.BoundingBoxMax[0] = 30.0f;
  c.Object.BoundingBoxMax[2] = 80.0f;
  UpdateMonsterVisuals(c, c.Object);
  EXPECT_EQ(c.Object.WorldBox[0], 90.0f);
  EXPECT_EQ(c.Object.WorldBox[3], 40.0f);
  EXPECT_EQ(c.Object.WorldBox[11], 80.0f);
  EXPECT_EQ(mapProcess_->visuals, 0);
}

TEST_F(MonsterVisualsTest, AppearSparkleRunsUntilTheDelayIsUsedUp) {
  spawner_.pacedOnTicksOnly = true;
  CHARACTER& c = Place(1, 900, 30);
  c.PathStartDelay = 0.5f;
  // 40 ms make one whole tick. The delay of 0.5 is smaller than that, so it has to be clamped to 0
  // instead of going negative.
  Frame(40.0);
  UpdateMonsterVisuals(c, c.Object);
  EXPECT_EQ(c.PathStartDelay, 0.0f) << "a whole tick uses the delay up and the field reads 0";
  const int sparkles = spawner_.Count(Kind::kParticle, 32102);
  const int bursts = spawner_.Count(Kind::kEffect, 353) + spawner_.Count(Kind::kEffect, 354);
  // Each of the 20 tries is random, so only bounds can be checked: at least one spawn of either
  // sort and no more than 20 of each.
  EXPECT_GT(sparkles + bursts, 0) << "20 chances of one in 10 each";
  EXPECT_LE(sparkles, 20);
  EXPECT_LE(bursts, 20);
  spawner_.records.clear();
  // With the delay at 0 a further tick must add no sparkle. The records were emptied first, so the
  // count belongs to this frame alone.
  Frame(40.0);
  UpdateMonsterVisuals(c, c.Object);
  EXPECT_EQ(spawner_.Count(Kind::kParticle, 32102), 0);
}

TEST_F(MonsterVisualsTest, WeaponLightsUnlessThePlayerIsAMurderer) {
  struct Case {
    const char* why;
    int pk;
    int weapon;
    int lights;
    float radius;
  };
  // PK level 5 still gets its light and level 6 does not, although both hold weapon 1316. The
  // radius depends on the weapon, 3.0 for 1316 and 2.0 for 3370.
  const Case cases[] = {
      {"weapon 1316", 5, 1316, 1, 3.0f},
      {"weapon 3370", 0, 3370, 1, 2.0f},
      {"PK level 6 holding 1316", 6, 1316, 0, 0.0f},
      {"another weapon", 0, 1310, 0, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    effectServices_.lights.clear();
    CHARACTER& c = Place(1, 900, 30);
    c.PKLevel = static_cast<uint8_t>(k.pk);
    c.Weapon[1].Type = static_cast<int16_t>(k.weapon);
    UpdateMonsterVisuals(c, c.Object);
    ASSERT_EQ(static_cast<int>(effectServices_.lights.size()), k.lights);
    if (k.lights == 1) {
      EXPECT_EQ(effectServices_.lights[0][5], k.radius);
    }
  }
}

TEST_F(MonsterVisualsTest, HeadTurningFollowsASeededGenerator) {
  CHARACTER& c = Place(1, 900, 30);
  c.Object.CurrentAction = 3;  // any other action aims the head at 0
  Frame(40.0);
  // Each of the following calls then counts as one whole tick, since the clock is not moved again
  // during the runs.
  ASSERT_EQ(client::GetTickFactor(), 1.0);
  // Reseeds and puts the head back to rest before every run, so the sequence depends on the seed
  // alone. Without the reset the second run would start from where the first one left the head.
  auto run = [&](uint32_t seed) {
    client::SeedRandom(seed);
    c.Object.HeadTurn[0] = c.Object.HeadTurn[1] = 0.0f;
    c.Object.HeadTurnTarget[0] = 0.0f;
    std::vector<float> yaw;
    for (int i = 0; i < 200; ++i) {
      UpdateMonsterVisuals(c, c.Object);
      yaw.push_back(c.Object.HeadTurn[0]);
    }
    return yaw;
  };
  const std::vector<float> first = run(77);
  // Fails only if all 200 recorded angles are 0, which would make the comparison of the two runs
  // below meaningless.
  EXPECT_NE(std::count(first.begin(), first.end(), 0.0f), static_cast<long>(first.size())) << "the head turned";
  EXPECT_EQ(run(77), first) << "the same seed turns the head the same way";
  // Angles are kept within 0 to below 360, so a turn to the other side reads as a value just under
  // 360 and not as a negative one.
  for (float a : first) {
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
  }
  // In the character selection scene the head goes back to rest.
  neighbours_.scene = 4;
  c.Object.HeadTurn[0] = 30.0f;
  for (int i = 0; i < 100; ++i) UpdateMonsterVisuals(c, c.Object);
  // The difference is taken on the circle, because a head close to rest may read 359.99 as well as
  // 0.01.
  EXPECT_LT(std::fabs(world::AngleDifference(c.Object.HeadTurn[0], 0.0f)), 0.01f);
}

TEST_F(MonsterVisualsTest, CasesAndMapHooksByModel) {
  struct Case {
    const char* why;
    int model;
    int action;
    float frame;
    bool asksMaps;
  };
  // A model with a case ends the search even if that case does nothing, so neither the module
  // hooks nor the current map are asked. Models without a case go on to both.
  const Case cases[] = {
      {"826 has an empty case", 826, 0, 0, false},
      {"827 has an empty case", 827, 0, 0, false},
      {"831 has an empty case", 831, 0, 0, false},
      {"830 has no case", 830, 0, 0, true},
      {"the player body has a case", MODEL_PLAYER, 1, 0, false},
      {"model 1180 has no case", 1180, 0, 0, true},
  };
  int hookCalls = 0;
  // Answers false, meaning not handled, which lets the call move on to the current map. That is
  // why both counters are expected to rise together.
  world::GetMonsterHookChains().visual.push_back([&](CHARACTER&, world::OBJECT&, assets::BMD&) {
    ++hookCalls;
    return false;
  });
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    hookCalls = 0;
    mapProcess_->visuals = 0;
    CHARACTER& c = Place(1, k.model, 30);
    c.Object.CurrentAction = static_cast<uint16_t>(k.action);
    UpdateMonsterVisuals(c, c.Object);
    EXPECT_EQ(hookCalls, k.asksMaps ? 1 : 0);
    EXPECT_EQ(mapProcess_->visuals, k.asksMaps ? 1 : 0);
  }
  // A module that handles the model keeps the current map from being asked.
  world::GetMonsterHookChains().visual.front() = [](CHARACTER&, world::OBJECT&, assets::BMD&) { return true; };
  mapProcess_->visuals = 0;
  CHARACTER& c = Place(1, 830, 30);
  UpdateMonsterVisuals(c, c.Object);
  EXPECT_EQ(mapProcess_->visuals, 0);
}

TEST_F(MonsterVisualsTest, PerModelSpawnsLightsAndSounds) {
  struct Case {
    const char* why;
    int model;
    int action;
    float frame;
    Kind what;
    int type;
    int atLeast;
    int sound;
  };
  // A sound of -1 leaves the sounds unchecked. Several rows depend on a frame window, such as 5.5
  // for model 1181 and 4.6 for model 1249, so the frame has to stay inside the window when a row
  // is changed.
  const Case cases[] = {
      {"779 attacking runs its particle and the case of 780", 779, 3, 2, Kind::kParticle, 32071, 1, -1},
      {"809 attack 3 at bone 33", 809, 3, 0, Kind::kParticle, 32054, 1, -1},
      {"809 dying spreads 20 particles", 809, 6, 4, Kind::kParticle, 32071, 20, -1},
      {"828 lightning skeleton", 828, 0, 0, Kind::kJoint, 32134, 14, -1},
      {"1181 standing in frames 5..6", 1181, 0, 5.5f, Kind::kJoint, 32222, 4, 160},
      {"1249 in action 1 between frames 4.5 and 4.8", 1249, 1, 4.6f, Kind::kEffect, 32406, 1, -1},
      {"1220 standing", 1220, 0, 1, Kind::kJoint, 32222, 4, -1},
      {"player body in action 154", MODEL_PLAYER, 154, 1, Kind::kParticle, 32071, 10, -1},
      {"player body in action 72 draws inward beams", MODEL_PLAYER, 72, 1, Kind::kInwardBeams, 0, 1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    sounds_.Clear();
    // 60 bones and 200 actions are enough for the bones and actions these rows use, such as bone
    // 33 and action 154.
    CHARACTER& c = Place(1, k.model, 60, 200);
    c.Object.CurrentAction = static_cast<uint16_t>(k.action);
    c.Object.AnimationFrame = k.frame;
    UpdateMonsterVisuals(c, c.Object);
    // A lower bound, because other parts of the same update may spawn the same type as well.
    EXPECT_GE(spawner_.Count(k.what, k.type), k.atLeast);
    if (k.sound >= 0) {
      EXPECT_EQ(sounds_.Ids(), std::vector<int>{k.sound});
    }
  }
}

// With a single bone, bone 0 is the only valid index. Effects fixed to higher bones must be
// skipped, or they would read past the end of the bone array.
TEST_F(MonsterVisualsTest, ModelsWithTooFewBonesSpawnNothingAtTheirFixedBones) {
  const int models[] = {777, 779, 789, 797, 806, 809, 821, 828, 1181, 1220, MODEL_PLAYER};
  for (int model : models) {
    SCOPED_TRACE(model);
    for (int action : {0, 1, 2, 3, 4, 6, 8, 72, 154}) {
      spawner_.records.clear();
      CHARACTER& c = Place(1, model, 1);
      // The lightning cage of model 821 belongs to monster 63, so without this index its bone
      // accesses would not be exercised.
      c.MonsterIndex = model == 821 ? 63 : 0;
      c.Object.CurrentAction = static_cast<uint16_t>(action);
      // Frame 5.5 lies inside the window in which model 1181 spawns its joints, so the missing
      // bones are what holds them back.
      c.Object.AnimationFrame = 5.5f;
      UpdateMonsterVisuals(c, c.Object);
      for (const SpawnRecord& r : spawner_.records)
        EXPECT_TRUE(r.what == Kind::kInwardBeams ||
                    (r.what == Kind::kParticle &&
                     (r.type == 32101 || r.type == 32102 || r.type == 32071 || r.type == 32002)))
            << "only spawns at bone 0 or at scattered points, got " << r.type << " in action " << action;
    }
  }
}

// The particle count depends on whether the world time is even. At 1000 ms it is 30 + 8 plus 2 for
// the extra segment, 40 in all, and at 1001 ms it is 38.
TEST_F(MonsterVisualsTest, LightningCageOfMonster63) {
  CHARACTER& c = Place(1, 821, 90);
  c.MonsterIndex = 63;
  client::WorldTimeMs = 1000.0;  // even: the extra segment and its spark
  UpdateMonsterVisuals(c, c.Object);
  EXPECT_EQ(spawner_.Count(Kind::kParticle, 32077), 30 + 8 + 2);
  ASSERT_FALSE(effectServices_.lights.empty());
  EXPECT_FLOAT_EQ(effectServices_.lights.back()[2], -1.3f);
  EXPECT_EQ(effectServices_.anchors, (std::vector<std::pair<int, int>>{{8, 9}}));
  spawner_.records.clear();
  client::WorldTimeMs = 1001.0;
  UpdateMonsterVisuals(c, c.Object);
  EXPECT_EQ(spawner_.Count(Kind::kParticle, 32077), 38);
}

TEST_F(MonsterVisualsTest, HeroStepSoundsAtFramesOneAndAHalfAndFourAndAHalf) {
  // Pool index 0 is the hero, the one character whose steps are heard.
  CHARACTER& hero = Place(0, MODEL_PLAYER, 30, 200);
  hero.Object.CurrentAction = 15;
  world::Terrain().TerrainLayer1[0] = 0;
  world::GetMapManager().WorldActive = 0;  // tile 0: sound 9
  struct Step {
    float frame;
    int sounds;
  };
  // The sound counts add up over the walk. The first step plays once frame 1.5 is reached and the
  // second at 4.5. Frames 3.0 and 5.5 add nothing, because ActionStep remembers which marks have
  // been played.
  const Step walk[] = {{1.0f, 0}, {1.5f, 1}, {3.0f, 1}, {4.5f, 2}, {5.5f, 2}};
  for (const Step& s : walk) {
    hero.Object.AnimationFrame = s.frame;
    UpdateMonsterVisuals(hero, hero.Object);
    EXPECT_EQ(static_cast<int>(sounds_.Ids().size()), s.sounds) << "frame " << s.frame;
  }
  // The action ends (the field is cleared); one frame past both marks plays both.
  sounds_.Clear();
  // Forgets the played marks, as at the end of an action. Frame 4.8 lies past both 1.5 and 4.5, so
  // one call has to catch up on both.
  hero.ActionStep = 0;
  hero.Object.AnimationFrame = 4.8f;
  UpdateMonsterVisuals(hero, hero.Object);
  EXPECT_EQ(sounds_.Ids(), (std::vector<int>{9, 9}));
  // Nobody but the hero steps.
  sounds_.Clear();
  // Same body, action and frame as the hero had, so the pool index is what makes the difference.
  CHARACTER& other = Place(1, MODEL_PLAYER, 30, 200);
  other.Object.CurrentAction = 15;
  other.Object.AnimationFrame = 4.8f;
  UpdateMonsterVisuals(other, other.Object);
  EXPECT_TRUE(sounds_.Ids().empty());
}

}  // namespace monster_visuals_test
}  // namespace qx::test
