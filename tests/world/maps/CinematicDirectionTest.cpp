// The cinematic direction over a fresh character pool, a recording effect
// spawner and a hand-driven clock: its waits, the camera travel's arrival
// frame, the actors' keys, walk speeds, actions and walks, the distance
// class cap and the worlds whose scripts hold the hero.
#include "world/maps/CinematicDirection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"

namespace qx::world {
namespace cinematic_direction_test {

// Monster types whose actors change a walk model, and that model.
constexpr int kSoldierType = 340;
// The walk speed is set on this model, found from the actor's type, so it is shared by every actor
// of that type.
constexpr int kSoldierWalkModel = 869;
constexpr int kGuardianType = 361;
constexpr int kGuardianWalkModel = 898;
// A type that names no walk model.
constexpr int kOtherType = 2;

// Runs one direction over a fresh pool with fake time and recorded effects. The map manager and
// the two event scripts are global, so TearDown puts them back for the next test.
class CinematicDirectionTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::ResetFrameClock();  // a tick factor of 1
    client::SeedRandom(1);
    // A world other than 34 and 39, so neither event script holds the hero unless a test picks its
    // world.
    GetMapManager().WorldActive = 0;
    Hero->Object.Live = 1;
    // Keeps the hero's key well away from the actors' keys, which count up from 10000 and are how
    // the tests look actors up.
    Hero->Key = 60000;
    direction_.DeleteActors();
    direction_.Reset();
  }
  void TearDown() override {
    // Deleting the actors takes their characters out of the pool and restores the changed walk
    // speeds, so it comes before the pool is torn down.
    direction_.DeleteActors();
    direction_.Reset();
    GetReravorDirection().Clear();
    GetMvpDirection().Init();
    GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }

  size_t CountOf(int type) const {
    size_t n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type ? 1 : 0;
    return n;
  }

  CDirection direction_;
  test::FakeClockService clock_;
  test::RecordingEffectSpawner spawner_;
  // The tests read Actions[2], the walk, so each of these models needs at least three actions.
  test::ScopedModel soldierWalk_{kSoldierWalkModel, 3, 1};
  test::ScopedModel guardianWalk_{kGuardianWalkModel, 3, 1};
};

TEST_F(CinematicDirectionTest, AWaitEndsOnceItsTimeHasPassedAndThenStartsAgain) {
  clock_.tickCount = 1000;
  int ended = 0;
  // The first call, at 1000, only starts the wait. The last one in this loop comes at 3960, when
  // 2960 ms have passed.
  for (uint32_t t = 1000; t < 4000; t += 40) {
    clock_.tickCount = t;
    ended += direction_.WaitMs(3000) ? 1 : 0;
  }
  EXPECT_EQ(ended, 0) << "not before 3 s";
  clock_.tickCount = 4000;
  EXPECT_TRUE(direction_.WaitMs(3000));
  EXPECT_EQ(direction_.Values().step, 1);
  clock_.tickCount = 4040;
  EXPECT_FALSE(direction_.WaitMs(3000)) << "the next wait starts from its own first call";
  // 7040 - 4040 is exactly 3000. Counted from the end of the first wait at 4000, the second would
  // have been due at 7000.
  clock_.tickCount = 7040;
  EXPECT_TRUE(direction_.WaitMs(3000));
  EXPECT_EQ(direction_.Values().step, 2);
}

TEST_F(CinematicDirectionTest, AWaitAcrossTheTickCounterWrapStillEnds) {
  clock_.tickCount = 0xFFFFFF00u;
  EXPECT_FALSE(direction_.WaitMs(1000));
  // The counter wraps 256 ms after the start, so the clock now reads 743. Unsigned subtraction
  // still gives 999 elapsed, one short of the wait.
  clock_.tickCount = 0xFFFFFF00u + 999u;
  EXPECT_FALSE(direction_.WaitMs(1000));
  clock_.tickCount = 0xFFFFFF00u + 1000u;
  EXPECT_TRUE(direction_.WaitMs(1000));
}

