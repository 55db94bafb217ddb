// The devil square's and blood castle's entry windows over a bracket source
// and recording services: the opening locks every level but the hero's,
// captions the first seven or eight brackets and asks the server to close
// its NPC window; the entry looks for the event's tickets in their order and
// sends the entry (its bytes read at the sent-request capture) or shows the
// no-ticket box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "text/GlobalText.h"
#include "ui/events/EventEntryWindows.h"

namespace qx::ui::events {
namespace event_entry_windows_test {

// Answers with the same records and the same hero bracket whichever list is asked for, and keeps
// the questions so that a test can check them.
class FixedBrackets final : public IEntryBracketSource {
 public:
  std::vector<network::BracketRecord> Brackets(int list) override {
    // lists grows with each request while asked holds just the latest one, so comparing the whole
    // of lists after one opening also proves that the records were fetched once.
    lists.push_back(list);
    return brackets;
  }
  int FindHeroBracket(int, int level, int resets, bool secondEvolution) override {
    asked = {level, resets, secondEvolution ? 1 : 0};
    return hero;
  }
  std::vector<network::BracketRecord> brackets;
  int hero = -1;
  std::vector<int> lists;
  std::vector<int> asked;
};

// Requests, boxes, hides and sounds share one log, so comparing it checks their order too; the
// ticket searches go to a list of their own.
class RecordingEntryServices final : public IEventEntryWindowServices {
 public:
  int HeroLevel() override { return 120; }
  int HeroResets() override { return 2; }
  bool HeroHasSecondEvolution() override { return true; }
  // Level -1 accepts a ticket of any level, and the first match in the order of tickets wins. With
  // {6674, 2, 12} and {6703, 0, 30} carried, 6674/4 gives -1 and 6703/-1 gives position 30.
  int FindItemIndex(int type, int level) override {
    searches.push_back(std::to_string(type) + "/" + std::to_string(level));
    for (const Ticket& t : tickets)
      if (t.type == type && (level == -1 || t.level == level)) return t.position;
    return -1;
  }
  void SendCloseWindow() override { log.push_back("close window request"); }
  void SendBloodCastleEnter(int eventLevel, int position) override {
    log.push_back("enter " + std::to_string(eventLevel) + " " + std::to_string(position));
  }
  void SendDevilSquareEnter(int eventLevel, int position) override {
    log.push_back("square " + std::to_string(eventLevel) + " " + std::to_string(position));
  }
  void ShowMessage(const std::string& line) override { log.push_back("box " + line); }
  void HideWindow(unsigned id) override { log.push_back("hide " + std::to_string(id)); }
  void PlaySound(int id) override { log.push_back("sound " + std::to_string(id)); }

