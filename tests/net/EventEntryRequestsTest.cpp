// The event entry and event NPC requests as the server reads them: sizes
// and fields (inventory cells as server slots, the chaos castle item's level
// bits), and what is not sent (no room for the serial's prize, an exchange
// of another number of coins, the Reravor information within 2000 ms).
#include "net/requests/EventEntryRequests.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/net/SentRequestCapture.h"

namespace qx::network {
namespace event_entry_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

class EventEntryRequestsTest : public testing::SentRequestTest {
 protected:
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      EXPECT_FALSE(frame.enciphered);
      out.push_back(RemoveRequestFilter(frame.body, 3));
    }
    return out;
  }
};

TEST_F(EventEntryRequestsTest, SizesAndFields) {
  struct Case {
    const char* name;
    void (*send)();
    Bytes body;  // from the head code on; the frame is two bytes longer
  };
  const Case cases[] = {
      {"devil square", [] { SendRequestDevilSquareEnter(3, 10); }, {0x90, 3, 32}},
      {"blood castle", [] { SendRequestBloodCastleEnter(0, 0); }, {0x9A, 1, 22}},
      {"blood castle 6 with the ticket in cell 9", [] { SendRequestBloodCastleEnter(5, 9); }, {0x9A, 6, 31}},
      {"chaos castle", [] { SendRequestChaosCastleEnter(0x7F << 3 | 0x05, 5); }, {0xAF, kSubChaosCastleEnter, 15, 27}},
      {"chaos castle level 0", [] { SendRequestChaosCastleEnter(0x87, 5); }, {0xAF, kSubChaosCastleEnter, 0, 27}},
      {"gold archer", [] { SendRequestGoldBowmanRegister(1); }, {0x95, 0, 23}},
      {"gold archer close", [] { SendRequestGoldBowmanClose(); }, {0x97}},
      {"zidoze dovadudi", [] { SendRequestEmpireGuardianEnter(); }, {0xF7, kSubEmpireGuardianEnter, 1}},
      {"doppelganger", [] { SendRequestDoppelGangerEnter(2); }, {0xBF, kSubDoppelGangerEnter, 2}},
      {"cursed temple", [] { SendRequestCursedTempleEnter(4, 3); }, {0xBF, kSubCursedTempleEnter, 4, 25}},
      {"temple action",
       [] { SendRequestCursedTempleAction(0x0102, 0x1234, 9); },
       {0xBF, kSubCursedTempleAction, 0x01, 0x02, 0x12, 0x34, 9}},
      {"temple result close", [] { SendRequestCursedTempleResultClose(); }, {0xBF, kSubCursedTempleResultClose}},
      {"gatekeeper map", [] { SendRequestEnterGatekeeperMap(); }, {0xD0, kSubGatekeeperMapEnter}},
      {"werewolf map", [] { SendRequestEnterWerwolfMap(); }, {0xD0, kSubWerwolfMapEnter}},
      {"lucky coin register", [] { SendRequestLuckyCoinRegister(); }, {0xBF, kSubLuckyCoinRegister}},
      {"lucky coin count", [] { SendRequestLuckyCoinCount(); }, {0xBF, kSubLuckyCoinCount}},
      {"lucky coin exchange", [] { SendRequestLuckyCoinExchange(20); }, {0xBF, kSubLuckyCoinExchange, 20, 0, 0, 0}},
      {"reravor enter", [] { SendRequestReravorEnter(); }, {0xD1, kSubReravorEnter}},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(SentBodies(), std::vector<Bytes>{c.body}) << c.name;
  }
}

TEST_F(EventEntryRequestsTest, TheSerialGoesInThreeGroupsOfFour) {
  EXPECT_FALSE(SendRequestSerialRegister("ABCDEFGHIJKL", false));
  EXPECT_TRUE(SentBodies().empty()) << "no room for the prize: nothing is sent";
  EXPECT_TRUE(SendRequestSerialRegister("ABCDEFGHIJKL", true));
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0x9D, 'A', 'B', 'C', 'D', 0, 'E', 'F', 'G', 'H', 0, 'I', 'J', 'K', 'L', 0}}));
  EXPECT_TRUE(SendRequestSerialRegister("ABC", true));  // short: zeros fill the groups
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0x9D, 'A', 'B', 'C', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
}

TEST_F(EventEntryRequestsTest, WhatIsNotSent) {
  for (const int coins : {0, 15, 40, -10}) SendRequestLuckyCoinExchange(coins);
  EXPECT_TRUE(SentBodies().empty());

  ReravorInfoPoll poll;
  const Bytes info{0xD1, kSubReravorInfo};
  EXPECT_TRUE(poll.Poll(100));  // the opening asks at once
  EXPECT_FALSE(poll.Poll(1500));
  EXPECT_FALSE(poll.Poll(2099));
  EXPECT_TRUE(poll.Poll(2100));
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{info, info}));
  poll.Reset();
  EXPECT_TRUE(poll.Poll(2200));  // opened again
}

}  // namespace event_entry_requests_test
}  // namespace qx::network
