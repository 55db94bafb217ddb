// The game camera, end to end: in the small world Ctrl+F10 (the sample's
// HUD gives F10 alone to its main menu) turns the mouse orbit on and three
// wheel notches away from the user bring the camera closer (125 units
// each), so the world on screen grows; the picture of the zoomed view goes
// beside the road's pictures. The next Ctrl+F10 stores the zoomed view in the camera session
// of the game folder, the one after brings it back, and F11 returns to the
// first view.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_camera_test {

using namespace std::chrono_literals;

constexpr unsigned long kF10 = 0xFFC7, kF11 = 0xFFC8, kControl = 0xFFE3;
// Moving monsters change little of the window; a camera that came 375
// units closer changes most of it.
constexpr double kZoomedShare = 0.25;

class EndToEndCamera : public qx::test::EndToEndRun {
 protected:
  EndToEndCamera() : EndToEndRun("camera-") {}
  // Ctrl+F10 until the client logs the mouse orbit turned `state` ("on" or
  // "off"): a press a slow frame missed toggled nothing, so it is made again.
  bool PressCtrlF10(const std::string& state) const {
    const std::string line = "[CAMERA] mouse orbit " + state;
    const size_t before = qx::test::ClientLogCount(folder_, line);
    for (int press = 0; press < 3; ++press) {
      driver_->PressKeyWith(kControl, kF10);
      if (qx::test::WaitForClientLogCount(folder_, line, before, std::chrono::seconds(15), client_.get())) return true;
    }
    return false;
  }
};

TEST_F(EndToEndCamera, CtrlF10AndThreeWheelNotchesBringTheCameraCloser) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));

  // The demo server's notice box greets the hero; the keys below wait until
  // it has gone.
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  // The pointer over the world, above the hero and away from the windows.
  driver_->MoveTo(windowX_ + windowWidth_ / 2, windowY_ + windowHeight_ / 4);
  ASSERT_TRUE(PressCtrlF10("on")) << "Ctrl+F10 never turned the mouse orbit on\n" << Log();
  // One notch at a time, each until the client zooms by it: a notch that
  // reaches a frame where a window lies under the pointer zooms nothing.
  for (const char* distance : {"875.000", "750.000", "625.000"}) {
    const std::string zoomed = std::string("[CAMERA] zoom to distance ") + distance;
    bool taken = false;
    for (int notch = 0; notch < 3 && !taken; ++notch) {
      driver_->Wheel(1);
      taken = WaitForLog(zoomed, std::chrono::seconds(10));
    }
    ASSERT_TRUE(taken) << "no wheel notch zoomed the camera to " << distance << "\n" << Log();
  }
  qx::test::ScreenPicture zoomed;
  const qx::test::ScreenPicture first = world.Region(windowX_, windowY_, windowWidth_, windowHeight_);
  const bool changed = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(windowX_, windowY_, windowWidth_, windowHeight_).ChangedShare(first, 24) > kZoomedShare;
      },
      kStepLimit, zoomed);
  zoomed.WritePng(kCaptureFolder + "/camera-7-zoomed.png");
  ASSERT_TRUE(changed) << "the view after F10 and three notches is the first frame's\n" << Log();

  // Ctrl+F10 again stores the view: 1000 less three notches of 125.
  ASSERT_TRUE(PressCtrlF10("off")) << Log();
  ASSERT_TRUE(WaitForLog("[CAMERA] view saved: yaw -45.000, pitch -48.500, distance 625.000", kStepLimit)) << Log();
  {
    std::ifstream in(folder_.PathOf("Data/CameraSession.ini"));
    std::stringstream session;
    session << in.rdbuf();
    EXPECT_NE(session.str().find("Enabled=1"), std::string::npos) << session.str();
    EXPECT_NE(session.str().find("TargetDistance=625.000"), std::string::npos) << session.str();
  }
  // And once more turns the orbit on at the stored view.
  ASSERT_TRUE(PressCtrlF10("on")) << Log();
  ASSERT_TRUE(WaitForLog("[CAMERA] saved view applied: yaw -45.000, pitch -48.500, distance 625.000", kStepLimit))
      << Log();

  // F11 returns to the first view; it changes nothing more when pressed
  // again, so a press a slow frame missed is pressed again.
  qx::test::ScreenPicture restored;
  bool back = false;
  for (int press = 0; press < 5 && !back; ++press) {
    driver_->PressKey(kF11);
    back = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          return p.Region(windowX_, windowY_, windowWidth_, windowHeight_).ChangedShare(first, 24) < kZoomedShare;
        },
        std::chrono::seconds(10), restored);
  }
  restored.WritePng(kCaptureFolder + "/camera-8-restored.png");
  EXPECT_TRUE(back) << "F11 did not bring the first view back\n" << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_camera_test
