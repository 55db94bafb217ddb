// Buying from the merchant, end to end: in the small world of a demo server
// whose monsters stay on their cells, a press on the smith walks the hero up
// to talk, the server's answer opens the shop beside the inventory with its
// wares, a click on the first ware sends the purchase (the server logs it
// with the inventory position it filled) and the inventory draws the money
// that is left.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_shop_test {

using namespace std::chrono_literals;

class EndToEndShop : public qx::test::EndToEndRun {
 protected:
  EndToEndShop() : EndToEndRun("shop-") {}

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
};

TEST_F(EndToEndShop, TalkingToTheSmithOpensTheShopAndAClickedWareLandsInTheInventory) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  // The demo server's notice box greets the hero; Escape closes it.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  const std::vector<qx::test::ScreenSpot> spots = qx::test::CharactersOnScreen(Log());
  const qx::test::ScreenSpot* smith = nullptr;
  for (const qx::test::ScreenSpot& spot : spots)
    if (spot.key == qx::demo::kSmith.key) smith = &spot;
  ASSERT_NE(smith, nullptr) << "the smith is not on the window\n" << Log();

  // A press on the smith: the hero walks up and talks; the press is made
  // again while the notice box may still take it.
  const std::string opened = "[SHOP] ware at cell 0 on screen at";
  const auto pressLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(opened) == 0 && std::chrono::steady_clock::now() < pressLimit) {
    driver_->PressLeftAt(windowX_ + smith->x, windowY_ + smith->y);
    driver_->WaitForNextFrames(2);
    driver_->ReleaseLeft();
    const auto retry = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (Count(opened) == 0 && std::chrono::steady_clock::now() < retry) std::this_thread::sleep_for(20ms);
  }
  ASSERT_GT(Count(opened), 0u) << "the shop never listed its wares\n" << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the smith")) << ServerLog();

  // The shop's column beside the inventory, and the first ware's cell.
  const std::string log = Log();
  const size_t at = log.rfind(opened);
  int wareX = 0, wareY = 0;
  ASSERT_EQ(std::sscanf(log.c_str() + at, "[SHOP] ware at cell 0 on screen at %d,%d", &wareX, &wareY), 2);
  const int columnX = windowX_ + windowWidth_ / 2, columnW = windowWidth_ / 5;
  qx::test::ScreenPicture shown;
  const bool drawn = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(columnX, windowY_, columnW, windowHeight_ / 2)
                   .ChangedShare(world.Region(columnX, windowY_, columnW, windowHeight_ / 2), 24) > 0.4;
      },
      kStepLimit, shown);
  shown.WritePng(kCaptureFolder + "/shop-7-open.png");
  ASSERT_TRUE(drawn) << "the shop was never drawn beside the inventory\n" << Log();

  // Cells are 20 units: the second ware's cell gives the pixels of a unit.
  const std::string second = "[SHOP] ware at cell 1 on screen at";
  const size_t secondAt = log.rfind(second);
  ASSERT_NE(secondAt, std::string::npos) << Log();
  int nextX = 0, nextY = 0;
  ASSERT_EQ(std::sscanf(log.c_str() + secondAt, "[SHOP] ware at cell 1 on screen at %d,%d", &nextX, &nextY), 2);
  const double unit = (nextX - wareX) / 20.0;
  ASSERT_GT(unit, 0.5) << Log();

  // A click on the first ware buys it: the server logs the purchase.
  const std::string bought = "bought shop cell 0 for";
  // The pointer rests on the ware for the client's next frames first, as a person's does.
  ClickUntil(windowX_ + wareX, windowY_ + wareY, [&] { return ServerLog().find(bought) != std::string::npos; });
  const std::string server = ServerLog();
  const size_t boughtAt = server.find(bought);
  ASSERT_NE(boughtAt, std::string::npos) << "no purchase reached the server\n" << server << Log();
  int price = 0, position = 0;
  ASSERT_EQ(std::sscanf(server.c_str() + boughtAt, "bought shop cell 0 for %d zen into position %d", &price, &position),
            2)
      << server;

  // The inventory shows the money the purchase left (its zen bar lies 176
  // units right of the first ware and 304 lower) and the item in its cell.
  EXPECT_EQ(position, 22 + 2) << "the first free main-grid cell of the sample inventory";
  const std::string inventoryLine = "[SHOP] inventory cell 0 on screen at";
  const size_t inventoryAt = log.rfind(inventoryLine);
  ASSERT_NE(inventoryAt, std::string::npos) << Log();
  int firstX = 0, firstY = 0;
  ASSERT_EQ(std::sscanf(log.c_str() + inventoryAt, "[SHOP] inventory cell 0 on screen at %d,%d", &firstX, &firstY), 2);
  const int cellSide = static_cast<int>(16 * unit);
  const int cellX = windowX_ + static_cast<int>(firstX + (position - 22) * 20 * unit) - cellSide / 2;
  const int cellY = windowY_ + firstY - cellSide / 2;
  const qx::test::ScreenPicture cellBefore = shown.Region(cellX, cellY, cellSide, cellSide);
  const int barX = windowX_ + static_cast<int>(wareX + 176 * unit);
  const int barY = windowY_ + static_cast<int>(wareY + 304 * unit);
  const int barW = static_cast<int>(170 * unit), barH = static_cast<int>(26 * unit);
  const qx::test::ScreenPicture moneyBefore = shown.Region(barX, barY, barW, barH);
  qx::test::ScreenPicture paid;
  // Both the money and the cell: a pet or a bar passing behind the windows'
  // edges may touch the money bar's box before the purchase lands.
  const auto moneyChanged = [&](const qx::test::ScreenPicture& p) {
    return p.Region(barX, barY, barW, barH).ChangedShare(moneyBefore, 24) > 0.002;
  };
  const auto itemShown = [&](const qx::test::ScreenPicture& p) {
    return p.Region(cellX, cellY, cellSide, cellSide).ChangedShare(cellBefore, 24) > 0.2;
  };
  driver_->CaptureWhen([&](const qx::test::ScreenPicture& p) { return moneyChanged(p) && itemShown(p); }, kStepLimit,
                       paid);
  const bool changed = moneyChanged(paid);
  paid.WritePng(kCaptureFolder + "/shop-8-bought.png");
  EXPECT_TRUE(changed) << "the inventory's money at " << barX << "," << barY << " never changed after paying " << price
                       << "\n" << Log();
  EXPECT_GT(paid.Region(cellX, cellY, cellSide, cellSide).ChangedShare(cellBefore, 24), 0.2)
      << "the bought item never showed in its inventory cell at " << cellX << "," << cellY << "\n" << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// A press held on the smith is a talk as a quick one is: the hero walks up
