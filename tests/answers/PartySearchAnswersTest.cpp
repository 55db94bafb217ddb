// The party finder's answer (F3 D5) as the dispatcher hands it over, its
// requests as the server reads them, and the demo server's list and join:
// the join brings the leader's follow command, which walks a hero who is
// in a party.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/GamePacketDispatcher.h"
#include "net/requests/PartySearchRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/demo/DemoPartySearch.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/PartySearchFrameWriter.h"
#include "ui/party/PartyFollow.h"
#include "ui/party/PartySearchState.h"
#include "ui/social/PartyInfoWindow.h"

namespace qx::network {
namespace party_search_answers_test {

using namespace qx::ui::party;
using testing::Bytes;
using testing::RemoveRequestFilter;

// Hands a frame to the dispatcher the way received data arrives. A C1 frame has one size byte, so
// its head is at index 2; a C2 frame has two, which moves the head to index 3.
void Dispatch(const Bytes& frame) {
  const int head = frame[0] == 0xC1 ? frame[2] : frame[3];
  DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
}

// Sets just the id and the leader; the other fields keep the writer's defaults unless a test
// changes them.
test::PartySearchEntryFields Party(uint32_t id, std::string leader) {
  test::PartySearchEntryFields e;
  e.partyId = id;
  e.leader = std::move(leader);
  return e;
}

// The search state is global, so it is reset on both sides of each test.
class PartySearchAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetPartySearchState(); }
  void TearDown() override { ResetPartySearchState(); }
};

TEST_F(PartySearchAnswersTest, TheLimitsAndTheListAreKeptAndTheListStaysInsideItsFrame) {
  test::PartySearchSettingsFields limits;
  limits.maxLevel = 1000;
  limits.followAllowed = 0;
  limits.resumeHelper = 0;
  Dispatch(test::MakePartySearchSettingsFrame(limits));
  EXPECT_EQ(GetPartySearchSettings().maxLevel, 1000);
  EXPECT_EQ(GetPartySearchSettings().followAllowed, 0);
  EXPECT_EQ(GetPartySearchSettings().resumeHelper, 0);

  test::PartySearchEntryFields open = Party(7, "Brisa");
  open.members = 2;
  open.hasPassword = 1;
  open.minMasterReset = 3;
  // The second leader has 14 characters and is stored with the first ten. The first entry carries
  // the non-default values, so a shifted field offset would show up in the checks.
  Dispatch(test::MakePartySearchListFrame({open, Party(8, "Nomemuitolongo")}));
  ASSERT_EQ(PartySearchCount(), 2);
  const PartySearchEntry& first = GetPartySearchEntries()[0];
  EXPECT_EQ(first.partyId, 7u);
  EXPECT_EQ(std::string(first.leaderName.data()), "Brisa");
  EXPECT_EQ(first.members, 2);
  EXPECT_EQ(first.hasPassword, 1);
  EXPECT_EQ(first.minMasterReset, 3);
  EXPECT_EQ(std::string(GetPartySearchEntries()[1].leaderName.data()), "Nomemuitol") << "ten characters";
  ASSERT_EQ(ui::social::PartySearchList().size(), 2u) << "the party window's search view reads it";
  EXPECT_EQ(ui::social::PartySearchList()[0].leader, "Brisa");
  EXPECT_TRUE(ui::social::PartySearchList()[0].password);

  // The count says three, the frame holds one: only that one is read.
  Dispatch(test::MakePartySearchListFrame({Party(9, "Solo")}, 3));
  EXPECT_EQ(PartySearchCount(), 1);
  std::vector<test::PartySearchEntryFields> many;
  // Fifty entries are sent in full, so the 40 that remain come from the list's own limit.
  for (uint32_t i = 0; i < 50; ++i) many.push_back(Party(i, "P" + std::to_string(i)));
  Dispatch(test::MakePartySearchListFrame(many));
  EXPECT_EQ(PartySearchCount(), 40);
  // An empty answer clears the list instead of leaving the previous forty in place.
  Dispatch(test::MakePartySearchListFrame({}));
  EXPECT_EQ(PartySearchCount(), 0);
  EXPECT_TRUE(ui::social::PartySearchList().empty());
}

// Captures the requests that the send functions put on the wire, so that they can be compared byte
// by byte or passed on to the demo server.
class PartySearchRequestTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    SetGamePacketHandler(nullptr);
  }
  // Takes the captured frames out of the queue, so each call returns what was sent since the last
  // one. The request filter is removed first, so the bodies can be compared as plain bytes.
  std::vector<Bytes> Bodies() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      EXPECT_EQ(frame.wire[0], 0xC1);
      out.push_back(RemoveRequestFilter(frame.body, 3));
    }
    return out;
  }
};

