// Weapon trails, the monster trail hooks, monster sounds and the hero's step
// sound, through the blur and sound recorders.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "tests/world/character/CharacterEffectTestSupport.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterSounds.h"
#include "world/character/WeaponTrail.h"

namespace qx::test {
namespace weapon_trail_test {

using world::CHARACTER;
using world::MODEL_PLAYER;

// Trail tests act on the model registered for a character's type. ModelOf looks it up again at
// each call, so it follows a changed Object.Type, and it dereferences the result unchecked, so the
// type must have a model.
class WeaponTrailTest : public EffectScene {
 protected:
  assets::BMD& ModelOf(const CHARACTER& c) { return *assets::GetModel(c.Object.Type); }
};

// Frame 3 splits the update in two. Below it the object's position is copied to TrailOrigin and
// the update ends before it reaches the hooks, the blur or the map; from 3 on the origin is left
// alone and all three run.
TEST_F(WeaponTrailTest, BeforeFrameThreeOnlyTheOriginIsKeptAndNoHookRuns) {
  CHARACTER& c = Place(1, 820, 30);
  c.Object.CurrentAction = 3;
  c.Object.AnimationFrame = 2.9f;
  c.Object.Position[0] = 123.0f;
  c.Weapon[0].Type = 1310;
  int hooks = 0;
  // The hook answers false, and in the second update a blur point and the map's move still follow
  // it, so false does not end the update.
  world::GetMonsterHookChains().trail.push_back([&](CHARACTER&, world::OBJECT&, assets::BMD&) {
    ++hooks;
    return false;
  });
  world::UpdateWeaponTrail(c, c.Object, ModelOf(c));
  EXPECT_EQ(c.Object.TrailOrigin[0], 123.0f);
  EXPECT_TRUE(blurs_.points.empty());
  EXPECT_EQ(hooks, 0);
  EXPECT_EQ(mapProcess_->moves, 0);

  // The object moves between the two updates so that a refreshed origin would show as 456. Frame
  // 3.0 exactly already draws, so the limit belongs to the drawing side.
  c.Object.Position[0] = 456.0f;
  c.Object.AnimationFrame = 3.0f;
  world::UpdateWeaponTrail(c, c.Object, ModelOf(c));
  EXPECT_EQ(c.Object.TrailOrigin[0], 123.0f) << "kept from the last frame below 3";
  EXPECT_EQ(blurs_.points.size(), 1u);
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(mapProcess_->moves, 1) << "the current map's hook comes last";
}

TEST_F(WeaponTrailTest, KindModeAndHandsByActionWeaponAndModel) {
  // The field hands is the expected value of both hand1 and hand2, except for model 843. A weapon
  // of -1 is used where the choice must come from the action or the model alone.
  struct Case {
    const char* why;
    int model;
    int monster;
    int subType;
    int action;
    float frame;
    int weapon;
    int kind;
    int mode;
    int hands;
  };
  // Rows next to each other often differ in one input, which shows what decides. Action 64 gives
  // kind 1 with weapon 2333 and kind 2 with 1310; action 176 still draws at frame 8 and no longer
  // at 8.5. A new special case belongs beside the general row it departs from.
  const Case cases[] = {
      {"player action 136", MODEL_PLAYER, 0, 0, 136, 4, -1, 2, 1, 0},
      {"player action 61 with weapon 1318", MODEL_PLAYER, 0, 0, 61, 4, 1318, 1, 1, 0},
      {"player action 62 with another weapon", MODEL_PLAYER, 0, 0, 62, 4, 1320, 2, 1, 0},
      {"player action 165", MODEL_PLAYER, 0, 0, 165, 4, -1, 1, 1, 0},
      {"player action 176 inside frames 2..8", MODEL_PLAYER, 0, 0, 176, 8, -1, 2, 1, 0},
      {"player action 176 past frame 8", MODEL_PLAYER, 0, 0, 176, 8.5f, -1, 0, 0, 0},
      {"player action 64 with weapon 2333", MODEL_PLAYER, 0, 0, 64, 4, 2333, 1, 1, 0},
      {"player action 64 with another weapon", MODEL_PLAYER, 0, 0, 64, 4, 1310, 2, 1, 0},
      {"sword 1321 in action 40", MODEL_PLAYER, 0, 0, 40, 4, 1321, 6, 1, 0},
      {"sword 1329 in action 45", MODEL_PLAYER, 0, 0, 45, 4, 1329, 2, 1, 0},
      {"another sword in action 145", MODEL_PLAYER, 0, 0, 145, 4, 1310, 1, 1, 0},
      {"another sword in action 41 swings left", MODEL_PLAYER, 0, 0, 41, 4, 1310, 0, 1, 1},
      {"mace in action 60", MODEL_PLAYER, 0, 0, 60, 4, 2400, 2, 1, 0},
      {"spear 2850 in action 49", MODEL_PLAYER, 0, 0, 49, 4, 2850, 0, 1, 0},
      {"another spear in action 49", MODEL_PLAYER, 0, 0, 49, 4, 2900, 1, 3, 0},
      {"another spear in action 46", MODEL_PLAYER, 0, 0, 46, 4, 2900, 0, 3, 0},
      {"player standing", MODEL_PLAYER, 0, 0, 1, 4, 1310, 0, 0, 0},
      {"monster 74 attacking", 820, 74, 0, 4, 4, -1, 6, 1, 0},
      {"model 843 in action 3", 843, 0, 0, 3, 4, -1, 2, 5, 0},
      {"model 843 in action 4", 843, 0, 0, 4, 4, -1, 0, 0, 0},
      {"model 844 attacking", 844, 0, 0, 3, 4, -1, 0, 4, 0},
      {"model 846 of subtype 9", 846, 0, 9, 3, 4, -1, 2, 1, 0},
      {"model 846 of another subtype", 846, 0, 1, 4, 4, -1, 0, 1, 0},
      {"a monster with a sword attacking", 820, 0, 0, 3, 4, 1310, 0, 1, 0},
      {"a monster without a sword", 820, 0, 0, 3, 4, 2400, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    // A fresh character for each row keeps weapon, action and subtype of the last row from leaking
    // in. The choice is made from the character and its object alone, so nothing has to be placed
    // in the scene.
    CHARACTER c;
    c.Object.Type = k.model;
    c.MonsterIndex = static_cast<int16_t>(k.monster);
    c.Object.SubType = k.subType;
    c.Object.CurrentAction = static_cast<uint16_t>(k.action);
    c.Object.AnimationFrame = k.frame;
    c.Weapon[0].Type = static_cast<int16_t>(k.weapon);
    const world::WeaponTrailChoice t = world::ChooseWeaponTrail(c, c.Object);
    EXPECT_EQ(t.mode, k.mode);
    // In rows with mode 0 the kind column is only a filler and is not compared.
    if (k.mode != 0) {
      EXPECT_EQ(t.kind, k.kind);
    }
    EXPECT_EQ(t.hand1, k.hands);
    // Model 843 is the one row model whose two hands differ. In action 3 its mode is 5, so hand1
    // is 0 and hand2 is 1; in action 4 its mode is 0 and hand2 falls back to the column's 0.
    EXPECT_EQ(t.hand2, k.model == 843 && k.mode != 0 ? 1 : k.hands);
  }
}

TEST_F(WeaponTrailTest, TrailLightByWeaponLevelAndKind) {
  struct Case {
    const char* why;
    int weapon;
    int level;
    int kind;
    float r, g, b;
  };
  // The rows pin the order of the rules as well as the colours. Weapon 1317 stays red at level 9,
  // so its rule beats the level; weapon 1310 at level 7 is orange with kind 0 but white with kind
  // 2, so the kind beats the level too. The steps lie between 2 and 3 and between 6 and 7; levels
  // 4 and 5 are not pinned.
  const Case cases[] = {
      {"weapon 1317 is red at any level", 1317, 9, 0, 1.0f, 0.2f, 0.2f},
      {"level-99 light", 1310, 99, 0, 0.3f, 0.2f, 1.0f},
      {"level 2 is grey", 1310, 2, 0, 0.8f, 0.8f, 0.8f},
      {"level 3 is red", 1310, 3, 0, 1.0f, 0.2f, 0.2f},
      {"level 6 is blue", 1310, 6, 0, 0.2f, 0.4f, 1.0f},
      {"level 7 is orange", 1310, 7, 0, 1.0f, 0.6f, 0.2f},
      {"special kinds are white", 1310, 7, 2, 1.0f, 1.0f, 1.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    // The array starts uninitialised, so WeaponTrailLight has to write all three channels on every
    // path.
    float light[3];
    world::WeaponTrailLight(k.weapon, k.level, k.kind, light);
    EXPECT_FLOAT_EQ(light[0], k.r);
    EXPECT_FLOAT_EQ(light[1], k.g);
    EXPECT_FLOAT_EQ(light[2], k.b);
  }
}

// A monster holding a sword in action 3 takes the direct path: one pair per update, in world
// space. The expected x of 1012 is the body origin of 1000 plus 12 from the pose of bone 12, and
// the two points lie 100 apart along y.
TEST_F(WeaponTrailTest, DirectPairsComeFromTheLinkBonesOfTheCurrentPose) {
  CHARACTER& c = Place(1, 820, 30);
  c.Object.CurrentAction = 3;
  c.Object.AnimationFrame = 4.0f;
  c.Weapon[0].Type = 1310;
  c.Weapon[0].Level = 7;
  c.Weapon[0].LinkBone = 12;
  c.Object.Position[0] = 1000.0f;
  ModelOf(c).BodyOrigin[0] = 1000.0f;  // the update hands the position to the model first
  world::UpdateWeaponTrail(c, c.Object, ModelOf(c));
  // ModelOf returns a reference to the registered model, so the origin written above would
  // otherwise stay on it for the next user of that model.
  ModelOf(c).BodyOrigin[0] = 0.0f;
  ASSERT_EQ(blurs_.points.size(), 1u);
  const BlurRecord& p = blurs_.points[0];
  EXPECT_EQ(p.owner, &c);
  EXPECT_FALSE(p.local);
  EXPECT_EQ(p.kind, 0);
  EXPECT_FLOAT_EQ(p.point1[0], 1012.0f) << "bone 12 in world space";
  EXPECT_FLOAT_EQ(p.point1[1], -20.0f);
  EXPECT_FLOAT_EQ(p.point2[1], -120.0f);
  EXPECT_FLOAT_EQ(p.light[1], 0.6f) << "a level 7 blade draws orange";

  blurs_.points.clear();
  c.Weapon[0].LinkBone = 40;  // beyond the model's 30 bones
  world::UpdateWeaponTrail(c, c.Object, ModelOf(c));
  EXPECT_TRUE(blurs_.points.empty());
}

// Weapon 1321 in action 40 is the kind 6 row of the choice table. Here one update yields ten
// pairs, all marked local, where the direct path yields a single pair that is not.
TEST_F(WeaponTrailTest, OtherPlayerWeaponsAreReposedTenTimes) {
  CHARACTER& c = Place(1, MODEL_PLAYER, 30, 200);
  c.Object.CurrentAction = 40;
  c.Object.AnimationFrame = 4.0f;
  c.Weapon[0].Type = 1321;
  c.Weapon[0].LinkBone = 12;
  c.Weapon[1].LinkBone = 12;
  world::UpdateWeaponTrail(c, c.Object, ModelOf(c));
  ASSERT_EQ(blurs_.points.size(), 10u);
  for (const BlurRecord& p : blurs_.points) {
    EXPECT_TRUE(p.local);
    EXPECT_EQ(p.kind, 6);
  }

  // A paired Monk weapon draws the Monk trail: white, kind 5, ten poses,
  // only within the action's first 5.5 frames.
  blurs_.points.clear();
  // Making the paired item equal to the held weapon is enough to switch the trail: weapon, action
  // and frame stay the same, yet the kind goes from 6 to 5.
  effectServices_.pairedItem = 1321;
  world::UpdateWeaponTrail(c, c.Object, ModelOf(c));
  ASSERT_EQ(blurs_.points.size(), 10u);
  for (const BlurRecord& p : blurs_.points) {
    EXPECT_TRUE(p.local);
    EXPECT_EQ(p.kind, 5);
    EXPECT_FLOAT_EQ(p.light[1], 1.0f);
    EXPECT_EQ(p.owner, &c);
  }
  blurs_.points.clear();
  c.Object.AnimationFrame = 6.0f;  // a step back still lies past 5.5
  world::UpdateWeaponTrail(c, c.Object, ModelOf(c));
  EXPECT_TRUE(blurs_.points.empty()) << "past the first frames no Monk trail";
  c.Object.AnimationFrame = 4.0f;

  blurs_.points.clear();
  // The paired item no longer matches the held weapon, so the Monk trail is out of play and weapon
  // 1307 alone decides. It gives one pair in world space, although the model is still the player.
  effectServices_.pairedItem = -2;
  c.Weapon[0].Type = 1307;  // one of the weapons fed directly
  world::UpdateWeaponTrail(c, c.Object, ModelOf(c));
  ASSERT_EQ(blurs_.points.size(), 1u);
  EXPECT_FALSE(blurs_.points[0].local);
}

// The choice table gives model 843 mode 5 in action 3. One update records ten pairs and five
// particles of type 32074, one particle for every two pairs.
TEST_F(WeaponTrailTest, Model843SparksOnEverySecondSample) {
  CHARACTER& c = Place(1, 843, 30);
  c.Object.CurrentAction = 3;
  c.Object.AnimationFrame = 4.0f;
  c.Weapon[0].Type = 1310;
  world::UpdateWeaponTrail(c, c.Object, ModelOf(c));
  EXPECT_EQ(blurs_.points.size(), 10u);
  EXPECT_EQ(spawner_.Count(SpawnRecord::kParticle, 32074), 5);
}

// ---- Monster sounds ------------------------------------------------------------

TEST_F(WeaponTrailTest, MonsterSoundsByModelActionAndDistance) {
  Place(0, MODEL_PLAYER, 2);  // the hero at the origin
  struct Case {
    const char* why;
    int model;
    int action;
    float distance;
    bool handled;
    // Sound ids of which exactly one must play. Several ids mean that the pick may vary from call
    // to call; an empty list means silence.
    std::vector<int> either;
  };
  // The return value and the sound are separate results. Model 932 in action 7 is handled yet
  // silent, while model 820 at 100 units is not handled. At 501 units even 820 counts as handled,
  // so the distance is tested before the model.
  const Case cases[] = {
      {"932 standing", 932, 0, 100, true, {845, 846}},
      {"932 walking", 932, 2, 100, true, {847, 848}},
      {"932 attacking", 932, 4, 100, true, {849}},
      {"932 hit", 932, 5, 100, true, {850, 851}},
      {"932 dying", 932, 6, 100, true, {852}},
      {"932 in another action is silent", 932, 7, 100, true, {}},
      {"1274 walking", 1274, 2, 100, true, {853}},
      {"1274 attacking", 1274, 4, 100, true, {855}},
      {"1274 hit", 1274, 5, 100, true, {856}},
      {"1279 standing", 1279, 0, 100, true, {858}},
      {"1283 dying", 1283, 6, 100, true, {901}},
      {"500 units away still plays", 932, 6, 500, true, {852}},
      {"501 units away is handled silently", 932, 6, 501, true, {}},
      {"another model is not handled", 820, 0, 100, false, {}},
      {"another model far away is handled", 820, 0, 501, true, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    sounds_.Clear();
    CHARACTER& m = Place(1, k.model, 2);
    m.Object.CurrentAction = static_cast<uint16_t>(k.action);
    // The factors 0.6 and 0.8 form a right triangle with side 1, so 500 becomes the offset 300,
    // 400 with a length of exactly 500. Both axes must enter the distance for the 500 and 501 rows
    // to differ.
    m.Object.Position[0] = k.distance * 0.6f;
    m.Object.Position[1] = k.distance * 0.8f;
    EXPECT_EQ(world::PlayBuiltInMonsterSound(m.Object), k.handled);
    const std::vector<int> ids = sounds_.Ids();
    if (k.either.empty()) {
      EXPECT_TRUE(ids.empty());
    } else {
      ASSERT_EQ(ids.size(), 1u);
      EXPECT_NE(std::find(k.either.begin(), k.either.end(), ids[0]), k.either.end()) << ids[0];
    }
  }
}

TEST_F(WeaponTrailTest, TimedAndRandomMonsterSounds) {
  Place(0, MODEL_PLAYER, 2);
  CHARACTER& m = Place(1, 1274, 2);
  m.Object.CurrentAction = 6;
  // Both values of the timer lie below 100, so nothing plays. The next pair, 100.5 and 99.5, lies
  // on either side of 100 and plays sound 857 once.
  m.Object.AuxTimer = {99.5, 99.0};
  EXPECT_TRUE(world::PlayBuiltInMonsterSound(m.Object));
  EXPECT_TRUE(sounds_.Ids().empty()) << "not before its timer passes 100";
  m.Object.AuxTimer = {100.5, 99.5};
  world::PlayBuiltInMonsterSound(m.Object);
  EXPECT_EQ(sounds_.Ids(), std::vector<int>{857});

  sounds_.Clear();
  m.Object.Type = 1281;
  m.Object.CurrentAction = 0;
  // With an even chance, 200 calls give 100 sounds on average with a deviation of about 7. The
  // limits of 60 and 140 lie more than five deviations away, so a random run should not fail by
  // chance.
  for (int i = 0; i < 200; ++i) world::PlayBuiltInMonsterSound(m.Object);
  const size_t played = sounds_.Ids().size();
  EXPECT_GT(played, 60u) << "about half of the calls";
  EXPECT_LT(played, 140u);
}

// PlayMonsterSound asks in a fixed order: distance first, then the world's module or the map.
// Beyond 500 units it answers true at once, and the counters of both stay at 0 even though world
// 51 has a module.
TEST_F(WeaponTrailTest, FarMonstersAskNoOtherSoundRule) {
  Place(0, MODEL_PLAYER, 2);
  CHARACTER& m = Place(1, 932, 2);
  m.Object.Position[0] = 501.0f;
  world::GetMapManager().WorldActive = 51;
  EXPECT_TRUE(world::PlayMonsterSound(m.Object));
  m.Object.Type = 820;
  EXPECT_TRUE(world::PlayMonsterSound(m.Object)) << "far away any model is handled silently";
  EXPECT_EQ(effectServices_.worldModuleSounds, 0);
  EXPECT_EQ(mapProcess_->sounds, 0);
  EXPECT_TRUE(sounds_.Ids().empty());

  m.Object.Position[0] = 100.0f;
  EXPECT_TRUE(world::PlayMonsterSound(m.Object)) << "worlds 51, 73, 74, 77, 78 and 56 have their module";
  EXPECT_EQ(effectServices_.worldModuleSounds, 1);

  // World 3 has no module and model 820 no built-in sound, so the map's answer becomes the result:
  // false at first, true once soundAnswer is 1. The final count of 2 is these two calls, which
  // leaves none for the call in world 51.
  world::GetMapManager().WorldActive = 3;
  EXPECT_FALSE(world::PlayMonsterSound(m.Object));
  mapProcess_->soundAnswer = 1;
  EXPECT_TRUE(world::PlayMonsterSound(m.Object));
  EXPECT_EQ(mapProcess_->sounds, 2);
}

// The sound is reached through the damage action instead of a direct call. Its first id must be
// one of the two that the table above lists for model 932 when hit; further sounds are allowed.
TEST_F(WeaponTrailTest, ActionChangesPlayTheBuiltInMonsterSound) {
  Place(0, MODEL_PLAYER, 2);
  CHARACTER& m = Place(1, 932, 2);
  m.DieTimer = {0.0, 0.0};
  world::SetCharacterDamageAction(m, 10);
  const std::vector<int> ids = sounds_.Ids();
  ASSERT_FALSE(ids.empty());
  EXPECT_TRUE(ids[0] == 850 || ids[0] == 851) << ids[0];
}

TEST_F(WeaponTrailTest, HeroStepSoundByWorldAndGround) {
  struct Case {
    const char* why;
    int world;
    int tile;
    bool safe;
    int action;
    int sound;
  };
  // World 7 uses the same tile twice, so only the safe zone turns sound 11 into 8. The last row
  // repeats world 0 on tile 0, which sounds 9 in action 15, so its silence comes from action 34
  // alone.
  const Case cases[] = {
      {"world 2 on tile 5", 2, 5, false, 15, 10},
      {"world 2 on tile 3", 2, 3, false, 15, 8},
      {"world 0 on tile 0", 0, 0, false, 15, 9},
      {"world 3 on tile 1", 3, 1, false, 15, 8},
      {"world 7 outside the safe zone", 7, 1, false, 15, 11},
      {"world 7 inside the safe zone", 7, 1, true, 15, 8},
      {"a Ruzoru world", 25, 1, false, 15, 11},
      {"world 62", 62, 1, false, 15, 10},
      {"world 65", 65, 1, false, 15, 10},
      {"another world", 40, 0, false, 15, 8},
      {"no step in action 34", 0, 0, false, 34, -1},
  };
  CHARACTER& hero = Place(0, MODEL_PLAYER, 2);
  // This position lies in cell 2, 3 at 100 units a cell, the cell whose tile the loop writes.
  // Moving the hero without changing that index would test the wrong ground.
  hero.Object.Position[0] = 250.0f;
  hero.Object.Position[1] = 350.0f;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    sounds_.Clear();
    world::GetMapManager().WorldActive = k.world;
    world::Terrain().TerrainLayer1[static_cast<size_t>(world::GetTerrainIndex(2, 3))] = static_cast<uint8_t>(k.tile);
    hero.SafeZone = k.safe ? 1 : 0;
    hero.Object.CurrentAction = static_cast<uint16_t>(k.action);
    world::PlayHeroStepSound();
    // The whole list is compared, so a step must play exactly one sound and not merely include the
    // right one.
    EXPECT_EQ(sounds_.Ids(), k.sound < 0 ? std::vector<int>{} : std::vector<int>{k.sound});
  }
}

}  // namespace weapon_trail_test
}  // namespace qx::test
