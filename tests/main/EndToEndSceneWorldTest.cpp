// The login scene's own world, end to end: the sample folder without its
// background video, so the login scene builds world 94, whose map dresses
// the lamp's arms with warm glows and its spray objects with water. The
// screen is read back: the glows' orange must show on the window.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_scene_world_test {

// Pixels of the lamp's glow: the login map's sprite light (1.0, 0.3, 0.0)
// over the dusk ground.
int OrangePixels(const qx::test::ScreenPicture& p) {
  int count = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    const int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
    if (r >= 200 && r - g >= 70 && g - b >= 20) ++count;
  }
  return count;
}

class EndToEndSceneWorld : public qx::test::EndToEndRun {
 protected:
  EndToEndSceneWorld() : EndToEndRun("scene-world-") {
    heldWalkAnswers_ = true;
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      std::filesystem::remove(std::filesystem::path(folder.Path()) / "Data/Engine/bg_login.mpg");
    };
  }
};

TEST_F(EndToEndSceneWorld, WithoutTheVideoTheLoginWorldsLampGlows) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({}));
  ASSERT_TRUE(WaitForLog("[LOGINVIDEO] off loginScene=4", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("> Login Scene init success.", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(FindClientWindow());
  const int left = windowX_, top = windowY_;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("1-login-world", [&](const qx::test::ScreenPicture& p) {
    return OrangePixels(p.Region(left, top, windowWidth_, windowHeight_)) > 40;
  }));
}

}  // namespace end_to_end_scene_world_test