TEST_F(PartySearchRequestTest, EveryRequestHasItsActionByteAndItsFieldWidths) {
  SendPartySearchList();
  SendPartyFollowAll();
  // The minimum reset fields and one of the flags are left at their defaults and must come out as
  // the zeros in the expected bytes.
  PartySearchConditions c;
  c.minLevel = 5, c.maxLevel = 400, c.maxReset = 10, c.maxMasterReset = 5;
  c.guildOnly = 1, c.classOnly = 1, c.classMask = 0x05;
  SendPartySearchCreate(std::string(20, 'A'), c);
  SendPartySearchJoin(0x01020304, "");
  SendPartyFollowMember("Brisa");
  const std::vector<Bytes> bodies = Bodies();
  ASSERT_EQ(bodies.size(), 5u);
  EXPECT_EQ(bodies[0], (Bytes{kCharacterHead, kSubPartySearch, kPartySearchActionList}));
  EXPECT_EQ(bodies[1], (Bytes{kCharacterHead, kSubPartySearch, kPartySearchActionFollowAll}));

  Bytes create{kCharacterHead, kSubPartySearch, kPartySearchActionCreate};
  create.insert(create.end(), 15, 'A');
  create.push_back(0);  // a 20-character password keeps its first 15
  // Six 16-bit limits, each a minimum followed by its maximum, lowest byte first: 400 goes out as
  // 0x90 0x01.
  for (uint16_t v : {5, 400, 0, 10, 0, 5}) create.insert(create.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
  create.insert(create.end(), {1, 0, 1, 0x05});
  EXPECT_EQ(bodies[2], create);
  // The body is 3 bytes of codes, 16 of password, 12 of limits and 4 of flags and class mask, 35
  // in all. The two bytes ahead of it on the wire make 37.
  EXPECT_EQ(bodies[2].size() + 2, 37u);

  // The party id is also sent lowest byte first, so 0x01020304 becomes 4, 3, 2, 1.
  Bytes join{kCharacterHead, kSubPartySearch, kPartySearchActionJoin, 4, 3, 2, 1};
  join.insert(join.end(), 16, 0);  // no password: sixteen zeros
  EXPECT_EQ(bodies[3], join);
  Bytes member{kCharacterHead, kSubPartySearch, kPartySearchActionFollowMember, 'B', 'r', 'i', 's', 'a'};
  // Five letters and six zeros fill an 11-byte name field, enough for ten characters and an ending
  // zero.
  member.insert(member.end(), 6, 0);
  EXPECT_EQ(bodies[4], member);
}

// Describes a hero who is present, free to act, in a party and already on the join world, so that
// a follow command can lead straight to a walk. The walk targets are recorded instead of moving
// anyone.
class InPartyNeighbours final : public IPartyFollowNeighbours {
 public:
  bool HeroPresent() override { return true; }
  bool HeroFreeToAct() override { return true; }
  bool HeroInParty() override { return true; }
  int CurrentWorld() override { return demo::kJoinWorld; }
  void WalkTo(int x, int y) override { walks.push_back({x, y}); }
  bool HelperRunning() override { return false; }
  std::vector<std::pair<int, int>> walks;
};

TEST_F(PartySearchRequestTest, TheDemoListsTwoPartiesAndAJoinCallsTheHeroToTheLeader) {
  // This fixture does not reset the search state itself, so the test does it at both ends.
  ResetPartySearchState();
  InPartyNeighbours near;
  SetPartyFollowNeighbours(&near);
  std::vector<std::string> log;
  demo::DemoPartySearch server([&](const std::string& line) { log.push_back(line); });
  // Plays one round trip: each captured request goes to the demo server, and its answers are
  // dispatched at once. Nothing reaches the client state until serve is called after a send.
  const auto serve = [&] {
    for (const Bytes& body : Bodies())
      for (const Bytes& answer : server.Answer(body, "Halvard")) Dispatch(answer);
  };
  SendPartySearchList();
  serve();
  ASSERT_EQ(PartySearchCount(), 2);
  EXPECT_EQ(std::string(GetPartySearchEntries()[0].leaderName.data()), "Brisa");
  EXPECT_TRUE(GetPartySearchEntries()[1].Full());

  SendPartySearchJoin(demo::kDemoOpenPartyId, "");
  serve();
  EXPECT_EQ(log.back(), "party search join of party 1140: Brisa calls the hero");
  ASSERT_EQ(near.walks.size(), 1u);
  // The walk goes to the leader's cell, which differs from the join cell in x only.
  EXPECT_EQ(near.walks[0], (std::pair<int, int>{demo::kJoinCellX + demo::kDemoPartyLeaderCellOffset, demo::kJoinCellY}));
  EXPECT_TRUE(GetPartyFollowState().active);
  // The follow state is global and still active after the join, so it is put back to its defaults
  // by hand.
  GetPartyFollowState() = PartyFollowState{};
  // The neighbours object is local to this test, so the global pointer has to be dropped before it
  // goes out of scope.
  SetPartyFollowNeighbours(nullptr);
  ResetPartySearchState();
}

}  // namespace party_search_answers_test
}  // namespace qx::network
