// The trade answers through the game-packet dispatcher: the automatic
// refusal while a window locks the hero's items, the partner's items, money
// and OK state handed to the trade window, and the trade end that waits for
// an unanswered item move.
#include "answers/TradeAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/ItemAnswerServices.h"
#include "tests/answers/NpcAnswerFixture.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/PeerFrames.h"
#include "ui/NewUIManager.h"

namespace qx::network {
namespace trade_answers_test {

using testing::Bytes;
namespace peer = qx::test;

// Window id of the trade, used below to show, hide and query it.
constexpr unsigned kTrade = 7;

// The name is padded with zeros to ten bytes, so "Trader" travels as six letters and four zeros.
// Callers must keep names within ten bytes, the size of the buffer the copy writes into.
Bytes NameFrame(uint8_t head, const std::string& name) {
  Bytes data(10, 0);
  std::copy(name.begin(), name.end(), data.begin());
  return peer::MakeC1Frame(head, data);
}

// The item answers' services with their own replay of a held-back trade end.
class ReplayingItemServices final : public IItemAnswerServices {};

class TradeAnswersTest : public testing::NpcAnswerTest {
 protected:
  void SetUp() override {
    NpcAnswerTest::SetUp();
    SetItemAnswerServices(&replaying_);
  }
  // The registered pointer refers to a member of this fixture, so it is cleared before the fixture
  // dies; left in place it would dangle into the next test.
  void TearDown() override {
    SetItemAnswerServices(nullptr);
    NpcAnswerTest::TearDown();
  }
  ReplayingItemServices replaying_;
};

// The refusal is the two-byte body 0x37, 0, and the empty line list shows that neither the box nor
// the keeping of the name was reached. Each window is hidden again before the next one, so every
// pass tests a single lock.
TEST_F(TradeAnswersTest, ARequestWhileAWindowLocksTheItemsIsRefusedAtOnceWithNoBox) {
  for (const unsigned locking : {8u, 9u, 29u, 65u, 76u, 57u, 92u}) {
    SCOPED_TRACE("window " + std::to_string(locking));
    Windows().GetWindowManager()->ShowInterface(locking, true);
    if (!Windows().IsVisible(locking)) continue;  // the master skill tree does not open in this set-up
    EXPECT_EQ(Dispatch(NameFrame(0x36, "Trader")), 1);
    EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0x37, 0}}));
    EXPECT_TRUE(TakeLines().empty());
    Windows().GetWindowManager()->ShowInterface(locking, false);
  }
  // With no locking window left the same request sends nothing by itself: the name is kept, the
  // box is made and the picked item goes back, in that order.
  EXPECT_EQ(Dispatch(NameFrame(0x36, "Trader")), 1);
  EXPECT_TRUE(SentBodies().empty());
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"TradeKeep Trader", "TradeBox Trader", "ReturnPicked"}));
}

TEST_F(TradeAnswersTest, TheResultOpensTheWindowOrSaysWhyNot) {
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x37, {0})), 1);
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x37, {2})), 1);
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"|t492|4", "|t493|4"}));
  EXPECT_FALSE(Windows().IsVisible(kTrade));

  // Result 1 is followed by ten name bytes and two little-endian numbers: 34 12 is 0x1234 = 4660,
  // and 78 56 34 12 is 0x12345678 = 305419896.
  Bytes accepted = {1, 'P', 'a', 'r', 't', 'n', 'e', 'r', 0, 0, 0, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12};
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x37, accepted)), 1);
  EXPECT_TRUE(Windows().IsVisible(kTrade));
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"Cursor 520", "TradeOpen Partner 4660 305419896"}));
  // Result 1 without the partner's fields is not read.
  Windows().Hide(kTrade);
  // The dispatcher still returns 1 here, so only the closed window shows that the short answer was
  // dropped.
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x37, {1, 'P'})), 1);
  EXPECT_FALSE(Windows().IsVisible(kTrade));
}

