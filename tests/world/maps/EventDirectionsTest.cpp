// The two event scripts over a recording cinematic direction: what a stage
// message changes in and outside its world, the scenes each stage plays to
// their end, and the Riruraz scene's start on its own timer.
#include "world/maps/EventDirections.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/FakeClockService.h"
#include "tests/support/TestCaseName.h"
#include "world/maps/DirectionServices.h"
#include "world/maps/MapManager.h"

namespace qx::world {
namespace {

// A direction whose travels take one frame, whose waits are over at once and
// whose actors stand and act at once; it records what the scripts ask.
class RecordingDirection final : public IDirectionServices {
 public:
  void CameraMoveTo(int x, int y, int z, float speed) override {
    calls.push_back("travel " + Cell(x, y) + (z != 0 ? " z" : "") + " at " + std::to_string(static_cast<int>(speed)));
    // Each travel raises the phase by one and restarts the step at 0, so steps count within one
    // travel.
    ++Values().cameraPhase;
    Values().step = 0;
    travelling = true;
  }
  bool MoveCamera() override {
    // Only the first call after a CameraMoveTo reports an arrival; with no travel under way
    // nothing changes.
    if (!travelling) return false;
    travelling = false;
    // The first travel of a stage is counted as it starts from the hero.
    if (Values().cameraPhase == 0) ++Values().cameraPhase;
    Values().arrived = true;
    return true;
  }
  bool Wait(int ms) override {
    waits.push_back(ms);
    // A wait moves the step on by itself, while summons and actions do so only when asked to by
    // their advance flag.
    ++Values().step;
    return true;
  }
  void SummonActor(int type, int x, int y, float, bool advance, bool effect, float playSpeed) override {
    // A negative play speed is left out of the text. Otherwise five characters are kept, so 0.18
    // turns into 0.180000 and then 0.180.
    summons.push_back(std::to_string(type) + "@" + Cell(x, y) + (effect ? " fx" : "") +
                      (playSpeed >= 0.0f ? " speed " + std::to_string(playSpeed).substr(0, 5) : ""));
    ++actors;
    if (advance) ++Values().step;
  }
  bool MoveActor(int actor, int x, int y, float, float speed) override {
    // Stored by actor, so a repeated order overwrites the earlier one and the map's size counts
    // the actors that marched.
    marches[actor] = Cell(x, y) + " at " + std::to_string(static_cast<int>(speed));
    return true;
  }
  bool ActorAction(int actor, int action, int, bool effect, bool advance) override {
    calls.push_back("act " + std::to_string(actor) + " " + std::to_string(action) + (effect ? " fx" : ""));
    if (advance) ++Values().step;
    return true;
  }
  void DeleteActors() override {
    calls.push_back("delete actors");
    // Only the live count returns to 0; summons keeps its entries, so a test can still go through
    // the summons of all scenes at the end.
    actors = 0;
  }
  void Reset() override {
    calls.push_back("reset");
    // The values return to their defaults but the recorded lists stay, which lets a test find
    // "reset" as the last call.
    Values() = DirectionValues{};
    travelling = false;
  }
  void CloseInterface() override { ++closes; }
  void HeroFrameStep() override { ++heroSteps; }

  static std::string Cell(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

  // Travels, actions, deletes and resets share one list, which keeps their order against each
  // other. Summons and waits have their own lists, so their place between these calls is not
  // recorded.
  std::vector<std::string> calls;
  std::vector<std::string> summons;
  std::vector<int> waits;
  std::map<int, std::string> marches;
  int actors = 0;
  int closes = 0;
  int heroSteps = 0;
  bool travelling = false;
};

class EventDirectionsTest : public ::testing::Test {
 protected:
  EventDirectionsTest() {
    SetDirectionServices(&direction_);
    // Both scripts are process-wide, so each test starts by putting them back. The timer is reset
    // as well as the scene, because the timer tests count on its first use reporting at once.
    GetReravorDirection() = CReravorDirection{};
    GetMvpDirection().Init();
    GetMvpDirection().ResetTimer();
  }
  ~EventDirectionsTest() override {
    // Cleared while direction_ still exists, since members are destroyed only after this body.
    SetDirectionServices(nullptr);
    GetReravorDirection() = CReravorDirection{};
    GetMvpDirection().Init();
    GetMvpDirection().ResetTimer();
    GetMapManager().WorldActive = -1;
  }
  // Frames until the predicate holds (at most limit).
  template <typename Done>
  int RunUntil(Done done, int limit = 400) {
    // The predicate is checked before each frame, so one that already holds runs none. Reaching
    // the limit is not a failure here, which is why callers check their condition again. A
    // predicate that returns false just runs that many frames.
    int frames = 0;
    while (!done() && frames < limit) {
      UpdateEventDirections();
      ++frames;
    }
    return frames;
  }