TEST_F(CinematicDirectionTest, ACameraTravelArrivesOnTheFrameAfterItPassesItsTarget) {
  // 1000 units from the hero at 100 per tick: ten frames of movement, the
  // arrival on the eleventh.
  Hero->Object.Position[0] = 50.0f;
  // The middle of cell 10 is 10 * 100 + 50 = 1050, so the hero is already right on y and the whole
  // way of 1000 units lies along x.
  Hero->Object.Position[1] = 1050.0f;
  Hero->Object.Position[2] = 50.0f;
  direction_.MoveCameraTo(10, 10, 0, 100.0f);
  --direction_.Values().cameraPhase;  // the first travel starts from the hero
  EXPECT_EQ(direction_.Values().step, 0);
  int frames = 0;
  // A true return means the travel is still handled in this frame, the arrival frame included; the
  // call after it returns false and ends the loop.
  while (direction_.StepCameraMove()) {
    ++frames;
    if (frames < 11) {
      EXPECT_FALSE(direction_.Values().arrived) << "frame " << frames;
    }
    // Keeps a travel that never arrives from hanging the test.
    ASSERT_LT(frames, 100);
  }
  EXPECT_EQ(frames, 11);
  EXPECT_TRUE(direction_.Values().arrived);
  EXPECT_EQ(direction_.Values().cameraPhase, 1) << "counted once";
  float point[3];
  // The return value is the distance class, still 0 here; the position comes back through the
  // pointer.
  EXPECT_EQ(direction_.GetCameraPosition(point), 0);
  EXPECT_FLOAT_EQ(point[0], 1050.0f);
  EXPECT_FLOAT_EQ(point[1], 1050.0f);
  EXPECT_FLOAT_EQ(point[2], 50.0f);

  // The next travel leaves from where the last one ended.
  direction_.MoveCameraTo(10, 20, 0, 500.0f);
  // The first step of a travel only sets its start, so the camera is still at 1050. The second
  // moves it by 500 towards 2050.
  ASSERT_TRUE(direction_.StepCameraMove());
  direction_.GetCameraPosition(point);
  EXPECT_FLOAT_EQ(point[1], 1050.0f);
  ASSERT_TRUE(direction_.StepCameraMove());
  direction_.GetCameraPosition(point);
  EXPECT_FLOAT_EQ(point[1], 1550.0f);
}

TEST_F(CinematicDirectionTest, TheDistanceClassStopsAtFour) {
  // Six raises against a cap of four. The position pointer may be null when only the class is
  // wanted.
  for (int i = 0; i < 6; ++i) direction_.RaiseDistanceClass();
  EXPECT_EQ(direction_.GetCameraPosition(nullptr), 4);
}

TEST_F(CinematicDirectionTest, ActorsTakeKeysFromTenThousandAgainAfterTheyAreDeleted) {
  // Each creation also moves the script on by one step, which is why three actors leave it at step
  // 3.
  for (int i = 0; i < 3; ++i) direction_.CreateActor(kOtherType, 100 + i, 100, 90.0f, true, false, -1.0f);
  EXPECT_EQ(direction_.Values().step, 3);
  for (int i = 0; i < 3; ++i) {
    // An actor's key is 10000 plus its place in the list, so the scripts can address it by that
    // place alone.
    const CHARACTER* c = GetCharacter(FindCharacterIndex(10000 + i));
    ASSERT_NE(c, nullptr) << i;
    EXPECT_EQ(direction_.Actors()[static_cast<size_t>(i)].id, i);
    EXPECT_EQ(c->Weapon[0].Type, -1);
    EXPECT_EQ(c->Weapon[1].Type, -1);
    EXPECT_FLOAT_EQ(c->Object.Angle[2], 90.0f);
    EXPECT_FLOAT_EQ(c->Object.Alpha, 0.0f);
  }
  direction_.DeleteActors();
  EXPECT_TRUE(direction_.Actors().empty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FindCharacterIndex(10000 + i), kNoCharacter);
  // The count starts over once the list is emptied, so the first actor of the next scene is again
  // number 0 with key 10000.
  direction_.CreateActor(kOtherType, 120, 120, 0.0f, false, false, -1.0f);
  EXPECT_NE(FindCharacterIndex(10000), kNoCharacter);
  EXPECT_EQ(direction_.Actors().front().id, 0);
}

