// The javelin thrower, end to end: the road of EndToEndRun into the world
// with the demo server's javelin thrower armed. It steps in north-west of the
// hero and throws its javelins at the hero every few seconds: three violet
// shafts rise, turn and fly at the hero and burst on it. Their violet shows
// nowhere else around the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "tests/app/EndToEndRun.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_javelins_test {

using namespace std::chrono_literals;

// The javelins' violet, lit or in shade; not the pink-magenta of other things.
bool JavelinPixel(const uint8_t* px) {
  return px[2] >= 130 && px[0] >= 50 && px[2] >= px[0] + 35 && px[2] >= px[1] + 90;
}

int JavelinPixels(const qx::test::ScreenPicture& p) {
  int n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) n += JavelinPixel(&p.rgba[static_cast<size_t>((y * p.width + x) * 4)]);
  return n;
}

class EndToEndJavelins : public qx::test::EndToEndRun {
 protected:
  EndToEndJavelins() : EndToEndRun("javelins-") {}
};

TEST_F(EndToEndJavelins, TheJavelinsFlyAtTheHeroAndBurstOnIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The others keep still and cast nothing; the thrower comes in soon after the entry.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--bolts", "off", "--javelins-after-ms", "2000",
                                            "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  ASSERT_TRUE(WaitForServerLog("monster 1005 steps in at 128,118")) << ServerLog();
  // Over the hero, where the javelins end and burst (they rise and turn
  // farther away, outside this box).
  const int left = windowX_ + hero.x - unit, top = windowY_ + hero.y - 2 * unit;
  const int width = 2 * unit, height = 2 * unit + unit / 2;
  // A throw shows for a moment only and a loaded machine takes a while for
  // each picture: look through several casts (counted in the server's log),
  // a little past the last of them. The ground's own count is the least seen.
  int before = JavelinPixels(world.Region(left, top, width, height));
  const std::string cast = "monster 1005 throws its javelins at the hero";
  constexpr size_t kCastsToWatch = 4;
  qx::test::ScreenPicture best;
  int most = -1;
  const auto limit =
      std::chrono::steady_clock::now() + std::chrono::milliseconds((kCastsToWatch + 2) * qx::demo::kJavelinThrowEveryMs);
  std::optional<std::chrono::steady_clock::time_point> lastCastSeen;
  while (std::chrono::steady_clock::now() < limit) {
    qx::test::ScreenPicture shot = driver_->Capture();
    const int n = JavelinPixels(shot.Region(left, top, width, height));
    before = std::min(before, n);
    if (n > most) {
      most = n;
      best = std::move(shot);
    }
    if (ServerLogCount(cast) >= 1 && most > before + 40) break;
    if (!lastCastSeen && ServerLogCount(cast) >= kCastsToWatch) lastCastSeen = std::chrono::steady_clock::now();
    if (lastCastSeen && std::chrono::steady_clock::now() > *lastCastSeen + 2s) break;
    std::this_thread::sleep_for(20ms);
  }
  if (most >= 0) best.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-javelins.png");
  EXPECT_GT(most, before + 40) << "no javelin reached the hero (" << before << " before, " << ServerLogCount(cast)
                               << " casts)\n"
                               << ServerLog() << Log();
}

}  // namespace end_to_end_javelins_test
