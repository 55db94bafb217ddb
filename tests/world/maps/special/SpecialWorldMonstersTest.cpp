// The monsters and emitters of the seasonal and world 35 modules through the
// chains: each creator gives its own types their model, scale and links in
// its world (the seasonal ones in any world), the Christmas keys run in a
// ring that passes over live characters, the umbrella's burst ends the chain
// while the pouch's glow lets it go on, the worlds 33/54 strikes show from
// their frames and reach the target, and the world 35 emitters create only
// on ticking frames and make their clouds once.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "tests/support/QuietMonsterModels.h"
#include "tests/support/RecordingBlurPool.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterCreation.h"
#include "world/fx/ParticlePool.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/special/SeasonalEventModules.h"

namespace qx::world {
namespace {

// Runs the world-module chains against recorders: tests pick the active world, put a character or
// object into a chosen action and frame, call a Chain function, and then read the recorded
// effects, blur points and sounds or the changed object. Emitter clouds are the exception: they
// land in the real particle pool and are counted by their owner pointer. The active world is a
// global that the chains read at call time, so it is set before each group of calls. The random
// seed is fixed, but drawn values are still checked by range or by comparing counts.
class SpecialWorldMonstersTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::SeedRandom(3);
    fx::ClearParticles();
    // The high numbers are monster models. The low ones from 1 to 88 are map object types, which
    // Model() looks up in the same table. A type used in a test without an entry here needs a
    // ScopedModel of its own, as 871 and 876 have.
    for (int model : {866, 868, 869, 870, 872, 873, 874, 875, 877, 881, 882, 899, 903, 931, 972, 973, 1, 2, 3, 5, 6, 59, 62, 85, 88})
      models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 100));
  }
  // The particles, the active world and the models outlive a single test unless put back, so all
  // three are undone before the base fixture takes down its pool.
  void TearDown() override {
    fx::ClearParticles();
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // Matches the type alone, whatever the sub-type, and covers everything recorded since the
  // records were last cleared.
  size_t Count(int type) const {
    size_t n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type ? 1 : 0;
    return n;
  }
  // Dereferences the lookup without a check, so the type must have a registered model. For a
  // monster, Object.Type is the model number, not the monster type: type 463 is looked up as 931.
  static assets::BMD& Model(const OBJECT& o) { return *assets::GetModel(o.Type); }

  test::QuietMonsterModels loads_;
  test::RecordingEffectSpawner spawner_;
  test::RecordingBlurPool blurs_;
  test::RecordingSounds sounds_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

// Each row makes one monster in its world and compares the result with the row. Rows with model -1
// expect null, which is how the chain answers when no module makes that type there.
TEST_F(SpecialWorldMonstersTest, EachCreatorMakesItsOwnTypesInItsWorld) {
  struct Case {
    int type;
    int world;
    int model;  // -1: no character
    float scale;
    std::vector<std::pair<std::string, int>> links;
  };
  // Some types appear twice because the world changes the outcome. Type 315 is scaled 1.25 in
  // world 35 but 1.65 in world 34, type 312 exists in world 34 and not in 35, and type 410 is made
  // in world 41 but refused in 2.
  const Case cases[] = {
      {463, 2, 931, 0.8f, {}},
      {463, 35, 931, 0.8f, {}},
      {365, 9, 899, 1.5f, {}},
      {310, 35, 868, 1.25f, {}},
      {315, 35, 872, 1.25f, {{"Monster95_Head", 6}}},
      {316, 35, 873, 1.2f, {{"Monster96_Top", 27}, {"Monster96_Center", 28}, {"Monster96_Bottom", 29}}},
      {317, 35, 874, 1.2f, {}},
      {318, 35, 875, 1.2f, {}},
      {304, 2, 877, 1.4f, {{"Monster100_Footstepst", 0}, {"Monster100_z05", 110}}},
      {309, 54, 882, 1.8f, {{"Monster105_R_Hand", 39}}},
      {552, 33, 973, 1.75f, {{"Monster100_L_Hand", 76}}},
      {409, 9, 868, 1.25f, {}},
      {410, 41, 870, 1.25f, {{"Monster94_zx", 27}, {"Monster94_zx01", 28}}},
      {412, 42, 903, 1.7f, {{"Left_Hand", 17}}},
      {410, 2, -1, 0.0f, {}},
      {312, 34, 873, 1.2f, {{"Monster96_Top", 27}, {"Monster96_Bottom", 29}}},
      {315, 34, 872, 1.65f, {{"Monster95_Head", 6}}},
      {440, 9, 869, 1.5f, {{"Left_Hand", 17}}},
      {349, 34, 866, 2.0f, {}},
      {312, 35, -1, 0.0f, {}},
      {316, 2, -1, 0.0f, {}},
      {311, 35, -1, 0.0f, {}},
  };
  // Incremented before use in every row, including those that expect null, so the 22 rows take the
  // keys 101 to 122 and stay clear of the 900s used below.
  int key = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " world " << c.world);
    GetMapManager().WorldActive = c.world;
    CHARACTER* made = ChainCreateMonster(c.type, 10, 20, ++key);
    if (c.model < 0) {
      EXPECT_EQ(made, nullptr);
      continue;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object.Type, c.model);
    EXPECT_EQ(made->Key, key);
    EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
    // Among the rows this leaves out only type 463, whose weapon slots are not checked.
    if (c.type < 460 || c.type == 552) {
      EXPECT_EQ(made->Weapon[0].Type, -1);
      EXPECT_EQ(made->Weapon[1].Type, -1);
    }
    // Links are looked up by name on the created object. A row with an empty list checks nothing
    // here; it does not assert that the monster has no links.
    for (const auto& [name, bone] : c.links) {
      const BoneLink* link = BoneLinkRegistry::GetInstance().Find(made->Object, name);
      ASSERT_NE(link, nullptr) << name;
      EXPECT_EQ(link->Bone, bone);
    }
  }
  GetMapManager().WorldActive = 2;
  EXPECT_STREQ(ChainCreateMonster(463, 1, 1, 900)->Name, "\xBF\xEC\xBB\xEA");

  // The fortress's small and large variants of model 872 differ in their
  // sub-type; the wall guard at x 62 turns to the side.
  GetMapManager().WorldActive = 34;
  EXPECT_EQ(ChainCreateMonster(313, 5, 5, 901)->Object.SubType, 0);
  EXPECT_EQ(ChainCreateMonster(315, 6, 5, 902)->Object.SubType, 1);
  // The fixture's list has no model 876, so it is registered here, ahead of the two creations of
  // type 348.
  test::ScopedModel guard(876, 12, 100);
  EXPECT_FLOAT_EQ(ChainCreateMonster(348, 62, 5, 903)->Object.Angle[2], 90.0f);
  EXPECT_FLOAT_EQ(ChainCreateMonster(348, 70, 5, 904)->Object.Angle[2], 180.0f);
}

