// The durability column end to end: the demo server wears the sample hero's
// boots down to a fifth after the join map, so the client's durability box
// draws the boots' icon at the top of the right edge, tinted orange-red.
#include <gtest/gtest.h>

#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_durability_test {

class EndToEndDurability : public qx::test::EndToEndRun {
 protected:
  EndToEndDurability() : EndToEndRun("durability-") {}
};

TEST_F(EndToEndDurability, TheWornBootsStandInTheDurabilityColumn) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  // The sample window is 800 UI units wide at one pixel each: the first cell
  // of the column is 23 x 23 at (800 - 25, 140). Its light icon under the
  // half-transparent orange-red tint reads about (242, 140, 115).
  const auto bootsShown = [this](const qx::test::ScreenPicture& p) {
    double mean[3];
    p.MeanColour(windowX_ + windowWidth_ - 25 + 5, windowY_ + 140 + 5, 13, 13, mean);
    return mean[0] > 200 && mean[1] > 100 && mean[1] < 180 && mean[2] < mean[1];
  };
  CaptureStep("7-the-worn-boots", bootsShown);
  double mean[3];
  last_.MeanColour(windowX_ + windowWidth_ - 25 + 5, windowY_ + 140 + 5, 13, 13, mean);
  EXPECT_TRUE(bootsShown(last_)) << "the cell reads " << mean[0] << ", " << mean[1] << ", " << mean[2];
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_durability_test
