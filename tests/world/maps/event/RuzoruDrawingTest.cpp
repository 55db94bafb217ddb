// The Ruzoru monster drawing on a recording draw target: the Vorado's death
// sequence (the spirit burst, then the shattering frame that draws only its
// first mesh and the parts, then nothing), the shield outline and the break
// that shows once, and the bone glows of the other sea monsters and the
// gate by model, action and look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BoneAnimation.h"
#include "platform/Random.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world {
namespace {

// Works on monsters from a fresh character pool. Tests set the action, frame and timers by hand
// and call the drawing directly, so no game loop moves the animation between two checks.
class RuzoruDrawingTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    // The frame clock is shared by the whole process, and one test here drives it from a fake
    // source, so each test starts it anew.
    client::ResetFrameClock();
    client::SeedRandom(4);
    GetMapManager().WorldActive = 27;
  }
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }
  int Count(int type) const {
    int n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type ? 1 : 0;
    return n;
  }
  // A model has to stay registered while its monster is drawn, since the visual step is handed the
  // record from the shared model table. These two are used by several tests; the others are made
  // where they are needed.
  test::ScopedModel vorado_{RuzoruMap::kVoradoModel, 8, 110};
  test::ScopedModel knight_{846, 8, 60};
  test::RecordingEffectSpawner spawner_;
  test::RecordingMeshDrawTarget draws_;
};

// Follows the death by its frame and by AuxTimer, which stands at 100 on a new Vorado. Frame 9
// takes it to 90 and frame 15 to 10, and at frame 16 nothing is drawn or spawned. The draws shrink
// with it, from 7 to 1 to 0.
TEST_F(RuzoruDrawingTest, VoradoDiesInABurstThenShattersAndIsGone) {
  CHARACTER& c = *RuzoruMap::CreateMonster(275, 20, 20, 900);
  OBJECT& o = c.Object;
  ASSERT_EQ(o.Type, RuzoruMap::kVoradoModel);
  // Action 6 is the dying action in these tests. The death steps depend on it together with the
  // animation frame.
  o.CurrentAction = 6;

  o.AnimationFrame = 9.0f;
  EXPECT_TRUE(RuzoruMap::RenderMonsterMesh(o, vorado_.Model()));
  EXPECT_EQ(Count(32220), 86);
  EXPECT_EQ(Count(32285), 86);
  EXPECT_EQ(o.AuxTimer.current, 90.0);
  EXPECT_EQ(draws_.Draws().size(), 7u) << "the body and meshes 1..6 still draw";

  // Only the draws are cleared. The spawn records from frame 9 stay, so a count of one for a part
  // also shows that it did not already appear with the burst.
  draws_.passes.clear();
  o.AnimationFrame = 15.0f;
  RuzoruMap::RenderMonsterMesh(o, vorado_.Model());
  for (int part : {454, 455, 456, 457, 458, 459, 460, 461}) EXPECT_EQ(Count(part), 1) << part;
  EXPECT_EQ(Count(465), 1);
  EXPECT_EQ(o.AuxTimer.current, 10.0);
  // Asserted, because the next line reads the first draw.
  ASSERT_EQ(draws_.Draws().size(), 1u) << "the shattering frame draws mesh 0 only";
  EXPECT_EQ(draws_.Draws()[0].mesh, 0);

  draws_.passes.clear();
  spawner_.records.clear();
  o.AnimationFrame = 16.0f;
  RuzoruMap::RenderMonsterMesh(o, vorado_.Model());
  EXPECT_TRUE(draws_.Draws().empty());
  EXPECT_TRUE(spawner_.records.empty());
}

