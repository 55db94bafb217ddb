// The "Configurações" panel, end to end: the road of EndToEndRun into the
// world, O opens the options window as the panel; the sidebar's "Interface"
// scrolls its section into view, a click unticks "Mostrar FPS", the wheel
// turns the list to its end (each section drawn, its captions in their
// boxes), the graphics profile's long tip shows in a box of its own, and
// "OK" closes the panel: config.ini holds ShowFps=0 and the demo server kept one
// option block.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/XDisplayDriver.h"

namespace end_to_end_settings_panel_test {

using namespace std::chrono_literals;

constexpr unsigned long kKeyO = 0x6F;
constexpr char kPanelShown[] = "> Options panel on screen at ";
constexpr char kOptionsOpened[] = "> Options window opened;";

class EndToEndSettingsPanel : public qx::test::EndToEndRun {
 protected:
  EndToEndSettingsPanel() : EndToEndRun("settings-panel-") {}
};

TEST_F(EndToEndSettingsPanel, OOpensThePanelAndOkKeepsAnUntickedSwitch) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(kKeyO); }, kOptionsOpened))
      << "O opened no options window\n" << Log();
  const std::string shown = LastLineWith(kPanelShown);
  ASSERT_FALSE(shown.empty()) << "the options window did not use the panel look\n" << Log();
  int x = 0, y = 0, width = 0, height = 0;
  float unitX = 0, unitY = 0;
  ASSERT_EQ(std::sscanf(shown.c_str() + shown.find(kPanelShown) + std::strlen(kPanelShown),
                        "%d,%d, %d x %d; %f x %f", &x, &y, &width, &height, &unitX, &unitY),
            6)
      << shown;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("1-panel", WindowShownAt(x, y, width, height)));

  // The panel's design is 1010 x 850 units of its picture scaled to its size.
  const double w = width / unitX, h = height / unitY;
  const double s = h / 850.0, t = w / 1010.0;
  const auto at = [&](double ux, double uy) {
    driver_->Click(windowX_ + x + static_cast<int>(ux * unitX), windowY_ + y + static_cast<int>(uy * unitY));
  };
  // "Interface", the fourth section listed under the selected "Jogo".
  const double sidebarX = 50 * t, sidebarTop = 152 * s;
  ASSERT_TRUE(RepeatUntilLogged([&] { at(sidebarX + 40, sidebarTop + 8 + 24 + 15 * 3 + 7); },
                                "> Options panel scrolled to section 3."))
      << "the sidebar did not bring \"Interface\" into view\n" << Log();
  // Its section top is 6 below the view's top; "Mostrar FPS" is the first
  // switch of its second row, under the "Tooltips" slider.
  const double contentX = 320 * t, rowTop = sidebarTop + 6 + 24 + 24;
  ASSERT_TRUE(RepeatUntilLogged([&] { at(contentX + 16 + 6, rowTop + 3 + 6); }, "> Option \"Mostrar FPS\" set to 0."))
      << "the click left \"Mostrar FPS\" ticked\n" << Log();
  // With a change made "Aplicar" is drawn enabled: its text turns light.
  const double okX = w - 244 + 37, okY = 798 * s - 11 + 11;
  // (A disabled caption stays below 130 in every channel.)
  const int applyLeft = windowX_ + x + static_cast<int>((w - 244 + 156) * unitX);
  const int applyTop = windowY_ + y + static_cast<int>((798 * s - 11) * unitY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("2-no-fps", [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture button = p.Region(applyLeft, applyTop, static_cast<int>(74 * unitX),
                                                    static_cast<int>(22 * unitY));
    int light = 0;
    for (size_t i = 0; i + 3 < button.rgba.size(); i += 4)
      if (button.rgba[i] > 150 && button.rgba[i + 1] > 150 && button.rgba[i + 2] > 150) ++light;
    return light > 20;
  }));

  // The wheel over the content's left margin, beside every control, turns
  // the whole list by once down to its end: every section is drawn under the
  // layout check, whose lines fail the road.
  driver_->MoveTo(windowX_ + x + static_cast<int>((contentX + 3) * unitX),
                  windowY_ + y + static_cast<int>((rowTop + 40) * unitY));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->Wheel(-6); }, "> Options panel scrolled to section"))
      << "the wheel did not turn the list\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-turned"));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->Wheel(-8); }, "> Options panel scrolled to its end."))
      << "the wheel did not bring the list to its end\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("4-end"));

  // "Vídeo" in the sidebar, then its third section "Perfil gráfico": the
  // pointer on the profile's buttons shows its long tip in a box of its own
  // by the row, its lines over no other line of the window.
  ASSERT_TRUE(RepeatUntilLogged([&] { at(sidebarX + 40, sidebarTop + 8 + 24 + 10); },
                                "> Options panel scrolled to section 6."))
      << "the sidebar did not bring \"Janela\" into view\n" << Log();
  ASSERT_TRUE(RepeatUntilLogged([&] { at(sidebarX + 40, sidebarTop + 8 + 24 + 24 + 15 * 2 + 7); },
                                "> Options panel scrolled to section 8."))
      << "the sidebar did not bring \"Perfil gráfico\" into view\n" << Log();
  driver_->MoveTo(windowX_ + x + static_cast<int>((contentX + 40) * unitX),
                  windowY_ + y + static_cast<int>((sidebarTop + 6 + 24 + 24) * unitY));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("5-profile-tip"));

  // "OK" closes the panel, which sends the options once; the switch is kept.
  const size_t kept = KeptOptionBlocks();
  ASSERT_TRUE(RepeatUntilLogged([&] { at(okX, okY); }, "> Options window closed."))
      << "\"OK\" left the panel open\n" << Log();
  const auto end = std::chrono::steady_clock::now() + kStepLimit;
  while ((CustomConfigText().find("ShowFps=0") == std::string::npos || KeptOptionBlocks() <= kept) &&
         std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(20ms);
  EXPECT_NE(CustomConfigText().find("ShowFps=0"), std::string::npos) << CustomConfigText();
  EXPECT_EQ(KeptOptionBlocks(), kept + 1) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_settings_panel_test
