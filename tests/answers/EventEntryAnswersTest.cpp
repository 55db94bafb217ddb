// The timed events' road: the entry results with their boxes over a table,
// the remaining-time announcements (the chaos castle's lines written into
// the text table), the match states that hold and the one that replaces
// them, the match result and state frame, and the gold archer and serial NPCs.
#include "answers/EventEntryAnswers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "answers/WorldPopulationServices.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/PeerFrames.h"
#include "text/GlobalText.h"
#include "ui/events/BloodCastleRanking.h"
#include "ui/events/CastleMatches.h"
#include "ui/events/MatchFactory.h"
#include "world/maps/MapManager.h"

namespace qx::network {
namespace event_entry_answers_test {

using testing::Bytes;

// Implements the services the event answers call and turns their effects into text a test can
// compare. The fixture installs it, a test sends hand-built C1 frames through the inherited
// Dispatch, and the assertions read either this recorder or the global state that the answers
// change: the text table, the current and retired match, the gold archer and NPC states and the
// ranking. Window, sound and temple calls share one list, so their relative order is checked as
// well. Matches are process-wide, which is why the fixture clears them before and after a test.
class RecordingEventEntry : public IEventEntryAnswerServices {
 public:
  void HideWindow(int id) override { calls.push_back("hide " + std::to_string(id)); }
  void HideAllWindows() override { calls.push_back("hide all"); }
  void ShowWindow(int id) override { calls.push_back("show " + std::to_string(id)); }
  void ShowBox(const std::string& line) override { boxes.push_back(line); }
  void ShowChaosCastleTimeBox(const std::vector<std::string>& lines) override { timeBoxes.push_back(lines); }
  int CurrentWorld() override { return world; }
  bool InCursedTempleWorld() override { return temple; }
  void ResetCursedTemple() override { calls.push_back("temple reset"); }
  uint32_t NowMs() override { return now; }
  void PlaySound(int id) override { calls.push_back("sound " + std::to_string(id)); }

  std::vector<std::string> calls;
  std::vector<std::string> boxes;
  // One entry per box, holding that box's lines, so a single two-line announcement can be told
  // apart from two boxes.
  std::vector<std::vector<std::string>> timeBoxes;
  // The world, the temple flag and the clock are inputs: a test sets them before it dispatches,
  // and the answers read them through the overrides above.
  int world = 1;
  bool temple = false;
  uint32_t now = 1000;
};

// The header takes three bytes, so data[0] is byte 3 of the frame and frame[2] is the head. The
// byte offsets named in the comments below count from the start of the frame.
Bytes Frame(uint8_t head, const Bytes& data) { return test::MakeC1Frame(head, data); }

class EventEntryAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetEventEntryAnswerServices(&events_);
    // Both states are globals that outlive a test, so a fresh value here keeps an earlier exchange
    // or serial message from satisfying a later assertion.
    GetGoldBowmanState() = GoldBowmanState{};
    GetEventNpcState() = EventNpcState{};
    ui::events::ClearMatches();
    // Texts without arguments are given their own number, so an expected box such as "t677" names
    // the table entry that was picked.
    for (int n : {423, 643, 677, 678, 679, 686, 687, 854, 886, 887, 888, 889, 890, 899}) {
      text::SetGlobalText(n, "t" + std::to_string(n));
    }
    // Short names for the events. They are put into the formats below, which makes an expected box
    // show both the format and the name: 852 with 1146 gives "no BC".
    text::SetGlobalText(1146, "BC");
    text::SetGlobalText(1147, "CC");
    text::SetGlobalText(2369, "IT");
    text::SetGlobalText(39, "DS");
    text::SetGlobalText(56, "BL");
    text::SetGlobalText(57, "CH");
    // The placeholders must keep the order and types of the arguments the answers pass, since a
    // swapped %d and %s would break the formatting and not just the wording.
    text::SetGlobalText(644, "closes in %d");
    text::SetGlobalText(850, "%s opens");
    text::SetGlobalText(851, "%d to %s");
    text::SetGlobalText(852, "no %s");
    text::SetGlobalText(853, "%s level %d");
    text::SetGlobalText(867, "%d tries");
    text::SetGlobalText(1156, "%s %d/%d");
    text::SetGlobalText(1164, "%d min ");
    text::SetGlobalText(2043, "about %s");
  }
  void TearDown() override {
    ui::events::ClearMatches();
    // events_ is destroyed with the fixture, so the pointer installed in SetUp has to be withdrawn
    // first.
    SetEventEntryAnswerServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }

