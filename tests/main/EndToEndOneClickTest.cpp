// One click is one action, end to end: the buttons of the README's road,
// each clicked as a person clicks, in both of the shapes a person's clicks
// take (press and release inside one of the client's frames, and a press
// held a quarter of a second), each click answered by exactly one request
// in the demo server's log, or by exactly one change of the client's state
// where the button sends nothing.
//
// Each step waits on the client: its window shown (a log line, a picture),
// then the click, then the line the click brings. Right after it the count
// must be one more than before the click, and once the client has ended
// (its game connection closed, so every request it sent is in the server's
// log) every count is checked again against one a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/IniFile.h"
#include "net/requests/ChatRequests.h"
#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoEventGatekeeper.h"
#include "tools/demo/DemoQuestBook.h"
#include "tools/demo/DemoVaultKeeper.h"
#include "tools/demo/DemoWorld.h"
#include "tools/sample/SampleHudDocuments.h"
#include "tools/sample/SampleLoginFlowDocuments.h"
#include "ui/hud/HudMetrics.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/SamplePlaces.h"
#include "ui/hud/MainMenu.h"

namespace end_to_end_one_click_test {

using namespace std::chrono_literals;

enum class Shape { kOneFrame, kHeld };
constexpr Shape kShapes[] = {Shape::kOneFrame, Shape::kHeld};

const char* ShapeName(Shape shape) { return shape == Shape::kOneFrame ? "press and release in one frame" : "held 250 ms"; }

// Where a click's answer shows: a line of the demo server's log, of the
// client's, or of the post-processing's own log.
enum class Answer { kServer, kClient, kPostProcess };

struct Point {
  int x = 0, y = 0;
};

class EndToEndOneClick : public qx::test::EndToEndRun {
 protected:
  explicit EndToEndOneClick(std::string capturePrefix = "one-click-") : EndToEndRun(std::move(capturePrefix)) {
    // The in-game shop's catalogue comes from the demo server's web port.
    shopPort_ = qx::test::FreeLocalPort();
    prepareFolder_ = [this](qx::test::TempGameFolder& folder) {
      std::string config = folder.ReadText("Data/Custom/config.ini");
      const std::string key = "Host=127.0.0.1:";
      const size_t at = config.find(key);
      ASSERT_NE(at, std::string::npos) << config;
      config.replace(at, config.find_first_of("\r\n", at) - at, key + std::to_string(shopPort_));
      folder.WriteText("Data/Custom/config.ini", config);
    };
  }

  // ---- Where things are -------------------------------------------------------

