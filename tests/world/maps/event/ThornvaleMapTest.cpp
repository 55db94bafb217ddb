// Thornvale's boss event on a fake clock: the codes, the rage level, the
// quake timer (its interval across the 32-bit wrap of the tick, debris once
// a frame whatever the number of updated objects, the camera shake), the
// warps hidden while the event is over, the two tracks, and the class in
// the map registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/TempGameFolder.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/event/ThornvaleMap.h"

namespace qx::world {
namespace {

using TALVEN4A::CGM_Thornvale;

// The set-up sits in the constructor and destructor, so a derived fixture can rely on it being
// done before its own constructor body and undone after its own destructor.
class ThornvaleMapTest : public ::testing::Test {
 protected:
  ThornvaleMapTest() {
    Hero = GetCharacter(0);
    Hero->Object.Position[0] = 12800.0f;
    Hero->Object.Position[1] = 12800.0f;
    client::GameRandom().Seed(7);
    client::WorldTimeMs = 1000.0;
    // The callback holds this fixture, so the destructor has to remove it before effectTypes_ is
    // gone. Only spawns of kind 2 are collected, in spawn order.
    effects::SetSpawnInspector([this](int kind, int type, int, const float*) {
      if (kind == 2) effectTypes_.push_back(type);
    });
    SetCameraShake(0.0f);
    GetMapManager().WorldActive = 57;
  }
  ~ThornvaleMapTest() override {
    effects::SetSpawnInspector(nullptr);
    SetCameraShake(0.0f);
    client::WorldTimeMs = 0.0;
    GetMapManager().WorldActive = -1;
    Hero = nullptr;
  }
  // One frame's object update over n ordinary objects.
  void Frame(int objects) {
    // World time moves by 40 ms a frame, but clock_.tickCount stays where it is; a test that needs
    // the quake timer to advance sets the tick itself.
    client::WorldTimeMs += 40.0;
    OBJECT o;
    o.Type = 1;
    for (int i = 0; i < objects; ++i) map_.UpdateObject(&o);
  }

