// The vault, end to end: in the small world of a demo server whose monsters
// stay on their cells, a press on the vault keeper walks the hero up to talk,
// the server's answer opens the vault beside the inventory with its sample
// items, money and fee; a right click on a vault item moves it into the
// inventory and one on an inventory item moves it into the vault, each
// answered by the server. The lock button takes a code clicked twice on the
// shuffled key pad and a lock text, which the server locks the vault with,
// and the next-page arrow sends the page command, whose answer shows the
// vault's second page. Each of the four buttons under the grid shows its
// tooltip above it while the pointer rests on it; the deposit and withdraw
// buttons, clicked in either shape, move the zen typed into their boxes, the
// client's zen as the server's after.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoVaultKeeper.h"

namespace end_to_end_vault_test {

using namespace std::chrono_literals;

class EndToEndVault : public qx::test::EndToEndRun {
 protected:
  EndToEndVault() : EndToEndRun("vault-") {}

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  // Right clicks at the point until the server's log holds the line.
  bool RightClickUntilServerLogs(int x, int y, const std::string& line) {
    return RepeatUntil(
        [&] {
          driver_->MoveTo(x, y);
          driver_->RightClick(x, y);
        },
        [&] { return ServerLog().find(line) != std::string::npos; });
  }
  bool Point(const std::string& prefix, int& x, int& y) const {
    const std::string log = Log();
    const size_t at = log.rfind(prefix);
    return at != std::string::npos && std::sscanf(log.c_str() + at + prefix.size(), " %d,%d", &x, &y) == 2;
  }
};

TEST_F(EndToEndVault, TalkingToTheVaultKeeperOpensTheVaultAndItemsMoveBothWays) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  const std::string opened = "[VAULT] item at position 41 on screen at";
  ASSERT_TRUE(TalkToNpc(qx::demo::kVaultKeeper.key, opened)) << "the vault never listed its items\n" << Log();
  EXPECT_NE(ServerLog().find("talk to the vault keeper"), std::string::npos) << ServerLog();