  RecordingEventEntry events_;
};

// Runs a table of result codes for three entry heads and checks the box and the window call
// together. An empty box list marks a code that still closes its window but says nothing, such as
// 7 for the devil square. Blood castle result 9 is worth noting: it names the chaos castle, "CC
// level 100", while result 5 gives "BC level 10".
TEST_F(EventEntryAnswersTest, EntryResultsCloseTheirWindowAndShowTheirBox) {
  struct Case {
    Bytes frame;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {Frame(kDevilSquareEnterHead, {1}), {"t677"}},
      {Frame(kDevilSquareEnterHead, {5}), {"t679"}},
      {Frame(kDevilSquareEnterHead, {6}), {"about DS"}},
      {Frame(kDevilSquareEnterHead, {7}), {}},
      {Frame(kBloodCastleEnterHead, {2}), {"no BC"}},
      {Frame(kBloodCastleEnterHead, {5}), {"BC level 10"}},
      {Frame(kBloodCastleEnterHead, {6}), {"6 tries"}},
      {Frame(kBloodCastleEnterHead, {7}), {"about BL"}},
      {Frame(kBloodCastleEnterHead, {9}), {"CC level 100"}},
      {Frame(kBloodCastleEnterHead, {10}), {}},
      {Frame(kChaosCastleEnterHead, {0x01, 1}), {"t854"}},
      {Frame(kChaosCastleEnterHead, {0x01, 5}), {"CC level 100"}},
      {Frame(kChaosCastleEnterHead, {0x01, 7}), {"t423"}},
      {Frame(kChaosCastleEnterHead, {0x01, 8}), {"about CH"}},
      {Frame(kChaosCastleEnterHead, {0x01, 9}), {}},
      {Frame(kChaosCastleEnterHead, {0x01, 0}), {}},
  };
  for (const Case& c : cases) {
    // The recorder lives through the whole loop, so both lists are emptied or the boxes of earlier
    // rows would be compared again.
    events_.boxes.clear();
    events_.calls.clear();
    EXPECT_EQ(Dispatch(c.frame), 1);
    EXPECT_EQ(events_.boxes, c.boxes) << int(c.frame[2]) << " result " << int(c.frame.back());
    // The devil square closes just its own window, 19, while the two castles close everything. The
    // comparison is with a one-element list, so a second window call would fail as well.
    const std::string closed = c.frame[2] == kDevilSquareEnterHead ? "hide 19" : "hide all";
    EXPECT_EQ(events_.calls, std::vector<std::string>{closed}) << int(c.frame[2]);
  }
  // Another chaos castle sub-code, or a frame without its result, does nothing.
  events_.calls.clear();
  // The first data byte of a chaos castle frame is a sub-code and the result follows it. Result 1
  // gives "t854" under sub-code 0x01, so the same result under 0x02 shows that the sub-code is
  // checked.
  EXPECT_EQ(Dispatch(Frame(kChaosCastleEnterHead, {0x02, 1})), 1);
  EXPECT_EQ(Dispatch(Frame(kChaosCastleEnterHead, {0x01})), 1);
  EXPECT_TRUE(events_.calls.empty());
  EXPECT_TRUE(events_.boxes.empty());
}

