// Every entry is a first entry, end to end, on the README's road (the demo
// server runs with setup.sh's options: the duel keeper's room list, the
// friend's greeting and question come a few seconds in, Rival, the event
// NPCs and a crowd stand around, and the entry step closes what came): the
// account's four characters enter in turn through the game menu's "Trocar
// personagem" (its click made in one frame, then held), and after each entry
// A, C, I, F and Tab do what they did at the first one (A opens the master
// skill tree for Brynja, the one hero of a high evolution, and nothing for
// the others), and the main menu's "Personagem" and "Inventário" tiles open
// their windows, a click of each shape; each window is seen on screen and
// closed with Escape. At every arrival on the character screen it shows the
// server's roster from its first frame, with the count the server sent.
// In the valley the boss's board at each entry is the server's: the boss
// with its full life and nobody's damage, never another hero's damage
// handed to the hero who entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/XDisplayDriver.h"
#include "tools/writers/DemoServerIni.h"

namespace end_to_end_character_switch_test {

using qx::test::XDisplayDriver;

constexpr unsigned kMasterSkillTree = 57;

struct Hero {
  int row;
  const char* name;
  int world;
  bool masterTree;  // A opens the master skill tree (a high evolution)
};

std::string Shown(unsigned window) { return "[UI] window " + std::to_string(window) + " shown"; }
std::string Hidden(unsigned window) { return "[UI] window " + std::to_string(window) + " hidden"; }

class EndToEndCharacterSwitch : public qx::test::EndToEndRun {
 protected:
  EndToEndCharacterSwitch() : EndToEndRun("switch-") {}

  // The window the key opens, on screen, then closed with Escape.
  void OpenAndCloseWithKey(const Hero& hero, unsigned long key, const std::string& label, unsigned window) {
    SCOPED_TRACE(std::string(hero.name) + ", " + label);
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(key); }, Shown(window))) << Log();
    driver_->WaitForNextFrames(2);
    ASSERT_NO_FATAL_FAILURE(CaptureStep(std::string(hero.name) + "-" + label));
    ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, Hidden(window))) << Log();
  }

  // The main menu's tile clicked once in the shape; its window on screen,
  // then closed with Escape.
  void OpenAndCloseWithTile(const Hero& hero, const std::string& tile, bool held, unsigned window) {
    SCOPED_TRACE(std::string(hero.name) + ", tile " + tile + (held ? ", held" : ", in one frame"));
    const std::string chosen = "[HUD] main menu tile \"" + tile + "\" chosen";
    const size_t chosenBefore = Count(chosen), shownBefore = Count(Shown(window));
    ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
    int x = 0, y = 0;
    ASSERT_TRUE(MainMenuTile(tile, x, y)) << Log();
    if (held)
      driver_->ClickHeld(x, y);
    else
      driver_->ClickInOneFrame(x, y);
    ASSERT_TRUE(WaitForMore(Shown(window), shownBefore)) << "the tile opened nothing\n" << Log();
    EXPECT_EQ(Count(chosen), chosenBefore + 1) << "one click, one choice";
    driver_->MoveTo(windowX_ + 4, windowY_ + 4);
    driver_->WaitForNextFrames(2);
    ASSERT_NO_FATAL_FAILURE(CaptureStep(std::string(hero.name) + "-tile-" + std::to_string(window)));
    ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, Hidden(window))) << Log();
  }

  // What the character screen drew, frame by frame as the client logs it,
  // is the server's roster: every count is the count of the list the server
  // sent, never the 0 of the roster the world entry released, and at each
  // arrival (the first from the server list, then after every switch) the
  // first card shown is the card of the first character of the list, never
  // the card of the hero who left.
  void ExpectTheRosterShownIsTheServers() {
    const std::string list = "character list sent: ";
    std::string sent = ServerLog();
    ASSERT_NE(sent.rfind(list), std::string::npos) << sent;
    sent = sent.substr(sent.rfind(list) + list.size());
    sent = sent.substr(0, sent.find('\n'));
    size_t names = 1;
    for (size_t at = sent.find(", "); at != std::string::npos; at = sent.find(", ", at + 2)) ++names;
    const std::string count = "| " + std::to_string(names) + "/5\"";
    const std::string firstCard = "> Character card shows " + sent.substr(0, sent.find(", ")) + ":";
    const std::string log = Log();
    bool arrival = true;
    size_t arrivals = 0;
    for (size_t at = 0; at < log.size();) {
      const size_t end = std::min(log.find('\n', at), log.size());
      const std::string line = log.substr(at, end - at);
      at = end + 1;
      if (line.rfind("[NET] Servidor mandou fechar o cliente (F1/02) result=1 ", 0) == 0) arrival = true;
      if (line.rfind("> Character roster shows ", 0) == 0) {
        EXPECT_NE(line.find(count), std::string::npos) << line;
      }
      if (arrival && line.rfind("> Character card shows ", 0) == 0) {
        EXPECT_EQ(line.rfind(firstCard, 0), 0u) << line;
        arrival = false;
        ++arrivals;
      }
    }
    EXPECT_EQ(arrivals, 5u) << "the first entry and four switches";
  }

  // What the keys and the tiles open after this entry.
  void UseTheWindows(const Hero& hero, bool heldFirst) {
    const size_t treesBefore = Count(Shown(kMasterSkillTree));
    if (hero.masterTree) {
      ASSERT_NO_FATAL_FAILURE(OpenAndCloseWithKey(hero, 'a', "A", kMasterSkillTree));
    } else {
      // A hero below a high evolution has no tree: A opens nothing, which
      // the sheet C opens after it shows (the keys are read in order).
      driver_->PressKey('a');
    }
    ASSERT_NO_FATAL_FAILURE(OpenAndCloseWithKey(hero, 'c', "C", 16));
    if (!hero.masterTree) {
      EXPECT_EQ(Count(Shown(kMasterSkillTree)), treesBefore) << "A opened the tree for " << hero.name;
    }
    ASSERT_NO_FATAL_FAILURE(OpenAndCloseWithKey(hero, 'i', "I", 13));
    ASSERT_NO_FATAL_FAILURE(OpenAndCloseWithKey(hero, 'f', "F", 1));
    ASSERT_NO_FATAL_FAILURE(OpenAndCloseWithKey(hero, XDisplayDriver::kTab, "Tab", 72));
    ASSERT_NO_FATAL_FAILURE(OpenAndCloseWithTile(hero, "Personagem", heldFirst, 16));
    ASSERT_NO_FATAL_FAILURE(OpenAndCloseWithTile(hero, "Invent\xC3\xA1rio", !heldFirst, 13));
  }
};