  // The vault's column beside the inventory is drawn.
  const int columnX = windowX_ + windowWidth_ / 2, columnW = windowWidth_ / 5;
  qx::test::ScreenPicture shown;
  const bool drawn = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(columnX, windowY_, columnW, windowHeight_ / 2)
                   .ChangedShare(world.Region(columnX, windowY_, columnW, windowHeight_ / 2), 24) > 0.4;
      },
      kStepLimit, shown);
  shown.WritePng(kCaptureFolder + "/vault-7-open.png");
  ASSERT_TRUE(drawn) << "the vault was never drawn beside the inventory\n" << Log();

  // The orb at vault position 41 goes to the inventory by right click.
  int orbX = 0, orbY = 0;
  ASSERT_TRUE(Point(opened, orbX, orbY)) << Log();
  const qx::test::ScreenPicture orbBefore = shown.Region(windowX_ + orbX - 6, windowY_ + orbY - 6, 12, 12);
  ASSERT_TRUE(RightClickUntilServerLogs(windowX_ + orbX, windowY_ + orbY, "vault move 2:41 -> 0:"))
      << ServerLog() << Log();
  EXPECT_NE(ServerLog().find("vault move 2:41 -> 0:"), std::string::npos);
  qx::test::ScreenPicture taken;
  const bool emptied = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(windowX_ + orbX - 6, windowY_ + orbY - 6, 12, 12).ChangedShare(orbBefore, 24) > 0.3;
      },
      kStepLimit, taken);
  taken.WritePng(kCaptureFolder + "/vault-8-taken.png");
  EXPECT_TRUE(emptied) << "the orb's vault cell never changed\n" << Log();

  // The healing potions of the inventory's first cell go into the vault.
  int firstX = 0, firstY = 0;
  ASSERT_TRUE(Point("[VAULT] inventory cell 0 on screen at", firstX, firstY)) << Log();
  ASSERT_TRUE(RightClickUntilServerLogs(windowX_ + firstX, windowY_ + firstY, "vault move 0:22 -> 2:"))
      << ServerLog() << Log();
  const std::string server = ServerLog();
  const size_t at = server.find("vault move 0:22 -> 2:");
  EXPECT_NE(server.find("accepted", at), std::string::npos) << server;
  EXPECT_TRUE(WaitForLog("[VAULT] item at position", kStepLimit));
  CaptureStep("stored");

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndVault, TheVaultLocksWithATypedCodeAndItsArrowTurnsThePage) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  const std::string opened = "[VAULT] page 0 of 3; lock button at";
  ASSERT_TRUE(TalkToNpc(qx::demo::kVaultKeeper.key, opened)) << "the vault never opened\n" << Log();
  ASSERT_TRUE(WaitForLog("[VAULT] item at position 41", kStepLimit)) << Log();
  int lockX = 0, lockY = 0, previousX = 0, previousY = 0, nextX = 0, nextY = 0;
  {
    const std::string log = Log();
    const size_t at = log.rfind(opened);
    ASSERT_EQ(std::sscanf(log.c_str() + at + opened.size(), " %d,%d; page arrows at %d,%d and %d,%d", &lockX, &lockY,
                          &previousX, &previousY, &nextX, &nextY),
              6)
        << log.substr(at, 120);
  }
  CaptureStep("9-open");

  // The new code and its repetition clicked on the shuffled pads, then the lock text typed.
  ASSERT_TRUE(ClickUntilLogged(windowX_ + lockX, windowY_ + lockY, "[VAULT] key pad 693 open")) << Log();
  for (const std::string pad : {"693", "694"}) {
    const std::string padOpened = "[VAULT] key pad " + pad + " open; digits 0-9 at";
    ASSERT_TRUE(WaitForLog(padOpened, kStepLimit)) << pad << "\n" << Log();
    int keys[10][2] = {}, okX = 0, okY = 0;
    {
      const std::string log = Log();
      const char* at = log.c_str() + log.rfind(padOpened) + padOpened.size();
      int used = 0;
      for (auto& key : keys) {
        ASSERT_EQ(std::sscanf(at, " %d,%d%n", &key[0], &key[1], &used), 2) << pad;
        at += used;
      }
      ASSERT_EQ(std::sscanf(at, "; ok at %d,%d", &okX, &okY), 2) << pad;
    }
    // The pad's first frames reach the screen before its keys are pointed at.
    driver_->WaitForNextFrames(2);
    // Each key once the pointer rests on it; the pad counts the digit before the next.
    int typed = 0;
    for (const char digit : std::string("1357")) {
      const std::string counted = "[KEYPAD] " + std::to_string(++typed) + " of 4 digits";
      const size_t before = Count(counted);
      driver_->MoveTo(windowX_ + keys[digit - '0'][0], windowY_ + keys[digit - '0'][1]);
      driver_->Click(windowX_ + keys[digit - '0'][0], windowY_ + keys[digit - '0'][1]);
      const auto limit = std::chrono::steady_clock::now() + kStepLimit;
      while (Count(counted) == before && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(20ms);
      ASSERT_GT(Count(counted), before) << pad << "\n" << Log();
    }
    if (pad == "693") CaptureStep("10-key-pad");
    // OK until the next box is up. A second click made before the client
    // took the first would land on the next box's OK, and one on the lock
    // text's box takes the focus from its input line: so each click waits
    // for the next box as long as a slow frame may take.
    const std::string next = pad == "693" ? "[VAULT] key pad 694 open" : "[VAULT] entry box 691 open";
    ASSERT_TRUE(ClickUntilLogged(windowX_ + okX, windowY_ + okY, next)) << pad << "\n" << Log();
  }
  // The pointer's move waits for frames drawn with the box up, so the box holds the input's focus.
  driver_->MoveTo(windowX_ + windowWidth_ / 2, windowY_ + windowHeight_ / 4);
  driver_->Type("segredo");
  CaptureStep("10-lock-text");
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForServerLog("vault lock request 1: result 1")) << ServerLog() << Log();
  ASSERT_TRUE(WaitForLog("[VAULT] lock result 1", kStepLimit)) << "the client never took the lock\n" << Log();
  EXPECT_EQ(Log().find("segredo"), std::string::npos) << "the lock text stays out of the log";
  EXPECT_EQ(ServerLog().find("segredo"), std::string::npos);
  CaptureStep("11-locked");

  // The next-page arrow asks for page 1; the vault shows it when the server sends it.
  ASSERT_TRUE(ClickUntilLogged(windowX_ + nextX, windowY_ + nextY, "[VAULT] page 1 of 3")) << ServerLog() << Log();
  EXPECT_NE(ServerLog().find("vault page 1 sent"), std::string::npos) << ServerLog();
  CaptureStep("12-page-1");

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndVault, EachButtonShowsItsTipAndTheZenButtonsMoveWhatTheServerHolds) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  const std::string placed = "[VAULT] buttons ";
  ASSERT_TRUE(TalkToNpc(qx::demo::kVaultKeeper.key, placed)) << "the vault never opened\n" << Log();
  ASSERT_TRUE(WaitForLog("[VAULT] item at position 41", kStepLimit)) << Log();
  int w = 0, h = 0, depositX = 0, depositY = 0, withdrawX = 0, withdrawY = 0, expansionX = 0, expansionY = 0;
  int lockX = 0, lockY = 0;
  {
    const std::string log = Log();
    const size_t at = log.rfind(placed);
    ASSERT_EQ(std::sscanf(log.c_str() + at + placed.size(), "%dx%d: deposit at %d,%d; withdraw at %d,%d; expansion at %d,%d",
                          &w, &h, &depositX, &depositY, &withdrawX, &withdrawY, &expansionX, &expansionY),
              8)
        << log.substr(at, 160);
    ASSERT_TRUE(Point("[VAULT] page 0 of 3; lock button at", lockX, lockY)) << Log();
  }

  // Each button's tooltip: the band above it darkens under the tooltip's ground.
  driver_->MoveTo(windowX_ + windowWidth_ / 8, windowY_ + windowHeight_ / 2);
  driver_->WaitForNextFrames(3);
  const qx::test::ScreenPicture bare = driver_->Capture();
  struct Button {
    const char* name;
    int x, y;
  };
  const Button buttons[] = {{"deposit", depositX, depositY},
                            {"withdraw", withdrawX, withdrawY},
                            {"lock", lockX, lockY},
                            {"expansion", expansionX, expansionY}};
  for (const Button& button : buttons) {
    qx::test::ScreenPicture tipped;
    EXPECT_TRUE(TooltipShownAbove(button.x, button.y, w, h, bare, tipped))
        << "no tooltip over the " << button.name << " button\n" << Log();
    tipped.WritePng(kCaptureFolder + "/vault-13-tip-" + button.name + ".png");
  }

  // Deposit with a click made inside one frame, withdraw with a press held a
  // quarter second: each box once, and the zen the client then shows is the server's.
  struct Move {
    const char* name;
    int x, y;
    bool held;
    const char* box;
    const char* amount;
    const char* server;
  };
  const Move moves[] = {
      {"deposit", depositX, depositY, false, "[VAULT] entry box 420 open", "1000", "vault deposit of 1000: accepted"},
      {"withdraw", withdrawX, withdrawY, true, "[VAULT] entry box 421 open", "500", "vault withdrawal of 500: accepted"}};
  for (const Move& move : moves) {
    const size_t boxes = Count(move.box);
    const int x = windowX_ + move.x, y = windowY_ + move.y;
    ASSERT_TRUE(RepeatUntilLogged(
        [&] {
          driver_->MoveTo(x, y);
          driver_->WaitForNextFrames(2);
          if (move.held) driver_->ClickHeld(x, y);
          else driver_->ClickInOneFrame(x, y);
        },
        move.box))
        << move.name << "\n" << Log();
    driver_->WaitForNextFrames(3);
    EXPECT_EQ(Count(move.box), boxes + 1) << "one click, one box: " << move.name;
    driver_->MoveTo(windowX_ + windowWidth_ / 2, windowY_ + windowHeight_ / 4);
    driver_->Type(move.amount);
    CaptureStep(std::string("14-") + move.name + "-box");
    driver_->PressKey(qx::test::XDisplayDriver::kReturn);
    ASSERT_TRUE(WaitForServerLog(move.server)) << ServerLog() << Log();
    const std::string server = ServerLog();
    unsigned long long vault = 0, heroZen = 0;
    const size_t at = server.rfind(move.server);
    ASSERT_EQ(std::sscanf(server.c_str() + at + std::strlen(move.server), "; vault %llu, hero %llu", &vault, &heroZen),
              2)
        << server.substr(at, 120);
    const std::string shown = "[VAULT] zen: vault " + std::to_string(vault) + ", hero " + std::to_string(heroZen);
    EXPECT_TRUE(WaitForLog(shown, kStepLimit)) << "the client never showed " << shown << "\n" << Log();
  }
  CaptureStep("15-zen-moved");

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_vault_test