  // A point of the look-6 virtual screen on the X screen.
  Point Ui(float x, float y) const {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    return {windowX_ + static_cast<int>(x * ui.scaleX), windowY_ + static_cast<int>(y * ui.scaleY)};
  }
  // The centre of the main menu's tile with the label.
  bool MenuTile(const std::string& label, Point& tile) const { return MainMenuTile(label, tile.x, tile.y); }
  // Escape's game menu, "Opções": opens the options panel with one click and
  // reads where it stands on screen and the size of its picture's units.
  struct OptionsPanelPlace {
    int x = 0, y = 0, width = 0, height = 0;
    float unitX = 0, unitY = 0;
  };
  void OpenOptionsPanel(OptionsPanelPlace& panel) {
    const char kMenuShown[] = "> Game menu shown; options button on screen at ";
    const char kPanelShown[] = "> Options panel on screen at ";
    ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, kMenuShown)) << Log();
    int bx = 0, by = 0;
    ASSERT_NO_FATAL_FAILURE(ReadPair(kMenuShown, bx, by));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("game menu Op\xC3\xA7\xC3\xB5" "es", Shape::kOneFrame, {windowX_ + bx, windowY_ + by},
                                      Answer::kClient, "> Options window opened;"));
    const std::string shown = LastLineWith(kPanelShown);
    ASSERT_EQ(std::sscanf(shown.c_str() + std::strlen(kPanelShown), "%d,%d, %d x %d; %f x %f", &panel.x, &panel.y,
                          &panel.width, &panel.height, &panel.unitX, &panel.unitY),
              6)
        << shown << "\n" << Log();
  }

  // A point well away from every window: the world above the hero's head.
  Point Away() const { return {windowX_ + windowWidth_ / 2, windowY_ + windowHeight_ / 6}; }

  // ---- Clicks -------------------------------------------------------------------

  void ClickAs(Shape shape, Point at) {
    if (shape == Shape::kOneFrame)
      driver_->ClickInOneFrame(at.x, at.y);
    else
      driver_->ClickHeld(at.x, at.y);
  }
  size_t CountOf(Answer where, const std::string& line) const {
    if (where == Answer::kServer) return ServerLogCount(line);
    if (where == Answer::kClient) return Count(line);
    const std::string log =
        folder_.Exists("Data/Engine/PostProcess.log") ? folder_.ReadText("Data/Engine/PostProcess.log") : "";
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + line.size())) ++count;
    return count;
  }
  bool WaitForCount(Answer where, const std::string& line, size_t atLeast) const {
    const auto limit = std::chrono::steady_clock::now() + kStepLimit;
    while (CountOf(where, line) < atLeast) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }
  // A line a click must add to a log exactly `more` times (0: a line the
  // click must not bring, a refused request say); counted again at the
  // settling unless a later step brings it too.
  struct Line {
    Answer where;
    std::string text;
    size_t more = 1;
    bool settled = true;
  };
  // One click of the shape on the point, which must add exactly one line
  // with the text to the log: waited for, then the count looked at again
  // after the client's next frames, with the pointer still resting on the
  // button as a person's does. The count is kept for the settling.
  void ClickOnce(const std::string& button, Shape shape, Point at, Answer where, const std::string& line) {
    ClickOnce(button, shape, at, {{where, line, 1}});
  }
  // The same with several lines, the first waited for.
  void ClickOnce(const std::string& button, Shape shape, Point at, const std::vector<Line>& lines) {
    SCOPED_TRACE(button + ", " + ShapeName(shape));
    std::vector<size_t> before;
    for (const Line& line : lines) before.push_back(CountOf(line.where, line.text));
    ClickAs(shape, at);
    const Line& first = lines.front();
    const bool answered = WaitForCount(first.where, first.text, before.front() + first.more);
    if (!answered) driver_->Capture().WritePng(kCaptureFolder + "/" + capturePrefix_ + "unanswered-" + button + ".png");
    ASSERT_TRUE(answered) << "the click at " << at.x - windowX_ << "," << at.y - windowY_ << " never brought \""
                          << first.text << "\"\n" << (first.where == Answer::kServer ? ServerLog() : Log());
    driver_->WaitForNextFrames(6);
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      EXPECT_EQ(CountOf(line.where, line.text), before[i] + line.more) << "\"" << line.text << "\" after one click";
      if (line.settled) expected_[{line.where, line.text}] = before[i] + line.more;
    }
  }
  // Every count since the last settling against one a click, once the
  // server has logged a chat line the client sent after them (its requests
  // arrive in order, so every request of the clicks before is logged by
  // then, and the client has drawn every frame before the line).
  void SettleCounts() {
    const std::string mark = "marca " + std::to_string(++marks_);
    const std::string heldBack = "[CHAT] a line held back";
    bool logged = false;
    // A line too soon after the last (a window's own chat command) is held
    // back by the client, which says so: then another is said.
    for (int attempt = 1; attempt <= 40 && !logged; ++attempt) {
      const std::string line = mark + "." + std::to_string(attempt);
      const size_t held = Count(heldBack);
      ASSERT_TRUE(SayInChat(line)) << Log();
      const auto limit = std::chrono::steady_clock::now() + kStepLimit;
      while (!(logged = ServerLog().find(": " + line) != std::string::npos) && Count(heldBack) == held &&
             std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(logged) << ServerLog();
    CheckCounts("after the chat line that follows the clicks");
  }
  // The same once the client has ended: its game connection's end is
  // logged after every request it sent.
  void CloseClientAndSettleCounts() {
    const size_t left = ServerLogCount("a client left");
    ASSERT_NO_FATAL_FAILURE(CloseClient());
    ASSERT_TRUE(WaitForCount(Answer::kServer, "a client left", left + 1)) << ServerLog();
    CheckCounts("once the client had ended");
  }
  void CheckCounts(const std::string& when) {
    for (const auto& [key, count] : expected_)
      EXPECT_EQ(CountOf(key.first, key.second), count) << "\"" << key.second << "\" " << when;
    expected_.clear();
  }

  // ---- Windows ------------------------------------------------------------------

  // The main menu's tile, clicked once (a menu that misses the click is
  // opened again), until the client logs the line.
  void OpenFromMainMenu(const std::string& label, const std::string& line) {
    const size_t before = Count(line);
    for (int attempt = 0; attempt < 4 && Count(line) == before; ++attempt) {
      ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
      Point tile;
      ASSERT_TRUE(MenuTile(label, tile)) << label << "\n" << Log();
      driver_->Click(tile.x, tile.y);
      WaitForMore(line, before);
    }
    ASSERT_GT(Count(line), before) << "the menu's \"" << label << "\" never brought \"" << line << "\"\n" << Log();
  }
  void CloseWithEscape(const std::string& closed) {
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, closed)) << Log();
  }

  // The window's rectangle (UI units from its corner) shown, inset a little.
  std::function<bool(const qx::test::ScreenPicture&)> ShownAt(float x, float y, float w, float h) const {
    const Point corner = Ui(x + 10, y + 10), end = Ui(x + w - 10, y + h - 10);
    return WindowShownAt(corner.x - windowX_, corner.y - windowY_, end.x - corner.x, end.y - corner.y);
  }
  // The main menu (F10) drawn, then its tile clicked once, which must open
  // its window once.
  void MenuTileOnce(const std::string& label, Shape shape, const std::string& opened) {
    ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
    Point tile;
    ASSERT_TRUE(MenuTile(label, tile)) << label << "\n" << Log();
    ASSERT_NO_FATAL_FAILURE(ClickOnce("main menu " + label, shape, tile, Answer::kClient, opened));
  }
  // The key pressed (again when a slow frame took it) until the rectangle
  // (window pixels) has changed from the last step's picture: the window
  // that stood there has gone.
  void PressUntilGone(unsigned long keysym, int x, int y, int w, int h) {
    const qx::test::ScreenPicture before = last_.Region(windowX_ + x, windowY_ + y, w, h);
    const auto gone = [&](const qx::test::ScreenPicture& p) {
      return p.Region(windowX_ + x, windowY_ + y, w, h).ChangedShare(before) > 0.3;
    };
    qx::test::ScreenPicture shown;
    ASSERT_TRUE(PressKeyUntilShown(keysym, gone, shown)) << Log();
    last_ = std::move(shown);
  }
  // The centre of the widest band of rows in the rectangle (shares of the
  // window) that the sample panels' gold button colour (#f0c860) fills for
  // at least two fifths of the width: the login card's "Entrar" and the
  // character scene's, whose texts of that colour fill no such band.
  bool GoldButton(const qx::test::ScreenPicture& picture, double left, double top, double width, double height,
                  Point& centre) const {
    const int x0 = windowX_ + static_cast<int>(left * windowWidth_), y0 = windowY_ + static_cast<int>(top * windowHeight_);
    const int w = static_cast<int>(width * windowWidth_), h = static_cast<int>(height * windowHeight_);
    int bandTop = -1, bestTop = -1, bestRows = 0, sumX = 0, count = 0, bestX = 0;
    for (int row = 0; row <= h; ++row) {
      int filled = 0, rowSum = 0;
      for (int col = 0; row < h && col < w; ++col) {
        const int px = x0 + col, py = y0 + row;
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
        const uint8_t* c = &picture.rgba[(static_cast<size_t>(py) * static_cast<size_t>(picture.width) + static_cast<size_t>(px)) * 4];
        if (std::abs(c[0] - 240) <= 12 && std::abs(c[1] - 200) <= 12 && std::abs(c[2] - 96) <= 16) ++filled, rowSum += col;
      }
      if (row < h && filled * 5 >= w * 2) {
        if (bandTop < 0) bandTop = row, sumX = 0, count = 0;
        sumX += rowSum, count += filled;
        continue;
      }
      if (bandTop >= 0 && row - bandTop > bestRows) bestRows = row - bandTop, bestTop = bandTop, bestX = count > 0 ? sumX / count : 0;
      bandTop = -1;
    }
    if (bestRows < 6) return false;
    centre = {x0 + bestX, y0 + bestTop + bestRows / 2};
    return true;
  }
  // The rectangle a client log line names after " at " (x, y, "size" w, h).
  void RectAfter(const std::string& text, int& x, int& y, int& w, int& h) const {
    const std::string line = LastLineWith(text);
    const size_t at = line.find(" at ");
    ASSERT_NE(at, std::string::npos) << line;
    ASSERT_EQ(std::sscanf(line.c_str() + at, " at %d,%d size %d,%d", &x, &y, &w, &h), 4) << line;
  }
  // Two numbers after the text in the last line holding it.
  void ReadPair(const std::string& text, int& a, int& b) const {
    const std::string line = LastLineWith(text);
    ASSERT_EQ(std::sscanf(line.c_str() + text.size(), "%d,%d", &a, &b), 2) << line;
  }

  // ---- The road's windows ---------------------------------------------------------

  // The top bar's "Menu Principal" opens the main menu, whose last tile opens
  // the season pass: the level-3 cell of the free track claims it; the
  // premium button arms with one click and activates with the next, which
  // opens the premium track, whose level-3 cell claims it; the missions and
  // rewards tabs switch the view.
  void SeasonPassButtons() {
    ASSERT_NO_FATAL_FAILURE(ClickOnce("top bar Menu Principal", Shape::kOneFrame, Ui(2 + 20, 2 + 6), Answer::kClient,
                                      "[HUD] main menu opened"));
    qx::test::ScreenPicture menu;
    ASSERT_TRUE(driver_->CaptureWhen(PanelColourShown(0.44, 0.47, 0.12, 0.06, qx::sample::kSolsticeMenuRgb), kStepLimit, menu))
        << Log();
    Point tile;
    ASSERT_TRUE(MenuTile("Passe de Batalha", tile)) << Log();
    ASSERT_NO_FATAL_FAILURE(ClickOnce("main menu Passe de Batalha", Shape::kHeld, tile, Answer::kClient, "[SEASON] window open at "));
    int passX = 0, passY = 0;
    ASSERT_NO_FATAL_FAILURE(ReadPair("[SEASON] window open at ", passX, passY));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("season-pass", ShownAt(passX, passY, 687, 470)));
    const auto at = [&](int dx, int dy) { return Ui(static_cast<float>(passX + dx), static_cast<float>(passY + dy)); };
    const auto cell = [&](int level, int track) { return at(132 + (level - 1) * 99 + 45, (track == 0 ? 133 : 241) + 51); };
    const auto claim = [](int level, int track) {
      const std::string which = "level " + std::to_string(level) + " track " + std::to_string(track);
      return std::vector<Line>{{Answer::kServer, "season reward of " + which + " claimed"},
                               {Answer::kServer, "a season reward claim of " + which, 0},
                               {Answer::kClient, "[SEASON] claim of " + which + " sent"}};
    };
    ASSERT_NO_FATAL_FAILURE(ClickOnce("season pass free level 3", Shape::kOneFrame, cell(3, 0), claim(3, 0)));
    ASSERT_TRUE(WaitForLog("[SEASON] progress: level 4, 3450 XP, 0 reward(s) claimable", kStepLimit)) << Log();
    const Point premium = at(431 + 108, 422 + 16);
    ASSERT_NO_FATAL_FAILURE(ClickOnce("season pass premium, first click", Shape::kHeld, premium,
                                      {{Answer::kClient, "[SEASON] premium armed"}, {Answer::kServer, "season premium activated", 0}}));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("season pass premium, second click", Shape::kOneFrame, premium,
                                      {{Answer::kServer, "season premium activated"}, {Answer::kClient, "[SEASON] premium armed", 0}}));
    ASSERT_TRUE(WaitForLog("[SEASON] progress: level 4, 3450 XP, 4 reward(s) claimable", kStepLimit)) << Log();
    ASSERT_NO_FATAL_FAILURE(ClickOnce("season pass premium level 3", Shape::kHeld, cell(3, 1), claim(3, 1)));
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(
          ClickOnce("season pass missions tab", shape, at(196 + 75, 376 + 14), Answer::kClient, "[SEASON] missions view shown"));
      ASSERT_NO_FATAL_FAILURE(
          ClickOnce("season pass rewards tab", shape, at(36 + 75, 376 + 14), Answer::kClient, "[SEASON] rewards view shown"));
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithEscape("[SEASON] window closed"));
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  // The menu's "Soul System" tile opens the soul points window: one step up
  // on the first node and OK raise it once, each shape in turn.
  void SoulPointsButtons() {
    // The window asks for the state as it opens; a plan made before the
    // answer comes would be replanned from it.
    const size_t states = Count("[SOUL] state ");
    ASSERT_NO_FATAL_FAILURE(MenuTileOnce("Soul System", Shape::kOneFrame, "[SOUL] window open at "));
    ASSERT_TRUE(WaitForMore("[SOUL] state ", states)) << Log();
    int sx = 0, sy = 0;
    ASSERT_NO_FATAL_FAILURE(ReadPair("[SOUL] window open at ", sx, sy));
    ASSERT_EQ(Log().find("[CHAT] a line held back", Log().rfind("> Chat input closed.")), std::string::npos)
        << "the window's /soul came too soon after a chat line\n" << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("soul-points", ShownAt(sx, sy, 553, 404)));
    const Point up = Ui(static_cast<float>(sx + 109 + 6), static_cast<float>(sy + 90 + 6));
    const Point ok = Ui(static_cast<float>(sx + 349 + 42), static_cast<float>(sy + 368 + 10));
    int level = 2;
    for (const Shape shape : kShapes) {
      const Shape other = shape == Shape::kOneFrame ? Shape::kHeld : Shape::kOneFrame;
      // The plus plans a step: the OK after it confirms a plan of one step.
      const size_t applied = Count("[SOUL] plan applied: ");
      ClickAs(shape, up);
      ASSERT_NO_FATAL_FAILURE(ClickOnce("soul points + then OK", other, ok,
                                        {{Answer::kServer, "soul: node 1 raised to level " + std::to_string(level)},
                                         {Answer::kClient, "[SOUL] plan of 1 step(s) confirmed"},
                                         {Answer::kClient, "[SOUL] plan of 2 step(s) confirmed", 0}}));
      ASSERT_TRUE(WaitForMore("[SOUL] plan applied: ", applied)) << Log();
      ++level;
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithEscape("[SOUL] window closed"));
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  // The menu's "Amigos" tile opens the friend window: its tab strip (the
  // friends tab at (0, 2) of the client area, the letters tab beside it, 80
  // x 19 each), and on the letters tab Brisa's letter, whose Read asks for
  // its text once.
  void FriendWindowButtons() {
    ASSERT_NO_FATAL_FAILURE(MenuTileOnce("Amigos", Shape::kHeld, "[FRIEND] friend window open at"));
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend window open at").c_str(),
                          "[FRIEND] friend window open at %d,%d size %d,%d", &x, &y, &w, &h),
              4);
    ASSERT_NO_FATAL_FAILURE(CaptureStep("friend-window", ShownAt(x, y, w, h)));
    const Point friends = Ui(static_cast<float>(x + 1 + 40), static_cast<float>(y + 21 + 2 + 9));
    const Point letters = Ui(static_cast<float>(x + 1 + 80 + 40), static_cast<float>(y + 21 + 2 + 9));
    // The window may open on either tab: the friends tab first, without a
    // count when it is already in front.
    driver_->Click(friends.x, friends.y);
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("friend window letters tab", shape, letters, Answer::kClient, "[FRIEND] friend window tab 1 shown"));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("friend window friends tab", shape, friends, Answer::kClient, "[FRIEND] friend window tab 0 shown"));
    }
    ASSERT_NO_FATAL_FAILURE(ClickOnce("friend window letters tab", Shape::kOneFrame, letters, Answer::kClient,
                                      "[FRIEND] friend window tab 1 shown"));
    // The letter's row is the list's first, 17 units below the tab's top;
    // Read is the tab's second button at its foot.
    const int tabHeight = h - 26 - 19;
    const Point row = Ui(static_cast<float>(x + 1 + 25 + 30), static_cast<float>(y + 42 + 17 + 6));
    const Point read = Ui(static_cast<float>(x + 1 + 53 + 25), static_cast<float>(y + 42 + tabHeight - 17 + 7));
    driver_->Click(row.x, row.y);
    driver_->WaitForNextFrames(2);
    ASSERT_NO_FATAL_FAILURE(ClickOnce("friend window Read", Shape::kHeld, read,
                                      {{Answer::kServer, "letter 1 read"}, {Answer::kClient, "[FRIEND] letter 1 shown at"}}));
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('f'); }, "[FRIEND] social windows hidden")) << Log();
  }

  // The HUD's helper plate starts the helper and stops it.
  void HelperPlate() {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const qx::ui::hud::HudMetrics m =
        qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
    const Point helper = Ui(m.ArtX(54 + 86), m.ArtY(124 + 28));
    for (const Shape shape : kShapes) {
      const size_t started = Count("[HELPER] started at"), stopped = Count("[HELPER] stopped");
      ASSERT_NO_FATAL_FAILURE(ClickOnce("HUD helper plate (start)", shape, helper, Answer::kServer, "helper start asked: started"));
      ASSERT_TRUE(WaitForMore("[HELPER] started at", started)) << Log();
      ASSERT_NO_FATAL_FAILURE(ClickOnce("HUD helper plate (stop)", shape, helper, Answer::kServer, "helper stop asked: stopped"));
      ASSERT_TRUE(WaitForMore("[HELPER] stopped", stopped)) << Log();
    }
  }

  // The menu's "Prêmio Diário" tile opens the daily window, whose claim
  // button claims today's reward once.
  void DailyRewardButtons() {
    ASSERT_TRUE(WaitForLog("[DAILY] state: enabled 1, eligible 1, 4 day(s) claimed, today 5 open", kStepLimit)) << Log();
    ASSERT_NO_FATAL_FAILURE(MenuTileOnce("Pr\xC3\xAAmio Di\xC3\xA1rio", Shape::kOneFrame, "[DAILY] window open at "));
    int dx = 0, dy = 0;
    ASSERT_NO_FATAL_FAILURE(ReadPair("[DAILY] window open at ", dx, dy));
    ASSERT_TRUE(WaitForServerLog("daily reward state sent")) << ServerLog();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("daily", ShownAt(dx + 40, dy + 40, 220, 160)));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("daily reward claim", Shape::kHeld,
                                      Ui(static_cast<float>(dx + (281.5 + 62) * 0.63), static_cast<float>(dy + (479 + 16) * 0.63)),
                                      {{Answer::kServer, "daily reward of day 5 claimed"},
                                       {Answer::kServer, "a daily reward claim with nothing to claim", 0},
                                       {Answer::kClient, "[DAILY] claim sent"}}));
    ASSERT_NO_FATAL_FAILURE(CloseWithEscape("[DAILY] window closed"));
  }

  // The menu's "Coleção" tile opens the collections window, whose tabs
  // switch once a click.
  void CollectionsButtons() {
    ASSERT_NO_FATAL_FAILURE(MenuTileOnce("Cole\xC3\xA7\xC3\xA3o", Shape::kHeld, "[COLLECTION] window shown at "));
    ASSERT_TRUE(WaitForLog("[COLLECTION] list of 3 set(s) received", kStepLimit)) << Log();
    ASSERT_EQ(Log().find("[CHAT] a line held back", Log().rfind("> Chat input closed.")), std::string::npos)
        << "the window's /collection came too soon after a chat line\n" << Log();
    int cx = 0, cy = 0;
    ASSERT_NO_FATAL_FAILURE(ReadPair("[COLLECTION] window shown at ", cx, cy));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("collections", ShownAt(cx + 20, cy + 20, 300, 250)));
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("collections sets tab", shape, Ui(cx + 14 + 80 + 38, cy + 44), Answer::kClient,
                                        "[COLLECTION] tab 1 shown"));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("collections items tab", shape, Ui(cx + 14 + 38, cy + 44), Answer::kClient,
                                        "[COLLECTION] tab 0 shown"));
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithEscape("[COLLECTION] window closed"));
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  // Escape's game menu: "Opções" opens the options panel once; its sidebar's
  // "Interface" scrolls to its section; the "Mostrar FPS" switch turns
  // once a click; "OK" closes the panel, which sends the options once.
  void OptionsButtons() {
    OptionsPanelPlace panel;
    ASSERT_NO_FATAL_FAILURE(OpenOptionsPanel(panel));
    const auto [x, y, width, height, unitX, unitY] = panel;
    ASSERT_NO_FATAL_FAILURE(CaptureStep("options", WindowShownAt(x + 20, y + 20, width - 40, height - 40)));
    // The panel's design is 1010 x 850 units of its picture scaled to its size.
    const double w = width / unitX, h = height / unitY;
    const double s = h / 850.0, t = w / 1010.0;
    const auto at = [&](double ux, double uy) {
      return Point{windowX_ + x + static_cast<int>(ux * unitX), windowY_ + y + static_cast<int>(uy * unitY)};
    };
    const double sidebarX = 50 * t, sidebarTop = 152 * s;
    ASSERT_NO_FATAL_FAILURE(ClickOnce("options sidebar Interface", Shape::kHeld, at(sidebarX + 40, sidebarTop + 8 + 24 + 15 * 3 + 7),
                                      Answer::kClient, "> Options panel scrolled to section 3."));
    const double contentX = 320 * t, rowTop = sidebarTop + 6 + 24 + 24;
    const Point fps = at(contentX + 16 + 6, rowTop + 3 + 6);
    const std::string off = "> Option \"Mostrar FPS\" set to 0.", on = "> Option \"Mostrar FPS\" set to 1.";
    ASSERT_NO_FATAL_FAILURE(ClickOnce("options Mostrar FPS (off)", Shape::kOneFrame, fps,
                                      {{Answer::kClient, off}, {Answer::kClient, on, 0}}));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("options Mostrar FPS (on)", Shape::kHeld, fps, {{Answer::kClient, on}, {Answer::kClient, off, 0}}));
    const size_t kept = KeptOptionBlocks();
    ASSERT_NO_FATAL_FAILURE(ClickOnce("options OK", Shape::kOneFrame, at(w - 244 + 37, 798 * s - 11 + 11),
                                      {{Answer::kClient, "> Options window closed."}, {Answer::kServer, "options of Halvard kept"}}));
    EXPECT_EQ(KeptOptionBlocks(), kept + 1) << ServerLog();
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  // The menu's "Ranking" tile opens the ranking panel; a click on a row
  // shows that row's champion once; its close button hides it.
  void RankingButtons() {
    ASSERT_NO_FATAL_FAILURE(MenuTileOnce("Ranking", Shape::kOneFrame, "[UI] ranking panel shown at"));
    ASSERT_TRUE(WaitForLog("[UI] ranking panel lists 3 rows of tab 0", kStepLimit)) << Log();
    const std::string shown = LastLineWith("[UI] ranking panel shown at");
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "[UI] ranking panel shown at %d,%d size %d,%d", &x, &y, &w, &h), 4) << shown;
    ASSERT_NO_FATAL_FAILURE(CaptureStep("ranking", WindowShownAt(x + 20, y + 20, w - 40, h - 40)));
    const double scale = w / 360.0;
    const auto at = [&](double ux, double uy) {
      return Point{windowX_ + x + static_cast<int>(ux * scale), windowY_ + y + static_cast<int>(uy * scale)};
    };
    ASSERT_NO_FATAL_FAILURE(ClickOnce("ranking row 1", Shape::kHeld, at(120, 61), Answer::kClient,
                                      "[UI] ranking panel shows the preview of row 0"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("ranking row 2", Shape::kOneFrame, at(120, 61 + 13), Answer::kClient,
                                      "[UI] ranking panel shows the preview of row 1"));
    ASSERT_NO_FATAL_FAILURE(PressUntilGone(qx::test::XDisplayDriver::kEscape, x + w / 4, y + h / 4, w / 2, h / 2));
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  // The quest tracker's row of the pinned quest opens its quest window once;
  // Escape closes it.
  void QuestButtons() {
    const std::string quest = std::to_string(qx::demo::kDemoPinnedQuest);
    const std::string rowMark = " quest " + quest + " at ";
    ASSERT_TRUE(WaitForLog("[HUD] quest tracker rows:", kStepLimit)) << Log();
    for (const Shape shape : kShapes) {
      const std::string rows = LastLineWith("[HUD] quest tracker rows:");
      ASSERT_NE(rows.find(rowMark), std::string::npos) << rows;
      int x = 0, y = 0;
      ASSERT_EQ(std::sscanf(rows.c_str() + rows.find(rowMark) + rowMark.size(), "%d,%d", &x, &y), 2) << rows;
      ASSERT_NO_FATAL_FAILURE(ClickOnce("quest tracker row", shape, Ui(static_cast<float>(x), static_cast<float>(y)),
                                        {{Answer::kClient, "[QUEST] quest " + quest + " chosen; asking for its quest book"},
                                         {Answer::kClient, "[QUEST] quest window 127 opened on quest " + quest}}));
      ASSERT_NO_FATAL_FAILURE(CloseWithEscape("[QUEST] quest window closed"));
    }
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  // Ctrl+U's guild panel: its "Janela" opens the guild window, which asks
  // for the members; the members tab asks again once a click.
  void GuildButtons() {
    constexpr unsigned long kLetterU = 0x0075;
    ScriptWindowRect panel;
    ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterU, "guilda", panel)) << "Ctrl+U never opened the guild panel\n" << Log();
    const std::string asked = "guild member list asked: 2 members of Aurora";
    ASSERT_NO_FATAL_FAILURE(ClickOnce("guild panel Janela", Shape::kOneFrame,
                                      Ui(static_cast<float>(panel.x + 14 + 60), static_cast<float>(panel.y + 200 + 12)),
                                      {{Answer::kClient, "[GUILD] guild window opened"}, {Answer::kServer, asked}}));
    ASSERT_TRUE(WaitForLog("[GUILD] guild window lists 2 members", kStepLimit)) << Log();
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const float left = ui.virtualWidth - 380.0f;
    ASSERT_NO_FATAL_FAILURE(CaptureStep("guild", ShownAt(left, 0, 380, 429)));
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guild window members tab", shape, Ui(left + 94, 79), Answer::kServer, asked));
      // The guild tab, the first, before the members tab again.
      const Point guildTab = Ui(left + 40, 79);
      driver_->Click(guildTab.x, guildTab.y);
      driver_->WaitForNextFrames(2);
    }
    constexpr unsigned long kControlKey = 0xFFE3;
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKeyWith(kControlKey, kLetterU); }, "[SFLuaWindow] Hot key closes guilda"))
        << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("guild-without-panel"));
    const Point inner = Ui(left + 20, 120), end = Ui(left + 360, 320);
    ASSERT_NO_FATAL_FAILURE(PressUntilGone(qx::test::XDisplayDriver::kEscape, inner.x - windowX_, inner.y - windowY_,
                                           end.x - inner.x, end.y - inner.y));
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  // X opens the in-game shop over the catalogue of the demo's web port: the
  // first card's "Comprar" raises the confirmation once, whose "Comprar"
  // sends the purchase once; Enter closes its result; the storage tab asks
  // for its page once; "Usar" on its line raises the information once,
  // whose OK raises the use confirmation once, whose OK sends the use once.
  void CashShopButtons() {
    constexpr unsigned long kKeyX = 0x78;
    ASSERT_TRUE(RepeatUntil([&] { driver_->PressKey(kKeyX); }, [&] { return Count("[InGameShop] shop shown at") > 0; }))
        << Log();
    int sx = 0, sy = 0, sw = 0, sh = 0;
    ASSERT_NO_FATAL_FAILURE(RectAfter("[InGameShop] shop shown at", sx, sy, sw, sh));
    ASSERT_TRUE(WaitForServerLog("in-game shop storage request: page 1 of S")) << ServerLog();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("cash-shop", WindowShownAt(sx, sy, sw, sh)));
    const double unit = static_cast<double>(sw) / 640.0;
    const auto at = [&](double left, double top) {
      return Point{windowX_ + sx + static_cast<int>(left * unit), windowY_ + sy + static_cast<int>(top * unit)};
    };
    ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop Comprar", Shape::kHeld, at(278 + 73, 322 + 13), Answer::kClient,
                                      "[InGameShop] buy dialog for package 1001, price option 0"));
    int bx = 0, by = 0, bw = 0, bh = 0;
    ASSERT_NO_FATAL_FAILURE(RectAfter("[InGameShop] buy confirmation's Comprar at", bx, by, bw, bh));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("cash-shop-confirmation", WindowShownAt(bx, by, bw, bh)));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop confirmation Comprar", Shape::kOneFrame, {windowX_ + bx + bw / 2, windowY_ + by + bh / 2},
                                      {{Answer::kServer, "in-game shop buy request: package 1001, price option 0"},
                                       {Answer::kClient, "[InGameShop] buy request sent for package 1001"}}));
    ASSERT_TRUE(WaitForServerLog("in-game shop buy answer 0")) << ServerLog();
    ASSERT_TRUE(WaitForLog("[InGameShop] storage page 1 of 1 holds 1 lines, the first \"Espada Curta\"", kStepLimit))
        << Log();
    driver_->PressKey(qx::test::XDisplayDriver::kReturn);
    ASSERT_NO_FATAL_FAILURE(CaptureStep("cash-shop-bought", WindowShownAt(bx, by, bw, bh)));
    const std::string page = "[InGameShop] storage page 1 of 1 holds 1 lines";
    const size_t pages = Count(page);
    // (The use below asks for the page again: this count is looked at once.)
    ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop storage tab", Shape::kHeld, at(528 + 49, 82 + 11),
                                      {{Answer::kServer, "in-game shop storage request: page 1 of S", 1, false}}));
    ASSERT_TRUE(WaitForMore(page, pages)) << Log();
    ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop Usar", Shape::kOneFrame, at(278 + 73, 352 + 13), Answer::kClient,
                                      "[InGameShop] storage line 1 asks to be used"));
    const char* dialogs[] = {"[InGameShop] storage information's OK at", "[InGameShop] use confirmation's OK at"};
    ASSERT_TRUE(WaitForLog(dialogs[0], kStepLimit)) << Log();
    int ox = 0, oy = 0, ow = 0, oh = 0;
    ASSERT_NO_FATAL_FAILURE(RectAfter(dialogs[0], ox, oy, ow, oh));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("cash-shop-information", WindowShownAt(ox, oy, ow, oh)));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop information OK", Shape::kHeld, {windowX_ + ox + ow / 2, windowY_ + oy + oh / 2},
                                      Answer::kClient, dialogs[1]));
    ASSERT_NO_FATAL_FAILURE(RectAfter(dialogs[1], ox, oy, ow, oh));
    // The confirmation stands where the information stood: the picture only has to change.
    ASSERT_NO_FATAL_FAILURE(CaptureStep("cash-shop-use-confirmation"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop use confirmation OK", Shape::kOneFrame, {windowX_ + ox + ow / 2, windowY_ + oy + oh / 2},
                                      {{Answer::kServer, "in-game shop use request: storage line 1, answer 0"},
                                       {Answer::kClient, "[InGameShop] use request sent for storage line 1"}}));
    // Enter closes the use's result; then the shop's close button, in its
    // bottom right corner.
    ASSERT_NO_FATAL_FAILURE(CaptureStep("cash-shop-used"));
    driver_->PressKey(qx::test::XDisplayDriver::kReturn);
    ASSERT_NO_FATAL_FAILURE(CaptureStep("cash-shop-use-closed"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop close", Shape::kHeld, at(606, 406), Answer::kServer, "in-game shop close request"));
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  // The menu's "Party" tile opens the party window on its members page (the
  // greeting made the hero Brisa's party leader): the X of his own row
  // leaves the party once.
  void PartyWindowButtons() {
    ASSERT_TRUE(WaitForLog("[PARTY] party list shows 2 members", kStepLimit)) << Log();
    ASSERT_NO_FATAL_FAILURE(MenuTileOnce("Party", Shape::kOneFrame, "[PARTY] party window opened"));
    ASSERT_TRUE(WaitForServerLog("party list asked")) << ServerLog();
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const float left = ui.virtualWidth - 190.0f;
    ASSERT_NO_FATAL_FAILURE(CaptureStep("party-window", ShownAt(left, 0, 190, 429)));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("party window leave X", Shape::kHeld, Ui(left + 165, 69),
                                      {{Answer::kServer, "Halvard leaves the party"},
                                       {Answer::kClient, "[PARTY] party list shows 0 members"}}));
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  // A press on the smith walks the hero up to him and opens his shop: each
  // click on a ware the hero can pay buys it once.
  void ShopButtons() {
    ASSERT_TRUE(TalkToNpc(qx::demo::kSmith.key, "[SHOP] ware at cell 1 on screen at")) << Log();
    const std::string log = Log();
    int wareX = 0, wareY = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + log.rfind("[SHOP] ware at cell 0 on screen at"), "[SHOP] ware at cell 0 on screen at %d,%d",
                          &wareX, &wareY),
              2);
    ASSERT_NO_FATAL_FAILURE(CaptureStep("shop"));
    for (Shape shape : {Shape::kOneFrame, Shape::kHeld})
      ASSERT_NO_FATAL_FAILURE(ClickOnce("shop ware 1", shape, {windowX_ + wareX, windowY_ + wareY}, Answer::kServer,
                                        "bought shop cell 0 for"));
    // Escape closes the shop and the inventory beside it: the shop's column
    // right of the middle shows the world again.
    ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-bought"));
    ASSERT_NO_FATAL_FAILURE(PressUntilGone(qx::test::XDisplayDriver::kEscape, windowWidth_ / 2, windowHeight_ / 8,
                                           windowWidth_ / 5, windowHeight_ / 3));
  }

  // The menu's "Buscar Party" tile opens the party window on its search
  // list: "Procurar" asks for the list once a click; a listed party picked,
  // "Entrar" joins it once. Last: each join makes the hero follow the
  // leader; the helper, off, stays off at her side.
  void PartySearchButtons() {
    ASSERT_NO_FATAL_FAILURE(MenuTileOnce("Buscar Party", Shape::kHeld, "[PARTY] party search asked"));
    ASSERT_TRUE(WaitForLog("[PARTY] search list: 2 parties", kStepLimit)) << Log();
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const float left = ui.virtualWidth - 190.0f;
    ASSERT_NO_FATAL_FAILURE(CaptureStep("party-search", ShownAt(left, 0, 190, 429)));
    const Point search = Ui(left + 8 + 59 + 28, 31 + 7);
    // The list's first row from (8, 118), 30 high; the selection's "Entrar"
    // at (52, 370), 90 x 20, as in the party search's own road.
    const Point row = Ui(left + 8 + 60, 118 + 15);
    const Point join = Ui(left + 52 + 45, 370 + 10);
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("party search Procurar", shape, search, Answer::kServer, "party search list sent: 2 parties"));
      driver_->Click(row.x, row.y);
      driver_->WaitForNextFrames(2);
      ASSERT_NO_FATAL_FAILURE(ClickOnce("party search Entrar", shape, join,
                                        {{Answer::kServer, "party search join of party 1140: Brisa calls the hero"},
                                         {Answer::kClient, "[PARTY] joining listed party 1140"}}));
    }
  }

  // Every tile of the main menu (F10, drawn again for each click), clicked
  // once in each shape: the menu chooses the tile once a click. The first
  // click opens the tile's window; the second, on the menu drawn again over
  // that window, is the menu's alone: it closes the window again, and the
  // window under the menu hears nothing of it (the options panel, the guild
  // manager and the event timer lie under the menu's tiles). "Buscar Party"
  // shows the party window's search and asks for the list once each click.
  void MainMenuTiles() {
    const auto shown = [](int id) { return "[UI] window " + std::to_string(id) + " shown"; };
    const auto hidden = [](int id) { return "[UI] window " + std::to_string(id) + " hidden"; };
    struct Tile {
      std::string label;
      std::vector<Line> first, second;  // besides the menu's own line
      const char* shot = nullptr;       // the screenshot's name with the menu over the window
    };
    const std::string options = "> Options window opened;", manager = "[GUILD] guild manager opened on page";
    const std::string timer = "[UI] event timer shown at", party = "[PARTY] party window opened";
    const std::string search = "[PARTY] party search asked", searchList = "party search list sent: 2 parties";
    const std::string shop = "[InGameShop] shop shown at", daily = "[DAILY] window open at";
    const std::string ranking = "[UI] ranking panel shown at", friends = "[FRIEND] friend window open at";
    const std::string sets = "[COLLECTION] window shown at", soul = "[SOUL] window open at", season = "[SEASON] window open at";
    const Tile tiles[] = {
        {"Op\xC3\xA7\xC3\xB5" "es", {{Answer::kClient, options}}, {{Answer::kClient, "> Options window closed."}, {Answer::kClient, options, 0}}, "options"},
        {"Personagem", {{Answer::kClient, shown(16)}}, {{Answer::kClient, hidden(16)}, {Answer::kClient, shown(16), 0}}},
        {"Invent\xC3\xA1rio", {{Answer::kClient, shown(13)}}, {{Answer::kClient, hidden(13)}, {Answer::kClient, shown(13), 0}}},
        {"Comandos", {{Answer::kClient, shown(87)}}, {{Answer::kClient, hidden(87)}, {Answer::kClient, shown(87), 0}}},
        {"Guild", {{Answer::kClient, manager}}, {{Answer::kClient, manager, 0}}, "guild"},
        {"Eventos", {{Answer::kClient, timer}, {Answer::kServer, "event list asked"}}, {{Answer::kClient, timer, 0}}, "event-timer"},
        {"Party", {{Answer::kClient, party}, {Answer::kServer, "party list asked"}}, {{Answer::kClient, hidden(3)}, {Answer::kClient, party, 0}}},
        {"Buscar Party",
         {{Answer::kClient, search}, {Answer::kClient, shown(3)}, {Answer::kServer, searchList}, {Answer::kClient, party},
          {Answer::kServer, "party list asked"}},
         {{Answer::kClient, search}, {Answer::kServer, searchList}, {Answer::kClient, party}, {Answer::kServer, "party list asked"},
          {Answer::kClient, hidden(3), 0}},
         "party-search"},
        {"Ba\xC3\xBA de Joias", {{Answer::kClient, shown(83)}}, {{Answer::kClient, hidden(83)}, {Answer::kClient, shown(83), 0}}, "jewel-bank"},
        {"Pr\xC3\xAAmio Di\xC3\xA1rio", {{Answer::kClient, daily}}, {{Answer::kClient, hidden(126)}, {Answer::kClient, daily, 0}}, "daily"},
        {"Ranking", {{Answer::kClient, ranking}}, {{Answer::kClient, hidden(89)}, {Answer::kClient, ranking, 0}}, "ranking"},
        {"Mover", {{Answer::kClient, shown(2)}}, {{Answer::kClient, hidden(2)}, {Answer::kClient, shown(2), 0}}, "warp-list"},
        {"Amigos", {{Answer::kClient, friends}}, {{Answer::kClient, "[FRIEND] social windows hidden"}, {Answer::kClient, friends, 0}}, "friends"},
        {"Cole\xC3\xA7\xC3\xA3o", {{Answer::kClient, sets}}, {{Answer::kClient, "[COLLECTION] window closed"}, {Answer::kClient, sets, 0}}, "collections"},
        {"Soul System", {{Answer::kClient, soul}}, {{Answer::kClient, "[SOUL] window closed"}, {Answer::kClient, soul, 0}}, "soul-points"},
        {"Intera\xC3\xA7\xC3\xB5" "es", {{Answer::kClient, shown(10)}}, {{Answer::kClient, hidden(10)}, {Answer::kClient, shown(10), 0}}, "commands"},
        {"Abates", {{Answer::kServer, "kill log sent"}}, {{Answer::kServer, "kill log sent", 0}}, "kill-log"},
        {"Passe de Batalha", {{Answer::kClient, season}}, {{Answer::kClient, hidden(125)}, {Answer::kClient, season, 0}}, "season-pass"},
        {"Cash Shop", {{Answer::kClient, shop}}, {{Answer::kServer, "in-game shop close request"}, {Answer::kClient, shop, 0}}, "cash-shop"}};
    for (const Tile& entry : tiles) {
      bool first = true;
      for (const Shape shape : kShapes) {
        ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
        if (!first && entry.shot != nullptr) {
          ASSERT_NO_FATAL_FAILURE(CaptureStep(std::string("main-menu-over-") + entry.shot));
        }
        Point tile;
        ASSERT_TRUE(MenuTile(entry.label, tile)) << entry.label << "\n" << Log();
        std::vector<Line> lines = {{Answer::kClient, "[HUD] main menu tile \"" + entry.label + "\" chosen"}};
        for (const Line& line : first ? entry.first : entry.second) lines.push_back(line);
        ASSERT_NO_FATAL_FAILURE(ClickOnce("main menu " + entry.label, shape, tile, lines));
        first = false;
      }
      // The party search stays open through its second click.
      if (entry.label == "Buscar Party") {
        ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, hidden(3))) << Log();
        expected_[{Answer::kClient, hidden(3)}] = Count(hidden(3));
      }
    }
    ASSERT_NO_FATAL_FAILURE(CaptureStep("main-menu-tiles"));
  }

  // The HUD's buttons that stand beside the windows: the top bar's room
  // button opens its room list and closes it again once a click; the helper
  // settings button (left of the helper plate) opens the "QX Helper" window
  // and closes it once a click. Then the character sheet's close cross: a
  // press on it closes the sheet, and the press, held on where the sheet
  // stood, stays the interface's and walks the hero nowhere.
  void HudButtons() {
    ASSERT_TRUE(WaitForLog("[HUD] room button \"", kStepLimit)) << Log();
    const std::string room = LastLineWith("[HUD] room button \"");
    int rx = 0, ry = 0, rw = 0, rh = 0;
    ASSERT_EQ(std::sscanf(room.c_str() + room.find("\" at "), "\" at %d,%d size %d,%d", &rx, &ry, &rw, &rh), 4) << room;
    const Point roomButton = Ui(static_cast<float>(rx + rw / 2), static_cast<float>(ry + rh / 2));
    const std::string listed = "[HUD] room list open with 1 rooms", closed = "[HUD] room list closed by its button";
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("top bar room button (open)", shape, roomButton,
                                        {{Answer::kClient, listed}, {Answer::kClient, closed, 0}}));
      if (shape == Shape::kOneFrame) {
        ASSERT_NO_FATAL_FAILURE(CaptureStep("room-list"));
      }
      ASSERT_NO_FATAL_FAILURE(ClickOnce("top bar room button (close)", shape, roomButton,
                                        {{Answer::kClient, closed}, {Answer::kClient, listed, 0}}));
    }
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const qx::ui::hud::HudMetrics m = qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
    const Point settings = Ui(m.ArtX(14 + 17.5f), m.ArtY(138 + 17.5f));
    const std::string opened = "[HELPER] settings window opened", shown = "[UI] window 79 shown", hidden = "[UI] window 79 hidden";
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("HUD helper settings (open)", shape, settings,
                                        {{Answer::kClient, opened}, {Answer::kClient, shown}, {Answer::kClient, hidden, 0}}));
      if (shape == Shape::kOneFrame) {
        ASSERT_NO_FATAL_FAILURE(CaptureStep("helper-settings", ShownAt(ui.virtualWidth - 380, 0, 380, 429)));
      }
      ASSERT_NO_FATAL_FAILURE(ClickOnce("HUD helper settings (close)", shape, settings,
                                        {{Answer::kClient, hidden}, {Answer::kClient, opened, 0}}));
    }
    // The sheet: 190 x 429 units at (virtual width - 380, 0); its cross 13 x 12 at (169, 7).
    const float sheetX = ui.virtualWidth - 380.0f;
    const Point cross = Ui(sheetX + 169 + 6, 7 + 6);
    for (const Shape shape : kShapes) {
      ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('c'); }, "[UI] window 16 shown")) << Log();
      ASSERT_NO_FATAL_FAILURE(CaptureStep("character-sheet", ShownAt(sheetX, 0, 190, 429)));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("character sheet close cross", shape, cross,
                                        {{Answer::kClient, "[UI] window 16 hidden"}, {Answer::kClient, "[HERO] walk to", 0}}));
      ASSERT_NO_FATAL_FAILURE(CaptureStep("character-sheet-closed"));
    }
  }

  // A press on the event gatekeeper walks the hero up to him and opens the
  // blood castle's entry window: one click of the shape on the hero's lit
  // bracket sends the entry once, and the hero stands in the castle with
  // its clock. Last in a run: the hero leaves the world he entered.
  void EventEntryButton(Shape shape) {
    const std::string opened = "[EVENT] entry window 20 open at";
    ASSERT_TRUE(TalkToNpc(qx::demo::kEventGatekeeper.key, opened)) << "the entry window never opened\n" << Log();
    int x = 0, y = 0, w = 0, h = 0, bracket = -2, bx = 0, by = 0;
    ASSERT_EQ(std::sscanf(LastLineWith(opened).c_str() + opened.size(), " %d,%d size %d,%d; hero bracket %d at %d,%d", &x, &y,
                          &w, &h, &bracket, &bx, &by),
              7)
        << LastLineWith(opened);
    ASSERT_EQ(bracket, 0) << Log();
    // The window drawn: the hero's bracket carries its white caption.
    const int buttonW = w * 180 / 190, buttonH = h * 29 / 429;
    ASSERT_NO_FATAL_FAILURE(CaptureStep("event-entry", [&](const qx::test::ScreenPicture& p) {
      return qx::test::CountPixels(p.Region(windowX_ + bx - buttonW / 2, windowY_ + by - buttonH / 2, buttonW, buttonH),
                                   [](const uint8_t* c) { return c[0] > 215 && c[1] > 215 && c[2] > 215; }) > 10;
    }));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("event entry bracket", shape, {windowX_ + bx, windowY_ + by},
                                      Answer::kServer, "entry to the blood castle level 1 with the item of cell"));
    ASSERT_TRUE(WaitForLog("[EVENT] blood castle panel at", kStepLimit)) << "the castle's clock never showed\n" << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("event-castle"));
  }

  std::map<std::pair<Answer, std::string>, size_t> expected_;
  int marks_ = 0;
  uint16_t shopPort_ = 0;
};

