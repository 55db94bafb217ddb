// The mix expansion, end to end: in the small world of a demo server whose
// monsters stay on their cells, a press on the craftsman walks the hero up to
// talk; the server's answer opens the mix expansion beside the inventory with
// its two recipes. A click on the first recipe asks for its materials, the
// shield and the jewels carried from the inventory go into the box, and the
// mix button sends the mix, which the server answers with the shield one
// level higher in the refilled box. A click on the result's row and a right
// click take it into the bag, the recipe's cost leaves the zen, the bag and
// the money agree with the server's after each step, Escape closes the empty window, and the hero walks again.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_mix_expansion_test {

class EndToEndMixExpansion : public qx::test::EndToEndRun {
 protected:
  EndToEndMixExpansion() : EndToEndRun("mixexp-") {
    // The client's bag and money lines, which the run holds against the server's.
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::test::SwitchOnItemStateLog(folder); };
  }

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  bool Place(const std::string& what, int& x, int& y) const {
    return LoggedPlace("[MIX] expansion " + what + " on screen at ", x, y);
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
  bool ServerSaid(const std::string& line) const { return ServerLog().find(line) != std::string::npos; }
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
        [&] { return ServerSaid(serverLine); });
  }
};

TEST_F(EndToEndMixExpansion, TheCraftsmanOpensTheMixExpansionAndMixesTheFirstRecipe) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  ASSERT_TRUE(TalkToNpc(qx::demo::kCraftsman.key, "[MIX] expansion recipe row 0 on screen at"))
      << "the mix expansion never got its recipes\n" << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the craftsman: the mix expansion opens with 2 recipes")) << ServerLog();
  int rowX = 0, rowY = 0, boxX = 0, boxY = 0, buttonX = 0, buttonY = 0, invX = 0, invY = 0, nextX = 0, nextY = 0;
  ASSERT_TRUE(Place("recipe row 0", rowX, rowY) && Place("box", boxX, boxY) && Place("mix button", buttonX, buttonY) &&
              Place("inventory cell 0", invX, invY) && Place("inventory cell 1", nextX, nextY))
      << Log();
  const double unit = (nextX - invX) / 20.0;
  ASSERT_GT(unit, 0.5) << Log();
  // The recipe list and the tips above it, once the window's plum back shows
  // left of the box, inside the thin side border (the box's middle is 80
  // units right of the window's edge).
  CaptureStep("7-recipes", [&](const qx::test::ScreenPicture& p) {
    const int left = windowX_ + boxX - static_cast<int>(76 * unit), top = windowY_ + boxY - static_cast<int>(60 * unit);
    int red = 0, all = 0;
    for (int y = top; y < top + static_cast<int>(40 * unit); ++y)
      for (int x = left; x < left + static_cast<int>(8 * unit); ++x, ++all) {
        const uint8_t* c = &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4];
        red += c[0] > 110 && c[1] < 90 && c[2] < c[0] ? 1 : 0;
      }
    return all > 0 && red * 10 > all * 6;
  });

  const auto detailed = [this] { return Count("[MIX] recipe details: 2 material(s)") > 0; };
  ASSERT_TRUE(ClickUntil(rowX, rowY, detailed)) << "the first recipe's materials never came\n" << Log();
  EXPECT_TRUE(ServerSaid("mix expansion recipe 1: 2 materials")) << ServerLog();
  CaptureStep("8-materials");

  // The 2 x 2 shield lies at inventory cell 8 (wire position 30), the jewels at cell 1 (23).
  const int shieldX = invX + static_cast<int>(10 * unit), shieldY = invY + static_cast<int>(30 * unit);
  ASSERT_TRUE(Carry(shieldX, shieldY, boxX, boxY, "mix expansion move 0:30 -> 23:0: accepted")) << ServerLog() << Log();
  ASSERT_TRUE(Carry(nextX, nextY, boxX, boxY, "mix expansion move 0:23 -> 23:1: accepted")) << ServerLog() << Log();
  CaptureStep("9-boxed");

  const auto mixed = [this] { return ServerSaid("mix expansion mix of recipe 1: the shield goes up to level 2"); };
  ASSERT_TRUE(ClickUntil(buttonX, buttonY, mixed)) << ServerLog() << Log();
  ASSERT_TRUE(WaitForLog("[MIX] box contents: 1 item(s)", kStepLimit)) << Log();
  CaptureStep("10-mixed");

  // The bag the screen shows is the server's: the shield and the jewels left it for the box.
  std::string client, server;
  EXPECT_TRUE(BagsAgree("; bag", client, server)) << "client: " << client << "\nserver: " << server;
  EXPECT_EQ(client.find(" 30:"), std::string::npos) << client;
  // The recipe's cost the window showed left the zen, on the client as on the server.
  EXPECT_TRUE(ServerSaid("the shield goes up to level 2 for 100000 zen")) << ServerLog();
  EXPECT_TRUE(BagsAgree("zen " + std::to_string(qx::demo::kHeroMoney - 100000) + "; life ", client, server))
      << "client: " << client << "\nserver: " << server;

  // The result's row (the box's first) is chosen by a click; a right click
  // on it takes the result into the first free place of the bag.
  const std::string takeOut = "mix expansion move 23:0 -> 0:";
  ASSERT_TRUE(RepeatUntil(
      [&] {
        ClickAt(boxX, boxY);
        driver_->MoveTo(windowX_ + boxX, windowY_ + boxY);
        driver_->RightClick(windowX_ + boxX, windowY_ + boxY);
        driver_->WaitForNextFrames(2);
      },
      [&] { return ServerSaid(takeOut); }))
      << "the result never left the box\n" << ServerLog() << Log();
  const std::string moved = qx::test::TextAfterLast(ServerLog(), takeOut);
  EXPECT_NE(moved.find(": accepted"), std::string::npos) << ServerLog();
  EXPECT_TRUE(BagsAgree(":3076+2/50", client, server)) << "client: " << client << "\nserver: " << server;
  ASSERT_TRUE(WaitForLog("[MIX] box contents: 1 item(s)", kStepLimit)) << Log();
  CaptureStep("11-taken-out");

  // The empty window closes on Escape, and the server hears it close.
  EXPECT_TRUE(RepeatUntil([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                          [&] { return ServerSaid("mix expansion closed: the box holds 0 items"); }))
      << "the emptied mix expansion never closed\n" << ServerLog() << Log();

  // The hero walks again on a press on open ground.
  EXPECT_TRUE(HeroWalksToAnotherCell(hero)) << "the hero no longer walks after the mix\n" << ServerLog() << Log();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_mix_expansion_test
