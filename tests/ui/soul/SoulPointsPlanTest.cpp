// The soul point plan against the state the answers copy in: the point
// arithmetic, the plan edits, the confirmed plan's queue reaching the server
// as chat lines in node order (each one held while the chat sender's flood
// rule would drop it), the wait for a new state, and the two-click
// redistribution on the injectable clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/requests/ChatRequests.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/FakeClockService.h"
#include "tests/ui/SentRequestCapture.h"
#include "ui/soul/SoulPointsPlan.h"
#include "ui/soul/SoulPointsState.h"

namespace qx::ui::soul {
namespace soul_points_plan_test {

SoulNode Node(int id, int tab, int level, int cost) {
  SoulNode node;
  node.id = id;
  node.tab = tab;
  node.bonusType = 2;
  node.level = level;
  for (int k = 0; k < kSoulNodeLevels; ++k) {
    node.values[k] = 5 * (k + 1);
    node.costs[k] = cost;
  }
  node.name = "N" + std::to_string(id);
  return node;
}

void State(int freePoints, std::vector<SoulNode> nodes, int64_t resetCost = 0) {
  SoulPointsState state;
  state.enabled = true;
  state.freePoints = freePoints;
  state.resetCost = resetCost;
  state.nodes = std::move(nodes);
  ApplySoulPointsState(std::move(state));
}

std::string ChatText(const std::vector<uint8_t>& body) {
  if (body.size() < 11 || body[0] != network::kChatRequestHead) return "<not a chat line>";
  std::string text(body.begin() + 11, body.end());
  return text.substr(0, text.find('\0'));
}

class SoulPointsPlanTest : public ::testing::Test {
 protected:
  SoulPointsPlanTest() {
    ResetSoulPointsState();
    network::ResetChatRequestState();
    clock_.tickCount = 10000;
  }
  ~SoulPointsPlanTest() override {
    ResetSoulPointsState();
    network::ResetChatRequestState();
  }
  std::vector<std::string> NewLines() {
    const std::vector<std::vector<uint8_t>> all = capture_.Sent();
    std::vector<std::string> out;
    for (size_t i = seen_; i < all.size(); ++i) out.push_back(ChatText(all[i]));
    seen_ = all.size();
    return out;
  }
  // One frame of the plan after ms milliseconds; the main scene lowers the
  // flood counter once per logic tick (40 ms).
  void Frames(uint32_t ms, uint32_t step = 40) {
    for (uint32_t t = 0; t < ms; t += step) {
      clock_.tickCount += step;
      network::TickChatFloodCounter();
      plan_.Update();
    }
  }

  test::FakeClockService clock_;
  uitest::SentRequestCapture capture_;
  SoulPointsPlan plan_;
  size_t seen_ = 0;
};

TEST_F(SoulPointsPlanTest, EditsFollowThePointsLeftAndTheAppliedLevel) {
  State(10, {Node(7, 0, 0, 4)});
  plan_.Resync();
  EXPECT_TRUE(plan_.Edit(0, SoulEdit::StepUp));
  EXPECT_EQ(plan_.Planned(0), 1);
  EXPECT_TRUE(plan_.Edit(0, SoulEdit::Maximum));
  EXPECT_EQ(plan_.Planned(0), 2) << "8 of 10 points; a third level is out of reach";
  EXPECT_EQ(plan_.PendingCost(), 8);
  EXPECT_EQ(plan_.AvailablePoints(), 2);
  EXPECT_FALSE(plan_.Edit(0, SoulEdit::StepUp));
  EXPECT_TRUE(plan_.Edit(0, SoulEdit::StepDown));
  EXPECT_TRUE(plan_.Edit(0, SoulEdit::Revert));
  EXPECT_EQ(plan_.Planned(0), 0);
  EXPECT_FALSE(plan_.Edit(0, SoulEdit::StepDown)) << "never below the applied level";
  EXPECT_FALSE(plan_.Edit(16, SoulEdit::StepUp)) << "past the sixteenth node";

  // A node applied at level 2 with the plan equal to it: a step down changes nothing.
  State(0, {Node(8, 1, 2, 4)});
  plan_.Resync();
  EXPECT_FALSE(plan_.Edit(0, SoulEdit::StepDown));
  EXPECT_EQ(plan_.Planned(0), 2);
}

TEST_F(SoulPointsPlanTest, AConfirmedPlanIsSentInFullInNodeOrderHeldByTheFloodRule) {
  test::TempGameFolder folder;
  ::ClientLogOpen(folder.PathOf("QxError.log").c_str());
  State(100, {Node(11, 0, 0, 1), Node(12, 0, 1, 1)});
  plan_.Open();
  EXPECT_EQ(NewLines(), std::vector<std::string>{"/soul"});
  plan_.Edit(0, SoulEdit::StepUp);
  plan_.Edit(0, SoulEdit::StepUp);
  plan_.Edit(1, SoulEdit::StepUp);
  ASSERT_TRUE(plan_.ConfirmPlan());
  EXPECT_EQ(plan_.QueuedSteps(), 3u);
  EXPECT_FALSE(plan_.ConfirmPlan()) << "OK while the plan is applied does nothing";

  // The two identical lines of node 11 would meet the repeat rule, and
  // every line right after "/soul" the flood limit: each waits its turn.
  std::vector<std::string> lines;
  std::vector<uint32_t> at;
  for (int frame = 0; frame < 500 && plan_.QueuedSteps() > 0; ++frame) {
    Frames(40);
    for (const std::string& line : NewLines()) {
      lines.push_back(line);
      at.push_back(clock_.tickCount);
    }
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"/soul add 11", "/soul add 11", "/soul add 12"}));
  EXPECT_EQ(folder.ReadText("QxError.log").find("[CHAT] a line held back"), std::string::npos)
      << "a waiting line is not offered to the sender frame after frame";
  for (size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], kSoulSendGapMs);
  EXPECT_TRUE(plan_.Applying()) << "waits for the server's new state";

  // The new state ends the wait and the plan follows it.
  State(97, {Node(11, 0, 2, 1), Node(12, 0, 2, 1)});
  Frames(40);
  EXPECT_FALSE(plan_.Applying());
  EXPECT_EQ(plan_.Planned(0), 2);
  EXPECT_EQ(plan_.PendingCost(), 0);
  ::ClientLogClose();
}

