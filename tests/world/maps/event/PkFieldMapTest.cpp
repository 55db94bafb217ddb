// The PK field's map: its monster table through the registry's creation in
// a recording pool, only in world 63; the emitter objects hidden there; the
// assassins' death effects once, their trails and the zombies' glow pass;
// the sounds by model and action; the embers by the camera line; the
// field's track in world 63 and stopped elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "graphics/RendererCamera.h"
#include "platform/Random.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/RecordingBlurPool.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/maps/MapManager.h"
#include "world/effects/EffectPool.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapProcess.h"
#include "world/maps/event/PkFieldMap.h"

namespace qx::world {
namespace {

// Runs the field through a freshly created map process, and sometimes through map 63 itself, then
// reads the results off the object or off recorders standing in for effects, trails, sounds and
// mesh passes. The active world is shared state that decides most answers, so the tests set it
// before they call, and several ask the same thing in world 62 to see the refusal. Monsters come
// from the process by type and number, and their action and animation frame are then set by hand
// to reach the moment under test.
class PkFieldMapTest : public test::FreshPool {
 protected:
  // The character pool is set up first. Seven models, 934 to 940, are then registered for the
  // length of the test, and the process is created anew, so no map state carries over from one
  // test to the next.
  void SetUp() override {
    FreshPool::SetUp();
    for (int model = 934; model <= 940; ++model) models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 60));
    process_ = CreateMapProcess();
  }
  // Undoes the set-up in reverse: the active world goes back to -1 and the models are released
  // while the pool still stands. The process goes later, with the fixture itself.
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // Gives the shared table record, not a copy, so a light set on it stays for later draws in the
  // same test. The lookup is dereferenced unchecked, so ask only for the models registered in
  // SetUp.
  static assets::BMD& ModelOf(int number) { return *assets::CGMModelManager::GetInstance().TableRecord(number); }
  // Reaches map 63 whichever world is active, which lets a test see the field's own check of the
  // world.
  BaseMap& Field() { return *process_->GetMap(63); }

  std::shared_ptr<MapProcess> process_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(PkFieldMapTest, TheFieldsMonstersAreMadeOnlyInWorldSixtyThree) {
  GetMapManager().WorldActive = 63;
  // The names are spelled as bytes, so the comparison does not depend on the encoding of this
  // source file.
  const struct {
    int type, model;
    float scale;
    const char* name;
  } kRows[] = {
      {480, 934, 1.0f, "\xC1\xBB\xBA\xF1\x20\xC5\xF5\xBB\xE7"},
      {485, 936, 0.7f, "\xC0\xED\xB4\xF5\xB9\xCC\x20\xB5\xB5\xBB\xEC\xC0\xDA"},
      {489, 940, 1.0f, "\xBA\xD2\xC5\xB8\xB4\xC2\x20\xBF\xEB\xBE\xCF\x20\xB0\xC5\xC0\xCE"},
      {491, 939, 1.0f, "\xC6\xF7\xBE\xC7\xC7\xD1\x20\xBF\xEB\xBE\xCF\x20\xB0\xC5\xC0\xCE"},
  };
  // Each row takes its own key, 10 to 13. The increment happens in the first call, so the repeat
  // below must pass key - 1 to land on the same record: for the first row both calls use 10.
  int key = 10;
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.type);
    CHARACTER* c = process_->CreateMonster(row.type, 5, 5, key++);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Object.Type, row.model);
    EXPECT_FLOAT_EQ(c->Object.Scale, row.scale);
    EXPECT_STREQ(c->Name, row.name);
    EXPECT_EQ(c->Weapon[0].Type, -1);
    EXPECT_EQ(c->Weapon[1].Type, -1);
    // Announced again on its record, the monster starts clean of what a
    // special action left there.
    c->Object.SubType2 = 7;
    ASSERT_EQ(process_->CreateMonster(row.type, 5, 5, key - 1), c);
    EXPECT_EQ(c->Object.SubType2, 0);
  }
  BaseMap& field = *process_->GetMap(63);
  // Type 492 is refused even in the right world, so the refusal here comes from the type and the
  // next one from the world.
  EXPECT_EQ(field.CreateMonster(492, 5, 5, 50), nullptr);
  GetMapManager().WorldActive = 62;
  EXPECT_EQ(field.CreateMonster(480, 5, 5, 51), nullptr) << "outside world 63 the field makes nothing";

  // One object is asked in both worlds with nothing else changed, so the world alone turns the
  // answer. Type 7 is then declined in world 63 as well.
  OBJECT emitter;
  emitter.Type = 4;
  EXPECT_FALSE(field.UpdateObject(&emitter));
  GetMapManager().WorldActive = 63;
  EXPECT_TRUE(field.UpdateObject(&emitter));
  EXPECT_EQ(emitter.HiddenMesh, -2);
  emitter.Type = 7;
  EXPECT_FALSE(field.UpdateObject(&emitter));
}

