// The castle administration road: result lines over a table, the siege
// registration, gates and statues bought, repaired and upgraded against the
// level tables, taxes and money in their byte orders, the signed-count lists
// cut to the frame, the gate keeper; and the castle requests as the server
// reads them.
#include "answers/CastleAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/requests/CastleRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/PeerFrames.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"

namespace qx::network {
namespace castle_answers_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// Writes window and box calls as text in the order they came, so one comparison checks both the
// calls and their sequence. Guild lists are kept apart, one entry per call, which makes an empty
// list distinguishable from no call.
class RecordingCastle : public ICastleAnswerServices {
 public:
  void ShowGuardWindow(const SiegeStateInfo& info) override {
    // Of the time stamps only the second one's year is recorded, enough to show that the stamps
    // are read at the right offsets.
    calls.push_back("guard " + std::to_string(info.state) + " " + info.ownerGuild + "/" + info.ownerMaster + " " +
                    std::to_string(info.remainingSeconds) + " " + std::to_string(info.stamps[1].year));
  }
  void SetRegisteredGuilds(const std::vector<SiegeGuildRow>& r) override { registered.push_back(r); }
  void SetBattleGuilds(const std::vector<SiegeGuildRow>& r) override { battle.push_back(r); }
  void ShowGateKeeperWindow() override { calls.push_back("gateman"); }
  void RaiseGateKeeperFailBox() override { calls.push_back("gateman fail"); }
  void ShowHuntZonePopup(const std::string& line) override { calls.push_back("popup " + line); }
  void SetShopWindowTax(int percent) override { calls.push_back("shop tax " + std::to_string(percent)); }

  std::vector<std::string> calls;
  std::vector<std::vector<SiegeGuildRow>> registered;
  std::vector<std::vector<SiegeGuildRow>> battle;
};

// Goes through unsigned so that negative counts shift cleanly: -1 becomes four bytes of 0xFF.
Bytes LE32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
          static_cast<uint8_t>(u >> 24)};
}
// Highest byte first, so 5000 (0x1388) becomes 00 00 13 88. The castle answers mix both orders, so
// the helper used in a frame is part of what is tested.
Bytes BE32(uint32_t u) {
  return {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
          static_cast<uint8_t>(u)};
}
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// The sub code lands at byte 3 of the C1 frame and the data starts at byte 4, normally with the
// result code.
Bytes Castle(uint8_t sub, const Bytes& data) { return test::MakeC1Frame(kCastleHead, Join({{sub}, data})); }
// Pads with zeros up to the field width and cuts longer names without adding a terminator: "Guild"
// in 8 bytes is followed by three zeros.
Bytes Name(const std::string& s, size_t width) {
  Bytes out(width, 0);
  std::copy(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min(s.size(), width)), out.begin());
  return out;
}

class CastleAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  // Castle state, chat log and tax rates are global, so each test starts by resetting them after
  // the base fixture is up.
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    ui::GetChatLogWindow()->Clear();
    SetCastleAnswerServices(&castle_);
    GetCastleState() = CastleState{};
    ChaosMixTaxRate = ShopTaxRate = 0;
    // Each text is replaced by its own number, so an expected "t1504" tells which text was chosen,
    // whatever the wording.
    for (int n = 1500; n <= 1530; ++n) text::SetGlobalText(n, "t" + std::to_string(n));
    for (int n : {860, 1386, 1609, 1616}) text::SetGlobalText(n, "t" + std::to_string(n));
  }
  // The services pointer is cleared first, because castle_ is destroyed with the fixture and must
  // not stay reachable.
  void TearDown() override {
    SetCastleAnswerServices(nullptr);
    GetCastleState() = CastleState{};
    ui::GetChatLogWindow()->Clear();
    LoginFlowAnswerTest::TearDown();
  }
  // Empties the window after reading, so each call returns the lines since the previous one.
  static std::vector<std::string> TakeChat() {
    std::vector<std::string> out;
    for (const ui::ChatLine& line : ui::GetChatLogWindow()->Lines()) out.push_back(line.text);
    ui::GetChatLogWindow()->Clear();
    return out;
  }
  // Returns the bodies sent since the last call with the request filter undone, head byte first.
  // Tests that send in several steps rely on earlier frames being gone.
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) out.push_back(RemoveRequestFilter(frame.body, 3));
    return out;
  }

  RecordingCastle castle_;
};