TEST_F(SoulPointsPlanTest, AnUnansweredPlanLapsesAfterThreeSecondsAndAStateDropsAPlan) {
  State(100, {Node(3, 0, 0, 1)});
  plan_.Resync();
  plan_.Edit(0, SoulEdit::StepUp);
  ASSERT_TRUE(plan_.ConfirmPlan());
  Frames(40);
  EXPECT_EQ(NewLines(), std::vector<std::string>{"/soul add 3"});
  Frames(2960);
  EXPECT_TRUE(plan_.Applying()) << "3 s after the line";
  Frames(80);
  EXPECT_FALSE(plan_.Applying()) << "no new state in 3 s: the plan is gone";
  EXPECT_EQ(plan_.Planned(0), 0);

  plan_.Edit(0, SoulEdit::StepUp);
  State(100, {Node(3, 0, 0, 1)});
  Frames(40);
  EXPECT_EQ(plan_.Planned(0), 0) << "a state arriving while planning discards the plan";
}

TEST_F(SoulPointsPlanTest, TheRedistributionNeedsASecondClickWithinFourSeconds) {
  State(0, {Node(3, 0, 1, 1)}, 2000000);
  plan_.Resync();
  plan_.ClickRedistribution();
  EXPECT_TRUE(plan_.ResetPending());
  State(0, {Node(3, 0, 1, 1)}, 2000000);
  Frames(1000);
  EXPECT_TRUE(plan_.ResetPending()) << "a state packet keeps the confirmation";
  network::ResetChatRequestState();
  plan_.ClickRedistribution();
  EXPECT_FALSE(plan_.ResetPending());
  EXPECT_EQ(NewLines(), std::vector<std::string>{"/soul reset"});

  plan_.ClickRedistribution();
  Frames(4100);
  EXPECT_FALSE(plan_.ResetPending()) << "4.1 s without the second click";
  EXPECT_TRUE(NewLines().empty());
}

TEST_F(SoulPointsPlanTest, TextsAndPricesFollowTheirTables) {
  struct Case {
    int64_t price;
    const char* text;
  };
  for (const Case& c : {Case{2000000, "2kk"}, Case{1500000, "1500k"}, Case{3000, "3k"}, Case{1500, "1500"},
                        Case{0, "0"}, Case{999, "999"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatSoulPrice(c.price), c.text);
  }
  EXPECT_EQ(FormatSoulBonus(2, 5), "+5% de chance de dano crítico");
  EXPECT_EQ(FormatSoulBonus(16, 3), "-3% de desgaste dos itens");
  EXPECT_EQ(FormatSoulBonus(99, 7), "+7");
  EXPECT_EQ(FormatSoulValue(1, 4), "+4");
  EXPECT_EQ(FormatSoulValue(16, 4), "-4%");
  EXPECT_EQ(FormatSoulValue(9, 4), "+4%");
}

}  // namespace soul_points_plan_test
}  // namespace qx::ui::soul