TEST_F(PkFieldMapTest, TheEmittersHideAndThrowTheirEffectsOnlyInTheField) {
  test::RecordingEffectSpawner fx;
  OBJECT torch;
  torch.Type = 6;
  torch.Scale = 1.0f;
  // World 62 goes first and asks the field directly. The recorder must still be empty afterwards,
  // so the single glow counted later can only come from world 63.
  GetMapManager().WorldActive = 62;
  EXPECT_FALSE(process_->GetMap(63)->RenderObjectVisual(&torch, &ModelOf(934)));
  EXPECT_TRUE(fx.records.empty());
  GetMapManager().WorldActive = 63;
  EXPECT_TRUE(process_->SetupObject(&torch));
  EXPECT_FLOAT_EQ(torch.CullRadius, -300.0f);
  EXPECT_TRUE(process_->RenderObjectVisual(&torch, &ModelOf(934)));
  EXPECT_EQ(torch.HiddenMesh, -2);
  EXPECT_EQ(fx.Count(test::SpawnRecord::kSprite, 32002), 1) << "the torch's glow";
  for (const test::SpawnRecord& r : fx.records) {
    if (r.what == test::SpawnRecord::kParticle) {
      EXPECT_TRUE(r.paced) << "the field's flames burn on ticks";
    }
  }
}

// A death is played as four frames of mesh pass followed by visual pass, and each effect must
// appear once over all four. That shows the effects are tied to the first dying frame and not to
// the action, which stays at 6 throughout.
TEST_F(PkFieldMapTest, AnAssassinsDeathLeavesItsBodyAndHeadOnce) {
  GetMapManager().WorldActive = 63;
  std::vector<int> effects;
  // Only spawns of kind 2 are kept. The callback holds a reference to the local list, so it has to
  // be removed before this test returns.
  effects::SetSpawnInspector([&effects](int kind, int type, int, const float*) {
    if (kind == 2) effects.push_back(type);
  });
  test::RecordingMeshDrawTarget passes;
  for (const auto& [type, body, head] : {std::tuple{486, 631, 629}, std::tuple{487, 630, 628}}) {
    SCOPED_TRACE(type);
    effects.clear();
    CHARACTER* c = process_->CreateMonster(type, 5, 5, 70 + type);
    ASSERT_NE(c, nullptr);
    OBJECT& o = c->Object;
    // The bones must be allocated before the frames run, because the head needs the matrix of bone
    // 5.
    o.AllocateBoneTransform(ModelOf(o.Type).NumBones);
    o.CurrentAction = 6;
    passes.passes.clear();
    // The step counter stands on its mark of 100 from creation until the
    // first dying frame moves it below.
    for (int frame = 0; frame < 4; ++frame) {
      // The mesh pass reports the object as handled although it draws nothing, which the empty
      // draw list below confirms.
      EXPECT_TRUE(process_->RenderObjectMesh(&o, &ModelOf(o.Type), 0));
      process_->RenderMonsterVisual(c, &o, &ModelOf(o.Type));
    }
    EXPECT_TRUE(passes.Draws().empty()) << "a dying assassin draws no body";
    EXPECT_EQ(std::count(effects.begin(), effects.end(), body), 1);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), head), 1);
    EXPECT_EQ(o.CastShadow, 0);
  }
  // Without a matrix for bone 5 the head is skipped; the body still goes.
  effects.clear();
  CHARACTER* c = process_->CreateMonster(486, 6, 6, 90);
  // Four matrices cover bones 0 to 3, so bone 5 lies outside them.
  c->Object.AllocateBoneTransform(4);
  c->Object.CurrentAction = 6;
  process_->RenderObjectMesh(&c->Object, &ModelOf(937), 0);
  process_->RenderMonsterVisual(c, &c->Object, &ModelOf(937));
  // The whole list is compared, so a head effect or a second body would both fail here.
  EXPECT_EQ(effects, (std::vector<int>{631}));
  effects::SetSpawnInspector(nullptr);
}

