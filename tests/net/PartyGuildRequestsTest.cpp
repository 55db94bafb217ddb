// The party, guild, war and union requests and the small social and helper
// requests as the game server reads them, with their guards.
#include "net/requests/PartyGuildRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/SceneId.h"
#include "net/SocialState.h"
#include "net/requests/RequestSubCodes.h"
#include "net/requests/SocialInviteRequests.h"
#include "tests/net/SentRequestCapture.h"

namespace qx::network {
namespace party_guild_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// One captured frame reduced to what the tests compare. The defaulted equality lets whole lists of
// frames be checked at once, which covers their number and order as well.
struct Sent {
  bool enciphered;
  Bytes body;
  bool operator==(const Sent&) const = default;
};

class PartyGuildRequestTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    // The party, trade and guild invitations are sent only in the main game scene, so the fixture
    // enters it and TearDown leaves it again.
    client::CurrentSceneId = client::kSceneMainGame;
    g_nPartyRequesterKey = 0;
    g_nGuildRequesterKey = 0;
  }
  void TearDown() override {
    // Reader, refresher, war state and scene are shared by the whole process. They go back to
    // neutral values so that no later test sees them.
    SetClassicWindowOpenReader(nullptr);
    SetRelationMarkRefresher(nullptr);
    GetGuildWarState() = GuildWarState{};
    client::CurrentSceneId = client::kSceneNone;
    SentRequestTest::TearDown();
  }
  std::vector<Sent> Taken() {
    std::vector<Sent> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      // A plain frame passes as it is, while an enciphered one must have been deciphered by the
      // peer, or its body would mean nothing.
      EXPECT_TRUE(!frame.enciphered || frame.deciphered);
      out.push_back({frame.enciphered, RemoveRequestFilter(frame.body, 3)});
    }
    return out;
  }
};

