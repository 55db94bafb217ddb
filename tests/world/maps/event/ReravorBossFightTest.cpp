// Maya in the boss world on recording spawners and a fake clock: four
// meteor bursts a second apart, the death sequence only while the
// direction holds its flag, her body sunk at set-up, lifted by the rise and
// parked out of sight; and the relic world's entry device, which sends one
// entry request per opening run through the entry window.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CameraShake.h"
#include "world/character/BoneLinks.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/Reravor2ndMap.h"
#include "world/maps/event/Reravor3rdMap.h"
#include "world/maps/event/ReravorEntryServices.h"

namespace qx::world {
namespace {

// Steps the boss world frame by frame on a fake clock and judges it by the spawns, sounds and
// state that each frame leaves. The map module and the direction keep their state outside the
// fixture, so both are reset before and after each test. A test chooses an effect stage or a
// direction state, runs frames of 100 ms, and counts what was recorded since the last clear. The
// entry device is tested the same way, except that its animation frame is moved by hand.
class ReravorBossFightTest : public test::FreshPool {
 protected:
  // A fixed seed makes random placement repeat from run to run. The hero stands far from the
  // origin, and the module's state is reset last, just before the test body.
  void SetUp() override {
    FreshPool::SetUp();
    client::SeedRandom(11);
    GetMapManager().WorldActive = Reravor3rdMap::kWorld;
    Hero->Object.Live = 1;
    Hero->Object.Position[0] = 5000.0f;
    Hero->Object.Position[1] = 6000.0f;
    Hero->Object.Position[2] = 100.0f;
    maya_.Type = Reravor3rdMap::kMayaObject;
    maya_.Live = 1;
    maya_.AllocateBoneTransform(80);
    Reravor3rdMap::ResetState();
    GetReravorDirection() = CReravorDirection{};
  }
  void TearDown() override {
    Reravor3rdMap::ResetState();
    GetReravorDirection() = CReravorDirection{};
    GetMapManager().WorldActive = -1;
    // The rise writes the global camera shake, so it is put back to zero for the tests that
    // follow.
    SetCameraShake(0.0f);
    FreshPool::TearDown();
  }
  // Counts records of the given type whatever kind of spawn they were, from the last clear onward.
  int Count(int type) const {
    int n = 0;
    for (const test::SpawnRecord& r : spawner_.records)
      if (r.type == type) ++n;
    return n;
  }
  // One frame of Maya's object, 100 ms after the last.
  void MayaFrame() {
    // The clock moves before the object is drawn, so the frame already sees the new time.
    clock_.Advance(100.0);
    Reravor3rdMap::RenderObjectVisual(maya_, mayaModel_.Model());
  }
  // Runs the effect stage to its end, so the timers start from a known state.
  void RunOut() {
    // At least one frame runs before the end is tested, and the limit of 200 frames, 20 seconds,
    // keeps a stage that fails to finish from hanging the test.
    for (int i = 0; i < 200; ++i) {
      MayaFrame();
      if (GetReravorEventState().MayaEffectStage == -1 && !Reravor3rdMap::IsMayaDying()) break;
    }
    spawner_.records.clear();
  }

