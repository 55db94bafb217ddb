// The game camera, end to end: in the small world Ctrl+F10 (the sample's
// HUD gives F10 alone to its main menu) turns the mouse orbit on and three wheel notches away from the user bring the camera closer, so
// the world on screen grows; the picture of the zoomed view goes beside the
// road's pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/app/EndToEndRun.h"

namespace end_to_end_camera_test {

using namespace std::chrono_literals;

constexpr unsigned long kF10 = 0xFFC7, kControl = 0xFFE3;
// Moving monsters change little of the window; a camera that came 375
// units closer changes most of it.
constexpr double kZoomedShare = 0.25;

class EndToEndCamera : public qx::test::EndToEndRun {
 protected:
  EndToEndCamera() : EndToEndRun("camera-") {}
};

TEST_F(EndToEndCamera, CtrlF10AndThreeWheelNotchesBringTheCameraCloser) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));

  // The demo server's notice box greets the hero; Escape closes it, and the
  // keys below wait until it has gone (on a slow frame the box would still
  // take them).
  {
    const int bx = windowX_ + windowWidth_ / 2 - 40, by = windowY_ + windowHeight_ / 2 - 40;
    const qx::test::ScreenPicture boxed = world.Region(bx, by, 80, 40);
    driver_->PressKey(qx::test::XDisplayDriver::kEscape);
    qx::test::ScreenPicture open;
    ASSERT_TRUE(driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return p.Region(bx, by, 80, 40).ChangedShare(boxed, 24) > 0.3; },
        std::chrono::seconds(30), open))
        << "the notice box did not close\n" << Log();
    world = open;
  }
  // The pointer over the world, above the hero and away from the windows.
  driver_->MoveTo(windowX_ + windowWidth_ / 2, windowY_ + windowHeight_ / 4);
  driver_->PressKeyWith(kControl, kF10);
  driver_->Wheel(3);
  qx::test::ScreenPicture zoomed;
  const qx::test::ScreenPicture first = world.Region(windowX_, windowY_, windowWidth_, windowHeight_);
  const bool changed = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(windowX_, windowY_, windowWidth_, windowHeight_).ChangedShare(first, 24) > kZoomedShare;
      },
      kStepLimit, zoomed);
  zoomed.WritePng(kCaptureFolder + "/camera-7-zoomed.png");
  EXPECT_TRUE(changed) << "the view after F10 and three notches is the first frame's\n" << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_camera_test
