// The blood castle and chaos castle matches driven by state and result
// frames: their stages and values, the sounds, gate and rings they start
// (the rings on a real attribute grid), the timer window they keep fed, the
// result kinds each takes, and the result texts drawn in their boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/ui/CastleMatchTestSupport.h"
#include "text/GlobalText.h"
#include "ui/events/CastleMatches.h"
#include "ui/events/EventTimerWindows.h"
#include "world/TerrainGrid.h"

namespace qx::ui::events {
namespace castle_matches_test {

using namespace castle_match_test_support;

// Drives both castle matches with hand-built frames and checks what they ask of their services.
// State frames go in through Apply and change the stage, values and sounds; Update then feeds or
// hides the timer window and arms the chaos rings. Results take a separate path: SetMatchResult
// keeps the rows and opens the box, and RenderResult draws the lines. The fixture installs the
// recording services before a match exists and removes them before they are destroyed. Their log
// keeps growing, so tests clear it before a step whose calls they compare whole.
class CastleMatchesTest : public ::testing::Test {
 protected:
  CastleMatchesTest() {
    SetCastleMatchServices(&services);
    // Each text is made of its own id, so a line drawn from the wrong id shows in the comparison.
    // The second group has a %d for the value put into it.
    for (int id : {857, 858, 859, 860, 1151, 1152, 1153}) text::SetGlobalText(id, "t" + std::to_string(id));
    for (int id : {861, 862, 863, 1162, 1163}) text::SetGlobalText(id, "t" + std::to_string(id) + " %d");
  }
  ~CastleMatchesTest() override {
    SetCastleMatchServices(nullptr);
    text::ClearGlobalTexts();
  }
  static void Apply(CSBaseMatch& match, const std::vector<uint8_t>& frame) {
    match.SetMatchState(frame.data(), static_cast<int>(frame.size()));
  }
  RecordingCastleServices services;
};

TEST_F(CastleMatchesTest, BloodCastleStatesMoveTheStageAndStartItsSoundsAndGate) {
  CNewBloodCastleSystem match;
  // Type 0 gives stage 1, type 1 stage 2 and type 4 stage 5, each one above its type. The timer
  // base of 900 does not come from the frame, which carries 600.
  Apply(match, StateFrame(0, 600, 3, 10));
  EXPECT_EQ(services.log, (std::vector<std::string>{"pose 228", "loop 139"})) << "the start turns everyone and loops";
  EXPECT_EQ(match.State(), 1);
  EXPECT_EQ(match.TimerBase(), 900);
  EXPECT_EQ(match.TimeLeft(), 600);
  EXPECT_EQ(match.CounterA(), 3);
  EXPECT_EQ(match.CounterB(), 10);

  services.log.clear();
  Apply(match, StateFrame(1, 500, 4, 10));
  EXPECT_EQ(match.State(), 2);
  EXPECT_TRUE(services.log.empty()) << "the running state plays nothing";
  // The 11 in the logged collapse is the services' current world. Type 3 starts an effect only, so
  // the stage of the running match must survive it.
  Apply(match, StateFrame(3));
  EXPECT_EQ(services.log, (std::vector<std::string>{"collapse 11 36 20 1"})) << "the gate falls, the stage stays";
  EXPECT_EQ(match.State(), 2);
  Apply(match, StateFrame(4, 200, 0, 1));
  EXPECT_EQ(match.State(), 5) << "the statue stage";
  Apply(match, StateFrame(9, 1, 1, 1));
  EXPECT_EQ(match.State(), 5) << "an unknown type is ignored";
  services.log.clear();
  // Type 2 breaks the one-above pattern: it ends the match with stage 0, and the time becomes -1
  // although the frame carries 0.
  Apply(match, StateFrame(2));
  EXPECT_EQ(match.State(), 0);
  EXPECT_EQ(match.TimeLeft(), -1);
  EXPECT_EQ(services.log, (std::vector<std::string>{"stop 139"}));

  const uint8_t shortFrame[] = {0xC1, 4, 0x9B, 1};
  match.SetMatchState(shortFrame, 4);
  EXPECT_EQ(match.State(), 2) << "a frame cut after the type keeps -1 values rather than reading past its end";
  EXPECT_EQ(match.TimeLeft(), -1);
}

// The timer window shows while a stage runs with time left in a castle
// world, fed with (counter B, counter A); it goes when the stage or the
// world ends.
TEST_F(CastleMatchesTest, BloodCastleUpdateFeedsAndHidesWindow43) {
  CNewBloodCastleSystem match;
  match.Update();
  EXPECT_TRUE(services.log.empty()) << "nothing runs, nothing is visible";

  Apply(match, StateFrame(1, 299, 7, 12));
  // Leaves the window as another user would, with shared mode on and a title, so that the update
  // has something to reset.
  services.blood.SetSharedMode(1);
  services.blood.SetTitle("borrowed");
  match.Update();
  EXPECT_EQ(services.log, (std::vector<std::string>{"show 43"}));
  EXPECT_EQ(services.blood.Seconds(), 299);
  EXPECT_EQ(services.blood.TimeColour(), kTimeColourAlarm);
  EXPECT_EQ(services.blood.CounterValue(), 12);
  EXPECT_EQ(services.blood.CounterTotal(), 7);
  EXPECT_EQ(services.blood.SharedMode(), 0) << "the castle takes its own window back";
  EXPECT_EQ(services.blood.Title(), "");
  match.Update();
  EXPECT_EQ(services.log.size(), 1u) << "a visible window is not shown again";

  // The stage still runs and the window is still visible; only the time is 0. The log is cleared
  // after the frame, so what follows is the update's alone.
  Apply(match, StateFrame(1, 0, 7, 12));
  services.log.clear();
  match.Update();
  EXPECT_TRUE(services.log.empty()) << "no time left: neither fed nor hidden";

  // Time is left again, so leaving the world is the one reason for the window to go.
  Apply(match, StateFrame(1, 100, 7, 12));
  services.inBlood = false;
  match.Update();
  EXPECT_EQ(services.log, (std::vector<std::string>{"hide 43"})) << "left the castle";
}

TEST_F(CastleMatchesTest, EachCastleTakesOnlyItsOwnResultKindAndOpensItsBox) {
  const std::vector<uint8_t> row = ResultRow("Halvard", 1200, 50000, 3);
  CNewBloodCastleSystem blood;
  CNewChaosCastleSystem chaos;
  // Kind 255 belongs to the blood castle and 254 to the chaos castle, so both calls here are
  // crossed.
  blood.SetMatchResult(254, 1, row.data(), static_cast<int>(row.size()), 1);
  chaos.SetMatchResult(255, 1, row.data(), static_cast<int>(row.size()), 1);
  EXPECT_TRUE(services.log.empty()) << "each ignores the other's kind";
  EXPECT_EQ(blood.ResultCount(), 0);

  blood.SetMatchResult(255, 1, row.data(), static_cast<int>(row.size()), 1);
  // Zero is passed in both places where the blood castle call passes 1: the box still opens, but
  // no row is counted.
  chaos.SetMatchResult(254, 0, row.data(), static_cast<int>(row.size()), 0);
  EXPECT_EQ(services.log, (std::vector<std::string>{"blood result box", "chaos result box"}));
  EXPECT_EQ(blood.ResultCount(), 1);
  EXPECT_STREQ(blood.ResultRows()[0].name, "Halvard");
  EXPECT_EQ(blood.ResultRows()[0].values[0], 1200);
  EXPECT_EQ(blood.ResultRows()[0].values[1], 50000);
  EXPECT_EQ(chaos.ResultCount(), 0);

  CNewBloodCastleSystem cut;
  // Ten bytes would hold all seven letters of the name, yet it stays empty: a row is taken whole
  // or not at all. The new match ensures no earlier name is left in it.
  cut.SetMatchResult(255, 1, row.data(), 10, 1);
  EXPECT_STREQ(cut.ResultRows()[0].name, "") << "a row cut short is not read past the frame";
}

TEST_F(CastleMatchesTest, ResultTextsFollowSuccessAndTheRowsValues) {
  const std::vector<uint8_t> row = ResultRow("Halvard", 1200, 50000, 3);
  struct Case {
    const char* why;
    bool chaos;
    int flag;
    std::vector<std::pair<int, std::string>> lines;  // y from the board's y + 40, text
  };
  // A lost blood castle drops the t862 line, so the score moves up from 94 to 70. The chaos castle
  // keeps five lines either way, sets its values 20 apart instead of 24, and puts the score before
  // the second reward.
  const Case cases[] = {
      {"blood castle won: the extra reward line, then the score", false, 1,
       {{0, "t857"}, {16, "t858"}, {46, "t861 50000"}, {70, "t862 3"}, {94, "t863 1200"}}},
      {"blood castle lost: the score follows the first reward", false, 0,
       {{0, "t859"}, {16, "t860"}, {46, "t861 50000"}, {70, "t863 1200"}}},
      {"chaos castle won", true, 1,
       {{0, "t1151"}, {16, "t1152 t858"}, {46, "t861 50000"}, {66, "t1162 1200"}, {86, "t1163 3"}}},
      {"chaos castle lost", true, 0,
       {{0, "t1152 t860"}, {16, "t1153"}, {46, "t861 50000"}, {66, "t1162 1200"}, {86, "t1163 3"}}},
  };
  for (const Case& c : cases) {
    services.lines.clear();
    CNewBloodCastleSystem blood;
    CNewChaosCastleSystem chaos;
    // The cast gives both branches the common base type; two unrelated derived types could not
    // share one conditional expression.
    CSBaseMatch& match = c.chaos ? static_cast<CSBaseMatch&>(chaos) : blood;
    // A lost match passes 0 in both places, and the lines must still show the first row's values.
    match.SetMatchResult(c.chaos ? 254 : 255, c.flag, row.data(), static_cast<int>(row.size()), c.flag);
    // The position has to be set before drawing. The recorder drops x, so only the 100 is checked:
    // 100 + 40 + 16 = 156 for the second line.
    match.SetResultBoardPos(205, 100);
    match.RenderResult();
    ASSERT_EQ(services.lines.size(), c.lines.size()) << c.why;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(services.lines[i].y, 140 + c.lines[i].first) << c.why << " line " << i;
      EXPECT_EQ(services.lines[i].text, c.lines[i].second) << c.why << " line " << i;
      EXPECT_EQ(services.lines[i].bold, i >= 2) << c.why << " line " << i;
    }
  }
}

TEST_F(CastleMatchesTest, ChaosCastleShowsWindow44AfterClosingTheOthers) {
  services.world = 18;
  services.inBlood = false;
  services.inChaos = true;
  CNewChaosCastleSystem match;
  Apply(match, StateFrame(5));
  EXPECT_EQ(services.log, (std::vector<std::string>{"arena 0", "pose 228", "stop 158", "loop 153"}));
  services.log.clear();
  // The log is cleared before this frame and compared after the update, so the frame itself must
  // ask for nothing.
  Apply(match, StateFrame(6, 400, 70, 60));
  EXPECT_EQ(match.State(), 7);
  match.Update();
  EXPECT_EQ(services.log, (std::vector<std::string>{"hide all", "show 44"}));
  EXPECT_EQ(services.chaos.Seconds(), 400);
  EXPECT_EQ(services.chaos.CounterValue(), 60);
  EXPECT_EQ(services.chaos.CounterTotal(), 70);

  services.log.clear();
  Apply(match, StateFrame(7));
  EXPECT_EQ(services.log, (std::vector<std::string>{"stop 153", "loop 158", "play 159"}));
  match.Update();
  EXPECT_EQ(services.log.back(), "hide 44");
}

// The rings fall only when armed from counter B, each on its four strips
// of a real attribute grid; a collapse out of turn is ignored and a counter
// back in range arms the same ring again.
TEST_F(CastleMatchesTest, ChaosRingsCollapseWhenArmedAndMarkTheirStrips) {
  services.inBlood = false;
  services.inChaos = true;
  services.world = 18;
  // The grid is shared by the whole program; clearing it makes each mark found below one of this
  // test's.
  world::Terrain().TerrainAttributes.fill(0);
  CNewChaosCastleSystem match;
  // Returns only what this one frame caused, so an empty result means the collapse was ignored.
  auto collapse = [&](uint8_t type) {
    services.log.clear();
    Apply(match, StateFrame(type));
    return services.log;
  };
  EXPECT_TRUE(collapse(8).empty()) << "no stage armed yet";
  // The frame only brings the counter; the update turns 33 into stage 3, which is why each arming
  // needs both calls.
  Apply(match, StateFrame(6, 300, 70, 33));
  match.Update();
  EXPECT_EQ(match.TrapStage(), 3);
  EXPECT_TRUE(collapse(8).empty()) << "ring 2 is armed, not ring 1";

  Apply(match, StateFrame(6, 300, 70, 45));
  match.Update();
  EXPECT_EQ(match.TrapStage(), 0) << "counter B back in 41..46 arms ring 1";
  EXPECT_EQ(collapse(8), (std::vector<std::string>{"collapse 18 1 40 1", "play 97", "arena 3 strike"}))
      << "the arena never goes back to a lower stage than it was told";
  EXPECT_EQ(match.TrapStage(), 1);
  auto cell = [](int x, int y) {
    return world::Terrain().TerrainAttributes[static_cast<size_t>(world::GetTerrainIndex(x, y))];
  };
  // Ring 1's strips: (23, 75, 22, 2), (43, 77, 2, 32), (23, 107, 20, 2), (23, 77, 2, 30).
  const int marked[][2] = {{23, 75}, {44, 76}, {43, 77}, {44, 108}, {23, 107}, {42, 108}, {23, 77}, {24, 106}};
  for (const auto& at : marked) EXPECT_EQ(cell(at[0], at[1]), kChaosRingAttribute) << at[0] << "," << at[1];
  // Cells one step beyond a strip's edge: x 45 is right of the top strip, x 25 and x 42 are just
  // within the ring, and y 109 is below it.
  const int untouched[][2] = {{45, 75}, {25, 79}, {42, 100}, {23, 109}};
  for (const auto& at : untouched) EXPECT_EQ(cell(at[0], at[1]), 0) << at[0] << "," << at[1] << " lies inside or outside the ring";
  EXPECT_TRUE(collapse(8).empty()) << "the same ring once per arming";
  // The collapse frames carry zero counters, but these are not taken over: the update still finds
  // 45.
  match.Update();
  EXPECT_EQ(match.TrapStage(), 0) << "a counter still at 45 arms ring 1 again";
  EXPECT_FALSE(collapse(8).empty());

}

}  // namespace castle_matches_test
}  // namespace qx::ui::events
