// The gens ranking, purchase confirmation and target pair requests as the
// server reads them: sizes, paths and fields, and the confirmation held back
// while a purchase answer is awaited.
#include "net/requests/FactionConfirmRequests.h"

#include <gtest/gtest.h>

#include <vector>

#include "net/requests/NpcTradeRequests.h"
#include "tests/net/SentRequestCapture.h"

namespace qx::network {
namespace faction_confirm_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// g_iBuyWait is a global that holds back purchase confirmations. Clearing it in TearDown, which
// also runs after a failed assertion, keeps a stopped test from blocking the confirmations of the
// next one.
class FactionConfirmRequestsTest : public testing::SentRequestTest {
 protected:
  void TearDown() override {
    g_iBuyWait = 0;
    SentRequestTest::TearDown();
  }
};

TEST_F(FactionConfirmRequestsTest, SizesPathsAndFields) {
  struct Case {
    void (*send)();
    // Counts the whole frame including the kind and size bytes, hence the 2 added to the body
    // length below. It also labels failures, as 4, 5 and 8 tell the cases apart.
    int size;
    bool enciphered;
    Bytes body;
  };
  const Case cases[] = {
      {[] { SendRequestGensRanking(); }, 4, false, {kGensRequestHead, kSubGensRanking}},
      {[] { SendRequestConfirmBuy(9); }, 5, false, {kConfirmRequestHead, kSubConfirmBuy, 9}},
      {[] { SendRequestTargetPair(0x1234, 0x00FF); }, 8, true, {kTargetPairHead, kSubTargetPair, 0x12, 0x34, 0x00, 0xFF}},
  };
  for (const Case& c : cases) {
    c.send();
    const std::vector<test::PeerFrame> frames = TakeSentFrames();
    ASSERT_EQ(frames.size(), 1u) << c.size;
    EXPECT_EQ(frames[0].enciphered, c.enciphered) << c.size;
    // Passes for a plain frame and requires an enciphered one to have been deciphered before its
    // body is read.
    ASSERT_TRUE(!c.enciphered || frames[0].deciphered);
    EXPECT_EQ(static_cast<int>(frames[0].body.size()) + 2, c.size) << "the frame takes what its fields take";
    EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), c.body) << c.size;
  }
}

// A held confirmation is dropped, not queued: once the wait is 0, exactly one frame appears, the
// one from the second call. The caller has to send it again.
TEST_F(FactionConfirmRequestsTest, TheConfirmationWaitsForTheLastPurchaseAnswer) {
  g_iBuyWait = 500;
  SendRequestConfirmBuy(1);
  EXPECT_TRUE(TakeSentFrames().empty());
  g_iBuyWait = 0;
  SendRequestConfirmBuy(1);
  EXPECT_EQ(TakeSentFrames().size(), 1u);
}

}  // namespace faction_confirm_requests_test
}  // namespace qx::network