TEST_F(CastleAnswersTest, ResultsThatOnlyPrintALine) {
  struct Case {
    Bytes frame;
    std::vector<std::string> chat;
  };
  // For sub code 0x01 the text number is 1503 plus the result, as in 7 giving t1510, but result 9
  // has no line. Such unknown results print nothing, yet the frame still has to be dispatched with
  // 1.
  const Case cases[] = {
      {Castle(0x00, {0}), {"t1500"}},
      {Castle(0x00, {4}), {"t1502"}},
      {Castle(0x01, {0}), {"t1503"}},
      {Castle(0x01, {1}), {"t1504"}},
      {Castle(0x01, {7}), {"t1510"}},
      {Castle(0x01, {8}), {"t1511"}},
      {Castle(0x01, {9}), {}},
      {Castle(0x04, {3}), {"t1518"}},
      {Castle(0x05, {4}), {"t1616"}},
      {Castle(0x06, {4}), {}},
      {Castle(0x07, {7}), {"t1524"}},
      {Castle(0x08, {2}), {"t1386"}},
      {Castle(0x10, {0}), {"t1527"}},
      {test::MakeC2Frame(kCastleNpcListHead, {2}), {"t1386"}},
      {test::MakeC2Frame(kSiegeGuildListHead, {0}), {"t860"}},
      {test::MakeC2Frame(kSiegeBattleGuildListHead, {3}), {"t1609"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dispatch(c.frame), 1);
    EXPECT_EQ(TakeChat(), c.chat) << int(c.frame[2]) << "/" << int(c.frame[3]);
  }
  // The rows share one castle state, so this sees what the whole table left behind, not just the
  // last row.
  EXPECT_EQ(GetCastleState().registered, 1);
}

// Follows the registration flag and the mark count through the answers, then the give-up with the
// requests it sets off, then the siege state window.
TEST_F(CastleAnswersTest, TheSiegeRegistrationAndItsGiveUp) {
  // The last byte is inverted against the flag it sets: 1 clears registered and 0 sets it. The
  // mark count before it is big-endian.
  EXPECT_EQ(Dispatch(Castle(0x03, Join({{1}, Name("Guild", 8), BE32(7), {1}}))), 1);
  EXPECT_EQ(GetCastleState().registered, 0);
  EXPECT_EQ(GetCastleState().markCount, 7);
  EXPECT_EQ(Dispatch(Castle(0x03, Join({{1}, Name("Guild", 8), BE32(9), {0}}))), 1);
  EXPECT_EQ(GetCastleState().registered, 1);
  EXPECT_EQ(Dispatch(Castle(0x04, Join({{1}, Name("Guild", 8), BE32(300)}))), 1);
  EXPECT_EQ(GetCastleState().markCount, 300);

  // A successful give-up clears the flag, prints one line and makes the client ask again: first
  // for its registration info, then with head 0xB4.
  EXPECT_EQ(Dispatch(Castle(0x02, {1})), 1);
  EXPECT_EQ(GetCastleState().registered, 0);
  EXPECT_EQ(TakeChat(), std::vector<std::string>{"t1513"});
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB2, kSubSiegeRegisterInfo}, {0xB4}}));

  // Result 2 and state 5 are followed by three stamps whose years are big-endian: 0x07EA is 2026,
  // 0x07EB is 2027 and 0x07EC is 2028. The recorded 2027 therefore comes from the middle stamp.
  const Bytes state = Castle(0x00, Join({{2, 5}, {0x07, 0xEA, 1, 2, 3, 4}, {0x07, 0xEB, 5, 6, 7, 8},
                                         {0x07, 0xEC, 9, 10, 11, 12}, Name("Owners", 8), Name("Master", 10),
                                         BE32(3661)}));
  EXPECT_EQ(Dispatch(state), 1);
  EXPECT_EQ(castle_.calls, std::vector<std::string>{"guard 5 Owners/Master 3661 2027"});
  // The state is a signed byte (-1 before any siege), and only results 0, 3
  // and 4 are refusals: any other opens the window.
  castle_.calls.clear();
  // Byte 4 is the result and byte 5 the state, so the same frame can be patched in place; its
  // length does not change.
  Bytes unscheduled = state;
  unscheduled[4] = 7;
  unscheduled[5] = 0xFF;
  EXPECT_EQ(Dispatch(unscheduled), 1);
  EXPECT_EQ(castle_.calls, std::vector<std::string>{"guard -1 Owners/Master 3661 2027"});
  EXPECT_TRUE(TakeChat().empty());
}

