// The Doppelganger event's four maps: the monster table through the map
// registry's creation in a recording pool (models, names, scales, the
// player-shaped doppelgangers' classes and parts), the worlds the visual
// and sound hooks answer in, the butchers held in their walk, the
// doppelganger's death burst once, and the event track by the event frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "platform/Random.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/MonsterCreation.h"
#include "world/effects/EffectPool.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/event/DoppelgangerMaps.h"

namespace qx::world {
namespace {

class DoppelgangerModelLoads final : public IMonsterCreationServices {
 public:
  DoppelgangerModelLoads() { SetMonsterCreationServices(this); }
  ~DoppelgangerModelLoads() override { SetMonsterCreationServices(nullptr); }
  void OpenMonsterModel(int n) override { monsterFiles.push_back(n); }
  std::vector<int> monsterFiles;
};

bool g_doppelgangerEventRuns = false;

class DoppelgangerMapsTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::SeedRandom(5);
    for (int model : {783, 922, 966, 967, 968, MODEL_PLAYER})
      models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 100));
    process_ = CreateMapProcess();
    kept_ = g_MapProcess;
    g_MapProcess = process_;
    effects::SetSpawnInspector([this](int kind, int type, int, const float*) {
      if (kind == 2) effects_.push_back(type);
    });
  }
  void TearDown() override {
    effects::SetSpawnInspector(nullptr);
    SetDoppelgangerRunningQuery(nullptr);
    g_MapProcess = kept_;
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  BaseMap& Map(int world) { return *process_->GetMap(world); }

  DoppelgangerModelLoads loads_;
  test::RecordingEffectSpawner fx_;
  std::vector<int> effects_;
  std::shared_ptr<MapProcess> process_;
  std::shared_ptr<MapProcess> kept_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(DoppelgangerMapsTest, TheRegistryCreatesTheEventMonstersInAnyWorld) {
  GetMapManager().WorldActive = 0;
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
  int key = 100;
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.type);
    CHARACTER* c = process_->CreateMonster(row.type, 10, 20, key++);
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
  EXPECT_EQ(loads_.monsterFiles, (std::vector<int>{967 - 777, 922 - 777, 783 - 777})) << "the player look loads nothing";
  EXPECT_EQ(process_->GetMap(65)->CreateMonster(540, 1, 1, 1), nullptr);
  EXPECT_EQ(process_->GetMap(66)->CreateMonster(529, 1, 1, 1), nullptr) << "only world 65's map creates them";
}

TEST_F(DoppelgangerMapsTest, VisualsAnswerInTheirOwnWorldAndTheBurstFiresOnce) {
  OBJECT butcher;
  butcher.Type = 966;
  butcher.CurrentAction = 3;
  GetMapManager().WorldActive = 66;
  EXPECT_FALSE(Map(65).UpdateMonsterVisual(&butcher, nullptr)) << "world 65's map, not in world 65";
  EXPECT_EQ(butcher.CurrentAction, 3);
  EXPECT_TRUE(Map(66).UpdateMonsterVisual(&butcher, nullptr));
  EXPECT_EQ(butcher.CurrentAction, 2) << "the butcher is held in its walk";
  butcher.CurrentAction = 6;
  Map(66).UpdateMonsterVisual(&butcher, nullptr);
  EXPECT_EQ(butcher.CurrentAction, 6) << "its death is not held";

  OBJECT doppelganger;
  doppelganger.Type = 968;
  doppelganger.CurrentAction = 7;
  doppelganger.AnimationFrame = 18.5f;
  for (int frame = 0; frame < 3; ++frame) {
    doppelganger.CurrentAction = 7;
    Map(66).UpdateMonsterVisual(&doppelganger, nullptr);
  }
  EXPECT_EQ(std::count(effects_.begin(), effects_.end(), 32146), 6) << "one burst of six clouds";
  EXPECT_EQ(std::count(effects_.begin(), effects_.end(), 668), 15);
  EXPECT_EQ(fx_.Count(test::SpawnRecord::kParticle, 32049), 30);

  OBJECT larva;
  larva.Type = 783;
  EXPECT_FALSE(Map(66).UpdateMonsterVisual(&larva, nullptr));
}

TEST_F(DoppelgangerMapsTest, TheSoundSlotAnswersOnlyForItsOwnModels) {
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
  audio::SetAudioBackendFactory([&backend] { return std::make_unique<test::RecordingAudioBackend>(backend); });
  folder.WriteText("data/music/iDoppelganger.mp3", "x");
  client::data::ClearPathCache();
  ASSERT_TRUE(audio::InitSound(true, true));
  CGMDoppelGanger1* map = GetDoppelGanger1Map();
  ASSERT_NE(map, nullptr);
  SetDoppelgangerRunningQuery([] { return g_doppelgangerEventRuns; });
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
