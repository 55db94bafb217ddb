// The system menu of the server list and the character scene, end to end:
// the "Menu" link of each screen's top strip opens it over the panels, and
// Escape or its close button takes it away again, leaving the screen
// answering as before (a room is chosen, a character entered).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tests/support/XDisplayDriver.h"

namespace end_to_end_system_menu_test {

using namespace std::chrono_literals;
using qx::test::ScreenPicture;
using qx::test::XDisplayDriver;

constexpr char kOpened[] = "> System menu opened; close button on screen at ";
constexpr char kClosed[] = "> System menu closed.";

class EndToEndSystemMenu : public qx::test::EndToEndRun {
 protected:
  EndToEndSystemMenu() : EndToEndRun("sysmenu-") {}

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  // The centre of the rightmost link of the top strip (6 % of the window
  // high): the last run of pixels in the link colour, read from the right.
  bool FindMenuLink(const int (&rgb)[3], int& x, int& y) {
    const ScreenPicture strip = driver_->Capture().Region(windowX_, windowY_, windowWidth_, windowHeight_ * 6 / 100);
    int right = -1, left = -1, top = strip.height, bottom = -1;
    for (int px = strip.width - 1; px >= 0; --px) {
      bool hit = false;
      for (int py = 0; py < strip.height; ++py) {
        const uint8_t* c = &strip.rgba[(static_cast<size_t>(py) * static_cast<size_t>(strip.width) + static_cast<size_t>(px)) * 4];
        if (std::abs(c[0] - rgb[0]) < 40 && std::abs(c[1] - rgb[1]) < 40 && std::abs(c[2] - rgb[2]) < 40) {
          hit = true;
          top = std::min(top, py);
          bottom = std::max(bottom, py);
        }
      }
      if (hit) {
        if (right < 0) right = px;
        left = px;
      } else if (right >= 0 && left - px > 12) {
        break;  // the gap before the link on its left
      }
    }
    if (right < 0) return false;
    x = (left + right) / 2;
    y = (top + bottom) / 2;
    return true;
  }
  // Clicks the link until the menu says it opened (a slow frame may miss a
  // click); the close button's place comes with the line.
  void OpenMenu(int x, int y, const std::string& picture, int& closeX, int& closeY) {
    const size_t before = Count(kOpened);
    for (int attempt = 0; attempt < 4 && Count(kOpened) == before; ++attempt) {
      driver_->Click(windowX_ + x, windowY_ + y);
      WaitForCountWithin(kOpened, before + 1, 15s);
    }
    ASSERT_GT(Count(kOpened), before) << "the Menu link never opened the system menu\n" << Log();
    const std::string log = Log();
    const size_t at = log.rfind(kOpened);
    ASSERT_EQ(std::sscanf(log.c_str() + at + std::strlen(kOpened), "%d,%d", &closeX, &closeY), 2) << log;
    ASSERT_NO_FATAL_FAILURE(CaptureStep(picture));
  }
  bool WaitForCountWithin(const std::string& text, size_t atLeast, std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Count(text) < atLeast) {
      if (std::chrono::steady_clock::now() >= end) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }
  // The menu opened and closed twice: once by Escape, once by its close
  // button, clicked as a person does on a box that just opened: the pointer
  // comes from elsewhere with the press, which is released at once or held
  // `hold`. The screen's HTML panel under the menu takes neither.
  void OpenAndCloseBothWays(const int (&linkRgb)[3], const std::string& screen, std::chrono::milliseconds hold) {
    int linkX = 0, linkY = 0, closeX = 0, closeY = 0;
    ASSERT_TRUE(FindMenuLink(linkRgb, linkX, linkY)) << "no Menu link in the top strip\n" << Log();
    ASSERT_NO_FATAL_FAILURE(OpenMenu(linkX, linkY, screen + "-menu", closeX, closeY));
    size_t closed = Count(kClosed);
    driver_->PressKey(XDisplayDriver::kEscape);
    ASSERT_TRUE(WaitForCountWithin(kClosed, closed + 1, 30s)) << "Escape left the system menu open\n" << Log();

    ASSERT_NO_FATAL_FAILURE(OpenMenu(linkX, linkY, screen + "-menu-again", closeX, closeY));
    closed = Count(kClosed);
    driver_->MoveTo(windowX_ + 8, windowY_ + windowHeight_ - 8);
    driver_->ClickOnArrival(windowX_ + closeX, windowY_ + closeY, hold);
    ASSERT_TRUE(WaitForCountWithin(kClosed, closed + 1, 30s)) << "the close button left the system menu open\n" << Log();
  }
};

// The server list's links are gold; the character scene's top strip items grey-blue.
constexpr int kServerListLink[3] = {200, 162, 74};
constexpr int kCharacterSceneItem[3] = {168, 184, 208};

TEST_F(EndToEndSystemMenu, EscapeAndCloseTakeTheMenuAwayOnTheServerListAndInTheCharacterScene) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(OpenAndCloseBothWays(kServerListLink, "server-list", 0ms));