TEST_F(CinematicDirectionTest, WalkSpeedsGoToTheTypesModelAndComeBackWithTheActorsDeletion) {
  // The speed before any actor touched the model. Two actors then change it in turn, and deletion
  // has to bring back this value, not the 0.227 that the second actor found there.
  const float before = soldierWalk_.Model().Actions[2].PlaySpeed;
  direction_.CreateActor(kSoldierType, 100, 100, 0.0f, false, false, 0.227f);
  direction_.CreateActor(kSoldierType, 101, 100, 0.0f, false, false, 0.5f);
  EXPECT_FLOAT_EQ(soldierWalk_.Model().Actions[2].PlaySpeed, 0.5f);
  direction_.CreateActor(kSoldierType, 102, 100, 0.0f, false, false, -1.0f);
  EXPECT_FLOAT_EQ(soldierWalk_.Model().Actions[2].PlaySpeed, 0.5f) << "a negative speed keeps the model's";

  // A type without a walk model touches no model (model 0 least of all).
  test::ScopedModel first(0, 3, 1);
  // The speed 0.9 is asked for but has no model to go to. Model 0 stands ready to show a stray
  // write, and its speed stays at the 0.25 it was made with.
  direction_.CreateActor(kOtherType, 103, 100, 0.0f, false, false, 0.9f);
  EXPECT_FLOAT_EQ(first.Model().Actions[2].PlaySpeed, 0.25f);

  direction_.DeleteActors();
  EXPECT_FLOAT_EQ(soldierWalk_.Model().Actions[2].PlaySpeed, before);
}

TEST_F(CinematicDirectionTest, AWalkModelThatIsNotLoadedStopsTheActorBeforeItsEffectsAndStep) {
  assets::BMD& model = soldierWalk_.Model();
  // Leaves the model without the action whose speed would be set. The creation must stop before it
  // reaches into the empty list, but the character has been made by then, so it is in the pool
  // while the step and the effects are not.
  model.Actions.clear();
  model.NumActions = 0;
  direction_.CreateActor(kSoldierType, 100, 100, 0.0f, true, true, 0.3f);
  EXPECT_NE(FindCharacterIndex(10000), kNoCharacter) << "the character is made";
  EXPECT_EQ(direction_.Values().step, 0);
  EXPECT_EQ(CountOf(32135), 0u);
}

TEST_F(CinematicDirectionTest, TheGuardianAppearsInRingsAndOtherActorsInAFlash) {
  // The sixth argument asks for the appearance effects. The guardian's type swaps the usual flash
  // for three rings, spawned from the largest to the smallest.
  direction_.CreateActor(kGuardianType, 100, 100, 0.0f, false, true, 0.25f);
  std::vector<float> scales;
  for (const test::SpawnRecord& r : spawner_.records)
    if (r.type == 522) {
      scales.push_back(r.scale);
      EXPECT_FLOAT_EQ(r.light[1], 0.8f);
    }
  EXPECT_EQ(scales, (std::vector<float>{1.6f, 1.3f, 0.7f}));
  EXPECT_EQ(CountOf(32135), 0u);
  // Drops the guardian's records so that the counts below belong to the second actor alone.
  spawner_.records.clear();
  direction_.CreateActor(kOtherType, 110, 100, 0.0f, false, true, -1.0f);
  int flashJoints = 0, particles = 0, beams = 0;
  for (const test::SpawnRecord& r : spawner_.records) {
    if (r.type == 32135) {
      ++flashJoints;
      // The joint's size is drawn at random, so the test checks its range, 50 up to but not
      // including 70.
      EXPECT_GE(r.scale, 50.0f);
      EXPECT_LT(r.scale, 70.0f);
    }
    if (r.type == 32105) ++particles;
    if (r.type == 32134) {
      ++beams;
      // Each beam rises straight from its position to a point 120 units higher.
      EXPECT_FLOAT_EQ(r.target[2] - r.position[2], 120.0f);
    }
  }
  EXPECT_EQ(flashJoints, 4);
  EXPECT_EQ(particles, 3);
  EXPECT_EQ(beams, 4);
}

