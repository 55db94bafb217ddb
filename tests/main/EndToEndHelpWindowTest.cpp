// The help window end to end: in the world F1 opens it on its first page,
// F1 again turns to the second, a third F1 closes it; opened once more,
// Escape closes it. Every title and line of both pages comes from the
// sample's text table, so the client names no help text as missing; the
// boss bar and the world's name banner keep off the open page.
#include <gtest/gtest.h>

#include <string>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_help_window_test {

constexpr unsigned long kF1 = 0xFFBE;

class EndToEndHelpWindow : public qx::test::EndToEndRun {
 protected:
  EndToEndHelpWindow() : EndToEndRun("help-window-") { quietWorld_ = true; }

  bool PressUntilLogged(unsigned long keysym, const std::string& line) {
    return RepeatUntilLogged([&] { driver_->PressKey(keysym); }, line);
  }
  // The help texts the client logged as missing from its table.
  std::string MissingHelpTexts() const {
    std::string missing;
    const std::string log = Log();
    for (int number = 120; number <= 156; ++number)
      if (log.find("[TEXT] no text " + std::to_string(number) + " in") != std::string::npos)
        missing += std::to_string(number) + " ";
    return missing;
  }
  // Whether the help window is open, as the client last logged it.
  bool HelpOpen() const { return Count("[UI] window 36 shown") > Count("[UI] window 36 hidden"); }
};

TEST_F(EndToEndHelpWindow, F1OpensBothPagesOfRealTextAThirdF1AndEscapeCloseIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  // The pointer over the ground, clear of the HUD buttons whose tips would
  // stand over the page's title.
  driver_->MoveTo(windowX_ + windowWidth_ * 3 / 4, windowY_ + windowHeight_ / 2);

  ASSERT_TRUE(PressUntilLogged(kF1, "[UI] window 36 shown")) << Log();
  ASSERT_TRUE(HelpOpen()) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("help-page-1"));
  EXPECT_EQ(MissingHelpTexts(), "") << "the first page shows placeholders";
  // The valley's boss stands by the entry: its bar at the top of the screen
  // and, while it lasts, the world's name banner draw beside the page's
  // see-through body, never over it.
  ASSERT_NO_FATAL_FAILURE(ExpectTopOverlaysBeside("INTERFACE_HELP", "the help window"));

  ASSERT_TRUE(PressUntilLogged(kF1, "[UI] help page 2 shown")) << Log();
  EXPECT_TRUE(HelpOpen()) << "the second F1 turns the page and keeps the window\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("help-page-2"));
  EXPECT_EQ(MissingHelpTexts(), "") << "the second page shows placeholders";

  ASSERT_TRUE(PressUntilLogged(kF1, "[UI] window 36 hidden")) << Log();
  EXPECT_FALSE(HelpOpen()) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("help-closed"));

  // Opened again it starts on its first page, and Escape closes it.
  const size_t secondPages = Count("[UI] help page 2 shown");
  ASSERT_TRUE(PressUntilLogged(kF1, "[UI] window 36 shown")) << Log();
  ASSERT_TRUE(HelpOpen()) << Log();
  ASSERT_TRUE(PressUntilLogged(qx::test::XDisplayDriver::kEscape, "[UI] window 36 hidden")) << Log();
  EXPECT_FALSE(HelpOpen()) << Log();
  EXPECT_EQ(Count("[UI] help page 2 shown"), secondPages) << "the reopened window started on its second page";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_help_window_test
