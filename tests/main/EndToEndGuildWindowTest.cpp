// The guild window, end to end: the road of EndToEndRun into the world with
// the friend's greeting, which makes the hero the master of "Aurora"; the
// guild panel's script (Ctrl+U) opens the guild window with its "Janela"
// button (G opens the guild manager), its members tab lists the hero and the friend,
// and Expulsar with its two prompts (the expel question and the guild
// password) takes her off the list.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_guild_window_test {

using namespace std::chrono_literals;

constexpr unsigned long kKeyReturn = 0xff0d;
constexpr unsigned long kLetterU = 0x0075;

class EndToEndGuildWindow : public qx::test::EndToEndRun {
 protected:
  EndToEndGuildWindow() : EndToEndRun("guild-") {}
  bool WaitForClient(const std::string& text) const { return WaitForLog(text, kStepLimit); }
};

TEST_F(EndToEndGuildWindow, TheGuildPanelOpensTheMembersOfTheHerosGuildAndExpulsarRemovesTheFriend) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGuildMaster(hero, world));

  // The guild panel's "Janela" opens window 6, the rightmost 380 x 429
  // columns, which asks for the members.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float left = ui.virtualWidth - 380.0f;
  ScriptWindowRect panel;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterU, "guilda", panel)) << "Ctrl+U never opened the guild panel\n" << Log();
  ASSERT_TRUE(ClickUntilLogged(windowX_ + px(static_cast<float>(panel.x + 14 + 60)),
                               windowY_ + py(static_cast<float>(panel.y + 200 + 12)), "[GUILD] guild window opened"))
      << "Janela opened no guild window\n" << Log();
  ASSERT_TRUE(WaitForServerLog("guild member list asked: 2 members of Aurora")) << ServerLog();
  ASSERT_TRUE(WaitForClient("[GUILD] guild window lists 2 members")) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-guild-tab", WindowShownAt(px(left), 0, px(380), py(429))));

  // The members tab (the second, at 67..122 x 66..92) asks again and lists both.
  const size_t asked = ServerLogCount("guild member list asked");
  ASSERT_TRUE(ClickUntil(windowX_ + px(left + 94), windowY_ + py(79),
                         [&] { return ServerLogCount("guild member list asked") > asked; }))
      << "the members tab asked for nothing\n" << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-guild-members", WindowShownAt(px(left + 20), py(108), px(340), py(200))));

  // The friend's row is picked (the first of the list): Expulsar, the third
  // of the master's three buttons, asks the expel question.
  const size_t boxes = Count("> Message box shown at");
  ASSERT_TRUE(ClickUntil(windowX_ + px(left + 68 + 172 + 36), windowY_ + py(336 + 14),
                         [&] { return Count("[GUILD] expel of Brisa asked") > 0; }))
      << "Expulsar raised no question\n" << Log();
  // The question opened last lies above the guild panel (Ctrl+U) it covers,
  // and a click on its OK is the box's, not the panel's.
  ASSERT_TRUE(WaitForMore("> Message box shown at", boxes)) << Log();
  int boxX = 0, boxY = 0, boxW = 0, boxH = 0, okX = 0, okY = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("> Message box shown at").c_str(),
                        "> Message box shown at %d,%d size %d,%d; ok at %d,%d.", &boxX, &boxY, &boxW, &boxH, &okX,
                        &okY),
            6)
      << Log();
  EXPECT_TRUE(boxX < px(static_cast<float>(panel.x + panel.w)) && px(static_cast<float>(panel.x)) < boxX + boxW &&
              boxY < py(static_cast<float>(panel.y + panel.h)) && py(static_cast<float>(panel.y)) < boxY + boxH)
      << "the question no longer lies over the guild panel: the road shows nothing";
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8b-expel-box-over-panel", WindowShownAt(boxX, boxY, boxW, boxH)));
  ASSERT_TRUE(ClickUntilLogged(windowX_ + okX, windowY_ + okY, "[GUILD] guild password asked"))
      << "the click on the question's OK at " << okX << "," << okY << " asked for no password\n" << Log();
  for (unsigned long key : {'a', 'b', 'c'}) driver_->PressKey(key);
  driver_->PressKey(kKeyReturn);
  ASSERT_TRUE(WaitForServerLog("Brisa is expelled from Aurora")) << ServerLog() << Log();
  ASSERT_TRUE(WaitForClient("[GUILD] guild window lists 1 members")) << "the list keeps her row\n" << Log();
  EXPECT_EQ(ServerLog().find("abc"), std::string::npos) << "the password stays out of the log";
  EXPECT_EQ(Log().find("abc"), std::string::npos) << "the password stays out of the log";
  // The picture waits for the second row (the hero's, on its band) to leave
  // the list's dark ground, as the hero's row moves up into hers.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-guild-expelled", WindowShownAt(px(left + 30), py(146), px(300), py(6))));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_guild_window_test