TEST_F(PartyGuildRequestTest, EachRequestCarriesItsFieldsOnItsPath) {
  uint8_t mark[kGuildMarkColours] = {};
  // Two colours share a byte, the first in the high half: 1 and 2 become 0x12. Colour 63 is the
  // low half of the last of 32 bytes, so that byte is 0x0F.
  mark[0] = 0x1;
  mark[1] = 0x2;
  mark[63] = 0xF;
  struct Case {
    const char* name;
    std::function<void()> send;
    bool enciphered;
    Bytes body;
  };
  // The cases run in this order and share state. The guild answer sends 0x0708 from the guild
  // invitation just before it, and the party answer sends 0x1234 from the first case, so moving
  // either ahead of its invitation breaks it. Keys go high byte first. Names are cut or padded
  // with zeros to a fixed width, with no terminator kept when they fill it: the union kick sends
  // the first 8 letters of its name.
  const Case cases[] = {
      {"PartyInvite", [] { SendRequestPartyInvite(0x1234); }, true, {0x40, 0x12, 0x34}},
      {"PartyList", [] { SendRequestPartyList(); }, false, {0x42}},
      {"PartyKick", [] { SendRequestPartyRemoveMember(3); }, false, {0x43, 3}},
      {"GuildMemberList", [] { SendRequestGuildMemberList(); }, false, {0x52}},
      {"GuildMasterAnswer", [] { SendRequestGuildMasterAnswer(1); }, false, {0x54, 1}},
      {"GuildCreatePadsTheNameAndPacksTheMark", [&mark] { SendRequestGuildCreate(0, "Wolf", mark); }, false,
       [] {
         Bytes b{0x55, 0, 'W', 'o', 'l', 'f', 0, 0, 0, 0, 0x12};
         // The head, one byte, a name of 8 bytes and 32 mark bytes make 42; the resize fills the
         // unused colours with zeros.
         b.resize(1 + 1 + 8 + 32, 0);
         b.back() = 0x0F;
         return b;
       }()},
      {"GuildAssignNameIsTenBytes", [] { SendRequestGuildAssign(1, 32, "Ana"); }, false,
       {0xE1, 1, 32, 'A', 'n', 'a', 0, 0, 0, 0, 0, 0, 0}},
      {"RelationShip", [] { SendRequestGuildRelationShip(2, 1, 0x0A0B); }, false, {0xE5, 2, 1, 0x0A, 0x0B}},
      {"RelationShipAnswer", [] { SendRequestGuildRelationShipAnswer(1, 2, 0, 0x0102); }, false,
       {0xE6, 1, 2, 0, 0x01, 0x02}},
      {"WarAnswer", [] { SendRequestGuildWarAnswer(1); }, false, {0x61, 1}},
      {"UnionList", [] { SendRequestGuildUnionList(); }, false, {0xE9}},
      {"UnionKick", [] { SendRequestGuildUnionKick("TooLongName"); }, false,
       {0xEB, kSubGuildUnionKick, 'T', 'o', 'o', 'L', 'o', 'n', 'g', 'N'}},
      {"TradeInvite", [] { SendRequestTradeInvite(0x0506); }, true, {0x36, 0x05, 0x06}},
      {"GuildInvite", [] { SendRequestGuildInvite(0x0708); }, false, {0x50, 0x07, 0x08}},
      {"GuildInviteAnswerSendsTheLastRequester", [] { SendRequestGuildInviteAnswer(1); }, false, {0x51, 1, 0x07, 0x08}},
      {"PartyInviteAnswerSendsTheStoredKey", [] { SendRequestPartyInviteAnswer(0); }, true, {0x41, 0, 0x12, 0x34}},
      {"SiegeWorldEntry", [] { SendRequestSiegeWorldEntry(); }, false, {0xB9, kSubSiegeWorldEntry}},
      {"RirUrazContract", [] { SendRequestRirUrazContract(0x0203); }, false, {0xBD, kSubRirUrazContract, 2, 3}},
      {"JewelMix", [] { SendRequestJewelMix(20, 30); }, false, {0xBC, kSubJewelMix, 10, 2}},
      {"JewelUnmix", [] { SendRequestJewelUnmix(1, 2, 3); }, false, {0xBC, kSubJewelUnmix, 1, 2, 3}},
      {"CatapultHit", [] { SendRequestCatapultHit(4, 5); }, false, {0xB7, kSubCatapultHit, 4, 5}},
      {"FallCell", [] { SendRequestChaosCastleFallCell(100, 101); }, false, {0xAF, kSubChaosCastleFallCell, 100, 101}},
      {"WhiteAngel", [] { SendRequestWhiteAngelItem(); }, false, {0xD0, kSubWhiteAngelItem}},
      {"QuestState", [] { SendRequestQuestState(); }, true, {0xA0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.send();
    EXPECT_EQ(Taken(), (std::vector<Sent>{{c.enciphered, c.body}}));
  }
  // The refusal sent above does not clear the stored key.
  EXPECT_EQ(g_nPartyRequesterKey, 0x1234);
}

TEST_F(PartyGuildRequestTest, GuardsKeepRequestsHome) {
  // Outside the main game scene these invitations return 0, send nothing and leave the stored
  // requester key alone.
  client::CurrentSceneId = client::kSceneCharacterSelect;
  g_nPartyRequesterKey = 77;
  EXPECT_EQ(SendRequestPartyInvite(0x1234), 0);
  EXPECT_EQ(SendRequestTradeInvite(1), 0);
  EXPECT_EQ(SendRequestGuildInvite(2), 0);
  EXPECT_TRUE(Taken().empty());
  EXPECT_EQ(g_nPartyRequesterKey, 77) << "an invitation outside the game leaves the key";

  client::CurrentSceneId = client::kSceneMainGame;
  EXPECT_TRUE(CanRequestTrade()) << "without classic windows every one reads closed";
  // An open window 12 or 18 blocks a trade; 13, tried further down, does not.
  for (const int open : {12, 18}) {
    // Being static, the variable can be read by the lambda without a capture and still exists when
    // the reader is called later. It is assigned separately because a static initialiser would run
    // just once, not on each pass.
    static int openWindow;
    openWindow = open;
    SetClassicWindowOpenReader([](int id) { return id == openWindow; });
    EXPECT_FALSE(CanRequestTrade()) << open;
    EXPECT_EQ(SendRequestTradeInvite(1), 0) << open;
  }
  SetClassicWindowOpenReader([](int id) { return id == 13; });
  EXPECT_TRUE(CanRequestTrade());
  SendRequestTradeInvite(1);
  EXPECT_EQ(Taken().size(), 1u);

  client::ClientCustomData& custom = client::GetClientCustomData();
  // The custom data is shared, so the block is copied first and put back at the end of the test.
  const auto kept = custom.FeatureBlock();
  auto block = kept;
  block[client::ClientCustomData::kFeatureByteOffset + 26] = 0;
  custom.SetFeatureBlock(block);
  EXPECT_EQ(SendRequestMasterSkill(7), 0) << "without feature byte 26";
  EXPECT_TRUE(Taken().empty());
  // The same request now leaves, with its number low byte first: 0x01020304 as 4, 3, 2, 1.
  block[client::ClientCustomData::kFeatureByteOffset + 26] = 1;
  custom.SetFeatureBlock(block);
  SendRequestMasterSkill(0x01020304);
  EXPECT_EQ(Taken(), (std::vector<Sent>{{false, {0xF3, kSubMasterSkill, 4, 3, 2, 1}}}));
  custom.SetFeatureBlock(kept);
}

TEST_F(PartyGuildRequestTest, RefusedWarClearsTheEnemy) {
  static int refreshed;
  // A static keeps its value when the test is repeated in one process, so the count is set back by
  // hand.
  refreshed = 0;
  SetRelationMarkRefresher([] { ++refreshed; });
  GetGuildWarState() = GuildWarState{true, false, 4, "Enemy"};
  // Accepting leaves the enemy in place. Refusing resets the war state, with -1 as the index for
  // no enemy, and refreshes the marks once. Both answers still go out to the server.
  SendRequestGuildWarAnswer(1);
  EXPECT_EQ(GetGuildWarState().enemyName, "Enemy");
  SendRequestGuildWarAnswer(0);
  EXPECT_FALSE(GetGuildWarState().inWar);
  EXPECT_EQ(GetGuildWarState().enemyIndex, -1);
  EXPECT_EQ(GetGuildWarState().enemyName, "");
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(Taken().size(), 2u);
}

TEST_F(PartyGuildRequestTest, AGuildMembersTextGoesWithItsListEntry) {
  // The name takes 8 bytes, padded with zeros, and two more bytes follow. The request copies the
  // entry unchanged in front of the text.
  const uint8_t entry[kGuildMemberEntryBytes] = {'M', 'e', 'm', 'b', 'e', 'r', 0, 0, 7, 1};
  EXPECT_FALSE(SendRequestGuildMemberText(entry, ""));
  EXPECT_TRUE(Taken().empty()) << "an empty text sends nothing";

  EXPECT_TRUE(SendRequestGuildMemberText(entry, "hello"));
  EXPECT_TRUE(SendRequestGuildMemberText(entry, std::string(25, 'x')));
  const std::vector<Sent> sent = Taken();
  ASSERT_EQ(sent.size(), 2u);
  Bytes first{kGuildMemberTextHead, 'M', 'e', 'm', 'b', 'e', 'r', 0, 0, 7, 1, 'h', 'e', 'l', 'l', 'o'};
  // One head byte, 10 entry bytes and 20 text bytes make 31.
  first.resize(31, 0);
  EXPECT_EQ(sent[0].body, first) << "33 bytes on the wire: the text padded to 20";
  EXPECT_EQ(sent[1].body.size(), 31u) << "a longer text is cut to 20 bytes";
  // The last byte is still a letter, so a cut text fills its field without a closing zero.
  EXPECT_EQ(sent[1].body.back(), 'x');
}

}  // namespace party_guild_requests_test
}  // namespace qx::network
