// The effects of the README run, end to end: the road of EndToEndRun to the
// character scene, where choosing the first row lights the ground rings and
// the soft glow of the effect runtime round that character (the turning
// band of light belongs to the stage look; the sample's world look leaves
// the character in sight). The screen is read back: the light must appear
// where the picture before the choice had none, on the ground round the
// chosen character.
#include <gtest/gtest.h>

#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_effects_test {

// Pixels of the ring's warm orange (the sample texture's 1.0, 0.7, 0.25
// added over the scene).
int WarmPixels(const qx::test::ScreenPicture& p) {
  int count = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    const int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
    if (r >= 170 && g >= 90 && r - g >= 40 && g - b >= 50) ++count;
  }
  return count;
}

// The horizontal middle of the pixels a test picks, and how many there are;
// with `unless`, a pixel the test also picks at the same place in `unless`
// does not count (what was there before is not what came since).
template <typename Pick>
double MiddleX(const qx::test::ScreenPicture& p, Pick pick, int& count,
               const qx::test::ScreenPicture* unless = nullptr) {
  double sum = 0.0;
  count = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const size_t at = (static_cast<size_t>(y) * p.width + x) * 4;
      const uint8_t* c = &p.rgba[at];
      if (!pick(c[0], c[1], c[2])) continue;
      if (unless != nullptr && at + 2 < unless->rgba.size() &&
          pick(unless->rgba[at], unless->rgba[at + 1], unless->rgba[at + 2]))
        continue;
      sum += x;
      ++count;
    }
  return count > 0 ? sum / count : -1.0;
}

// The horizontal middle of the warm pixels that grew brighter since
// `before` (the light the choice brought), and how many there are.
double BrighterMiddleX(const qx::test::ScreenPicture& after, const qx::test::ScreenPicture& before, int& count) {
  double sum = 0.0;
  count = 0;
  for (int y = 0; y < after.height; ++y)
    for (int x = 0; x < after.width; ++x) {
      const size_t at = (static_cast<size_t>(y) * after.width + x) * 4;
      if (at + 2 >= before.rgba.size()) continue;
      const uint8_t* a = &after.rgba[at];
      const uint8_t* b = &before.rgba[at];
      const int grown = (a[0] + a[1] + a[2]) - (b[0] + b[1] + b[2]);
      if (grown < 36 || a[0] < a[2] + 30) continue;
      sum += x;
      ++count;
    }
  return count > 0 ? sum / count : -1.0;
}

class EndToEndEffects : public qx::test::EndToEndRun {
 protected:
  // The ring rises at the choice of the classic roster (the HTML panel chooses the first character at once).
  EndToEndEffects() : EndToEndRun("effects-") { loginFlowPanels_ = false; }
};

TEST_F(EndToEndEffects, TheChosenCharacterStandsInATurningRing) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
  const qx::test::ScreenPicture before = last_;
  const int left = windowX_, top = windowY_;
  // The ring is read on the ground just in front of the character's feet,
  // across the window: its near rim lies there, below the figure and above
  // the enter button's bar. Higher up, the light round him is the glow that
  // rises with the ring: a few soft lights at random spots beside him
  // outshine the rest for a moment each, and the turning figure's lit
  // clothes sweep from side to side, so the middle of the light there wanders
  // by a third of the ring's width from frame to frame. Only the warm pixels
  // the choice brought count: the scene's own warm lights stand in both
  // pictures.
  const int rimTop = top + windowHeight_ * 84 / 100, rimHeight = windowHeight_ * 3 / 100;
  const qx::test::ScreenPicture rimBefore = before.Region(left, rimTop, windowWidth_, rimHeight);
  const int before_warm = WarmPixels(before.Region(left, top, windowWidth_, windowHeight_));
  int warm = 0;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("4-ring", [&](const qx::test::ScreenPicture& p) {
    if (WarmPixels(p.Region(left, top, windowWidth_, windowHeight_)) <= before_warm + 200) return false;
    BrighterMiddleX(p.Region(left, rimTop, windowWidth_, rimHeight), rimBefore, warm);
    return warm > 200;
  }));
  // The scene left of the roster panel, from the horizon to the stage's
  // front: the chosen character stands in it as the darkest thing on the
  // ground before the choice.
  const int sceneTop = top + windowHeight_ * 45 / 100, sceneHeight = windowHeight_ * 30 / 100;
  const int sceneWidth = windowWidth_ * 58 / 100;
  int dark = 0;
  const double figure = MiddleX(before.Region(left, sceneTop, sceneWidth, sceneHeight),
                                [](int r, int g, int b) { return r + g + b > 12 && r + g + b < 90; }, dark);
  const double ring = BrighterMiddleX(last_.Region(left, rimTop, windowWidth_, rimHeight), rimBefore, warm);
  ASSERT_GT(dark, 50) << "no character on the ground before the choice";
  ASSERT_GT(warm, 200) << "no light round the chosen character";
  EXPECT_NEAR(ring, figure, windowWidth_ * 0.04) << "the ring stands round the chosen character";
}

}  // namespace end_to_end_effects_test