  test::FakeClockSource clock_{50000.0};
  test::RecordingEffectSpawner spawner_;
  test::RecordingSounds sounds_;
  test::ScopedModel mayaModel_{0, 20, 80};
  OBJECT maya_;
};

// Sixty frames cover six seconds while four bursts need little more than three, so a fifth burst
// would be caught. A burst is recognised by the meteor count growing within a single frame.
TEST_F(ReravorBossFightTest, MeteorsFallInFourBurstsASecondApart) {
  Reravor3rdMap::SetMayaEffect(1);
  RunOut();
  Reravor3rdMap::SetMayaEffect(1);
  std::vector<double> bursts;
  for (int frame = 0; frame < 60; ++frame) {
    const int before = Count(531);
    MayaFrame();
    if (Count(531) > before) {
      EXPECT_EQ(Count(531) - before, 10) << "ten meteors a burst";
      bursts.push_back(clock_.NowMs());
    }
  }
  ASSERT_EQ(bursts.size(), 4u);
  for (size_t i = 1; i < bursts.size(); ++i) {
    EXPECT_GE(bursts[i] - bursts[i - 1], 1000.0);
    EXPECT_LE(bursts[i] - bursts[i - 1], 1100.0) << "a second and at most one frame";
  }
  // Besides its meteor each of the 40 falls adds one piece of these three types, counted together
  // because the split between them is not fixed.
  EXPECT_EQ(Count(526) + Count(527) + Count(528), 40);
  const ReravorEventState& s = GetReravorEventState();
  EXPECT_EQ(s.MayaEffectStage, -1);
  EXPECT_FALSE(s.MeteorsArmed);
  EXPECT_EQ(s.MeteorBursts, 0);

  // The storm is one frame: its whirl, a hundred stones round the hero, its sound.
  Reravor3rdMap::SetMayaEffect(0);
  // One frame spends the whole storm and puts the stage back to -1; the second frame below must
  // add no further whirl.
  MayaFrame();
  EXPECT_EQ(Count(524), 1);
  EXPECT_EQ(Count(353) + Count(354), 100);
  EXPECT_EQ(s.MayaEffectStage, -1);
  MayaFrame();
  EXPECT_EQ(Count(524), 1);
}

TEST_F(ReravorBossFightTest, TheDeathSequenceRunsOnlyWhileTheDirectionHoldsItsFlag) {
  Reravor3rdMap::SetMayaDying(true);
  RunOut();
  EXPECT_FALSE(Reravor3rdMap::IsMayaDying()) << "a finished sequence hands the flag back";

  // The effect stage alone is set here, without the dying flag. Three seconds of frames must leave
  // no spawn and keep the step at 0.
  Reravor3rdMap::SetMayaEffect(2);
  for (int i = 0; i < 30; ++i) MayaFrame();
  EXPECT_TRUE(spawner_.records.empty()) << "no flag, no sequence";
  EXPECT_EQ(GetReravorEventState().DeathStep, 0);

  sounds_.Clear();
  Reravor3rdMap::SetMayaDying(true);
  std::vector<int> steps;
  int frames = 0;
  while (Reravor3rdMap::IsMayaDying() && frames < 200) {
    MayaFrame();
    // The step is read after the frame, so the list holds the state that each frame leaves behind.
    steps.push_back(GetReravorEventState().DeathStep);
    ++frames;
  }
  EXPECT_FALSE(Reravor3rdMap::IsMayaDying());
  EXPECT_EQ(GetReravorEventState().MayaEffectStage, -1);
  EXPECT_EQ(GetReravorEventState().DeathStep, 0);
  EXPECT_EQ(Count(525), 6) << "two rounds of three stars";
  // Explosions until 1.2 s, stars, debris 1.2 s, stars, debris 1.2 s, the end.
  const auto framesAt = [&](int step) { return std::count(steps.begin(), steps.end(), step); };
  // A wait of 1.2 s is 12 frames of 100 ms; up to two more are allowed for the frames on its
  // edges.
  EXPECT_GE(framesAt(2), 12);
  EXPECT_LE(framesAt(2), 14);
  EXPECT_GE(framesAt(4), 12);
  EXPECT_LE(framesAt(4), 14);
  int deathSounds = 0;
  for (int id : sounds_.Ids()) deathSounds += id == 702 ? 1 : 0;
  EXPECT_GE(deathSounds, 12) << "asked on every frame of the explosions";
  EXPECT_LE(deathSounds, 14);
}

// Follows her height from set-up through the rise to the fixed heights of the later states. The
// rise ends by the module clearing the direction's hold flag, which is what the loop waits for.
TEST_F(ReravorBossFightTest, MayasBodySinksRisesWithTheDirectionAndParksOutOfSight) {
  maya_.Position[2] = 0.0f;
  Reravor3rdMap::SetupObject(maya_);
  EXPECT_FLOAT_EQ(maya_.Position[2], -2000.0f);
  OBJECT stone;
  stone.Type = 52;
  Reravor3rdMap::SetupObject(stone);
  EXPECT_EQ(stone.HiddenMesh, -2);

  CReravorDirection& direction = GetReravorDirection();
  direction.StateKind = 2;
  direction.BattleStage = 2;
  direction.SetHoldRise(true);
  sounds_.Clear();
  int frames = 0;
  while (direction.GetHoldRise() && frames < 200) {
    MayaFrame();
    const float shake = GetCameraShake();
    EXPECT_TRUE(shake >= -6.0f && shake <= 4.0f) << shake;
    ++frames;
  }
  // After 96 steps she is at -2000 + 1248 = -752, and the 97th carries her past -749.5. The flag
  // is held for one frame more than those 97.
  EXPECT_EQ(frames, 98) << "13 a frame from 2000 down up to 749.5 down";
  EXPECT_EQ(static_cast<int>(sounds_.Ids().size()), 98);
  EXPECT_EQ(maya_.HiddenMesh, 0);

  // The rows run in order on one object. She comes back to -749.5 after being parked 2000 lower,
  // so the height follows the current state and does not add up over frames.
  const struct {
    int stage, subStage;
    float height;
  } kHeights[] = {{2, 5, -749.5f}, {2, 18, -2749.5f}, {2, 14, -749.5f}, {1, 0, -2749.5f}};
  for (const auto& h : kHeights) {
    direction.StateKind = h.stage;
    direction.BattleStage = h.subStage;
    MayaFrame();
    EXPECT_FLOAT_EQ(maya_.Position[2], h.height) << h.stage << "/" << h.subStage;
  }

  // Other worlds' objects are not the module's.
  GetMapManager().WorldActive = 38;
  maya_.Position[2] = 0.0f;
  EXPECT_FALSE(Reravor3rdMap::SetupObject(maya_));
  EXPECT_FALSE(Reravor3rdMap::RenderObjectVisual(maya_, mayaModel_.Model()));
  EXPECT_FLOAT_EQ(maya_.Position[2], 0.0f);
}

// Counts the calls the device makes. A send is also passed on to the base, so the base's own
// handling of it still takes place.
class CountingEntryWindow final : public IReravorEntryServices {
 public:
  void ClearState() override { ++stateClears; }
  void SendEnterRequest() override {
    ++requests;
    IReravorEntryServices::SendEnterRequest();
  }
  int stateClears = 0;
  int requests = 0;
};

// Stands in for the model loader while it is in scope and does nothing on either call, so creating
// the device asks for no model files. Its destructor takes it out again.
class RecordingNpcLoads final : public IMonsterCreationServices {
 public:
  RecordingNpcLoads() { SetMonsterCreationServices(this); }
  ~RecordingNpcLoads() override { SetMonsterCreationServices(nullptr); }
  void OpenMonsterModel(int) override {}
  void OpenNpcModel(int) override {}
};

// The window is registered before the device is created, because the creation itself clears the
// window's state once. Each finished run clears it again, hence run + 1 below.
TEST_F(ReravorBossFightTest, TheEntryDeviceSendsOneRequestPerOpeningRun) {
  GetMapManager().WorldActive = Reravor2ndMap::kWorld;
  RecordingNpcLoads loads;
  test::ScopedModel deviceModel(assets::MODEL_RERAVOR2ND_ENTER_NPC, 4, 50);
  CountingEntryWindow window;
  SetReravorEntryServices(&window);
  CHARACTER* device = CreateMonster(367, 10, 20, 77);
  OBJECT& o = device->Object;
  EXPECT_EQ(window.stateClears, 1);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    o.CurrentAction = 1;
    o.AnimationFrame = 0.0f;
    for (int frame = 0; frame < 120 && o.CurrentAction == 1; ++frame) {
      EXPECT_FALSE(ChainRenderMonsterVisual(*device, o, deviceModel.Model())) << "later modules still run";
      // The frame advances only while the opening lasts. At half a frame a step, 42 to 49 spans 15
      // calls, which must still send a single request; once the device has gone to rest its frame
      // must stay at the 0 checked below.
      if (o.CurrentAction == 1) o.AnimationFrame += 0.5f;
    }
    EXPECT_EQ(window.requests, run) << "frames 42 to 49 send once";
    EXPECT_EQ(o.CurrentAction, 0);
    EXPECT_FLOAT_EQ(o.AnimationFrame, 0.0f);
    EXPECT_FALSE(window.RequestSent()) << "ready for the next run";
    EXPECT_EQ(window.stateClears, run + 1);
  }
  // A device at rest does nothing.
  spawner_.records.clear();
  ChainRenderMonsterVisual(*device, o, deviceModel.Model());
  EXPECT_TRUE(spawner_.records.empty());
  // The window is a local, so it is unregistered before it goes out of scope.
  SetReravorEntryServices(nullptr);
  ClearBoneLinks();
}

}  // namespace
}  // namespace qx::world
