// The helper and in-game shop requests as the game server reads them, the
// settings block's size rule and the balance guard of the shop's dialogs.
#include "net/requests/HelperShopRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/net/SentRequestCapture.h"

namespace qx::network {
namespace helper_shop_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

class HelperShopRequestsTest : public testing::SentRequestTest {
 protected:
  // Every frame sent by send, plain bodies with the filter removed.
  std::vector<Bytes> Bodies(const std::function<void()>& send) {
    // Runs first, as the frames are taken from the capture afterwards. Expectations inside the
    // callback are checked in the same go.
    send();
    std::vector<Bytes> bodies;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      EXPECT_FALSE(frame.enciphered);
      // A 0xC2 frame has a two-byte size, high byte first, where 0xC1 has one byte. The largest
      // settings request is 1 + 2 + 2 + 2043 = 2048 bytes, sent as 08 00.
      const bool wide = frame.wire[0] == 0xC2;
      const int size = wide ? frame.wire[1] * 256 + frame.wire[2] : frame.wire[1];
      EXPECT_EQ(size, static_cast<int>(frame.wire.size()));
      // The longer header moves the head byte from offset 2 to offset 3, and the offset passed
      // here is one past the head in both cases.
      bodies.push_back(RemoveRequestFilter(frame.body, wide ? 4 : 3));
    }
    return bodies;
  }
};

