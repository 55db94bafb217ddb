// The free camera's key movement on a fake key state and the injectable
// clock: the arrows along and across the camera's facing on the ground,
// Shift's triple speed, the frame cap, the clamps, the height keys, and no
// movement without the window's focus or with the chat input box open.
#include "game/admin/AdminFreeCamera.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "graphics/RendererCamera.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeClockService.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::game {
namespace admin_free_camera_test {

namespace vk = client::platform;

// A window that only stands under an id.
class StandInWindow final : public ui::CNewUIObj {
 public:
  bool Render() override { return true; }
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 1.0f; }
  float GetKeyEventOrder() override { return 1.0f; }
};

// Each test starts with the free camera switched on at a hero standing at (12000, 6000) in world
// 0, with the window active. The hero pointer, the world number and the active flag are globals,
// so the fixture keeps their old values and puts them back afterwards.
class AdminFreeCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keptHero_ = world::Hero;
    keptWorld_ = world::GetMapManager().WorldActive;
    keptActive_ = client::GetClientWindowContext().IsActive();
    world::GetMapManager().WorldActive = 0;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Object.Position[0] = 12000.0f;
    world::Hero->Object.Position[1] = 6000.0f;
    clock_.tickCount = 10000;
    client::GetClientWindowContext().SetActive(true);
    client::ResetInput();
    // The toggle flips whatever state it finds, so the reset has to come first for it to mean
    // "on". The hero's position must be set by then too, because switching on takes the focus from
    // the hero.
    ResetAdminFreeCamera();
    ToggleFreeCamera();
    // The camera stands 1000 units south of the focus: forward is +y.
    CameraAt(12000.0f, 5000.0f);
  }
  void TearDown() override {
    ResetAdminFreeCamera();
    client::ResetInput();
    ui::CNewUISystem::Destroy();
    client::GetClientWindowContext().SetActive(keptActive_);
    // This clears slot 0 while Hero still points at it. After the next line the same call would
    // reach the kept hero, which may be null.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    world::GetMapManager().WorldActive = keptWorld_;
  }
  static void CameraAt(float x, float y) {
    client::graphics::CameraPosition[0] = x;
    client::graphics::CameraPosition[1] = y;
  }
  static void Hold(std::initializer_list<unsigned> keys) {
    // Keys stay down until they are reset, so without this the keys of the previous case would add
    // to the new ones.
    client::ResetInput();
    for (unsigned key : keys) client::GetInputState().SetKey(key, true);
  }
  // Frames of `stepMs` each until `totalMs` have passed; the camera follows
  // the focus 1000 units south of it, as the view does, unless held still.
  void Run(uint32_t totalMs, uint32_t stepMs = 100, bool follow = true) {
    for (uint32_t t = 0; t < totalMs; t += stepMs) {
      // The facing runs from the camera to the focus, so the camera has to keep its distance. Left
      // at y 5000, it would be passed by the down arrow on the way from 6000 to 4000, and the
      // facing would turn round.
      if (follow) CameraAt(X(), Y() - 1000.0f);
      // The clock moves before the update, so a call sees a full step of elapsed time. The default
      // step of 100 ms is just what the frame cap lets through, so no movement is lost to it.
      clock_.tickCount += stepMs;
      UpdateFreeCameraKeys(clock_.tickCount);
    }
  }
  static float X() { return GetAdminFreeCamera().focusX; }
  static float Y() { return GetAdminFreeCamera().focusY; }

  test::FakeClockService clock_;
  world::CHARACTER* keptHero_ = nullptr;
  int keptWorld_ = -1;
  bool keptActive_ = false;
};

TEST_F(AdminFreeCameraTest, TheArrowsMoveAlongAndAcrossTheFacingAtTheSpeedSetting) {
  struct Case {
    const char* why;
    std::initializer_list<unsigned> keys;
    float dx, dy;
  };
  const Case cases[] = {
      {"a second of the up arrow: 20 cells of 100 units toward the facing", {vk::VK_UP}, 0, 2000},
      {"Shift triples the speed", {vk::VK_UP, vk::VK_SHIFT}, 0, 6000},
      {"the down arrow goes back", {vk::VK_DOWN}, 0, -2000},
      {"up and down together stand still", {vk::VK_UP, vk::VK_DOWN}, 0, 0},
      {"the right arrow goes across, to the facing's right", {vk::VK_RIGHT}, 2000, 0},
      {"the left arrow to its left", {vk::VK_LEFT}, -2000, 0},
  };
  // One case is ten frames of 100 ms. At 20 cells of 100 units a second that is 200 units a frame
  // and 2000 in all, or 600 and 6000 with Shift. The half unit of tolerance takes up the rounding
  // of the ten float steps.
  for (const Case& c : cases) {
    GetAdminFreeCamera().focusX = 12000.0f;
    GetAdminFreeCamera().focusY = 6000.0f;
    CameraAt(12000.0f, 5000.0f);
    Hold(c.keys);
    Run(1000);
    EXPECT_NEAR(X(), 12000.0f + c.dx, 0.5f) << c.why;
    EXPECT_NEAR(Y(), 6000.0f + c.dy, 0.5f) << c.why;
  }
}