  struct Ticket {
    int type, level, position;
  };
  std::vector<Ticket> tickets;
  std::vector<std::string> searches;
  std::vector<std::string> log;
};

// Puts the two recorders behind the windows' global hooks for the length of one test.
class EventEntryWindowsTest : public kittest::KitFixture {
 protected:
  EventEntryWindowsTest() {
    SetEntryBracketSource(&source);
    SetEventEntryWindowServices(&services);
    text::SetGlobalText(kBloodCastleTitleText, "Castle");
    text::SetGlobalText(kNoEntryTicketText, "no ticket");
    text::SetGlobalText(kDevilSquareTitleText, "Square");
    text::SetGlobalText(kNoDevilSquareTicketText, "no square ticket");
    // Nine records, one more than the castle has buttons and two more than the square. Record i
    // spans 15 + 80i to 80 + 80i, so record 0 reads 15~80 and record 7 reads 575~640.
    for (int i = 0; i < 9; ++i) source.brackets.push_back({0, 15 + 80 * i, 80 + 80 * i, static_cast<uint32_t>(i)});
    source.brackets[7].flags = network::kBracketCountsResets;
  }
  // The hooks point at members of this fixture, so they are cleared here, before those members are
  // destroyed.
  ~EventEntryWindowsTest() override {
    SetEntryBracketSource(nullptr);
    SetEventEntryWindowServices(nullptr);
    text::ClearGlobalTexts();
  }
  FixedBrackets source;
  RecordingEntryServices services;
  CNewUIEnterBloodCastle window;
};

TEST_F(EventEntryWindowsTest, OpeningEnablesOnlyTheHerosBracket) {
  source.hero = 2;
  window.OpeningProcess();
  EXPECT_EQ(services.log, (std::vector<std::string>{"close window request"}));
  EXPECT_EQ(source.lists, (std::vector<int>{kBloodCastleBracketList}));
  EXPECT_EQ(source.asked, (std::vector<int>{120, 2, 1})) << "level, resets and the second evolution of the hero";
  EXPECT_EQ(window.HeroBracket(), 2);
  for (int i = 0; i < kBloodCastleEntryButtons; ++i)
    EXPECT_EQ(window.LevelButton(i).GetNameColor(), i == 2 ? kBracketActiveColour : kBracketLockedColour) << i;
  EXPECT_EQ(window.LevelButton(0).GetName(), "Castle 1 (Nível 15~80)");
  EXPECT_EQ(window.LevelButton(7).GetName(), "Castle 8 (Resets 575~640)") << "a range that counts resets";

  source.hero = 8;
  window.OpeningProcess();
  EXPECT_EQ(window.HeroBracket(), -1) << "the ninth record has no button";
  for (int i = 0; i < kBloodCastleEntryButtons; ++i) EXPECT_EQ(window.LevelButton(i).GetNameColor(), kBracketLockedColour);

  SetEntryBracketSource(nullptr);
  window.OpeningProcess();
  EXPECT_EQ(window.HeroBracket(), -1) << "no list from the server yet";
  // The openings above logged their close-window requests, which would hide whether the entry sent
  // anything.
  services.log.clear();
  window.EnterHeroBracket();
  EXPECT_TRUE(services.log.empty()) << "no bracket: nothing is sent";
}

// The any-level ticket is the fallback: hero bracket 3 looks for 6674 at level 3 + 1 = 4 and turns
// to 6703 with level -1 when that fails. The services still receive the 0-based 3; the + 1 of the
// request is added behind them.
TEST_F(EventEntryWindowsTest, TicketsAreSearchedInOrderAndTheEntrySentOrRefused) {
  struct Case {
    const char* why;
    std::vector<RecordingEntryServices::Ticket> tickets;
    std::vector<std::string> searches;
    std::string sent;
  };
  const Case cases[] = {
      {"the castle ticket of the level (event level 3 + 1)", {{6674, 4, 12}, {6703, 0, 30}}, {"6674/4"}, "enter 3 12"},
      {"a castle ticket of another level gives way to the any-level ticket",
       {{6674, 2, 12}, {6703, 0, 30}},
       {"6674/4", "6703/-1"},
       "enter 3 30"},
      {"no ticket: the box, nothing sent", {{6674, 2, 12}}, {"6674/4", "6703/-1"}, "box no ticket"},
  };
  source.hero = 3;
  for (const Case& c : cases) {
    window.OpeningProcess();
    // The opening's own close-window request has to go before the log is compared.
    services.log.clear();
    services.searches.clear();
    services.tickets = c.tickets;
    window.EnterHeroBracket();
    EXPECT_EQ(services.searches, c.searches) << c.why;
    EXPECT_EQ(services.log, (std::vector<std::string>{c.sent, "hide 20"})) << c.why;
  }
}

TEST_F(EventEntryWindowsTest, TheSquareHasSevenLevelsItsOwnTicketsAndA0BasedRequest) {
  CNewUIDevilSquareEnter square;
  source.hero = 7;
  square.OpeningProcess();
  EXPECT_EQ(source.lists.back(), kDevilSquareBracketList);
  EXPECT_EQ(square.HeroBracket(), -1) << "the eighth record has no button in the square";
  EXPECT_EQ(square.LevelButton(6).GetName(), "Square 7 (Nível 495~560)");
  EXPECT_EQ(square.LevelButton(7).GetName(), "") << "no eighth caption";

  struct Case {
    const char* why;
    int hero;
    std::vector<RecordingEntryServices::Ticket> tickets;
    std::vector<std::string> searches;
    std::string sent;
  };
  // Bracket 2 looks for 7187 at level 0, then at 2 + 1 = 3, then for 6702 at any level. In the
  // first case the level-3 ticket lies first in the list, yet position 12 is sent because level 0
  // is asked for first.
  const Case cases[] = {
      {"a level-0 ticket first, whatever else is carried", 2, {{7187, 3, 14}, {7187, 0, 12}, {6702, 0, 30}},
       {"7187/0"}, "square 2 12"},
      {"then the ticket of the bracket's level", 2, {{7187, 3, 14}, {6702, 0, 30}}, {"7187/0", "7187/3"},
       "square 2 14"},
      {"then the any-level ticket; the first bracket sends 0, not 1", 0, {{6702, 5, 30}},
       {"7187/0", "7187/1", "6702/-1"}, "square 0 30"},
      {"none: the square's box", 0, {}, {"7187/0", "7187/1", "6702/-1"}, "box no square ticket"},
  };
  for (const Case& c : cases) {
    // The window takes the hero's bracket at its opening, so hero is set before it.
    source.hero = c.hero;
    square.OpeningProcess();
    services.log.clear();
    services.searches.clear();
    services.tickets = c.tickets;
    square.EnterHeroBracket();
    EXPECT_EQ(services.searches, c.searches) << c.why;
    EXPECT_EQ(services.log, (std::vector<std::string>{c.sent, "hide 19"})) << c.why;
  }
}

// Services whose every ticket lies at bag position 12 and that send the
// entries themselves; the close-window request and the boxes stay quiet.
class TicketAtTwelve final : public IEventEntryWindowServices {
 public:
  // The two send methods are not overridden here, so the interface's own versions run and their
  // requests reach the capture.
  int FindItemIndex(int, int) override { return 12; }
  void SendCloseWindow() override {}
  void ShowMessage(const std::string&) override {}
  void HideWindow(unsigned) override {}
  void PlaySound(int) override {}
};

// The entries as the server reads them: the castle's level + 1 and the
// ticket's bag position + 22, the square's 0-based level and the same slot.
TEST_F(EventEntryWindowsTest, TheEntriesLeaveWithTheLevelAndTheTicketsServerSlot) {
  uitest::SentRequestCapture capture;
  TicketAtTwelve sending;
  SetEventEntryWindowServices(&sending);
  source.hero = 3;
  window.OpeningProcess();
  window.EnterHeroBracket();
  CNewUIDevilSquareEnter square;
  square.OpeningProcess();
  square.EnterHeroBracket();
  // Bracket 3 and position 12 give 3 + 1 = 4 and 12 + 22 = 34 for the castle, and 3 unchanged with
  // the same 34 for the square.
  EXPECT_EQ(capture.Sent(), (std::vector<std::vector<uint8_t>>{{0x9A, 4, 34}, {0x90, 3, 34}}));
}

// The level buttons follow each other every 33 units from y 125. A click is a press and then a
// release over the button, so each of the two gets an UpdateMouseEvent of its own.
TEST_F(EventEntryWindowsTest, AClickOnTheHerosLevelEntersAndEscapeCloses) {
  window.SetPos(834, 0);
  source.hero = 1;
  services.tickets = {{6703, 0, 5}};
  window.OpeningProcess();
  services.log.clear();
  MoveMouse(834 + 6 + 90, 125 + 33 * 0 + 10);  // over the locked first level
  LeftFrame(true);
  window.UpdateMouseEvent();
  LeftFrame(false);
  window.UpdateMouseEvent();
  EXPECT_TRUE(services.log.empty()) << "a locked level takes no click";
  LeftFrame(false);  // the release is over

  // The second row starts at 125 + 33 = 158 and is the one that hero bracket 1 unlocked. No 6674
  // is carried, so the any-level 6703 at position 5 is sent.
  MoveMouse(834 + 6 + 90, 125 + 33 * 1 + 10);
  window.UpdateMouseEvent();
  LeftFrame(true);
  window.UpdateMouseEvent();
  LeftFrame(false);
  window.UpdateMouseEvent();
  EXPECT_EQ(services.log, (std::vector<std::string>{"enter 1 5", "hide 20"}));

  services.log.clear();
  window.Show(true);
  // With the key table zeroed first, the Escape key 0x1B counts as newly pressed once
  // UpdateKeyStates has run.
  GetKeyStateTable().fill(0);
  client::GetInputState().SetKey(0x1B, true);
  UpdateKeyStates();
  EXPECT_FALSE(window.UpdateKeyEvent());
  EXPECT_EQ(services.log, (std::vector<std::string>{"hide 20", "sound 25"}));
}

TEST_F(EventEntryWindowsTest, TheSquareWindowKeepsItsGapToTheRightEdgeAndTakesClicksOnItsFrame) {
  CNewUIDevilSquareEnter square;
  const int width = static_cast<int>(client::GetScreenWidth());
  struct Case {
    int oldWidth;
    int x;
  };
  // What is kept is the gap to the right edge, not x. The second case starts at (width - 200) -
  // 190 = width - 390 and moves 200 to width - 190. The third starts at the same x on a screen of
  // width - 100, a gap of 290, and moves 100 to width - 290.
  for (const Case& c : {Case{width, width - 190}, Case{width - 200, width - 190}, Case{width - 100, width - 290}}) {
    SCOPED_TRACE(c.oldWidth);
    // Placed 190 from the right edge of a screen of the old width.
    square.SetPos(c.oldWidth - 190 - (c.x == width - 290 ? 100 : 0), 0);
    square.Rescale(c.oldWidth, 480);
    EXPECT_EQ(square.X(), c.x);
    EXPECT_EQ(square.Y(), 0);
    // The close button moved with the window.
    services.log.clear();
    // The point lies 18 and 14 units inside a button whose corner is at 13, 392 of the window, so
    // after a move it would miss a button left at the old place.
    MoveMouse(static_cast<float>(c.x + 13 + 18), 392 + 14);
    square.UpdateMouseEvent();
    LeftFrame(true);
    square.UpdateMouseEvent();
    LeftFrame(false);
    EXPECT_FALSE(square.UpdateMouseEvent());
    EXPECT_EQ(services.log, (std::vector<std::string>{"hide 19"}));
    LeftFrame(false);
  }
  services.log.clear();
  MoveMouse(static_cast<float>(square.X() + 100), 100);  // the frame, no button
  LeftFrame(true);
  EXPECT_FALSE(square.UpdateMouseEvent()) << "a click inside is taken";
  LeftFrame(false);
  EXPECT_TRUE(services.log.empty());
  // Five units left of the frame the update returns true, which leaves the mouse to whatever lies
  // behind.
  MoveMouse(static_cast<float>(square.X() - 5), 100);
  EXPECT_TRUE(square.UpdateMouseEvent());
  EXPECT_EQ(square.GetLayerDepth(), 4.0f);
}

}  // namespace event_entry_windows_test
}  // namespace qx::ui::events
