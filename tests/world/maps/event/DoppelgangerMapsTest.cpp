// The Doppelganger event's four maps: the monster table through the map
// registry's creation in a recording pool (models, names, scales, the
// player-shaped doppelgangers' classes and parts), the worlds the visual
// and sound hooks answer in, the butchers held in their walk, the
// doppelganger's death burst once, the ice walker's breath and death smoke,
// the butchers' effects and trails made once a frame through the whole
// registry, the monster bodies, world 66's embers and the event track by
// the event frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "platform/Random.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/RecordingBlurPool.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterCreation.h"
#include "world/effects/EffectPool.h"
#include "world/maps/MapManager.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapProcess.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/DoppelgangerMaps.h"

namespace qx::world {
namespace {

// Puts itself in as the monster creation services for as long as it lives and only notes the file
// number of each model asked for. The destructor sets the services to null rather than to an
// earlier value, so two of these must not overlap.
class DoppelgangerModelLoads final : public IMonsterCreationServices {
 public:
  DoppelgangerModelLoads() { SetMonsterCreationServices(this); }
  ~DoppelgangerModelLoads() override { SetMonsterCreationServices(nullptr); }
  void OpenMonsterModel(int n) override { monsterFiles.push_back(n); }
  std::vector<int> monsterFiles;
};

// Kept at namespace scope so that the running query can be a lambda without captures. The music
// test sets it before each step.
bool g_doppelgangerEventRuns = false;

// Gives each test its own map registry, and recorders in place of model loading and effect
// spawning. The member recorders are built before SetUp runs, so they already listen when the
// first monster is created.
class DoppelgangerMapsTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    // A fixed seed makes whatever the spawn code draws at random repeat from run to run.
    client::SeedRandom(5);
    // Each number that the tests hand to ModelOf must be in this list, because ModelOf
    // dereferences the table record straight away.
    for (int model : {783, 922, 966, 967, 968, MODEL_PLAYER})
      models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 100));
    process_ = CreateMapProcess();
    // The registry found in the global is held here so that TearDown can put it back; process_
    // keeps the new one alive in the meantime.
    kept_ = g_MapProcess;
    g_MapProcess = process_;
    // The inspector keeps the type of kind 2 spawns only; particles and sprites are counted
    // through fx_. It captures the fixture, so TearDown has to remove it before the fixture goes
    // away.
    effects::SetSpawnInspector([this](int kind, int type, int, const float*) {
      if (kind == 2) effects_.push_back(type);
    });
  }
  // The hooks go first, so that nothing calls into the fixture while the rest is taken down. The
  // models are released before the base class ends the pool.
  void TearDown() override {
    effects::SetSpawnInspector(nullptr);
    SetDoppelgangerRunningQuery(nullptr);
    g_MapProcess = kept_;
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // Goes straight to one map's hook, past the registry's walk over its maps, so a test can see
  // which map answers. The world must be one that the registry serves, as the result is
  // dereferenced.
  BaseMap& Map(int world) { return *process_->GetMap(world); }
  static assets::BMD& ModelOf(int number) { return *assets::CGMModelManager::GetInstance().TableRecord(number); }

  DoppelgangerModelLoads loads_;
  test::RecordingEffectSpawner fx_;
  std::vector<int> effects_;
  std::shared_ptr<MapProcess> process_;
  std::shared_ptr<MapProcess> kept_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(DoppelgangerMapsTest, TheRegistryCreatesTheEventMonstersInAnyWorld) {
  GetMapManager().WorldActive = 0;
  // A class of -1 skips the class and helm checks, and a first weapon of 0 skips both weapon
  // checks. So 529 is tested for model, scale and name alone, while 531 must also have -1 in both
  // hands. The names are byte escapes, which keeps the comparison independent of this file's
  // encoding.
  const struct {
    int type, model;
    float scale;
    const char* name;
    int characterClass, helm, firstWeapon, secondWeapon;
  } kRows[] = {
      {529, 967, 1.0f, "\xB5\xB5\xBB\xEC\xC0\xDA", -1, 0, 0, 0},
      {531, 922, 1.2f, "\xBE\xC6\xC0\xCC\xBD\xBA\x20\xBF\xF6\xC4\xBF", -1, 0, -1, -1},
      {532, 783, 0.6f, "\xC0\xAF\xC3\xE6", -1, 0, 0, 0},
      {534, MODEL_PLAYER, 1.0f, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xBF\xE4\xC1\xA4", 2, 4901, 3367, 3369},
      {535, MODEL_PLAYER, 1.0f, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xB1\xE2\xBB\xE7", 1, 4889, 1317, -1},
      {538, MODEL_PLAYER, 1.0f, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xB4\xC5\xA9\xB7\xCE\xB5\xE5", 4, 4915, 2338, 4383},
  };
  // The key goes up with each row, from 100 to 105, so no row reuses the key of an earlier one.
  int key = 100;
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.type);
    CHARACTER* c = process_->CreateMonster(row.type, 10, 20, key++);
    // Stops here on null, since the checks below read through the pointer.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Object.Type, row.model);
    EXPECT_FLOAT_EQ(c->Object.Scale, row.scale);
    EXPECT_STREQ(c->Name, row.name);
    if (row.characterClass >= 0) {
      EXPECT_EQ(c->Class, row.characterClass);
      EXPECT_EQ(c->BodyPart[1].Type, row.helm);
    }
    if (row.firstWeapon != 0) {
      EXPECT_EQ(c->Weapon[0].Type, row.firstWeapon);
      EXPECT_EQ(c->Weapon[1].Type, row.secondWeapon);
    }
  }
  // A model's file number is its model number less 777, so 967 asks for 190, 922 for 145 and 783
  // for 6. Comparing the whole list also fixes the order and shows that the three MODEL_PLAYER
  // rows add no entry.
  EXPECT_EQ(loads_.monsterFiles, (std::vector<int>{967 - 777, 922 - 777, 783 - 777})) << "the player look loads nothing";
  // Asked map by map, world 65's map refuses 540, and world 66's refuses 529, a type that the
  // registry did create above.
  EXPECT_EQ(process_->GetMap(65)->CreateMonster(540, 1, 1, 1), nullptr);
  EXPECT_EQ(process_->GetMap(66)->CreateMonster(529, 1, 1, 1), nullptr) << "only world 65's map creates them";
}

TEST_F(DoppelgangerMapsTest, VisualsAnswerInTheirOwnWorldAndTheBurstFiresOnce) {
  OBJECT butcher;
  butcher.Type = 966;
  butcher.CurrentAction = 3;
  GetMapManager().WorldActive = 66;
  // The refused call must also leave the object alone, hence the check that action 3 is still
  // there.
  EXPECT_FALSE(Map(65).UpdateMonsterVisual(&butcher, nullptr)) << "world 65's map, not in world 65";
  EXPECT_EQ(butcher.CurrentAction, 3);
  EXPECT_TRUE(Map(66).UpdateMonsterVisual(&butcher, nullptr));
  EXPECT_EQ(butcher.CurrentAction, 2) << "the butcher is held in its walk";
  // Action 6 is the exception to the hold: if it were forced back to 2 like action 3, the death
  // animation could not play.
  butcher.CurrentAction = 6;
  Map(66).UpdateMonsterVisual(&butcher, nullptr);
  EXPECT_EQ(butcher.CurrentAction, 6) << "its death is not held";

  OBJECT doppelganger;
  doppelganger.Type = 968;
  doppelganger.CurrentAction = 7;
  doppelganger.AnimationFrame = 18.5f;
  // The same frame is shown three times, as happens when several draws fall within one animation
  // frame. The action is set again on each pass so that the result does not hang on whether the
  // hook changes it.
  for (int frame = 0; frame < 3; ++frame) {
    doppelganger.CurrentAction = 7;
    Map(66).UpdateMonsterVisual(&doppelganger, nullptr);
  }
  // The three totals below belong to a single burst. If each of the three calls had burst, they
  // would be 18, 45 and 90 instead of 6, 15 and 30.
  EXPECT_EQ(std::count(effects_.begin(), effects_.end(), 32146), 6) << "one burst of six clouds";
  EXPECT_EQ(std::count(effects_.begin(), effects_.end(), 668), 15);
  EXPECT_EQ(fx_.Count(test::SpawnRecord::kParticle, 32049), 30);

  OBJECT larva;
  larva.Type = 783;
  // Model 783 has no visual of its own here: the answer is false although the map's world is
  // active.
  EXPECT_FALSE(Map(66).UpdateMonsterVisual(&larva, nullptr));
}

TEST_F(DoppelgangerMapsTest, TheIceWalkerBreathesInItsAttackWindowAndSmokesAsItDies) {
  GetMapManager().WorldActive = 65;
  // Action 4 breathes at frame 4.5 but no longer at 4.8, and action 3 does not breathe even at
  // 4.5, so both the action and the frame count. Action 6 makes no breath but two smokes, sub type
  // 3 first and then 53.
  const struct {
    int action;
    float frame;
    int breaths;
    std::vector<int> smokeSubTypes;
  } kCases[] = {{4, 4.5f, 1, {}}, {4, 4.8f, 0, {}}, {3, 4.5f, 0, {}}, {6, 2.0f, 0, {3, 53}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.action << " at " << c.frame);
    // Both recorders are emptied for each case, because breaths are counted in effects_ and smoke
    // in fx_.
    effects_.clear();
    fx_.records.clear();
    // A new object for each case keeps the light and any one-shot state of one case out of the
    // next.
    OBJECT walker;
    walker.Type = 922;
    walker.CurrentAction = c.action;
    walker.AnimationFrame = c.frame;
    EXPECT_TRUE(Map(65).UpdateMonsterVisual(&walker, &ModelOf(922)));
    EXPECT_EQ(std::count(effects_.begin(), effects_.end(), 625), c.breaths);
    std::vector<int> subTypes;
    for (const test::SpawnRecord& r : fx_.records)
      if (r.what == test::SpawnRecord::kParticle && r.type == 32101) subTypes.push_back(r.subType);
    EXPECT_EQ(subTypes, c.smokeSubTypes);
    if (c.action == 6) {
      EXPECT_FLOAT_EQ(walker.Light[1], 1.0f) << "the dying walker is lit white";
    }
  }
}

TEST_F(DoppelgangerMapsTest, ButcherEffectsAndTrailsComeOnceAFrameThroughTheWholeRegistry) {
  test::RecordingBlurPool trails;
  CHARACTER* butcher = process_->CreateMonster(529, 10, 10, 300);
  ASSERT_NE(butcher, nullptr);
  OBJECT& o = butcher->Object;
  o.CurrentAction = 2;
  o.AnimationFrame = 1.0f;
  // One event world and one outside the event: the glow must come out the same in both.
  for (int world : {66, 0}) {
    SCOPED_TRACE(world);
    GetMapManager().WorldActive = world;
    fx_.records.clear();
    process_->RenderMonsterVisual(butcher, &o, &ModelOf(967));
    // The call passes through the whole registry. If all four event maps answered it, 15 bones
    // would give 60 sprites.
    EXPECT_EQ(fx_.Count(test::SpawnRecord::kSprite, 32002), 15) << "one glow per listed bone, not one per map";
  }
  GetMapManager().WorldActive = 67;
  process_->UpdateMonsterMove(butcher, &o, &ModelOf(967));
  // A single move call lays ten points, so the trail is filled in between two frames rather than
  // given one point per frame.
  EXPECT_EQ(trails.points.size(), 10u) << "ten sub-frames of one trail";
  for (const test::BlurRecord& r : trails.points) EXPECT_EQ(r.owner, butcher);
  // Emptied so that the later check speaks only of the call made in action 6.
  trails.points.clear();
  o.CurrentAction = 6;
  process_->UpdateMonsterMove(butcher, &o, &ModelOf(967));
  EXPECT_TRUE(trails.points.empty()) << "no trail while it dies";
}

TEST_F(DoppelgangerMapsTest, TheMonsterBodiesDrawTheirOwnTextures) {
  test::RecordingMeshDrawTarget passes;
  GetMapManager().WorldActive = 67;
  // The draws are compared in order. Model 966 draws meshes 0, 1 and 2 and then mesh 0 once more
  // with flags 66 and texture 32423, so that extra pass has to come last.
  const struct {
    int model;
    std::vector<std::array<int, 3>> draws;  // mesh, flags, texture
  } kCases[] = {
      {922, {{0, 2, 32425}, {1, 66, 32426}}},
      {783, {{0, 2, 32427}, {1, 2, -1}}},
      {966, {{0, 2, -1}, {1, 2, -1}, {2, 2, -1}, {0, 66, 32423}}},
      {968, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.model);
    passes.passes.clear();
    OBJECT o;
    o.Type = c.model;
    o.Alpha = 1.0f;
    // The answer is true for 968 as well, although its list is empty: the body counts as handled
    // and nothing is drawn. Its look comes from RenderMonsterVisual, tested further down.
    EXPECT_TRUE(process_->RenderObjectMesh(&o, &ModelOf(c.model), 0));
    std::vector<std::array<int, 3>> draws;
    for (const test::RecordedPass& d : passes.Draws()) draws.push_back({d.mesh, d.flags, d.texture});
    EXPECT_EQ(draws, c.draws);
  }
  OBJECT larva;
  larva.Type = 783;
  // The same model 783 that was drawn in world 67 is refused in 64, which shows that the active
  // world decides and not the model alone.
  GetMapManager().WorldActive = 64;
  EXPECT_FALSE(process_->RenderObjectMesh(&larva, &ModelOf(783), 0)) << "outside the event worlds";

  CHARACTER* doppelganger = process_->CreateMonster(533, 4, 4, 301);
  ASSERT_NE(doppelganger, nullptr);
  // A value other than 1 shows which pass follows the object's own alpha: the first glow is drawn
  // at 0.8, the second at 0.3.
  doppelganger->Object.Alpha = 0.8f;
  passes.passes.clear();
  // World 64 is still active here, so the glow, unlike the bodies above, does not need an event
  // world.
  process_->RenderMonsterVisual(doppelganger, &doppelganger->Object, &ModelOf(968));
  const std::vector<test::RecordedPass> glow = passes.Draws();
  // The size is asserted first because the checks below index both passes.
  ASSERT_EQ(glow.size(), 2u);
  EXPECT_EQ(glow[0].flags, 66);
  EXPECT_FLOAT_EQ(glow[0].alpha, 0.8f);
  EXPECT_EQ(glow[1].flags, 68);
  EXPECT_FLOAT_EQ(glow[1].alpha, 0.3f);
}

TEST_F(DoppelgangerMapsTest, EmbersRiseOnlyInWorldSixtySix) {
  for (const auto& [world, made] : {std::pair{66, true}, std::pair{67, false}}) {
    SCOPED_TRACE(world);
    GetMapManager().WorldActive = world;
    WeatherParticle ember;
    EXPECT_EQ(ChainCreateWeather(ember, 0), made);
    // In world 67 the chain must not touch the particle, so its type keeps the 0 it started with.
    EXPECT_EQ(ember.Type, made ? 32239 : 0);
  }
}

TEST_F(DoppelgangerMapsTest, TheSoundSlotAnswersOnlyForItsOwnModels) {
  // With the hero at the origin, the 900 units along x put both objects out of reach. The test can
  // then look at the return values alone.
  Hero->Object.Position[0] = 0.0f;
  Hero->Object.Position[1] = 0.0f;
  OBJECT far;
  far.Position[0] = 900.0f;
  far.Type = 967;
  OBJECT stranger;
  stranger.Position[0] = 900.0f;
  stranger.Type = 500;
  GetMapManager().WorldActive = 67;
  EXPECT_TRUE(Map(67).PlayMonsterSound(&far)) << "its monster out of earshot: handled, silent";
  EXPECT_FALSE(Map(67).PlayMonsterSound(&stranger)) << "another map's monster goes on to the next map";
  EXPECT_FALSE(Map(66).PlayMonsterSound(&far)) << "world 66's map answers only in world 66";
  EXPECT_TRUE(Map(65).PlayMonsterSound(&far)) << "world 65's map answers in any world";
}

TEST_F(DoppelgangerMapsTest, TheEventTrackFollowsTheEventFrame) {
  test::TempGameFolder folder;
  test::RecordingAudioBackend::Shared backend;
  // The factory refers to the local backend, so it is taken out again at the end of the test,
  // after the sound has been shut down. It must be set before InitSound, which needs a backend.
  audio::SetAudioBackendFactory([&backend] { return std::make_unique<test::RecordingAudioBackend>(backend); });
  folder.WriteText("data/music/iDoppelganger.mp3", "x");
  // The track file has only just been written; a path looked up earlier could otherwise still be
  // remembered as it was.
  client::data::ClearPathCache();
  ASSERT_TRUE(audio::InitSound(true, true));
  CGMDoppelGanger1* map = GetDoppelGanger1Map();
  ASSERT_NE(map, nullptr);
  SetDoppelgangerRunningQuery([] { return g_doppelgangerEventRuns; });
  // The steps build on each other, so their order matters. The event starts the track in 66 and
  // its end stops it there; 68 starts it again. In 64 the event is off too, yet the track plays
  // on, because the call changes nothing outside the event's worlds.
  const struct {
    int world;
    bool runs;
    std::string track;
  } kSteps[] = {{66, true, "data\\music\\iDoppelganger.mp3"},
                {66, false, ""},
                {68, true, "data\\music\\iDoppelganger.mp3"},
                {64, false, "data\\music\\iDoppelganger.mp3"}};
  for (const auto& s : kSteps) {
    SCOPED_TRACE(s.world);
    GetMapManager().WorldActive = s.world;
    g_doppelgangerEventRuns = s.runs;
    map->PlayBackgroundMusic();
    EXPECT_EQ(audio::CurrentMusicPath(), s.track);
  }
  audio::ShutdownSound();
  audio::SetAudioBackendFactory(nullptr);
}

}  // namespace
}  // namespace qx::world