// Uses the level tables sent first to work out what a bought gate gets, so the 0x0A answer has to
// come before the purchase.
TEST_F(CastleAnswersTest, GatesAndStatuesFollowTheLevelTables) {
  Bytes tables;
  // Twenty values counting up from 1000, so any value read back names its position in the frame:
  // 1019 is the last one.
  for (int i = 0; i < 20; ++i) tables = Join({tables, LE32(1000 + i)});
  EXPECT_EQ(Dispatch(Castle(0x0A, tables)), 1);
  EXPECT_EQ(GetCastleState().gateDefence[0], 1000);
  EXPECT_EQ(GetCastleState().statueRegeneration[3], 1019);

  // The three zeros after the result pad the header to 8 bytes, which is where the kind starts.
  // Indices on the wire count from 1, so index 2 is gates[1].
  EXPECT_EQ(Dispatch(Castle(0x05, Join({{1, 0, 0, 0}, LE32(kCastleGateKind), LE32(2)}))), 1);
  // A reference into the live state, so the checks below see each later answer without fetching
  // the record again.
  const CastleNpcRecord& gate = GetCastleState().gates[1];
  EXPECT_EQ(gate.maxLife, 1008);  // the new level-0 gate life
  EXPECT_EQ(gate.life, 1008);
  EXPECT_EQ(gate.alive, 1);

  // The third number selects what is upgraded. With 3 the new maximum life is set and the gate is
  // refilled to it; with 1 the defence level changes.
  EXPECT_EQ(Dispatch(Castle(0x07, Join({{1, 0, 0, 0}, LE32(kCastleGateKind), LE32(2), LE32(3), LE32(5000)}))), 1);
  EXPECT_EQ(gate.maxLife, 5000);
  EXPECT_EQ(gate.life, 5000);
  EXPECT_EQ(Dispatch(Castle(0x07, Join({{1, 0, 0, 0}, LE32(kCastleGateKind), LE32(2), LE32(1), LE32(2)}))), 1);
  EXPECT_EQ(gate.defenceLevel, 2);
  // A repair sends the life before the maximum life. The records of the NPC list further down have
  // the life second, so the two layouts must not be swapped.
  EXPECT_EQ(Dispatch(Castle(0x06, Join({{1, 0, 0, 0}, LE32(kCastleGateKind), LE32(2), LE32(40), LE32(4000)}))), 1);
  EXPECT_EQ(gate.life, 40);
  EXPECT_EQ(gate.maxLife, 4000);

  // Kinds and indices outside the castle's write nothing.
  const CastleState before = GetCastleState();
  // An unknown kind, a gate index and a statue index past their tables, and statue index 0, which
  // would become -1 once the count from 1 is taken off. Each frame reports success, so only the
  // range check keeps it from writing.
  for (const Bytes& frame : {Castle(0x05, Join({{1, 0, 0, 0}, LE32(278), LE32(1)})),
                             Castle(0x05, Join({{1, 0, 0, 0}, LE32(kCastleGateKind), LE32(7)})),
                             Castle(0x05, Join({{1, 0, 0, 0}, LE32(kCastleStatueKind), LE32(5)})),
                             Castle(0x05, Join({{1, 0, 0, 0}, LE32(kCastleStatueKind), LE32(0)}))}) {
    EXPECT_EQ(Dispatch(frame), 1);
  }
  for (int i = 0; i < kCastleStatues; ++i) EXPECT_EQ(GetCastleState().statues[i].alive, before.statues[i].alive);
  for (int i = 0; i < kCastleGates; ++i) EXPECT_EQ(GetCastleState().gates[i].alive, before.gates[i].alive);
}