TEST_F(CinematicDirectionTest, AnActorActionStartsOnceAndReportsTheEighthFrame) {
  direction_.CreateActor(kOtherType, 100, 100, 0.0f, false, false, -1.0f);
  CHARACTER* actor = GetCharacter(FindCharacterIndex(10000));
  ASSERT_NE(actor, nullptr);
  // Starts from an action other than 8; otherwise the call could not be seen to change it.
  actor->Object.CurrentAction = 0;
  spawner_.records.clear();
  EXPECT_FALSE(direction_.ActorAction(0, 8, 1, true, false));
  EXPECT_EQ(actor->Object.CurrentAction, 8);
  // Starting the action with the fourth argument set spawns one effect owned by the actor. The
  // later calls find the action already running and spawn no more.
  ASSERT_EQ(CountOf(402), 1u);
  EXPECT_EQ(spawner_.records.back().owner, &actor->Object);
  // The call only reads how far the animation has come: 7.5 is not yet enough and 8.0 is.
  actor->Object.AnimationFrame = 7.5f;
  EXPECT_FALSE(direction_.ActorAction(0, 8, 1, true, false));
  actor->Object.AnimationFrame = 8.0f;
  EXPECT_TRUE(direction_.ActorAction(0, 8, 1, true, false));
  EXPECT_EQ(CountOf(402), 1u) << "started once";
  EXPECT_EQ(direction_.Values().step, 0);
  // The fifth argument decides whether completion also advances the script; the same finished
  // action left the step at 0 a call earlier.
  EXPECT_TRUE(direction_.ActorAction(0, 8, 1, true, true));
  EXPECT_EQ(direction_.Values().step, 1) << "the completing call moves the script on";

  // An actor that is gone, or was never made, holds the script at its step.
  EXPECT_FALSE(direction_.ActorAction(5, 8, 1, false, true));
  direction_.DeleteActors();
  EXPECT_FALSE(direction_.ActorAction(0, 8, 1, false, true));
  // Moving follows the same rule as acting: with no such actor it reports false, so a script that
  // waits for true stays where it is.
  EXPECT_FALSE(direction_.MoveActor(0, 1, 1, 0.0f, 10.0f));
  EXPECT_EQ(direction_.Values().step, 1);
}

TEST_F(CinematicDirectionTest, AnActorInItsTargetCellStandsOnTheCentreAtOnce) {
  direction_.CreateActor(kOtherType, 100, 100, 0.0f, false, false, -1.0f);
  CHARACTER* actor = GetCharacter(FindCharacterIndex(10000));
  ASSERT_NE(actor, nullptr);
  // 10012 and 10099 both divide to cell 100, so the actor counts as arrived although it is almost
  // 50 units off centre. It is put on the centre, 100 * 100 + 50, without walking.
  actor->Object.Position[0] = 10012.0f;
  actor->Object.Position[1] = 10099.0f;
  EXPECT_TRUE(direction_.MoveActor(0, 100, 100, 0.0f, 12.0f));
  EXPECT_FLOAT_EQ(actor->Object.Position[0], 10050.0f);
  EXPECT_FLOAT_EQ(actor->Object.Position[1], 10050.0f);
}

