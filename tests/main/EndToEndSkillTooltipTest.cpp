// The skill tooltip, end to end: the spell hero in the world, the pointer on
// the skill bar's current-skill button shows the "SkillTooltip" document
// above it (the spell's name in gold, its damage, range and the footer of
// costs and cool-down), and moving the pointer away hides it again. The
// pointer leaving the client window takes the skill tooltip and the HUD's
// "Experiência" panel (shown over the experience bar) along.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_skill_tooltip_test {

// The gold of the skill name in the sample document.
bool NameGold(const uint8_t* p) {
  return std::abs(p[0] - 255) <= 20 && std::abs(p[1] - 214) <= 26 && std::abs(p[2] - 102) <= 30;
}

// The tooltip panel's dark blue background (nearly opaque: the world behind
// it moves each channel by a few steps).
bool PanelBlue(const uint8_t* p) {
  return std::abs(p[0] - 13) <= 8 && std::abs(p[1] - 18) <= 8 && std::abs(p[2] - 31) <= 8;
}

// The gold pixels on the rows that the tooltip's panel crosses (its
// background over at least 150 pixels of the row): the world's own gold (the
// hero's arrival light, the welcome line), which fades while the pointer
// moves, stays out of the count.
int GoldOnPanel(const qx::test::ScreenPicture& p) {
  int gold = 0;
  for (int y = 0; y < p.height; ++y) {
    const uint8_t* row = p.rgba.data() + static_cast<size_t>(y) * p.width * 4;
    int panel = 0, rowGold = 0;
    for (int x = 0; x < p.width; ++x) {
      if (PanelBlue(row + x * 4)) ++panel;
      else if (NameGold(row + x * 4)) ++rowGold;
    }
    if (panel >= 150) gold += rowGold;
  }
  return gold;
}

// The experience panel's near-black ground (#101312 at 95 %).
bool ExperienceGround(const uint8_t* p) {
  return std::abs(p[0] - 16) <= 5 && std::abs(p[1] - 19) <= 5 && std::abs(p[2] - 18) <= 5;
}

class EndToEndSkillTooltip : public qx::test::EndToEndRun {
 protected:
  EndToEndSkillTooltip() : EndToEndRun("skilltooltip-") {}
  // The band above the skill button where the panel opens.
  qx::test::ScreenPicture Above(const qx::test::ScreenPicture& p, int x, int y) const {
    const int left = std::max(windowX_, x - 200);
    const int top = std::max(windowY_, y - 320);
    return p.Region(left, top, 400, y - top);
  }
};

TEST_F(EndToEndSkillTooltip, ThePointerOnTheCurrentSkillShowsItsFullTooltip) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoWorldZero(hero, world, {"--wander", "off"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  int x = 0, y = 0;
  CurrentSkillButton(x, y);

  qx::test::ScreenPicture shown;
  bool drawn = false;
  // The pointer moves onto the button and a pixel about, so each frame sees it there.
  for (int step = 0; step < 20 && !drawn; ++step) {
    driver_->MoveTo(x + step % 2, y);
    drawn = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return GoldOnPanel(Above(p, x, y)) > 25; },
        std::chrono::seconds(5), shown);
  }
  shown.WritePng(kCaptureFolder + "/skilltooltip-7-shown.png");
  ASSERT_TRUE(drawn) << "the pointer on the skill button at " << x << "," << y << " showed no tooltip\n" << Log();

  driver_->MoveTo(windowX_ + windowWidth_ / 2, windowY_ + windowHeight_ / 3);
  qx::test::ScreenPicture gone;
  EXPECT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return GoldOnPanel(Above(p, x, y)) < 8; },
      kStepLimit, gone))
      << "the tooltip stayed after the pointer left\n" << Log();
  gone.WritePng(kCaptureFolder + "/skilltooltip-8-gone.png");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndSkillTooltip, ThePointerLeavingTheWindowTakesTheTooltipsAlong) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoWorldZero(hero, world, {"--wander", "off"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // The skill tooltip, then the pointer straight off the window's left edge.
  int x = 0, y = 0;
  CurrentSkillButton(x, y);
  qx::test::ScreenPicture shown;
  bool drawn = false;
  for (int step = 0; step < 20 && !drawn; ++step) {
    driver_->MoveTo(x + step % 2, y);
    drawn = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return GoldOnPanel(Above(p, x, y)) > 25; },
        std::chrono::seconds(5), shown);
  }
  ASSERT_TRUE(drawn) << "the pointer on the skill button showed no tooltip\n" << Log();
  driver_->MoveTo(windowX_ - 40, y);
  qx::test::ScreenPicture gone;
  EXPECT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return GoldOnPanel(Above(p, x, y)) < 8; }, kStepLimit, gone))
      << "the skill tooltip stayed after the pointer left the window\n" << Log();
  gone.WritePng(kCaptureFolder + "/skilltooltip-9-left-window.png");

  // The experience bar runs along the window's bottom edge; its panel opens above the pointer.
  const int barX = windowX_ + windowWidth_ / 3, barY = windowY_ + windowHeight_ - 4;
  const auto panel = [&](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(p.Region(std::max(windowX_, barX - 200), windowY_ + windowHeight_ / 2, 400,
                                          windowHeight_ / 2 - 8),
                                 ExperienceGround);
  };
  qx::test::ScreenPicture experience;
  drawn = false;
  for (int step = 0; step < 20 && !drawn; ++step) {
    driver_->MoveTo(barX + step % 2, barY);
    drawn = driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return panel(p) > 5000; },
                                 std::chrono::seconds(5), experience);
  }
  experience.WritePng(kCaptureFolder + "/skilltooltip-10-experience.png");
  ASSERT_TRUE(drawn) << "the pointer on the experience bar showed no panel\n" << Log();
  driver_->MoveTo(barX, windowY_ + windowHeight_ + 40);
  EXPECT_TRUE(driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return panel(p) < 500; }, kStepLimit,
                                   gone))
      << "the experience panel stayed after the pointer left the window\n" << Log();
  gone.WritePng(kCaptureFolder + "/skilltooltip-11-experience-gone.png");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_skill_tooltip_test
