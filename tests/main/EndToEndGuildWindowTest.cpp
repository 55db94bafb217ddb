// The guild window, end to end: the road of EndToEndRun into the world with
// the friend's greeting, which makes the hero the master of "Aurora"; the
// guild panel's script (Ctrl+U) opens the guild window with its "Janela"
// button (G opens the guild manager) in the look-6 art of the guild
// manager's sheet, whose tabs light under the pointer; Atualizar asks for
// the members once per click; its members tab lists the hero and the friend,
// and Expulsar with its two prompts (the expel question and the guild
// password) takes her off the list.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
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

  // The sample's HUD look is 6 and its folder has the guild manager's
  // sheet: the frame, the tabs and the close corner are the sheet's.
  // The share of a rectangle of UI units that shows the colour (its edges
  // and texts aside, a region's fill covers most of it).
  const auto shareOf = [&](const qx::test::ScreenPicture& p, float ux, float uy, float uw, float uh,
                           std::array<int, 3> rgb) {
    const qx::test::ScreenPicture r = p.Region(windowX_ + px(ux), windowY_ + py(uy), px(uw), py(uh));
    int match = 0;
    for (size_t i = 0; i + 3 < r.rgba.size(); i += 4)
      if (std::abs(r.rgba[i] - rgb[0]) <= 12 && std::abs(r.rgba[i + 1] - rgb[1]) <= 12 &&
          std::abs(r.rgba[i + 2] - rgb[2]) <= 12)
        ++match;
    return r.rgba.empty() ? 0.0 : static_cast<double>(match) / static_cast<double>(r.rgba.size() / 4);
  };
  driver_->MoveTo(windowX_ + px(40), windowY_ + py(300));
  driver_->WaitForNextFrames(3);
  const qx::test::ScreenPicture sheet = driver_->Capture();
  sheet.WritePng(kCaptureFolder + "/guild-7b-sheet.png");
  struct Piece {
    const char* what;
    float x, y, w, h;
    std::array<int, 3> rgb;
  };
  const Piece pieces[] = {
      {"the sheet's frame top", left + 10, 4, 120, 20, {34, 52, 76}},
      {"the current tab", left + 12, 68, 54, 22, {92, 140, 196}},
      {"another tab", left + 67, 68, 54, 22, {30, 42, 58}},
      {"the close corner", left + 356, 6, 15, 15, {120, 40, 40}},
  };
  for (const Piece& piece : pieces)
    EXPECT_GT(shareOf(sheet, piece.x, piece.y, piece.w, piece.h, piece.rgb), 0.4) << piece.what;
  EXPECT_EQ(Log().find("guild_ui.tga missing"), std::string::npos) << "the sample ships the sheet\n" << Log();
  driver_->MoveTo(windowX_ + px(left + 122 + 27), windowY_ + py(79));
  driver_->WaitForNextFrames(3);
  EXPECT_GT(shareOf(driver_->Capture(), left + 122, 68, 54, 22, {58, 96, 140}), 0.4) << "the tab under the pointer";

  // "Atualizar", the last of the master's three buttons on the guild tab,
  // asks for the members once per click, in both shapes a player clicks.
  for (const bool held : {false, true}) {
    const size_t before = ServerLogCount("guild member list asked");
    const int bx = windowX_ + px(left + 68 + 172 + 36), by = windowY_ + py(336 + 14);
    if (held)
      driver_->ClickHeld(bx, by);
    else
      driver_->ClickInOneFrame(bx, by);
    for (int i = 0; i < 100 && ServerLogCount("guild member list asked") == before; ++i) driver_->WaitForNextFrames(1);
    driver_->WaitForNextFrames(10);
    EXPECT_EQ(ServerLogCount("guild member list asked"), before + 1)
        << (held ? "a held click" : "a click in one frame") << " on Atualizar asks once\n" << ServerLog();
  }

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