// to him and the shop opens, whether the pointer rested there before the
// press or came with it, and the hold walks him nowhere else (a held press
// on the ground walks on to the pointer; one on a figure does not).
struct HeldPressShape {
  const char* name;
  bool pointerComesWithThePress;
};

class EndToEndShopHeldPress : public EndToEndShop, public ::testing::WithParamInterface<HeldPressShape> {};

TEST_P(EndToEndShopHeldPress, AHeldPressOnTheSmithTalksAndWalksNowhereElse) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  // The demo server's notice box greets the hero: it is closed first, so the press is the world's.
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                                "[UI] Escape taken by INTERFACE_MESSAGEBOX"))
      << Log();
  driver_->WaitForNextFrames(4);

  const std::vector<qx::test::ScreenSpot> spots = qx::test::CharactersOnScreen(Log());
  const qx::test::ScreenSpot* smith = nullptr;
  for (const qx::test::ScreenSpot& spot : spots)
    if (spot.key == qx::demo::kSmith.key) smith = &spot;
  ASSERT_NE(smith, nullptr) << "the smith is not on the window\n" << Log();
  const int x = windowX_ + smith->x, y = windowY_ + smith->y;
  const size_t walksBefore = Count("[HERO] walk to ");
  if (GetParam().pointerComesWithThePress) {
    driver_->MoveTo(windowX_ + 4, windowY_ + windowHeight_ / 2);
    driver_->WaitForNextFrames(2);
    driver_->PressLeftAt(x, y);
    driver_->WaitForNextFrames(15);
    driver_->ReleaseLeft();
  } else {
    driver_->MoveTo(x, y);
    driver_->WaitForNextFrames(2);
    driver_->ClickHeld(x, y);
  }
  EXPECT_TRUE(WaitForServerLog("talk to the smith")) << "the held press did not talk\n" << ServerLog() << Log();
  EXPECT_TRUE(WaitForLog("[SHOP] ware at cell 0 on screen at", kStepLimit)) << "no shop opened\n" << Log();
  EXPECT_EQ(Count("[HERO] walk to "), walksBefore) << "the held press walked on the ground\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

INSTANTIATE_TEST_SUITE_P(Shapes, EndToEndShopHeldPress,
                         ::testing::Values(HeldPressShape{"pointer_resting", false},
                                           HeldPressShape{"pointer_with_the_press", true}),
                         [](const ::testing::TestParamInfo<HeldPressShape>& shape) { return std::string(shape.param.name); });

}  // namespace end_to_end_shop_test
