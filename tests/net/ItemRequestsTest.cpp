// The item requests as the game server reads them, and the waits that keep
// one pick-up, one move and one use outstanding.
#include "net/requests/ItemRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/ExitDiagEvents.h"
#include "answers/InventoryAnswers.h"
#include "answers/LoginAnswers.h"
#include "answers/ItemEffectAnswers.h"
#include "tests/answers/RecordingItemWindows.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace item_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// Chosen so that the rebuilt item bytes can be told apart: type 3 * 512 + 10 shows as low byte 10
// and group 3 in 0x30, and harmony option 3 with level 7 are packed as 0x37.
assets::ITEM MovedItem() {
  assets::ITEM item;
  item.Type = 3 * 512 + 10;
  item.Level = 0x1C;
  item.Durability = 40;
  item.HarmonyOption = 3;
  item.HarmonyLevel = 7;
  return item;
}

// enciphered picks the expected frame mark, 0xC3 or 0xC1. plainBody is the same kind of content
// for both, as it is compared after deciphering.
struct ItemRequestCase {
  const char* name;
  std::function<void()> send;
  bool enciphered;
  Bytes plainBody;  // head and data, filter removed
};

class ItemRequestTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    ResetWaits();
  }
  // The waits and the diagnostic switch are globals that outlive the fixture, so they are put back
  // here as well as in SetUp.
  void TearDown() override {
    ResetWaits();
    client::SetExitDiagEventsActive(false);
    client::ResetExitDiagEvents();
    SentRequestTest::TearDown();
  }
  // A wait left over from an earlier test would silently swallow the next request, so the move,
  // drop and use state is cleared along with what ResetItemWaits covers.
  static void ResetWaits() {
    ResetItemWaits();
    g_bItemMoveWait = 0;
    g_iDropItemWaitPos = -1;
    g_byUseItemOption = 0;
  }
  // The heads of the frames sent since the last call.
  std::vector<int> SentHeads() {
    std::vector<int> heads;
    // A frame without a body is listed as -1, which avoids reading body[0] of an empty vector and
    // still counts the frame.
    for (const test::PeerFrame& frame : TakeSentFrames()) heads.push_back(frame.body.empty() ? -1 : frame.body[0]);
    return heads;
  }
  testing::RecordingItemWindows windows_;
};

class ItemRequestFrameTest : public ItemRequestTest, public ::testing::WithParamInterface<ItemRequestCase> {};

TEST_P(ItemRequestFrameTest, LeavesOnItsPathWithItsFields) {
  const ItemRequestCase& c = GetParam();
  // Set to a value no argument uses. It comes back as the last byte of the use request, which
  // shows that the byte is taken from this global.
  g_byUseItemOption = 0x5A;
  c.send();
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].wire[0], c.enciphered ? 0xC3 : 0xC1);
  if (c.enciphered) {
    // Without a deciphered body the comparison below would mean nothing, so the test stops here.
    ASSERT_TRUE(frames[0].deciphered);
  }
  // The filter is removed from both kinds: an enciphered request is filtered too, underneath its
  // cipher.
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), c.plainBody);
}

// Positions arrive high byte first, 0x0128 as 01 28. The move puts both storage numbers ahead of
// both positions, and the use request sends the position 30 for the item index 8.
INSTANTIATE_TEST_SUITE_P(
    Requests, ItemRequestFrameTest,
    ::testing::Values(
        ItemRequestCase{"PickUp", [] { SendRequestGetItem(0x1234); }, true, {0x22, 0x12, 0x34}},
        ItemRequestCase{"Drop", [] { SendRequestDropItem(SwapPositionBytes(0x0128), 7, 9); }, true,
                        {0x23, 7, 9, 0x01, 0x28}},
        ItemRequestCase{"MoveRebuildsTheItemBytes",
                        [] {
                          const assets::ITEM item = MovedItem();
                          SendRequestItemMove(0, SwapPositionBytes(30), &item, 4, SwapPositionBytes(220));
                        },
                        true,
                        {0x24, 0, 4, 0, 30, 0, 220, 10, 0x1C, 40, 0, 0, 0x30, 0x37, 0, 0, 0, 0, 0}},
        ItemRequestCase{"Position", [] { SendRequestItemPosition(30); }, false, {0x25, 30}},
        ItemRequestCase{"UseSendsThePosition", [] { SendRequestUseItem(8, 3); }, true, {0x26, 30, 3, 0x5A}},
        ItemRequestCase{"Split", [] { SendRequestSplitItem(30, 2); }, false, {0x27, 30, 2}},
        ItemRequestCase{"Repair", [] { SendRequestRepair(5, 1); }, true, {0x34, 5, 1}},
        ItemRequestCase{"Toggle", [] { SendRequestItemToggle(30, 0xFE); }, false, {0xBF, 0x20, 30, 0xFE}},
        ItemRequestCase{"Ticket", [] { SendRequestUseTicket(2, 3); }, false, {0x91, 2, 3}}),
    test::CaseName());

