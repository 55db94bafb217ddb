/*
 * Drives the camera controller over a fake renderer state and checks the targets it sets, the
 * eased values it writes back and the session it stores. The free-camera tests own a controller
 * and feed it input frame by frame. The key tests instead press keys on the hot-key router, which
 * act on the shared controller from GetCameraController, so they reset it before and after. In
 * both, renderer values are captured before a snapshot or an update uses them. The last tests ask
 * the hot-key neighbours about global quest, reward and hero state, which they clear or put back.
 */
#include "game/CameraController.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <string>
#include <tuple>

#include "app/InputState.h"
#include "app/SceneId.h"
#include "game/camera/CameraHotKeyNeighbours.h"
#include "ui/quest/QuestSystemState.h"
#include "ui/daily/DailyRewardState.h"
#include "tools/writers/DailyRewardFrameWriter.h"
#include "graphics/RendererCamera.h"
#include "platform/GamePathResolver.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "ui/kit/KeyStates.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "ui/hud/HotKeyRouter.h"

namespace qx::game {
namespace camera_controller_test {

// Absolute tolerance for targets and restored values; the checks on eased values pass wider ones,
// since the share they multiply by is rounded to four digits.
constexpr float kTolerance = 1e-3f;

// The camera the controller mirrors, as the scene cameras would hold it.
class FakeRendererState final : public ICameraRendererState {
 public:
  // Registers itself for as long as it lives, so a fixture needs no more than a member of this
  // type; the destructor unregisters it before the pointer would dangle.
  FakeRendererState() { SetCameraRendererState(this); }
  ~FakeRendererState() override { SetCameraRendererState(nullptr); }
  void Read(client::graphics::CameraRecord& c, GameCameraValues& g) override {
    c = camera;
    g = game;
  }
  void Write(const client::graphics::CameraRecord& c, const GameCameraValues& g) override {
    camera = c;
    game = g;
    ++writes;
  }
  client::graphics::CameraRecord camera;
  GameCameraValues game;
  // Lets a test prove that a key press wrote nothing, which comparing values alone would not show
  // if the same values were written again.
  int writes = 0;
};

// The renderer's main-scene zoom follows the controller through the reader
// the boot registers: base over live distance while it drives the camera,
// and 1 while it does not.
TEST(CameraControllerTest, TheRendererZoomsByTheControllersDistances) {
  // The ratio is base over live distance: 1000 / 500 = 2 and 1000 / 2000 = 0.5. The inactive case
  // uses 400, which would give 2.5 if the active flag were ignored.
  const struct {
    const char* name;
    bool active;
    float distance;
    float zoomRatio;
  } cases[] = {
      {"an inactive controller does not zoom", false, 400.0f, 1.0f},
      {"closer than the base view zooms in", true, 500.0f, 2.0f},
      {"farther than the base view zooms out", true, 2000.0f, 0.5f},
  };
  client::graphics::SetCameraDistanceReader(ReadCameraDistances);
  client::CurrentSceneId = client::kSceneMainGame;
  CameraController& controller = GetCameraController();
  controller.Reset();
  controller.TakeSnapshot();  // the base view at 1000
  for (const auto& c : cases) {
    controller.SetActive(c.active);
    controller.SetCurrentDistance(c.distance);
    const client::graphics::CameraDistances read = ReadCameraDistances();
    EXPECT_EQ(read.active, c.active) << c.name;
    EXPECT_EQ(read.defaultDistance, 1000.0f) << c.name;
    EXPECT_EQ(read.currentDistance, c.distance) << c.name;
    EXPECT_FLOAT_EQ(client::graphics::GetCameraZoomRatio(), c.zoomRatio) << c.name;
  }
  // Controller, scene and reader are global, so they are put back here; a reader left registered
  // would let this controller's distances zoom the scene in later tests.
  controller.Reset();
  client::CurrentSceneId = client::kSceneNone;
  client::graphics::SetCameraDistanceReader(nullptr);
}

// The share compounds over ticks instead of growing in proportion: 1 - (1 - 0.1158)^2.5 is 0.2649,
// where 2.5 * 0.1158 would be 0.2895. Splitting a span of time into more frames thus leads to the
// same place, and a tick of 0 moves nothing.
TEST(CameraControllerTest, EasingClosesTheGapByTheTickFactor) {
  const struct {
    double tick;
    double share;
  } cases[] = {{1.0, 0.1158}, {2.5, 0.2649}, {0.0, 0.0}};
  for (const auto& c : cases) EXPECT_NEAR(CameraEaseFactor(c.tick), c.share, 1e-4) << c.tick;
}

// One frame of the free camera with the orbit on, over a fake renderer.
class FreeCameraTest : public ::testing::Test {
 protected:
  // Enabled and active are two separate switches: stopping the orbit with F10 clears active and
  // leaves enabled set.
  FreeCameraTest() {
    controller.GetFreeCamera().SetEnabled(true);
    controller.GetFreeCamera().SetActive(true);
  }
  // Captures before it updates, so that what a test put into the renderer by hand is what the
  // update starts from. The tick is fixed at 1.0, which makes one call close 0.1158 of each gap.
  void Frame(float x, float y, bool held, int wheel = 0, bool overInterface = false) {
    FreeCameraInput in;
    in.valid = 1;
    in.mouseX = x;
    in.mouseY = y;
    in.buttonHeld = held ? 1 : 0;
    in.wheel = wheel;
    in.mouseOverInterface = overInterface ? 1 : 0;
    controller.CaptureFromRenderer();
    controller.UpdateFreeCamera(in, 1.0);
  }
  // Declared before the controller, so it is registered before the controller is built and
  // unregistered after the controller is gone.
  FakeRendererState renderer;
  CameraController controller;
};

// A notch is worth 125 at the base of 1000: three give 1000 - 375 = 625, while nine would give
// -125 and stop at 0.45 * 1000 = 450. Twenty the other way would give 3500 and stop at 2050.
// Without a base view the limits are the fixed 450 and 2400, so that ceiling differs from the one
// a base of 1000 gives.
TEST_F(FreeCameraTest, WheelNotchesStayBetweenTheLimitsOfTheBaseView) {
  const struct {
    const char* name;
    float base;  // 0: no base view yet
    int notches;
    float target;
  } cases[] = {
      {"three notches away from the user come 375 closer", 1000.0f, 3, 625.0f},
      {"the floor is 0.45 of the base distance", 1000.0f, 9, 450.0f},
      {"the ceiling is 2.05 of the base distance", 1000.0f, -20, 2050.0f},
      {"a farther base view moves the floor", 2000.0f, 20, 900.0f},
      {"before the base view the floor is 450", 0.0f, 20, 450.0f},
      {"before the base view the ceiling is 2400", 0.0f, -20, 2400.0f},
  };
  for (const auto& c : cases) {
    controller.Reset();
    controller.GetFreeCamera().SetEnabled(true);
    controller.GetFreeCamera().SetActive(true);
    // The previous case wrote its eased distance and target into the renderer; without this they
    // would be captured as the start of the next case.
    renderer.game = GameCameraValues{};
    // A base of 0 skips the snapshot, which leaves the controller on its fixed limits while the
    // distance still starts at 1000.
    if (c.base > 0.0f) {
      renderer.game.distance = renderer.game.targetDistance = c.base;
      controller.CaptureFromRenderer();
      controller.TakeSnapshot();
    }
    Frame(100, 100, false, c.notches);
    EXPECT_NEAR(renderer.game.targetDistance, c.target, kTolerance) << c.name;
    const float start = c.base > 0.0f ? c.base : 1000.0f;
    // The target jumps at once and the distance follows by one tick's share: for the first case
    // 1000 + 0.1158 * (625 - 1000), about 956.6.
    EXPECT_NEAR(renderer.game.distance, start + 0.1158f * (c.target - start), 0.5f) << c.name << ": eased";
  }
}

// The steps build on one another, as a drag is measured from the previous mouse position. Movement
// beyond a pitch limit is dropped, not stored: after stopping at -45.5 with the mouse at 320,
// going up to 300 lowers the pitch by the full 20, to -65.5.
TEST_F(FreeCameraTest, TheMiddleDragTurnsAndTiltsWithinThePitchRange) {
  const struct {
    const char* name;
    float x, y;
    bool held, overInterface;
    float yawTarget, pitchTarget;
  } steps[] = {
      {"the first frame only anchors", 300, 300, true, false, -45.0f, -48.5f},
      {"10 units right turns by -10", 310, 300, true, false, -55.0f, -48.5f},
      {"10 units down raises the pitch by 10", 310, 310, true, false, -55.0f, -45.5f},
      {"the pitch stops at -45.5", 310, 320, true, false, -55.0f, -45.5f},
      {"up tilts down again", 310, 300, true, false, -55.0f, -65.5f},
      {"the pitch stops at -93.5", 310, 100, true, false, -55.0f, -93.5f},
      {"without the button nothing turns", 400, 300, false, false, -55.0f, -93.5f},
      {"over a window nothing turns", 200, 300, true, true, -55.0f, -93.5f},
  };
  // Index 2 of the angles is the yaw. It has to be set before the first frame, which takes the yaw
  // target from it.
  renderer.camera.angles[2] = -45.0f;
  for (const auto& s : steps) {
    Frame(s.x, s.y, s.held, 0, s.overInterface);
    EXPECT_NEAR(controller.Targets().yaw, s.yawTarget, kTolerance) << s.name;
    EXPECT_NEAR(controller.Targets().pitch, s.pitchTarget, kTolerance) << s.name;
  }
  // The height offset follows the pitch target: 960 at -93.5, eased.
  EXPECT_GT(renderer.game.heightOffset, 150.0f);
  EXPECT_NEAR(controller.Targets().heightOffset, 960.0f, kTolerance);
}

// Yaw and target shift by the same 360, which keeps the gap between them: 350 and 365 become -10
// and 5, still 15 apart. If the yaw wrapped alone, the gap would grow to 375 and the camera would
// spin round. The last case lies within the range and stays as it is.
TEST_F(FreeCameraTest, AYawTargetPastAFullTurnWrapsWithTheYaw) {
  const struct {
    float yaw, target, wrappedYaw, wrappedTarget;
  } cases[] = {{350.0f, 365.0f, -10.0f, 5.0f}, {-350.0f, -365.0f, 10.0f, -5.0f}, {10.0f, 20.0f, 10.0f, 20.0f}};
  for (const auto& c : cases) {
    controller.Reset();
    controller.GetFreeCamera().SetEnabled(true);
    Frame(0, 0, false);  // takes the targets from the values
    renderer.camera.angles[2] = c.yaw;
    controller.Targets().yaw = c.target;
    Frame(0, 0, false);
    EXPECT_NEAR(controller.Targets().yaw, c.wrappedTarget, kTolerance) << c.target;
    EXPECT_NEAR(renderer.camera.angles[2], c.wrappedYaw + 0.1158f * (c.wrappedTarget - c.wrappedYaw), 0.01f)
        << c.target << ": no spin";
  }
}

// F10 and F11 through the hot-key router, with the session in a temporary
// Data folder.
class CameraKeysTest : public ::testing::Test {
 protected:
  CameraKeysTest() {
    std::filesystem::create_directories(folder.PathOf("Data"));
    // Path lookups are cached beyond a single test, so the cache is dropped once the new Data
    // folder exists, and again at the end before the folder goes away.
    client::data::ClearPathCache();
    ui::hud::SetHotKeyNeighbours(&GetCameraHotKeyNeighbours());
    client::CurrentSceneId = client::kSceneMainGame;
    GetCameraController().Reset();
  }
  ~CameraKeysTest() override {
    ui::hud::SetHotKeyNeighbours(nullptr);
    client::CurrentSceneId = client::kSceneNone;
    GetCameraController().Reset();
    client::data::ClearPathCache();
  }
  // The state is set by hand for a single router update and then cleared, so one call counts as
  // one press and the next update does not see the key again.
  void Press(int vk) {
    ui::GetKeyStateTable()[static_cast<size_t>(vk)] = ui::kKeyPress;
    router.UpdateKeyEvent();
    ui::GetKeyStateTable()[static_cast<size_t>(vk)] = ui::kKeyNone;
  }
  test::FakePlatformApp app{test::AppSlot::kRegister};  // the window in front reads keys
  test::TempGameFolder folder;
  FakeRendererState renderer;
  ui::hud::CNewUIHotKey router;
};

TEST_F(CameraKeysTest, F10TwiceSavesTheViewTheNextRunAppliesItClampedAndF11RestoresTheBase) {
  CameraController& c = GetCameraController();
  c.CaptureFromRenderer();
  c.TakeSnapshotOnce();  // the first main-scene frame
  Press(0x79);           // F10: no session yet, the orbit starts at the current view
  ASSERT_TRUE(c.GetFreeCamera().IsEnabled());
  ASSERT_TRUE(c.GetFreeCamera().IsActive());
  // Yaw and pitch are stored from the targets, the distance from the game values. The yaw has five
  // decimals to show that the file keeps three, rounded: 12.34567 becomes 12.346.
  c.Targets().yaw = 12.34567f;
  c.Targets().pitch = -60.5f;
  c.Game().targetDistance = 777.0f;
  Press(0x79);  // F10: stores the view, the orbit stops
  EXPECT_FALSE(c.GetFreeCamera().IsActive());
  EXPECT_TRUE(c.GetFreeCamera().IsEnabled());
  const std::string saved = folder.ReadText("Data/CameraSession.ini");
  EXPECT_NE(saved.find("Enabled=1"), std::string::npos) << saved;
  EXPECT_NE(saved.find("TargetYaw=12.346"), std::string::npos) << saved;
  EXPECT_NE(saved.find("TargetPitch=-60.500"), std::string::npos) << saved;
  EXPECT_NE(saved.find("TargetDistance=777.000"), std::string::npos) << saved;

  // The next run: a session out of range is clamped.
  folder.WriteText("Data/CameraSession.ini",
                   "[MainScene]\r\nEnabled=1\r\nTargetYaw=30\r\nTargetPitch=-120\r\nTargetDistance=10\r\n");
  // Forgetting the cached paths and resetting the controller stand in for a restart, so the next
  // F10 takes its view from the file just written.
  client::data::ClearPathCache();
  c.Reset();
  renderer.camera = {};
  renderer.game = {};
  c.CaptureFromRenderer();
  // The base view has to be taken before F10 applies the session, because F11 returns to it: yaw
  // 0, pitch -48.5 and distance 1000 from the fresh renderer values.
  c.TakeSnapshotOnce();
  Press(0x79);
  EXPECT_TRUE(c.GetFreeCamera().IsActive());
  // A stored view is applied at once, without easing, so a single press shows it in full. Pitch
  // -120 is held at -93.5 and distance 10 at 50, a lower floor than the one the wheel has.
  EXPECT_NEAR(renderer.camera.angles[2], 30.0f, kTolerance);
  EXPECT_NEAR(renderer.game.pitch, -93.5f, kTolerance);
  EXPECT_NEAR(renderer.game.distance, 50.0f, kTolerance);

  Press(0x7A);  // F11: back to the base view
  EXPECT_NEAR(renderer.camera.angles[2], 0.0f, kTolerance);
  EXPECT_NEAR(renderer.game.pitch, -48.5f, kTolerance);
  EXPECT_NEAR(renderer.game.distance, 1000.0f, kTolerance);
  EXPECT_TRUE(c.GetFreeCamera().IsActive()) << "the orbit stays on";
}

TEST_F(CameraKeysTest, F11WhileTheOrbitIsOffChangesNothing) {
  CameraController& c = GetCameraController();
  c.CaptureFromRenderer();
  c.TakeSnapshotOnce();
  // Moved away from the base of 1000, so that a restore would be visible in the distance as well
  // as in the write count.
  renderer.game.distance = 600.0f;
  const int writes = renderer.writes;
  Press(0x7A);
  EXPECT_EQ(renderer.writes, writes);
  EXPECT_NEAR(renderer.game.distance, 600.0f, kTolerance);
}

TEST(CameraHotKeyNeighboursTest, TheQuestEntryCarriesItsBadgeWhileAQuestIsReady) {
  ui::quest::QuestSystemState& state = ui::quest::GetQuestSystemState();
  state = {};
  state.quests.resize(2);
  state.quests[0].state = ui::quest::kQuestActive;
  state.quests[1].state = ui::quest::kQuestNew;
  CameraHotKeyNeighbours& n = GetCameraHotKeyNeighbours();
  // An active and a new quest are not enough for the badge; a single quest in the ready state is.
  EXPECT_FALSE(n.FeatureNotice('T', 0)) << "nothing to turn in";
  state.quests[1].state = ui::quest::kQuestReady;
  EXPECT_TRUE(n.FeatureNotice('T', 0));
  EXPECT_FALSE(n.FeatureNotice('N', 0)) << "the other entries carry none";
  state = {};
}

TEST(CameraHotKeyNeighboursTest, TheDailyRewardEntryCarriesItsBadgeWhileTodaysRewardWaits) {
  CameraHotKeyNeighbours& n = GetCameraHotKeyNeighbours();
  // The reward state is global, so an earlier test could have left one behind; the first check
  // needs there to be none.
  ui::daily::ResetDailyRewardState();
  EXPECT_FALSE(n.FeatureNotice(0, 126)) << "no state yet";
  // The second frame arrives without a reset in between, so it also shows that a newer state
  // replaces the older one and takes the badge away.
  for (const uint8_t claimed : {uint8_t{0}, uint8_t{1}}) {
    test::DailyRewardStateFields s;
    s.dayCount = 3;
    s.claimedToday = claimed;
    const std::vector<uint8_t> frame = test::MakeDailyRewardStateFrame(s);
    ui::daily::ReceiveDailyRewardState(frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(n.FeatureNotice(0, 126), claimed == 0) << "claimed today: " << int{claimed};
  }
  ui::daily::ResetDailyRewardState();
}

TEST(CameraHotKeyNeighboursTest, APlayerOfAnotherFactionIsNotOfTheHerosFamily) {
  world::CHARACTER* kept = world::Hero;
  world::CHARACTER& hero = *world::GetCharacter(0);
  world::CHARACTER& other = *world::GetCharacter(1);
  CameraHotKeyNeighbours& n = GetCameraHotKeyNeighbours();
  world::Hero = nullptr;
  EXPECT_FALSE(n.SameGensFamily(other)) << "no hero, no family";
  world::Hero = &hero;
  // The two values are simply compared, and the hero's 0 matches another 0; 0 against 2 is as
  // different as 1 against 2.
  for (const auto& [mine, theirs, same] : {std::tuple{0, 0, true}, {1, 1, true}, {1, 2, false}, {0, 2, false}}) {
    hero.GensFamily = static_cast<uint8_t>(mine);
    other.GensFamily = static_cast<uint8_t>(theirs);
    EXPECT_EQ(n.SameGensFamily(other), same) << mine << " and " << theirs;
  }
  hero.Initialize();
  other.Initialize();
  world::Hero = kept;
}

}  // namespace camera_controller_test
}  // namespace qx::game
