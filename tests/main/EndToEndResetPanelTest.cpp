// The reset panel, end to end: in the world U opens the window menu, whose
// first row (the reset entry, with the demo server's records arrived) opens
// the reset panel at the left edge under the top bar with its requirements; its button
// sends the reset command to the server, and Escape closes the panel alone. The picture of the panel goes beside the road's.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "ui/GMResetManager.h"

namespace end_to_end_reset_panel_test {

constexpr char kMenuOpened[] = "> Window menu opened.";
constexpr char kMenuPlace[] = "[UI] the window menu stands at ";
constexpr char kPanelOpened[] = "[RESET] reset panel opened on the reset page";
constexpr char kPanelClosed[] = "[RESET] reset panel closed";
constexpr char kSystemMenuOpened[] = "> Game menu shown";

class EndToEndResetPanel : public qx::test::EndToEndRun {
 protected:
  EndToEndResetPanel() : EndToEndRun("reset-panel-") {}
};

TEST_F(EndToEndResetPanel, TheWindowMenusResetRowOpensThePanelAndEscapeClosesIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  constexpr unsigned long kKeyU = 0x75;
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kKeyU); }, kMenuOpened)) << "U never opened the window menu\n"
                                                                                 << Log();
  // The menu's first row: the menu stands 112 units wide in the bottom right
  // corner, above the HUD's main frame, where it logged; its six 20-unit rows
  // from 20 units below its top.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const std::string log = Log();
  const size_t placeAt = log.rfind(kMenuPlace);
  ASSERT_NE(placeAt, std::string::npos) << "the menu never logged its place\n" << log;
  int menuLeft = 0, menuTop = 0;
  ASSERT_EQ(std::sscanf(log.c_str() + placeAt + std::strlen(kMenuPlace), "%d,%d", &menuLeft, &menuTop), 2) << log;
  EXPECT_EQ(static_cast<float>(menuLeft), ui.virtualWidth - 112.0f) << "the corner's column";
  const int rowX = windowX_ + static_cast<int>((menuLeft + 56) * ui.scaleX);
  const int rowY = windowY_ + static_cast<int>((menuTop + 30) * ui.scaleY);
  ASSERT_TRUE(ClickUntilLogged(rowX, rowY, kPanelOpened)) << "the reset row never opened the panel\n" << Log();
  // The panel covers 250 units at the left edge, under the top bar.
  constexpr float kPanelTop = qx::ui::CGMResetManager::kY;
  CaptureStep("7-panel", WindowShownAt(0, static_cast<int>(kPanelTop * ui.scaleY), static_cast<int>(250 * ui.scaleX),
                                       static_cast<int>(250 * ui.scaleY)));

  // The panel's button, 64 x 29 units, 50 units above its bottom, asks the server.
  const int buttonX = windowX_ + static_cast<int>((93 + 32) * ui.scaleX);
  const int buttonY = windowY_ + static_cast<int>((kPanelTop + 200 + 14) * ui.scaleY);
  ASSERT_TRUE(ClickUntilLogged(buttonX, buttonY, "[RESET] the reset is asked for")) << Log();
  ASSERT_TRUE(WaitForServerLog(": /reset")) << "the reset command never reached the server\n" << ServerLog();

  constexpr unsigned long kKeyEscape = 0xff1b;
  const size_t systemMenus = qx::test::ClientLogCount(folder_, kSystemMenuOpened);
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kKeyEscape); }, kPanelClosed))
      << "Escape left the panel open\n" << Log();
  EXPECT_EQ(qx::test::ClientLogCount(folder_, kSystemMenuOpened), systemMenus)
      << "the Escape that closed the panel also opened the system menu\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_reset_panel_test
