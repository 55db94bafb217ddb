// The bolt caster, end to end: the road of EndToEndRun into the world, where
// the demo server's first monster casts a lightning spell at the hero every
// few seconds. Its attack draws a bolt from the monster to the hero: bright
// blue-white strips across the ground between them that the world around
// shows nowhere else.
#include <gtest/gtest.h>

#include <chrono>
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
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);  // the notice box
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  // The caster stands three cells east of the hero: the bolt lies within a
  // few metres of the hero's place.
  const int left = windowX_ + hero.x - 9 * unit, top = windowY_ + hero.y - 9 * unit;
  const int width = 18 * unit, height = 14 * unit;
  const int before = BoltPixels(world.Region(left, top, width, height));
  // Casts come every few seconds; look a little longer than two of them.
  qx::test::ScreenPicture best;
  int most = -1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * qx::demo::kBoltCastEveryMs + 2000);
  while (std::chrono::steady_clock::now() < until) {
    qx::test::ScreenPicture shot = driver_->Capture();
    const int n = BoltPixels(shot.Region(left, top, width, height));
    if (n > most) {
      most = n;
      best = std::move(shot);
    }
    if (most > before + 60) break;
    std::this_thread::sleep_for(50ms);
  }
  if (most >= 0) best.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-bolt.png");
  EXPECT_GT(most, before + 60) << "no bolt between the caster and the hero (" << before << " before)\n" << Log();
}

}  // namespace end_to_end_bolt_test
