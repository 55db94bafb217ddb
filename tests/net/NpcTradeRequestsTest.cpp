// The NPC, shop, trade, personal-shop, vault, mix and jewel-bank requests as
// the game server reads them, and the one purchase that may be unanswered.
#include "net/requests/NpcTradeRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/requests/ItemRequests.h"
#include "tests/answers/NpcAnswerFixture.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace npc_trade_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;
namespace peer = qx::test;

// One request and the single frame it must produce. The call is stored as a function and runs
// inside the test body, after SetUp, so building the table sends nothing. The enciphered flag
// decides whether the frame must start with 0xC3 or with 0xC1.
struct NpcRequestCase {
  const char* name;
  std::function<void()> send;
  bool enciphered;
  Bytes plainBody;  // head and data, filter removed
};

class NpcRequestFrameTest : public testing::SentRequestTest, public ::testing::WithParamInterface<NpcRequestCase> {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    // A purchase still waiting for its answer makes SendRequestBuy return without sending.
    // Clearing the wait here and in TearDown keeps the Buy case independent of the order in which
    // the tests run.
    g_iBuyWait = 0;
  }
  void TearDown() override {
    g_iBuyWait = 0;
    SentRequestTest::TearDown();
  }
};

TEST_P(NpcRequestFrameTest, LeavesOnItsPathWithItsFields) {
  const NpcRequestCase& c = GetParam();
  c.send();
  const std::vector<peer::PeerFrame> frames = TakeSentFrames();
  // Exactly one frame may leave. This has to be an ASSERT, because the lines below index the first
  // frame and an empty list would be read out of range.
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].wire[0], c.enciphered ? 0xC3 : 0xC1);
  if (c.enciphered) {
    ASSERT_TRUE(frames[0].deciphered);
  }
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), c.plainBody);
}

// The two leading bytes and then 36 title bytes: A to Z, A to I, and 0xE9 last. The final byte
// lies outside ASCII and no zero ends the text, so a conversion of the text or a forced terminator
// would change the body and fail the comparison.
Bytes TitleBody() {
  Bytes body = {0x3F, 0x02};
  for (int i = 0; i < 36; ++i) body.push_back(static_cast<uint8_t>(i == 35 ? 0xE9 : 'A' + i % 26));
  return body;
}

