/*
 * Drives the invasion tracker with a fake clock, a switchable duel state and simulated mouse
 * input, then checks its records, its layout and the texts it draws. The tracker is one shared
 * instance, so the fixture resets it around a test and collects the information requests it sends.
 * Invasions are set before their rows, and Update then counts the time down. Clicks on the button
 * open the panel, whose layout gives the base for the points used on rows, pager, title and cross.
 * Hovering takes effect in Render, which also raises the requests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/GameDataTables.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/overhead/OverheadTestSupport.h"
#include "ui/kit/KeyStates.h"
#include "ui/overhead/InvasionManager.h"
#include "world/character/SideMatchStates.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui::overhead::overheadtest {
namespace {

// The tracker asks this interface whether it may show itself, so a test can flip the flag between
// two calls without a real duel.
class TrackerDuel final : public world::ISideMatchStates {
 public:
  bool IsDueling() override { return dueling; }
  bool dueling = false;
};

// The monster-information answer for the type with recognisable fields.
std::vector<uint8_t> MonsterInfoAnswer(uint16_t type, uint16_t traits, int size = 47, uint8_t framing = 0xC1) {
  std::vector<uint8_t> p(static_cast<size_t>(size), 0);
  p[0] = framing;
  p[1] = static_cast<uint8_t>(size);
  p[2] = 0xF3;
  p[3] = 0xD4;
  // Low byte first: type 300 is 0x012C and is stored as 2C 01.
  const auto u16 = [&](int at, uint16_t v) {
    p[static_cast<size_t>(at)] = static_cast<uint8_t>(v);
    p[static_cast<size_t>(at) + 1] = static_cast<uint8_t>(v >> 8);
  };
  // Same order over four bytes: 1234567 is 0x0012D687 and is stored as 87 D6 12 00.
  const auto u32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[static_cast<size_t>(at + i)] = static_cast<uint8_t>(v >> (8 * i));
  };
  // The fields below reach up to byte 46, so a shorter packet keeps only its header and zeros
  // instead of being written past its end.
  if (size < 47) return p;
  // The fixed values below all differ, so reading a field from a neighbour's offset shows up as a
  // wrong number.
  u16(4, type);
  u16(6, 78);
  u32(8, 1234567);
  u32(12, 300);
  u32(16, 350);
  u32(20, 200);
  u32(24, 90);
  u32(28, 410);
  u32(32, 150);
  p[36] = 1, p[37] = 2, p[38] = 3, p[39] = 4;
  u16(40, 12);
  u16(42, 0xFFFF);
  u16(44, traits);
  p[46] = 9;
  return p;
}

class InvasionTrackerTest : public OverheadFixture {
 protected:
  // Reset comes first to drop whatever an earlier test left in the shared tracker. The sink
  // captures this fixture, and the duel state is handed over as a pointer to a member.
  InvasionTrackerTest() {
    tracker.Reset();
    tracker.SetInfoRequestSink([this](uint16_t type) { requested.push_back(type); });
    world::SetSideMatchStates(&duel);
    tracker.SetPosition(400, 2);
  }
  // The tracker outlives the fixture, so the sink and the duel pointer must be taken back before
  // the members they refer to are destroyed. Wheel and button globals are cleared for the next
  // test.
  ~InvasionTrackerTest() override {
    tracker.SetInfoRequestSink(nullptr);
    tracker.Reset();
    world::SetSideMatchStates(nullptr);
    client::WheelSteps = 0;
    client::LeftButtonPressed = client::LeftButtonDown = 0;
  }

  // One second of steady time and the tracker's step.
  void Second() {
    // The clock has to move before Update, which counts nothing down until a full second has
    // passed since its last stamp.
    clock.Advance(1000);
    tracker.Update();
  }
  // Presses and releases the left button at the point, the tracker taking
  // the mouse each frame as the main HUD offers it.
  bool Click(float x, float y) {
    MoveMouse(x, y);
    bool took = false;
    // UpdateKeyStates turns the change from held to not held into the press and release states the
    // tracker reads. UpdateMouseEvent stands left of the ||, so the release frame runs even when
    // the press was already taken. The result is true if either frame was taken.
    for (bool down : {true, false}) {
      qx::test::HoldMouseKey(1, down);
      UpdateKeyStates();
      took = tracker.UpdateMouseEvent() || took;
    }
    return took;
  }
  // An invasion with the types as rows (each 0 of 10 killed), ticked once.
  void Start(int id, int seconds, std::vector<int> types, const std::string& name = "Goblins") {
    // The invasion has to exist before its rows, since rows for an unknown id are dropped. Update
    // is left to the caller.
    tracker.SetInvasion(id, seconds, name);
    for (int type : types) tracker.AddMonsterRow(id, type, 0, 10);
  }
  void OpenPanel() {
    // The button is a toggle, so clicking it while the panel is open would close it.
    if (!tracker.IsOpen()) Click(tracker.ButtonX() + 10, tracker.ButtonY() + 5);
  }

  // Milliseconds; the starting value is also what ArrivedMs shows for information received before
  // the clock moves.
  test::FakeClockSource clock{10000.0};
  CGMInvasionManager& tracker = CGMInvasionManager::GetInstance();
  TrackerDuel duel;
  // The requested types in the order the tracker sent them.
  std::vector<uint16_t> requested;
};

TEST_F(InvasionTrackerTest, TheStateIgnoresBadIdsAndUnknownInvasions) {
  // Both ids are refused without any trace, so CurrentId keeps the -1 that stands for no invasion.
  tracker.SetInvasion(-1, 50, "none");
  tracker.SetInvasion(50, 50, "none");
  EXPECT_EQ(tracker.CurrentId(), -1);
  tracker.AddMonsterRow(7, 1, 0, 5);  // not started
  EXPECT_EQ(tracker.Find(7), nullptr);

  // Type 20 is given twice on purpose: AddMonsterRow does not merge duplicates, so three rows are
  // expected.
  Start(3, 100, {20, 21, 20});
  tracker.UpdateMonsterRow(3, 20, 4, 12);
  // An update for a type without a row is ignored and does not create one.
  tracker.UpdateMonsterRow(3, 99, 1, 1);
  const InvasionRecord* record = tracker.Find(3);
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->Monsters.size(), 3u);
  // Every row of the type follows the update; the others keep their counts.
  EXPECT_EQ(record->Monsters[0].Killed, 4);
  EXPECT_EQ(record->Monsters[0].Total, 12);
  EXPECT_EQ(record->Monsters[1].Killed, 0);
  EXPECT_EQ(record->Monsters[2].Killed, 4);

  // A new state for the same invasion empties the rows before its own follow.
  tracker.SetInvasion(3, 80, "Again");
  EXPECT_TRUE(tracker.Find(3)->Monsters.empty());
  EXPECT_EQ(tracker.Find(3)->Name, "Again");
}

TEST_F(InvasionTrackerTest, AnInvasionAtZeroLeavesThePagerAndTheNextBecomesCurrent) {
  // Invasion 2 outlasts invasion 5, so there is one left to take over when 5 runs out.
  Start(2, 100, {1});
  Start(5, 3, {1});
  tracker.Update();  // the first step stamps and counts at once
  EXPECT_EQ(tracker.ActiveCount(), 2);
  EXPECT_EQ(tracker.CurrentId(), 5);  // the newest state is shown
  EXPECT_EQ(tracker.Find(5)->SecondsLeft, 2);

  // The first step stamped 10000, so 10999 is still too early. The next step comes at 11999 and
  // takes off a single second, although nearly two have passed.
  clock.Advance(999);
  tracker.Update();
  EXPECT_EQ(tracker.Find(5)->SecondsLeft, 2) << "less than a second later nothing counts down";

  Second();  // 2 -> 1
  Second();  // 1 -> 0, still counted this second
  EXPECT_EQ(tracker.ActiveCount(), 2);
  EXPECT_EQ(tracker.CurrentId(), 5);
  Second();  // at zero and current: out of the count, no invasion is current
  EXPECT_EQ(tracker.ActiveCount(), 1);
  EXPECT_EQ(tracker.CurrentId(), -1);
  Second();  // the one with time left becomes current
  EXPECT_EQ(tracker.CurrentId(), 2);

  // Once every invasion ran out, nothing is drawn or takes the mouse.
  tracker.SetInvasion(2, 0, "Over");
  Second();
  EXPECT_EQ(tracker.ActiveCount(), 0);
  EXPECT_FALSE(tracker.IsShown());
  // The button's coordinates can still be asked for while hidden, but a click there is not taken.
  EXPECT_FALSE(Click(tracker.ButtonX() + 10, tracker.ButtonY() + 5));
}

TEST_F(InvasionTrackerTest, TheProgressCountsAtMostTheTotalOfEachRow) {
  struct Case {
    std::vector<InvasionMonsterRow> rows;
    int64_t killed, total;
    int percent;
  };
  // Rows are type, killed, total. Each row adds its kills held between 0 and its total: 15 of 10
  // adds 10, and 2 of 0 adds nothing, which leaves 1 of 3, cut down to 33 %. Without rows the
  // total is 0 and the percentage must be 0 rather than a division by zero.
  const Case cases[] = {
      {{}, 0, 0, 0},
      {{{1, 3, 10}, {2, 5, 10}}, 8, 20, 40},
      {{{1, 15, 10}, {2, 10, 10}}, 20, 20, 100},  // killed beyond the total
      {{{1, 2, 0}, {2, 1, 3}}, 1, 3, 33},
      {{{1, -4, 10}}, 0, 10, 0},  // a negative count is none
  };
  for (const Case& c : cases) {
    InvasionRecord record;
    record.Monsters = c.rows;
    const InvasionProgress p = ProgressOf(record);
    EXPECT_EQ(p.killed, c.killed);
    EXPECT_EQ(p.total, c.total);
    EXPECT_EQ(p.percent, c.percent);
  }
}

TEST_F(InvasionTrackerTest, TimesAndNumbersAreWrittenAsTheTrackerShowsThem) {
  struct Case {
    int32_t seconds;
    const char* time;
  };
  // Hours are not wrapped into days and may grow past two digits: 360000 / 3600 = 100. Negative
  // times are written as zero.
  for (const Case& c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3661, "01:01:01"},
                        Case{360000, "100:00:00"}, Case{-5, "00:00:00"}})
    EXPECT_EQ(FormatInvasionTime(c.seconds), c.time) << c.seconds;
  struct Number {
    int64_t value;
    const char* text;
  };
  // A dot separates the thousands, and a negative number is written as 0.
  for (const Number& n : {Number{0, "0"}, Number{999, "999"}, Number{1000, "1.000"}, Number{1234567, "1.234.567"},
                          Number{-3, "0"}})
    EXPECT_EQ(GroupThousands(n.value), n.text) << n.value;
}

TEST_F(InvasionTrackerTest, TheMonsterInformationIsReadLittleEndianAndShortOnesAreDropped) {
  // One byte short of the 47 that the fields need.
  tracker.ReceiveMonsterInfo(MonsterInfoAnswer(300, 0, 46).data(), 46);
  std::vector<uint8_t> c2 = MonsterInfoAnswer(300, 0);
  // Full length but another framing byte, which is refused as well.
  c2[0] = 0xC2;
  tracker.ReceiveMonsterInfo(c2.data(), static_cast<int>(c2.size()));
  EXPECT_EQ(tracker.FindInfo(300), nullptr);

  // Type 300 needs both of its bytes; byte 4 alone would read as 44.
  const std::vector<uint8_t> answer = MonsterInfoAnswer(300, 0x0006);
  tracker.ReceiveMonsterInfo(answer.data(), static_cast<int>(answer.size()));
  const InvasionMonsterInfo* info = tracker.FindInfo(300);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Level, 78);
  EXPECT_EQ(info->Life, 1234567u);
  EXPECT_EQ(info->MinDamage, 300u);
  EXPECT_EQ(info->MaxDamage, 350u);
  EXPECT_EQ(info->Defense, 200u);
  EXPECT_EQ(info->MagicDefense, 90u);
  EXPECT_EQ(info->AttackRate, 410u);
  EXPECT_EQ(info->DefenseRate, 150u);
  EXPECT_EQ(info->Resist[3], 4);
  EXPECT_EQ(info->AliveNow, 12);
  EXPECT_EQ(info->World, 0xFFFF);
  EXPECT_EQ(info->Traits, 0x0006);
  EXPECT_EQ(info->Further, 9);
  // The arrival time comes from the clock and not from the packet; the age of the information is
  // measured from it.
  EXPECT_DOUBLE_EQ(info->ArrivedMs, 10000.0);
}

TEST_F(InvasionTrackerTest, TheToolTipAsksOncePerGapAndAgainWhenTheInfoIsOld) {
  // The time is passed in, so the gaps are tested without moving the clock. Type 40 is held back
  // at 300 ms and let through at 701 ms, while type 41 has a gap of its own.
  tracker.RequestInfoIfDue(40, 10000);
  tracker.RequestInfoIfDue(40, 10300);  // another row of the same type within 700 ms
  tracker.RequestInfoIfDue(41, 10300);
  EXPECT_EQ(requested, (std::vector<uint16_t>{40, 41}));
  tracker.RequestInfoIfDue(40, 10701);
  EXPECT_EQ(requested.size(), 3u);

  requested.clear();
  // Sets the arrival stamp to 11000: at 13000 the information is 2000 ms old and still fresh, at
  // 14001 it is 3001 ms old. The last request went out at 10701, so the 700 ms gap no longer holds
  // anything back.
  clock.Set(11000);
  const std::vector<uint8_t> answer = MonsterInfoAnswer(40, 0);
  tracker.ReceiveMonsterInfo(answer.data(), static_cast<int>(answer.size()));
  tracker.RequestInfoIfDue(40, 13000);  // fresh info: no request
  EXPECT_TRUE(requested.empty());
  tracker.RequestInfoIfDue(40, 14001);  // older than 3000 ms
  EXPECT_EQ(requested, (std::vector<uint16_t>{40}));
}

TEST_F(InvasionTrackerTest, HoveringTwoRowsOfOneTypeSendsOneRequest) {
  Start(1, 100, {60, 60});
  tracker.Update();
  OpenPanel();
  ASSERT_TRUE(tracker.IsOpen());
  const InvasionPanelLayout layout = tracker.PanelLayout();
  MoveMouse(layout.x + 50, layout.y + 66 + 5);
  tracker.Render();
  EXPECT_EQ(tracker.HoveredType(), 60);
  // Still within the 700 ms gap, so the second row of the same type must not ask again. Both rows
  // share one entry because the gap is kept by type.
  clock.Advance(300);
  MoveMouse(layout.x + 50, layout.y + 66 + 19 + 5);
  tracker.Render();
  EXPECT_EQ(requested, (std::vector<uint16_t>{60}));
  EXPECT_FALSE(Drawn("Carregando...").empty()) << "without the info the tooltip says it is loading";
}

TEST_F(InvasionTrackerTest, FourteenKindsShowTwelveRowsAndTheWheelStopsAtTwo) {
  Start(1, 100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  tracker.Update();
  OpenPanel();
  const InvasionPanelLayout layout = tracker.PanelLayout();
  EXPECT_EQ(layout.rows, 12);
  // Twelve rows of 19 units and 97 for everything else, 325 in all.
  EXPECT_FLOAT_EQ(layout.height, 12 * 19 + 97);
  MoveMouse(layout.x + 100, layout.y + 120);
  // Fourteen kinds less twelve visible rows leave 2 as the furthest scroll. Steps that cannot move
  // the list are still taken, so the wheel does not act on something behind the panel.
  for (int step : {-1, -1, -1}) {
    client::WheelSteps = step;
    EXPECT_TRUE(tracker.UpdateMouseEvent());
  }
  EXPECT_EQ(tracker.Scroll(), 2);
  // One step back leads from 2 straight to 0, so a wheel step moves at least two rows and is held
  // at the ends.
  client::WheelSteps = 1;
  tracker.UpdateMouseEvent();
  EXPECT_EQ(tracker.Scroll(), 0);

  // A short list does not scroll.
  Start(1, 100, {1, 2});
  client::WheelSteps = -1;
  tracker.UpdateMouseEvent();
  EXPECT_EQ(tracker.Scroll(), 0);
}

TEST_F(InvasionTrackerTest, TheButtonTogglesThePanelAndTheCrossClosesIt) {
  Start(1, 100, {1});
  tracker.Update();
  ASSERT_TRUE(tracker.IsShown());
  EXPECT_TRUE(Click(tracker.ButtonX() + 76, tracker.ButtonY() + 10));
  EXPECT_TRUE(tracker.IsOpen());
  // The button starts 76 units left of the set position and the panel 36 further left: 400 - 76 -
  // 36 = 288.
  EXPECT_FLOAT_EQ(tracker.PanelLayout().x, 400 - 76 - 36);
  EXPECT_FLOAT_EQ(tracker.PanelLayout().y, 2 + 28);
  const InvasionPanelLayout layout = tracker.PanelLayout();
  EXPECT_TRUE(Click(layout.x + 205, layout.y + 12));
  EXPECT_FALSE(tracker.IsOpen());
  EXPECT_FALSE(Click(5, 500)) << "the mouse away from the tracker is left to the others";
}

TEST_F(InvasionTrackerTest, ThePagerStepsThroughTheRunningInvasionsWithoutWrapping) {
  Start(1, 100, {1});
  Start(4, 0, {1});  // over: skipped
  Start(7, 100, {1});
  Start(9, 100, {1});
  // The newest state becomes current, so sending invasion 1 again makes the pager start there. It
  // also empties the rows, which is why the row is added once more.
  tracker.SetInvasion(1, 100, "First");
  tracker.AddMonsterRow(1, 1, 0, 10);
  tracker.Update();
  ASSERT_EQ(tracker.ActiveCount(), 3);
  OpenPanel();
  // The layout is read anew for each click because the buttons are placed from the panel's bottom
  // edge and the height depends on the number of rows.
  const auto next = [&] {
    const InvasionPanelLayout l = tracker.PanelLayout();
    Click(l.x + 150, l.y + l.height - 20);
  };
  const auto previous = [&] {
    const InvasionPanelLayout l = tracker.PanelLayout();
    Click(l.x + 70, l.y + l.height - 20);
  };
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    next();
    seen.push_back(tracker.CurrentId());
  }
  previous();
  seen.push_back(tracker.CurrentId());
  // From 1 the pager goes to 7, passing over the finished 4, then to 9, stays at 9 at the end, and
  // goes back to 7, the second of three.
  EXPECT_EQ(seen, (std::vector<int>{7, 9, 9, 7}));
  tracker.Render();
  EXPECT_FALSE(Drawn("2 / 3").empty());
}

TEST_F(InvasionTrackerTest, DraggingTheTitleMovesThePanelInsideTheScreen) {
  Start(1, 100, {1});
  tracker.Update();
  OpenPanel();
  const InvasionPanelLayout start = tracker.PanelLayout();
  MoveMouse(start.x + 20, start.y + 10);
  // Pressed marks only the frame in which the drag starts, while Down stays set for as long as the
  // button is held. The globals are set directly because the drag spans several steps.
  client::LeftButtonPressed = client::LeftButtonDown = 1;
  EXPECT_TRUE(tracker.UpdateMouseEvent());
  client::LeftButtonPressed = 0;
  // The title was gripped at (20, 10) and that grip is kept, so a pointer at (60, 50) moves the
  // panel by 40 both ways.
  MoveMouse(start.x + 60, start.y + 50);
  tracker.UpdateMouseEvent();
  EXPECT_FLOAT_EQ(tracker.PanelLayout().x, start.x + 40);
  EXPECT_FLOAT_EQ(tracker.PanelLayout().y, start.y + 40);
  MoveMouse(-2000, -2000);
  tracker.UpdateMouseEvent();
  EXPECT_FLOAT_EQ(tracker.PanelLayout().x, 0);
  EXPECT_FLOAT_EQ(tracker.PanelLayout().y, 0);
  client::LeftButtonDown = 0;
  tracker.UpdateMouseEvent();
  // The panel stays where it was dropped, off its place under the button.
  EXPECT_FLOAT_EQ(tracker.PanelLayout().x, 0);
}

TEST_F(InvasionTrackerTest, TheTrackerHidesDuringADuelAndPastThePlayArea) {
  Start(1, 100, {1});
  tracker.Update();
  EXPECT_TRUE(tracker.IsShown());
  duel.dueling = true;
  EXPECT_FALSE(tracker.IsShown());
  duel.dueling = false;
  // With the centre 70 units from the edge and half a button being 76, the button ends 6 units
  // outside.
  tracker.SetPosition(client::GetScreenWidth() - 70, 2);  // right edge beyond the play area
  EXPECT_FALSE(tracker.IsShown());
  // Render is called directly to show that it checks the visibility itself and draws no text while
  // hidden.
  tracker.Render();
  EXPECT_TRUE(Drawn("Tempo de Invas\xC3\xA3o").empty());
}

TEST_F(InvasionTrackerTest, ThePanelShowsTheSummaryRowsAndCompletedKindsInGreen) {
  assets::MonsterNames& names = assets::MonsterNameTable();
  // The name table is global. It is put back right after Render and before the checks, because a
  // failing ASSERT would leave the test early.
  const assets::MonsterNames saved = names;
  names.Count = 1;
  // Clearing the row first leaves a zero in the last byte, which the copy of at most size - 1
  // characters never touches.
  names.Rows[0] = {};
  names.Rows[0].Type = 30;
  std::strncpy(names.Rows[0].Name, "Gorgon", sizeof names.Rows[0].Name - 1);
  // 3725 seconds are 01:02:05, and the first Update takes one off at once, hence 01:02:04 below.
  tracker.SetInvasion(1, 3725, "");
  tracker.AddMonsterRow(1, 30, 12, 10);
  tracker.AddMonsterRow(1, 31, 2, 10);
  tracker.Update();
  OpenPanel();
  tracker.Render();
  names = saved;
  EXPECT_FALSE(Drawn("Invas\xC3\xA3o").empty()) << "an unnamed invasion takes the built-in name";
  EXPECT_FALSE(Drawn("01:02:04").empty());
  EXPECT_FALSE(Drawn("Derrotados 12 / 20").empty());
  EXPECT_FALSE(Drawn("60%").empty());
  // The row shows the kills as they came, 12 of 10, while the summary counts only 10 of them.
  const std::vector<kittest::TextCall> done = Drawn("12 / 10");
  ASSERT_FALSE(done.empty());
  EXPECT_EQ(done.front().textColor, 0xFFA4E876u) << "a completed kind counts in green";
  EXPECT_FALSE(Drawn("Gorgon").empty());
  EXPECT_FALSE(Drawn("?").empty()) << "a type without a name shows a question mark";
  EXPECT_FALSE(Drawn("Passe o mouse num monstro").empty());
}

}  // namespace
}  // namespace qx::ui::overhead::overheadtest