TEST_F(CinematicDirectionTest, AnActorTurnsTowardsItsCellBeforeItWalks) {
  direction_.CreateActor(kOtherType, 100, 100, 0.0f, false, false, -1.0f);
  CHARACTER* actor = GetCharacter(FindCharacterIndex(10000));
  ASSERT_NE(actor, nullptr);
  // The walk needs a model with action 2 for the actor's own type, so one is put in place for the
  // length of this test.
  test::ScopedModel actorModel(actor->Object.Type, 3, 1);
  actor->Object.Position[0] = 10050.0f;
  actor->Object.Position[1] = 10050.0f;
  // The cell lies straight down the y axis: from the cell the actor is at
  // heading 0, which its facing of 90 has to turn to first.
  actor->Object.Angle[2] = 90.0f;
  EXPECT_FALSE(direction_.MoveActor(0, 100, 90, 0.0f, 10.0f));
  EXPECT_EQ(actor->Movement, 0);
  // One call turns the actor by 3 degrees at a tick factor of 1, from 90 to 87.
  EXPECT_FLOAT_EQ(actor->Object.Angle[2], 87.0f);
  EXPECT_FLOAT_EQ(actor->Object.Position[1], 10050.0f) << "no step while it turns";
  // Two degrees off is less than one turning step, so the same call now goes on to walk: it sets
  // the speed from the last argument and plays action 2.
  actor->Object.Angle[2] = 2.0f;
  EXPECT_FALSE(direction_.MoveActor(0, 100, 90, 0.0f, 10.0f));
  EXPECT_EQ(actor->Movement, 1);
  EXPECT_EQ(actor->MoveSpeed, 10);
  EXPECT_EQ(actor->Object.CurrentAction, 2);
  EXPECT_FALSE(direction_.Actors()[0].turning);
}

// The event scripts over the real direction: a frame is 40 ms.
class CinematicDirectionScriptTest : public CinematicDirectionTest {
 protected:
  // The base set-up comes first, because it resets the direction that is then handed to the
  // scripts. Both scripts start from their initial state, so nothing left by an earlier test
  // decides which scene runs.
  void SetUp() override {
    CinematicDirectionTest::SetUp();
    SetDirectionServices(&direction_);
    GetReravorDirection() = CReravorDirection{};
    GetMvpDirection().Init();
    GetMvpDirection().ResetTimer();
  }
  void TearDown() override {
    // The scripts hold a pointer to this fixture's direction, so it is withdrawn before anything
    // is torn down.
    SetDirectionServices(nullptr);
    GetReravorDirection() = CReravorDirection{};
    CinematicDirectionTest::TearDown();
  }
  // Plays frames until the condition holds and returns how many it took, 0 if it held at once. The
  // clock moves before each update, so every frame sees 40 ms pass. At the limit it returns
  // without failing, so callers must check the state or the count afterwards.
  template <typename Done>
  int RunUntil(Done done, int limit = 2000) {
    int frames = 0;
    for (; !done() && frames < limit; ++frames) {
      clock_.tickCount += 40;
      direction_.Update();
    }
    return frames;
  }
};

TEST_F(CinematicDirectionScriptTest, TheTowerStageTravelsSummonsTheGuardianAndLetsTheHeroGo) {
  GetMapManager().WorldActive = 39;
  // The middle of cell 80, 122. The travel is measured from the hero, so this position fixes the
  // frame count below.
  Hero->Object.Position[0] = 8050.0f;
  Hero->Object.Position[1] = 12250.0f;
  Hero->Object.Position[2] = 50.0f;
  GetReravorDirection().SetState(3, 2);
  EXPECT_TRUE(direction_.IsHeroLocked());
  EXPECT_EQ(direction_.Values().cameraLevel, 5);
  // A frame to start the travel, then 2000 units at 100 per tick.
  EXPECT_EQ(RunUntil([&] { return direction_.Values().arrived; }), 22);
  EXPECT_EQ(direction_.Values().cameraPhase, 1);
  RunUntil([&] { return FindCharacterIndex(10000) != kNoCharacter; });
  EXPECT_EQ(direction_.Actors().size(), 1u);
  const int frames = RunUntil([&] { return GetReravorDirection().Finished != 0; });
  // Frames are counted from the guardian's appearance, so the wait of 5000 ms needs at least 125
  // of them. The upper bound also rules out a run that merely reached the limit.
  EXPECT_GE(frames * 40, 5000) << "the five second wait after the summon";
  EXPECT_LT(frames, 200);
  EXPECT_FALSE(direction_.IsHeroLocked());
}