// Follows one player through four transformations. The keys come out as first, first + 2, last and
// first again, and each new transformation replaces the player's previous one.
TEST_F(SpecialWorldMonstersTest, TheChristmasKeysRingPastLiveCharactersAndReplaceTheOldTransformation) {
  CGMChristmasEvent& xmas = GetChristmasEvent();
  // The counter holds the key handed out last and is stepped before use, so one below the first
  // key makes the first key come next.
  xmas.KeyCounter = CGMChristmasEvent::kFirstKey - 1;
  CHARACTER& player = *GetCharacter(5);
  player.Object.Live = 1;
  player.Object.Type = MODEL_PLAYER;
  player.Object.Position[0] = 1200.0f;
  player.Object.Position[1] = 3400.0f;
  player.Object.CurrentAction = 244;
  // Another player's transformation holds the second key.
  CHARACTER* other = CreateCharacter(CGMChristmasEvent::kFirstKey + 1, MODEL_PLAYER, 3, 3, 0.0f);

  xmas.CreateTransform(player, player.Object, 1);
  EXPECT_EQ(player.TransformationKey, CGMChristmasEvent::kFirstKey);
  const int first = FindCharacterIndex(CGMChristmasEvent::kFirstKey);
  // A failed search returns kMaxCharacters, which is no valid slot, so this has to stop the test
  // before the index is used.
  ASSERT_LT(first, kMaxCharacters);
  EXPECT_EQ(GetCharacter(first)->Object.SubType, 314) << "the snowman";
  EXPECT_FLOAT_EQ(GetCharacter(first)->Object.Scale, 0.3f);
  EXPECT_EQ(GetCharacter(first)->Object.Owner, &player.Object);
  EXPECT_EQ(Count(318), 1u) << "the ice heart of the turning emote";

  // The counter stands at the first key, so the next candidate is first + 1. The other player's
  // live character holds that one, which leaves first + 2.
  xmas.CreateTransform(player, player.Object, 0);
  EXPECT_EQ(player.TransformationKey, CGMChristmasEvent::kFirstKey + 2) << "the live key is passed over";
  EXPECT_EQ(FindCharacterIndex(CGMChristmasEvent::kFirstKey), kMaxCharacters) << "the old transformation is gone";
  EXPECT_EQ(other->Object.Live, 1);
  EXPECT_EQ(other->Object.SubType, 0) << "the other player's transformation is untouched";

  // Fifty keys, then the ring starts again at the first.
  xmas.KeyCounter = CGMChristmasEvent::kLastKey - 1;
  xmas.CreateTransform(player, player.Object, 2);
  EXPECT_EQ(player.TransformationKey, CGMChristmasEvent::kLastKey);
  // The counter now stands at the last key and wraps. The first key is free again because the
  // second call removed the character that held it; were it still live, the ring would step past
  // it.
  xmas.CreateTransform(player, player.Object, 2);
  EXPECT_EQ(player.TransformationKey, CGMChristmasEvent::kFirstKey);
}

