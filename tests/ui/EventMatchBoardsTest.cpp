// The devil square's and the ice battle's matches: the devil square's state
// frames (stage and points with their high half, the golden boss) and the
// clock they feed in its worlds only, the ice battle made current by the
// server's state and retired by its end, and the rank board's rows from a
// result of more rows than it keeps.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/ui/CastleMatchTestSupport.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/events/BattleIce3Match.h"
#include "ui/events/DevilSquareMatch.h"
#include "ui/events/MatchFactory.h"
#include "world/maps/MapManager.h"

namespace qx::ui::events {
namespace event_match_boards_test {

using namespace castle_match_test_support;

// A devil square state frame: C1, size, 0x9B, kind, then four 16-bit values.
std::vector<uint8_t> DevilFrame(uint8_t kind, uint16_t seconds, uint16_t stage, uint16_t low, uint16_t high) {
  std::vector<uint8_t> f = {0xC1, 12, 0x9B, kind};
  // The low byte goes first: 500 is 0x01F4 and becomes F4 01. Four values of two bytes after the
  // four header bytes make the 12 of the size byte.
  for (uint16_t v : {seconds, stage, low, high}) {
    f.push_back(static_cast<uint8_t>(v & 0xFF));
    f.push_back(static_cast<uint8_t>(v >> 8));
  }
  return f;
}

// Starts in world 9, one of the two where the devil square feeds the clock.
class EventMatchBoardsTest : public kittest::KitFixture {
 protected:
  EventMatchBoardsTest() {
    SetCastleMatchServices(&services);
    services.world = 9;
    services.inBlood = false;
  }
  ~EventMatchBoardsTest() override {
    // The matches are cleared while the services they report to are still installed.
    ClearMatches();
    SetCastleMatchServices(nullptr);
  }
  static void Apply(CSBaseMatch& match, const std::vector<uint8_t>& frame) {
    match.SetMatchState(frame.data(), static_cast<int>(frame.size()));
  }
  RecordingCastleServices services;
};

TEST_F(EventMatchBoardsTest, TheDevilSquareStatesFeedTheClockInItsWorldsOnly) {
  CSDevilSquareMatch match;
  struct Case {
    const char* name;
    std::vector<uint8_t> frame;
    int state, stage, points;
  };
  // A high half of 0xFFFF counts as absent, while 2 adds 2 * 65536 = 131072 and gives 131572. With
  // 0xFFFE the sum is 4294901759, past INT_MAX, and is held there. One match takes all the frames
  // in turn, so the last case also shows that stage 4 and points 40 are wiped to -1.
  const Case cases[] = {
      {"points without a high half", DevilFrame(0, 120, 3, 500, 0xFFFF), 1, 3, 500},
      {"points with a high half", DevilFrame(0, 120, 3, 500, 2), 1, 3, 500 + 2 * 65536},
      {"points past the signed range", DevilFrame(0, 120, 3, 0xFFFF, 0xFFFE), 1, 3, INT_MAX},
      {"the golden boss", DevilFrame(1, 9, 4, 40, 0), 2, 4, 40},
      {"another kind resets", DevilFrame(7, 9, 4, 40, 0), 0, -1, -1},
  };
  for (const Case& c : cases) {
    Apply(match, c.frame);
    EXPECT_EQ(match.State(), c.state) << c.name;
    EXPECT_EQ(match.Stage(), c.stage) << c.name;
    EXPECT_EQ(match.Points(), c.points) << c.name;
  }

  // The unknown kind left the match reset, so a running state is set again before its display is
  // checked.
  Apply(match, DevilFrame(0, 120, 3, 500, 0xFFFF));
  match.Update();
  EXPECT_EQ(services.log, (std::vector<std::string>{"show 43"}));
  EXPECT_EQ(services.blood.Title(), "DS 3 \xC2\xB7 Pontos: 500");
  EXPECT_EQ(services.blood.Seconds(), 120);
  // For the golden boss the points value is shown as a percentage, and Update puts the clock at
  // zero.
  Apply(match, DevilFrame(1, 0, 4, 40, 0));
  match.Update();
  EXPECT_EQ(services.blood.Title(), "Chefe dourado: 40%");
  EXPECT_EQ(services.blood.TimeText(), " 00:00:00") << "the boss has no clock";
  // The match still holds its boss state; the change of world alone hides the window and empties
  // the title at the next Update.
  services.world = 10;
  services.log.clear();
  match.Update();
  EXPECT_EQ(services.log, (std::vector<std::string>{"hide 43"})) << "outside worlds 9 and 32";
  EXPECT_EQ(services.blood.Title(), "");
}

TEST_F(EventMatchBoardsTest, TheIceBattleIsMadeCurrentByItsStateAndRetiredByItsEnd) {
  // World 0 is outside the devil square's worlds, so the clock seen below comes from the ice
  // battle alone.
  services.world = 0;
  CreateMatchForWorld(world::GetMapManager(), 9);
  ASSERT_NE(CurrentMatch(), nullptr);
  EndBattleIce3Match();
  EXPECT_EQ(CurrentMatch()->Kind(), MatchKind::kDevilSquare) << "the end of the ice battle leaves other matches";

  // Starting replaces the current match and keeps the old one as the retired match, where it can
  // still be read.
  StartBattleIce3Match(1, 90);
  ASSERT_NE(CurrentMatch(), nullptr);
  EXPECT_EQ(CurrentMatch()->Kind(), MatchKind::kBattleIce3);
  EXPECT_EQ(RetiredMatch()->Kind(), MatchKind::kDevilSquare);
  CSBaseMatch* ice = CurrentMatch();
  ice->Update();
  EXPECT_EQ(services.blood.Title(), kBattleIce3Title);
  EXPECT_EQ(services.blood.SharedMode(), 1);
  EXPECT_EQ(services.blood.Seconds(), 90);
  EXPECT_EQ(services.blood.CounterTotal(), kNoCounterLine) << "no progress line";
  // A start while the ice battle is current updates that match instead of creating another; the
  // pointer kept above proves it.
  StartBattleIce3Match(1, 0);
  EXPECT_EQ(CurrentMatch(), ice) << "the same match takes the next state";
  ice->Update();
  EXPECT_FALSE(services.shown43) << "no seconds left: the clock goes";
  EXPECT_EQ(services.blood.Title(), "");
  EndBattleIce3Match();
  EXPECT_EQ(CurrentMatch(), nullptr);
  EXPECT_EQ(RetiredMatch()->Kind(), MatchKind::kBattleIce3);
}

TEST_F(EventMatchBoardsTest, TheRankBoardDrawsTenTopRowsAndTheHerosOwnRowOfAFifteenRowResult) {
  text::SetGlobalText(648, "%s");
  CSDevilSquareMatch match;
  std::vector<uint8_t> rows;
  for (int i = 0; i < 15; ++i) {
    const std::string name = i == 0 ? "Halvard" : "Rival" + std::to_string(i);
    const std::vector<uint8_t> row = ResultRow(name.c_str(), 1000 * (15 - i), 2, 3);
    rows.insert(rows.end(), row.begin(), row.end());
  }
  // The hero's row comes first in the result, with 7 passed beside it as the rank. Of the 15 rows
  // eleven are kept, the hero's and Rival1 to Rival10, so Rival11 to Rival14 are dropped.
  match.SetMatchResult(15, 7, rows.data(), static_cast<int>(rows.size()), 0);
  EXPECT_EQ(DevilSquareRanking().shown, kMatchResultRows);
  text.calls.clear();
  RenderDevilSquareRankBoard(205, 60, 230, 348);
  int rivals = 0, ownRows = 0;
  bool rankSeven = false;
  for (const kittest::TextCall& call : text.calls) {
    // rfind with position 0 tests whether the text begins with Rival.
    if (call.text.rfind("Rival", 0) == 0) ++rivals;
    if (call.text == "Halvard") ++ownRows;
    rankSeven = rankSeven || call.text == "7";
  }
  EXPECT_EQ(rivals, 10) << "rows 1 to 10 of the eleven kept";
  EXPECT_EQ(ownRows, 1) << "the hero's row once, at the foot";
  EXPECT_TRUE(rankSeven) << "with the hero's own rank as its place";
  text::ClearGlobalTexts();

  struct Grouped {
    int64_t value;
    size_t size;
    const char* text;
  };
  // Negative values are shown as 0, and a small size cuts the text short.
  for (const Grouped& g : {Grouped{0, 32, "0"}, Grouped{999, 32, "999"}, Grouped{1234567, 32, "1.234.567"},
                           Grouped{-5, 32, "0"}, Grouped{1234567, 5, "1.2"}})
    EXPECT_EQ(FormatDotGroupedInt64(g.value, g.size), g.text) << g.value << " in " << g.size;
}

}  // namespace event_match_boards_test
}  // namespace qx::ui::events
