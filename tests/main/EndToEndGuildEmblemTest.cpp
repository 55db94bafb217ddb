// The guild emblem, end to end: the road of EndToEndRun into the world as
// the master of "Aurora"; the guild window's Emblema opens the path box,
// the name of the sample folder's picture is typed, the picture goes
// up to the demo server in parts, the server keeps it and announces it, and
// the client downloads it and draws it in the guild tab's emblem box; with
// the windows closed and Alt held the hero carries it beside his name, where
// the guild's sun mark stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_guild_emblem_test {

using namespace std::chrono_literals;

constexpr unsigned long kKeyReturn = 0xff0d;
constexpr unsigned long kKeyEscape = 0xff1b;
constexpr unsigned long kKeyAltLeft = 0xffe9;

// The sample picture's violet ring, and the guild mark's full yellow sun.
bool IsEmblemRingViolet(const uint8_t* rgba) {
  return rgba[0] >= 60 && rgba[0] <= 125 && rgba[1] <= 60 && rgba[2] >= 95 && rgba[2] <= 165 && rgba[2] > rgba[0] + 20;
}
bool IsGuildSunYellow(const uint8_t* rgba) { return rgba[0] >= 235 && rgba[1] >= 235 && rgba[2] <= 40; }
// The hero's faction shield.
bool IsFirstFactionBlue(const uint8_t* rgba) {
  return rgba[0] >= 30 && rgba[0] <= 80 && rgba[1] >= 70 && rgba[1] <= 115 && rgba[2] >= 160 && rgba[2] <= 220;
}
constexpr unsigned long kLetterU = 0x0075;

class EndToEndGuildEmblem : public qx::test::EndToEndRun {
 protected:
  EndToEndGuildEmblem() : EndToEndRun("emblem-") {}
};

TEST_F(EndToEndGuildEmblem, TheMasterUploadsAPictureAndTheGuildWindowDrawsItAsTheEmblem) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGuildMaster(hero, world));

  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float left = ui.virtualWidth - 380.0f;
  ScriptWindowRect panel;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterU, "guilda", panel)) << "Ctrl+U never opened the guild panel\n" << Log();
  ASSERT_TRUE(ClickUntilLogged(windowX_ + px(static_cast<float>(panel.x + 14 + 60)),
                               windowY_ + py(static_cast<float>(panel.y + 200 + 12)), "[GUILD] guild window opened"))
      << "Janela opened no guild window\n" << Log();
  ASSERT_TRUE(WaitForLog("[GUILD] guild window lists 2 members", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForServerLog("emblem information of guild 1 asked: none")) << ServerLog();

  // Emblema, the first of the master's three guild-tab buttons.
  ASSERT_TRUE(ClickUntil(windowX_ + px(left + 68 + 36), windowY_ + py(336 + 14),
                         [&] { return Count("[EMBLEM] file choice opened") > 0; }))
      << "Emblema opened no file choice\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("1-path-box"));
  // The sample folder's picture, by its name in the game folder.
  driver_->Type("emblema.png");
  driver_->PressKey(kKeyReturn);
  ASSERT_TRUE(WaitForLog("Enviando emblema PNG com transpar", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForServerLog("emblem of Aurora stored")) << ServerLog() << Log();
  ASSERT_TRUE(WaitForLog("Emblema da guild atualizado com sucesso.", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[EMBLEM] emblem of guild 1 downloaded", kStepLimit)) << ServerLog() << Log();
  // The sample's HUD look 6 draws the guild sheet's emblem frame, with the
  // emblem 26 x 26 at (84.36, 116.54) of the window.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("2-emblem", WindowShownAt(px(left + 85), py(117), px(25), py(25))));

  // Escape closes the guild window and the guild panel under it; then, with
  // Alt held, the hero's plate carries the picture left of his name, above
  // his head (a box from three figure-heights to one left of him and from
  // three and a half to one above his feet), and his guild's sun no more.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kKeyEscape); }, "[GUILD] guild window closed")) << Log();
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kKeyEscape); }, "[SFLuaWindow] Escape closes guilda"))
      << Log();
  const int up = std::max(hero.y - hero.upY, 20);
  const auto box = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + hero.x - 3 * up, windowY_ + hero.y - 7 * up / 2, 7 * up / 2, 5 * up / 2);
  };
  const int leastRing = up * up / 400;  // a part of the ring of an 18-unit emblem
  const auto emblemShown = [&](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(box(p), IsEmblemRingViolet) > leastRing &&
           qx::test::CountPixels(box(p), IsGuildSunYellow) == 0;
  };
  driver_->HoldKey(kKeyAltLeft, true);
  qx::test::ScreenPicture named;
  const bool shown = driver_->CaptureWhen(emblemShown, kStepLimit, named);
  driver_->HoldKey(kKeyAltLeft, false);
  if (!named.Empty()) named.WritePng(kCaptureFolder + "/emblem-3-beside-the-name.png");
  EXPECT_TRUE(shown) << "the hero's plate never carried the picture: violet "
                     << qx::test::CountPixels(box(named), IsEmblemRingViolet) << " of " << leastRing << ", sun "
                     << qx::test::CountPixels(box(named), IsGuildSunYellow) << "\n" << Log();
  // The ring stands right of his shield, in the shield's rows.
  const qx::test::ScreenPicture area = box(named);
  const auto at = [&](int x, int y) {
    return &area.rgba[(static_cast<size_t>(y) * static_cast<size_t>(area.width) + static_cast<size_t>(x)) * 4];
  };
  int ringLeft = -1, ringTop = -1, ringBottom = -1, blueRight = -1;
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x)
      if (IsEmblemRingViolet(at(x, y))) {
        ringLeft = ringLeft < 0 ? x : std::min(ringLeft, x);
        ringTop = ringTop < 0 ? y : ringTop;
        ringBottom = y;
      }
  for (int y = std::max(ringTop, 0); y <= ringBottom; ++y)
    for (int x = 0; x < ringLeft; ++x)
      if (IsFirstFactionBlue(at(x, y))) blueRight = std::max(blueRight, x);
  EXPECT_GE(blueRight, 0) << "no shield left of the picture at column " << ringLeft << ", rows " << ringTop << ".."
                          << ringBottom;
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_guild_emblem_test