// The return value is the point of the test: true means a module has finished the update and the
// chain stops, false lets the remaining modules run. Both monsters are in action 6 near its start,
// so only their types make the difference.
TEST_F(SpecialWorldMonstersTest, TheUmbrellaBurstEndsTheChainAndThePouchGlowLetsItGoOn) {
  GetMapManager().WorldActive = 3;
  CHARACTER& umbrella = *ChainCreateMonster(463, 10, 10, 70);
  // The glows are placed at bone 39, so the object needs its bone matrices before the update; 100
  // of them cover that index.
  umbrella.Object.AllocateBoneTransform(100);
  umbrella.Object.CurrentAction = 6;
  umbrella.Object.AnimationFrame = 0.2f;
  EXPECT_TRUE(ChainUpdateMonsterVisual(umbrella, umbrella.Object, Model(umbrella.Object)));
  EXPECT_EQ(Count(667), 40u) << "forty gold pieces";
  EXPECT_EQ(Count(32002), 2u) << "the two glows at bone 39";

  CHARACTER& pouch = *ChainCreateMonster(365, 12, 10, 71);
  pouch.Object.AllocateBoneTransform(100);
  pouch.Object.CurrentAction = 6;
  pouch.Object.AnimationFrame = 0.1f;
  EXPECT_FALSE(ChainUpdateMonsterVisual(pouch, pouch.Object, Model(pouch.Object)));
  // The sub-type is one of six values, so the test pins the range instead of the number that this
  // seed happens to give.
  EXPECT_GE(pouch.Object.SubType2, 323);
  EXPECT_LE(pouch.Object.SubType2, 328);
  // The sound recorder has not been cleared since the test began, so this also shows that the
  // umbrella's burst played nothing.
  EXPECT_EQ(sounds_.Ids(), std::vector<int>{732});
}