TEST_F(ItemRequestTest, AnUnansweredPickUpHoldsFor1500MsAndTheRetryIsReported) {
  client::runtime::SetClockService(nullptr);  // the client tick comes from the clock source
  test::FakeClockSource clock(10000.0);
  // The report of an unanswered pick-up goes through the diagnostic events, so they are switched
  // on before the first request.
  client::SetExitDiagEventsActive(true);
  SendRequestGetItem(5);
  EXPECT_EQ(SentHeads(), std::vector<int>{0x22});
  // Exactly 1500 ms is still inside the wait: the request for item 6 is dropped and the key stays
  // 5.
  clock.Advance(1500);
  SendRequestGetItem(6);
  EXPECT_TRUE(SentHeads().empty()) << "dropped on the boundary";
  EXPECT_EQ(g_iGetItemWaitKey, 5);
  clock.Advance(1);
  SendRequestGetItem(6);
  EXPECT_EQ(SentHeads(), std::vector<int>{0x22});
  EXPECT_EQ(g_iGetItemWaitKey, 6);
  // The report names the item that got no answer, not the new one, and the time that really
  // passed, 1500 + 1 ms.
  EXPECT_EQ(LogCount("[GETITEMFIX] pedido 0x22 (item 5) sem resposta em 1501 ms"), 1) << Log();

  // An answer ends the wait: the next pick-up leaves at once.
  const Bytes refused = test::MakeGetItemAnswer(0xFF, test::MakeItemBytes(1));
  // A refusal counts as an answer too, so the wait ends although no item was gained.
  ReceiveGetItem(refused.data(), static_cast<int>(refused.size()), true);
  // The clock has not moved since the last request, so it is the answer and not the time that lets
  // this one through, and no second report is logged.
  SendRequestGetItem(7);
  EXPECT_EQ(SentHeads(), std::vector<int>{0x22});
  EXPECT_EQ(LogCount("[GETITEMFIX]"), 1);
}

TEST_F(ItemRequestTest, OneMoveAndOneUseAreOutstandingAtATime) {
  const assets::ITEM item = MovedItem();
  EXPECT_TRUE(SendRequestItemMove(0, SwapPositionBytes(30), &item, 0, SwapPositionBytes(31)));
  // The target differs from the first move, yet it is refused: the wait covers moves as a whole,
  // not a particular item or position.
  EXPECT_FALSE(SendRequestItemMove(0, SwapPositionBytes(30), &item, 0, SwapPositionBytes(32)));
  EXPECT_FALSE(SendRequestItemMove(0, 0, nullptr, 0, 0));
  // Moves and uses wait separately, so this use leaves while the move is still open; the next use
  // is dropped.
  SendRequestUseItem(1, 0);
  SendRequestUseItem(2, 0);
  EXPECT_EQ(SentHeads(), (std::vector<int>{0x24, 0x26}));

  const Bytes moved = test::MakeItemMoveAnswer(0, 31, test::MakeItemBytes(item.Type));
  ReceiveItemMoveResult(moved.data(), static_cast<int>(moved.size()), true);
  // The answer with the effect's time is what ends the use wait here; the move answer above ends
  // just the move wait.
  const Bytes effect = test::MakeItemEffectTimeAnswer(0, 10);
  ReceiveItemEffectTime(effect.data(), static_cast<int>(effect.size()), false);
  EXPECT_TRUE(SendRequestItemMove(0, SwapPositionBytes(31), &item, 0, SwapPositionBytes(32)));
  SendRequestUseItem(2, 0);
  EXPECT_EQ(SentHeads(), (std::vector<int>{0x24, 0x26}));
}

TEST_F(ItemRequestTest, TheGameServerResetEndsThePickUpAndUseWaits) {
  SendRequestGetItem(5);
  SendRequestUseItem(1, 0);
  // No answer arrived for either request, so without this reset both waits would carry over to the
  // next server.
  ResetGameServerState();
  EXPECT_EQ(g_iGetItemWaitKey, -1);
  EXPECT_EQ(g_iUseItemWait, 0);
  SendRequestGetItem(6);
  SendRequestUseItem(1, 0);
  // Each head appears twice, which shows that the second pair wasn't held back.
  EXPECT_EQ(SentHeads(), (std::vector<int>{0x22, 0x26, 0x22, 0x26}));
}

TEST_F(ItemRequestTest, NoUseWhileTheVaultOrTradeIsOpen) {
  windows_.canUseItemNow = false;
  SendRequestUseItem(1, 0);
  EXPECT_TRUE(SentHeads().empty());
  EXPECT_EQ(windows_.lines, std::vector<std::string>{"UseRefused"});
  // A refused use must not start the wait, as no answer would come to end it.
  EXPECT_EQ(g_iUseItemWait, 0);
}

TEST(ItemUseSoundTest, PotionsPlayTheirSoundsAfterTheRequest) {
  test::RecordingSounds sounds;
  testing::RecordingItemWindows windows;
  const int types[] = {14 * 512 + 0, 14 * 512 + 2, 14 * 512 + 9, 14 * 512 + 10};
  for (int i = 0; i < 4; ++i) windows.grid[i].Type = static_cast<int16_t>(types[i]);
  for (int i = 0; i < 4; ++i) {
    // No answer comes in this loop, so without the reset the first use would block the other
    // three.
    ResetItemWaits();
    SendRequestUseItem(i, 0);
  }
  ResetItemWaits();
  // Four uses give three sound ids, so an item type without a sound adds nothing to the list.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{33, 32, 32}));
}

}  // namespace item_requests_test
}  // namespace qx::network
