// The hero who leaves the world for the character selection and comes back,
// end to end, on the README's road (the javelin thrower in, the friend's
// greeting, which makes him his guild's master and brings her party): after
// a potion drunk and a throw's blow, the party window's row of the hero
// shows the life the HUD and the server hold; the game menu's "Trocar
// personagem" takes him to the character scene, where the card names him the
// guild's master ("Guild Mestre") and no blow reaches him; chosen again, he
// stands in the world with the money, bag and life he left with, the
// client's state line ("[ITEMS] zen …; life …; bag …") reading as the demo
// server's ("hero state: zen …; life …; bag …").
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tests/support/XDisplayDriver.h"
#include "tools/demo/DemoSocial.h"
#include "tools/writers/DemoHeroBuilds.h"
#include "tools/writers/HeroStateFrameWriter.h"

namespace end_to_end_re_entry_test {

using namespace std::chrono_literals;
using qx::test::XDisplayDriver;

// The life in the last line of the log that holds one of the heads and a
// "life N" after it; -1 when none does.
int LastLife(const std::string& log, const std::vector<std::string>& heads) {
  std::istringstream lines(log);
  std::string line;
  int life = -1;
  while (std::getline(lines, line)) {
    for (const std::string& head : heads) {
      const size_t at = line.find(head);
      if (at == std::string::npos) continue;
      const size_t word = line.find("life ", at + head.size());
      if (word != std::string::npos) life = std::atoi(line.c_str() + word + 5);
    }
  }
  return life;
}

class EndToEndReEntry : public qx::test::EndToEndRun {
 protected:
  EndToEndReEntry() : EndToEndRun("reentry-") {
    // A quiet world: the road times the entry's greeting and friend question
    // itself, and setup.sh's openings would come between its steps.
    quietWorld_ = true;
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::test::SwitchOnItemStateLog(folder); };
  }
  // The hero's life as the HUD shows it (the client's last state or blow line) and as the server holds it.
  int ClientLife() const { return LastLife(Log(), {"[ITEMS] zen ", "[DAMAGE] the hero takes "}); }
  int ServerLife() const { return LastLife(ServerLog(), {"hero state: zen ", "the hero takes ", "item use "}); }
  // Polls the client's own log until `done` holds; false when the step limit ends first.
  bool WaitUntil(const std::function<bool()>& done) const {
    const auto end = std::chrono::steady_clock::now() + kStepLimit;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }
  bool BagsAgree(const std::string& part, std::string& client, std::string& server) {
    return qx::test::WaitForBagsToAgree([this] { return Log(); }, [this] { return ServerLog(); }, part, kStepLimit,
                                        client, server);
  }
  // The text of the log after the last `from` line (all of it when there is none).
  static std::string After(const std::string& log, const std::string& from) {
    const size_t at = log.rfind(from);
    return at == std::string::npos ? log : log.substr(at);
  }
  static size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
};