// Runs four emitter types side by side for 40 frames. Effects are read from the recorder, while
// the clouds of type 6 are counted in the particle pool.
TEST_F(SpecialWorldMonstersTest, World35EmittersAreClaimedPacedAndCloudOnce) {
  GetMapManager().WorldActive = 35;
  OBJECT objects[4];
  const int types[4] = {2, 3, 5, 6};
  for (int i = 0; i < 4; ++i) {
    objects[i].Live = 1;
    objects[i].Type = types[i];
    objects[i].HiddenMesh = -1;
    objects[i].Scale = 1.0f;
  }
  // Only the update has to claim the object by returning true. What the visual pass returns is
  // left unchecked.
  for (int frame = 0; frame < 40; ++frame) {
    for (OBJECT& o : objects) {
      EXPECT_TRUE(ChainUpdateObject(o));
      ChainRenderObjectVisual(o, Model(o));
    }
  }
  // Without this the loop over the records would pass on an empty list and prove nothing about
  // pacing.
  ASSERT_FALSE(spawner_.records.empty());
  for (const test::SpawnRecord& r : spawner_.records) EXPECT_TRUE(r.paced) << r.type;
  int clouds = 0;
  for (int i = 0; i < fx::kMaxParticles; ++i)
    if (fx::Particle(i).Live && fx::Particle(i).Owner == &objects[3]) ++clouds;
  EXPECT_EQ(clouds, 4) << "one set of clouds for the life of the emitter";
  EXPECT_EQ(objects[0].HiddenMesh, -2);
  EXPECT_EQ(objects[1].HiddenMesh, -2);
  // The object lives on the stack while its particles stay in the pool, so they have to let go of
  // the pointer before the array goes out of scope.
  fx::DetachParticleOwner(&objects[3]);

  GetMapManager().WorldActive = 2;  // a world no module serves
  // The same type as objects[0], which ended with HiddenMesh at -2. Here it stays at -1, so it is
  // the world and not the type alone that brings the module in.
  OBJECT outside;
  outside.Type = 2;
  outside.HiddenMesh = -1;
  EXPECT_FALSE(ChainUpdateObject(outside));
  EXPECT_EQ(outside.HiddenMesh, -1);
}

TEST_F(SpecialWorldMonstersTest, TheBalgasDustEmittersDrawTheirCounterTwiceATick) {
  GetMapManager().WorldActive = 41;
  // Each run starts with a new object and an empty record list, so nothing carries over between
  // types. The records are returned as a copy because the next run clears them.
  auto run = [this](int type) {
    OBJECT o;
    o.Live = 1;
    o.Type = type;
    o.Scale = 2.0f;
    spawner_.records.clear();
    for (int frame = 0; frame < 200; ++frame) EXPECT_TRUE(ChainRenderObjectVisual(o, Model(o)));
    return std::make_pair(o.Timer, spawner_.records);
  };
  // The modules tell their effects apart by sub-type, so Count() would be too coarse here.
  auto of = [](const std::vector<test::SpawnRecord>& records, int type, int sub) {
    std::vector<test::SpawnRecord> found;
    for (const test::SpawnRecord& r : records)
      if (r.type == type && r.subType == sub) found.push_back(r);
    return found;
  };
  const auto [dustCounter, dust] = run(5);
  // With steps of one, two half-chance draws a frame average 200 over 200 frames, while a single
  // draw would average 100. The limit of 150 lies well away from both.
  EXPECT_GT(dustCounter, 150.0f) << "two even-chance draws a tick";
  EXPECT_FALSE(of(dust, 32264, 0).empty());
  // Equal counts show that the two effects are created together on the same draw. The check for a
  // non-empty list before it rules out a match of zero with zero.
  EXPECT_EQ(of(dust, 32264, 0).size(), of(dust, 32263, 0).size());
  EXPECT_FALSE(of(dust, 32146, 6).empty());
  EXPECT_EQ(of(dust, 32146, 6).size(), of(dust, 32263, 1).size());
  // The run gives the object a scale of 2, so a multiplied scale would show up here as 2.
  for (const test::SpawnRecord& r : dust) EXPECT_FLOAT_EQ(r.scale, 1.0f) << "the barrack's dust ignores the scale";

  const std::vector<test::SpawnRecord> ember = run(85).second;
  const std::vector<test::SpawnRecord> smoke = of(ember, 32263, 2);
  size_t doubled = 0;
  // The object's scale is 2, so smoke at twice that scale is recorded as 4. The rest of the smoke
  // comes from the plain dust draws.
  for (const test::SpawnRecord& r : smoke) doubled += r.scale == 4.0f ? 1 : 0;
  EXPECT_EQ(doubled, of(ember, 32146, 14).size()) << "the cloud's smoke at twice the scale";
  EXPECT_GT(doubled, 0u);
  // Taking the doubled smoke away leaves one record for each plain draw, and the dark dust must be
  // fewer than those.
  EXPECT_LT(of(ember, 32264, 1).size(), smoke.size() - doubled) << "the dark dust only on half of the draws";
  for (const test::SpawnRecord& r : of(ember, 32264, 1)) EXPECT_EQ(r.light, (std::array<float, 3>{}));

  // Built here instead of through run(), whose object is gone once it returns. The pool is
  // searched by owner pointer, so the object must still exist while its clouds are counted.
  OBJECT mist;
  mist.Live = 1;
  mist.Type = 88;
  mist.Scale = 1.0f;
  for (int frame = 0; frame < 40; ++frame) ChainRenderObjectVisual(mist, Model(mist));
  int owned = 0;
  for (int i = 0; i < fx::kMaxParticles; ++i) owned += fx::Particle(i).Live && fx::Particle(i).Owner == &mist ? 1 : 0;
  EXPECT_GT(owned, 0) << "the mist's clouds are the object's";
  fx::DetachParticleOwner(&mist);
}

