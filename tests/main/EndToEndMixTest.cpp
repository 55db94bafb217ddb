// Mixing at the mixer, end to end: in the small world of a demo server whose
// monsters stay on their cells, a press on the mixer walks the hero up to
// talk, the server's answer opens the mix window beside the inventory with
// the chaos mix menu over it (its first choice is taken), the shield and the
// jewels are carried into the box (the server logs each move), the recipe
// name is drawn, Mix and the confirmation's Enter send the mix, and the
// server's result lies in the box. The result is carried into the bag, the
// bag and the money agree with the server's after each step, Escape closes
// the empty box, and the hero walks again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_mix_test {

class EndToEndMix : public qx::test::EndToEndRun {
 protected:
  EndToEndMix() : EndToEndRun("mix-") {
    // The client's bag and money lines, which the run holds against the server's.
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::test::SwitchOnItemStateLog(folder); };
  }

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  bool Place(const std::string& what, int& x, int& y) const {
    return LoggedPlace("[MIX] " + what + " on screen at ", x, y);
  }
  // A click as a person makes it: the pointer rests on the point for the
  // client's next frames first, and the frames after it take the click in.
  void ClickAt(int x, int y) {
    driver_->MoveTo(windowX_ + x, windowY_ + y);
    driver_->Click(windowX_ + x, windowY_ + y);
    driver_->WaitForNextFrames(2);
  }
  // Clicks at the point until `done` holds; a click is made again only when
  // nothing came of it for as long as a slow frame may take.
  bool ClickUntil(int x, int y, const std::function<bool()>& done) {
    return RepeatUntil([&] { ClickAt(x, y); }, done);
  }
  // The picture once a window covers most of the column's upper half, which the world picture showed bare.
  bool CaptureColumnDrawn(const qx::test::ScreenPicture& world, int columnX, int columnW, qx::test::ScreenPicture& shot) {
    return driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          return p.Region(columnX, windowY_, columnW, windowHeight_ / 2)
                     .ChangedShare(world.Region(columnX, windowY_, columnW, windowHeight_ / 2), 24) > 0.4;
        },
        kStepLimit, shot);
  }
  // Waits for the menu box's first drawing and keeps its picture.
  void CaptureMenu(int menu, const std::string& file) {
    const bool shown = WaitForLog("[MIX] menu " + std::to_string(menu) + " drawn", kStepLimit);
    // The box stays until a choice is made; the next frames bring the drawn one to the screen for the picture.
    driver_->WaitForNextFrames(2);
    driver_->Capture().WritePng(kCaptureFolder + "/" + file);
    EXPECT_TRUE(shown) << "the menu box was never drawn\n" << Log();
  }
  // The client's bag and money against the server's, once they agree and the client's holds `part`.
  bool BagsAgree(const std::string& part, std::string& client, std::string& server) const {
    return qx::test::WaitForBagsToAgree([this] { return Log(); }, [this] { return ServerLog(); }, part, kStepLimit,
                                        client, server);
  }
  // Picks an item up at one point and lets it go at another until the server logs the line.
  bool Carry(int fromX, int fromY, int toX, int toY, const std::string& serverLine) {
    return RepeatUntil(
        [&] {
          ClickAt(fromX, fromY);
          ClickAt(toX, toY);
        },
        [&] { return ServerLog().find(serverLine) != std::string::npos; });
  }
};