// Appends the low byte first: 0x01020304 becomes 04 03 02 01.
void AppendU32(Bytes& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

TEST_F(HelperShopRequestsTest, TheSettingsBlockFollowsUpTo2043BytesAndIsLeftOutAbove) {
  // Covers an empty block, the regular size, the largest size allowed and one byte more.
  for (size_t n : {size_t{0}, kHelperSettingsBlockSize, kMaxHelperSettingsBlock, kMaxHelperSettingsBlock + 1}) {
    Bytes block(n);
    // As 7 is odd, the pattern repeats only after 256 bytes, so a shifted or shortened block
    // doesn't compare equal by chance.
    for (size_t i = 0; i < n; ++i) block[i] = static_cast<uint8_t>(i * 7 + 1);
    const std::vector<Bytes> bodies = Bodies([&] { SendRequestHelperSettings(block.data(), n); });
    ASSERT_EQ(bodies.size(), 1u) << n;
    Bytes expected{kHelperSettingsHead, kSubHelperSettings};
    // Above the limit the request still leaves, but with head and sub code alone, the same as for
    // an empty block. The settings are not cut to fit.
    if (n <= kMaxHelperSettingsBlock) expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(bodies[0], expected) << n;
  }
}

TEST_F(HelperShopRequestsTest, TheSmallRequestsCarryTheirFields) {
  struct Case {
    const char* name;
    std::function<void()> send;
    Bytes body;
  };
  Bytes storage{kInGameShopHead, kSubShopStorageList};
  AppendU32(storage, 3);
  storage.push_back('G');
  // This closing zero has no matching argument in the storage list call; the request adds it
  // itself.
  storage.push_back(0);
  Bytes remove{kInGameShopHead, kSubShopDelete};
  AppendU32(remove, 0x01020304);
  AppendU32(remove, 77);
  remove.push_back('S');
  Bytes use{kInGameShopHead, kSubShopUse};
  AppendU32(use, 9);
  AppendU32(use, 0xA0B0C0D0);
  // The 16-bit argument 0x1234 also goes low byte first.
  use.push_back(0x34);
  use.push_back(0x12);
  use.push_back('Z');
  Bytes category{kInGameShopHead, kSubShopCategory};
  AppendU32(category, 199);
  // The one-byte states are easily read the wrong way round: a helper stop is 1 and a start is 0,
  // a shop open request is 0 and a closed window is 1.
  const Case cases[] = {
      {"HelperStop", [] { SendRequestHelperToggle(kHelperStop); }, {kHelperToggleHead, kSubHelperToggle, 1}},
      {"HelperStart", [] { SendRequestHelperToggle(kHelperStart); }, {kHelperToggleHead, kSubHelperToggle, 0}},
      {"ShopOpen", [] { SendRequestInGameShopOpen(kShopOpenRequest); }, {kInGameShopHead, kSubShopOpen, 0}},
      {"ShopClosed", [] { SendRequestInGameShopOpen(kShopWindowClosed); }, {kInGameShopHead, kSubShopOpen, 1}},
      {"Refresh", [] { SendRequestInGameShopRefresh(); }, {kInGameShopHead, kSubShopRefresh}},
      {"StorageList", [] { SendRequestInGameShopStorageList(3, 'G'); }, storage},
      {"Delete", [] { SendRequestInGameShopDelete(0x01020304, 77, 'S'); }, remove},
      {"Use", [] { SendRequestInGameShopUse(9, 0xA0B0C0D0, 0x1234, 'Z'); }, use},
      {"Category", [] { SendRequestInGameShopCategory(199); }, category},
  };
  for (const Case& c : cases) {
    const std::vector<Bytes> bodies = Bodies(c.send);
    // Stops here when nothing was sent, since bodies[0] would then be out of range.
    ASSERT_EQ(bodies.size(), 1u) << c.name;
    EXPECT_EQ(bodies[0], c.body) << c.name;
  }
}

// The fields differ in value and mostly in their bytes too, so swapped fields or a wrong byte
// order show up in the comparison.
InGameShopOffer SampleOffer() {
  InGameShopOffer offer;
  offer.numbers[0] = 11;
  offer.numbers[1] = 0x2233;
  offer.numbers[2] = 0x44556677;
  offer.value = 0x0506;
  offer.currencyKind = 2;
  offer.price = 150.0;
  return offer;
}

TEST_F(HelperShopRequestsTest, ThePurchaseAndTheGiftLeaveOnlyWhenTheBalanceCoversThePrice) {
  const InGameShopOffer offer = SampleOffer();
  Bytes buy{kInGameShopHead, kSubShopBuy};
  for (uint32_t number : offer.numbers) AppendU32(buy, number);
  buy.push_back(0x06);
  buy.push_back(0x05);
  AppendU32(buy, 2);
  buy.push_back(0);
  // 2 head bytes, 12 for three numbers, 2 for the value, 4 for the currency and a zero make 21;
  // the frame's mark and size byte bring it to 23.
  ASSERT_EQ(buy.size() + 2, 23u);
  Bytes gift{kInGameShopHead, kSubShopGift};
  for (uint32_t number : offer.numbers) AppendU32(gift, number);
  // The gift has four zero bytes between the numbers and the value, which the purchase lacks.
  AppendU32(gift, 0);
  gift.push_back(0x06);
  gift.push_back(0x05);
  AppendU32(gift, 2);
  gift.push_back(0);
  // The name field is ten bytes wide whatever the name's length: six letters and four zeros.
  const Bytes name{'F', 'r', 'i', 'e', 'n', 'd', 0, 0, 0, 0};
  gift.insert(gift.end(), name.begin(), name.end());
  Bytes message(200, 0);
  message[0] = 'H';
  message[1] = 'i';
  gift.insert(gift.end(), message.begin(), message.end());
  // The gift body is 2 + 12 + 4 + 2 + 4 + 1 + 10 + 200 = 235 bytes, so the whole frame still fits
  // a one-byte size.
  ASSERT_EQ(gift.size() + 2, 237u);

  struct Case {
    double balance;
    bool sent;
  };
  // A balance equal to the price of 150 is enough; 149 is refused.
  for (const Case c : {Case{149.0, false}, Case{150.0, true}, Case{1e9, true}}) {
    // The return value and the frames have to agree: a refusal returns false and leaves the
    // capture empty.
    std::vector<Bytes> bodies = Bodies([&] { EXPECT_EQ(ConfirmInGameShopBuy(offer, c.balance), c.sent); });
    EXPECT_EQ(bodies, c.sent ? std::vector<Bytes>{buy} : std::vector<Bytes>{}) << c.balance;
    bodies = Bodies([&] { EXPECT_EQ(ConfirmInGameShopGift(offer, c.balance, "Friend", "Hi"), c.sent); });
    EXPECT_EQ(bodies, c.sent ? std::vector<Bytes>{gift} : std::vector<Bytes>{}) << c.balance;
  }
}

TEST_F(HelperShopRequestsTest, AUseConfirmationIsFollowedByTheRefresh) {
  const std::vector<Bytes> bodies = Bodies([] { ConfirmInGameShopUse(1, 2, 3, 'S'); });
  // Two frames from one call, in this order: the use first, then the refresh.
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0][1], kSubShopUse);
  EXPECT_EQ(bodies[1], (Bytes{kInGameShopHead, kSubShopRefresh}));
}

}  // namespace helper_shop_requests_test
}  // namespace qx::network