// Compares a visible bank with one whose mesh is hidden over the same 30 frames, then checks the
// sound that the world's module asks for on each object update.
TEST_F(SpecialWorldMonstersTest, AFogBankKeepsOneCloudSetAndEveryObjectAsksTheWorldSound) {
  GetMapManager().WorldActive = 54;
  OBJECT bank, hidden;
  for (OBJECT* o : {&bank, &hidden}) {
    o->Live = 1;
    o->Type = o == &bank ? 62 : 59;
    o->Scale = 1.0f;
  }
  // Set before the first frame, so the hidden bank never gets a chance to make a set that would
  // still be alive at the count.
  hidden.HiddenMesh = -2;
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_TRUE(ChainRenderObjectVisual(bank, Model(bank)));
    ChainRenderObjectVisual(hidden, Model(hidden));
  }
  int owned = 0, ofHidden = 0;
  for (int i = 0; i < fx::kMaxParticles; ++i) {
    if (!fx::Particle(i).Live) continue;
    owned += fx::Particle(i).Owner == &bank ? 1 : 0;
    ofHidden += fx::Particle(i).Owner == &hidden ? 1 : 0;
  }
  // A new set each frame would come to 600 after 30 frames if none died, so 20 means that the
  // living set is noticed and kept.
  EXPECT_EQ(owned, 20) << "one set while it lives, not twenty a frame";
  EXPECT_EQ(ofHidden, 0) << "a bank made invisible makes no clouds";
  fx::DetachParticleOwner(&bank);

  sounds_.Clear();
  OBJECT any;
  any.Type = 12;
  EXPECT_TRUE(ChainUpdateObject(any));
  EXPECT_TRUE(ChainUpdateObject(bank));
  // Two updates give two requests, one from an object of no special type and one from the bank, so
  // the request does not depend on the type.
  EXPECT_EQ(sounds_.Ids(), (std::vector<int>{582, 582}));
  GetMapManager().WorldActive = 32;
  sounds_.Clear();
  // The same object in world 32 is neither claimed nor heard, so the sound belongs to world 54.
  EXPECT_FALSE(ChainUpdateObject(any));
  EXPECT_TRUE(sounds_.Ids().empty());
}