TEST_F(CinematicDirectionScriptTest, AFreshlyResetDirectionLetsTheFortressSceneStartItsFirstTravel) {
  GetMapManager().WorldActive = 34;
  GetMvpDirection().SetStage(2);
  // The scene's first travel waits for a clear arrival flag.
  EXPECT_EQ(RunUntil([&] { return direction_.Values().cameraPhase != 0; }), 2);
  EXPECT_TRUE(direction_.IsHeroLocked());
  // Its first scene summons the first actor once the camera is there.
  RunUntil([&] { return !direction_.Actors().empty(); });
  // The actor is made only after the arrival, and the flag is still set when the loop stops.
  EXPECT_TRUE(direction_.Values().arrived);
  EXPECT_NE(FindCharacterIndex(10000), kNoCharacter);
}

// One row of script state and whether the hero should be held. The mvp fields count in world 34
// and reravorStarted in world 39.
struct LockCase {
  const char* name;
  int world;
  int mvpStage;
  uint8_t mvpIdle;
  bool finished;
  uint8_t reravorStarted;
  bool locked;
};

class CinematicDirectionLockTest : public CinematicDirectionTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(CinematicDirectionLockTest, OnlyAPlayingSceneOfItsOwnWorldHoldsTheHero) {
  const LockCase& c = GetParam();
  GetMapManager().WorldActive = c.world;
  // The fields are written directly and no frame is played, so the answer depends on nothing but
  // this row.
  GetMvpDirection().Stage = c.mvpStage;
  GetMvpDirection().Idle = c.mvpIdle;
  GetReravorDirection().Started = c.reravorStarted;
  direction_.Values().finished = c.finished;
  EXPECT_EQ(direction_.IsHeroLocked(), c.locked);
  // Letting the hero fall releases the camera in every row, even where the scene holds the hero.
  direction_.Values().heroFloat = true;
  EXPECT_FALSE(direction_.HoldsCamera()) << "a released camera is not held";
}

// The first row is a playing scene, and the next three each change one value that ends the hold.
// The sky and other-world rows carry the other script's playing values, to show that a script
// counts in its own world only.
INSTANTIATE_TEST_SUITE_P(Worlds, CinematicDirectionLockTest,
                         ::testing::Values(LockCase{"FortressScenePlays", 34, 2, 0, false, 0, true},
                                           LockCase{"FortressSceneStillIdle", 34, 2, 1, false, 0, false},
                                           LockCase{"FortressSceneFinished", 34, 2, 0, true, 0, false},
                                           LockCase{"FortressSceneEnded", 34, 3, 0, false, 0, false},
                                           LockCase{"SkyStageStarted", 39, 0, 1, false, 1, true},
                                           LockCase{"SkyStageNotStarted", 39, 2, 0, false, 0, false},
                                           LockCase{"OtherWorld", 1, 2, 0, false, 1, false}),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(CinematicDirectionTest, TheHeroFallsOnlyOnceTheScriptHasLetGo) {
  Hero->Object.Position[2] = 1000.0f;
  Hero->Object.Angle[2] = 30.0f;
  // The script has not let go yet, so this step must leave the hero where he is.
  direction_.HeroFallStep();
  EXPECT_FLOAT_EQ(Hero->Object.Position[2], 1000.0f);
  direction_.Values().heroFloat = true;
  // More than enough steps for the growing fall speed to reach its cap of 150.
  for (int i = 0; i < 200; ++i) direction_.HeroFallStep();
  EXPECT_FLOAT_EQ(Hero->Object.Gravity, 150.0f) << "the fall speed is capped";
  EXPECT_FLOAT_EQ(Hero->Object.Angle[0], -90.0f);
  EXPECT_FLOAT_EQ(Hero->Object.Angle[2], 30.0f) << "the facing is held";
  EXPECT_LT(Hero->Object.Position[2], 1000.0f);
  direction_.ResetHero();
  // A reset while the hero is released does nothing; the flag has to be cleared first, and then
  // the speed and the tilt go back to 0.
  EXPECT_FLOAT_EQ(Hero->Object.Gravity, 150.0f) << "kept while released";
  direction_.Values().heroFloat = false;
  direction_.ResetHero();
  EXPECT_FLOAT_EQ(Hero->Object.Gravity, 0.0f);
  EXPECT_FLOAT_EQ(Hero->Object.Angle[0], 0.0f);
}

}  // namespace cinematic_direction_test
}  // namespace qx::world
