// The javelin thrower, end to end: the road of EndToEndRun into the world
// with the demo server's javelin thrower armed. It steps in north-west of the
// hero and throws its javelins at the hero every few seconds: three violet
// shafts rise, turn and fly at the hero and burst on it. Their violet shows
// nowhere else around the hero.
#include <gtest/gtest.h>

#include "tests/main/EndToEndRun.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_javelins_test {

// The javelins' violet, lit or in shade; not the pink-magenta of other things.
bool JavelinPixel(const uint8_t* px) {
  return px[2] >= 130 && px[0] >= 50 && px[2] >= px[0] + 35 && px[2] >= px[1] + 90;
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
  // each picture: look through several throws, counted in the server's log.
  const std::string cast = "monster 1005 throws its javelins at the hero";
  const PixelWatch watch = WatchPixelsAfterServerLines(world, left, top, width, height, JavelinPixel, 40, cast, 4,
                                                       qx::demo::kJavelinThrowEveryMs, "7-javelins");
  EXPECT_GT(watch.most, watch.least + 40) << "no javelin reached the hero (" << watch.least << " before, "
                                          << ServerLogCount(cast) << " throws)\n"
                                          << ServerLog() << Log();
}

}  // namespace end_to_end_javelins_test