TEST_F(SpecialWorldMonstersTest, AnActionSoundPlaysOncePerActionAndAgainAfterRest) {
  GetMapManager().WorldActive = 54;
  CHARACTER& variant = *ChainCreateMonster(552, 10, 10, 90);
  OBJECT& o = variant.Object;
  // Anything played while the monster was created is dropped, so that only the actions below
  // count.
  sounds_.Clear();
  // Frame by frame: 3 sounds, the repeated 3 is silent, 0 is rest, 3 sounds again, 0 rests, 4
  // gives two sounds, its repeat none, 1 none, 6 sounds and its repeat is silent. That makes five
  // sounds in ten frames.
  for (int action : {3, 3, 0, 3, 0, 4, 4, 1, 6, 6}) {
    o.CurrentAction = static_cast<uint16_t>(action);
    EXPECT_FALSE(ChainRenderMonsterVisual(variant, o, Model(o)));
  }
  // As model 877: its attack (612), again after rest, its strike after the
  // thunder (156 or 157, then 611), its death (613).
  const std::vector<int> ids = sounds_.Ids();
  // An assertion that ends the test, because the checks below index the list up to 4.
  ASSERT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids[0], 612);
  EXPECT_EQ(ids[1], 612);
  EXPECT_TRUE(ids[2] == 156 || ids[2] == 157);
  EXPECT_EQ(ids[3], 611);
  EXPECT_EQ(ids[4], 613);
}

// The effects depend on type, action, frame and target, so most checks come in pairs that change
// one of these and expect the effect to vanish.
TEST_F(SpecialWorldMonstersTest, TheWorlds33StrikesShowFromTheirFramesAndReachTheTarget) {
  GetMapManager().WorldActive = 33;
  CHARACTER& target = *GetCharacter(7);
  target.Object.Position[0] = 500.0f;
  target.Object.Position[1] = 600.0f;
  target.Object.Position[2] = 50.0f;
  target.Object.Angle[2] = 45.0f;
  // The target's position lifted by 100, from 50 to 150. The lightning, the flash and the beam all
  // refer to this point instead of the feet.
  const std::array<float, 3> raised = {500.0f, 600.0f, 150.0f};
  int key = 300;
  // The monster of the type in the action at the frame, facing the target
  // or none; the records of one drawn frame.
  auto strike = [&](int type, int action, float frame, bool aimed) {
    // Every strike gets a new monster under a new key, so no earlier action or frame is remembered
    // by the one being tested.
    CHARACTER& c = *ChainCreateMonster(type, 10, 10, ++key);
    c.Object.AllocateBoneTransform(120);
    c.Object.CurrentAction = static_cast<uint16_t>(action);
    c.Object.AnimationFrame = frame;
    c.TargetIndex = static_cast<int16_t>(aimed ? 7 : -1);
    // Cleared after the creation and just before the drawing, so the records hold one drawn frame
    // and nothing else.
    spawner_.records.clear();
    EXPECT_FALSE(ChainRenderMonsterVisual(c, c.Object, Model(c.Object)));
    return std::make_pair(&c.Object, spawner_.records);
  };
  auto find = [](const std::vector<test::SpawnRecord>& records, int type, int sub) {
    std::vector<test::SpawnRecord> found;
    for (const test::SpawnRecord& r : records)
      if (r.type == type && r.subType == sub) found.push_back(r);
    return found;
  };

  // The variant of model 877: from frame 4 the smoke at its feet, from
  // frame 6 the lightning from the target down to it (action 4) or the
  // flash on it (action 3).
  auto [bolt, records] = strike(552, 4, 6.5f, true);
  ASSERT_EQ(find(records, 32134, 16).size(), 1u);
  // The recorded position is at the target's feet and the recorded end point is the raised one.
  EXPECT_EQ(find(records, 32134, 16)[0].position, (std::array<float, 3>{500.0f, 600.0f, 50.0f}));
  EXPECT_EQ(find(records, 32134, 16)[0].target, raised);
  EXPECT_FLOAT_EQ(find(records, 32134, 16)[0].scale, 10.0f);
  EXPECT_EQ(find(records, 32101, 27).size(), 1u);
  EXPECT_TRUE(find(strike(552, 4, 6.5f, false).second, 32134, 16).empty()) << "no target, no lightning";
  const std::vector<test::SpawnRecord> flashes = find(strike(552, 3, 6.5f, true).second, 32003, 3);
  // Two flashes share this type and sub-type. Only the second is pinned to the raised point, so
  // the order of their creation matters here.
  ASSERT_EQ(flashes.size(), 2u);
  EXPECT_EQ(flashes[1].position, raised);
  EXPECT_TRUE(find(strike(552, 3, 3.9f, true).second, 32101, 27).empty()) << "nothing before frame 4";

  // The variant of model 878: the shock wave for half a frame, then the
  // beam from the target back to the caster, owned by it.
  EXPECT_EQ(find(strike(551, 3, 5.2f, true).second, 32279, 3).size(), 1u);
  // Frames 5.2 and 5.6 lie on either side of the end of the half-frame window.
  EXPECT_TRUE(find(strike(551, 3, 5.6f, true).second, 32279, 3).empty());
  auto [caster, beams] = strike(551, 3, 7.0f, true);
  ASSERT_EQ(find(beams, 32223, 16).size(), 1u);
  EXPECT_EQ(find(beams, 32223, 16)[0].position, raised);
  EXPECT_EQ(find(beams, 32223, 16)[0].owner, caster);
  EXPECT_FLOAT_EQ(find(beams, 32223, 16)[0].angle[2], 45.0f) << "turned as the target";

  // Model 881's stamp and model 882's laser late in its strike.
  EXPECT_EQ(find(strike(308, 4, 2.0f, false).second, 32101, 26).size(), 1u);
  EXPECT_TRUE(find(strike(308, 3, 2.0f, false).second, 32101, 26).empty());
  EXPECT_EQ(find(strike(309, 4, 9.5f, false).second, 32089, 1).size(), 1u);
  EXPECT_TRUE(find(strike(309, 4, 8.0f, false).second, 32089, 1).empty());
}