TEST_F(EndToEndOneClick, EveryButtonOfTheWorldsWindowsAnswersOncePerClick) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The demo server greets the hero from his guild (with Brisa's letter)
  // and asks no friend question; it holds its season progress answers a
  // second, so a window that sent again each frame until the answer came
  // would send many times.
  // A quiet world: the road times the entry's greeting itself, and setup.sh's
  // openings would come between its steps.
  quietWorld_ = true;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(
      hero, world,
      {"--wander", "off", "--log-file", ServerLogPath(), "--hold", "F3:A5:1000", "--greet-after-ms", "3000",
       "--friend-request-after-ms", "0", "--shop-port", std::to_string(shopPort_)}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForServerLog("Brisa greets Halvard")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[GUILD] hero in guild", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[SEASON] progress: level 4, 3450 XP, 1 reward(s) claimable", kStepLimit)) << Log();

  // The counts are settled with a chat line of the test's own; the soul and
  // collections windows send chat commands of their own as they open, which
  // the client holds back when they come too soon after a chat line, so
  // each of them follows a section that settles nothing.
  // The smith first, while the hero stands where he entered, with him on
  // the window.
  ASSERT_NO_FATAL_FAILURE(ShopButtons());
  ASSERT_NO_FATAL_FAILURE(SeasonPassButtons());
  ASSERT_NO_FATAL_FAILURE(FriendWindowButtons());
  ASSERT_NO_FATAL_FAILURE(SoulPointsButtons());
  ASSERT_NO_FATAL_FAILURE(HelperPlate());
  ASSERT_NO_FATAL_FAILURE(DailyRewardButtons());
  ASSERT_NO_FATAL_FAILURE(CollectionsButtons());
  ASSERT_NO_FATAL_FAILURE(OptionsButtons());
  ASSERT_NO_FATAL_FAILURE(RankingButtons());
  ASSERT_NO_FATAL_FAILURE(QuestButtons());
  ASSERT_NO_FATAL_FAILURE(GuildButtons());
  ASSERT_NO_FATAL_FAILURE(CashShopButtons());
  ASSERT_NO_FATAL_FAILURE(PartyWindowButtons());
  ASSERT_NO_FATAL_FAILURE(PartySearchButtons());
  ASSERT_NO_FATAL_FAILURE(CloseClientAndSettleCounts());
}