TEST_F(EndToEndReEntry, TheHeroComesBackAsHeLeftAndTheCardAndPartyShowWhatTheServerHolds) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--log-file", ServerLogPath(), "--wander", "off", "--javelins-after-ms",
                                            "1000", "--greet-after-ms", "1500", "--friend-request-after-ms", "0"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForServerLog("Halvard is the master of Aurora")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[GUILD] hero in guild", kStepLimit)) << Log();

  // Q drinks a healing potion: the pile of twelve at the bag's first place is one less on both sides.
  const std::string drink = "[HUD] item key Q uses inventory item";
  ASSERT_TRUE(RepeatUntil([&] { driver_->PressKey('q'); }, [&] { return Count(drink) > 0; })) << Log();
  std::string client, server;
  ASSERT_TRUE(BagsAgree(" 22:7168+0/11 ", client, server)) << "client: " << client << "\nserver: " << server;

  // A throw that hurts (most miss): the HUD's life below its maximum, as the server's.
  ASSERT_TRUE(WaitUntil([&] {
    const int life = ClientLife();
    return life > 0 && life < static_cast<int>(qx::test::DemoRosterHeroBuild("Halvard").maxLife) && life == ServerLife();
  })) << "no throw hurt the hero\n" << Log() << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-hurt"));

  // P: the party window's row of the hero shows the life the HUD and the server hold.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float left = ui.virtualWidth - 190.0f;
  const size_t opened = Count("[PARTY] party window opened");
  ASSERT_TRUE(RepeatUntil([&] { driver_->PressKey('p'); }, [&] { return Count("[PARTY] party window opened") > opened; }))
      << Log();
  const std::string level = "\"Lv " + std::to_string(qx::demo::kDemoPartyLevel) + "\"";
  std::string row;
  ASSERT_TRUE(WaitUntil([&] {
    const int life = ClientLife();
    // The window groups the thousands.
    const auto grouped = [](uint32_t n) {
      std::string digits = std::to_string(n);
      for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
      return digits;
    };
    row = "Halvard at " + level + " with \"" + grouped(static_cast<uint32_t>(life)) + " / " +
          grouped(qx::test::DemoRosterHeroBuild("Halvard").maxLife) + "\"";
    return life > 0 && life == ServerLife() && LastLineWith("[PARTY] party window shows ").find(row) != std::string::npos;
  })) << "the hero's row: " << LastLineWith("[PARTY] party window shows ") << "\nHUD life " << ClientLife()
      << ", server life " << ServerLife();
  EXPECT_NE(LastLineWith("[PARTY] party window shows ").find(std::string(qx::demo::kDemoFriendName) + " at " + level +
                                                              " with \"70 / 100\""),
            std::string::npos)
      << LastLineWith("[PARTY] party window shows ");
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-party-window", WindowShownAt(px(left), 0, px(190), py(429))));
  // Escape closes it: its column shows the world again.
  driver_->PressKey(XDisplayDriver::kEscape);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-party-window-closed", WindowShownAt(px(left), 0, px(190), py(429))));

  // Escape's game menu, "Trocar personagem": back to the character scene.
  constexpr char kCharacterScene[] = "> Character scene init success.";
  const size_t scenes = Count(kCharacterScene);
  ASSERT_NO_FATAL_FAILURE(SwitchCharacterThroughGameMenu(false));
  ASSERT_TRUE(WaitForServerLog("logout of Halvard: back to the character selection")) << ServerLog();
  const int leftWith = ServerLife();
  ASSERT_TRUE(WaitUntil([&] { return Count(kCharacterScene) > scenes; })) << Log();

  // The card of the roster's first character names him the guild's master, as the roster the server sent.
  constexpr char kCard[] = "> Character card shows Halvard: ";
  ASSERT_TRUE(WaitUntil([&] { return After(Log(), kCharacterScene).find(kCard) != std::string::npos; })) << Log();
  const std::string card = LastLineWith(kCard);
  EXPECT_NE(card.find("Guild Mestre"), std::string::npos) << card;
  EXPECT_EQ(card.find("Nenhuma"), std::string::npos) << card;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-character-scene-again"));

  // Chosen again, he enters.
  ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
  const size_t states = Count("[ITEMS] zen "), entered = Count("[WORLD] entered world 1 at");
  ASSERT_TRUE(RepeatUntil([&] { driver_->PressKey(XDisplayDriver::kReturn); },
                          [&] { return ServerLogCount("world entered by") > 1; }))
      << Log() << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-loading-again"));
  // Nobody struck him between the logout and the entry.
  const std::string away = After(ServerLog(), "logout of Halvard: back to the character selection");
  EXPECT_EQ(Occurrences(away.substr(0, away.find("world entered by")), "the hero takes"), 0u) << away;
  EXPECT_EQ(Occurrences(After(Log(), kCharacterScene).substr(0, After(Log(), kCharacterScene).find("[WORLD] entered world")),
                        "[DAMAGE] the hero takes"),
            0u)
      << Log();

  // The client's state line after the entry is the server's: the money, the
  // pile one less and the life he left with.
  ASSERT_TRUE(WaitUntil([&] { return Count("[ITEMS] zen ") > states; })) << Log();
  ASSERT_TRUE(BagsAgree(" 22:7168+0/11 ", client, server)) << "client: " << client << "\nserver: " << server;
  EXPECT_NE(server.find("; life " + std::to_string(leftWith) + "/" + std::to_string(qx::test::DemoRosterHeroBuild("Halvard").maxLife) + "; "), std::string::npos)
      << "the life he left with, " << leftWith << ": " << server;
  ASSERT_TRUE(WaitUntil([&] { return Count("[WORLD] entered world 1 at") > entered; })) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("11-world-again"));

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}


}  // namespace end_to_end_re_entry_test