  RecordingDirection direction_;
  test::FakeClockService clock_;
  CReravorDirection& reravor_ = GetReravorDirection();
  CMVP1STDirection& mvp_ = GetMvpDirection();
};

// The fields down to distanceBefore give the test's name, the message and the state it meets; the
// rest must hold afterwards.
struct StageCase {
  std::string name;
  int world;
  int kind;
  int value;
  bool finishedBefore;
  float distanceBefore;
  // What the message leaves.
  int battleStage;
  int towerStage;
  bool started;
  int cameraLevel;
  float distance;
  std::vector<std::string> calls;
};

class ReravorStageTest : public EventDirectionsTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(ReravorStageTest, AStageMessageKeepsItsValuesAndStartsOrResetsTheScene) {
  const StageCase& c = GetParam();
  GetMapManager().WorldActive = c.world;
  reravor_.Finished = c.finishedBefore ? 1 : 0;
  // No case sends 9, so a 9 left over means the stage was not written. Only the unknown kind
  // expects that; a battle message sets the tower stage to 0 and a tower message the battle stage.
  reravor_.BattleStage = reravor_.TowerStage = 9;
  direction_.Values().cameraDistance = c.distanceBefore;
  reravor_.SetState(c.kind, c.value);
  EXPECT_EQ(reravor_.StateKind, c.kind);
  EXPECT_EQ(reravor_.BattleStage, c.battleStage);
  EXPECT_EQ(reravor_.TowerStage, c.towerStage);
  // Starting is separate from the camera set-up: with Finished already 1, battle value 2 still
  // gives level 5 and distance 1010, but no start.
  EXPECT_EQ(reravor_.Started != 0, c.started);
  EXPECT_EQ(direction_.Values().cameraLevel, c.cameraLevel);
  EXPECT_EQ(direction_.Values().cameraDistance, c.distance);
  // An empty list is a check too: outside world 39 a message must neither reset the direction nor
  // delete actors.
  EXPECT_EQ(direction_.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ReravorStageTest,
    ::testing::Values(
        StageCase{"BattleOutsideItsWorldOnlyKept", 38, 2, 2, false, 1000.0f, 2, 0, false, 0, 1000.0f, {}},
        StageCase{"BattleRiseStarts", 39, 2, 2, false, 1000.0f, 2, 0, true, 5, 1010.0f, {}},
        StageCase{"BattleTowerStartsFarCameraStays", 39, 2, 16, false, 1300.0f, 16, 0, true, 5, 1300.0f, {}},
        StageCase{"BattleAgainAfterTheEndDoesNotStart", 39, 2, 2, true, 1000.0f, 2, 0, false, 5, 1010.0f, {}},
        StageCase{"OtherBattleValueResets", 39, 2, 5, false, 1000.0f, 5, 0, false, 0, 1000.0f, {"reset"}},
        StageCase{"TowerStarts", 39, 3, 2, false, 1000.0f, 0, 2, true, 5, 1000.0f, {}},
        StageCase{"OtherTowerValueDeletesTheActors", 39, 3, 7, false, 1000.0f, 0, 7, false, 0, 1000.0f,
                  {"delete actors", "reset"}},
        StageCase{"TowerOutsideItsWorldOnlyKept", 34, 3, 7, false, 1000.0f, 0, 7, false, 0, 1000.0f, {}},
        StageCase{"ResetClearsBothStages", 39, 1, 4, false, 1000.0f, 0, 0, false, 0, 1000.0f, {"reset"}},
        StageCase{"UnknownKindOnlyKept", 39, 6, 2, false, 1000.0f, 9, 9, false, 0, 1000.0f, {}}),
    qx::test::CaseName());

TEST_F(EventDirectionsTest, TheSkyLikeStageHoldsInWorld39OutsideTheTowerKinds) {
  const struct {
    int world;
    int kind;
    bool sky;
  } cases[] = {{39, 0, true}, {39, 1, true}, {39, 2, true}, {39, 3, false}, {39, 4, false},
               {39, 5, false}, {39, 6, true}, {10, 2, false}, {38, 1, false}};
  for (const auto& c : cases) {
    GetMapManager().WorldActive = c.world;
    // Written directly, as SetState could also change stages, camera and direction. Kind 6 counts
    // as sky-like, so the rule excludes 3 to 5 and does not merely allow 0 to 2.
    reravor_.StateKind = c.kind;
    EXPECT_EQ(reravor_.IsSkyLikeStage(), c.sky) << "world " << c.world << " kind " << c.kind;
  }
}

TEST_F(EventDirectionsTest, TheRisingStageWaitsForTheModulesHoldAndEndsOnce) {
  GetMapManager().WorldActive = 39;
  reravor_.SetState(2, 2);
  UpdateEventDirections();
  EXPECT_EQ(direction_.calls, (std::vector<std::string>{"travel 196,85 at 100"}));
  // CameraMoveTo raised the phase to 1, so 0 means the script lowered it again; MoveCamera then
  // brings it to 1 on arrival.
  EXPECT_EQ(direction_.Values().cameraPhase, 0) << "the first travel's count is taken back";
  RunUntil([&] { return reravor_.GetHoldRise(); });
  ASSERT_TRUE(reravor_.GetHoldRise());
  // Five more frames with the hold still set: a script that went on would leave its wait in the
  // list.
  RunUntil([] { return false; }, 5);
  EXPECT_TRUE(direction_.waits.empty()) << "held while the rising object climbs";
  reravor_.SetHoldRise(false);
  RunUntil([&] { return reravor_.Finished != 0; });
  EXPECT_EQ(reravor_.Finished, 1);
  EXPECT_EQ(direction_.waits, (std::vector<int>{3000}));
  // The direction is reset last, yet Finished is still 1. The flag belongs to the script and
  // outlives that reset, and it is what refuses the second start below.
  EXPECT_EQ(direction_.calls.back(), "reset");
  const size_t calls = direction_.calls.size();
  const int heroSteps = direction_.heroSteps;
  RunUntil([] { return false; }, 5);
  EXPECT_EQ(direction_.calls.size(), calls) << "a finished scene plays nothing more";
  EXPECT_EQ(direction_.heroSteps, heroSteps);
  reravor_.SetState(2, 2);
  EXPECT_EQ(reravor_.Started, 0) << "a second start while finished";
}

TEST_F(EventDirectionsTest, TheTowerHoldEndsWithTheDirectionsEndFlag) {
  GetMapManager().WorldActive = 39;
  reravor_.SetState(2, 16);
  RunUntil([&] { return reravor_.GetHoldTower(); });
  ASSERT_TRUE(reravor_.GetHoldTower());
  // Battle value 16 stops at this hold, where value 2 stopped at HoldRise. The test has to release
  // it for the scene to go on.
  reravor_.SetHoldTower(false);
  RunUntil([&] { return direction_.Values().end; }, 10);
  EXPECT_TRUE(direction_.Values().end);
  EXPECT_EQ(direction_.Values().cameraPhase, 2);
  EXPECT_EQ(reravor_.Started, 0);
}

TEST_F(EventDirectionsTest, TheTowerStageSummonsItsGuardianAndFinishes) {
  GetMapManager().WorldActive = 39;
  reravor_.SetState(3, 2);
  RunUntil([&] { return direction_.Values().finished; });
  EXPECT_TRUE(direction_.Values().finished);
  // The direction's finished value and the script's flag are separate, and the end of the scene
  // must set both.
  EXPECT_EQ(reravor_.Finished, 1);
  EXPECT_EQ(direction_.calls.front(), "travel 80,142 at 100");
  EXPECT_EQ(direction_.summons, (std::vector<std::string>{"361@79,142 fx speed 0.250"}));
  EXPECT_EQ(direction_.waits, (std::vector<int>{1000, 5000}));
}

TEST_F(EventDirectionsTest, TheBattleFloatStageFloatsTheHero) {
  GetMapManager().WorldActive = 39;
  reravor_.SetState(2, 17);
  reravor_.StateKind = 2;
  UpdateEventDirections();
  EXPECT_TRUE(direction_.Values().heroFloat);
  EXPECT_EQ(direction_.heroSteps, 1);
}

TEST_F(EventDirectionsTest, TheRirUrazSceneStartsOnItsTimerAndPlaysItsFiveScenes) {
  GetMapManager().WorldActive = 33;
  mvp_.SetStage(2);
  UpdateEventDirections();
  // Stage 2 is kept although world 33 can't use it: the scene starts in world 34 below without a
  // second SetStage.
  EXPECT_EQ(mvp_.Idle, 1) << "only in the fortress world";

  GetMapManager().WorldActive = 34;
  clock_.tickCount = 100000;
  UpdateEventDirections();
  EXPECT_EQ(mvp_.Idle, 0) << "the timer's first use reports at once";
  EXPECT_EQ(direction_.calls, (std::vector<std::string>{"travel 113,232 at 300"}));

  RunUntil([&] { return direction_.Values().finished; }, 2000);
  ASSERT_TRUE(direction_.Values().finished);
  std::vector<std::string> travels;
  std::vector<std::string> rest;
  for (const std::string& call : direction_.calls) (call.rfind("travel", 0) == 0 ? travels : rest).push_back(call);
  EXPECT_EQ(travels, (std::vector<std::string>{"travel 113,232 at 300", "travel 114,220 at 40",
                                               "travel 114,160 at 300", "travel 121,75 at 300",
                                               "travel 121,87 at 40"}));
  // Actors 25 and 26 are the last two of the final 27 summons, which fits numbering that begins at
  // 0 again after the first delete.
  EXPECT_EQ(rest, (std::vector<std::string>{"act 1 8", "act 2 8", "act 0 8", "act 0 8", "act 0 9", "delete actors",
                                            "act 25 3 fx", "act 26 3 fx", "delete actors"}));
  // The three terms are entries 0 to 14, 15 to 27 and 28 to 54, which is why the checks below look
  // at 15 and 28.
  ASSERT_EQ(direction_.summons.size(), 15u + 13u + 27u);
  EXPECT_EQ(direction_.summons[0], "349@114,238 fx speed 0.180");
  EXPECT_EQ(direction_.summons[1], "340@113,238 fx speed 0.227");
  EXPECT_EQ(direction_.summons[3], "345@109,229 fx") << "after actor 1's action";
  EXPECT_EQ(direction_.summons[14], "341@116,227 fx");
  EXPECT_EQ(direction_.summons[15], "348@110,240") << "scene 2 gathers without effect";
  EXPECT_EQ(direction_.summons[27], "341@118,244 fx");
  EXPECT_EQ(direction_.summons[28], "340@110,77");
  EXPECT_EQ(direction_.summons.back(), "348@122,90");
  // 28 is 15 plus 13, matching the actors of the first two groups. The size is checked before the
  // lookups because operator[] would insert a missing actor.
  EXPECT_EQ(direction_.marches.size(), 28u);
  EXPECT_EQ(direction_.marches[0], "114,222 at 9");
  EXPECT_EQ(direction_.marches[27], "118,231 at 12");
  EXPECT_EQ(direction_.Values().cameraLevel, 4) << "raised by the four archers up to 4";
  int shortWaits = 0;
  for (int ms : direction_.waits) shortWaits += ms == 660 ? 1 : 0;
  EXPECT_EQ(shortWaits, 9);

  // A finished direction starts no scene again.
  const size_t calls = direction_.calls.size();
  // The direction's finished value is still true here, so arming the stage again must not lead to
  // a travel.
  mvp_.SetStage(2);
  RunUntil([] { return false; }, 5);
  EXPECT_EQ(direction_.calls.size(), calls);
}

TEST_F(EventDirectionsTest, TheRirUrazSceneWaitsItsPeriodWhenArmedAgainAndStageThreeEndsIt) {
  GetMapManager().WorldActive = 34;
  clock_.tickCount = 100000;
  mvp_.SetStage(2);
  UpdateEventDirections();
  ASSERT_EQ(mvp_.Idle, 0);
  // Three summoned actors mean the scene is under way, so stage 3 has to break it off.
  RunUntil([&] { return direction_.actors >= 3; });
  mvp_.SetStage(3);
  UpdateEventDirections();
  EXPECT_EQ(direction_.calls.back(), "delete actors");
  EXPECT_EQ(mvp_.Idle, 1);
  EXPECT_EQ(mvp_.Stage, 0);

  // Armed again: the period counts from the first frame after the report.
  direction_.Values() = DirectionValues{};
  mvp_.SetStage(2);
  // The period begins with this frame at tick 100000. 104999 is 4999 later and still too early;
  // 105000 makes it 5000 and starts the scene, so the bound is inclusive.
  UpdateEventDirections();
  clock_.tickCount = 104999;
  UpdateEventDirections();
  EXPECT_EQ(mvp_.Idle, 1);
  clock_.tickCount = 105000;
  UpdateEventDirections();
  EXPECT_EQ(mvp_.Idle, 0);
}

TEST_F(EventDirectionsTest, TheDirectionsResetPutsBothScriptsBack) {
  mvp_.Idle = 0;
  mvp_.Stage = 2;
  // All four flags start at 1, so one missed by the reset shows up in the sum below.
  reravor_.Started = reravor_.HoldTower = reravor_.HoldRise = reravor_.Finished = 1;
  ResetCinematicDirection();
  EXPECT_EQ(mvp_.Idle, 1);
  EXPECT_EQ(mvp_.Stage, 0);
  EXPECT_EQ(reravor_.Started + reravor_.HoldTower + reravor_.HoldRise + reravor_.Finished, 0);
  // The direction is reset exactly once, and no actor deletion is asked for along the way.
  EXPECT_EQ(direction_.calls, (std::vector<std::string>{"reset"}));
}

}  // namespace
}  // namespace qx::world
