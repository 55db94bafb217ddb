// Frames around a kill, end to end, on the classic and the modern render
// path: the road of EndToEndRun into the valley, a press on the nearest
// monster until it dies and its coins lie on the ground, the screen taken as
// often as it can be all along. The models drawn after a shadow (the trees,
// lamps, crates and monsters after the dying monster's, the figures' and the
// coins' shadows) keep their colours: no frame draws one solid black. A model
// drawn black for a frame shows as a jump of the play area's black pixels
// above the frames before and after it; the shadows on the ground are black
// too, but they change only as the figures move, a little from frame to frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_shadow_flash_test {

using namespace std::chrono_literals;

// Fewer black pixels above a frame's neighbours than a beast or a tree of
// the valley drawn black would add (they cover 3000 pixels and more on the
// window); the shadows (the hero's beating wings' among them) and the flicker
// of the hero's light move up to about 2200 from one frame to the next.
constexpr int kFlashPixels = 2800;

struct RenderPath {
  const char* name;
  int renderState;  // the registry's RenderState: 0 classic, 1 modern (its sun shadows a pass of their own)
};

class EndToEndShadowFlash : public qx::test::EndToEndRun, public ::testing::WithParamInterface<RenderPath> {
 protected:
  EndToEndShadowFlash() : EndToEndRun(std::string("shadow-flash-") + GetParam().name + "-") {
    const int state = GetParam().renderState;
    prepareFolder_ = [state](qx::test::TempGameFolder& folder) {
      folder.WriteText("registry.ini", "[Config]\r\nRenderState=dword:" + std::to_string(state) + "\r\n");
    };
  }
  // Takes the screen; a picture unlike the last one is a frame of its own.
  void Take() {
    qx::test::ScreenPicture p = driver_->Capture();
    const qx::test::ScreenPicture play = PlayArea(p);
    if (!frames_.empty() && play.rgba == lastPlay_.rgba) return;
    frames_.push_back(qx::test::CountPixels(play, qx::test::ShadowBlack));
    pictures_.push_back(std::move(p));
    if (pictures_.size() > 3) pictures_.erase(pictures_.begin());
    lastPlay_ = play;
    // The middle one of the last three frames, when it stands out.
    const size_t n = frames_.size();
    if (n < 3) return;
    const int jump = frames_[n - 2] - std::max(frames_[n - 3], frames_[n - 1]);
    if (jump > worstJump_) {
      worstJump_ = jump;
      worst_ = pictures_[pictures_.size() - 2];
    }
  }
  std::vector<int> frames_;
  std::vector<qx::test::ScreenPicture> pictures_;
  qx::test::ScreenPicture lastPlay_;
  int worstJump_ = 0;
  qx::test::ScreenPicture worst_;
};

TEST_P(EndToEndShadowFlash, FramesAroundAKillDrawNoModelSolidBlack) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath(), "--respawn-ms", "600000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  qx::test::ScreenSpot target;
  ASSERT_TRUE(NearestMonster(hero, target)) << Log();
  const std::string dies = "[HERO] target key " + std::to_string(target.key) + " dies";
  ASSERT_TRUE(PressOnUntil(target, [&] {
    Take();
    return Count(dies) > 0;
  })) << "the monster never died\n" << Log();
  // Its fall, and its coins on the ground, frame after frame.
  const std::string coins = "monster " + std::to_string(target.key) + " drops ";
  ASSERT_TRUE(WaitForServerLog(coins)) << ServerLog();
  // The valley never stands still (its flames, the idle figures): 40 more frames come.
  const size_t before = frames_.size();
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (frames_.size() < before + 40 && std::chrono::steady_clock::now() < limit) Take();
  ASSERT_GE(frames_.size(), 20u);
  if (!worst_.Empty()) worst_.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-most-black-frame.png");
  std::string counts;
  for (int c : frames_) counts += std::to_string(c) + " ";
  EXPECT_LT(worstJump_, kFlashPixels) << "a frame drew a model black (its picture: " << capturePrefix_
                                      << "7-most-black-frame.png); black pixels per frame: " << counts;
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

INSTANTIATE_TEST_SUITE_P(Paths, EndToEndShadowFlash,
                         ::testing::Values(RenderPath{"classic", 0}, RenderPath{"modern", 1}),
                         [](const ::testing::TestParamInfo<RenderPath>& path) { return std::string(path.param.name); });

}  // namespace end_to_end_shadow_flash_test
