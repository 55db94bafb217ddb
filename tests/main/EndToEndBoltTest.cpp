// The bolt caster, end to end: the road of EndToEndRun into the world, where
// the demo server's first monster casts a lightning spell at the hero every
// few seconds. Its attack draws a bolt from the monster to the hero: bright
// blue-white strips across the ground between them that the world around
// shows nowhere else.
#include <gtest/gtest.h>

#include "tests/main/EndToEndRun.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_bolt_test {

bool BoltPixel(const uint8_t* px) {
  return px[2] >= 200 && px[1] >= 170 && px[0] >= 140 && px[2] >= px[0] + 20;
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
  // each picture: look through several casts (counted in the server's log).
  // The ground's own count is the least seen (a bolt may already cross the
  // first picture).
  const std::string cast = "casts a bolt at the hero";
  const PixelWatch watch = WatchPixelsAfterServerLines(world, left, top, width, height, BoltPixel, 60, cast, 4,
                                                       qx::demo::kBoltCastEveryMs, "7-bolt");
  EXPECT_GT(watch.most, watch.least + 60) << "no bolt between the caster and the hero (" << watch.least
                                          << " before, " << ServerLogCount(cast) << " casts)\n"
                                          << ServerLog() << Log();
}

}  // namespace end_to_end_bolt_test
