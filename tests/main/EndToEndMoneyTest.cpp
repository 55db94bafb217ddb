// The hero's money and bag, end to end: on the README's road (the javelin
// thrower's coins, the smith's wares and a sale, a drink of the bought
// potions, the vault's items), after every pick-up, purchase, sale, drink,
// vault opening and vault move the zen and the bag's
// cells the client holds are what the demo server holds. The client logs its
// state with [Debug] ItemStateLog=1 ("[ITEMS] zen …; life …; bag …"), the server
// its own after each item request ("hero state: zen …; life …; bag …").
//
// Each price is the item price rules' over the sample table, worked out by
// hand: the tooltip's price line, the chat's money line and the amount the
// server moves are that one number, for a ware, a stack, a +1 ware and a
// sale (a sale writes no chat line: its answer carries the new money).
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/IniFile.h"
#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoVaultKeeper.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_money_test {

using namespace std::chrono_literals;

// The first amount in a text, its groups of three joined by '.' or ','; -1 when none.
long long FirstAmount(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == text.size()) return -1;
  long long amount = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (std::isdigit(static_cast<unsigned char>(c))) amount = amount * 10 + (c - '0');
    else if ((c != '.' && c != ',') || at + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at + 1])))
      break;
  }
  return amount;
}

class EndToEndMoney : public qx::test::EndToEndRun {
 protected:
  EndToEndMoney() : EndToEndRun("money-") {
    // A quiet world: the road times the javelins and counts the hero's life
    // and blows, which the crowd's and Rival's fights would change.
    quietWorld_ = true;
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      qx::test::SetClientConfigValue(folder, "Debug", "ItemStateLog", "1");
    };
  }

  std::string ClientState() const { return qx::test::TextAfterLast(Log(), "[ITEMS] zen "); }
  std::string ServerState() const { return qx::test::TextAfterLast(ServerLog(), "hero state: zen "); }
  size_t ClientStates() const { return Count("[ITEMS] zen "); }
  static long long Zen(const std::string& state) { return FirstAmount(state); }

  // Once the client has logged its state again after the act (more than
  // `before` lines), its last state is the server's last one.
  void ExpectStatesAgree(size_t before, const std::string& after) {
    const auto limit = std::chrono::steady_clock::now() + kStepLimit;
    while (std::chrono::steady_clock::now() < limit &&
           (ClientStates() <= before || ServerState().empty() || ClientState() != ServerState()))
      std::this_thread::sleep_for(20ms);
    EXPECT_GT(ClientStates(), before) << "the client never took an answer after " << after << "\n" << Log();
    EXPECT_EQ(ClientState(), ServerState()) << "after " << after << ": the client's zen and bag against the server's";
  }
  // A point the client logged ("<prefix> X,Y").
  bool Point(const std::string& prefix, int& x, int& y) const {
    const std::string log = Log();
    const size_t at = log.rfind(prefix);
    return at != std::string::npos && std::sscanf(log.c_str() + at + prefix.size(), " %d,%d", &x, &y) == 2;
  }
  // Rests the pointer on the point until the client logs the tooltip's price line of that item; its text.
  std::string PriceLineAt(int x, int y, const std::string& item) {
    const std::string prefix = "[ITEMS] tooltip of " + item + ": ";
    const size_t before = Count(prefix);
    driver_->MoveTo(windowX_ + x, windowY_ + y);
    if (!WaitForMore(prefix, before)) return {};
    return qx::test::TextAfterLast(Log(), prefix);
  }
};

