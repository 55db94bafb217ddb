// The command window's enciphered duel and shop-view requests and the
// feature requests as the game server reads them, and the warp key chain
// advanced once per warp through the key generator's rows.
#include "net/requests/FeatureRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "net/WarpKeyGenerator.h"
#include "net/requests/CommandWindowRequests.h"
#include "net/requests/DuelPetRequests.h"
#include "tests/net/SentRequestCapture.h"

namespace qx::network {
namespace feature_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// One request in comparable form. The tests fill it by position, so the order of the fields
// matters, and the defaulted comparison lets whole lists be checked at once.
struct Sent {
  bool enciphered = false;
  int size = 0;
  Bytes body;
  bool operator==(const Sent&) const = default;
};

class FeatureRequestsTest : public testing::SentRequestTest {
 protected:
  // Runs one send and returns every frame it caused. Because the tests compare the full list, a
  // missing frame or an extra one fails as well as a wrong byte.
  std::vector<Sent> Take(const std::function<void()>& send) {
    send();
    std::vector<Sent> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      // Kinds C2 and C4 have a two-byte size field, so their header is one byte longer. That moves
      // both the size sum, 3 instead of 2, and the position handed to the filter removal, 4
      // instead of 3.
      const bool wide = frame.wire[0] == 0xC2 || frame.wire[0] == 0xC4;
      // The plain frame's size: kind, size field, then the body.
      const int size = static_cast<int>(frame.body.size()) + (wide ? 3 : 2);
      out.push_back({frame.enciphered, size, RemoveRequestFilter(frame.body, wide ? 4 : 3)});
    }
    return out;
  }
};