TEST_F(CastleAnswersTest, TaxesMoneyAndTheGateKeeper) {
  // The money takes the last eight bytes, big-endian, so 0x01, 0x02 at the end means 258.
  EXPECT_EQ(Dispatch(Castle(0x08, {1, 3, 7, 0, 0, 0, 0, 0, 0, 0x01, 0x02})), 1);
  EXPECT_EQ(GetCastleState().chaosMixTax, 3);
  EXPECT_EQ(GetCastleState().shopTaxEdited, 7);
  EXPECT_EQ(GetCastleState().money, 0x0102u);

  // The byte after the result picks the value: 3 is the entry fee and 2 the shop tax. The other
  // values must keep what the 0x08 answer set.
  EXPECT_EQ(Dispatch(Castle(0x09, Join({{1, 3}, BE32(5000)}))), 1);
  EXPECT_EQ(GetCastleState().entryFee, 5000);
  EXPECT_EQ(GetCastleState().chaosMixTax, 3);
  EXPECT_EQ(GetCastleState().shopTax, 7);
  EXPECT_EQ(Dispatch(Castle(0x09, Join({{1, 2}, BE32(9)}))), 1);
  EXPECT_EQ(GetCastleState().shopTax, 9);

  // The answer carries the new balance, not the amount taken, so it replaces the 258 from before.
  EXPECT_EQ(Dispatch(Castle(0x10, {1, 0, 0, 0, 0, 0, 0, 0x10, 0x00})), 1);
  EXPECT_EQ(GetCastleState().money, 0x1000u);

  // Kind 1 sets the chaos mix rate and kind 2 the shop rate. Only the shop rate is passed on to a
  // window, which is why the recorded calls begin with "shop tax 6" and have no entry for 4.
  EXPECT_EQ(Dispatch(Castle(0x1A, {1, 4})), 1);
  EXPECT_EQ(ChaosMixTaxRate, 4);
  EXPECT_EQ(Dispatch(Castle(0x1A, {2, 6})), 1);
  EXPECT_EQ(ShopTaxRate, 6);

  // Two padding bytes bring the three little-endian fees to offset 8 of the frame.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(kGateKeeperHead, Join({{0x03, 2, 1, 0, 0}, LE32(100), LE32(900), LE32(10)}))),
            1);
  EXPECT_EQ(GetCastleState().huntZonePublic, 1);
  EXPECT_EQ(GetCastleState().entryFeeEdited, 100);
  EXPECT_EQ(GetCastleState().entryFeeMax, 900);
  EXPECT_EQ(GetCastleState().entryFeeStep, 10);
  EXPECT_EQ(Dispatch(test::MakeC1Frame(kGateKeeperHead, {0x03, 0})), 1);
  EXPECT_EQ(Dispatch(test::MakeC1Frame(kGateKeeperHead, {0x05, 1})), 1);
  EXPECT_EQ(Dispatch(Castle(0x1F, {2})), 1);
  EXPECT_EQ(Dispatch(Castle(0x1F, {1, 0})), 1);
  EXPECT_EQ(GetCastleState().huntZonePublic, 0);
  // The five frames after the shop rate lead to just three calls, in this order; the others change
  // state or pass without a service call.
  EXPECT_EQ(castle_.calls,
            (std::vector<std::string>{"shop tax 6", "gateman", "gateman fail", "popup t1386"}));
}

