// The castle lord's orders for a gate or statue and the gate switch's
// button, as the server reads them: purchase or repair by the alive flag,
// the upgrades to the next level of the tables (none past the top), the
// commander's order and the catapult's fire, and the switch that opens a
// closed gate, closes an open one and forgets the gate once pressed.
#include "answers/CastleOrders.h"

#include <gtest/gtest.h>

#include <vector>

#include "answers/SiegeAnswers.h"
#include "net/requests/CastleRequests.h"
#include "tests/net/SentRequestCapture.h"

namespace qx::network {
namespace castle_orders_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// Writes the low byte first: 277 is 0x0115 and becomes 15 01 00 00. The cast to unsigned keeps the
// shifts free of sign extension for negative values.
Bytes LE32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
          static_cast<uint8_t>(u >> 24)};
}
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Sets just the five fields that the orders under test depend on; the others keep the defaults of
// CastleNpcRecord.
CastleNpcRecord Record(int kind, int index, uint8_t alive, int defence, int maxLife) {
  CastleNpcRecord r;
  r.kind = kind;
  r.index = index;
  r.alive = alive;
  r.defenceLevel = defence;
  r.maxLife = maxLife;
  return r;
}

// The castle state and the gate switch selection are global, so both are cleared before and after
// each test.
class CastleOrdersTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    GetCastleState() = CastleState{};
    GetGateSwitchSelection() = {};
  }
  void TearDown() override {
    GetCastleState() = CastleState{};
    GetGateSwitchSelection() = {};
    SentRequestTest::TearDown();
  }
  // Taking the frames also empties the capture, so each call returns just what was sent since the
  // last one. The table below relies on this to judge its cases one at a time.
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) out.push_back(RemoveRequestFilter(frame.body, 3));
    return out;
  }
};

TEST_F(CastleOrdersTest, GatesAndStatuesAreBoughtRepairedAndUpgraded) {
  struct Case {
    const char* name;
    void (*order)();
    std::vector<Bytes> bodies;
  };
  // An upgrade body holds kind, index, upgrade type and new value. Type 1 carries the next defence
  // level, 2 becoming 3, and type 3 carries the next maximum life itself, 2500000 becoming
  // 3500000. The castle numbers go low byte first, while the catapult's key 0x0666 goes high byte
  // first. An empty list means that the order sends nothing, as for a gate already at 5200000 or
  // for kind 278.
  const Case cases[] = {
      {"a fallen gate is bought",
       [] { OrderCastleNpcBuyOrRepair(Record(kCastleGateKind, 2, 0, 0, 0)); },
       {Join({{0xB2, kSubCastleNpcBuy}, LE32(277), LE32(2)})}},
      {"a standing statue is repaired",
       [] { OrderCastleNpcBuyOrRepair(Record(kCastleStatueKind, 4, 1, 0, 0)); },
       {Join({{0xB2, kSubCastleNpcRepair}, LE32(283), LE32(4)})}},
      {"defence to the next level",
       [] { OrderCastleNpcDefenceUpgrade(Record(kCastleGateKind, 1, 1, 2, 0)); },
       {Join({{0xB2, kSubCastleNpcUpgrade}, LE32(277), LE32(1), LE32(1), LE32(3)})}},
      {"a gate's life from level 1 to level 2",
       [] { OrderCastleNpcLifeUpgrade(Record(kCastleGateKind, 1, 1, 0, 2500000)); },
       {Join({{0xB2, kSubCastleNpcUpgrade}, LE32(277), LE32(1), LE32(3), LE32(3500000)})}},
      {"a statue's life from level 0 to level 1",
       [] { OrderCastleNpcLifeUpgrade(Record(kCastleStatueKind, 3, 1, 0, 1500000)); },
       {Join({{0xB2, kSubCastleNpcUpgrade}, LE32(283), LE32(3), LE32(3), LE32(2200000)})}},
      {"no life above the top level", [] { OrderCastleNpcLifeUpgrade(Record(kCastleGateKind, 1, 1, 0, 5200000)); }, {}},
      {"no life for another kind", [] { OrderCastleNpcLifeUpgrade(Record(278, 1, 1, 0, 0)); }, {}},
      {"commander order", [] { SendRequestSiegeGroupOrder(1, 40, 50, 3); }, {{0xB2, kSubCommanderOrder, 1, 40, 50, 3}}},
      {"catapult fire", [] { SendRequestCatapultFire(0x0666, 2); }, {{0xB7, kSubCatapultFire, 0x06, 0x66, 2}}},
  };
  for (const Case& c : cases) {
    c.order();
    EXPECT_EQ(SentBodies(), c.bodies) << c.name;
  }
  // The life table the server sent replaces the built-in one.
  GetCastleState().gateMaxLife = {10, 20, 30, 40};
  // A maximum of 25 matches no entry of the table, yet 30 is requested: the next level is the
  // first entry above the present value, not the one after an equal entry.
  EXPECT_TRUE(OrderCastleNpcLifeUpgrade(Record(kCastleGateKind, 1, 1, 0, 25)));
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{Join({{0xB2, kSubCastleNpcUpgrade}, LE32(277), LE32(1), LE32(3), LE32(30)})}));
}

TEST_F(CastleOrdersTest, TheGateSwitchTogglesTheChosenGateOnceAndSendsNothingWithoutAGate) {
  // The flag says that the gate is open, so the first press sends 0 to close it. That press also
  // clears the selection, which is why the second one sends nothing.
  GetGateSwitchSelection() = {0x0150, true};
  RequestGateSwitchToggle();
  RequestGateSwitchToggle();
  // Key 0 stands for no gate chosen.
  GetGateSwitchSelection() = {0, false};
  RequestGateSwitchToggle();
  // A closed gate gives operation 1, and a newly set selection works again after the earlier one
  // was used up.
  GetGateSwitchSelection() = {0x0151, false};
  RequestGateSwitchToggle();
  // All four presses are judged together, so the two frames must be the only ones and in this
  // order. The operation comes before the key, whose high byte goes first.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB2, kSubGateOperate, 0, 0x01, 0x50},
                                              {0xB2, kSubGateOperate, 1, 0x01, 0x51}}))
      << "a second press and a press with no gate chosen send nothing";
}

}  // namespace castle_orders_test
}  // namespace qx::network
