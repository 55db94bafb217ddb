// The ranking panel, end to end: in the world F8 opens window 89, which asks
// the demo server for its rankings and lists the first tab's champions; a
// click on the first row asks for that character and the preview shows it
// (the champion dressed in its class's own body, the sword in hand). The
// page arrows show their arrows, the chosen row stands out from the others
// and the preview's help marker is a mark, never a flat white square; the
// close button shows its cross, under the pointer too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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
  // The first row's bar before any row is chosen: its mean colour over the
  // bar's upper half, left of the texts' columns where nothing else is drawn.
  const auto [barX, barY] = at(26, 56);
  const int barW = static_cast<int>(14 * scale), barH = static_cast<int>(5 * scale);
  const auto barColour = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture bar = p.Region(barX, barY, barW, barH);
    double sum[3] = {};
    for (size_t i = 0; i + 3 < bar.rgba.size(); i += 4)
      for (int c = 0; c < 3; ++c) sum[c] += bar.rgba[i + static_cast<size_t>(c)];
    const double n = std::max<double>(1.0, static_cast<double>(bar.rgba.size() / 4));
    return std::array<double, 3>{sum[0] / n, sum[1] / n, sum[2] / n};
  };
  // The preview's box holds its help marker, a mark on a panel: no flat
  // white square (an untextured draw) anywhere in it.
  const auto [boxX, boxY] = at(262, 22);
  const int boxW = static_cast<int>(90 * scale), boxH = static_cast<int>(198 * scale);
  const auto noWhiteSquare = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture box = p.Region(boxX, boxY, boxW, boxH);
    int white = 0;
    for (size_t i = 0; i + 3 < box.rgba.size(); i += 4)
      if (box.rgba[i] >= 250 && box.rgba[i + 1] >= 250 && box.rgba[i + 2] >= 250) ++white;
    return white < 20;
  };
  // Each page arrow carries its light arrow glyph.
  const auto arrowsDrawn = [&](const qx::test::ScreenPicture& p) {
    for (const int ux : {139 - 47, 139 + 30}) {
      const auto [ax, ay] = at(ux, 203);
      const qx::test::ScreenPicture arrow = p.Region(ax, ay, static_cast<int>(17 * scale), static_cast<int>(18 * scale));
      int light = 0;
      for (size_t i = 0; i + 3 < arrow.rgba.size(); i += 4)
        if (arrow.rgba[i] > 200 && arrow.rgba[i + 1] > 200 && arrow.rgba[i + 2] > 200) ++light;
      if (light < 8) return false;
    }
    return true;
  };
  // The frame's close button carries its light cross on its dark button,
  // with the pointer away and over it.
  const auto [closeX, closeY] = at(343, 3);
  const int closeSide = static_cast<int>(12 * scale);
  const auto closeMarked = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture box = p.Region(closeX, closeY, closeSide, closeSide);
    int light = 0, dark = 0;
    for (size_t i = 0; i + 3 < box.rgba.size(); i += 4) {
      const int low = std::min({box.rgba[i], box.rgba[i + 1], box.rgba[i + 2]});
      if (low > 180) ++light;
      else if (box.rgba[i] > box.rgba[i + 1] + 40) ++dark;
    }
    return light >= closeSide && dark >= closeSide * 2;
  };
  std::array<double, 3> plainBar{};
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-listed", [&](const qx::test::ScreenPicture& p) {
    plainBar = barColour(p);
    return listed(p) && noWhiteSquare(p) && arrowsDrawn(p) && closeMarked(p);
  }));

  const auto [rowX, rowY] = at(120, 61);
  ASSERT_TRUE(ClickUntilLogged(rowX, rowY, "[UI] ranking panel shows the preview of row 0"))
      << "the first row's preview never came\n" << Log();
  // The preview draws the champion in the dark box right of the list; the
  // chosen first row's bar now stands apart from its plain colour.
  const auto [figureX, figureY] = at(264, 24);
  const int figureW = static_cast<int>(86 * scale), figureH = static_cast<int>(180 * scale);
  const auto previewed = [&](const qx::test::ScreenPicture& p) {
    const std::array<double, 3> chosen = barColour(p);
    if (std::hypot(chosen[0] - plainBar[0], chosen[1] - plainBar[1], chosen[2] - plainBar[2]) < 40.0) return false;
    if (!noWhiteSquare(p)) return false;
    const qx::test::ScreenPicture box = p.Region(figureX, figureY, figureW, figureH);
    int lit = 0;
    for (size_t i = 0; i + 3 < box.rgba.size(); i += 4)
      if (std::max({box.rgba[i], box.rgba[i + 1], box.rgba[i + 2]}) > 90) ++lit;
    return lit > 200;
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-preview", previewed));
  driver_->MoveTo(closeX + closeSide / 2, closeY + closeSide / 2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-close-under-the-pointer", closeMarked));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_ranking_panel_test
