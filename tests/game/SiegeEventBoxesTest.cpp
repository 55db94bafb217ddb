// The boxes the castle siege's and the event maps' answers raise, with the
// client's answer services behind them: the crown, switch and seal notices
// (their lines and the time after which they close themselves), the gate
// keeper's refusal, the Razoz Udezov entry-time question, the altar
// contract's answers and the Zidoze Dovadudi notices, and what their
// buttons send.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "game/CastleDuelAnswerServiceRegistration.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/EventEntryRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/PeerFrames.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/ItemMessageBoxes.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/boxes/EventMapMsgBoxes.h"
#include "ui/boxes/SiegeMsgBoxes.h"
#include "net/requests/CastleRequests.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"
#include "world/character/CharacterClasses.h"

namespace qx::game {
namespace siege_event_boxes_test {

using network::testing::Bytes;
using network::testing::RemoveRequestFilter;

// The head lands at index 2 of the frame, behind the type and length bytes, which is where
// Dispatch reads it.
Bytes Frame(uint8_t head, const Bytes& data) { return test::MakeC1Frame(head, data); }

// Reads the texts of either kind of box and leaves the colours out. A null box or one of another
// type gives an empty list, because the casts then yield null, so a comparison with expected lines
// fails instead of crashing.
std::vector<std::string> LinesOf(ui::CNewUIMessageBoxBase* box) {
  std::vector<std::string> lines;
  if (auto* common = dynamic_cast<ui::CNewUICommonMessageBox*>(box))
    for (const auto& line : common->Lines()) lines.push_back(line.text);
  if (auto* progress = dynamic_cast<ui::CProgressMsgBox*>(box))
    for (const auto& line : progress->Lines()) lines.push_back(line.text);
  return lines;
}

// The boxes read the hero, the attributes and the active map through globals. The fixture points
// the first two at its own members, keeps the old values, and drives time through a clock that
// moves only in Advance.
class SiegeEventBoxesTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    RegisterCastleDuelAnswerServices();
    ASSERT_TRUE(Manager().Create(&windows_));
    // Every text becomes "t" and its number, so an expected line such as "t1484" says directly
    // which text the box must pick.
    for (int n = 0; n < 4000; ++n) text::SetGlobalText(n, "t" + std::to_string(n));
    // These two need format places to show their values: 1980 joins a line and its seconds, as in
    // "t1491 (12)", and 2799 takes the minutes, as in "3 min".
    text::SetGlobalText(1980, "%s (%d)");
    text::SetGlobalText(2799, "%d min");
    keptAttribute_ = assets::CharacterAttr;
    assets::CharacterAttr = &attribute_;
    keptHero_ = world::Hero;
    hero_.Initialize();
    world::Hero = &hero_;
    keptWorld_ = world::GetMapManager().WorldActive;
    ui::GetAltarDialogState() = {};
    // Takes away whatever was sent during the setup, so that a test finds only its own requests.
    TakeSentFrames();
  }
  // The globals must get their old pointers back here, since hero_ and attribute_ are destroyed
  // with the fixture. The manager is released first because it outlives the test while windows_,
  // which it was created with, does not.
  void TearDown() override {
    Manager().Release();
    world::SetRirUrazState(0, 0);
    world::GetMapManager().WorldActive = keptWorld_;
    world::Hero = keptHero_;
    assets::CharacterAttr = keptAttribute_;
    ui::GetAltarDialogState() = {};
    SentRequestTest::TearDown();
  }
  static ui::CNewUIMessageBoxMng& Manager() { return ui::CNewUIMessageBoxMng::GetInstance(); }
  static ui::CNewUIMessageBoxBase* Top() { return Manager().GetTopBox(); }
  static void Dispatch(const Bytes& frame) {
    network::DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
  }
  // A button of the top box, then the manager's pass that acts on it and
  // the next one, which takes the box away.
  static void Press(uint32_t event) {
    Manager().PostMsg(Top(), event);
    Manager().Update();
    Manager().Update();
  }
  // Moves the clock only. A box whose time is over stays until the next Update of the manager.
  void Advance(double ms) { clock_.nowMs += ms; }
  // The sent requests as [head, data...] without the filter.
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> bodies;
    for (const test::PeerFrame& frame : TakeSentFrames()) bodies.push_back(RemoveRequestFilter(frame.body, 3));
    return bodies;
  }

  ui::CNewUIObjManager windows_;
  assets::CharacterAttribute attribute_{};
  assets::CharacterAttribute* keptAttribute_ = nullptr;
  world::CHARACTER hero_{};
  world::CHARACTER* keptHero_ = nullptr;
  int keptWorld_ = 0;
};