// The login road's buttons, in one shape per run: the server list's first
// room, the login card's "Entrar" once the account and password are typed,
// and the character scene's "Entrar" on the chosen first character.
class EndToEndOneClickLogin : public EndToEndOneClick, public ::testing::WithParamInterface<Shape> {
 protected:
  EndToEndOneClickLogin() : EndToEndOneClick(std::string("one-click-login-") + (GetParam() == Shape::kOneFrame ? "one-frame-" : "held-")) {}
};

TEST_P(EndToEndOneClickLogin, EveryButtonOfTheLoginRoadAnswersOncePerClick) {
  const Shape shape = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  const qx::sample::PanelRows& rooms = qx::sample::kServerSelectRoomRows;
  const auto share = [&](double x, double y) {
    return Point{windowX_ + static_cast<int>(x * windowWidth_), windowY_ + static_cast<int>(y * windowHeight_)};
  };
  ASSERT_NO_FATAL_FAILURE(ClickOnce("server list room", shape, share(rooms.CentreX(), rooms.CentreY(0)),
                                    {{Answer::kServer, "room 0 chosen: game server"}, {Answer::kClient, "> Login window takes input."}}));

  const double* card = qx::sample::kServerSelectLoginCard;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-login-window", PanelColourShown(card[0], card[1] + card[3] * 0.1, 0.024, card[3] * 0.6,
                                                                         qx::sample::kLoginCardRgb)));
  driver_->Type("demo");
  driver_->PressKey(qx::test::XDisplayDriver::kTab);
  driver_->Type("demo");
  Point submit;
  ASSERT_TRUE(GoldButton(last_, card[0], card[1], card[2], card[3], submit)) << "no Entrar on the login card";
  ASSERT_NO_FATAL_FAILURE(ClickOnce("login card Entrar", shape, submit,
                                    {{Answer::kServer, "login accepted for account demo"}, {Answer::kClient, "> Request Character list"}}));

  ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
  Point enter;
  ASSERT_TRUE(GoldButton(last_, 0.36, 0.86, 0.28, 0.14, enter)) << "no Entrar under the character scene";
  ASSERT_NO_FATAL_FAILURE(ClickOnce("character scene Entrar", shape, enter,
                                    {{Answer::kClient, "> Character selected <1> \"Halvard\""}, {Answer::kServer, "world entered by Halvard"}}));
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(EnterWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseClientAndSettleCounts());
}

INSTANTIATE_TEST_SUITE_P(Shapes, EndToEndOneClickLogin, ::testing::Values(Shape::kOneFrame, Shape::kHeld),
                         [](const ::testing::TestParamInfo<Shape>& row) {
                           return std::string(row.param == Shape::kOneFrame ? "PressAndReleaseInOneFrame" : "Held250Ms");
                         });

// The game master's tools, in one run on the modern render path: Ctrl+G's
// settings editor, whose "Salvar" saves the picture's settings once a
// click; then "/admintool", whose "Reloads" shows the reload bar, whose
// "item" sends one "/reload item" a click; its object and inspector tabs
// switch once a click, and the object tab's pick switches the pick mode
// on and off once a click.
class EndToEndOneClickTools : public EndToEndOneClick {
 protected:
  EndToEndOneClickTools() : EndToEndOneClick("one-click-tools-") {
    prepareFolder_ = [shop = std::move(prepareFolder_)](qx::test::TempGameFolder& folder) {
      shop(folder);
      folder.WriteText("registry.ini", "[Config]\r\nRenderState=dword:1\r\n");
    };
  }

  // The element's box the tool logged last, its centre on the X screen.
  Point ToolElement(const std::string& id) const {
    int x = 0, y = 0, w = 0, h = 0;
    const std::string line = LastLineWith("[AdminTool] " + id + " at ");
    EXPECT_EQ(line.empty() ? 0 : std::sscanf(line.c_str() + line.find(" at "), " at %d,%d size %d,%d", &x, &y, &w, &h), 4)
        << id << "\n" << Log();
    return {windowX_ + x + w / 2, windowY_ + y + h / 2};
  }

  // Ctrl+G's settings editor: "Salvar" (14, 106, 110 x 24 of the window)
  // writes the settings file once a click; Ctrl+G again closes it.
  void SettingsEditorButtons() {
    constexpr unsigned long kControlKey = 0xFFE3, kLetterG = 0x0067;
    ScriptWindowRect editor;
    ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterG, "posproc", editor)) << "Ctrl+G never opened the settings editor\n" << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("settings-editor", ShownAt(editor.x, editor.y, editor.w, editor.h)));
    const Point save = Ui(static_cast<float>(editor.x + 14 + 55), static_cast<float>(editor.y + 106 + 12));
    for (const Shape shape : kShapes)
      ASSERT_NO_FATAL_FAILURE(ClickOnce("settings editor Salvar", shape, save, Answer::kPostProcess, "Config save: ok=1"));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("settings-editor-saved"));
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKeyWith(kControlKey, kLetterG); }, "[SFLuaWindow] Hot key closes posproc"))
        << Log();
  }

  void AdminToolButtons() {
    const size_t windowBoxes = Count("[AdminTool] at_window at ");
    ASSERT_TRUE(SayInChat("/admintool")) << Log();
    ASSERT_TRUE(WaitForLog("[AdminTool] opened", kStepLimit)) << "the command never opened the tool\n" << Log();
    ASSERT_TRUE(WaitForMore("[AdminTool] at_window at ", windowBoxes)) << Log();
    int wx = 0, wy = 0, ww = 0, wh = 0;
    ASSERT_NO_FATAL_FAILURE(RectAfter("[AdminTool] at_window at ", wx, wy, ww, wh));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("admin-tool", WindowShownAt(wx + 4, wy + 4, ww - 8, wh - 8)));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("admin tool Reloads", Shape::kOneFrame, ToolElement("at_reloads"), Answer::kClient,
                                      "[AdminTool] ar_item at "));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("admin-tool-reload-bar"));
    for (const Shape shape : kShapes)
      ASSERT_NO_FATAL_FAILURE(ClickOnce("admin tool reload item", shape, ToolElement("ar_item"),
                                        {{Answer::kServer, "chat command /reload item"},
                                         {Answer::kClient, "[AdminTool] /reload item sent"}}));
    const std::string boxes = "[AdminTool] at_window at ", pickBox = "[AdminTool] at_pick at ";
    const std::string on = "[AdminTool] pick mode on", off = "[AdminTool] pick mode off";
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("admin tool object tab", shape, ToolElement("at_tab_obj"),
                                        {{Answer::kClient, pickBox}, {Answer::kClient, boxes}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("admin tool pick (on)", shape, ToolElement("at_pick"),
                                        {{Answer::kClient, on}, {Answer::kClient, off, 0}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("admin tool pick (off)", shape, ToolElement("at_pick"),
                                        {{Answer::kClient, off}, {Answer::kClient, on, 0}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("admin tool inspector tab", shape, ToolElement("at_tab_insp"),
                                        {{Answer::kClient, boxes}, {Answer::kClient, pickBox, 0}}));
    }
    ASSERT_NO_FATAL_FAILURE(CaptureStep("admin-tool-inspector"));
  }
};

TEST_F(EndToEndOneClickTools, EveryButtonOfTheGameMastersToolsAnswersOncePerClick) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGameMaster(hero, world, {"--log-file", ServerLogPath(), "--wander", "off", "--shop-port", std::to_string(shopPort_)}));
  ASSERT_NO_FATAL_FAILURE(SettingsEditorButtons());
  ASSERT_NO_FATAL_FAILURE(AdminToolButtons());
  ASSERT_NO_FATAL_FAILURE(EventEntryButton(Shape::kOneFrame));
  ASSERT_NO_FATAL_FAILURE(CloseClientAndSettleCounts());
}

// The guild master's windows and the guide, in one run into the world with
// the friend's greeting (which makes the hero the master of "Aurora"): G's
// guild manager, whose page buttons switch its page once a click (the
// budget page asks for the guild's figures once) and whose "Announce"
// shows the notice and its close hides it once a click; Ctrl+L's guide,
// whose "Ajuda" sends "/ajuda" once a click and whose "Eventos" and
// "Quests" tabs ask for their lists once a click.
class EndToEndOneClickGuildAndGuide : public EndToEndOneClick {
 protected:
  EndToEndOneClickGuildAndGuide() : EndToEndOneClick("one-click-guild-guide-") {}