// Low byte first: 7804 is 0x1E7C and is appended as 7C 1E 00 00.
void AppendU32(Bytes& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Stops at the terminator or after ten letters, whichever comes first. "Bob" gets seven zeros, and
// "Bartholomew" loses its last letter and has no zero at the end.
Bytes Name10(const char* text) {
  Bytes out(10, 0);
  for (size_t i = 0; i < 10 && text[i] != '\0'; ++i) out[i] = static_cast<uint8_t>(text[i]);
  return out;
}

// Takes the head by value, so the caller's bytes stay unchanged and calls can be nested, as the
// shop purchase case does.
Bytes Join(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST_F(FeatureRequestsTest, TheCommandWindowsRequestsGoEnciphered) {
  struct Case {
    const char* name;
    std::function<void()> send;
    int size;
    Bytes body;
  };
  const Case cases[] = {
      {"DuelStart", [] { SendRequestDuelStart(0x1234, "Bob"); }, 16,
       Join({kDuelHead, kSubDuelStart, 0x12, 0x34}, Name10("Bob"))},
      {"DuelStartLongName", [] { SendRequestDuelStart(0x00FF, "Bartholomew"); }, 16,
       Join({kDuelHead, kSubDuelStart, 0x00, 0xFF}, Name10("Bartholome"))},
      {"DuelEnd", [] { SendRequestDuelEnd(); }, 4, {kDuelHead, kSubDuelEnd}},
      {"ShopView", [] { SendRequestPersonalShopView(0x0456, "Seller"); }, 16,
       Join({kPersonalShopHead, kSubPersonalShopView, 0x04, 0x56}, Name10("Seller"))},
      {"ShopBuy", [] { SendRequestPersonalShopBuy(0x0102, "Seller", 30); }, 18,
       Join(Join({kPersonalShopHead, kSubPersonalShopBuy, 0x01, 0x02}, Name10("Seller")), {0x00, 244})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Take(c.send), (std::vector<Sent>{{true, c.size, c.body}})) << c.name;
  }
  // Start, end and answer share the head kDuelHead, so the server can tell them apart only by the
  // sub code. The answer's code comes from another header, where a clash would go unnoticed.
  EXPECT_NE(kSubDuelStart, kSubDuelAnswer);
  EXPECT_NE(kSubDuelEnd, kSubDuelAnswer);
}

TEST_F(FeatureRequestsTest, ThePlainFeatureRequestsCarryTheirFields) {
  struct Case {
    const char* name;
    std::function<void()> send;
    // Together with the body this reveals the frame kind. Gens has three body bytes and a size of
    // 5, a short frame; MixExpansion has three as well but a size of 6, so it uses the two-byte
    // size field.
    int size;
    Bytes body;
  };
  // These two bodies hold a 32-bit value and are put together ahead of the table. The detail
  // request comes to 2 + 4 + 10 body bytes, 18 with its header, and the purchase value 0x0A0B0C0D
  // travels as 0D 0C 0B 0A.
  Bytes detail{kFeatureInfoHead, kSubRankingDetail};
  AppendU32(detail, 12);
  detail = Join(detail, Name10("Top"));
  Bytes vip{kFeatureInfoHead, kSubVipPurchase};
  AppendU32(vip, 0x0A0B0C0D);
  const Case cases[] = {
      {"Gens", [] { SendNpcGensRequest(2); }, 5, {kGensHead, kSubGens, 2}},
      {"Gens2", [] { SendNpcGensRequest2(1); }, 5, {kGensHead, kSubGens2, 1}},
      {"Gens3", [] { SendNpcGensRequest3(); }, 4, {kGensHead, kSubGens3}},
      {"EventInfo", [] { SendRequestEventInfo(); }, 4, {kFeatureInfoHead, kSubEventInfo}},
      {"RankingRefresh", [] { SendRequestRankingRefresh(); }, 4, {kFeatureInfoHead, kSubRankingRefresh}},
      {"RankingPage", [] { SendRequestRankingPage(3); }, 5, {kFeatureInfoHead, kSubRankingPage, 3}},
      {"RankingDetail", [] { SendRequestRankingDetail(12, "Top"); }, 18, detail},
      {"Vip", [] { SendRequestVipPurchase(0x0A0B0C0D); }, 8, vip},
      {"Harvest", [] { SendRequestHarvestEvent(); }, 4, {kEventDialogHead, kSubHarvestEvent}},
      {"SantaTown", [] { SendRequestSantaTownLeave(); }, 4, {kEventDialogHead, kSubSantaTownLeave}},
      {"SpotMarkers", [] { SendRequestSpotMarkers(); }, 4, {kFeatureInfoHead, kSubSpotMarkers}},
      {"QuestEventTab", [] { SendRequestQuestEventTab(2); }, 4, {kQuestEventTabHead, 2}},
      {"LuckyItem", [] { SendRequestLuckyItemMix(0x0102, 0); }, 8, {kLuckyItemMixHead, kSubLuckyItemMix, 2, 1, 0, 0}},
      {"MixExpansion", [] { SendRequestMixExpansion(7); }, 6, {kMixExpansionHead, kSubMixExpansion, 7}},
      {"MixExpansion2", [] { SendRequestMixExpansion2(8); }, 6, {kMixExpansionHead, kSubMixExpansion2, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Take(c.send), (std::vector<Sent>{{false, c.size, c.body}})) << c.name;
  }
}

TEST_F(FeatureRequestsTest, TwoWarpsCarryTheChainAdvancedOnceEach) {
  // Rows of our own: value * (row + 2) + 100 * row.
  std::array<uint32_t, kWarpKeyRows> multipliers{};
  std::array<uint32_t, kWarpKeyRows> addends{};
  for (size_t row = 0; row < kWarpKeyRows; ++row) {
    // Every row gets its own multiplier and addend, so using the wrong row changes the result. The
    // last decimal digit of the value picks the row: 1234 uses row 4.
    multipliers[row] = static_cast<uint32_t>(row + 2);
    addends[row] = static_cast<uint32_t>(100 * row);
  }
  // Rows and start value must both be set before the first warp, since each warp computes its key
  // from them.
  CKeyGenerater::Instance().SetRows(multipliers, addends);
  SetWarpKeyChainStart(1234);  // row 4: 1234 * 6 + 400 = 7804; row 4 again: 7804 * 6 + 400 = 47224
  Bytes first{kWarpHead, kSubWarp};
  AppendU32(first, 7804);
  first.push_back(17);
  first.push_back(0);
  Bytes second{kWarpHead, kSubWarp};
  AppendU32(second, 47224);
  second.push_back(0x02);
  second.push_back(0x01);
  // The order of the two sends matters: the second key is computed from the first, 7804, and not
  // from the start value. The target follows the key low byte first, so 0x0102 ends in 02 01.
  EXPECT_EQ(Take([] { SendRequestWarp(17); }), (std::vector<Sent>{{false, 10, first}}));
  EXPECT_EQ(Take([] { SendRequestWarp(0x0102); }), (std::vector<Sent>{{false, 10, second}}));
  EXPECT_EQ(WarpKeyChainValue(), 47224u);
  // The multiplication wraps at 32 bits.
  SetWarpKeyChainStart(0xFFFFFFF9u);  // row 9 (4294967289 % 10): * 11 + 900
  // 0xFFFFFFF9 is 7 below the 32-bit limit, so times 11 it wraps to 77 below, and adding 900 gives
  // 823. A wider type in the calculation would give another number.
  EXPECT_EQ(CKeyGenerater::Instance().Next(0xFFFFFFF9u), 0xFFFFFFF9u * 11u + 900u);
}

}  // namespace feature_requests_test
}  // namespace qx::network