TEST_F(SiegeEventBoxesTest, CrownAndSealNoticesShowTheirLineLetTheMouseThroughAndCloseAfterThreeSeconds) {
  struct Case {
    const char* name;
    Bytes frame;
    std::vector<std::string> lines;
  };
  const Bytes key = {0x01, 0x42};  // switch key 322
  // The second data byte after 0x15 is the result that selects the text. In the failed case the
  // last four bytes are the elapsed time, low byte first: E0 2E 00 00 is 0x2EE0, which is 12000 ms
  // and shows as 12.
  const Case cases[] = {
      {"switch released", Frame(0xB2, {0x14, key[0], key[1], 0, 0, 0}), {"t1484"}},
      {"switch pushed", Frame(0xB2, {0x14, key[0], key[1], 0, 0, 1}), {"t1485"}},
      {"crown defence removed", Frame(0xB2, {0x16, 0}), {"t1493"}},
      {"crown defence made", Frame(0xB2, {0x16, 1}), {"t1494"}},
      {"crown: seal registered", Frame(0xB2, {0x16, 2}), {"t1490"}},
      {"seal registered", Frame(0xB2, {0x15, 1, 0, 0, 0, 0, 0, 0, 0}), {"t1490"}},
      {"seal held by another", Frame(0xB2, {0x15, 3, 0, 0, 0, 0, 0, 0, 0}), {"t1492"}},
      {"seal of the other camp", Frame(0xB2, {0x15, 4, 0, 0, 0, 0, 0, 0, 0}), {"t1982"}},
      // 12 s had passed: the seconds are told, and the notice still runs 3 s.
      {"seal registration failed", Frame(0xB2, {0x15, 2, 0, 0, 0, 0xE0, 0x2E, 0, 0}), {"t1491 (12)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dispatch(c.frame);
    ASSERT_EQ(Manager().OpenBoxes().size(), 1u);
    auto* notice = dynamic_cast<ui::CProgressMsgBox*>(Top());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(LinesOf(notice), c.lines);
    EXPECT_TRUE(notice->IsMousePassThrough());
    EXPECT_EQ(notice->Width(), 230);
    EXPECT_EQ(notice->Height(), 117);
    // One millisecond short of three seconds the notice must still be there, and at exactly 3000
    // ms it must go. Each case therefore ends with an empty manager, which the count of one open
    // box in the next case relies on.
    Advance(2999);
    Manager().Update();
    EXPECT_EQ(Top(), notice) << "still running";
    Advance(1);
    Manager().Update();
    EXPECT_TRUE(Manager().IsEmpty()) << "closed at its end";
    EXPECT_TRUE(TakeSentFrames().empty());
  }
}

// The frame carries two keys, 322 for the switch and 0x0505 for the player, and the notice needs a
// name for each. With only the switch placed no box may open, and the same frame raises one once
// the player is placed too.
TEST_F(SiegeEventBoxesTest, ASwitchPushedByAnotherNamesThePlayerAndTheSwitchWhileBothAreInView) {
  // The numbered texts from SetUp have no place for a name, so the two lines used here are
  // replaced by formats.
  text::SetGlobalText(1486, "%s holds it");
  text::SetGlobalText(1488, "at %s");
  // Makes a character slot count as in view: it is cleared first, then marked live and given the
  // key that the frame will look for.
  const auto place = [](int index, uint16_t key, const char* name) {
    world::CHARACTER& c = *world::GetCharacter(index);
    c.Initialize();
    c.Object.Live = 1;
    c.Key = key;
    std::snprintf(c.Name, sizeof c.Name, "%s", name);
  };
  place(3, 322, "Switch");
  const Bytes pushed = Frame(0xB2, {0x14, 0x01, 0x42, 0x05, 0x05, 2});
  Dispatch(pushed);
  EXPECT_TRUE(Manager().IsEmpty()) << "the other player is out of view";

  place(4, 0x0505, "Rival");
  Dispatch(pushed);
  ASSERT_NE(dynamic_cast<ui::CProgressMsgBox*>(Top()), nullptr);
  EXPECT_EQ(LinesOf(Top()), (std::vector<std::string>{"Rival holds it", "at Switch"}));
  // These slots belong to the world and not to the fixture, and TearDown does not clear them, so
  // the test empties them itself.
  world::GetCharacter(3)->Initialize();
  world::GetCharacter(4)->Initialize();
}

// The start notice differs from the failed one: the elapsed time in the frame shortens how long it
// stays. With 12000 ms gone it runs 30000 - 12000 = 18000 ms. With 45000 ms nothing is left, and
// the seconds shown stop at 29.
TEST_F(SiegeEventBoxesTest, TheSealRegistrationStartRunsForWhatIsLeftOfItsThirtySeconds) {
  struct Case {
    const char* name;
    uint32_t elapsedMs;
    const char* line;
    double runsMs;  // 0: closes on its first update
  };
  const Case cases[] = {
      {"12 s gone", 12000, "t1489 (12)", 18000},
      {"just begun", 0, "t1489 (0)", 30000},
      {"past the end", 45000, "t1489 (29)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The time is written low byte first, so 12000 (0x2EE0) becomes E0, 2E, 00, 00.
    const uint32_t t = c.elapsedMs;
    Dispatch(Frame(0xB2, {0x15, 0, 0, 0, 0, static_cast<uint8_t>(t), static_cast<uint8_t>(t >> 8),
                          static_cast<uint8_t>(t >> 16), static_cast<uint8_t>(t >> 24)}));
    ASSERT_NE(dynamic_cast<ui::CProgressMsgBox*>(Top()), nullptr);
    EXPECT_EQ(LinesOf(Top()), std::vector<std::string>{c.line});
    // For the case past its end the clock is not moved at all, and the first Update alone has to
    // close the box.
    if (c.runsMs > 0) {
      Advance(c.runsMs - 1);
      Manager().Update();
      EXPECT_FALSE(Manager().IsEmpty());
      Advance(1);
    }
    Manager().Update();
    EXPECT_TRUE(Manager().IsEmpty());
  }
}

// Both sub codes lead to the same refusal when the byte after them is 0. Escape has to be enough
// to close a box that has only an OK button.
TEST_F(SiegeEventBoxesTest, TheGateKeepersRefusalShowsItsBoxAndClosesWithoutARequest) {
  for (uint8_t sub : {0x03, 0x05}) {
    SCOPED_TRACE(sub);
    Dispatch(Frame(0xB9, {sub, 0}));
    auto* box = dynamic_cast<ui::CNewUICommonMessageBox*>(Top());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetType(), ui::kCommonBoxOk);
    EXPECT_EQ(LinesOf(box), std::vector<std::string>{"t860"});
    Press(ui::kMsgBoxEventEscape);
    EXPECT_TRUE(Manager().IsEmpty());
    EXPECT_TRUE(TakeSentFrames().empty());
  }
  Dispatch(Frame(0xB9, {0x05, 1}));
  EXPECT_TRUE(Manager().IsEmpty()) << "an accepted gate raises nothing";
}

TEST_F(SiegeEventBoxesTest, TheRazozUdezovEntryTimeAsksAndItsOkWithoutTheTicketSendsNothing) {
  // 90 seconds left: one line of minutes and seconds.
  Dispatch(Frame(0x91, {4, 0, 0, 90}));
  auto* box = dynamic_cast<ui::CNewUICommonMessageBox*>(Top());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetType(), ui::kCommonBoxOkCancel);
  // Text 1154 holds no format place in this fixture, so it comes out unchanged and the check is
  // about which text is chosen.
  EXPECT_EQ(LinesOf(box), std::vector<std::string>{text::GetGlobalText(1154)});
  Press(ui::kMsgBoxEventOk);
  EXPECT_TRUE(Manager().IsEmpty());
  EXPECT_TRUE(TakeSentFrames().empty()) << "no entry item waits for its use";

  // Open: two lines, and cancel only closes.
  Dispatch(Frame(0x91, {4, 0, 7, 0}));
  // The variable box still points at the first box, which is closed by now, so the new one has to
  // be fetched through Top.
  EXPECT_EQ(LinesOf(Top()).size(), 2u);
  Press(ui::kMsgBoxEventCancel);
  EXPECT_TRUE(Manager().IsEmpty());
  EXPECT_TRUE(TakeSentFrames().empty());
}

TEST_F(SiegeEventBoxesTest, TheAltarContractsAnswersShowTheirNotices) {
  struct Case {
    const char* name;
    uint8_t result;
    int level;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"refused below level 260", 0, 259, {"t2004", "t2005"}},
      {"refused from level 260", 0, 260, {"t2008"}},
      {"made", 1, 300, {"t1953", "t1954"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The frame is the same for both refusals, so it is the client that picks the lines from the
    // hero's level: 259 gives the two-line notice and 260 the other one.
    attribute_.level = static_cast<uint16_t>(c.level);
    Dispatch(Frame(0xBD, {0x03, c.result, 0, 0x01, 0x3D}));
    ASSERT_EQ(Manager().OpenBoxes().size(), 1u);
    EXPECT_EQ(LinesOf(Top()), c.lines);
    EXPECT_EQ(dynamic_cast<ui::CNewUICommonMessageBox*>(Top())->GetType(), ui::kCommonBoxOk);
    // The boxes are deleted instead of answered, because the OK of the made contract sends a
    // request of its own, which the next test covers.
    Manager().DeleteAllMsgBoxes();
  }
}

// The OK of the made contract looks at what the hero rides before it asks for the altar. Helpers
// 2, 3 and 37 of group 13 stop the request and raise another notice, while helper 4 of the same
// group and no helper at all let it through.
TEST_F(SiegeEventBoxesTest, TheMadeContractsOkAsksForTheAltarAgainUnlessTheHeroRidesAHelper) {
  struct Case {
    const char* name;
    int helper;
    bool asks;
  };
  const Case cases[] = {
      {"on foot", -1, true},
      {"on 13/2", 13 * 512 + 2, false},
      {"on 13/3", 13 * 512 + 3, false},
      {"on 13/37", 13 * 512 + 37, false},
      {"on 13/4", 13 * 512 + 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An item type is its group times 512 plus its index, so 13/37 is 6693. The value -1 stands
    // for an empty slot.
    attribute_.equipment[8].Type = static_cast<int16_t>(c.helper);
    // The key 0x0A0B differs from the last bytes of the frame below, so the 0A 0B in the request
    // shows that the key is taken from the dialog state. That state starts at 0 here and must be 2
    // once the request is out.
    ui::GetAltarDialogState() = {0, 0x0A0B};
    Dispatch(Frame(0xBD, {0x03, 1, 0, 0x01, 0x3D}));
    // Emptied before the button is pressed, so that the list read afterwards holds only what OK
    // sends.
    TakeSentFrames();  // the kneel
    Press(ui::kMsgBoxEventOk);
    std::vector<Bytes> sent = SentBodies();
    if (c.asks) {
      EXPECT_TRUE(Manager().IsEmpty());
      EXPECT_EQ(sent, (std::vector<Bytes>{{0xBD, network::kSubRirUrazContract, 0x0A, 0x0B}}));
      EXPECT_EQ(ui::GetAltarDialogState().state, 2);
    } else {
      EXPECT_TRUE(sent.empty());
      // The first OK has closed the contract's notice and opened this one, so a second OK is
      // needed before the manager is empty.
      EXPECT_EQ(LinesOf(Top()), std::vector<std::string>{"t1956"}) << "the helper notice instead";
      Press(ui::kMsgBoxEventOk);
      EXPECT_TRUE(Manager().IsEmpty());
    }
  }
}

TEST_F(SiegeEventBoxesTest, TheZidozeDovadudiAnswersShowTheirLinesInAnOkBox) {
  // Entry refused: the stage is running, 3 minutes (180000 ms) left.
  Dispatch(Frame(0xF7, {0x02, 1, 0, 0, 0, 0x20, 0xBF, 0x02, 0}));
  auto* box = dynamic_cast<ui::CNewUICommonMessageBox*>(Top());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetType(), ui::kCommonBoxOk);
  // The time in the frame is low byte first: 20 BF 02 00 is 0x2BF20, or 180000 ms, which makes 3
  // minutes. A line with a single blank separates it from the text above.
  EXPECT_EQ(LinesOf(box), (std::vector<std::string>{"t2798", " ", "3 min"}));
  Press(ui::kMsgBoxEventEnter);
  Manager().Update();
  EXPECT_TRUE(Manager().IsEmpty());
  EXPECT_TRUE(TakeSentFrames().empty());
}

}  // namespace siege_event_boxes_test
}  // namespace qx::game