  void GuildManagerButtons() {
    const std::string opened = "[GUILD] guild manager opened on page 0 at ";
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('g'); }, opened)) << "G opened no guild manager\n" << Log();
    int ux = 0, uy = 0;
    ASSERT_NO_FATAL_FAILURE(ReadPair(opened, ux, uy));
    ASSERT_TRUE(WaitForServerLog("guild manager information of Aurora sent")) << ServerLog();
    constexpr float kWidth = 560.0f, kHeight = 463.58975f;
    ASSERT_NO_FATAL_FAILURE(CaptureStep("guild-manager", ShownAt(static_cast<float>(ux), static_cast<float>(uy), kWidth, kHeight)));
    // A point at shares of the manager's window.
    const auto at = [&](double sx, double sy) {
      return Ui(static_cast<float>(ux + sx * kWidth), static_cast<float>(uy + sy * kHeight));
    };
    const std::string action = "[GUILD] guild manager action ";
    const std::string figures = "guild manager information of Aurora sent";
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guild manager Announce", shape, at(0.889, 0.35), Answer::kClient, action + "announce"));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guild manager notice close", shape, at(0.5, 0.12 + 0.55 * 0.93 + 0.08), Answer::kClient,
                                        action + "popclose"));
      // The page buttons down the left, 9 % of the window apart: each asks
      // for its page's figures once (the ranking page for the ranking).
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guild manager Rank", shape, at(0.14, 0.30),
                                        {{Answer::kClient, action + "tab:1"}, {Answer::kServer, figures}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guild manager Budget", shape, at(0.14, 0.39),
                                        {{Answer::kClient, action + "tab:2"}, {Answer::kServer, figures}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guild manager Ranking", shape, at(0.14, 0.48),
                                        {{Answer::kClient, action + "tab:3"}, {Answer::kServer, "guild ranking 0 sent"},
                                         {Answer::kServer, figures, 0}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guild manager Guild", shape, at(0.14, 0.21),
                                        {{Answer::kClient, action + "tab:0"}, {Answer::kServer, figures}}));
    }
    ASSERT_NO_FATAL_FAILURE(CaptureStep("guild-manager-clicked"));
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                                  "[GUILD] guild manager closed by Escape"))
        << Log();
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  void GuideButtons() {
    constexpr unsigned long kLetterL = 0x006C;
    ScriptWindowRect guide;
    ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterL, "guia", guide)) << "Ctrl+L never opened the guide\n" << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("guide", ShownAt(guide.x, guide.y, guide.w, guide.h)));
    // In the guide's units: "Ajuda" (16, 140, 120 x 24) and the page tabs
    // (64 x 22 at y 214, 66 apart from x 16).
    const auto at = [&](int x, int y) { return Ui(static_cast<float>(guide.x + x), static_cast<float>(guide.y + y)); };
    const auto tab = [&](int index) { return at(16 + index * 66 + 32, 214 + 11); };
    for (const Shape shape : kShapes) {
      // The same chat line is held back until the client's flood counter has
      // run down since the last line it sent, one a logic tick (at most one
      // a frame): twice its ticks in frames, a second's wait at most each
      // ten (the world moves, so the screen changes each frame).
      for (int frames = 0; frames < 2 * qx::network::kChatFloodRestart; frames += 10) driver_->WaitForNextFrames(10);
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guide Ajuda", shape, at(16 + 60, 140 + 12),
                                        {{Answer::kServer, "chat command /ajuda answered"},
                                         {Answer::kClient, "[CHAT] a line held back", 0}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guide Eventos tab", shape, tab(2), Answer::kServer, "event list asked"));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guide Quests tab", shape, tab(4), Answer::kServer, "quest list asked"));
      driver_->Click(tab(0).x, tab(0).y);
      driver_->WaitForNextFrames(2);
    }
    ASSERT_NO_FATAL_FAILURE(CaptureStep("guide-clicked"));
    ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[SFLuaWindow] Escape closes guia"))
        << Log();
  }
};

TEST_F(EndToEndOneClickGuildAndGuide, EveryButtonOfTheGuildManagerAndTheGuideAnswersOncePerClick) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // A quiet world: the road times the entry's greeting itself, and setup.sh's
  // openings would come between its steps.
  quietWorld_ = true;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--log-file", ServerLogPath(), "--greet-after-ms", "3000",
                                            "--friend-request-after-ms", "0", "--shop-port", std::to_string(shopPort_)}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForServerLog("Brisa greets Halvard")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[GUILD] hero in guild", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(GuildManagerButtons());
  ASSERT_NO_FATAL_FAILURE(GuideButtons());
  ASSERT_NO_FATAL_FAILURE(HudButtons());
  ASSERT_NO_FATAL_FAILURE(MainMenuTiles());
  ASSERT_NO_FATAL_FAILURE(EventEntryButton(Shape::kHeld));
  ASSERT_NO_FATAL_FAILURE(CloseClientAndSettleCounts());
}

// The social windows of the friend's greeting, in one shape per run: the
// friend question that the second player raises while the demo server's
// notice box still stands (the box opened last takes the click: its "Sim"
// answers once, and nothing reaches the world under it), the notice still
// over the friend window that opened with the question, its OK closing it
// once; the friend window's letters (Ler, Anterior, Próxima, Responder, Enviar, Apagar and
// the box that asks, Carta and Fechar), its chat rooms (a press on the
// room's row, its close button, "Conversar"), its name box (Adicionar, then
// Escape closes the box as its Cancel does and nothing else); last, the top
// bar's room list, whose other room and the box's OK switch the room once.
class EndToEndOneClickSocial : public EndToEndOneClick, public ::testing::WithParamInterface<Shape> {
 protected:
  EndToEndOneClickSocial()
      : EndToEndOneClick(std::string("one-click-social-") + (GetParam() == Shape::kOneFrame ? "one-frame-" : "held-")) {}

  // A rectangle a client line names after its text ("X,Y size W,H", or "X,Y" alone).
  void Place(const std::string& text, int& x, int& y) const {
    const std::string line = LastLineWith(text);
    ASSERT_EQ(std::sscanf(line.c_str() + text.size(), " %d,%d", &x, &y), 2) << text << "\n" << Log();
  }
  // The box that asks (its OK 50 x 20 at (18, 40) of its client area).
  Point BoxButton(bool ok) const {
    int x = 0, y = 0;
    const std::string line = LastLineWith("[FRIEND] box ");
    EXPECT_EQ(std::sscanf(line.c_str() + line.find(" asks at "), " asks at %d,%d", &x, &y), 2) << line;
    return Ui(static_cast<float>(x + 1 + (ok ? 18 : 73) + 25), static_cast<float>(y + 21 + 40 + 10));
  }
  // A plain click, then the client's next frames.
  void Tap(Point at) {
    driver_->Click(at.x, at.y);
    driver_->WaitForNextFrames(2);
  }

  void FriendQuestionOverTheNoticeBox(Shape shape, const qx::test::ScreenPicture& world) {
    ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
    int x = 0, y = 0;
    ASSERT_NO_FATAL_FAILURE(Place("[FRIEND] friend request of Corvo asked at", x, y));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("question-over-notice", ShownAt(static_cast<float>(x), static_cast<float>(y), 150, 100)));
    ASSERT_NO_FATAL_FAILURE(NoticeShowsOverTheFriendWindow(world, "notice-over-friends-while-asked"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("friend question Sim", shape, Ui(static_cast<float>(x + 1 + 18 + 25), static_cast<float>(y + 21 + 40 + 10)),
                                      {{Answer::kServer, "friend request of Corvo accepted"},
                                       {Answer::kClient, "[FRIEND] friend request of Corvo answered 1"},
                                       {Answer::kClient, "[HERO] walk to", 0}}));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("question-answered"));
  }

  // The notice box's place in window pixels and its OK, from the client's line.
  void NoticeBoxPlace(int& bx, int& by, int& bw, int& bh, int& okX, int& okY) const {
    const std::string shown = LastLineWith("> Message box shown at ");
    ASSERT_EQ(std::sscanf(shown.c_str() + shown.find("shown at "), "shown at %d,%d size %d,%d; ok at %d,%d.", &bx, &by, &bw, &bh, &okX, &okY), 6)
        << Log();
  }
  // The friend window the question brought opened where no free place was
  // left, over the notice box: the notice still lies over it, so where the
  // two meet it shows as when the hero entered, whether the question asks
  // (raised, it raises only itself) or not.
  void NoticeShowsOverTheFriendWindow(const qx::test::ScreenPicture& world, const std::string& capture) {
    ASSERT_TRUE(WaitForLog("[FRIEND] friend window open at", kStepLimit)) << Log();
    int bx = 0, by = 0, bw = 0, bh = 0, okX = 0, okY = 0;
    ASSERT_NO_FATAL_FAILURE(NoticeBoxPlace(bx, by, bw, bh, okX, okY));
    int fx = 0, fy = 0, fw = 0, fh = 0;
    ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend window open at").c_str(), "[FRIEND] friend window open at %d,%d size %d,%d",
                          &fx, &fy, &fw, &fh),
              4)
        << Log();
    const Point corner = Ui(static_cast<float>(fx), static_cast<float>(fy)), end = Ui(static_cast<float>(fx + fw), static_cast<float>(fy + fh));
    const int left = std::max(windowX_ + bx, corner.x), top = std::max(windowY_ + by, corner.y);
    const int right = std::min(windowX_ + bx + bw, end.x), bottom = std::min(windowY_ + by + bh, end.y);
    // A friend window that found a place clear of the box covers nothing of it.
    if (right - left <= 8 || bottom - top <= 8) return;
    const qx::test::ScreenPicture met = world.Region(left, top, right - left, bottom - top);
    ASSERT_NO_FATAL_FAILURE(CaptureStep(capture, [&](const qx::test::ScreenPicture& p) {
      return p.Region(left, top, right - left, bottom - top).ChangedShare(met, 24) < 0.2;
    })) << "the friend window covers the notice box where they meet";
  }
  // Its OK takes the click and closes it, with nothing reaching the friend
  // window or the world under it.
  void NoticeOkOverTheFriendWindow(Shape shape, const qx::test::ScreenPicture& world) {
    int bx = 0, by = 0, bw = 0, bh = 0, okX = 0, okY = 0;
    ASSERT_NO_FATAL_FAILURE(NoticeBoxPlace(bx, by, bw, bh, okX, okY));
    const size_t walks = Count("[HERO] walk to"), hidden = Count("[FRIEND] social windows hidden"), tabs = Count("[FRIEND] friend window tab");
    const qx::test::ScreenPicture boxed = world.Region(windowX_ + bx, windowY_ + by, bw, bh);
    ClickAs(shape, {windowX_ + okX, windowY_ + okY});
    qx::test::ScreenPicture closed;
    ASSERT_TRUE(driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return p.Region(windowX_ + bx, windowY_ + by, bw, bh).ChangedShare(boxed, 24) > 0.3; },
        std::chrono::seconds(30), closed))
        << "the notice box's OK did not close it\n" << Log();
    driver_->WaitForNextFrames(6);
    EXPECT_EQ(Count("[HERO] walk to"), walks) << "the click fell through to the world\n" << Log();
    EXPECT_EQ(Count("[FRIEND] social windows hidden"), hidden) << Log();
    EXPECT_EQ(Count("[FRIEND] friend window tab"), tabs) << "the click reached the friend window\n" << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("notice-closed"));
  }

  void LetterButtons(Shape shape) {
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend window open at").c_str(), "[FRIEND] friend window open at %d,%d size %d,%d",
                          &x, &y, &w, &h),
              4)
        << Log();
    fx_ = x, fy_ = y, fw_ = w, fh_ = h;
    const int tabHeight = h - 26 - 19;
    const Point friendsTab = Ui(x + 1 + 40, y + 21 + 2 + 9), lettersTab = Ui(x + 1 + 80 + 40, y + 21 + 2 + 9);
    const Point firstRow = Ui(x + 1 + 25 + 30, y + 42 + 17 + 6);
    const Point write = Ui(x + 1 + 2 + 25, y + 42 + tabHeight - 17 + 7), read = Ui(x + 1 + 53 + 25, y + 42 + tabHeight - 17 + 7);
    Tap(friendsTab);
    ASSERT_NO_FATAL_FAILURE(ClickOnce("friend window letters tab", shape, lettersTab, Answer::kClient, "[FRIEND] friend window tab 1 shown"));
    Tap(firstRow);
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letters Ler", shape, read, {{Answer::kServer, "letter 1 read"}, {Answer::kClient, "[FRIEND] letter 1 shown at"}}));
    // The read window's buttons, as high as the font's line and a margin,
    // end 2 above its client area's foot: 9 above it lies on each.
    const auto letterButton = [&](int letter, int left, int width) {
      int lx = 0, ly = 0;
      Place("[FRIEND] letter " + std::to_string(letter) + " shown at", lx, ly);
      return Ui(static_cast<float>(lx + 1 + left + width / 2), static_cast<float>(ly + 21 + (260 - 26) - 16 + 7));
    };
    {
      int lx = 0, ly = 0;
      ASSERT_NO_FATAL_FAILURE(Place("[FRIEND] letter 1 shown at", lx, ly));
      ASSERT_NO_FATAL_FAILURE(CaptureStep("letter-read", ShownAt(lx, ly, 520, 260)));
    }
    // The letters stand newest first: Anterior opens the newer one, the
    // offer, whose Próxima opens Brisa's again (its text kept from the read).
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letter Anterior", shape, letterButton(1, 190, 56),
                                      {{Answer::kServer, "letter 2 read"}, {Answer::kClient, "[FRIEND] letter 2 shown at"}}));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("letter-previous"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letter Proxima", shape, letterButton(2, 130, 56),
                                      {{Answer::kClient, "[FRIEND] letter 1 shown at"}, {Answer::kClient, "[FRIEND] letter 2 shown at", 0}}));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letter Responder", shape, letterButton(1, 2, 64), Answer::kClient, "[FRIEND] letter write window at"));
    int wx = 0, wy = 0, ww = 0, wh = 0;
    ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] letter write window at").c_str(), "[FRIEND] letter write window at %d,%d size %d,%d",
                          &wx, &wy, &ww, &wh),
              4);
    ASSERT_NO_FATAL_FAILURE(CaptureStep("letter-write"));
    driver_->Type("Ate logo");
    const auto writeButton = [&](int left) { return Ui(static_cast<float>(wx + 1 + left + 25), static_cast<float>(wy + 21 + (wh - 26) - 16 + 7)); };
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letter write Enviar", shape, writeButton(12),
                                      {{Answer::kServer, "letter to Brisa sent"}, {Answer::kClient, "[FRIEND] letter sent, its window closes"}}));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letter Apagar", shape, letterButton(1, 70, 56), Answer::kClient, "[FRIEND] box "));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("letter-delete-asked"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letter delete question OK", shape, BoxButton(true),
                                      {{Answer::kServer, "letter 1 deleted"}, {Answer::kServer, "letter 2 deleted", 0}}));
    // The letters tab again, in front of what is left: "Carta" opens an empty
    // letter, whose Fechar closes it; the first row is now the offer letter,
    // whose read window's Fechar closes it.
    Tap(Ui(x + w - 60, y + 10));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letters Carta", shape, write, Answer::kClient, "[FRIEND] letter write window at"));
    ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] letter write window at").c_str(), "[FRIEND] letter write window at %d,%d size %d,%d",
                          &wx, &wy, &ww, &wh),
              4);
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letter write Fechar", shape, writeButton(63), Answer::kClient,
                                      "[FRIEND] letter write window closed by Fechar"));
    Tap(Ui(x + w - 60, y + 10));
    Tap(firstRow);
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letters Ler (the offer)", shape, read, Answer::kClient, "[FRIEND] letter 2 shown at"));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("offer-letter"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("letter Fechar", shape, letterButton(2, 250, 56), Answer::kClient, "[FRIEND] letter 2 closed by Fechar"));
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  void RoomButtons(Shape shape) {
    const int x = fx_, y = fy_, w = fw_, h = fh_;
    const int tabHeight = h - 26 - 19, step = (w - 10 - 4) / 4;
    ASSERT_TRUE(WaitForServerLog("room 7 joined by")) << ServerLog();
    Tap(Ui(x + w - 60, y + 10));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("friend window conversations tab", shape, Ui(x + 1 + 160 + 40, y + 21 + 2 + 9), Answer::kClient,
                                      "[FRIEND] friend window tab 2 shown"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("conversations room row", shape, Ui(x + 1 + 40, y + 42 + 17 + 6), Answer::kClient, " in front at "));
    int rx = 0, ry = 0, rw = 0, rh = 0;
    ASSERT_EQ(std::sscanf(LastLineWith(" in front at ").c_str(), " in front at %d,%d size %d,%d", &rx, &ry, &rw, &rh), 4) << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("room-in-front"));
    driver_->Type("Ola Brisa");
    driver_->PressKey(qx::test::XDisplayDriver::kReturn);
    ASSERT_TRUE(WaitForServerLog(": Ola Brisa")) << ServerLog();
    EXPECT_EQ(ServerLogCount(": Ola Brisa"), 1u) << ServerLog();
    ASSERT_NO_FATAL_FAILURE(ClickOnce("room window close", shape, Ui(rx + rw - 12, ry + 12), Answer::kServer, "room 7 left"));
    // "Conversar" on Brisa (the friends list's second row, under Corvo) asks
    // for a room with her, which opens with her hello; its close leaves it.
    Tap(Ui(x + w - 60, y + 10));
    Tap(Ui(x + 1 + 40, y + 21 + 2 + 9));
    Tap(Ui(x + 1 + 40, y + 42 + 17 + 6 + 13));
    const size_t opened = Count(" open at 100,100");
    ASSERT_NO_FATAL_FAILURE(ClickOnce("friends Conversar", shape, Ui(x + 1 + 2 + 2 * step + (step - 3) / 2, y + 42 + tabHeight - 18 + 8),
                                      {{Answer::kClient, "[FRIEND] room with Brisa asked"}, {Answer::kServer, "room 8 with Brisa handed out"}}));
    ASSERT_TRUE(WaitForServerLog("room 8 joined by")) << ServerLog();
    ASSERT_TRUE(WaitForMore(" open at 100,100", opened)) << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("room-with-brisa"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("room with Brisa close", shape, Ui(100 + 250 - 12, 100 + 12), Answer::kServer, "room 8 left"));
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }

  // Adicionar raises the name box ("Nome do amigo"); Escape closes it as its
  // Cancel does, and does nothing else: the friend window stays, the game
  // menu does not open. Then Adicionar and Cancel.
  void NameBoxEscape(Shape shape) {
    const int x = fx_, y = fy_, w = fw_, h = fh_;
    const int tabHeight = h - 26 - 19, step = (w - 10 - 4) / 4;
    const Point add = Ui(x + 1 + 2 + (step - 3) / 2, y + 42 + tabHeight - 18 + 8);
    Tap(Ui(x + w - 60, y + 10));
    Tap(Ui(x + 1 + 40, y + 21 + 2 + 9));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("friends Adicionar", shape, add,
                                      {{Answer::kClient, "[FRIEND] add-friend name asked at"}, {Answer::kClient, "[FRIEND] box "}}));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("name-box"));
    const size_t hidden = Count("[FRIEND] social windows hidden"), menu = Count("> Game menu shown");
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[FRIEND] name box closed by Escape"))
        << Log();
    driver_->WaitForNextFrames(6);
    EXPECT_EQ(Count("[FRIEND] name box closed by Escape"), 1u) << Log();
    EXPECT_EQ(Count("[FRIEND] social windows hidden"), hidden) << "Escape closed the friend window too\n" << Log();
    EXPECT_EQ(Count("> Game menu shown"), menu) << "Escape opened the game menu too\n" << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("name-box-escaped"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("friends Adicionar again", shape, add,
                                      {{Answer::kClient, "[FRIEND] add-friend name asked at"}, {Answer::kClient, "[FRIEND] box "}}));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("name box Cancel", shape, BoxButton(false),
                                      Answer::kClient, "[FRIEND] name box closed by Cancel"));
    EXPECT_EQ(Count("[FRIEND] social windows hidden"), hidden) << Log();
  }

  // The top bar's room list: its other room asks the box, whose OK switches
  // the room once; the client stands in the world of the new room.
  void RoomSwitch(Shape shape) {
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('f'); }, "[FRIEND] social windows hidden")) << Log();
    const std::string room = LastLineWith("[HUD] room button \"");
    int rx = 0, ry = 0, rw = 0, rh = 0;
    ASSERT_EQ(std::sscanf(room.c_str() + room.find("\" at "), "\" at %d,%d size %d,%d", &rx, &ry, &rw, &rh), 4) << room;
    ASSERT_NO_FATAL_FAILURE(ClickOnce("top bar room button", shape, Ui(rx + rw / 2, ry + rh / 2), Answer::kClient,
                                      "[HUD] room list open with 1 rooms"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("room list Aurora-2", shape, Ui(rx + 40, 44), Answer::kClient, "[ROOM] room 1 chosen: confirmation asked"));
    int ox = 0, oy = 0, ow = 0, oh = 0;
    ASSERT_NO_FATAL_FAILURE(RectAfter("[ROOM] confirmation's OK at", ox, oy, ow, oh));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("room-switch-box", WindowShownAt(ox, oy, ow, oh)));
    const size_t heroes = Count("[WORLD] hero on screen at");
    ASSERT_NO_FATAL_FAILURE(ClickOnce("room switch OK", shape, {windowX_ + ox + ow / 2, windowY_ + oy + oh / 2},
                                      {{Answer::kServer, "room switch to room 1: back to"}, {Answer::kClient, "[ROOM] switch to room 1 asked"}}));
    ASSERT_TRUE(WaitForLog("[ROOM] switched to ", kStepLimit)) << Log();
    ASSERT_TRUE(WaitForMore("[WORLD] hero on screen at", heroes)) << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("room-switched"));
  }

  int fx_ = 0, fy_ = 0, fw_ = 0, fh_ = 0;
};