// The first data byte picks the event and the second is the time left. A zero time has its own
// wording: event 2 gives "BC opens" at 0 and "3 to BC" at 3. Event 3 has no announcement here.
// Event 4 is handled apart below because it uses a wider time and writes into the text table.
TEST_F(EventEntryAnswersTest, RemainingTimeAnnouncements) {
  struct Case {
    Bytes data;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {{1, 0, 0, 0}, {"t643"}},
      {{1, 4, 0, 0}, {"closes in 4"}},
      {{2, 0, 0, 0}, {"BC opens"}},
      {{2, 3, 0, 0}, {"3 to BC"}},
      {{5, 2, 0, 0}, {"2 to IT"}},
      {{3, 2, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    events_.boxes.clear();
    EXPECT_EQ(Dispatch(Frame(kEventRemainTimeHead, c.data)), 1);
    EXPECT_EQ(events_.boxes, c.boxes) << int(c.data[0]) << "/" << int(c.data[1]);
  }

  // The chaos castle's time: seconds from bytes 4 (high) and 6 (low).
  EXPECT_EQ(Dispatch(Frame(kEventRemainTimeHead, {4, 0, 3, 0})), 1);
  ASSERT_EQ(events_.timeBoxes.size(), 1u);
  // The time is zero here, so the 3 in the second line comes from byte 5, which is not part of the
  // time.
  EXPECT_EQ(events_.timeBoxes[0], (std::vector<std::string>{"CC opens", "CC 3/100"}));
  EXPECT_EQ(text::GetGlobalText(kChaosCastleTimeLine), "CC opens");
  EXPECT_EQ(text::GetGlobalText(kChaosCastleTimeSecondLine), "CC 3/100");

  // The high byte 1 and the low byte 44 make 1 * 256 + 44 = 300 seconds, shown as 5 minutes and a
  // rest of 0. The 9 between them would change the result if it were read as part of the time.
  EXPECT_EQ(Dispatch(Frame(kEventRemainTimeHead, {4, 1, 9, 44})), 1);  // 300 seconds
  ASSERT_EQ(events_.timeBoxes.size(), 2u);
  EXPECT_EQ(events_.timeBoxes[1], std::vector<std::string>{"5 min 0 to CC"});
  EXPECT_EQ(text::GetGlobalText(kChaosCastleTimeLine), "5 min 0 to CC");
  EXPECT_NE(text::GetGlobalText(kChaosCastleTimeSecondLine), "CC 3/100");  // the old line is gone

  // Too short for its layout: nothing.
  EXPECT_EQ(Dispatch(Frame(kEventRemainTimeHead, {4, 0, 3})), 1);
  EXPECT_EQ(events_.timeBoxes.size(), 2u);
}

// Follows the notice code through sequences of frames, because whether a code is taken depends on
// the world and on the code already held. In world 11, 4 is stored as 5 and 17 as 18; the next 4
// is then refused, while 18 replaces the held code and gives 19.
TEST_F(EventEntryAnswersTest, AnnouncementsHoldUntilAnotherHeldCodeOrZero) {
  struct Step {
    uint8_t s;
    int code;  // the match's notice code afterwards
  };
  struct Case {
    const char* name;
    int world;
    bool temple;
    std::vector<Step> steps;
  };
  // The order of the steps matters, since each expected code depends on the steps before it. In
  // world 66 the 255 gives 0, as 255 + 1 wraps in one byte, and that releases the held 18; in
  // world 11 the same 255 leaves 19 in place.
  const Case cases[] = {
      {"an event world stores s + 1", 11, false, {{4, 5}, {17, 18}, {4, 18}, {18, 19}, {255, 19}}},
      {"worlds 65 to 68 store only 17 to 20 and 0", 66, false, {{10, 0}, {17, 18}, {4, 18}, {255, 0}, {19, 20}}},
      {"the temple takes only 15 and 16", 45, true, {{3, 0}, {15, 16}, {16, 17}, {14, 17}}},
  };
  for (const Case& c : cases) {
    // Without this the match of the previous row would still be current, and the frame sent next
    // would not test the case of a missing match.
    ui::events::ClearMatches();
    EXPECT_EQ(Dispatch(Frame(kMatchStateHead, {5})), 1);  // no match yet: nothing
    ui::events::CreateMatchForWorld(world::GetMapManager(), c.world);
    ASSERT_NE(ui::events::CurrentMatch(), nullptr) << c.name;
    // The match is created from c.world, but the answer asks the services for the world, so both
    // have to agree.
    events_.world = c.world;
    events_.temple = c.temple;
    for (const Step& step : c.steps) {
      EXPECT_EQ(Dispatch(Frame(kMatchStateHead, {step.s})), 1);
      EXPECT_EQ(ui::events::CurrentMatch()->NoticeCode(), step.code) << c.name << " s=" << int(step.s);
    }
  }
  // The temple's reset step runs before each code it takes.
  EXPECT_EQ(events_.calls, (std::vector<std::string>{"temple reset", "temple reset"}));

  // An accepted code records its time; a refused one keeps the old time.
  ui::events::CreateMatchForWorld(world::GetMapManager(), 11);
  events_.temple = false;
  events_.world = 11;
  events_.now = 5000;
  Dispatch(Frame(kMatchStateHead, {17}));
  events_.now = 6000;
  Dispatch(Frame(kMatchStateHead, {4}));
  // Code 17 was taken at 5000 and is held, so the 4 sent at 6000 must leave the time alone as well
  // as the code.
  EXPECT_EQ(ui::events::CurrentMatch()->NoticeTime(), 5000u);

  // The hero's death clears the stage's values, not the announcement.
  ui::events::CurrentMatch()->SetMatchInfo(7, 900, 120, 3, 40);
  IWorldPopulationServices population;
  population.ResetMatchForHeroDeath();
  EXPECT_EQ(ui::events::CurrentMatch()->State(), 0);
  EXPECT_EQ(ui::events::CurrentMatch()->TimeLeft(), -1);
  EXPECT_EQ(ui::events::CurrentMatch()->CounterB(), -1);
  EXPECT_EQ(ui::events::CurrentMatch()->NoticeCode(), 18);

  // An ordinary world has no match: its announcements are dropped.
  ui::events::CreateMatchForWorld(world::GetMapManager(), 1);
  EXPECT_EQ(ui::events::CurrentMatch(), nullptr);
  EXPECT_EQ(Dispatch(Frame(kMatchStateHead, {4})), 1);
}

// The castle's stage and result frames reach its match; a result after the
// move out of the castle reaches the retired one; the ranking frame fills the
// castle panel's top three.
// The devil square's ranking (byte 4 the rows, byte 3 the hero's rank)
// reaches its match, also after the hero has left the square.
TEST_F(EventEntryAnswersTest, TheDevilSquareRankingReachesItsMatchOnlyBelow200Rows) {
  ui::events::CreateMatchForWorld(world::GetMapManager(), 9);
  ui::events::CSBaseMatch* square = ui::events::CurrentMatch();
  ASSERT_NE(square, nullptr);
  ui::events::CreateMatchForWorld(world::GetMapManager(), 1);
  Bytes rows{7, 2};
  for (const char* name : {"Halv", "Rune"}) {
    // A row is 24 zeroed bytes with the name at the start and a value at offset 12. Only the four
    // letters are copied, so the zero fill is what ends the name.
    Bytes row(24, 0);
    std::memcpy(row.data(), name, 4);
    row[12] = 99;
    rows.insert(rows.end(), row.begin(), row.end());
  }
  EXPECT_EQ(Dispatch(Frame(kMatchResultHead, rows)), 1);
  EXPECT_EQ(square->ResultCount(), 2);
  EXPECT_EQ(square->ResultValue(), 7);
  EXPECT_STREQ(square->ResultRows()[1].name, "Rune");
  // The rank changes from 7 to 1 together with the row count, so a frame that was wrongly accepted
  // would show up as ResultValue 1.
  rows[1] = 200;
  rows[0] = 1;
  EXPECT_EQ(Dispatch(Frame(kMatchResultHead, rows)), 1);
  EXPECT_EQ(square->ResultValue(), 7) << "200 rows are no ranking";
}

// Covers three frames in the order a visit produces them: the stage while the castle is current,
// the result after the match has been retired, and the ranking, which needs no match.
TEST_F(EventEntryAnswersTest, CastleFramesReachTheCastleMatchAndTheRanking) {
  // Reports that no window is visible and records only the sounds and the result box, the two
  // effects this test checks.
  class QuietCastle final : public ui::events::ICastleMatchServices {
   public:
    bool IsWindowVisible(unsigned) override { return false; }
    void ShowWindow(unsigned) override {}
    void PlaySound(int id, bool) override { sounds.push_back(id); }
    void StopSound(int) override {}
    void PlayEventStartPose(int) override {}
    void ShowBloodCastleResult() override { ++boxes; }
    std::vector<int> sounds;
    int boxes = 0;
  } castle;
  ui::events::SetCastleMatchServices(&castle);
  ui::events::CreateMatchForWorld(world::GetMapManager(), 11);
  ASSERT_NE(ui::events::CurrentMatch(), nullptr);
  // The first data byte 0 becomes state 1. The time is sent low byte first: 0x58 and 0x02 make
  // 0x0258, which is 600.
  EXPECT_EQ(Dispatch(Frame(kMatchStateFrameHead, {0, 0x58, 0x02, 3, 0, 10, 0, 0xFF, 0xFF, 0})), 1);
  EXPECT_EQ(ui::events::CurrentMatch()->State(), 1);
  EXPECT_EQ(ui::events::CurrentMatch()->TimeLeft(), 600);
  EXPECT_EQ(castle.sounds, (std::vector<int>{139}));

  ui::events::CSBaseMatch* castleMatch = ui::events::CurrentMatch();
  ui::events::CreateMatchForWorld(world::GetMapManager(), 1);
  // Byte 4 is 255, outside the row counts a devil square ranking may have, and a single 24-byte
  // row follows. Its name fills 12 bytes, then come three little-endian values: 5, 0xC350 = 50000
  // and 3.
  Bytes result{1, 255, 'H', 'a', 'l', 'v', 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0x50, 0xC3, 0, 0, 3, 0, 0, 0};
  EXPECT_EQ(Dispatch(Frame(kMatchResultHead, result)), 1);
  EXPECT_EQ(ui::events::RetiredMatch(), castleMatch);
  EXPECT_EQ(castleMatch->ResultCount(), 1);
  EXPECT_EQ(castleMatch->ResultRows()[0].values[1], 50000);
  EXPECT_EQ(castle.boxes, 1);
  // The services object is a local of this test, so the global pointer must be cleared before it
  // goes out of scope.
  ui::events::SetCastleMatchServices(nullptr);

  ui::events::GetBloodCastleRanking() = {};
  events_.now = 7000;
  // The name takes ten bytes, padded with zeros, and the value after it is little-endian:
  // 0x000F4240 is 1000000. The time of receipt comes from the services' clock, set to 7000 just
  // above.
  Bytes ranking{kBloodCastleRankingSub, 1, 1, 'R', 'i', 'v', 'a', 'l', 0, 0, 0, 0, 0, 0x40, 0x42, 0x0F, 0};
  EXPECT_EQ(Dispatch(Frame(kBloodCastleRankingHead, ranking)), 1);
  EXPECT_EQ(ui::events::GetBloodCastleRanking().kind, ui::events::kRankingStatue);
  ASSERT_EQ(ui::events::GetBloodCastleRanking().count, 1);
  EXPECT_EQ(ui::events::GetBloodCastleRanking().entries[0].name, "Rival");
  EXPECT_EQ(ui::events::GetBloodCastleRanking().entries[0].value, 1000000u);
  EXPECT_EQ(ui::events::GetBloodCastleRanking().receivedMs, 7000u);
  ui::events::GetBloodCastleRanking() = {};
}

// Builds a result frame: the result, the count in four bytes with the low one first, then the item
// bytes as given. The cast to unsigned makes the shifts well defined for a negative count too.
Bytes GoldBowman(uint8_t result, int32_t count, const Bytes& item) {
  const auto u = static_cast<uint32_t>(count);
  Bytes data{result, static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
             static_cast<uint8_t>(u >> 24)};
  data.insert(data.end(), item.begin(), item.end());
  return Frame(kGoldBowmanResultHead, data);
}

TEST_F(EventEntryAnswersTest, TheGoldArcherKeepsItsExchange) {
  // Read as little-endian words, this is type 0x1234, a second word of 0 and level 5.
  const Bytes item{0x34, 0x12, 0x00, 0x00, 0x05, 0x00};
  EXPECT_EQ(Dispatch(GoldBowman(0, 12, item)), 1);
  EXPECT_EQ(events_.calls, (std::vector<std::string>{"hide all", "show 59"}));
  EXPECT_EQ(GetGoldBowmanState().State, 0);
  EXPECT_EQ(GetGoldBowmanState().Count, 12);
  EXPECT_TRUE(GetEventNpcState().hasExchangeItem);
  EXPECT_EQ(GetEventNpcState().exchangeItemType, 0x1234u);
  EXPECT_EQ(GetEventNpcState().exchangeItemLevel, 5);

  events_.calls.clear();
  EXPECT_EQ(Dispatch(GoldBowman(2, 3, item)), 1);
  EXPECT_EQ(events_.calls, (std::vector<std::string>{"hide all", "show 58"}));
  EXPECT_EQ(GetGoldBowmanState().State, 0);
  EXPECT_EQ(Dispatch(GoldBowman(4, 3, item)), 1);
  // Result 4 is stored as state 5, while results 0 and 2 both leave state 0.
  EXPECT_EQ(GetGoldBowmanState().State, 5);

  // An item word of 0xFFFF keeps no item; a count of -1 keeps the old count.
  GetEventNpcState() = EventNpcState{};
  EXPECT_EQ(Dispatch(Frame(kGoldBowmanItemHead, {0, 0x34, 0x12, 0xFF, 0xFF, 0x05, 0x00})), 1);
  EXPECT_FALSE(GetEventNpcState().hasExchangeItem);
  EXPECT_EQ(Dispatch(Frame(kGoldBowmanItemHead, {0, 0x34, 0x12, 0x00, 0x00, 0x06, 0x00})), 1);
  EXPECT_EQ(GetEventNpcState().exchangeItemLevel, 6);
  EXPECT_EQ(Dispatch(Frame(kGoldBowmanCountHead, {0, 0xFF, 0xFF, 0xFF, 0xFF})), 1);
  EXPECT_EQ(GetGoldBowmanState().Count, 3);
  EXPECT_EQ(Dispatch(Frame(kGoldBowmanCountHead, {0, 9, 0, 0, 0})), 1);
  EXPECT_EQ(GetGoldBowmanState().Count, 9);
}

// Checks the serial registration's box and stored message, then the event sounds. Result 7 has no
// box, yet its message is stored like the others.
TEST_F(EventEntryAnswersTest, SerialResultsAndEventSounds) {
  struct Case {
    uint8_t result;
    std::vector<std::string> boxes;
  };
  for (const Case& c : {Case{0, {"t886"}}, Case{4, {"t890"}}, Case{5, {"t899"}}, Case{7, {}}}) {
    events_.boxes.clear();
    // With the three header bytes this makes the 68 bytes a serial answer needs. The message
    // starts at data[1], and its second character changes with the result, so a message left over
    // from the previous row would be noticed.
    Bytes data(65, 0);
    data[0] = c.result;
    data[1] = 'O';
    data[2] = static_cast<uint8_t>('0' + c.result);
    EXPECT_EQ(Dispatch(Frame(kSerialRegisterHead, data)), 1);
    EXPECT_EQ(events_.boxes, c.boxes) << int(c.result);
    EXPECT_EQ(GetEventNpcState().serialMessage[1], '0' + c.result) << "the message is replaced in every case";
  }
  // A serial answer shorter than its 68 bytes keeps the message.
  EXPECT_EQ(Dispatch(Frame(kSerialRegisterHead, {0, 'X'})), 1);
  EXPECT_EQ(GetEventNpcState().serialMessage[0], 'O');

  for (uint8_t pick = 0; pick < 4; ++pick) EXPECT_EQ(Dispatch(Frame(kEventSoundHead, {0, pick, 0})), 1);
  EXPECT_EQ(Dispatch(Frame(kEventSoundHead, {0, 0, 1})), 1);  // 256
  // Five frames give three sounds. The last frame's index is 256, with a low byte of 0; reading
  // just that byte would mistake it for pick 0.
  EXPECT_EQ(events_.calls, (std::vector<std::string>{"sound 91", "sound 92", "sound 93"}));
}

}  // namespace event_entry_answers_test
}  // namespace qx::network
