// The guild emblem, end to end: the road of EndToEndRun into the world as
// the master of "Aurora"; the guild window's Emblema opens the path box,
// the name of the sample folder's picture is typed, the picture goes
// up to the demo server in parts, the server keeps it and announces it, and
// the client downloads it and draws it in the guild tab's emblem box.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_guild_emblem_test {

using namespace std::chrono_literals;

constexpr unsigned long kKeyReturn = 0xff0d;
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
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_guild_emblem_test