TEST_F(CastleAnswersTest, SignedCountListsReadOnlyInsideTheFrame) {
  // A guild record is 14 bytes: 8 of name, 4 of big-endian marks and 2 single bytes.
  auto guildRecord = [](const std::string& name, uint32_t marks) { return Join({Name(name, 8), BE32(marks), {1, 2}}); };
  struct Case {
    int32_t count;
    int records;
    size_t expected;
  };
  // The declared count and the records really present vary separately. Negative counts, down to
  // INT32_MIN, mean an empty list, and 50 declared with one record present gives one row.
  const Case cases[] = {{0, 0, 0}, {-1, 2, 0}, {INT32_MIN, 1, 0}, {2, 2, 2}, {50, 1, 1}};
  for (const Case& c : cases) {
    Bytes data = Join({{1, 0, 0, 0}, LE32(c.count)});
    for (int i = 0; i < c.records; ++i) data = Join({data, guildRecord("G" + std::to_string(i), 10u + i)});
    EXPECT_EQ(Dispatch(test::MakeC2Frame(kSiegeGuildListHead, data)), 1);
    // The first case has no records, so this also demands that an empty list is still handed to
    // the services.
    ASSERT_FALSE(castle_.registered.empty());
    ASSERT_EQ(castle_.registered.back().size(), c.expected) << c.count;
    for (size_t i = 0; i < c.expected; ++i) {
      EXPECT_EQ(castle_.registered.back()[i].name, "G" + std::to_string(i));
      EXPECT_EQ(castle_.registered.back()[i].value, 10u + i);
    }
  }

  // NPC records: one gate in the castle's table, one of another kind, one
  // promised past the frame.
  const Bytes gate = Join({LE32(kCastleGateKind), LE32(3), LE32(1), LE32(2), LE32(900), LE32(800), {10, 20, 1, 0}});
  const Bytes other = Join({LE32(999), LE32(1), LE32(1), LE32(2), LE32(900), LE32(800), {10, 20, 1, 0}});
  EXPECT_EQ(Dispatch(test::MakeC2Frame(kCastleNpcListHead, Join({{1, 0, 0, 0}, LE32(3), gate, other}))), 1);
  EXPECT_EQ(GetCastleState().gates[2].life, 800);
  EXPECT_EQ(GetCastleState().gates[2].x, 10);
  EXPECT_EQ(GetCastleState().gates[0].kind, 0);

  // Here the value is little-endian, unlike the marks of a registered guild, and two padding bytes
  // put it at offset 12 of the record.
  const Bytes battle = Join({{4, 5}, Name("Side", 8), {0, 0}, LE32(77)});
  EXPECT_EQ(Dispatch(test::MakeC2Frame(kSiegeBattleGuildListHead, Join({{1, 0, 0, 0}, LE32(1), battle}))), 1);
  ASSERT_EQ(castle_.battle.size(), 1u);
  ASSERT_EQ(castle_.battle[0].size(), 1u);
  EXPECT_EQ(castle_.battle[0][0].name, "Side");
  EXPECT_EQ(castle_.battle[0][0].value, 77u);
  EXPECT_EQ(castle_.battle[0][0].bytes[1], 5);
}

TEST_F(CastleAnswersTest, CastleRequestsInTheirOrderAndByteOrders) {
  // Opening the window asks for both NPC lists before the castle information, and the order is
  // part of the check.
  SendCastleWindowOpeningRequests();
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB3, 1}, {0xB3, 2}, {0xB2, kSubCastleInfo}}));

  // Eight calls give six frames: taking out 0 money and registering mark -1 send nothing. The tax
  // amount and the gate key go out big-endian (5000 as 00 00 13 88), while the money and the entry
  // fee are little-endian (1500 as DC 05 00 00).
  SendRequestCastleTaxChange(1, 5000);
  SendRequestCastleMoneyOut(1500);
  SendRequestCastleMoneyOut(0);
  SendRequestSiegeMarkRegister(-1);
  SendRequestSiegeMarkRegister(12);
  SendRequestGateOperate(true, 0x1234);
  SendRequestHuntZonePublic(true);
  SendRequestHuntZoneEnter(300);
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{
                              {0xB2, kSubCastleTaxChange, 1, 0x00, 0x00, 0x13, 0x88},
                              {0xB2, kSubCastleMoneyOut, 0xDC, 0x05, 0x00, 0x00},
                              {0xB2, kSubSiegeMarkRegister, 12},
                              {0xB2, kSubGateOperate, 1, 0x12, 0x34},
                              {0xB2, kSubHuntZonePublic, 1},
                              {0xB9, kSubHuntZoneEnter, 0x2C, 0x01, 0, 0},
                          }));
}

}  // namespace castle_answers_test
}  // namespace qx::network
