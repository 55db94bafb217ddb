// The bolt caster, end to end: the road of EndToEndRun into the world, where
// the demo server's first monster casts a lightning spell at the hero every
// few seconds. Its attack draws a bolt from the monster to the hero: bright
// blue-white strips across the ground between them that the world around
// shows nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "tests/app/EndToEndRun.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_bolt_test {

using namespace std::chrono_literals;

bool BoltPixel(const uint8_t* px) {
  return px[2] >= 200 && px[1] >= 170 && px[0] >= 140 && px[2] >= px[0] + 20;
}

int BoltPixels(const qx::test::ScreenPicture& p) {
  int n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) n += BoltPixel(&p.rgba[static_cast<size_t>((y * p.width + x) * 4)]);
  return n;
}

class EndToEndBolt : public qx::test::EndToEndRun {
 protected:
  EndToEndBolt() : EndToEndRun("bolt-") {}
};

TEST_F(EndToEndBolt, TheBoltCastersLightningReachesTheHero) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The caster stays on its cell, three east of the hero's.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  // The bolt lies within a few metres of the hero's place.
  const int left = windowX_ + hero.x - 9 * unit, top = windowY_ + hero.y - 9 * unit;
  const int width = 18 * unit, height = 14 * unit;
  // A bolt shows for a moment only, and a loaded machine takes a while for
  // each picture: look through several casts (counted in the server's log),
  // a little past the last of them. The ground's own count is the least seen
  // (a bolt may already cross the first picture).
  int before = BoltPixels(world.Region(left, top, width, height));
  const std::string cast = "casts a bolt at the hero";
  constexpr size_t kCastsToWatch = 4;
  qx::test::ScreenPicture best;
  int most = -1;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds((kCastsToWatch + 2) * qx::demo::kBoltCastEveryMs);
  std::optional<std::chrono::steady_clock::time_point> lastCastSeen;
  while (std::chrono::steady_clock::now() < limit) {
    qx::test::ScreenPicture shot = driver_->Capture();
    const int n = BoltPixels(shot.Region(left, top, width, height));
    before = std::min(before, n);
    if (n > most) {
      most = n;
      best = std::move(shot);
    }
    if (most > before + 60) break;
    if (!lastCastSeen && ServerLogCount(cast) >= kCastsToWatch) lastCastSeen = std::chrono::steady_clock::now();
    if (lastCastSeen && std::chrono::steady_clock::now() > *lastCastSeen + 2s) break;
    std::this_thread::sleep_for(20ms);
  }
  if (most >= 0) best.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-bolt.png");
  EXPECT_GT(most, before + 60) << "no bolt between the caster and the hero (" << before << " before, "
                              << ServerLogCount(cast) << " casts)\n"
                              << ServerLog() << Log();
}

}  // namespace end_to_end_bolt_test