  test::FakeClockService clock_;
  test::RecordingEffectSpawner fx_;
  std::vector<int> effectTypes_;
  // Made directly, not taken from the map registry, so these tests call its hooks with no other
  // map able to answer.
  CGM_Thornvale map_;
};

TEST_F(ThornvaleMapTest, CodesSetTheStateAndCodeElevenOnlyTheRage) {
  map_.SetState(1, 0);
  EXPECT_TRUE(map_.QuakeRunning());
  // For code 11 the second argument is the new rage level; the state set by code 1 has to survive
  // it.
  map_.SetState(11, 5);
  EXPECT_EQ(map_.BossRageLevel(), 5);
  EXPECT_EQ(map_.EventState(), 1) << "the rage level is no state";
  EXPECT_TRUE(map_.QuakeRunning());

  // The rows run in order on one map. Code 6 comes again after 7 to show that an ended event can
  // become active again, and 0 comes after 10 to show that it is active without the hatchery
  // music.
  const struct {
    uint8_t code;
    bool active, hatchery;
  } kSteps[] = {{4, true, true}, {6, true, true}, {7, false, true}, {6, true, true}, {10, false, false}, {0, true, false}};
  for (const auto& s : kSteps) {
    SCOPED_TRACE(static_cast<int>(s.code));
    map_.SetState(s.code, 0);
    EXPECT_EQ(map_.EventState(), s.code);
    EXPECT_EQ(map_.EventActive(), s.active);
    EXPECT_EQ(map_.HatcheryMusic(), s.hatchery);
  }
}

TEST_F(ThornvaleMapTest, TheQuakeIntervalEndsAcrossTheTickWrap) {
  // 256 ms before the 32-bit wrap. At 0xF4 (244) the unsigned difference is 256 + 244 = 500, and
  // at 0xF5 it is 501, the first value past the limit.
  clock_.tickCount = 0xFFFFFF00u;
  // Without a logic tick no debris falls, so only the interval is at work here.
  clock_.logicTick = false;
  map_.SetState(1, 0);
  Frame(1);
  EXPECT_EQ(map_.QuakeStartTick(), 0xFFFFFF00u) << "the first update starts the interval";
  clock_.tickCount = 0x000000F4u;  // 500 ms later, past the wrap
  Frame(1);
  EXPECT_TRUE(map_.QuakeRunning()) << "500 ms is not more than 500";
  clock_.tickCount = 0x000000F5u;
  Frame(1);
  EXPECT_FALSE(map_.QuakeRunning());
  // A start tick of 0 also stands for an interval that has not begun, which is what the flame
  // check below relies on.
  EXPECT_EQ(map_.QuakeStartTick(), 0u);

  // A quake stops without an update only when an ordinary object is updated.
  map_.SetState(2, 0);
  OBJECT flame;
  flame.Type = 70;
  EXPECT_TRUE(map_.UpdateObject(&flame));
  EXPECT_EQ(flame.HiddenMesh, -2);
  EXPECT_EQ(map_.QuakeStartTick(), 0u) << "the flames do not run the timer";
  // Set by hand, so the 0 read afterwards must come from state 3 and not from the fixture.
  SetCameraShake(-1.0f);
  map_.SetState(3, 0);
  Frame(1);
  EXPECT_FALSE(map_.QuakeRunning());
  EXPECT_EQ(GetCameraShake(), 0.0f) << "state 3 stops the quake and its shake at once";
}

TEST_F(ThornvaleMapTest, DebrisFallsOnceAFrameWhateverTheObjectCount) {
  clock_.tickCount = 100;
  map_.SetState(1, 0);
  int frames = 0;
  // Bursts come at random, so up to 40 frames are tried to collect three. With 1 ms a frame the
  // ticks end at 140 at the latest, well inside the 500 ms interval.
  for (int i = 0; i < 40 && frames < 3; ++i) {
    clock_.tickCount += 1;  // far inside the interval
    const size_t before = effectTypes_.size();
    // If debris fell for each object, thirty updates in one frame could give many times the 15
    // effects expected.
    Frame(30);
    const size_t spawned = effectTypes_.size() - before;
    if (spawned == 0) continue;
    ++frames;
    EXPECT_EQ(spawned, 15u) << "five bursts of three effects, once in the frame";
    // fx_ is never cleared here, so the total of both particle types grows by 15 with each burst
    // frame: 15, 30, 45.
    EXPECT_EQ(fx_.Count(test::SpawnRecord::kParticle, 32289) + fx_.Count(test::SpawnRecord::kParticle, 32290),
              static_cast<int>(15 * frames));
  }
  EXPECT_EQ(frames, 3) << "about every other logic tick spawns a burst";

  clock_.logicTick = false;
  const size_t before = effectTypes_.size();
  Frame(5);
  EXPECT_EQ(effectTypes_.size(), before) << "no logic tick, no debris";

  // State 2: the larger ice and the camera shake.
  clock_.logicTick = true;
  map_.SetState(2, 0);
  effectTypes_.clear();
  // The loop stops at the first frame with effects, so the list compared below holds exactly one
  // burst of three, although three objects were updated.
  for (int i = 0; i < 40 && effectTypes_.empty(); ++i) {
    clock_.tickCount += 1;
    Frame(3);
  }
  EXPECT_EQ(effectTypes_, (std::vector<int>{609, 611, 538}));
  EXPECT_TRUE(GetCameraShake() == -1.0f || GetCameraShake() == -0.5f) << GetCameraShake();
}

TEST_F(ThornvaleMapTest, TheWarpsAndObjectEightyTwoFollowTheEvent) {
  test::RecordingMeshDrawTarget draws;
  assets::BMD model;
  OBJECT warp;
  warp.Type = 495;
  OBJECT statue;
  statue.Type = 82;
  // A frame other than 0 makes it visible whether the draw resets the animation, as it does in
  // state 7, or leaves it alone, as in state 6.
  statue.AnimationFrame = 4.0f;
  EXPECT_TRUE(map_.RenderObjectMesh(&warp, &model, 0));
  ASSERT_EQ(draws.Draws().size(), 1u) << "drawn while the event runs";
  EXPECT_EQ(draws.Draws()[0].flags, 0x40);
  EXPECT_FLOAT_EQ(draws.Draws()[0].light, 0.8f);
  map_.SetState(7, 0);
  draws.passes.clear();
  EXPECT_TRUE(map_.RenderObjectMesh(&warp, &model, 0));
  EXPECT_TRUE(draws.Draws().empty()) << "hidden once it is over";
  EXPECT_TRUE(map_.RenderObjectMesh(&statue, &model, 0));
  EXPECT_EQ(statue.AnimationFrame, 0.0f);
  map_.SetState(6, 0);
  statue.AnimationFrame = 4.0f;
  map_.RenderObjectMesh(&statue, &model, 0);
  EXPECT_EQ(statue.AnimationFrame, 4.0f) << "released again";
  map_.RenderObjectMesh(&warp, &model, 0);
  EXPECT_EQ(draws.Draws().size(), 3u) << "the statue twice, then the warp again";

  OBJECT gate;
  gate.Type = 494;
  EXPECT_TRUE(map_.SetupObject(&gate));
  // Nothing earlier in this test spawned a collected effect, so the list holds just what the
  // set-up of object 494 made.
  EXPECT_EQ(effectTypes_, (std::vector<int>{494, 495, 496}));
}

TEST_F(ThornvaleMapTest, TheRegistryMakesTheMapForBothWorlds) {
  std::shared_ptr<MapProcess> process = CreateMapProcess();
  CGM_Thornvale* map = dynamic_cast<CGM_Thornvale*>(process->GetMap(58));
  ASSERT_NE(map, nullptr);
  // The map is registered for 57 and 58 only; world 65 shares its rules through the world check
  // tested below.
  EXPECT_EQ(map->Worlds(), (std::vector<int32_t>{57, 58}));
  const std::shared_ptr<MapProcess> kept = g_MapProcess;
  // FindThornvaleMap takes no registry, so the global one is swapped for the lookup. No ASSERT may
  // stand between the swap and the restore, because its early return would leave the test's
  // registry in place.
  g_MapProcess = process;
  EXPECT_EQ(TALVEN4A::FindThornvaleMap(), map) << "the event answers and the frame find it";
  g_MapProcess = kept;
  const struct {
    int world;
    bool shares;
  } kWorlds[] = {{57, true}, {58, true}, {65, true}, {56, false}, {66, false}};
  for (const auto& w : kWorlds) {
    GetMapManager().WorldActive = w.world;
    EXPECT_EQ(IsThornvaleOrDoppelGanger1World(), w.shares) << w.world;
  }
}

class ThornvaleMusicTest : public ThornvaleMapTest {
 protected:
  ThornvaleMusicTest() {
    // The factory has to be set before InitSound so that the recording backend is used, and the
    // files have to exist before the path cache is cleared. Their content does not matter, since
    // only the path of the current track is compared.
    audio::SetAudioBackendFactory([this] { return std::make_unique<test::RecordingAudioBackend>(backend_); });
    folder_.WriteText("data/music/Thornvale.mp3", "x");
    folder_.WriteText("data/music/Thornvale_Hatchery.mp3", "x");
    client::data::ClearPathCache();
    EXPECT_TRUE(audio::InitSound(true, true));
  }
  // The sound shuts down first, while backend_ and the factory that refers to it still exist.
  ~ThornvaleMusicTest() override {
    audio::ShutdownSound();
    audio::SetAudioBackendFactory(nullptr);
  }
  test::TempGameFolder folder_;
  test::RecordingAudioBackend::Shared backend_;
};

TEST_F(ThornvaleMusicTest, TheRegionAndHatcheryTracks) {
  // All rows share one map and one sound system, so each begins with the music the row before it
  // left, and reordering them changes what is tested.
  const struct {
    int world;
    uint8_t code;
    std::string track;
  } kSteps[] = {{57, 0, "data\\music\\Thornvale.mp3"},
                {58, 0, ""},
                {58, 4, "data\\music\\Thornvale_Hatchery.mp3"},
                {58, 10, ""},
                {56, 4, ""}};
  for (const auto& s : kSteps) {
    SCOPED_TRACE(s.world);
    GetMapManager().WorldActive = s.world;
    map_.SetState(s.code, 0);
    map_.PlayBackgroundMusic();
    EXPECT_EQ(audio::CurrentMusicPath(), s.track);
  }
}

}  // namespace
}  // namespace qx::world
