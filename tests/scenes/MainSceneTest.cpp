/*
 * Drives the main scene's move and render steps against a services object that records the name of
 * each phase, pass and request, then compares that record with the expected order. The fixture
 * resets the scene's global state around each test, and Enter takes the scene through set-up and
 * the join answer, after which a test sees only its own steps. A parallel list holds the profiler
 * section in which each name was recorded. The zone overlay's tests need none of this: they call
 * its functions directly with a hand-made state, times and hero positions.
 */
#include "scenes/MainScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameProfiler.h"
#include "app/ProfilerSections.h"
#include "graphics/GraphicsContext.h"
#include "graphics/GraphicsPresenter.h"
#include "net/requests/ActionRequestNeighbours.h"
#include "platform/ClientLogFile.h"
#include "scenes/SceneState.h"
#include "tests/support/RecordingMainSceneServices.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempGameFolder.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"

namespace qx::scenes {
namespace main_scene_test {

using Log = std::vector<std::string>;

// The members are built before the constructor body and destroyed after the destructor body, so
// the log file is opened in a folder that exists and closed before that folder goes.
class MainSceneTest : public ::testing::Test {
 protected:
  MainSceneTest() {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    Reset();
    CurrentSceneId = kSceneMainGame;
  }
  ~MainSceneTest() override {
    ::ClientLogClose();
    Reset();
    CurrentSceneId = kSceneNone;
  }
  // The ready flags and the login wait code live outside the fixture. Clearing them before and
  // after a test keeps an entered world or an old answer from reaching the next one.
  static void Reset() {
    ResetMainScene();
    MainSceneReady = false;
    WorldReady = false;
    LoginWaitCode() = 0;
  }
  // Enters the world: set-up done, join-map answered.
  void Enter() {
    // The first step does the set-up and sends the join request. The second finds 61 in the wait
    // code and marks the world ready. The log is then emptied, so these two steps don't show in a
    // test's expectations.
    MainSceneMoveStep();
    LoginWaitCode() = 61;
    MainSceneMoveStep();
    services_.log.clear();
  }
  std::string LogText() { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::RecordingMainSceneServices services_;
};

TEST_F(MainSceneTest, FirstMoveSetsUpSendsTheJoinRequestAndWaitsForTheWorld) {
  MainSceneMoveStep();
  EXPECT_TRUE(MainSceneReady);
  EXPECT_FALSE(WorldReady);
  EXPECT_EQ(services_.log, (Log{"SendRequestJoinMap Hero", "ResetForMainScene"}));
  EXPECT_FALSE(MainSceneRenderStep()) << "nothing is drawn before the world";
  const std::string log = LogText();
  EXPECT_NE(log.find("> Character selected <3> \"Hero\"\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("> Main Scene init success. "), std::string::npos) << log;

  services_.log.clear();
  MainSceneMoveStep();
  // While the answer is outstanding a further step records nothing, so neither the request nor the
  // reset is repeated.
  EXPECT_TRUE(services_.log.empty()) << "set-up runs once";
  LoginWaitCode() = 61;
  MainSceneMoveStep();
  EXPECT_TRUE(WorldReady);
}

TEST_F(MainSceneTest, MovePhasesRunInOrder) {
  Enter();
  services_.leaves = true;
  MainSceneMoveStep();
  EXPECT_EQ(services_.log, (Log{"upload_models", "interface", "u_objects", "u_items", "leaves", "world_extras",
                                "u_hero", "u_camera", "u_chars", "u_pets", "u_points", "u_effects", "u_joints",
                                "u_particles", "u_pointers", "direction"}));
}

// The two conditions skip different things: a detached camera drops the item phase along with the
// interface, while a countdown of 30 drops the interface but still moves the items. Rendering has
// its own limit, drawing at 30 and refusing at 31.
TEST_F(MainSceneTest, DetachedCameraAndArrivalCountdownSkipTheInterface) {
  Enter();
  services_.detached = true;
  MainSceneMoveStep();
  Log moved = services_.log;
  EXPECT_EQ(std::count(moved.begin(), moved.end(), "interface"), 0);
  EXPECT_EQ(std::count(moved.begin(), moved.end(), "u_items"), 0);
  EXPECT_EQ(std::count(moved.begin(), moved.end(), "leaves"), 0);

  services_.detached = false;
  services_.countdown = 30;
  services_.log.clear();
  MainSceneMoveStep();
  moved = services_.log;
  EXPECT_EQ(std::count(moved.begin(), moved.end(), "interface"), 0) << "countdown 30 still skips the interface";
  EXPECT_EQ(std::count(moved.begin(), moved.end(), "u_items"), 1);
  EXPECT_TRUE(MainSceneRenderStep()) << "but the world draws at 30";
  services_.countdown = 31;
  EXPECT_FALSE(MainSceneRenderStep());
}

TEST_F(MainSceneTest, EveryMoveStepCountsAFrameThatTheCharactersSpawnWith) {
  network::RegisterActionRequestNeighbours();
  // The character code reads the count through the network layer's neighbours, which call this
  // function pointer. Nothing is copied at registration, so later steps show up in later reads.
  network::SetMainSceneFrameCounterReader(&MainSceneFrameCounter);
  Enter();
  world::ICharacterNeighbours& neighbours = world::CharacterNeighbours();
  const uint32_t before = neighbours.MainSceneFrameCounter();
  EXPECT_EQ(before, MainSceneFrameCounter());
  for (int i = 0; i < 3; ++i) MainSceneMoveStep();
  // Three steps after the first reading the count is exactly three higher, and a character set up
  // now takes that same number as its spawn frame.
  EXPECT_EQ(neighbours.MainSceneFrameCounter(), before + 3);
  world::CHARACTER character;
  world::SetupCharacter(character, 1, 10, 10, 0.0f);
  EXPECT_EQ(character.Object.SpawnFrame, before + 3);

  // The reader and the neighbours are global, so both are removed before the next test. Between
  // the two removals the neighbours still answer, with 0 as the count.
  network::SetMainSceneFrameCounterReader(nullptr);
  EXPECT_EQ(neighbours.MainSceneFrameCounter(), 0u) << "no count without the scenes' reader";
  world::SetCharacterNeighbours(nullptr);
}

TEST_F(MainSceneTest, RenderPassesRunInOrder) {
  Enter();
  EXPECT_TRUE(MainSceneRenderStep());
  EXPECT_EQ(services_.log, (Log{"camera", "setup", "terrain", "objects", "fx_shadow_boids", "zone_overlay", "chars",
                                "terrain_after", "items", "fx_pets_misc", "objects_after", "atmosphere", "effects",
                                "second_layer", "select", "begin_2d", "ui_desc", "ui_iface", "end_2d", "end_3d"}));

  // The three switches are flipped together, so this shows their joint effect: every pass between
  // setup and select drops out, and so does ui_iface, while the 2D and 3D brackets still open and
  // close.
  services_.log.clear();
  services_.detached = true;
  services_.sceneBegins = false;
  services_.visible = false;
  EXPECT_TRUE(MainSceneRenderStep());
  EXPECT_EQ(services_.log, (Log{"camera", "setup", "select", "begin_2d", "ui_desc", "end_2d", "end_3d"}));
}

TEST_F(MainSceneTest, PhasesAndPassesRunInTheirGroupsProfilerSection) {
  Enter();
  // Enter empties the log but not the sections. Both lists must start empty here, because the
  // checks below use an entry's index in one to read the other.
  services_.sections.clear();
  MainSceneMoveStep();
  EXPECT_TRUE(MainSceneRenderStep());
  ASSERT_EQ(services_.sections.size(), services_.log.size());
  const std::pair<const char*, int> expected[] = {
      {"interface", client::kSectionUi},  {"u_objects", client::kSectionObjects},
      {"u_hero", client::kSectionChars},  {"u_chars", client::kSectionChars},
      {"u_effects", client::kNoProfileSection}, {"camera", client::kNoProfileSection},
      {"terrain", client::kSectionTerrain}, {"terrain_after", client::kSectionTerrain},
      {"objects", client::kSectionObjects}, {"objects_after", client::kSectionObjects},
      {"chars", client::kSectionChars},     {"ui_desc", client::kSectionUi},
      {"ui_iface", client::kSectionUi},     {"effects", client::kNoProfileSection},
  };
  for (const auto& [name, section] : expected) {
    const auto at = std::find(services_.log.begin(), services_.log.end(), name);
    ASSERT_NE(at, services_.log.end()) << name;
    EXPECT_EQ(services_.sections[static_cast<size_t>(at - services_.log.begin())], section) << name;
  }
  // A section left open would charge the time of later work to the wrong group.
  EXPECT_EQ(client::CurrentProfileSection(), client::kNoProfileSection) << "every section closes";
}

// A device that writes "finish" into the scene's log, with the profiler
// section it was asked in, so a test sees where the driver drew.
class FinishRecordingDevice final : public client::graphics::IGraphicsContext {
 public:
  explicit FinishRecordingDevice(test::RecordingMainSceneServices& services) : services_(services) {}
  bool Initialize(const client::graphics::GraphicsDeviceDesc&) override { return true; }
  void Shutdown() override {}
  bool MakeCurrent() override { return true; }
  bool AcquireContext() override { return true; }
  void BeginFrame() override {}
  bool Present() override { return true; }
  void Flush() override {}
  // Adds to both lists at once, so they stay the same length and index i still means the same
  // moment in each.
  void Finish() override {
    services_.log.push_back("finish");
    services_.sections.push_back(client::CurrentProfileSection());
  }
  void SetClearColor(const float*) override {}
  void Clear(int) override {}
  void SetViewportRect(const int*) override {}
  void BindDefaultFramebuffer() override {}
  void SetSize(int, int) override {}
  bool SetSwapInterval(int) override { return true; }
  const char* VendorString() const override { return ""; }
  bool IsInitialized() const override { return true; }
  void* DC() const override { return nullptr; }
  void* GLRC() const override { return nullptr; }

 private:
  test::RecordingMainSceneServices& services_;
};

TEST_F(MainSceneTest, FinishedPassesDrawWhatCameBeforeOutsideTheirSectionAndTheirOwnInside) {
  using client::graphics::GraphicsPresenter;
  // The device made here keeps a reference to this fixture's services, so it has to be destroyed
  // before the test ends.
  GraphicsPresenter::SetDeviceFactory([this] { return std::make_unique<FinishRecordingDevice>(services_); });
  ASSERT_TRUE(GraphicsPresenter::CreateDevice(client::graphics::GraphicsDeviceDesc{}));
  Enter();
  {
    // The switch is read when the profiler's configuration is reloaded, not on each pass. It is
    // therefore set, reloaded and used inside this scope, then reloaded once more after the scope
    // has restored the environment.
    test::ScopedEnvironment environment;
    environment.Set("QX_FRAME_FINISH", "1");
    client::ReloadFrameProfilerConfig();
    services_.sections.clear();
    EXPECT_TRUE(MainSceneRenderStep());
  }
  client::ReloadFrameProfilerConfig();
  ASSERT_EQ(services_.log.size(), services_.sections.size());
  // The log falls into triples of finish, pass, finish. The 20 passes of a full frame would give
  // 60 entries, with terrain, the third pass, at index 7 between finishes at 6 and 8.
  ASSERT_EQ(services_.log.size() % 3, 0u) << "each pass between two finishes";
  int terrainSeen = 0;
  for (size_t i = 0; i < services_.log.size(); i += 3) {
    const std::string& pass = services_.log[i + 1];
    EXPECT_EQ(services_.log[i], "finish") << "before " << pass;
    EXPECT_EQ(services_.log[i + 2], "finish") << "after " << pass;
    // The first finish waits for drawing left over from earlier passes. It runs before the section
    // opens, so that time is not counted as this pass's own.
    EXPECT_EQ(services_.sections[i], client::kNoProfileSection) << "what came before " << pass << " is not its time";
    EXPECT_EQ(services_.sections[i + 2], services_.sections[i + 1]) << pass << "'s drawing is timed in its section";
    if (pass == "terrain") {
      ++terrainSeen;
      EXPECT_EQ(services_.sections[i + 2], client::kSectionTerrain);
    }
  }
  // Makes sure the terrain check inside the loop really ran, and for one pass only.
  EXPECT_EQ(terrainSeen, 1);

  services_.log.clear();
  EXPECT_TRUE(MainSceneRenderStep());
  EXPECT_EQ(std::count(services_.log.begin(), services_.log.end(), "finish"), 0) << "without the switch no pass waits";
  GraphicsPresenter::DestroyDevice();
  GraphicsPresenter::SetDeviceFactory(nullptr);
}

TEST_F(MainSceneTest, FrameStagesDrawTheirPartOnlyAndEndThePass) {
  struct Case {
    int stage;
    Log passes;
  };
  // From 30 to 50 each stage adds to the one before it. Stage 50 is not a cut-down full frame,
  // though: its items follow the characters directly, without terrain_after. Every stage closes
  // with end_3d, and only 10 opens the 2D part.
  const Case cases[] = {
      {10, {"camera", "setup", "begin_2d", "ui_iface", "end_2d", "end_3d"}},
      {20, {"camera", "setup", "flush_models", "end_3d"}},
      {30, {"camera", "setup", "terrain", "end_3d"}},
      {40, {"camera", "setup", "terrain", "objects", "end_3d"}},
      {50, {"camera", "setup", "terrain", "objects", "chars", "items", "objects_after", "end_3d"}},
  };
  Enter();
  for (const Case& c : cases) {
    services_.log.clear();
    services_.frameStage = c.stage;
    EXPECT_TRUE(MainSceneRenderStep());
    EXPECT_EQ(services_.log, c.passes) << c.stage;
  }
}

TEST_F(MainSceneTest, ClearColourFollowsTheWorld) {
  struct Case {
    int world;
    bool razoz;
    float rgb[3];
  };
  // The channels are whole 256ths, which floats hold exactly: 0.0390625 is 10/256 and 0.078125 is
  // 20/256. Worlds 45 and 50 share one colour, while 51 has its own.
  const Case cases[] = {
      {0, false, {0.0390625f, 0.078125f, 0.0546875f}},   {2, false, {0.0f, 0.0f, 0.0390625f}},
      {10, true, {0.01171875f, 0.09765625f, 0.171875f}}, {45, false, {0.03515625f, 0.03125f, 0.12890625f}},
      {50, false, {0.03515625f, 0.03125f, 0.12890625f}}, {51, true, {0.1171875f, 0.15625f, 0.15625f}},
      {7, false, {0.078125f, 0.078125f, 0.078125f}},
  };
  Enter();
  for (const Case& c : cases) {
    services_.world = c.world;
    services_.razozOrRuzoru = c.razoz;
    MainSceneRenderStep();
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(services_.clear[i], c.rgb[i]) << c.world << " channel " << i;
  }
}

TEST_F(MainSceneTest, SilentServerOrUnsentRequestReturnsToTheLoginScene) {
  MainSceneMoveStep();
  // The recorded clock moves only by hand. One millisecond before the limit the scene still waits;
  // the next millisecond reaches it, and that step returns to the login scene.
  services_.now += kJoinMapAnswerWaitMs - 1;
  MainSceneMoveStep();
  EXPECT_EQ(CurrentSceneId, kSceneMainGame);
  services_.now += 1;
  MainSceneMoveStep();
  EXPECT_EQ(CurrentSceneId, kSceneLogin);
  EXPECT_FALSE(MainSceneReady);
  EXPECT_EQ(services_.log.back(), "ReturnToLoginScene");
  EXPECT_NE(LogText().find("no answer from the server within 30 s"), std::string::npos);

  // With sending refused, the first step already goes back to the login scene, with or without a
  // character, and no waiting time passes.
  for (const bool hasCharacter : {true, false}) {
    Reset();
    CurrentSceneId = kSceneMainGame;
    services_.hasCharacter = hasCharacter;
    services_.sendWorks = false;
    MainSceneMoveStep();
    EXPECT_EQ(CurrentSceneId, kSceneLogin) << hasCharacter;
  }
  EXPECT_NE(LogText().find("the request could not be sent"), std::string::npos);
}

TEST(ZoneOverlayTest, ShowsOnlyFreshPhaseThreeInWorld190WithAHero) {
  ZoneOverlayState state;
  state.updatedMs = 5000;
  state.phase = 3;
  // The age is the clock minus the update time: 12999 - 5000 is 7999 ms and still shows, while
  // 13000 - 5000 is 8000 ms and does not.
  EXPECT_TRUE(ZoneOverlayVisible(state, 12999, 190, true));
  EXPECT_FALSE(ZoneOverlayVisible(state, 13000, 190, true)) << "8 s old";
  EXPECT_FALSE(ZoneOverlayVisible(state, 6000, 189, true));
  EXPECT_FALSE(ZoneOverlayVisible(state, 6000, 190, false));
  state.phase = 2;
  EXPECT_FALSE(ZoneOverlayVisible(state, 6000, 190, true));
  state.phase = 3;
  // At 6000 an update time of 0 would be only 6 s old, so the age limit alone would let it show.
  // Zero is treated as no update at all.
  state.updatedMs = 0;
  EXPECT_FALSE(ZoneOverlayVisible(state, 6000, 190, true)) << "never updated";
}

TEST(ZoneOverlayTest, WallsAndMarkersFollowTheHerosDistance) {
  ZoneOverlayState state;
  state.minX = 100;
  state.maxX = 200;
  state.minY = 100;
  state.maxY = 200;
  state.markers = {{110, 110}, {130, 110}, {110, 129}};
  // Hero at cell (110, 150): only the left side (10 cells away) is near.
  std::vector<ZoneWallPiece> pieces = ZoneWallPieces(state, 11000.0f, 15000.0f);
  // A cell is 100 units and a piece is one cell long. The run reaches 18 cells each way from the
  // hero's cell 150, from 132 to 168, which makes 36 pieces.
  ASSERT_EQ(pieces.size(), 36u);
  for (const ZoneWallPiece& p : pieces) EXPECT_FLOAT_EQ(p.x0, 10000.0f);
  EXPECT_FLOAT_EQ(pieces.front().y0, 13200.0f);
  EXPECT_FLOAT_EQ(pieces.back().y1, 16800.0f);
  // Near the corner the pieces stop at the side's end.
  pieces = ZoneWallPieces(state, 10500.0f, 10500.0f);
  // The hero is in cell 105, so the run would span 87 to 123. It is cut at the side's start, cell
  // 100, which leaves 23 pieces on each of the two sides.
  EXPECT_EQ(pieces.size(), 2u * 23u) << "left and bottom, each from cell 100 to 123";
  EXPECT_TRUE(ZoneWallPieces(state, 15000.0f, 15000.0f).empty()) << "50 cells from every side";

  // The hero now stands in cell (110, 110). The other markers are 20 and 19 cells away, and both
  // are already too far.
  EXPECT_EQ(ZoneMarkersNear(state, 11000.0f, 11000.0f), (std::vector<std::pair<int, int>>{{110, 110}}));

  // Carries the time of the last sparkle from call to call. The call at 7000 sets it, so 7999 is
  // 999 ms later and too early. At 8000 the second has passed, and only the distance keeps the
  // list empty.
  uint32_t last = 0;
  EXPECT_EQ(ZoneSparkleSides(state, 11000.0f, 15000.0f, 7000, last), (std::vector<int>{0}));
  EXPECT_TRUE(ZoneSparkleSides(state, 11000.0f, 15000.0f, 7999, last).empty()) << "once per second";
  EXPECT_EQ(ZoneSparkleSides(state, 11300.0f, 15000.0f, 8000, last), (std::vector<int>{}))
      << "13 cells: walls yes, sparkles no";
}

}  // namespace main_scene_test
}  // namespace qx::scenes