TEST_P(EndToEndOneClickSocial, EveryButtonOfTheSocialWindowsAnswersOncePerClick) {
  const Shape shape = GetParam();
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // A quiet world: the road times the entry's greeting itself, and setup.sh's
  // openings would come between its steps.
  quietWorld_ = true;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--log-file", ServerLogPath(), "--greet-after-ms", "3000",
                                            "--chat-port", "55980", "--chat-own-address", "on"}));
  // The notice box stays open: the question opens over it.
  ASSERT_NO_FATAL_FAILURE(FriendQuestionOverTheNoticeBox(shape, world));
  ASSERT_NO_FATAL_FAILURE(NoticeShowsOverTheFriendWindow(world, "notice-over-friends"));
  ASSERT_NO_FATAL_FAILURE(NoticeOkOverTheFriendWindow(shape, world));
  ASSERT_TRUE(WaitForServerLog("Brisa greets Halvard")) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(LetterButtons(shape));
  ASSERT_NO_FATAL_FAILURE(RoomButtons(shape));
  ASSERT_NO_FATAL_FAILURE(NameBoxEscape(shape));
  ASSERT_NO_FATAL_FAILURE(RoomSwitch(shape));
  ASSERT_NO_FATAL_FAILURE(CloseClientAndSettleCounts());
}

INSTANTIATE_TEST_SUITE_P(Shapes, EndToEndOneClickSocial, ::testing::Values(Shape::kOneFrame, Shape::kHeld),
                         [](const ::testing::TestParamInfo<Shape>& row) {
                           return std::string(row.param == Shape::kOneFrame ? "PressAndReleaseInOneFrame" : "Held250Ms");
                         });

// The siege castle's windows, in one run into the castle ("/move Castelo do
// Cerco"), where the demo's battle runs and the hero leads his side: the
// commander's map (a group button selects the group once a click and drops
// it the next, a command button chooses its command, a press on the map
// sends the order once); the siege guard's window, whose guild tab asks for
// the declared guilds once a click and whose cross closes it on the press,
// a press held on where it stood walking the hero nowhere; the castle lord's
// window, whose "Comprar" on the gate for sale asks once; and the gate
// keeper's fee window, whose "Entrar" pays the entry once.
class EndToEndOneClickSiege : public EndToEndOneClick {
 protected:
  EndToEndOneClickSiege() : EndToEndOneClick("one-click-siege-") {}

  void CommanderButtons() {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const float hudX = ui.virtualWidth - 154.0f, hudY = ui.virtualHeight - 246.0f;
    ASSERT_NO_FATAL_FAILURE(CaptureStep("siege-hud"));
    // Group 1's button (26 x 22 at x, y + 5), its attack command beside it
    // (30 x 22 at x + 26), then a point of the map right of the commands.
    const Point group = Ui(hudX + 13, hudY + 5 + 11), attack = Ui(hudX + 26 + 15, hudY + 5 + 11);
    const Point map = Ui(hudX + 25 + 96, hudY + 28 + 64);
    const std::string selected = "[SIEGE] commander group 1 selected", dropped = "[SIEGE] commander group 1 dropped";
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("siege group 1 (select)", shape, group, {{Answer::kClient, selected}, {Answer::kClient, dropped, 0}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("siege attack command", shape, attack, Answer::kClient, "[SIEGE] commander command 0 for group 1"));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("siege map order", shape, map,
                                        {{Answer::kClient, "[SIEGE] commander order: group 1 to"}, {Answer::kServer, "siege group 1 ordered to"},
                                         {Answer::kClient, "[HERO] walk to", 0}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("siege group 1 (drop)", shape, group, {{Answer::kClient, dropped}, {Answer::kClient, selected, 0}}));
    }
    ASSERT_NO_FATAL_FAILURE(CaptureStep("siege-ordered"));
  }

  void GuardWindowButtons() {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const float left = ui.virtualWidth - 190.0f;
    const std::string opened = "[CASTLE] guard window open, siege state 1";
    for (const Shape shape : kShapes) {
      ASSERT_TRUE(TalkToNpc(qx::test::kSampleCastleGuardKey, opened, Count(opened))) << ServerLog() << Log();
      ASSERT_NO_FATAL_FAILURE(CaptureStep("guard-window", ShownAt(left, 0, 190, 429)));
      // The guild list tab, the third (56 x 22 from x + 12 at y + 84), then the schedule tab, the first.
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guard guild tab", shape, Ui(left + 12 + 2 * 57 + 28, 84 + 11),
                                        {{Answer::kServer, "siege declared guilds sent: "}, {Answer::kClient, "[CASTLE] guard window's declared guilds: "}}));
      ASSERT_NO_FATAL_FAILURE(CaptureStep("guard-guilds"));
      Tap(Ui(left + 12 + 28, 84 + 11));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("guard window cross", shape, Ui(left + 169 + 6, 7 + 6),
                                        {{Answer::kClient, "[UI] window 22 hidden"}, {Answer::kClient, "[HERO] walk to", 0}}));
      ASSERT_NO_FATAL_FAILURE(CaptureStep("guard-closed"));
    }
  }

  void CastleLordButtons() {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const float left = ui.virtualWidth - 190.0f;
    ASSERT_TRUE(TalkToNpc(qx::test::kSampleCastleLordKey, "[CASTLE] castle window open at")) << ServerLog() << Log();
    for (const char* asked : {"castle gate list sent", "castle statue list sent", "castle information sent"})
      ASSERT_TRUE(WaitForServerLog(asked)) << ServerLog();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("castle-window", ShownAt(left, 0, 190, 429)));
    // The first gate is for sale: its buy button (53 x 23 at 68, 250) asks
    // once; Enter answers the box, which buys it once.
    ASSERT_NO_FATAL_FAILURE(ClickOnce("castle Comprar", Shape::kHeld, Ui(left + 68 + 26, 250 + 11), Answer::kClient, "[CASTLE] confirmation 1 asked"));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("castle-buy-box"));
    const size_t bought = ServerLogCount("castle gate 1 bought");
    ASSERT_TRUE(RepeatUntil([&] { driver_->PressKey(qx::test::XDisplayDriver::kReturn); },
                            [&] { return ServerLogCount("castle gate 1 bought") > bought; }))
        << ServerLog();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("castle-gate-bought", ShownAt(left + 110, 310, 53, 23)));
    ASSERT_TRUE(RepeatUntil([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, [&] { return ServerLogCount("mix exit") > 0; }))
        << ServerLog();
  }

  void GateKeeperButtons() {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const float left = ui.virtualWidth - 190.0f;
    ASSERT_TRUE(TalkToNpc(qx::test::kSampleGateKeeperKey, "[CASTLE] gate keeper window open, state 1")) << ServerLog() << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("gate-keeper", ShownAt(left, 0, 190, 429)));
    // "Entrar" (53 x 23 at 68, 100) pays the entry fee once.
    ASSERT_NO_FATAL_FAILURE(ClickOnce("gate keeper Entrar", Shape::kOneFrame, Ui(left + 68 + 26, 100 + 11),
                                      {{Answer::kServer, "hunting ground entry for 5000 zen"},
                                       {Answer::kClient, "[CASTLE] hunting ground entry asked for 5000 zen"}}));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("gate-keeper-entered"));
  }

  void Tap(Point at) {
    driver_->Click(at.x, at.y);
    driver_->WaitForNextFrames(2);
  }
};

