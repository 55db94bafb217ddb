// The faction marks on the name plates, end to end: the road of EndToEndRun
// into the world with Rival beside the entry cell; the demo server puts the
// hero in the first faction (blue marks) and Rival in the second (red).
// With Alt held every player shows its name, and each plate carries its
// faction's mark at its left; Rival's, over the hero's life bar beside him,
// ends a gap above the bar. The hero, master of "Aurora", carries his guild's
// emblem (its sun mark) between his shield and his name.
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
// The sun of the hero's guild mark, a full yellow the names' yellows stay
// below in green or above in blue.
bool IsGuildSunYellow(const uint8_t* rgba) { return rgba[0] >= 235 && rgba[1] >= 235 && rgba[2] <= 40; }
// The green of the hero's life bar.
bool IsHeroLifeGreen(const uint8_t* rgba) {
  return rgba[0] >= 55 && rgba[0] <= 90 && rgba[1] >= 185 && rgba[1] <= 225 && rgba[2] >= 70 && rgba[2] <= 110;
}
const uint8_t* PixelAt(const qx::test::ScreenPicture& p, int x, int y) {
  return &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4];
}

// Where the hero's life bar lies: the top row of its green and the columns
// of that row's longest green run (at least `least` long); false when none.
bool FindHeroLifeBar(const qx::test::ScreenPicture& p, int left, int top, int right, int bottom, int least,
                     int& barTop, int& barLeft, int& barRight) {
  for (int y = std::max(top, 0); y < std::min(bottom, p.height); ++y) {
    int run = 0, bestLeft = 0, best = 0;
    for (int x = std::max(left, 0); x < std::min(right, p.width); ++x) {
      run = IsHeroLifeGreen(PixelAt(p, x, y)) ? run + 1 : 0;
      if (run > best) {
        best = run;
        bestLeft = x - run + 1;
      }
    }
    if (best >= least) {
      barTop = y;
      barLeft = bestLeft;
      barRight = bestLeft + best;
      return true;
    }
  }
  return false;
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
  const int leastSun = up * up / 120;  // half the sun of an 18 x 18 emblem (its middle 9 x 9)
  const auto marksShown = [&](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(box(p, hero.x, hero.y), IsFirstFactionBlue) > least &&
           qx::test::CountPixels(box(p, hero.x, hero.y), IsGuildSunYellow) > leastSun &&
           qx::test::CountPixels(box(p, rival.x, rival.y), IsSecondFactionRed) > least;
  };
  ASSERT_FALSE(marksShown(world)) << "the marks show before the names";

  driver_->HoldKey(kKeyAltLeft, true);
  qx::test::ScreenPicture marked;
  const bool shown = driver_->CaptureWhen(marksShown, kStepLimit, marked);
  driver_->HoldKey(kKeyAltLeft, false);
  if (!marked.Empty()) marked.WritePng(kCaptureFolder + "/faction-7-marks.png");
  ASSERT_TRUE(shown) << "the plates never showed both faction marks and the hero's emblem: blue "
                     << qx::test::CountPixels(box(marked, hero.x, hero.y), IsFirstFactionBlue) << ", red "
                     << qx::test::CountPixels(box(marked, rival.x, rival.y), IsSecondFactionRed) << " of " << least
                     << ", sun " << qx::test::CountPixels(box(marked, hero.x, hero.y), IsGuildSunYellow) << " of "
                     << leastSun << "\n" << Log();

  // The hero's emblem stands between his shield and his name: in the sun's
  // rows the shield's blue ends a little left of the sun (the emblem's black
  // rim between them), and nothing of it lies right of the sun.
  int sunLeft = -1, sunRight = -1, sunTop = -1, sunBottom = -1;
  const int boxLeft = windowX_ + hero.x - 3 * up, boxTop = windowY_ + hero.y - 7 * up / 2;
  const int boxRight = std::min(boxLeft + 7 * up / 2, marked.width), boxBottom = std::min(boxTop + 5 * up / 2, marked.height);
  for (int y = std::max(boxTop, 0); y < boxBottom; ++y)
    for (int x = std::max(boxLeft, 0); x < boxRight; ++x)
      if (IsGuildSunYellow(PixelAt(marked, x, y))) {
        sunLeft = sunLeft < 0 ? x : std::min(sunLeft, x);
        sunRight = std::max(sunRight, x);
        sunTop = sunTop < 0 ? y : sunTop;
        sunBottom = y;
      }
  ASSERT_GE(sunLeft, 0);
  const int sunWidth = sunRight - sunLeft + 1;
  int blueBefore = -1, blueAfter = -1;
  for (int y = sunTop; y <= sunBottom; ++y)
    for (int x = std::max(sunLeft - 4 * sunWidth, 0); x < std::min(sunRight + 2 * sunWidth, marked.width); ++x)
      if (IsFirstFactionBlue(PixelAt(marked, x, y))) {
        if (x < sunLeft) blueBefore = std::max(blueBefore, x);
        if (x > sunRight && blueAfter < 0) blueAfter = x;
      }
  EXPECT_GE(blueBefore, sunLeft - sunWidth)
      << "no shield ends within a sun's width left of the hero's emblem at columns " << sunLeft << ".." << sunRight;
  EXPECT_LT(blueAfter, 0) << "the shield's blue at column " << blueAfter << ", right of the emblem at " << sunLeft
                          << ".." << sunRight;

  // Rival's mark hangs over the hero's bar beside him: the lowest row of its
  // red ground in the bar's columns stands above the bar's frame (the row
  // over its green) by the shield's rim and a gap more, where it once
  // covered the frame and the green under it.
  int barTop = 0, barLeft = 0, barRight = 0;
  ASSERT_TRUE(FindHeroLifeBar(marked, windowX_ + hero.x - 2 * up, windowY_ + hero.y - 4 * up,
                              windowX_ + hero.x + 2 * up, windowY_ + hero.y, up, barTop, barLeft, barRight))
      << "the hero's life bar is not on the picture";
  int markBottom = -1;
  for (int y = std::max(barTop - 3 * up, 0); y <= barTop + 2; ++y)
    for (int x = barLeft; x < barRight; ++x)
      if (IsSecondFactionRed(PixelAt(marked, x, y))) markBottom = y;
  ASSERT_GE(markBottom, 0) << "Rival's mark does not stand over the hero's bar at " << barLeft << ".." << barRight
                           << ", " << barTop;
  EXPECT_LE(markBottom, barTop - 4) << "Rival's mark reaches down to row " << markBottom
                                    << ", on the hero's bar whose green starts at row " << barTop;
  // The names go with the key, and their marks with them.
  qx::test::ScreenPicture unmarked;
  EXPECT_TRUE(driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return !marksShown(p); }, kStepLimit,
                                   unmarked))
      << "the marks stayed after the names";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_faction_mark_test
