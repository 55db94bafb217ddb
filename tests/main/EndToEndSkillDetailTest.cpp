// The skill detail, end to end: the spell hero in the world, Shift held and
// the pointer on the skill bar's current-skill button ask the demo server
// for the spell's detail, the "SkillDetail" document shows its section
// titles in the middle of the window, and letting Shift go hides it again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_skill_detail_test {

using namespace std::chrono_literals;

constexpr unsigned long kShiftLeft = 0xFFE1;

// The section titles' blue of the sample document.
bool SectionBlue(const uint8_t* p) {
  return std::abs(p[0] - 121) <= 24 && std::abs(p[1] - 175) <= 24 && std::abs(p[2] - 253) <= 24;
}

class EndToEndSkillDetail : public qx::test::EndToEndRun {
 protected:
  EndToEndSkillDetail() : EndToEndRun("skilldetail-") {}
  qx::test::ScreenPicture Middle(const qx::test::ScreenPicture& p) const {
    return p.Region(windowX_ + windowWidth_ / 6, windowY_, windowWidth_ * 2 / 3, windowHeight_ * 3 / 4);
  }
};

TEST_F(EndToEndSkillDetail, ShiftOverTheCurrentSkillShowsTheDetailTheServerSends) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoWorldZero(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const int before = qx::test::CountPixels(Middle(world), SectionBlue);
  int x = 0, y = 0;
  CurrentSkillButton(x, y);

  driver_->HoldKey(kShiftLeft, true);
  // The pointer moves onto the button and a pixel about, so each frame sees it there.
  bool asked = false;
  for (int step = 0; step < 20 && !asked; ++step) {
    driver_->MoveTo(x + step % 2, y);
    asked = WaitForServerLog("skill detail", 1s);
  }
  qx::test::ScreenPicture shown;
  const bool drawn = asked && driver_->CaptureWhen(
                                  [&](const qx::test::ScreenPicture& p) {
                                    return qx::test::CountPixels(Middle(p), SectionBlue) > before + 40;
                                  },
                                  kStepLimit, shown);
  shown.WritePng(kCaptureFolder + "/skilldetail-7-shown.png");
  driver_->HoldKey(kShiftLeft, false);
  ASSERT_TRUE(asked) << "Shift over the skill button at " << x << "," << y << " asked nothing\n"
                     << ServerLog() << Log();
  EXPECT_TRUE(drawn) << "the detail never showed\n" << Log();

  qx::test::ScreenPicture gone;
  EXPECT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return qx::test::CountPixels(Middle(p), SectionBlue) < before + 10; },
      kStepLimit, gone))
      << "the detail stayed after Shift was let go\n" << Log();
  gone.WritePng(kCaptureFolder + "/skilldetail-8-gone.png");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_skill_detail_test