TEST_F(EndToEndOneClickSiege, EveryButtonOfTheSiegeWindowsAnswersOncePerClick) {
  const qx::test::SamplePlace& place = *qx::test::FindSamplePlace(11);
  ASSERT_EQ(place.world, qx::test::kSampleSiegeWorld);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const size_t settled = Count("[WORLD] hero on screen at");
  ASSERT_TRUE(SayInChat(std::string("/move ") + place.name)) << Log();
  ASSERT_TRUE(WaitForServerLog("moves the hero into world 30")) << ServerLog();
  ASSERT_TRUE(WaitForServerLog("siege battle running")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[SIEGE] siege map view commander", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForMore("[WORLD] hero on screen at", settled)) << Log();
  ASSERT_NO_FATAL_FAILURE(CommanderButtons());
  ASSERT_NO_FATAL_FAILURE(GuardWindowButtons());
  ASSERT_NO_FATAL_FAILURE(CastleLordButtons());
  ASSERT_NO_FATAL_FAILURE(GateKeeperButtons());
  ASSERT_NO_FATAL_FAILURE(CloseClientAndSettleCounts());
}

// The bag's and the merchants' windows, in one run: the smith's shop (a
// ware bought once a click, a press begun on the bag's zen bar and released
// over a ware buying nothing; an item taken from the bag and dropped on the
// shop with one click sold once; the repair button turning the repair cursor
// on and off), the inventory's buttons (the personal shop button opens and
// closes its window, the extension button shows and hides the extension
// window, whose cross hides it too, the title's cross closes the bag, a
// press begun on the zen bar and released over the cross closing nothing),
// the vault's cross, the options panel's "Cancelar" and close box, and the
// cash shop's zone and sub-category tabs and "Presentear", each in both
// click shapes.
class EndToEndOneClickShopsAndBag : public EndToEndOneClick {
 protected:
  EndToEndOneClickShopsAndBag() : EndToEndOneClick("one-click-shops-") {
    // The client logs its zen and bag after each answer ("[ITEMS] zen …").
    prepareFolder_ = [shop = std::move(prepareFolder_)](qx::test::TempGameFolder& folder) {
      shop(folder);
      qx::test::SetClientConfigValue(folder, "Debug", "ItemStateLog", "1");
    };
  }

  // Once the client has logged its zen and bag again after a deal (more than
  // `before` lines), they are what the server holds.
  void ExpectStatesAgree(size_t before, const std::string& deal) {
    const auto client = [&] { return qx::test::TextAfterLast(Log(), "[ITEMS] zen "); };
    const auto server = [&] { return qx::test::TextAfterLast(ServerLog(), "hero state: zen "); };
    const auto limit = std::chrono::steady_clock::now() + kStepLimit;
    while (std::chrono::steady_clock::now() < limit &&
           (Count("[ITEMS] zen ") <= before || server().empty() || client() != server()))
      std::this_thread::sleep_for(20ms);
    ASSERT_GT(Count("[ITEMS] zen "), before) << "the client never took an answer after " << deal << "\n" << Log();
    EXPECT_EQ(client(), server()) << "after " << deal << ": the client's zen and bag against the server's";
  }

  // The middle of the inventory's zen bar (170 x 26 units from 11, 364),
  // which answers no click, with the bag's left edge at `left`.
  Point ZenBar(float left) const { return Ui(left + 96, 364 + 13); }
  // The window pixels a client line gives after its text, on the X screen.
  Point Logged(const std::string& text) const {
    int x = 0, y = 0;
    const std::string line = LastLineWith(text);
    EXPECT_EQ(line.empty() ? 0 : std::sscanf(line.c_str() + line.find(text) + text.size(), " %d,%d", &x, &y), 2)
        << text << "\n" << Log();
    return {windowX_ + x, windowY_ + y};
  }
  void Tap(Point at) {
    driver_->Click(at.x, at.y);
    driver_->WaitForNextFrames(2);
  }
  // A press begun elsewhere (on a part of a window that answers no click: a
  // press in the world would walk the hero away from the merchant), dragged
  // onto the point and let go there: the line must not come.
  void PressElsewhereAndReleaseOn(const std::string& button, Point from, Point at, Answer where, const std::string& line) {
    SCOPED_TRACE(button + ", a press begun elsewhere");
    const size_t before = CountOf(where, line);
    driver_->PressLeftAt(from.x, from.y);
    driver_->WaitForNextFrames(2);
    driver_->MoveTo(at.x, at.y);
    driver_->WaitForNextFrames(3);
    driver_->ReleaseLeft();
    driver_->WaitForNextFrames(8);
    EXPECT_EQ(CountOf(where, line), before) << "\"" << line << "\" after a press that began elsewhere";
    expected_[{where, line}] = before;
  }

  // The smith's shop beside the inventory: its wares and the bag's cells lie
  // where its lines say (20 units a cell).
  void SmithShopButtons() {
    ASSERT_TRUE(TalkToNpc(qx::demo::kSmith.key, "[SHOP] ware at cell 5 on screen at")) << "the shop never opened\n" << Log();
    const Point ware0 = Logged("[SHOP] ware at cell 0 on screen at"), ware1 = Logged("[SHOP] ware at cell 1 on screen at");
    const Point bag = Logged("[SHOP] inventory cell 0 on screen at");
    const double unit = (ware1.x - ware0.x) / 20.0;
    ASSERT_GT(unit, 0.5) << Log();
    // The zen bar lies 176 units right of the first ware and 304 lower.
    const Point zen = {ware0.x + static_cast<int>((176 + 85) * unit), ware0.y + static_cast<int>((304 + 13) * unit)};
    const auto cell = [&](Point origin, int column, int row) {
      return Point{origin.x + static_cast<int>(column * 20 * unit), origin.y + static_cast<int>(row * 20 * unit)};
    };
    ASSERT_NO_FATAL_FAILURE(CaptureStep("smith-shop"));
    const std::string bought = "bought shop cell 0 for ";
    ASSERT_NO_FATAL_FAILURE(PressElsewhereAndReleaseOn("shop ware", zen, ware0, Answer::kServer, bought));
    std::vector<int> potions;
    for (const Shape shape : kShapes) {
      const size_t states = Count("[ITEMS] zen ");
      ASSERT_NO_FATAL_FAILURE(ClickOnce("shop ware", shape, ware0, Answer::kServer, bought));
      ASSERT_NO_FATAL_FAILURE(ExpectStatesAgree(states, "a ware bought"));
      int position = -1;
      std::sscanf(qx::test::TextAfterLast(ServerLog(), bought).c_str(), "%*d zen into position %d", &position);
      ASSERT_GE(position, 22) << ServerLog();
      potions.push_back(position);
    }
    ASSERT_NO_FATAL_FAILURE(PressElsewhereAndReleaseOn("shop ware", zen, ware0, Answer::kServer, bought));
    // A sale: the item taken from its bag cell with a click, then dropped on
    // the shop's grid with one click of the shape. The bag's +1 shield
    // (position 30) first, then the first potions bought.
    const Point drop = cell(ware0, 6, 10);
    const int sold[] = {30, potions.front()};
    for (size_t i = 0; i < 2; ++i) {
      const int position = sold[i] - 22;
      Tap(cell(bag, position % 8, position / 8));
      const size_t states = Count("[ITEMS] zen ");
      ASSERT_NO_FATAL_FAILURE(ClickOnce("shop sale drop", kShapes[i], drop, Answer::kServer,
                                        "sold position " + std::to_string(sold[i]) + " for "));
      ASSERT_NO_FATAL_FAILURE(ExpectStatesAgree(states, "a sale"));
    }
    ASSERT_NO_FATAL_FAILURE(CaptureStep("smith-shop-sold"));
    // The repair button (36 x 29 at 54, 390 of the shop, whose left edge lies
    // 25 units left of the first ware) turns the repair cursor on and off.
    const Point repair = {ware0.x + static_cast<int>((-25 + 54 + 18) * unit), ware0.y + static_cast<int>((-60 + 390 + 14) * unit)};
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("shop repair (on)", shape, repair, {{Answer::kClient, "[CURSOR] repair"}}));
      if (shape == Shape::kOneFrame) {
        ASSERT_NO_FATAL_FAILURE(CaptureStep("smith-shop-repair"));
      }
      ASSERT_NO_FATAL_FAILURE(ClickOnce("shop repair (off)", shape, repair,
                                        {{Answer::kClient, "[CURSOR] plain"}, {Answer::kClient, "[CURSOR] repair", 0}}));
    }
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
    ASSERT_NO_FATAL_FAILURE(PressUntilGone(qx::test::XDisplayDriver::kEscape, windowWidth_ / 2, windowHeight_ / 8,
                                           windowWidth_ / 5, windowHeight_ / 3));
  }

  // I's inventory at the right edge (190 x 429 units): its button row at 391,
  // 36 units a button from 7 units in (13 without the bag's extensions): the
  // personal shop's, the third, covers 85 to 115 units either way.
  void InventoryButtons() {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const float left = ui.virtualWidth - 190.0f;
    const std::string shown = "[UI] window 13 shown", hidden = "[UI] window 13 hidden";
    const auto open = [&] {
      ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('i'); }, shown)) << Log();
      driver_->WaitForNextFrames(4);
    };
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(CaptureStep("inventory", ShownAt(left, 0, 190, 429)));
    const Point shop = Ui(left + 100, 391 + 18);
    const std::string opened = "[UI] window 14 shown", closed = "[UI] window 14 hidden";
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("inventory personal shop (open)", shape, shop,
                                        {{Answer::kClient, opened}, {Answer::kClient, closed, 0}}));
      if (shape == Shape::kOneFrame) {
        ASSERT_NO_FATAL_FAILURE(CaptureStep("personal-shop"));
      }
      ASSERT_NO_FATAL_FAILURE(ClickOnce("inventory personal shop (close)", shape, shop,
                                        {{Answer::kClient, closed}, {Answer::kClient, opened, 0}}));
    }
    // The extension button, the fifth (144 units on from 7), shows the bag's
    // extension window (window 77) beside it and hides it again; the window's
    // own cross (at 169, 7 of it, 190 units left of the bag) hides it too.
    const Point extension = Ui(left + 7 + 4 * 36 + 18, 391 + 18), extensionCross = Ui(left - 190 + 169 + 6, 7 + 6);
    const std::string extensionShown = "[UI] window 77 shown", extensionHidden = "[UI] window 77 hidden";
    ASSERT_NO_FATAL_FAILURE(ClickOnce("inventory extension (show)", Shape::kOneFrame, extension,
                                      {{Answer::kClient, extensionShown}, {Answer::kClient, extensionHidden, 0}}));
    ASSERT_NO_FATAL_FAILURE(CaptureStep("inventory-extension", ShownAt(left - 190, 0, 190, 429)));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("inventory extension (hide)", Shape::kHeld, extension,
                                      {{Answer::kClient, extensionHidden}, {Answer::kClient, extensionShown, 0}}));
    for (const Shape shape : kShapes) {
      const Shape other = shape == Shape::kOneFrame ? Shape::kHeld : Shape::kOneFrame;
      ASSERT_NO_FATAL_FAILURE(ClickOnce("inventory extension (show)", other, extension,
                                        {{Answer::kClient, extensionShown}, {Answer::kClient, extensionHidden, 0}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("extension window cross", shape, extensionCross,
                                        {{Answer::kClient, extensionHidden}, {Answer::kClient, "[HERO] walk to", 0}}));
    }
    const Point cross = Ui(left + 169 + 6, 7 + 6);
    ASSERT_NO_FATAL_FAILURE(PressElsewhereAndReleaseOn("inventory cross", ZenBar(left), cross, Answer::kClient, hidden));
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("inventory cross", shape, cross, {{Answer::kClient, hidden}, {Answer::kClient, "[HERO] walk to", 0}}));
      if (shape == Shape::kOneFrame) {
        ASSERT_NO_FATAL_FAILURE(open());
      }
    }
  }

  // The vault keeper's vault beside the inventory (190 units left of it):
  // its title's cross closes it once a click.
  void VaultCross() {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const Point cross = Ui(ui.virtualWidth - 380.0f + 169 + 6, 7 + 6);
    const std::string opened = "[VAULT] item at position 41 on screen at", hidden = "[UI] window 8 hidden";
    for (const Shape shape : kShapes) {
      ASSERT_TRUE(TalkToNpc(qx::demo::kVaultKeeper.key, opened, Count(opened))) << "the vault never opened\n" << Log();
      driver_->WaitForNextFrames(4);
      if (shape == Shape::kOneFrame) {
        ASSERT_NO_FATAL_FAILURE(CaptureStep("vault", ShownAt(ui.virtualWidth - 380.0f, 0, 190, 429)));
        ASSERT_NO_FATAL_FAILURE(PressElsewhereAndReleaseOn("vault cross", ZenBar(ui.virtualWidth - 190.0f), cross, Answer::kClient, hidden));
      }
      // The cross closes the vault and the inventory beside it.
      ASSERT_NO_FATAL_FAILURE(ClickOnce("vault cross", shape, cross, {{Answer::kClient, hidden}, {Answer::kClient, "[HERO] walk to", 0}}));
    }
    ASSERT_NO_FATAL_FAILURE(CaptureStep("vault-closed"));
  }

  // Escape's game menu, "Opções": the panel's "Cancelar" (beside "OK") and
  // its close box each close it once a click.
  void OptionsButtons(Shape shape, bool closeBox) {
    OptionsPanelPlace panel;
    ASSERT_NO_FATAL_FAILURE(OpenOptionsPanel(panel));
    const auto [x, y, width, height, unitX, unitY] = panel;
    const double w = width / unitX, h = height / unitY, s = h / 850.0;
    const auto at = [&](double ux, double uy) {
      return Point{windowX_ + x + static_cast<int>(ux * unitX), windowY_ + y + static_cast<int>(uy * unitY)};
    };
    // "OK", "Cancelar" and "Aplicar" 78 units apart from 244 left of the right
    // edge, 74 x 22; the close box 14 x 14 at 44 left of it, 98 scaled units down.
    const Point cancel = at(w - 244 + 78 + 37, 798 * s - 11 + 11), cross = at(w - 44 + 7, 98 * s - 7 + 7);
    const Point target = closeBox ? cross : cancel;
    const std::string closed = "> Options window closed.";
    if (!closeBox && shape == Shape::kOneFrame) {
      ASSERT_NO_FATAL_FAILURE(CaptureStep("options-panel", WindowShownAt(x + 20, y + 20, width - 40, height - 40)));
      // The press begins in the button row left of "OK", where no button is.
      ASSERT_NO_FATAL_FAILURE(PressElsewhereAndReleaseOn("options Cancelar", at(w - 244 - 60, 798 * s), target, Answer::kClient, closed));
    }
    ASSERT_NO_FATAL_FAILURE(ClickOnce(closeBox ? "options close box" : "options Cancelar", shape, target, Answer::kClient, closed));
  }

  // X's cash shop (640 units wide): the zone tabs (98 x 22 from 12, 82, 100
  // apart) and the sub-category tabs (76 x 16 from 17, 108, 78 apart) each
  // switch once a click; "Presentear" (146 x 26 at 278, 352) raises the gift
  // dialog once, which its "Cancelar" closes.
  void CashShopButtons() {
    constexpr unsigned long kKeyX = 0x78;
    const std::string shown = "[InGameShop] shop shown at";
    ASSERT_TRUE(RepeatUntil([&] { driver_->PressKey(kKeyX); }, [&] { return Count(shown) > 0; })) << Log();
    int sx = 0, sy = 0, sw = 0, sh = 0;
    ASSERT_NO_FATAL_FAILURE(RectAfter(shown, sx, sy, sw, sh));
    ASSERT_TRUE(WaitForServerLog("in-game shop storage request: page 1 of S")) << ServerLog();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("cash-shop", WindowShownAt(sx, sy, sw, sh)));
    const double unit = static_cast<double>(sw) / 640.0;
    const auto at = [&](double left, double top) {
      return Point{windowX_ + sx + static_cast<int>(left * unit), windowY_ + sy + static_cast<int>(top * unit)};
    };
    const auto zone = [&](int i) { return at(12 + 100 * i + 49, 82 + 11); };
    const auto sub = [&](int i) { return at(17 + i * 78 + 38, 108 + 8); };
    // The press begins right of the sub-category tabs, where nothing answers.
    ASSERT_NO_FATAL_FAILURE(PressElsewhereAndReleaseOn("cash shop second sub-category", at(200, 116), sub(1), Answer::kClient,
                                                       "[InGameShop] sub-category 1 shown"));
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop second sub-category", shape, sub(1), Answer::kClient, "[InGameShop] sub-category 1 shown"));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop first sub-category", shape, sub(0), Answer::kClient, "[InGameShop] sub-category 0 shown"));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop second zone", shape, zone(1), Answer::kClient, "[InGameShop] zone 1 shown"));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop first zone", shape, zone(0), Answer::kClient, "[InGameShop] zone 0 shown"));
      const std::string gift = "[InGameShop] gift dialog for package";
      ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop Presentear", shape, at(278 + 73, 352 + 13), Answer::kClient, gift));
      if (shape == Shape::kOneFrame) {
        ASSERT_NO_FATAL_FAILURE(CaptureStep("cash-shop-gift"));
      }
      // Its "Cancelar" stands 120 units right of "Continuar" (100 x 26).
      int cx = 0, cy = 0, cw = 0, ch = 0;
      const std::string line = LastLineWith("[InGameShop] gift dialog's ");
      const size_t continuar = line.find("Continuar at ");
      ASSERT_NE(continuar, std::string::npos) << line;
      ASSERT_EQ(std::sscanf(line.c_str() + continuar, "Continuar at %d,%d size %d,%d", &cx, &cy, &cw, &ch), 4) << line;
      Tap({windowX_ + cx + cw * 120 / 100 + cw / 2, windowY_ + cy + ch / 2});
    }
    ASSERT_NO_FATAL_FAILURE(CaptureStep("cash-shop-clicked"));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("cash shop close", Shape::kHeld, at(606, 406), Answer::kServer, "in-game shop close request"));
    ASSERT_NO_FATAL_FAILURE(SettleCounts());
  }
};

