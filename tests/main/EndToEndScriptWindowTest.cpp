// The sample's guide window, end to end: the client loads the sample's
// window scripts (the log names them), Ctrl+L fades the guide in over the
// world with the shared skin's header and its column of controls: "Contar"
// counts up in the label bound to the store, "Ajuda" asks the demo server
// for its commands in the chat, and the hero's model stands beside them in
// the preview's rectangle; Escape fades it out again; Ctrl+J
// shows the jewel bank, whose withdraw button takes a jewel out of the demo
// server's bank. Ctrl+T shows the notice board, an HTML window, with its
// page drawn by the client's own page engine: the page's "Pedir avisos"
// asks the window script, which asks the demo server for the hero's quests
// and answers the page, whose status line counts the requests answered; both
// shapes of a click answer once; Escape closes the window and its page.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_script_window_test {

using namespace std::chrono_literals;

constexpr unsigned long kLetterL = 0x006C, kLetterJ = 0x006A, kLetterT = 0x0074, kEscape = 0xFF1B;
// The jewel bank's "Retirar" button in the window's units (x, y, w, h).
constexpr int kWithdrawButton[4] = {80, 110, 80, 22};
// The guide's column in the window's units: the counter label and the two buttons.
constexpr int kCounterLabel[4] = {16, 70, 120, 20};
constexpr int kCountButton[4] = {16, 104, 120, 24};
constexpr int kHelpButton[4] = {16, 140, 120, 24};
// The hero's preview beside them, less its help marker's strip at the foot.
constexpr int kHeroPreview[4] = {152, 66, 120, 112};

class EndToEndScriptWindow : public qx::test::EndToEndRun {
 protected:
  EndToEndScriptWindow() : EndToEndRun("script-window-") {}
};

TEST_F(EndToEndScriptWindow, CtrlLShowsTheGuideAndEscapeTakesItAway) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  EXPECT_NE(Log().find("[SFLuaWindow] Loaded script: .\\Data\\Lua\\Windows\\skin.lua"), std::string::npos) << Log();
  EXPECT_NE(Log().find("[SFLuaWindow] Loaded script: .\\Data\\Lua\\Windows\\guia.lua"), std::string::npos) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  // The world without the notice box: what the guide covers.
  const qx::test::ScreenPicture before = world;

  ScriptWindowRect rect;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterL, "guia", rect)) << "Ctrl+L never opened the guide\n" << Log();
  int x = rect.x, y = rect.y, w = rect.w, h = rect.h;
  const qx::client::UiScaleResult scale = HudLookSixScale();
  const int px = static_cast<int>(x * scale.scaleX), py = static_cast<int>(y * scale.scaleY);
  const int pw = static_cast<int>(w * scale.scaleX), ph = static_cast<int>(h * scale.scaleY);
  const qx::test::ScreenPicture empty = before.Region(windowX_ + px, windowY_ + py, pw, ph);
  // The guide covers its rectangle once its fade has run.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-guide", [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + px, windowY_ + py, pw, ph).ChangedShare(empty, 24) > 0.8;
  }));

  // The column's controls in screen pixels.
  const auto on_screen = [&](const int (&r)[4]) {
    return std::array<int, 4>{windowX_ + static_cast<int>((x + r[0]) * scale.scaleX),
                              windowY_ + static_cast<int>((y + r[1]) * scale.scaleY),
                              static_cast<int>(r[2] * scale.scaleX), static_cast<int>(r[3] * scale.scaleY)};
  };
  const std::array<int, 4> label = on_screen(kCounterLabel);
  // The hero's model: more than a few pixels of the preview's rectangle
  // differ from the window's background around it.
  const std::array<int, 4> preview = on_screen(kHeroPreview);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-guide-hero", [&](const qx::test::ScreenPicture& p) {
    return p.Region(preview[0], preview[1], preview[2], preview[3]).NonBackgroundShare(24) > 0.04;
  })) << "the guide's preview never showed the hero's model";
  const auto click = [&](const int (&r)[4]) {
    const std::array<int, 4> b = on_screen(r);
    ClickCentre(b[0] - windowX_, b[1] - windowY_, b[2], b[3]);
  };
  // Each click of "Contar" changes the digits the label shows: 0, 1, 2.
  for (const char* step : {"7a-counted-1", "7b-counted-2"}) {
    const qx::test::ScreenPicture digits = last_.Region(label[0], label[1], label[2], label[3]);
    click(kCountButton);
    ASSERT_NO_FATAL_FAILURE(CaptureStep(step, [&](const qx::test::ScreenPicture& p) {
      return p.Region(label[0], label[1], label[2], label[3]).ChangedShare(digits, 24) > 0.01;
    })) << step;
  }
  // "Ajuda" sends "/ajuda"; the server's answer joins the chat log (the
  // lower left of the client window).
  const int chatX = windowX_, chatY = windowY_ + windowHeight_ * 55 / 100;
  const int chatW = windowWidth_ * 35 / 100, chatH = windowHeight_ * 18 / 100;
  const qx::test::ScreenPicture chat = last_.Region(chatX, chatY, chatW, chatH);
  click(kHelpButton);
  ASSERT_TRUE(WaitForServerLog("chat command /ajuda answered", 20s)) << "Ajuda sent nothing\n" << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7c-help-answered", [&](const qx::test::ScreenPicture& p) {
    return p.Region(chatX, chatY, chatW, chatH).ChangedShare(chat, 24) > 0.01;
  }));

  const qx::test::ScreenPicture guide = last_.Region(windowX_ + px, windowY_ + py, pw, ph);
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(kEscape); }, "[SFLuaWindow] Escape closes guia")) << Log();
  // Gone again: the world shows through most of the guide's rectangle. It is
  // told from the guide, not matched with the world at the entry, which the
  // world's name banner and the monsters walking about change meanwhile.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-closed", [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + px, windowY_ + py, pw, ph).ChangedShare(guide, 24) > 0.6;
  }));

  // Ctrl+J shows the jewel bank; its "Retirar" button takes one jewel of
  // the first row out, and the demo server lists what is left.
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterJ, "jewelbank", rect)) << "Ctrl+J never opened the jewel bank\n" << Log();
  x = rect.x, y = rect.y, w = rect.w, h = rect.h;
  const int bx = static_cast<int>((x + kWithdrawButton[0]) * scale.scaleX);
  const int by = static_cast<int>((y + kWithdrawButton[1]) * scale.scaleY);
  const int bw = static_cast<int>(kWithdrawButton[2] * scale.scaleX), bh = static_cast<int>(kWithdrawButton[3] * scale.scaleY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-jewel-bank", WindowShownAt(static_cast<int>(x * scale.scaleX),
                                                                      static_cast<int>(y * scale.scaleY),
                                                                      static_cast<int>(w * scale.scaleX),
                                                                      static_cast<int>(h * scale.scaleY))));
  bool withdrawn = false;
  for (int attempt = 0; attempt < 3 && !withdrawn; ++attempt) {
    ClickCentre(bx, by, bw, bh);
    withdrawn = WaitForServerLog("jewel bank withdrawal of 1 from row 0", 20s);
  }
  ASSERT_TRUE(withdrawn) << "the withdraw button sent nothing\n" << ServerLog() << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The notice board's page: the button in the window's units, as shares of