TEST_F(PkFieldMapTest, TrailsAndGlowPassesOfTheFieldMonsters) {
  GetMapManager().WorldActive = 63;
  test::RecordingBlurPool trails;
  CHARACTER* assassin = process_->CreateMonster(488, 5, 5, 20);
  assassin->Object.CurrentAction = 3;
  assassin->Object.AnimationFrame = 5.0f;
  process_->UpdateMonsterMove(assassin, &assassin->Object, &ModelOf(938));
  ASSERT_EQ(trails.points.size(), 25u) << "five steps of five trails";
  // Points arrive step by step, with all five trails inside each step. Index 4 is therefore trail
  // 4 of the first step; in trail by trail order it would still be trail 0.
  EXPECT_EQ(trails.points[4].id, 4);
  EXPECT_EQ(trails.points[0].kind, 5);
  EXPECT_FLOAT_EQ(trails.points[0].light[1], 0.9f) << "the green assassin's trail";
  trails.points.clear();
  CHARACTER* gladiator = process_->CreateMonster(482, 5, 5, 21);
  gladiator->Object.CurrentAction = 4;
  gladiator->Object.AnimationFrame = 8.0f;
  process_->UpdateMonsterMove(gladiator, &gladiator->Object, &ModelOf(935));
  EXPECT_TRUE(trails.points.empty()) << "past its swing";

  // The zombie's glow pass is drawn with the depth test off.
  test::RecordingMeshDrawTarget passes;
  // Without this the depth test switches would not appear among the recorded passes, and their
  // order against the draws could not be checked.
  passes.recordStates = true;
  test::RecordingEffectSpawner fx;
  CHARACTER* zombie = process_->CreateMonster(480, 5, 5, 22);
  zombie->Object.BlendMeshLight = 1.0f;
  EXPECT_TRUE(process_->RenderObjectMesh(&zombie->Object, &ModelOf(934), 0));
  std::vector<int> steps;
  for (const test::RecordedPass& p : passes.passes)
    steps.push_back(p.kind == test::RecordedPass::kDepthTest ? -1 - p.mesh : p.flags);
  // Depth switches are folded to negative numbers so they cannot be confused with draw flags: a
  // value of 0 becomes -1 and 1 becomes -2. The list reads as two plain passes, depth test off,
  // the glow pass with flags 0x42, depth test on again.
  EXPECT_EQ(steps, (std::vector<int>{2, 2, -1, 0x42, -2}));
  EXPECT_EQ(fx.Count(test::SpawnRecord::kSprite, 32402), 1);

  // The assassin's light pass leaves the model's light scaled.
  ModelOf(937).SetBodyLight(1.0f, 1.0f, 1.0f);
  CHARACTER* red = process_->CreateMonster(486, 5, 5, 23);
  red->Object.CurrentAction = 2;
  passes.passes.clear();
  process_->RenderObjectMesh(&red->Object, &ModelOf(937), 0);
  ASSERT_EQ(passes.Draws().size(), 7u);
  EXPECT_FLOAT_EQ(passes.Draws()[5].color[0], 0.65f);
  EXPECT_FLOAT_EQ(ModelOf(937).BodyLight[0], 1.3f);
  EXPECT_FLOAT_EQ(ModelOf(937).BodyLight[2], 0.26f);
}