TEST_F(EndToEndOneClickShopsAndBag, EveryButtonOfTheBagAndTheShopsAnswersOncePerClick) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(
      hero, world, {"--wander", "off", "--log-file", ServerLogPath(), "--shop-port", std::to_string(shopPort_)}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(SmithShopButtons());
  ASSERT_NO_FATAL_FAILURE(InventoryButtons());
  ASSERT_NO_FATAL_FAILURE(VaultCross());
  ASSERT_NO_FATAL_FAILURE(OptionsButtons(Shape::kOneFrame, false));
  ASSERT_NO_FATAL_FAILURE(OptionsButtons(Shape::kHeld, false));
  ASSERT_NO_FATAL_FAILURE(OptionsButtons(Shape::kOneFrame, true));
  ASSERT_NO_FATAL_FAILURE(OptionsButtons(Shape::kHeld, true));
  ASSERT_NO_FATAL_FAILURE(CashShopButtons());
  ASSERT_NO_FATAL_FAILURE(CloseClientAndSettleCounts());
}

// The HUD's own hit zones, in one run: the top bar's "Menu Principal", the
// skill bar's current-skill button and the warp list's rows answer once per
// click in both shapes; a press begun on the world and released over a zone
// (the top bar's buttons, the current-skill button, the quest tracker's
// row, the helper plate, the season pass's cell and tab, the soul window's
// "+" and OK, the daily claim, a warp row) answers nothing.
class EndToEndOneClickHudZones : public EndToEndOneClick {
 protected:
  EndToEndOneClickHudZones() : EndToEndOneClick("one-click-hud-zones-") {}

  // A point of the world left of the windows that open in the middle, where
  // a press drags none of them by its title.
  Point Beside() const { return {windowX_ + windowWidth_ / 12, windowY_ + windowHeight_ * 2 / 5}; }
  qx::ui::hud::HudMetrics Metrics() const {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    return qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
  }
  // The press on the world at `from`, the pointer dragged onto the zone,
  // the release there: after the client's next frames no line of the kind
  // has come.
  void ReleasedOverFromElsewhere(const std::string& zone, Point from, Point at, const std::vector<Line>& none) {
    SCOPED_TRACE(zone + ", pressed on the world and released over it");
    std::vector<size_t> before;
    for (const Line& line : none) before.push_back(CountOf(line.where, line.text));
    driver_->PressLeftAt(from.x, from.y);
    driver_->WaitForNextFrames(3);
    driver_->MoveTo(at.x, at.y);
    driver_->WaitForNextFrames(3);
    driver_->ReleaseLeft();
    driver_->WaitForNextFrames(6);
    for (size_t i = 0; i < none.size(); ++i)
      EXPECT_EQ(CountOf(none[i].where, none[i].text), before[i]) << "\"" << none[i].text << "\" after the release";
  }

  // "Menu Principal" opens the main menu and, clicked again, closes it.
  void TopBarMenu() {
    const Point menu = Ui(2 + 20, 2 + 6);
    const std::string opened = "[HUD] main menu opened", closed = "[HUD] main menu closed";
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("top bar Menu Principal (open)", shape, menu,
                                        {{Answer::kClient, opened}, {Answer::kClient, closed, 0}}));
      ASSERT_NO_FATAL_FAILURE(ClickOnce("top bar Menu Principal (close)", shape, menu,
                                        {{Answer::kClient, closed}, {Answer::kClient, opened, 0}}));
    }
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere("top bar Menu Principal", Away(), menu,
                                                      {{Answer::kClient, opened}, {Answer::kClient, closed}}));
    ASSERT_TRUE(WaitForLog("[HUD] room button \"", kStepLimit)) << Log();
    const std::string room = LastLineWith("[HUD] room button \"");
    int rx = 0, ry = 0, rw = 0, rh = 0;
    ASSERT_EQ(std::sscanf(room.c_str() + room.find("\" at "), "\" at %d,%d size %d,%d", &rx, &ry, &rw, &rh), 4) << room;
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere(
        "top bar room button", Away(), Ui(static_cast<float>(rx + rw / 2), static_cast<float>(ry + rh / 2)),
        {{Answer::kClient, "[HUD] room list open with"}, {Answer::kClient, "[HUD] room list closed by its button"}}));
  }

  // The current-skill button opens the skill panel and, clicked again, shuts it.
  void SkillButton() {
    const qx::ui::hud::HudMetrics m = Metrics();
    const Point button = Ui(m.ArtX(617.0f) + m.skillSlotWidth / 2, m.ArtY(97.0f) + m.skillSlotHeight / 2);
    const std::string opened = "[HUD] skill list opened", shut = "[HUD] skill list shut";
    for (const Shape shape : kShapes) {
      ASSERT_NO_FATAL_FAILURE(ClickOnce("current-skill button (open)", shape, button,
                                        {{Answer::kClient, opened}, {Answer::kClient, shut, 0}}));
      if (shape == Shape::kOneFrame) {
        ASSERT_NO_FATAL_FAILURE(CaptureStep("skill-panel", PanelColourShown(0.55, 0.47, 0.1, 0.04, qx::sample::kSkillPanelRgb)));
      }
      ASSERT_NO_FATAL_FAILURE(ClickOnce("current-skill button (shut)", shape, button,
                                        {{Answer::kClient, shut}, {Answer::kClient, opened, 0}}));
    }
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere("current-skill button", Away(), button,
                                                      {{Answer::kClient, opened}, {Answer::kClient, shut}}));
  }

  // The quest tracker's row and the helper plate: a release whose press
  // began on the world chooses no quest and starts no helper.
  void TrackerAndHelperFromElsewhere() {
    const std::string quest = std::to_string(qx::demo::kDemoPinnedQuest);
    const std::string rowMark = " quest " + quest + " at ";
    ASSERT_TRUE(WaitForLog("[HUD] quest tracker rows:", kStepLimit)) << Log();
    const std::string rows = LastLineWith("[HUD] quest tracker rows:");
    ASSERT_NE(rows.find(rowMark), std::string::npos) << rows;
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(rows.c_str() + rows.find(rowMark) + rowMark.size(), "%d,%d", &x, &y), 2) << rows;
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere("quest tracker row", Away(), Ui(static_cast<float>(x), static_cast<float>(y)),
                                                      {{Answer::kClient, "[QUEST] quest " + quest + " chosen"}}));
    const qx::ui::hud::HudMetrics m = Metrics();
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere("HUD helper plate", Away(), Ui(m.ArtX(54 + 86), m.ArtY(124 + 28)),
                                                      {{Answer::kServer, "helper start asked"}}));
  }

  // The season pass's level-3 cell and missions tab, the soul window's
  // first "+" and the daily window's claim button: a release whose press
  // began on the world claims, switches and plans nothing; a click after it
  // claims once.
  void WindowZonesFromElsewhere() {
    ASSERT_TRUE(WaitForLog("[SEASON] progress: level 4, 3450 XP, 1 reward(s) claimable", kStepLimit)) << Log();
    ASSERT_NO_FATAL_FAILURE(MenuTileOnce("Passe de Batalha", Shape::kOneFrame, "[SEASON] window open at "));
    int passX = 0, passY = 0;
    ASSERT_NO_FATAL_FAILURE(ReadPair("[SEASON] window open at ", passX, passY));
    const auto at = [&](int dx, int dy) { return Ui(static_cast<float>(passX + dx), static_cast<float>(passY + dy)); };
    const Point cell = at(132 + 2 * 99 + 45, 133 + 51), missions = at(196 + 75, 376 + 14);
    const std::string claimed = "season reward of level 3 track 0 claimed", sent = "[SEASON] claim of level 3 track 0 sent";
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere("season pass free level 3", Beside(), cell,
                                                      {{Answer::kServer, claimed}, {Answer::kClient, sent}}));
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere("season pass missions tab", Beside(), missions,
                                                      {{Answer::kClient, "[SEASON] missions view shown"}}));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("season pass free level 3", Shape::kHeld, cell,
                                      {{Answer::kServer, claimed}, {Answer::kClient, sent}}));
    ASSERT_NO_FATAL_FAILURE(CloseWithEscape("[SEASON] window closed"));

    const size_t states = Count("[SOUL] state ");
    ASSERT_NO_FATAL_FAILURE(MenuTileOnce("Soul System", Shape::kOneFrame, "[SOUL] window open at "));
    ASSERT_TRUE(WaitForMore("[SOUL] state ", states)) << Log();
    int sx = 0, sy = 0;
    ASSERT_NO_FATAL_FAILURE(ReadPair("[SOUL] window open at ", sx, sy));
    const Point up = Ui(static_cast<float>(sx + 109 + 6), static_cast<float>(sy + 90 + 6));
    const Point ok = Ui(static_cast<float>(sx + 349 + 42), static_cast<float>(sy + 368 + 10));
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere("soul points +", Beside(), up, {}));
    // Had the release planned a step, OK would confirm a plan of it.
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere("soul points OK", Beside(), ok,
                                                      {{Answer::kClient, "[SOUL] plan of"}, {Answer::kServer, "soul: node 1 raised"}}));
    ClickAs(Shape::kOneFrame, up);
    ASSERT_NO_FATAL_FAILURE(ClickOnce("soul points + then OK", Shape::kHeld, ok,
                                      {{Answer::kServer, "soul: node 1 raised to level 2"},
                                       {Answer::kClient, "[SOUL] plan of 1 step(s) confirmed"},
                                       {Answer::kClient, "[SOUL] plan of 2 step(s) confirmed", 0}}));
    ASSERT_NO_FATAL_FAILURE(CloseWithEscape("[SOUL] window closed"));

    ASSERT_TRUE(WaitForLog("[DAILY] state: enabled 1, eligible 1, 4 day(s) claimed, today 5 open", kStepLimit)) << Log();
    ASSERT_NO_FATAL_FAILURE(MenuTileOnce("Pr\xC3\xAAmio Di\xC3\xA1rio", Shape::kOneFrame, "[DAILY] window open at "));
    int dx = 0, dy = 0;
    ASSERT_NO_FATAL_FAILURE(ReadPair("[DAILY] window open at ", dx, dy));
    ASSERT_TRUE(WaitForServerLog("daily reward state sent")) << ServerLog();
    const Point claim = Ui(static_cast<float>(dx + (281.5 + 62) * 0.63), static_cast<float>(dy + (479 + 16) * 0.63));
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere("daily reward claim", Beside(), claim,
                                                      {{Answer::kClient, "[DAILY] claim sent"}, {Answer::kServer, "daily reward of day 5"}}));
    ASSERT_NO_FATAL_FAILURE(ClickOnce("daily reward claim", Shape::kOneFrame, claim,
                                      {{Answer::kServer, "daily reward of day 5 claimed"}, {Answer::kClient, "[DAILY] claim sent"}}));
    ASSERT_NO_FATAL_FAILURE(CloseWithEscape("[DAILY] window closed"));
  }

  // M opens the warp list at the top left; its first row (the valley) warps
  // the hero there once a click, and the list closes. A release over the
  // row whose press began on the world warps nowhere.
  void WarpListRows() {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const Point row = Ui(40, 19 + 38 + 4);
    const int boxX = static_cast<int>(4 * ui.scaleX), boxY = static_cast<int>(24 * ui.scaleY);
    const int boxW = static_cast<int>(150 * ui.scaleX), boxH = static_cast<int>(60 * ui.scaleY);
    const auto open = [&](const std::string& step) {
      const qx::test::ScreenPicture before = driver_->Capture();
      const auto shown = [&](const qx::test::ScreenPicture& p) {
        return p.Region(windowX_ + boxX, windowY_ + boxY, boxW, boxH)
                   .ChangedShare(before.Region(windowX_ + boxX, windowY_ + boxY, boxW, boxH)) > 0.3;
      };
      qx::test::ScreenPicture picture;
      ASSERT_TRUE(PressKeyUntilShown('m', shown, picture)) << "M never opened the warp list\n" << Log();
      picture.WritePng(kCaptureFolder + "/" + capturePrefix_ + step + ".png");
    };
    const std::string warped = "warp 1 moves the hero to", asked = "[WARP] warp 1 requested (Vale das Brumas)";
    ASSERT_NO_FATAL_FAILURE(open("warp-list"));
    ASSERT_NO_FATAL_FAILURE(ReleasedOverFromElsewhere("warp list row", Away(), row,
                                                      {{Answer::kClient, asked}, {Answer::kServer, warped}}));
    // The list stays open for the first click; the warp closes it.
    for (const Shape shape : kShapes) {
      const size_t settled = Count("[WORLD] hero on screen at");
      if (shape != kShapes[0]) {
        ASSERT_NO_FATAL_FAILURE(open("warp-list-again"));
      }
      ASSERT_NO_FATAL_FAILURE(ClickOnce("warp list row", shape, row, {{Answer::kServer, warped}, {Answer::kClient, asked}}));
      // The presses on the world walked the hero off the valley's warp
      // point: the first warp sets him down again before the list reopens.
      if (shape == kShapes[0]) {
        ASSERT_TRUE(WaitForMore("[WORLD] hero on screen at", settled)) << Log();
      }
    }
  }
};

TEST_F(EndToEndOneClickHudZones, EveryHitZoneOfTheHudAnswersOncePerClickAndNeverToAPressBegunElsewhere) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath(), "--shop-port",
                                                         std::to_string(shopPort_)}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(TopBarMenu());
  ASSERT_NO_FATAL_FAILURE(SkillButton());
  ASSERT_NO_FATAL_FAILURE(TrackerAndHelperFromElsewhere());
  ASSERT_NO_FATAL_FAILURE(SettleCounts());
  // The soul window's /soul comes after a section that settles nothing.
  ASSERT_NO_FATAL_FAILURE(WindowZonesFromElsewhere());
  ASSERT_NO_FATAL_FAILURE(WarpListRows());
  ASSERT_NO_FATAL_FAILURE(CloseClientAndSettleCounts());
}

}  // namespace end_to_end_one_click_test