  // The list answers again: a room brings its login window.
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
  ASSERT_NO_FATAL_FAILURE(OpenAndCloseBothWays(kCharacterSceneItem, "character", 250ms));

  // The roster answers again: Enter takes the first character into the world.
  driver_->PressKey(XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForLog("[WORLD] hero on screen at", kStepLimit)) << "the character scene no longer answered\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The game menu's "Trocar personagem" in the world: the client asks the
// server to log the hero out to the character selection, the server's
// logout answer takes the client back to the character scene with the
// account's roster, and a character entered from there walks the world again.
TEST_F(EndToEndSystemMenu, TheGameMenusSwitchCharacterReturnsToTheCharacterScene) {
  qx::test::HeroScreenPoint hero;
  ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  // Halvard as the roster drew him before the world.
  constexpr char kHalvardFigure[] = "> Roster figure 0 Halvard: ";
  const std::string firstFigure = LastLineWith(kHalvardFigure);
  ASSERT_FALSE(firstFigure.empty()) << Log();
  // The notice box that greets the hero closes on one click of its OK whose
  // pointer move comes with the press and the release.
  constexpr char kBoxShown[] = "> Message box shown at ";
  ASSERT_TRUE(WaitForLog(kBoxShown, kStepLimit)) << "no notice box\n" << Log();
  int okX = 0, okY = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(kBoxShown).c_str() + std::strlen(kBoxShown), "%*d,%*d size %*d,%*d; ok at %d,%d", &okX, &okY),
            2)
      << LastLineWith(kBoxShown);
  {
    const int bx = windowX_ + windowWidth_ / 2 - 40, by = windowY_ + windowHeight_ / 2 - 40;
    const ScreenPicture boxed = driver_->Capture().Region(bx, by, 80, 40);
    driver_->MoveTo(windowX_ + 8, windowY_ + windowHeight_ - 8);
    driver_->ClickOnArrival(windowX_ + okX, windowY_ + okY);
    ScreenPicture open;
    ASSERT_TRUE(driver_->CaptureWhen(
        [&](const ScreenPicture& p) { return p.Region(bx, by, 80, 40).ChangedShare(boxed, 24) > 0.3; }, 30s, open))
        << "the notice box's OK did not take the click arriving at " << okX << "," << okY << "\n" << Log();
    world = std::move(open);
  }

  constexpr char kMenuShown[] = "> Game menu shown; options button on screen at ";
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, kMenuShown))
      << "Escape brought no game menu\n" << Log();
  int switchX = 0, switchY = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(kMenuShown).c_str() + std::strlen(kMenuShown), "%*d,%*d; switch character at %d,%d",
                        &switchX, &switchY),
            2)
      << LastLineWith(kMenuShown);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-game-menu"));

  constexpr char kCharacterScene[] = "> Character scene init success.";
  const size_t scenes = Count(kCharacterScene), rosters = Count("[CHARLIST] 4 registros recebidos.");
  const size_t lists = ServerLogCount("character list sent");
  const std::string back = "[NET] Servidor mandou fechar o cliente (F1/02) result=1 ";
  // One click whose pointer move comes with the press, from a place off the
  // menu, as a person's quick click: the button takes it where it happened.
  driver_->MoveTo(windowX_ + 8, windowY_ + windowHeight_ - 8);
  driver_->ClickOnArrival(windowX_ + switchX, windowY_ + switchY, 250ms);
  ASSERT_TRUE(WaitForLog(back, kStepLimit)) << "\"Trocar personagem\" brought no logout answer\n" << Log() << ServerLog();
  EXPECT_TRUE(WaitForServerLog("logout of Halvard: back to the character selection")) << ServerLog();
  ASSERT_TRUE(WaitForCountWithin(kCharacterScene, scenes + 1, kStepLimit))
      << "the client never showed the character scene again\n" << Log();
  EXPECT_GT(ServerLogCount("character list sent"), lists) << ServerLog();
  EXPECT_GT(Count("[CHARLIST] 4 registros recebidos."), rosters) << "the account's roster came again\n" << Log();
  EXPECT_EQ(ServerLogCount("world entered by"), 1u) << ServerLog();
  // The world (the walk, the look of his head at what he passed, his sword
  // on his back in the town) leaves nothing on the figure: he stands as the
  // first visit drew him.
  ASSERT_TRUE(WaitForCountWithin(kHalvardFigure, 2, kStepLimit)) << Log();
  EXPECT_EQ(LastLineWith(kHalvardFigure), firstFigure) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-character-scene-again"));

  // The roster answers: its first character, chosen again, enters the world on Enter.
  ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
  const size_t entries = Count("[WORLD] entered world 1 at");
  ASSERT_TRUE(RepeatUntil([&] { driver_->PressKey(XDisplayDriver::kReturn); },
                          [&] { return ServerLogCount("world entered by") > 1; }))
      << "the character scene no longer entered the world\n" << Log() << ServerLog();
  EXPECT_TRUE(WaitForCountWithin("[WORLD] entered world 1 at", entries + 1, kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-world-again"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_system_menu_test