// The flame is laid in the move update, which both modules get to run for this model, so their
// shares add up to 20 at frame 6. Model 871 is registered here because the fixture does not list
// it.
TEST_F(SpecialWorldMonstersTest, TheBruteFlameIsLaidAtEachSubStepOfItsSwing) {
  test::ScopedModel brute(871, 12, 100);
  GetMapManager().WorldActive = 42;
  CHARACTER& c = *ChainCreateMonster(411, 10, 10, 81);
  c.Object.CurrentAction = 4;
  for (float frame : {5.0f, 6.0f, 7.0f}) {
    SCOPED_TRACE(frame);
    c.Object.AnimationFrame = frame;
    // Set anew for each frame, so a facing left turned by one swing could not hide in the next
    // check.
    c.Object.Angle[2] = 30.0f;
    spawner_.records.clear();
    ChainUpdateMonsterMove(c, c.Object, brute.Model());
    // Ten paced flames from the barracks module and ten turning ones from
    // the fortress module, which serves the same model; none at the ends.
    EXPECT_EQ(Count(32071), frame == 6.0f ? 20u : 0u);
    EXPECT_FLOAT_EQ(c.Object.Angle[2], 30.0f) << "the facing is put back after the swing";
  }
}

// The lancer is created in world 35, whose module knows its type, and then updated in world 4. The
// trail still appears because the move update goes by the model and not by the active world.
TEST_F(SpecialWorldMonstersTest, TheLancerTrailFollowsItsStrikeInAnyWorld) {
  GetMapManager().WorldActive = 35;
  CHARACTER& lancer = *ChainCreateMonster(317, 10, 10, 80);
  GetMapManager().WorldActive = 4;
  lancer.Object.CurrentAction = 3;
  lancer.Object.AnimationFrame = 2.0f;
  ChainUpdateMonsterMove(lancer, lancer.Object, Model(lancer.Object));
  // Ten sub-steps of the strike, laid by the world 35 module and again by
  // the fortress module, which serves the same models.
  ASSERT_EQ(blurs_.points.size(), 20u);
  EXPECT_EQ(blurs_.points[0].id, 25);
  lancer.Object.CurrentAction = 4;
  // The same monster is moved again in action 4, so the earlier points have to go before an empty
  // list can mean anything.
  blurs_.points.clear();
  ChainUpdateMonsterMove(lancer, lancer.Object, Model(lancer.Object));
  EXPECT_TRUE(blurs_.points.empty());
}

}  // namespace
}  // namespace qx::world