// the page (the page is laid out over the whole window).
constexpr double kAskButton[4] = {0.40, 0.62, 0.40, 0.09};
// The status line under it.
constexpr double kStatusLine[4] = {0.40, 0.74, 0.57, 0.08};
// What the demo server logs when the window script asks for the hero's quests.
constexpr const char* kQuestsAsked = "quest list asked";

TEST_F(EndToEndScriptWindow, CtrlTShowsTheNoticeBoardsPageWhoseButtonAsksTheGame) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  EXPECT_NE(Log().find("[Sciter] page engine: the built-in one (no sciter.so in the game folder)"), std::string::npos)
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ScriptWindowRect rect;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterT, "painel", rect)) << "Ctrl+T never opened the notice board\n" << Log();
  EXPECT_EQ(Count("opens without its page"), 0u) << Log();
  const qx::client::UiScaleResult scale = HudLookSixScale();
  // The page's surface: the window's rectangle in window pixels.
  const int sx = static_cast<int>(rect.x * scale.scaleX), sy = static_cast<int>(rect.y * scale.scaleY);
  const int sw = static_cast<int>(rect.w * scale.scaleX), sh = static_cast<int>(rect.h * scale.scaleY);
  const auto on_page = [&](const double (&r)[4]) {
    return std::array<int, 4>{windowX_ + sx + static_cast<int>(r[0] * sw), windowY_ + sy + static_cast<int>(r[1] * sh),
                              static_cast<int>(r[2] * sw), static_cast<int>(r[3] * sh)};
  };
  const std::array<int, 4> button = on_page(kAskButton);
  const std::array<int, 4> status = on_page(kStatusLine);
  // The page shows: its button's blue fills the button's box.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("11-notice-board-page", [&](const qx::test::ScreenPicture& p) {
    double mean[3] = {};
    p.MeanColour(button[0] + 3, button[1] + 3, button[2] - 6, button[3] - 6, mean);
    return mean[2] > mean[0] + 40 && mean[2] > 100;
  })) << "the notice board's page never showed its button\n" << Log();

  // Each click shape sends one request: the window script asks the server
  // for the hero's quests and the page's status line counts what was answered.
  const int cx = button[0] + button[2] / 2, cy = button[1] + button[3] / 2;
  struct Shape {
    const char* step;
    std::function<void()> click;
  };
  const Shape shapes[] = {
      {"11a-asked-in-one-frame", [&] { driver_->ClickInOneFrame(cx, cy); }},
      {"11b-asked-held", [&] { driver_->ClickHeld(cx, cy); }},
  };
  size_t answered = 0;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.step);
    const qx::test::ScreenPicture before = last_.Region(status[0], status[1], status[2], status[3]);
    const size_t asked = ServerLogCount(kQuestsAsked);
    shape.click();
    ++answered;
    const std::string shown = "[Sciter] painel/index.html: estado Pedidos atendidos: " + std::to_string(answered);
    ASSERT_TRUE(WaitForLog(shown, 20s)) << "the page's request went unanswered\n" << Log();
    // The window script's answer asked the demo server for the hero's quests.
    const auto limit = std::chrono::steady_clock::now() + 20s;
    while (ServerLogCount(kQuestsAsked) == asked && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(50ms);
    EXPECT_EQ(ServerLogCount(kQuestsAsked), asked + 1) << "one request per click\n" << ServerLog();
    // The count the player reads changed on the page.
    ASSERT_NO_FATAL_FAILURE(CaptureStep(shape.step, [&](const qx::test::ScreenPicture& p) {
      return p.Region(status[0], status[1], status[2], status[3]).ChangedShare(before, 24) > 0.002;
    })) << "the status line never changed";
  }
  EXPECT_EQ(Count("[Sciter] painel/index.html: estado Pedidos atendidos: 3"), 0u) << "no click answered twice";

  // Escape closes the window and its page: the world shows through again.
  const qx::test::ScreenPicture board = last_.Region(windowX_ + sx, windowY_ + sy, sw, sh);
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(kEscape); }, "[SFLuaWindow] Escape closes painel")) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("12-notice-board-closed", [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx, windowY_ + sy, sw, sh).ChangedShare(board, 24) > 0.6;
  }));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_script_window_test
