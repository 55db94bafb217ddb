// The walk marker of the README run, end to end: the road of EndToEndRun into
// the world of a demo server whose monsters stay on their cells, then a press
// on the ground away from everyone. The client logs the walk order, and the
// screen is read back until the marker's warm yellow glow stands around the
// pressed point (the camera follows the hero, so the point drifts toward the
// hero as it walks: the probe reads the whole stretch between them). A press
// whose marker no capture caught (a slow frame, the notice box taking the
// press) is made again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_walk_marker_test {

using namespace std::chrono_literals;

// The marker's glow adds its yellow over the ground: red and green saturate,
// blue stays the ground's. The braziers' flames stay below full green.
bool MarkerYellow(const uint8_t* c) { return c[0] >= 250 && c[1] >= 250 && c[2] >= 60 && c[2] <= 200; }

// Marker-coloured pixels of the rectangle that were not marker-coloured in `before`.
int NewMarkerPixels(const qx::test::ScreenPicture& p, const qx::test::ScreenPicture& before, int left, int top,
                    int width, int height) {
  int count = 0;
  for (int y = std::max(0, top); y < std::min(p.height, top + height); ++y)
    for (int x = std::max(0, left); x < std::min(p.width, left + width); ++x) {
      const size_t at = (static_cast<size_t>(y) * p.width + x) * 4;
      if (!MarkerYellow(&p.rgba[at])) continue;
      if (at + 2 < before.rgba.size() && MarkerYellow(&before.rgba[at])) continue;
      ++count;
    }
  return count;
}

class EndToEndWalkMarker : public qx::test::EndToEndRun {
 protected:
  EndToEndWalkMarker() : EndToEndRun("walk-marker-") {}
  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
};

TEST_F(EndToEndWalkMarker, AGroundPressShowsTheMarkerGlowingWhereTheHeroWalks) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const std::vector<qx::test::ScreenSpot> spots = qx::test::CharactersOnScreen(Log());
  bool seen = false;
  qx::test::ScreenPicture shown;
  const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
  for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{
           {3, 1}, {-3, 1}, {3, -1}, {-3, -1}, {2, 2}, {-2, 2}, {4, 0}, {-4, 0}, {0, 3}, {2, -2}, {-2, -2}, {1, 3}}) {
    if (seen || std::chrono::steady_clock::now() > deadline) break;
    const int x = hero.x + dx * unit, y = hero.y + dy * unit;
    if (x < 10 || y < 10 || x > windowWidth_ - 10 || y > windowHeight_ * 3 / 4) continue;
    bool clear = true;
    for (const qx::test::ScreenSpot& s : spots) clear = clear && std::hypot(s.x - x, s.y - y) > 1.5 * unit;
    if (!clear) continue;
    qx::test::ScreenPicture before;
    ASSERT_TRUE(driver_->CaptureWhen([](const qx::test::ScreenPicture&) { return true; }, kStepLimit, before));
    const size_t walks = Count("[HERO] walk to");
    driver_->PressLeftAt(windowX_ + x, windowY_ + y);
    const auto pressLimit = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (Count("[HERO] walk to") == walks && std::chrono::steady_clock::now() < pressLimit)
      std::this_thread::sleep_for(10ms);
    driver_->ReleaseLeft();
    if (Count("[HERO] walk to") == walks) continue;
    // The stretch from the hero to the pressed point, a unit around it (the
    // marker's pin rises a unit above the ground).
    const int left = windowX_ + std::min(hero.x, x) - unit, top = windowY_ + std::min(hero.y, y) - unit;
    const int width = std::abs(hero.x - x) + 2 * unit, height = std::abs(hero.y - y) + 2 * unit;
    // The marker glows while the hero walks: watched until it shows or the
    // hero has settled at the end of the walk.
    const size_t settled = Count("[WORLD] hero on screen at");
    driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          seen = NewMarkerPixels(p, before, left, top, width, height) > 150;
          return seen || Count("[WORLD] hero on screen at") > settled;
        },
        kStepLimit, shown);
  }
  if (!shown.Empty()) shown.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-marker.png");
  ASSERT_TRUE(seen) << "no ground press showed the walk marker\n" << Log();
}

}  // namespace end_to_end_walk_marker_test