TEST_F(RuzoruDrawingTest, TheOneFrameBurstAndShatteringShowOnFramesWithoutALogicTick) {
  // The fake source is made before the clock is reset, so that the clock starts from its time. The
  // 5 ms that follow are too short for a logic tick, which the assertion below confirms before
  // anything is drawn.
  test::FakeClockSource source;
  client::ResetFrameClock();
  source.Advance(5.0);
  client::SDKChrono::Instance().Tick();
  ASSERT_FALSE(client::SDKChrono::Instance().IsLogicTick());
  // With the recorder pacing on ticks, an effect tied to the tick rate would be missing or thinned
  // on this frame. The full 86 spirits show that the burst is not, which matters because its frame
  // may pass without a tick.
  spawner_.pacedOnTicksOnly = true;
  CHARACTER& c = *RuzoruMap::CreateMonster(275, 20, 20, 901);
  OBJECT& o = c.Object;
  o.CurrentAction = 6;
  o.AnimationFrame = 9.0f;
  RuzoruMap::RenderMonsterMesh(o, vorado_.Model());
  EXPECT_EQ(Count(32220), 86);
  o.AnimationFrame = 15.0f;
  RuzoruMap::RenderMonsterMesh(o, vorado_.Model());
  EXPECT_EQ(Count(461), 1);
  EXPECT_EQ(Count(465), 1);
}

TEST_F(RuzoruDrawingTest, ShieldOutlineWhileHeldAndTheBreakShowsOnce) {
  OBJECT& o = GetCharacter(40)->Object;
  o.Type = 846;
  o.Buffs.RegisterBuff(RuzoruMap::kShieldBuffA);
  RuzoruMap::RenderMonsterMesh(o, knight_.Model());
  // The number of draws with the shield is kept and compared, so the test does not depend on how
  // many passes the outline takes.
  const size_t withShield = draws_.Draws().size();
  draws_.passes.clear();
  RuzoruMap::BreakMonsterShield(o);
  // Breaking the shield draws nothing itself. It leaves this mark on the object, and the next mesh
  // draw shows the break and sets the mark back to 0.
  EXPECT_EQ(o.ShieldBreakMark, RuzoruMap::kShieldBrokeA);
  RuzoruMap::RenderMonsterMesh(o, knight_.Model());
  EXPECT_LT(draws_.Draws().size(), withShield) << "no outline once the shield broke";
  EXPECT_EQ(o.ShieldBreakMark, 0) << "the break was shown and cleared";

  // Model 844 without the red look never shows the break.
  o.Type = 844;
  // The red look is SubType 9. With 0 the mark must survive the draw unchanged.
  o.SubType = 0;
  o.ShieldBreakMark = RuzoruMap::kShieldBrokeB;
  RuzoruMap::RenderMonsterMesh(o, knight_.Model());
  EXPECT_EQ(o.ShieldBreakMark, RuzoruMap::kShieldBrokeB);
}