TEST_F(AdminFreeCameraTest, ALongFrameCountsAsATenthOfASecond) {
  Hold({vk::VK_UP});
  // One frame of 1000 ms is cut to 100 ms, so the focus moves 200 units instead of 2000.
  Run(1000, 1000);
  EXPECT_NEAR(Y(), 6200.0f, 0.5f);
}

TEST_F(AdminFreeCameraTest, TheFocusStaysInsideTheWorldAndTheCameraOnTopOfItFacesNorth) {
  GetAdminFreeCamera().focusY = 25400.0f;
  CameraAt(12000.0f, 25000.0f);
  // The first frame alone would carry the focus 600 units, from 25400 to 26000, so the upper clamp
  // of 25500 takes hold at once.
  Hold({vk::VK_UP, vk::VK_SHIFT});
  Run(1000);
  EXPECT_FLOAT_EQ(Y(), 25500.0f);
  GetAdminFreeCamera().focusX = 150.0f;
  GetAdminFreeCamera().focusY = 6000.0f;
  CameraAt(150.2f, 6000.3f);  // within a unit: forward is (0, 1)
  Hold({vk::VK_LEFT, vk::VK_SHIFT});
  // The camera is held still here to stay 0.36 units from the focus. Taken literally, the offset
  // (-0.2, -0.3) would face south-west and send the left arrow east. With the northern facing, one
  // frame goes from 150 to -450 and is clamped to 100.
  Run(100, 100, false);
  EXPECT_FLOAT_EQ(X(), 100.0f) << "the left arrow with a northern facing goes west, to the clamp";
}

TEST_F(AdminFreeCameraTest, PageUpAndDownMoveTheHeight) {
  Hold({vk::VK_PRIOR});
  Run(500);
  EXPECT_NEAR(GetAdminFreeCamera().heightOffset, 1000.0f, 0.5f);
  // Height moves at the same 2000 units a second: five frames up give 1000, then five frames down
  // at triple speed take off 3000 and leave -2000. The offset may therefore go below zero.
  Hold({vk::VK_NEXT, vk::VK_SHIFT});
  Run(500);
  EXPECT_NEAR(GetAdminFreeCamera().heightOffset, -2000.0f, 0.5f);
}

TEST_F(AdminFreeCameraTest, NoMovementWithoutTheWindowsFocusOrWithTheChatBoxOpen) {
  // The key stays held through all three runs, so what changes between them is the window's focus
  // and the chat box alone.
  Hold({vk::VK_UP});
  client::GetClientWindowContext().SetActive(false);
  Run(1000);
  EXPECT_FLOAT_EQ(Y(), 6000.0f) << "another program's window in front";
  client::GetClientWindowContext().SetActive(true);
  ui::CNewUISystem::Destroy();
  ui::CNewUISystem::Create();
  StandInWindow chat;
  ui::CNewUIObjManager* windows = ui::CNewUISystem::GetInstance()->GetWindowManager();
  ASSERT_TRUE(windows->AddUIObj(33, &chat));
  windows->ShowInterface(33, true);
  Run(1000);
  EXPECT_FLOAT_EQ(Y(), 6000.0f) << "the chat input box takes the arrows";
  windows->ShowInterface(33, false);
  Run(1000);
  // One second of movement gives 2000 units, so the two blocked seconds before it are not caught
  // up.
  EXPECT_NEAR(Y(), 8000.0f, 0.5f);
  // The window is a local of this test and is gone before TearDown destroys the UI system, so the
  // manager must let go of its pointer here.
  windows->RemoveUIObj(&chat);
}

}  // namespace admin_free_camera_test
}  // namespace qx::game
