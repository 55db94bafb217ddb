// The faction marks on the name plates, end to end: the road of EndToEndRun
// into the world with Rival beside the entry cell; the demo server puts the
// hero in the first faction (blue marks) and Rival in the second (red).
// With Alt held every player shows its name, and each plate carries its
// faction's mark at its left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_faction_mark_test {

constexpr unsigned kRivalKey = 0x2001;
constexpr unsigned long kKeyAltLeft = 0xffe9;

// The sample folder's marks: a blue and a red shield.
bool IsFirstFactionBlue(const uint8_t* rgba) {
  return rgba[0] >= 30 && rgba[0] <= 80 && rgba[1] >= 70 && rgba[1] <= 115 && rgba[2] >= 160 && rgba[2] <= 220;
}
bool IsSecondFactionRed(const uint8_t* rgba) {
  return rgba[0] >= 160 && rgba[0] <= 220 && rgba[1] >= 30 && rgba[1] <= 75 && rgba[2] >= 20 && rgba[2] <= 65;
}

class EndToEndFactionMark : public qx::test::EndToEndRun {
 protected:
  EndToEndFactionMark() : EndToEndRun("faction-") {}
};

TEST_F(EndToEndFactionMark, AltShowsEachPlayersFactionMarkBesideItsName) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--rival", "on"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  qx::test::ScreenSpot rival;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    if (spot.key == kRivalKey) rival = spot;
  ASSERT_EQ(rival.key, kRivalKey) << "Rival is not on the screen\n" << Log();

  // Each mark stands left of its player's name, above the head: a box from
  // three figure-heights (100 units each) to one left of the figure and
  // from three and a half to one above its feet.
  const int up = std::max(hero.y - hero.upY, 20);
  const auto box = [&](const qx::test::ScreenPicture& p, int x, int y) {
    return p.Region(windowX_ + x - 3 * up, windowY_ + y - 7 * up / 2, 7 * up / 2, 5 * up / 2);
  };
  const int least = up * up / 20;  // half the coloured ground of a mark (some 25 x 34 units)
  const auto marksShown = [&](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(box(p, hero.x, hero.y), IsFirstFactionBlue) > least &&
           qx::test::CountPixels(box(p, rival.x, rival.y), IsSecondFactionRed) > least;
  };
  ASSERT_FALSE(marksShown(world)) << "the marks show before the names";

  driver_->HoldKey(kKeyAltLeft, true);
  qx::test::ScreenPicture marked;
  const bool shown = driver_->CaptureWhen(marksShown, kStepLimit, marked);
  driver_->HoldKey(kKeyAltLeft, false);
  if (!marked.Empty()) marked.WritePng(kCaptureFolder + "/faction-7-marks.png");
  ASSERT_TRUE(shown) << "the plates never showed both faction marks: blue "
                     << qx::test::CountPixels(box(marked, hero.x, hero.y), IsFirstFactionBlue) << ", red "
                     << qx::test::CountPixels(box(marked, rival.x, rival.y), IsSecondFactionRed) << " of " << least
                     << "\n" << Log();
  // The names go with the key, and their marks with them.
  qx::test::ScreenPicture unmarked;
  EXPECT_TRUE(driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return !marksShown(p); }, kStepLimit,
                                   unmarked))
      << "the marks stayed after the names";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_faction_mark_test