// Draws one monster per row and compares the spawns, grouped by kind and type, with the row. The
// attacking storm caster, for example, must give the same sprites as at rest plus 12 joints, two
// chains of six.
TEST_F(RuzoruDrawingTest, BoneGlowsFollowTheModelTheActionAndTheLook) {
  // Model 846 is missing here because the fixture already holds it as knight_.
  test::ScopedModel guardian{840, 8, 80}, claw{842, 8, 40}, storm{843, 8, 40}, warden{844, 8, 30},
      siren{845, 8, 70};
  using Kind = test::SpawnRecord::Kind;
  using Counts = std::map<std::pair<Kind, int>, int>;
  constexpr Kind kSprite = test::SpawnRecord::kSprite, kParticle = test::SpawnRecord::kParticle,
                 kJoint = test::SpawnRecord::kJoint;
  const struct {
    const char* why;
    int monster, model, action, subType;
    Counts counts;  // sprites, flame particles and joints by type; the random bubbles and smoke are not counted
    bool dropsWeapons;
  } cases[] = {
      {"guardian", 144, 840, 0, 0, {{{kSprite, 32002}, 30}, {{kSprite, 32054}, 3}, {{kSprite, 32114}, 3}}, false},
      {"a dying guardian keeps its ten body lights", 144, 840, 6, 0, {{{kSprite, 32002}, 10}}, false},
      {"claw", 146, 842, 0, 0, {{{kSprite, 32002}, 4}, {{kSprite, 32054}, 4}, {{kSprite, 32114}, 4}}, false},
      {"storm caster at rest", 147, 843, 0, 0, {{{kSprite, 32002}, 2}, {{kSprite, 32054}, 2}, {{kSprite, 32114}, 4}},
       false},
      {"storm caster attacking: two chains of six bolts", 147, 843, 3, 0,
       {{{kSprite, 32002}, 2}, {{kSprite, 32054}, 2}, {{kSprite, 32114}, 4}, {{kJoint, 32134}, 12}}, false},
      {"warden", 148, 844, 0, 0, {{{kSprite, 32229}, 1}, {{kSprite, 32002}, 2}}, false},
      {"siren in its blow", 149, 845, 4, 0,
       {{{kSprite, 32002}, 8}, {{kSprite, 32054}, 2}, {{kParticle, 32002}, 1}}, false},
      {"knight, red look", 160, 846, 0, 9,
       {{{kSprite, 32054}, 2}, {{kSprite, 32114}, 2}, {{kParticle, 32072}, 12}}, false},
      {"knight, blue look", 160, 846, 0, 0,
       {{{kSprite, 32054}, 2}, {{kSprite, 32114}, 2}, {{kParticle, 32074}, 12}}, false},
      {"dying claw", 146, 842, 6, 0, {}, false},
      {"dying storm caster", 147, 843, 6, 0, {}, false},
      {"dying siren", 149, 845, 6, 0, {}, false},
      {"dying warden", 148, 844, 6, 0, {}, true},
      {"dying knight", 160, 846, 6, 9, {}, true},
  };
  GetMapManager().WorldActive = 3;  // the glows follow the model in any world
  int key = 1000;
  for (const auto& c : cases) {
    CHARACTER& monster = *RuzoruMap::CreateMonster(c.monster, 30, 30, key++);
    OBJECT& o = monster.Object;
    ASSERT_EQ(o.Type, c.model) << c.why;
    o.CurrentAction = static_cast<uint16_t>(c.action);
    o.SubType = c.subType;
    // Both hands get a weapon, so the check for -1 below can tell a monster that dropped them from
    // one created without any.
    monster.Weapon[0].Type = monster.Weapon[1].Type = 100;
    // Cleared after creation, so that just the visual step is counted.
    spawner_.records.clear();
    EXPECT_TRUE(RuzoruMap::RenderMonsterVisual(monster, o, assets::CGMModelManager::GetInstance().TableRecord(c.model)[0]))
        << c.why;
    Counts seen;
    for (const test::SpawnRecord& r : spawner_.records) {
      const auto what = std::make_pair(r.what, r.type);
      // Sprites and joints are counted even if the row does not name them, so an unexpected glow
      // fails. Particles count if the row lists them or if they are one of the two knight smokes,
      // so a red knight giving off 32074 fails too. The random particles drop out here.
      if (c.counts.count(what) != 0 || r.what == kSprite || r.what == kJoint || r.type == 32072 || r.type == 32074)
        ++seen[what];
    }
    // Both maps must match exactly. An empty row, such as the dying claw, therefore demands no
    // sprite and no joint.
    EXPECT_EQ(seen, c.counts) << c.why;
    EXPECT_EQ(monster.Weapon[0].Type == -1 && monster.Weapon[1].Type == -1, c.dropsWeapons) << c.why;
  }
}