TEST_F(EndToEndCharacterSwitch, EachOfTheFourCharactersEntersAgainWithEveryKeyAndTileAnswering) {
  const Hero halvard{0, "Halvard", 1, false};
  const Hero heroes[] = {{1, "Sigrun", 0, false},
                         {2, qx::test::kDemoBowHeroName, 1, false},
                         {3, qx::test::kDemoMasterHeroName, 1, true},
                         halvard};
  qx::test::HeroScreenPoint point;
  qx::test::ScreenPicture world;
  // The entry step closes what the entry opened: the notice box, the duel
  // keeper's room list (which holds every hot key back while it is open),
  // the friend window and the friend question, up to the game menu.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAs(halvard.row, point, world, {"--wander", "off"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_GT(Count(Hidden(62)), 0u) << "the duel keeper's room list never came and went\n" << Log();
  ASSERT_NO_FATAL_FAILURE(UseTheWindows(halvard, false));

  bool held = false;
  const std::string freshBoard = "[BOSS] board of key 1001: life 90 / 90, damage 0 in 0 rows";
  for (const Hero& hero : heroes) {
    SCOPED_TRACE(hero.name);
    ASSERT_NO_FATAL_FAILURE(SwitchCharacterThroughGameMenu(held));
    ASSERT_TRUE(WaitForServerLog(std::string("back to the character selection"))) << ServerLog();
    const size_t freshBoards = Count(freshBoard);
    ASSERT_NO_FATAL_FAILURE(EnterRowAgain(hero.row, hero.world, std::string(hero.name) + "-world", world));
    ASSERT_TRUE(WaitForServerLog("world entry of " + std::string(hero.name))) << ServerLog();
    // The boss bar and "Top Dano" in the valley show the board the server
    // holds: the boss at its full life, nobody's damage ranked, so a hero who
    // struck nothing is given no one's blows.
    if (hero.world == halvard.world) {
      ASSERT_TRUE(WaitForMore(freshBoard, freshBoards)) << Log();
      EXPECT_EQ(Count(std::string(" (to ") + hero.name + ")."), 0u) << "a ranking shown to him\n" << Log();
    }
    ASSERT_NO_FATAL_FAILURE(UseTheWindows(hero, held));
    held = !held;
  }
  ASSERT_NO_FATAL_FAILURE(ExpectTheRosterShownIsTheServers());
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_character_switch_test