TEST_F(TradeAnswersTest, ThePartnersItemsMoneyAndOkGoToTheWindow) {
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x38, {5})), 1);
  Bytes add = {6};
  const peer::ItemBytes12 sword = peer::MakeItemBytes(1);
  // The item's twelve bytes follow the slot number, here slot 6.
  add.insert(add.end(), sword.begin(), sword.end());
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x39, add)), 1);
  EXPECT_EQ(TakeSounds(), (std::vector<int>{29, 29}));
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3A, {3})), 1);
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3A, {0})), 1);
  // After the leading byte come four little-endian 32-bit values, 10, 1, 0 and 2, which makes 17
  // data bytes and a 20-byte frame. One byte less falls below the minimum, returns 0 and leaves no
  // line in the list checked at the end.
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3B, {0, 10, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0})), 1);
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3B, {0, 10, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0})), 0)
      << "19 bytes are refused";
  for (const uint8_t state : {uint8_t{1}, uint8_t{0}, uint8_t{2}}) EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3C, {state})), 1);
  // The sounds were emptied after the two item answers, so these three belong to the OK states;
  // the money answers make none.
  EXPECT_EQ(TakeSounds(), (std::vector<int>{25, 25, 25}));
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"PartnerDelete 5", "PartnerAdd 6 type 1", "MoneyResult 1",
                                                   "MoneyResult 0", "PartnerMoney 10 1 0 2", "PartnerOk 1",
                                                   "PartnerOk 0", "PartnerOk 2"}));
}

TEST_F(TradeAnswersTest, TheEndOfATradeWritesItsTextAndClosesTheWindow) {
  // Results 1 and 9 write no text, yet the window closes for them as for the others.
  const std::vector<std::pair<uint8_t, std::vector<std::string>>> cases = {
      {0, {"|t492|4"}}, {1, {}}, {2, {"|t495|4"}}, {3, {"|t496|4"}}, {4, {"|t2108|4"}}, {9, {}}};
  for (const auto& [result, chat] : cases) {
    SCOPED_TRACE("result " + std::to_string(result));
    Windows().Show(kTrade);
    EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3D, {result})), 1);
    EXPECT_FALSE(Windows().IsVisible(kTrade));
    EXPECT_EQ(ChatLines(), chat);
    std::vector<std::string> calls = {"DeletePicked"};
    // Only result 0 gives the offered items back, and it does so before the picked item is
    // deleted.
    if (result == 0) calls.insert(calls.begin(), "ReturnOffered");
    EXPECT_EQ(TakeLines(), calls);
  }
}

// A trade end between a move request and its answer waits for the answer,
// accepted or refused; a second one meanwhile is dropped.
TEST_F(TradeAnswersTest, ATradeEndDuringAnUnansweredMoveWaitsForTheMoveAnswer) {
  // The byte after the three-byte header is the move's result: 0xFF refuses it, 0 accepts it, here
  // into slot 40.
  const std::vector<Bytes> moveAnswers = {peer::MakeItemMoveAnswer(0xFF, 0, {}),
                                          peer::MakeItemMoveAnswer(0, 40, peer::MakeItemBytes(1))};
  for (const Bytes& moveAnswer : moveAnswers) {
    SCOPED_TRACE(moveAnswer[3] == 0xFF ? "refused move" : "accepted move");
    Windows().Show(kTrade);
    // This flag stands for a move request still on its way; while it is set, a trade end is only
    // remembered.
    g_bItemMoveWait = 1;
    EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3D, {2})), 1);
    // Had this end replaced the first, text 496 would appear below instead of 495.
    EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3D, {3})), 1);
    EXPECT_TRUE(Windows().IsVisible(kTrade)) << "the trade stays open until the move answer";
    EXPECT_TRUE(ChatLines().empty());
    EXPECT_EQ(g_bTradeExitDeferred, 1);

    // One answer does both jobs: it ends the wait and then replays the kept trade end, which
    // closes the window and clears the deferred flag.
    EXPECT_EQ(Dispatch(moveAnswer, true), 1);
    EXPECT_EQ(g_bItemMoveWait, 0);
    EXPECT_EQ(g_bTradeExitDeferred, 0);
    EXPECT_FALSE(Windows().IsVisible(kTrade));
    EXPECT_EQ(ChatLines(), std::vector<std::string>{"|t495|4"}) << "only the first end is replayed";
    // The next move answer replays nothing.
    g_bItemMoveWait = 1;
    EXPECT_EQ(Dispatch(moveAnswer, true), 1);
    EXPECT_TRUE(ChatLines().empty());
    TakeLines();
  }
}

}  // namespace trade_answers_test
}  // namespace qx::network