// Byte order differs by field. The NPC key goes high byte first, 0x044C as 04 4C, while the quest
// item number goes low byte first: 65545 is 0x00010009 and leaves as 09 00 01 00. Some arguments
// do not travel as given: the price of Buy is absent from the frame, and inventory extension 3 is
// sent as 2. The vault text has a fixed field of 20 bytes, cut when longer and filled with zeros
// when shorter. Each jewel bank amount follows two zero bytes.
INSTANTIATE_TEST_SUITE_P(
    Requests, NpcRequestFrameTest,
    ::testing::Values(
        NpcRequestCase{"TalkNpc", [] { SendRequestTalkNpc(0x044C); }, true, {0x30, 0x04, 0x4C}},
        NpcRequestCase{"CloseWindow", [] { SendRequestCloseWindow(); }, false, {0x31}},
        NpcRequestCase{"Buy", [] { SendRequestBuy(17, 300); }, true, {0x32, 17}},
        NpcRequestCase{"Sell", [] { SendRequestSell(40); }, true, {0x33, 40}},
        NpcRequestCase{"InventoryExtension", [] { SendRequestBuyInventoryExtension(3); }, false, {0x35, 2}},
        NpcRequestCase{"ShopPage", [] { SendRequestShopPage(2); }, false, {0x38, 2}},
        NpcRequestCase{"MixExit", [] { EXPECT_EQ(SendRequestMixExit(), 1); }, false, {0x87}},
        NpcRequestCase{"MixReset", [] { SendRequestMixReset(); }, false, {0xBD, 0x10}},
        NpcRequestCase{"NpcInteraction", [] { SendRequestNpcInteraction(); }, false, {0xB2, 0x00}},
        NpcRequestCase{"TradeAccept", [] { SendRequestTradeAnswer(1); }, false, {0x37, 1}},
        NpcRequestCase{"TradeRefuse", [] { SendRequestTradeAnswer(0); }, false, {0x37, 0}},
        NpcRequestCase{"TradeMoney",
                       [] {
                         // A zero byte stands between the head and the four values, each of which
                         // goes low byte first, so 0x01020304 leaves as 4, 3, 2, 1. The largest
                         // 32-bit value shows that nothing is clamped.
                         const uint32_t values[4] = {0x01020304, 5, 0, 0xFFFFFFFF};
                         SendRequestTradeMoney(values);
                       },
                       false,
                       {0x3A, 0, 4, 3, 2, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        NpcRequestCase{"TradeOk", [] { SendRequestTradeOk(1); }, true, {0x3C, 1}},
        NpcRequestCase{"TradeCancel", [] { SendRequestTradeCancel(); }, true, {0x3D}},
        NpcRequestCase{"OpenShopSendsTheTitleBytesUnchanged",
                       [] {
                         const Bytes body = TitleBody();
                         // The request writes the two leading bytes itself, so the pointer starts
                         // at the title, behind them.
                         SendRequestOpenPersonalShop(body.data() + 2);
                       },
                       true, TitleBody()},
        NpcRequestCase{"CloseShop", [] { SendRequestClosePersonalShop(); }, true, {0x3F, 0x03}},
        NpcRequestCase{"ShopOption", [] { SendRequestShopOption(6); }, false, {0xF3, 0x61, 6, 0, 0, 0}},
        NpcRequestCase{"Inventory", [] { SendRequestInventory(); }, true, {0xF3, 0x62}},
        NpcRequestCase{"VaultWithdrawTakesTwoHalves",
                       [] { SendRequestStorageMoney(1, uint64_t{5000000000}); },
                       false,
                       // 705,032,704 and 1
                       {0x81, 1, 0x00, 0xF2, 0x05, 0x2A, 1, 0, 0, 0}},
        NpcRequestCase{"VaultDeposit", [] { SendRequestStorageMoney(0, 7u, 0u); }, false,
                       {0x81, 0, 7, 0, 0, 0, 0, 0, 0, 0}},
        NpcRequestCase{"VaultClose", [] { SendRequestStorageClose(); }, false, {0x82}},
        NpcRequestCase{"VaultLockCutsTheTextAt20Bytes",
                       [] { SendRequestStorageLock(1, 0x1234, "abcdefghijklmnopqrstuvwxyz"); },
                       true,
                       {0x83, 1, 0x34, 0x12, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n',
                        'o', 'p', 'q', 'r', 's', 't'}},
        NpcRequestCase{"VaultLockNumberOnly", [] { SendRequestStorageLock(0, 4321, ""); }, true,
                       {0x83, 0, 0xE1, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        NpcRequestCase{"JewelDeposit", [] { SendRequestJewelBankDeposit(3, 0, 0); }, false,
                       {0x4F, 0x06, 3, 0, 0, 0, 0, 0, 0, 0}},
        NpcRequestCase{"JewelWithdraw", [] { SendRequestJewelBankWithdraw(3, 1, 10); }, false,
                       {0x4F, 0x07, 3, 1, 0, 0, 10, 0, 0, 0}},
        NpcRequestCase{"RingSkin", [] { SendRequestRingSkinChange(1); }, false, {0xF3, 0x63, 1}},
        NpcRequestCase{"ResetPoints", [] { SendRequestResetCharacterPoints(); }, false, {0xF2, 0x00}},
        NpcRequestCase{"SantaVisit", [] { SendRequestSantaVisit(); }, false, {0xD0, 0x10}},
        NpcRequestCase{"MarketOption", [] { SendRequestMarketOption(); }, false, {0xBF, 0x21}},
        NpcRequestCase{"QuestItem", [] { SendRequestQuestItem(65545); }, false, {0xF6, 0x31, 0x09, 0x00, 0x01, 0}}),
    test::CaseName());

// Adds the answers to the sending side. SentBodies and TakeLines hand back what has gathered since
// their last call, so each expectation covers just the steps before it.
class NpcTradeRequestsTest : public testing::NpcAnswerTest {};

TEST_F(NpcTradeRequestsTest, OnePurchaseIsUnansweredAtATimeAndAnyPurchaseAnswerReleasesIt) {
  // Each of the three answer values must release the wait, whatever the result of the purchase
  // was.
  for (const uint8_t answer : {uint8_t{30}, uint8_t{0xFF}, uint8_t{0xFE}}) {
    SCOPED_TRACE("answer " + std::to_string(answer));
    EXPECT_EQ(SendRequestBuy(3, 700), 700);
    // The wait is not tied to an item: the same item and a different one are both held back, and
    // the list of sent bodies shows one request.
    EXPECT_EQ(SendRequestBuy(3, 700), 0);
    EXPECT_EQ(SendRequestBuy(4, 50), 0);
    EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0x32, 3}}));
    EXPECT_EQ(Dispatch(peer::MakeBuyAnswer(answer, peer::MakeItemBytes(1))), 1);
    EXPECT_EQ(SendRequestBuy(4, 50), 50) << "the next click sends";
    EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0x32, 4}}));
    // Answers the second purchase, so that the next round starts without a wait.
    EXPECT_EQ(Dispatch(peer::MakeBuyAnswer(0xFF, {})), 1);
  }
  // An item priced 0 starts no wait.
  EXPECT_EQ(SendRequestBuy(1, 0), 0);
  // The return value is the price, so 0 here does not mean held back. Both requests left, as the
  // count of two below shows.
  EXPECT_EQ(SendRequestBuy(2, 0), 0);
  EXPECT_EQ(SentBodies().size(), 2u);
}

TEST_F(NpcTradeRequestsTest, ASaleMakesTheShopWaitForItsAnswer) {
  SendRequestSell(30);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"SellWait 1"});
  EXPECT_EQ(Dispatch(peer::MakeSellAnswer(1, 10)), 1);
  // The order of the lines is checked too: the picked item is deleted before the shop stops
  // waiting, and the title and the list follow.
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"DeletePicked", "SellWait 0", "Title", "MoveList"}));
}

}  // namespace npc_trade_requests_test
}  // namespace qx::network
