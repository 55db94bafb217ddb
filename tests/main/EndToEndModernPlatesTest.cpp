// The modern name plates, end to end: the road of EndToEndRun into the world
// with the folder make_sample_folder --modern-plates writes: its custom data
// sets byte 39 (the sample keeps it at 0).
// With Alt held the hero's name shows over him in the glyph atlas's letters
// in his colour class's light blue (the classic plates of the wide look draw
// players' names in yellow), and the emblem of his guild "Aurora" stands
// right of his name, where the classic plate puts it at its left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "tests/main/EndToEndRun.h"
#include "tools/sample/SamplePlaceWorlds.h"

namespace end_to_end_modern_plates_test {

constexpr unsigned long kKeyAltLeft = 0xffe9;

// The name colour of a character of PK level 3, (200, 220, 255).
bool IsNormalNameBlue(const uint8_t* rgba) {
  return rgba[0] >= 185 && rgba[0] <= 215 && rgba[1] >= 205 && rgba[1] <= 235 && rgba[2] >= 240;
}
// The classic wide look's players' yellow, (255, 220, 70).
bool IsClassicPlayerYellow(const uint8_t* rgba) {
  return rgba[0] >= 240 && rgba[1] >= 205 && rgba[1] <= 235 && rgba[2] >= 50 && rgba[2] <= 90;
}
// The sun of the hero's guild mark.
bool IsGuildSunYellow(const uint8_t* rgba) { return rgba[0] >= 235 && rgba[1] >= 235 && rgba[2] <= 40; }

class EndToEndModernPlates : public qx::test::EndToEndRun {
 protected:
  EndToEndModernPlates() : EndToEndRun("modern-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::sample::WriteSampleModernPlatesPack(folder.Path()); };
  }
};

TEST_F(EndToEndModernPlates, AltShowsTheHerosModernPlateWithItsEmblemRightOfTheName) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // The hero's name over his head: a box a third of a figure-height (100
  // units) to either side of his middle, from six heights up to one (his
  // feet's glow and Rival's name beside him stay out); his emblem right of
  // it, from 40 to 110 pixels right of his middle.
  const int up = std::max(hero.y - hero.upY, 20);
  const auto above = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + hero.x - up / 3, windowY_ + hero.y - 6 * up, 2 * up / 3, 5 * up);
  };
  const auto rightOfName = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + hero.x + 40, windowY_ + hero.y - 6 * up, 70, 5 * up);
  };
  const int leastName = 12;  // a few strokes of the name's letters
  const int leastSun = 20;   // a corner of the 32 x 32 emblem's sun
  const auto plateShown = [&](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(above(p), IsNormalNameBlue) > leastName &&
           qx::test::CountPixels(rightOfName(p), IsGuildSunYellow) > leastSun;
  };
  ASSERT_FALSE(plateShown(world)) << "the plate shows before the names";

  driver_->HoldKey(kKeyAltLeft, true);
  qx::test::ScreenPicture named;
  const bool shown = driver_->CaptureWhen(plateShown, kStepLimit, named);
  driver_->HoldKey(kKeyAltLeft, false);
  if (!named.Empty()) named.WritePng(kCaptureFolder + "/modern-7-plate.png");
  ASSERT_TRUE(shown) << "the hero's modern plate never showed: name blue "
                     << qx::test::CountPixels(above(named), IsNormalNameBlue) << " of " << leastName << ", sun "
                     << qx::test::CountPixels(rightOfName(named), IsGuildSunYellow) << " of " << leastSun << "\n"
                     << Log();
  EXPECT_LE(qx::test::CountPixels(above(named), IsClassicPlayerYellow), leastName)
      << "a classic yellow name shows over the hero";

  qx::test::ScreenPicture unnamed;
  EXPECT_TRUE(driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return !plateShown(p); }, kStepLimit,
                                   unnamed))
      << "the plate stayed after the names";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_modern_plates_test