TEST_F(EndToEndMix, TalkingToTheMixerOpensTheMixWindowAndMixShowsTheResultInTheBox) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  const std::string opened = "[MIX] box cell 0 on screen at";
  ASSERT_TRUE(TalkToNpc(qx::demo::kMixer.key, opened)) << "the mix window never opened\n" << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the mixer")) << ServerLog();

  // The chaos mix asks which mix first: its first choice is the chaos mix itself.
  int menuX = 0, menuY = 0;
  ASSERT_TRUE(Place("menu button 0", menuX, menuY)) << Log();
  CaptureMenu(0, "mix-7-menu.png");
  const auto chosen = [this] { return Count("[MIX] menu choice 0 taken") > 0; };
  ASSERT_TRUE(ClickUntil(menuX, menuY, chosen)) << "the chaos mix menu was never answered\n" << Log();

  int boxX = 0, boxY = 0, nextX = 0, nextY = 0, buttonX = 0, buttonY = 0, invX = 0, invY = 0;
  ASSERT_TRUE(Place("box cell 0", boxX, boxY) && Place("box cell 1", nextX, nextY) &&
              Place("mix button", buttonX, buttonY) && Place("inventory cell 0", invX, invY))
      << Log();
  const double unit = (nextX - boxX) / 20.0;
  ASSERT_GT(unit, 0.5) << Log();
  const auto at = [&](int baseX, int baseY, double columns, double rows, int& x, int& y) {
    x = baseX + static_cast<int>(columns * 20 * unit);
    y = baseY + static_cast<int>(rows * 20 * unit);
  };
  // The window drawn beside the inventory: the box's column changed from the world's.
  const int columnX = windowX_ + boxX - static_cast<int>(15 * unit), columnW = static_cast<int>(160 * unit);
  qx::test::ScreenPicture openShot;
  const bool drawn = CaptureColumnDrawn(world, columnX, columnW, openShot);
  openShot.WritePng(kCaptureFolder + "/mix-7-open.png");
  ASSERT_TRUE(drawn) << "the mix window was never drawn\n" << Log();

  // The name line of the recipe (its row 49 units below the window's top,
  // the box 110 below it) holds the matched yellow or the unmatched red.
  const int nameY = windowY_ + boxY - static_cast<int>((110 + 10 - 49 - 5) * unit);
  // Inside the frame: from 35 to 145 units right of the window's edge.
  const int nameX = windowX_ + boxX + static_cast<int>(10 * unit), nameW = static_cast<int>(110 * unit);
  const auto NameLineHas = [&](const qx::test::ScreenPicture& p, bool matched) {
    for (int x = std::max(nameX, 0); x < std::min(nameX + nameW, p.width); ++x)
      for (int y = std::max(nameY - static_cast<int>(4 * unit), 0); y < std::min(nameY + static_cast<int>(6 * unit), p.height);
           ++y) {
        const uint8_t* c = &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4];
        if (matched ? (c[0] > 200 && c[1] > 200 && c[2] < 120) : (c[0] > 200 && c[1] < 110 && c[2] < 110)) return true;
      }
    return false;
  };
  EXPECT_TRUE(NameLineHas(openShot, false)) << "no recipe matches the empty box: the name line is red near y " << nameY;
  EXPECT_FALSE(NameLineHas(openShot, true));

  // The 2 × 2 shield lies at inventory cell 8 (second row); the cursor holds
  // it by its middle, so it goes half a cell right and down of box cell 0.
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  at(invX, invY, 0.5, 1.5, fromX, fromY);
  at(boxX, boxY, 0.5, 0.5, toX, toY);
  ASSERT_TRUE(Carry(fromX, fromY, toX, toY, "mix box move 0:30 -> 3:0: accepted")) << ServerLog() << Log();
  // The jewels (inventory cell 1) go to box cell 5.
  at(invX, invY, 1, 0, fromX, fromY);
  at(boxX, boxY, 5, 0, toX, toY);
  ASSERT_TRUE(Carry(fromX, fromY, toX, toY, "mix box move 0:23 -> 3:5: accepted")) << ServerLog() << Log();

  // With both in the box the recipe name turns yellow above the rate.
  qx::test::ScreenPicture ready;
  const bool yellow = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return NameLineHas(p, true); }, kStepLimit, ready);
  ready.WritePng(kCaptureFolder + "/mix-7-ready.png");
  EXPECT_TRUE(yellow) << "the matched recipe's name was not drawn yellow near y " << nameY << "\n" << Log();

  // The pointer on the Mix button (44 x 35 units) shows its tooltip above it.
  qx::test::ScreenPicture tipped;
  EXPECT_TRUE(TooltipShownAbove(buttonX, buttonY, static_cast<int>(44 * unit), static_cast<int>(35 * unit), ready,
                                tipped))
      << "no tooltip over the Mix button\n" << Log();
  tipped.WritePng(kCaptureFolder + "/mix-7-tooltip.png");

  // Mix, then Enter takes the confirmation.
  const std::string question = "[MIX] mix question box open";
  ASSERT_TRUE(ClickUntil(buttonX, buttonY, [&] { return Count(question) > 0; }))
      << "the Mix button raised no question\n" << Log();
  RepeatUntil([&] { driver_->PressKey(qx::test::XDisplayDriver::kReturn); },
              [&] { return ServerLog().find("mix: the shield rises") != std::string::npos; });
  ASSERT_NE(ServerLog().find("mix: the shield rises to +2 for 100000 zen"), std::string::npos) << ServerLog() << Log();

  // The result is drawn in the box: its first cells change from the open window's.
  const int cellSide = static_cast<int>(16 * unit);
  const qx::test::ScreenPicture cellBefore = openShot.Region(windowX_ + boxX - cellSide / 2, windowY_ + boxY - cellSide / 2, cellSide, cellSide);
  qx::test::ScreenPicture mixed;
  const bool shown = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(windowX_ + boxX - cellSide / 2, windowY_ + boxY - cellSide / 2, cellSide, cellSide)
                   .ChangedShare(cellBefore, 24) > 0.2;
      },
      kStepLimit, mixed);
  mixed.WritePng(kCaptureFolder + "/mix-8-result.png");
  EXPECT_TRUE(shown) << "the mixed shield never showed in the box\n" << Log();

  // The bag the screen shows is the server's: the shield and the jewels left
  // it for the box, and the recipe's 100,000 zen the window showed left the money.
  std::string client, server;
  EXPECT_TRUE(BagsAgree("zen " + std::to_string(qx::demo::kHeroMoney - 100000) + "; life ", client, server))
      << "client: " << client << "\nserver: " << server;
  EXPECT_EQ(client.find(" 30:"), std::string::npos) << client;
  EXPECT_EQ(client.find(" 23:"), std::string::npos) << client;

  // The result (2 x 2, in box cells 0, 1, 8 and 9) is picked up by its top
  // left cell and let go over bag cells 2, 3, 10 and 11 (wire position 24).
  at(boxX, boxY, 0, 0, fromX, fromY);
  at(invX, invY, 2.5, 0.5, toX, toY);
  ASSERT_TRUE(Carry(fromX, fromY, toX, toY, "mix box move 3:0 -> 0:24: accepted"))
      << "the result never left the box\n" << ServerLog() << Log();
  EXPECT_TRUE(BagsAgree(" 24:3076+2/50", client, server)) << "client: " << client << "\nserver: " << server;
  driver_->WaitForNextFrames(2);
  driver_->Capture().WritePng(kCaptureFolder + "/mix-8-taken-out.png");

  // The empty box closes on Escape, and the server hears the mix end.
  const size_t exits = ServerLogCount("mix exit: the box holds 0 items");
  EXPECT_TRUE(RepeatUntil([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                          [&] { return ServerLogCount("mix exit: the box holds 0 items") > exits; }))
      << "the emptied mix window never closed\n" << ServerLog() << Log();

  // The hero walks again on a press on open ground.
  EXPECT_TRUE(HeroWalksToAnotherCell(hero)) << "the hero no longer walks after the mix\n" << ServerLog() << Log();
  EXPECT_EQ(ServerLogCount("mix: the box fits no recipe"), 0u) << "a key after the mix mixed again\n" << ServerLog();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndMix, TheLuckyTradersMenuOpensTheLuckyItemWindowInTheChosenMode) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  ASSERT_TRUE(TalkToNpc(qx::demo::kLuckyTrader.key, "[MIX] menu button 0 on screen at"))
      << "the lucky trade menu never opened\n" << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the lucky trader: the lucky trade menu opens")) << ServerLog();
  CaptureMenu(3, "mix-9-lucky-menu.png");

  // Its first choice: the lucky-item window in mode 1, beside the inventory.
  int menuX = 0, menuY = 0;
  ASSERT_TRUE(Place("menu button 0", menuX, menuY)) << Log();
  const std::string opened = "lucky item window opens in mode 1; close box";
  ASSERT_TRUE(ClickUntil(menuX, menuY, [&] { return Count("[MIX] " + opened) > 0; }))
      << "the menu's choice never opened the lucky-item window\n" << Log();
  int closeX = 0, closeY = 0;
  ASSERT_TRUE(Place(opened, closeX, closeY)) << Log();
  // The window covers the column left of the inventory.
  qx::test::ScreenPicture luckyShot;
  const bool drawn = CaptureColumnDrawn(world, windowX_ + closeX - 175, 160, luckyShot);
  luckyShot.WritePng(kCaptureFolder + "/mix-10-lucky-window.png");
  EXPECT_TRUE(drawn) << "the lucky-item window was never drawn\n" << Log();

  // Its close box leaves the trader's mix: the server hears the mix exit.
  EXPECT_TRUE(ClickUntil(closeX, closeY,
                         [this] { return ServerLog().find("mix exit: the box holds 0 items") != std::string::npos; }))
      << ServerLog() << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_mix_test