namespace qx::game {
namespace siege_event_boxes_test {

// Each box is raised twice, once to leave by Enter and once by its other way out. Only Enter on
// the give-up box may send a request, and leaving that box by Cancel must send nothing.
TEST_F(SiegeEventBoxesTest, TheWindowsBoxesShowTheirLinesAndOnlyTheGiveUpsOkSends) {
  struct Case {
    const char* name;
    // A plain function pointer, so that boxes of different layout types fit in one table, each
    // with its own instance of RaiseSiegeBox.
    bool (*raise)();
    int type;
    std::vector<std::string> lines;
    std::vector<Bytes> okSends;
  };
  const Case cases[] = {
      {"give up", ui::RaiseSiegeBox<ui::CSiegeGiveUpMsgBoxLayout>, ui::kCommonBoxOkCancel, {"t1498"},
       {{0xB2, network::kSubSiegeGiveUp, 1}}},
      {"level", ui::RaiseSiegeBox<ui::CSiegeLevelMsgBoxLayout>, ui::kCommonBoxOk, {"t1429", "t1430"}, {}},
      {"gate fee", ui::RaiseSiegeBox<ui::CGatemanMoneyMsgBoxLayout>, ui::kCommonBoxOk, {"t1627", "t1628"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.raise());
    auto* box = dynamic_cast<ui::CNewUICommonMessageBox*>(Top());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetType(), c.type);
    EXPECT_EQ(LinesOf(box), c.lines);
    Press(ui::kMsgBoxEventEnter);
    // Press already makes two passes of the manager. For Enter a third one is made before the box
    // is expected to be gone.
    Manager().Update();
    EXPECT_TRUE(Manager().IsEmpty());
    EXPECT_EQ(SentBodies(), c.okSends) << "Enter acts as OK";
    c.raise();
    // A box with OK alone is left by Escape and one with two buttons by Cancel.
    Press(c.type == ui::kCommonBoxOk ? ui::kMsgBoxEventEscape : ui::kMsgBoxEventCancel);
    EXPECT_TRUE(Manager().IsEmpty());
    EXPECT_TRUE(SentBodies().empty());
  }
}

TEST_F(SiegeEventBoxesTest, TheRirurazResultBoardListsTheRankedPlayersAndTheOutcome) {
  // The active map is set for this test only; TearDown puts the kept one back.
  world::GetMapManager().WorldActive = 34;
  world::SetRirUrazState(0, 5);  // the end: the ranking is emptied, the fortress held
  // The rows are filled after the state is set, because setting the end state empties them. Rows 0
  // and 2 are used and row 1 is left out, to show that the board skips an empty row but keeps the
  // rank: Bia in row 2 is listed as 3.
  world::SetRirUrazRankingRow(0, 0, 900, "Ana", 3);
  world::SetRirUrazRankingRow(2, 0, 700, "Bia", 3);
  text::SetGlobalText(680, "Rank");
  ASSERT_TRUE(ui::RaiseEventMapBox<ui::CViz_Edur_Result_Set_Temple>());
  auto* box = dynamic_cast<ui::CNewUICommonMessageBox*>(Top());
  ASSERT_NE(box, nullptr);
  // The class name is asked from the same source the board uses, so the test does not depend on
  // how class 0 is called.
  const std::string classOfZero = world::CCharacterManager::GetClassName(0);
  // Nine lines in all: the heading joined from four texts, two players, four blank ones and two
  // for the outcome.
  EXPECT_EQ(LinesOf(box), (std::vector<std::string>{"Rank    t681    t1973    t1977",
                                                    "1      Ana      " + classOfZero + "      900",
                                                    "3      Bia      " + classOfZero + "      700", "    ", "    ",
                                                    "    ", "    ", "t2000", "t2001"}));
  EXPECT_EQ(box->Lines()[0].color, 0xFF1594FFu);
  EXPECT_EQ(box->Lines()[3].color, 0xFFFF00FFu);
  EXPECT_EQ(box->Lines().back().color, 0xFFFF00FFu);
  // The first board has to go, so that Top returns the second one below.
  Manager().DeleteAllMsgBoxes();

  // Setting the end state again also drops Ana and Bia. The board falls from nine lines to six:
  // two players fewer, and one outcome line instead of two.
  world::SetRirUrazState(1, 5);  // lost
  ASSERT_TRUE(ui::RaiseEventMapBox<ui::CViz_Edur_Result_Set_Temple>());
  const std::vector<std::string> lines = LinesOf(Top());
  EXPECT_EQ(lines.size(), 6u) << "no ranked players";
  EXPECT_EQ(lines.back(), "t2009");
}

}  // namespace siege_event_boxes_test
}  // namespace qx::game