TEST_F(EndToEndMoney, EveryDealOfTheRoadLeavesTheClientsZenAndBagAsTheServerHoldsThem) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The javelin thrower steps in soon and, once dead, stays away; the others stay on their cells.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--log-file", ServerLogPath(), "--javelins-after-ms",
                                            "2000", "--respawn-ms", "600000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ExpectStatesAgree(0, "the world entry");

  // ---- The javelin thrower's coins: a press on them picks them up. ----
  // Once it stands there, a step of the hero has the client log where everyone stands.
  ASSERT_TRUE(WaitForServerLog("monster " + std::to_string(qx::demo::kJavelinThrower.key) + " steps in"))
      << "the javelin thrower never stepped in\n" << ServerLog();
  const size_t settled = Count("[WORLD] hero on screen at");
  ASSERT_TRUE(StartGroundWalk(hero, {{2, 1}, {1, 2}, {-1, 2}, {2, -1}, {-2, 1}}, true)) << Log();
  ASSERT_TRUE(WaitForMore("[WORLD] hero on screen at", settled)) << "the hero never settled\n" << Log();
  qx::test::ScreenSpot target;
  bool found = false;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    if (spot.key == qx::demo::kJavelinThrower.key) target = spot, found = true;
  ASSERT_TRUE(found) << "the javelin thrower is not on the window\n" << Log();
  const std::string dies = "[HERO] target key " + std::to_string(target.key) + " dies";
  ASSERT_TRUE(PressOnUntil(target, [&] { return Count(dies) > 0; })) << "the javelin thrower never died\n" << Log();
  // The server's line names the zen the coins are worth and their key.
  const std::string drops = "monster " + std::to_string(target.key) + " drops " +
                            std::to_string(qx::demo::kCoinValue) + " zen (coins ";
  ASSERT_TRUE(WaitForServerLog(drops)) << ServerLog();
  const unsigned coinKey = static_cast<unsigned>(FirstAmount(qx::test::TextAfterLast(ServerLog(), drops)));
  const std::string coinPrefix = "[WORLD] item key " + std::to_string(coinKey) + " on screen at ";
  ASSERT_TRUE(WaitForLog(coinPrefix, kStepLimit)) << "its coins were never drawn\n" << Log();
  int coinX = 0, coinY = 0;
  const std::string coinLine = qx::test::TextAfterLast(Log(), coinPrefix);
  ASSERT_EQ(std::sscanf(coinLine.c_str(), "%d,%d", &coinX, &coinY), 2) << coinLine;
  EXPECT_EQ(qx::test::TextAfterLast(coinLine, ", named "), "Zen " + std::to_string(qx::demo::kCoinValue)) << "the coins' label";
  // The pointer on them shows their label beside it.
  driver_->MoveTo(windowX_ + coinX, windowY_ + coinY);
  driver_->WaitForNextFrames(3);
  CaptureStep("7-coin-label");
  size_t states = ClientStates();
  const long long zenBeforePickUp = Zen(ClientState());
  // No press on them reaches someone standing near (the quest giver, a monster).
  const size_t walksToCharacters = Count("[HERO] walk up to key "), attacks = Count("[HERO] attack on key ");
  const size_t talks = ServerLogCount("talk to ");
  const std::string picked = "coins " + std::to_string(coinKey) + " picked up";
  const auto pickLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (ServerLog().find(picked) == std::string::npos && std::chrono::steady_clock::now() < pickLimit) {
    const size_t walks = Count("[HERO] walk up to item"), picks = Count("[HERO] pick-up of item");
    driver_->PressLeftAt(windowX_ + coinX, windowY_ + coinY);
    const auto retry = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (Count("[HERO] walk up to item") == walks && Count("[HERO] pick-up of item") == picks &&
           std::chrono::steady_clock::now() < retry)
      std::this_thread::sleep_for(20ms);
    driver_->ReleaseLeft();
    if (WaitForServerLog(picked, kPressAnswerLimit)) break;
  }
  ASSERT_NE(ServerLog().find(picked), std::string::npos)
      << "no press on the coins at " << coinX << "," << coinY << " picked them up\n" << ServerLog() << Log();
  EXPECT_EQ(Count("[HERO] walk up to key "), walksToCharacters) << "a press on the coins went to a character\n" << Log();
  EXPECT_EQ(Count("[HERO] attack on key "), attacks) << "a press on the coins struck a monster\n" << Log();
  EXPECT_EQ(ServerLogCount("talk to "), talks) << "a press on the coins talked to an NPC\n" << ServerLog();
  EXPECT_TRUE(WaitForLog("[ITEMS] chat: +" + std::to_string(qx::demo::kCoinValue) + " Zen obtido", kStepLimit)) << Log();
  ExpectStatesAgree(states, "the pick-up");
  // The server's pick-up line names what it added: the rise of the zen the client shows.
  const std::string added = qx::test::TextAfterLast(ServerLog(), picked + ": +");
  EXPECT_EQ(FirstAmount(added), Zen(ClientState()) - zenBeforePickUp) << "the server's line: " << added;
  EXPECT_EQ(FirstAmount(added), static_cast<long long>(qx::demo::kCoinValue)) << added;

  // ---- The smith's wares, as a table over the price rules. ----
  // After the walk to the coins the smith's feet stand on the chat log's top
  // edge, whose presses are the interface's: the press goes on his body.
  ASSERT_TRUE(TalkToNpc(qx::demo::kSmith.key, "[SHOP] ware at cell 5 on screen at", 0, hero.y - hero.upY))
      << "the shop never opened\n" << Log();
  int ware0X = 0, ware0Y = 0, ware1X = 0, ware1Y = 0, bagX = 0, bagY = 0;
  ASSERT_TRUE(Point("[SHOP] ware at cell 0 on screen at", ware0X, ware0Y)) << Log();
  ASSERT_TRUE(Point("[SHOP] ware at cell 1 on screen at", ware1X, ware1Y)) << Log();
  ASSERT_TRUE(Point("[SHOP] inventory cell 0 on screen at", bagX, bagY)) << Log();
  const double unit = (ware1X - ware0X) / 20.0;
  ASSERT_GT(unit, 0.5) << Log();
  const auto cellPoint = [&](int originX, int originY, int column, int row, int& x, int& y) {
    x = originX + static_cast<int>(column * 20 * unit);
    y = originY + static_cast<int>(row * 20 * unit);
  };
  struct Ware {
    const char* name;
    int cell;
    const char* item;  // type+level at its column,row
    long long price;   // the full price, rounded
  };
  // The inventory's zen lies 176 units right of the first ware and 304 lower.
  const int zenX = windowX_ + ware0X + static_cast<int>(176 * unit), zenY = windowY_ + ware0Y + static_cast<int>(304 * unit);
  const int zenW = static_cast<int>(170 * unit), zenH = static_cast<int>(26 * unit);
  const Ware wares[] = {
      // B 8: (48 × 64 / 8 + 100) × 80 / 100 = 387.
      {"a ware: the bronze shield", 3, "3076+0 at 3,0", 380},
      // Value 10: 100 × 10 / 12 = 83; three potions 3 × 8 × 10.
      {"a stack: three healing potions", 0, "7168+0 at 0,0", 240},
      // B 3 + 6: (49 × 81 / 8 + 100) × 80 / 100 = 476.
      {"a +1 ware: the short sword", 2, "1+1 at 2,0", 470},
  };
  int potionsAt = -1;
  for (const Ware& ware : wares) {
    int x = 0, y = 0;
    cellPoint(ware0X, ware0Y, ware.cell, 0, x, y);
    const std::string line = PriceLineAt(x, y, ware.item);
    EXPECT_EQ(FirstAmount(line), ware.price) << ware.name << ": the tooltip says " << line;
    const std::string bought = "bought shop cell " + std::to_string(ware.cell) + " for ";
    const std::string spent = "[ITEMS] chat: -";
    const size_t chats = Count(spent);
    states = ClientStates();
    const qx::test::ScreenPicture zenBefore = driver_->Capture().Region(zenX, zenY, zenW, zenH);
    ClickUntil(windowX_ + x, windowY_ + y, [&] { return ServerLog().find(bought) != std::string::npos; });
    const std::string server = qx::test::TextAfterLast(ServerLog(), bought);
    ASSERT_FALSE(server.empty()) << ware.name << ": no purchase reached the server\n" << ServerLog();
    EXPECT_EQ(FirstAmount(server), ware.price) << ware.name << ": the server moved " << server;
    ASSERT_TRUE(WaitForMore(spent, chats)) << ware.name << ": no money line in the chat\n" << Log();
    EXPECT_EQ(qx::test::TextAfterLast(Log(), spent), std::to_string(ware.price) + " Zen gasto") << ware.name;
    ExpectStatesAgree(states, ware.name);
    if (ware.cell == 0) std::sscanf(server.c_str(), "%*d zen into position %d", &potionsAt);
    // The tooltip beside the chat's line once the zen drawn has changed, for a person to look at.
    if (ware.cell == 3)
      CaptureStep("8-shop-tooltip-and-chat", [&](const qx::test::ScreenPicture& p) {
        return p.Region(zenX, zenY, zenW, zenH).ChangedShare(zenBefore, 24) > 0.002;
      });
  }

  // ---- A sale: the bag's shield at +1, dropped on the shop. ----
  {
    // A third of 696, 232, less 60 % of its wear (50 of 51): 230.
    int x = 0, y = 0, dropX = 0, dropY = 0;
    cellPoint(bagX, bagY, 0, 1, x, y);
    cellPoint(ware0X, ware0Y, 6, 10, dropX, dropY);
    const std::string line = PriceLineAt(x, y, "3076+1 at 0,1");
    EXPECT_EQ(FirstAmount(line), 230) << "the tooltip says " << line;
    states = ClientStates();
    const long long before = Zen(ClientState());
    const std::string sold = "sold position 30 for ";
    for (int attempt = 0; attempt < 3 && ServerLog().find(sold) == std::string::npos; ++attempt) {
      driver_->Click(windowX_ + x, windowY_ + y);
      driver_->WaitForNextFrames(2);
      driver_->Click(windowX_ + dropX, windowY_ + dropY);
      WaitForServerLog(sold, kPressAnswerLimit);
    }
    const std::string server = qx::test::TextAfterLast(ServerLog(), sold);
    ASSERT_FALSE(server.empty()) << "the sale never reached the server\n" << ServerLog() << Log();
    EXPECT_EQ(FirstAmount(server), 230) << server;
    ExpectStatesAgree(states, "the sale");
    EXPECT_EQ(Zen(ClientState()) - before, 230) << "the zen the client shows after the sale";
  }

  // ---- The bought potions can be drunk: the shop closes with the inventory,
  // the I key opens the inventory alone, where a right click uses an item. ----
  ASSERT_GE(potionsAt, 22) << ServerLog();
  const int rightX = windowX_ + windowWidth_ * 3 / 4, rightW = windowWidth_ / 4 - 4, rightH = windowHeight_ * 2 / 3;
  const qx::test::ScreenPicture withShop = driver_->Capture();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  qx::test::ScreenPicture closed, reopened;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(rightX, windowY_, rightW, rightH)
                   .ChangedShare(withShop.Region(rightX, windowY_, rightW, rightH), 24) > 0.4;
      },
      kStepLimit, closed))
      << "Escape never closed the shop and the inventory\n" << Log();
  ASSERT_TRUE(OpenInventory(closed, reopened)) << "the I key never opened the inventory\n" << Log();
  int potionX = 0, potionY = 0;
  cellPoint(bagX, bagY, (potionsAt - 22) % 8, (potionsAt - 22) / 8, potionX, potionY);
  states = ClientStates();
  const std::string drunk = "item use " + std::to_string(potionsAt) + ": life ";
  EXPECT_TRUE(RepeatUntil(
      [&] {
        driver_->MoveTo(windowX_ + potionX, windowY_ + potionY);
        driver_->WaitForNextFrames(2);
        driver_->RightClick(windowX_ + potionX, windowY_ + potionY);
      },
      [&] { return ServerLog().find(drunk) != std::string::npos; }))
      << "the bought potions were never drunk\n" << ServerLog();
  ExpectStatesAgree(states, "the drink");

  // ---- The vault: it shows the money the deals left, and its items move both ways. ----
  states = ClientStates();
  const std::string opened = "[VAULT] item at position 41 on screen at";
  ASSERT_TRUE(TalkToNpc(qx::demo::kVaultKeeper.key, opened)) << "the vault never opened\n" << Log();
  ExpectStatesAgree(states, "the vault opened");
  CaptureStep("9-vault");
  int orbX = 0, orbY = 0, firstX = 0, firstY = 0;
  ASSERT_TRUE(Point(opened, orbX, orbY)) << Log();
  states = ClientStates();
  EXPECT_TRUE(RepeatUntil([&] { driver_->RightClick(windowX_ + orbX, windowY_ + orbY); },
                          [&] { return ServerLog().find("vault move 2:41 -> 0:") != std::string::npos; }))
      << ServerLog();
  ExpectStatesAgree(states, "the orb out of the vault");
  // The jewels of the bag's second cell into the vault.
  ASSERT_TRUE(Point("[VAULT] inventory cell 0 on screen at", firstX, firstY)) << Log();
  states = ClientStates();
  EXPECT_TRUE(RepeatUntil([&] { driver_->RightClick(windowX_ + firstX + static_cast<int>(20 * unit), windowY_ + firstY); },
                          [&] { return ServerLog().find("vault move 0:23 -> 2:") != std::string::npos; }))
      << ServerLog();
  ExpectStatesAgree(states, "the jewels into the vault");

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_money_test