// Each case compares the full list of sounds after a clear, so an extra sound fails as well as a
// missing one. The last row shows that an action without a sound still counts as handled.
TEST_F(PkFieldMapTest, SoundsFollowTheModelAndAction) {
  GetMapManager().WorldActive = 63;
  test::RecordingSounds sounds;
  const struct {
    int model, action;
    std::vector<int> ids;
  } kCases[] = {{934, 3, {859}}, {935, 5, {866}}, {936, 6, {874}}, {938, 4, {877}},
                {939, 3, {883}}, {940, 4, {884}}, {940, 0, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.model << " in action " << c.action);
    sounds.Clear();
    OBJECT o;
    o.Type = c.model;
    o.CurrentAction = c.action;
    EXPECT_TRUE(Field().PlayMonsterSound(&o));
    EXPECT_EQ(sounds.Ids(), c.ids);
  }
  OBJECT far;
  far.Type = 934;
  far.CurrentAction = 3;
  // Model and action repeat the first case, which plays 859, so distance alone explains the
  // silence.
  far.Position[0] = 600.0f;
  sounds.Clear();
  EXPECT_TRUE(Field().PlayMonsterSound(&far)) << "out of earshot: handled, silent";
  EXPECT_TRUE(sounds.Ids().empty());
  OBJECT stranger;
  stranger.Type = 941;
  EXPECT_FALSE(Field().PlayMonsterSound(&stranger));
}

// The camera is put far to either side on the y axis and the sign of the ember's x velocity must
// follow it. Twenty embers a side hold the position limits to more than one sample.
TEST_F(PkFieldMapTest, EmbersDriftAwayFromTheCameraLine) {
  const float kept = client::graphics::CameraPosition[1];
  GetMapManager().WorldActive = 63;
  // The cast to a reference throws if map 63 is of another class, so the test fails at once and
  // not on a null pointer.
  CGM_PK_Field& field = dynamic_cast<CGM_PK_Field&>(Field());
  const struct {
    float cameraY;
    bool driftsUp;
  } kCases[] = {{-10000.0f, false}, {10000.0f, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cameraY);
    client::graphics::CameraPosition[1] = c.cameraY;
    for (int i = 0; i < 20; ++i) {
      WeatherParticle ember;
      ASSERT_TRUE(field.InitEmber(ember));
      EXPECT_EQ(ember.Type, 32239);
      EXPECT_EQ(ember.Velocity[0] > 0.0f, c.driftsUp) << ember.Velocity[0];
      EXPECT_NEAR(ember.Position[0], ember.StartPosition[0], 0.0f);
      EXPECT_LE(std::abs(ember.Position[0] - Hero->Object.Position[0]), 800.0f);
      EXPECT_GE(ember.Position[2] - Hero->Object.Position[2], 50.0f);
    }
  }
  GetMapManager().WorldActive = 62;
  WeatherParticle outside;
  EXPECT_FALSE(field.InitEmber(outside));
  client::graphics::CameraPosition[1] = kept;
}

// The backend factory and the music file must both be in place before the sound starts, and the
// path cache is cleared so the new file is found.
TEST_F(PkFieldMapTest, TheFieldsTrackPlaysOnlyThere) {
  test::TempGameFolder folder;
  test::RecordingAudioBackend::Shared backend;
  audio::SetAudioBackendFactory([&backend] { return std::make_unique<test::RecordingAudioBackend>(backend); });
  folder.WriteText("data/music/PK_Field.mp3", "x");
  client::data::ClearPathCache();
  ASSERT_TRUE(audio::InitSound(true, true));
  const std::shared_ptr<MapProcess> kept = g_MapProcess;
  // The global process is swapped before the lookup so that the field found is this fixture's own;
  // the former one is put back at the end.
  g_MapProcess = process_;
  CGM_PK_Field* field = FindPkFieldMap();
  ASSERT_NE(field, nullptr);
  GetMapManager().WorldActive = 63;
  field->PlayBackgroundMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "data\\music\\PK_Field.mp3");
  GetMapManager().WorldActive = 64;
  // Outside world 63 the same call ends the track, so a caller leaving the field has to make it
  // once more to get silence.
  field->PlayBackgroundMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "");
  g_MapProcess = kept;
  // Sound shuts down while the backend is still alive, and the factory, which refers to that
  // local, is removed after it.
  audio::ShutdownSound();
  audio::SetAudioBackendFactory(nullptr);
}

}  // namespace
}  // namespace qx::world
