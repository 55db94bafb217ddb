// The event clocks (windows 43 and 44) over the recording kit layers: the
// time text and its alarm colour on a driven clock, the plain frame and the
// blood castle's own panel with its ranking, and the ranking frame's reader
// bounded by the frame's size.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FakeClockService.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/events/BloodCastleRanking.h"
#include "ui/events/EventTimerWindows.h"
#include "ui/events/MatchFactory.h"
#include "world/maps/MapManager.h"

namespace qx::ui::events {
namespace event_timer_windows_test {

// The checks go from the inside out: the time and value formatting by table, the ranking reader on
// frames built byte by byte, and then the windows, whose Render fills lists of recorded draw and
// text calls. The ranking is one global record that the reader writes and the castle window draws,
// so the tests reset it around their work. The window tests also need a world number with its
// match, set by EnterWorld before Render, because a clock without a match hides itself.
constexpr uint32_t kOrange = 0xFF0096FFu;  // (255, 150, 0) as the kit packs it

TEST(EventTimeText, MinutesSecondsAndTheAlarmBelowFiveMinutes) {
  struct Case {
    int seconds;
    const char* text;
    int colour;
    const char* why;
  };
  const Case cases[] = {
      {299, " 04:59:17", kTimeColourAlarm, "the last second before five minutes is the alarm"},
      {300, " 05:00:17", kTimeColourNormal, "five whole minutes is normal"},
      {0, " 00:00:17", kTimeColourAlarm, "the end"},
      {3599, " 59:59:17", kTimeColourNormal, "an hour less a second"},
  };
  for (const Case& c : cases) {
    // The second argument is printed as it stands behind the minutes and seconds: 299 s is 4 x 60
    // + 59, so 299 and 17 give " 04:59:17". The leading space belongs to the text.
    EXPECT_EQ(FormatEventTime(c.seconds, 17), c.text) << c.why;
    EXPECT_EQ(EventTimeColour(c.seconds), c.colour) << c.why;
  }
}

// A ranking frame: C1, size, F3, B4, kind, count, then 14-byte entries.
std::vector<uint8_t> RankingFrame(uint8_t kind, uint8_t count, int entries) {
  // The count byte is written as given and need not match the entries that follow, so a test can
  // build a frame that promises more than it holds. The size stays 0 until the end.
  std::vector<uint8_t> f = {0xC1, 0, 0xF3, 0xB4, kind, count};
  for (int i = 0; i < entries; ++i) {
    const std::string name = "Rank" + std::to_string(i + 1) + "Player";  // longer than 10: cut at 10
    // Exactly ten bytes with no zero behind them, so a reader must stop by the field's width.
    for (int k = 0; k < kRankingNameBytes; ++k) f.push_back(static_cast<uint8_t>(name[static_cast<size_t>(k)]));
    const uint32_t value = 1234567u * static_cast<uint32_t>(i + 1);
    // Low byte first, four bytes, which with the name makes up the 14 of an entry.
    for (int k = 0; k < 4; ++k) f.push_back(static_cast<uint8_t>(value >> (8 * k)));
  }
  // The size is a single byte, so the frame has to stay within 255; 17 entries, 6 + 17 x 14 = 244
  // bytes, is the most that fits.
  f[1] = static_cast<uint8_t>(f.size());
  return f;
}

TEST(BloodCastleRankingFrame, CountIsBoundedByTheFrameAndKindAboveOneIsNone) {
  struct Case {
    uint8_t kind, count;
    int entries;
    bool taken;
    int wantKind, wantCount;
    const char* why;
  };
  // Three bounds act together: the count in the frame, the entries that fit in its bytes, and
  // three. A header alone gives (6 - 6) / 14 = 0 entries and is still taken. Five entries make 76
  // bytes, yet only three are kept.
  const Case cases[] = {
      {0, 5, 2, true, kRankingGate, 2, "count 5 in 34 bytes: (34 - 6) / 14 = 2 entries"},
      {1, 3, 3, true, kRankingStatue, 3, "a full statue ranking"},
      {1, 9, 5, true, kRankingStatue, 3, "never more than three"},
      {7, 3, 3, true, kRankingNone, 3, "kind 7 draws no ranking whatever the count"},
      {0, 2, 0, true, kRankingGate, 0, "a count with no room for its entries"},
  };
  for (const Case& c : cases) {
    // The record is global, so without this a row could pass on what the row before had stored.
    GetBloodCastleRanking() = {};
    std::vector<uint8_t> frame = RankingFrame(c.kind, c.count, c.entries);
    EXPECT_EQ(ReadBloodCastleRanking(frame.data(), static_cast<int>(frame.size()), 5000), c.taken) << c.why;
    const BloodCastleRanking& r = GetBloodCastleRanking();
    EXPECT_EQ(r.kind, c.wantKind) << c.why;
    EXPECT_EQ(r.count, c.wantCount) << c.why;
    if (c.wantCount > 0) {
      EXPECT_EQ(r.entries[0].name, "Rank1Playe") << c.why;
      EXPECT_EQ(r.entries[0].value, 1234567u) << c.why;
    }
  }
  std::vector<uint8_t> c2 = RankingFrame(0, 1, 1);
  c2[0] = 0xC2;
  GetBloodCastleRanking() = {};
  EXPECT_FALSE(ReadBloodCastleRanking(c2.data(), static_cast<int>(c2.size()), 0)) << "only C1 frames";
  EXPECT_FALSE(ReadBloodCastleRanking(c2.data(), 5, 0)) << "five bytes hold no count";
  // A refused frame must leave the record as it was, here still with no ranking.
  EXPECT_EQ(GetBloodCastleRanking().kind, kRankingNone);

  GetBloodCastleRanking().kind = kRankingGate;
  GetBloodCastleRanking().receivedMs = 1000;
  // Received at 1000: at 4999 the age is 3999 ms and it shows, at 5000 it is exactly 4000 and does
  // not.
  EXPECT_TRUE(GetBloodCastleRanking().IsShown(4999));
  EXPECT_FALSE(GetBloodCastleRanking().IsShown(5000)) << "four seconds after the frame it goes";
  GetBloodCastleRanking() = {};
}

TEST(BloodCastleRankingFrame, ValuesAreGroupedInThrees) {
  // A dot goes in every three digits counted from the right, so 999 has none. The last value is
  // the largest a 32-bit entry can carry.
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {4294967295u, "4.294.967.295"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(GroupRankingValue(value), text) << value;
}

class EventTimerWindowTest : public kittest::KitFixture {
 protected:
  EventTimerWindowTest() {
    // The active world is global too, so it is kept here and put back in the destructor for the
    // tests that follow.
    savedWorld_ = world::GetMapManager().WorldActive;
    text::SetGlobalText(kBloodCounterText, "left %d/%d");
    text::SetGlobalText(kEventTimeLabelText, "time");
    text::SetGlobalText(kChaosCounterText, "alive %d/%d");
    GetBloodCastleRanking() = {};
  }
  ~EventTimerWindowTest() override {
    world::GetMapManager().WorldActive = savedWorld_;
    ClearMatches();
    text::ClearGlobalTexts();
    GetBloodCastleRanking() = {};
  }
  // Both steps are needed: the active number on the map manager, and then the match belonging to
  // it.
  void EnterWorld(int number) {
    world::GetMapManager().WorldActive = number;
    CreateMatchForWorld(world::GetMapManager(), number);
  }
  // Looks for the exact whole line among the recorded calls. The list keeps growing over renders,
  // so a test that expects a line to be gone has to clear it first.
  bool Drew(const std::string& line) const {
    for (const kittest::TextCall& c : text.calls)
      if (c.text == line) return true;
    return false;
  }
  test::FakeClockService clock;

 private:
  int savedWorld_ = -1;
};

TEST_F(EventTimerWindowTest, ChaosClockDrawsThePlainFrameWithItsCounterLine) {
  EnterWorld(18);
  CNewUIChaosCastleTime window;
  window.SetTime(125);
  window.SetCounters(12, 70);
  window.Render();
  const std::vector<kittest::DrawCall> quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, kFigureBloodTexture);
  EXPECT_EQ(quads[0].w, kTimerFrameWidth);
  EXPECT_EQ(window.Y(), EventTimerFrameY());
  ASSERT_EQ(text.calls.size(), 3u);
  EXPECT_EQ(text.calls[0].text, "alive 12/70");
  EXPECT_EQ(text.calls[0].y, window.Y() + 13);
  EXPECT_EQ(text.calls[0].textColor, kOrange);
  EXPECT_EQ(text.calls[1].text, "time");
  // Only minutes and seconds are compared, 125 s being 02:05, because the last part of the time is
  // not set by this test.
  EXPECT_EQ(text.calls[2].text.substr(0, 6), " 02:05");
  EXPECT_NE(text.calls[2].textColor, kOrange) << "two minutes left is the alarm colour";

  text.calls.clear();
  // This total switches the counter line off, so the label moves up to be the first text drawn.
  window.SetCounters(0, kNoCounterLine);
  window.Render();
  ASSERT_EQ(text.calls.size(), 2u) << "counter total 0xFFFF: no first line";
  EXPECT_EQ(text.calls[0].text, "time");
}

TEST_F(EventTimerWindowTest, BorrowedBloodClockDrawsThePlainFrameWithTheTitle) {
  EnterWorld(11);
  CNewUIBloodCastle window;
  // The same world 11 draws the castle panel when this mode is not set, as the next test shows.
  window.SetSharedMode(1);
  window.SetTitle("Vuvozo Red 3");
  window.SetTime(400);
  window.Render();
  ASSERT_EQ(draw.Quads().size(), 1u) << "the figure frame, not the castle panel";
  ASSERT_FALSE(text.calls.empty());
  EXPECT_EQ(text.calls[0].text, "Vuvozo Red 3");

  // A title longer than 63 characters is cut rather than refused, and a null one reads as empty.
  window.SetTitle(std::string(80, 'x').c_str());
  EXPECT_EQ(window.Title().size(), 63u);
  window.SetTitle(nullptr);
  EXPECT_EQ(window.Title(), "");
}

TEST_F(EventTimerWindowTest, CastlePanelShowsTheRankingForFourSeconds) {
  EnterWorld(11);
  CNewUIBloodCastle window;
  window.Show(true);
  window.SetTime(600);
  window.SetCounters(3, 10);
  clock.tickCount = 10000;
  std::vector<uint8_t> frame = RankingFrame(0, 2, 2);
  // Stamped with 10000, so the later render at 14000 meets the ranking at exactly the age where it
  // goes.
  ASSERT_TRUE(ReadBloodCastleRanking(frame.data(), static_cast<int>(frame.size()), clock.tickCount));

  window.Render();
  EXPECT_TRUE(Drew("TEMPO")) << "the panel's title in the default language";
  EXPECT_TRUE(Drew("left 3/10"));
  EXPECT_TRUE(Drew("PORTÃO")) << "the gate ranking's heading";
  EXPECT_TRUE(Drew("(1.234.567)"));
  // The frame carries two entries but the panel still draws a third row, with a dash for the
  // missing name.
  EXPECT_TRUE(Drew("3. -")) << "the empty third row";
  EXPECT_TRUE(window.IsVisible());

  // Without this, the heading recorded by the first render would still be found below.
  text.calls.clear();
  clock.tickCount = 14000;
  window.Render();
  EXPECT_TRUE(Drew("TEMPO"));
  EXPECT_FALSE(Drew("PORTÃO")) << "four seconds later the ranking is gone";

  ClearMatches();
  window.Render();
  EXPECT_FALSE(window.IsVisible()) << "no match: the clock closes itself";
}

TEST_F(EventTimerWindowTest, LongRankingNamesAreShortenedToLeaveRoomForTheValue) {
  EnterWorld(11);
  CNewUIBloodCastle window;
  clock.tickCount = 100;
  std::vector<uint8_t> frame = RankingFrame(1, 1, 1);
  ASSERT_TRUE(ReadBloodCastleRanking(frame.data(), static_cast<int>(frame.size()), clock.tickCount));
  text.advance = 9;  // "1. Rank1Playe" (117) does not fit 138 - 99 - 6 = 33 beside "(1.234.567)" (99)
  window.Render();
  bool shortened = false;
  // Cutting stops at two characters of the name even though "1. Ra..." is 8 x 9 = 72 wide, still
  // more than the 33 left.
  for (const kittest::TextCall& c : text.calls)
    if (c.text.rfind("1. ", 0) == 0) shortened = c.text == "1. Ra...";
  EXPECT_TRUE(shortened) << "cut one character at a time down to two";
}

}  // namespace event_timer_windows_test
}  // namespace qx::ui::events
