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

  // The plates stand over the heads: a band from four figure-heights up to
  // the feet, wide enough for both players and the marks left of them.
  const int up = std::max(hero.y - hero.upY, 20);
  const int left = windowX_ + std::min(hero.x, rival.x) - 6 * up;
  const int right = windowX_ + std::max(hero.x, rival.x) + 2 * up;
  const int top = windowY_ + std::min(hero.y, rival.y) - 5 * up;
  const int height = 5 * up;
  const int least = up * up / 8;  // a mark is about a third of a figure-height wide
  ASSERT_LT(qx::test::CountPixels(world.Region(left, top, right - left, height), IsSecondFactionRed), least / 4)
      << "a red mark shows before any plate";

  driver_->HoldKey(kKeyAltLeft, true);
  qx::test::ScreenPicture marked;
  const bool shown = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        const qx::test::ScreenPicture band = p.Region(left, top, right - left, height);
        return qx::test::CountPixels(band, IsSecondFactionRed) > least &&
               qx::test::CountPixels(band, IsFirstFactionBlue) > least;
      },
      kStepLimit, marked);
  driver_->HoldKey(kKeyAltLeft, false);
  if (!marked.Empty()) marked.WritePng(kCaptureFolder + "/faction-7-marks.png");
  ASSERT_TRUE(shown) << "the plates never showed both faction marks\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_faction_mark_test
