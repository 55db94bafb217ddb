// The ranking panel, end to end: in the world F8 opens window 89, which asks
// the demo server for its rankings and lists the first tab's champions; a
// click on the first row asks for that character and the preview shows it
// (the champion dressed in its class's own body, the sword in hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_ranking_panel_test {

using namespace std::chrono_literals;

constexpr unsigned long kKeyF8 = 0xFFC5;

class EndToEndRankingPanel : public qx::test::EndToEndRun {
 protected:
  EndToEndRankingPanel() : EndToEndRun("ranking-panel-") {}
};

TEST_F(EndToEndRankingPanel, F8OpensTheRankingWithTheDemoChampionsAndTheirPreview) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kKeyF8); }, "[UI] ranking panel shown at"))
      << "F8 never opened the ranking panel\n" << Log();
  const std::string shown = qx::test::ClientLogLineWith(folder_, "[UI] ranking panel shown at");
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_EQ(std::sscanf(shown.c_str() + shown.find(" at "), " at %d,%d size %d,%d", &x, &y, &w, &h), 4) << shown;
  ASSERT_TRUE(WaitForLog("[UI] ranking panel lists 3 rows of tab 0", 20s))
      << "the demo's ranking never arrived\n" << Log();
  const double scale = w / 360.0;
  const auto at = [&](int ux, int uy) {
    return std::make_pair(windowX_ + x + static_cast<int>(ux * scale), windowY_ + y + static_cast<int>(uy * scale));
  };
  // The rows' grey names stand in the list's three first lines.
  const auto [rowsX, rowsY] = at(24, 55);
  const int rowsW = static_cast<int>(230 * scale), rowsH = static_cast<int>(39 * scale);
  const auto listed = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture rows = p.Region(rowsX, rowsY, rowsW, rowsH);
    int light = 0;
    for (size_t i = 0; i + 3 < rows.rgba.size(); i += 4)
      if (rows.rgba[i] > 170 && rows.rgba[i + 1] > 170 && rows.rgba[i + 2] > 170) ++light;
    return light > 30;
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-listed", listed));

  const auto [rowX, rowY] = at(120, 61);
  ASSERT_TRUE(ClickUntilLogged(rowX, rowY, "[UI] ranking panel shows the preview of row 0"))
      << "the first row's preview never came\n" << Log();
  // The preview draws the champion in the dark box right of the list.
  const auto [boxX, boxY] = at(264, 24);
  const int boxW = static_cast<int>(86 * scale), boxH = static_cast<int>(180 * scale);
  const auto previewed = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture box = p.Region(boxX, boxY, boxW, boxH);
    int lit = 0;
    for (size_t i = 0; i + 3 < box.rgba.size(); i += 4)
      if (std::max({box.rgba[i], box.rgba[i + 1], box.rgba[i + 2]}) > 90) ++lit;
    return lit > 200;
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-preview", previewed));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_ranking_panel_test