TEST_F(RuzoruDrawingTest, GlowDetailsOfTheLooks) {
  test::ScopedModel warden{844, 8, 30}, storm{843, 8, 40};
  // World time is pinned, so a glow that pulses with it gives the same values on each run.
  client::WorldTimeMs = 0.0;
  struct Flare {
    int monster;
    float scale;
  };
  for (const Flare& f : {Flare{145, 2.0f}, Flare{148, 1.2f}}) {
    CHARACTER& c = *RuzoruMap::CreateMonster(f.monster, 30, 30, 1100 + f.monster);
    // Types 145 and 148 share model 844, so the drawing needs the monster type to tell their
    // flares apart.
    c.MonsterIndex = static_cast<int16_t>(f.monster);
    spawner_.records.clear();
    RuzoruMap::RenderMonsterVisual(c, c.Object, assets::CGMModelManager::GetInstance().TableRecord(844)[0]);
    const auto flare = std::find_if(spawner_.records.begin(), spawner_.records.end(),
                                    [](const test::SpawnRecord& r) { return r.type == 32229; });
    // The search can come back empty, and the lines below read through the iterator.
    ASSERT_NE(flare, spawner_.records.end()) << f.monster;
    EXPECT_FLOAT_EQ(flare->scale, f.scale) << f.monster << ": the red-eyed type's flare is larger";
    // A green value of 0 makes the flare of type 145 red, while type 148 keeps full green.
    EXPECT_EQ(flare->light[1], f.monster == 145 ? 0.0f : 1.0f) << f.monster;
  }

  // The storm caster's bolts run from each bone to the next.
  CHARACTER& caster = *RuzoruMap::CreateMonster(147, 30, 30, 1300);
  // The bolts belong to the attack, action 3. Their number, twelve, is checked in the glow table.
  caster.Object.CurrentAction = 3;
  spawner_.records.clear();
  RuzoruMap::RenderMonsterVisual(caster, caster.Object, assets::CGMModelManager::GetInstance().TableRecord(843)[0]);
  for (const test::SpawnRecord& r : spawner_.records) {
    if (r.type != 32134) continue;
    EXPECT_TRUE(r.paced);
    EXPECT_EQ(r.subType, 7);
    EXPECT_FLOAT_EQ(r.scale, 30.0f);
    EXPECT_EQ(r.owner, nullptr);
  }
}

TEST_F(RuzoruDrawingTest, TheVoradoHeadGlowsAtTheBonesOfThePoseJustDrawn) {
  test::ScopedModel head{462, 2, 8};
  for (int bone : {3, 4}) {
    // Builds an identity matrix moved along x by 100 times the bone number: bone 3 sits at x 300
    // and bone 4 at x 400. A sprite's x then tells which bone it was placed on.
    std::memset(assets::SharedBoneBuffer[bone], 0, sizeof(client::Matrix34));
    for (int k = 0; k < 3; ++k) assets::SharedBoneBuffer[bone][k][k] = 1.0f;
    assets::SharedBoneBuffer[bone][0][3] = 100.0f * static_cast<float>(bone);
  }
  OBJECT effect;  // an effect object: no bones of its own
  effect.Type = 462;
  EXPECT_TRUE(RuzoruMap::RenderObjectMesh(effect, head.Model()));
  std::vector<float> xs;
  for (const test::SpawnRecord& r : spawner_.records)
    if (r.what == test::SpawnRecord::kSprite) xs.push_back(r.position[0]);
  // Two sprites per bone, in bone order and without an offset. These positions can come only from
  // the shared buffer filled above.
  EXPECT_EQ(xs, (std::vector<float>{300.0f, 300.0f, 400.0f, 400.0f}));
}

TEST_F(RuzoruDrawingTest, TheOpeningGateBreathesAHoleEveryFiveSteps) {
  test::ScopedModel gate{350, 4, 10}, guardian{840, 8, 80};
  CHARACTER& c = *RuzoruMap::CreateMonster(144, 30, 30, 1400);
  OBJECT& o = c.Object;
  // The gate borrows a guardian's character and takes over just the model number.
  o.Type = 350;
  // Starting at zero makes ten opening frames hold exactly two full rounds of five.
  o.AuxTimer = {0.0, 0.0};
  int holes = 0;
  for (int frame = 0; frame < 10; ++frame) {
    // Emptied each frame, as the holes are added up outside the recorder.
    spawner_.records.clear();
    o.CurrentAction = 1;
    EXPECT_TRUE(RuzoruMap::RenderMonsterVisual(c, o, assets::CGMModelManager::GetInstance().TableRecord(350)[0]));
    holes += Count(32266);
  }
  EXPECT_EQ(holes, 2);
  o.CurrentAction = 0;
  const client::FrameStepRange kept = o.AuxTimer;
  RuzoruMap::RenderMonsterVisual(c, o, assets::CGMModelManager::GetInstance().TableRecord(350)[0]);
  EXPECT_EQ(o.AuxTimer.current, kept.current) << "the counter moves only while the gate opens";
}

}  // namespace
}  // namespace qx::world
