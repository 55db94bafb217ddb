// The castle window's opening and a duel challenge over a real link to a
// loopback game server on a scrambled port: the requests arrive in their
// order (the two lists, then the castle information; the challenge
// enciphered), and the server's answers come back through the receive path
// into the castle's records and the duel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/CastleAnswers.h"
#include "answers/DuelAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/CastleRequests.h"
#include "net/requests/CommandWindowRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/GameServerMoveScript.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/DuelState.h"

namespace qx::network {
namespace castle_duel_loopback_test {

using testing::Bytes;
using testing::PumpUntil;
namespace peer = qx::test;

// The hero's key is handed to both the hero record and the scripted server.
constexpr uint16_t kHeroKey = 7;
// The two bytes of this key differ, so the challenge body at the end of the test also shows the
// byte order.
constexpr uint16_t kRivalKey = 0x0123;

// The castle state, the duel manager and world::Hero are global, so each test starts from reset
// values and resets them again afterwards.
class CastleDuelLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    SetDuelAnswerServices(&duel_);
    GetCastleState() = CastleState{};
    world::CDuelMgr::Instance().Reset();
    // The old pointer is kept before Hero is moved to character slot 0, because TearDown has to
    // put it back.
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Object.Live = 1;
    world::Hero->Key = kHeroKey;
    std::strncpy(world::Hero->Name, "Halvard", sizeof(world::Hero->Name) - 1);
  }
  void TearDown() override {
    // This has to run while Hero still points at slot 0. After the pointer is restored, the call
    // would wipe the kept record and leave the test's own one live.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    world::CDuelMgr::Instance().Reset();
    GetCastleState() = CastleState{};
    SetDuelAnswerServices(nullptr);
    NetLinkTest::TearDown();
  }

  IDuelAnswerServices duel_;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(CastleDuelLoopbackTest, TheCastleWindowAndADuelOverTheLink) {
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  // Indexes on the wire count from one: gate 3 is found below in gates[2] and statue 1 in
  // statues[0].
  peer::CastleNpcFields gate{.kind = kCastleGateKind, .index = 3, .maxLife = 2500000, .life = 100, .alive = 1};
  peer::CastleNpcFields statue{.kind = kCastleStatueKind, .index = 1, .maxLife = 1500000, .life = 5, .alive = 1};
  std::vector<peer::CombatRound> rounds;
  // The leading 3 and 4 agree with the running total of client frames: three opening requests,
  // then the challenge as the fourth.
  rounds.push_back({3,
                    {{peer::MakeCastleNpcListAnswer(1, {gate})},
                     {peer::MakeCastleNpcListAnswer(1, {statue})},
                     {peer::MakeCastleTaxInfoAnswer(1, 4, 6, 0x0102030405ull)}}});
  rounds.push_back({4, {{peer::MakeDuelStartResult(0, kRivalKey, "Rival")}}});
  peer::ScriptGameServerCombat(game, kHeroKey, testing::kTestVersionTag, rounds);
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);

  SendCastleWindowOpeningRequests();
  // Money arrives in the last of the three answers, so once it is non-zero both lists before it on
  // the link have been handled and can be checked without a further wait.
  ASSERT_TRUE(PumpUntil([] { return GetCastleState().money != 0; })) << game.Failure();
  EXPECT_EQ(GetCastleState().gates[2].life, 100);
  EXPECT_EQ(GetCastleState().statues[0].life, 5);
  EXPECT_EQ(GetCastleState().chaosMixTax, 4);
  EXPECT_EQ(GetCastleState().shopTax, 6);
  // The value needs more than 32 bits, so a read that kept only the low half would give 0x02030405
  // and fail.
  EXPECT_EQ(GetCastleState().money, 0x0102030405ull);

  SendRequestDuelStart(kRivalKey, "Rival");
  ASSERT_TRUE(PumpUntil([] { return world::CDuelMgr::Instance().IsDueling() != 0; })) << game.Failure();
  EXPECT_STREQ(world::CDuelMgr::Instance().GetDuelPlayerName(1), "Rival");

  // The sent frames are read only after the client has closed its end and Finish has reported
  // success.
  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(peer::UnfilterRequestBody(sent[0].body), (Bytes{0xB3, 1}));
  EXPECT_EQ(peer::UnfilterRequestBody(sent[1].body), (Bytes{0xB3, 2}));
  EXPECT_EQ(peer::UnfilterRequestBody(sent[2].body), (Bytes{0xB2, kSubCastleInfo}));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(sent[static_cast<size_t>(i)].enciphered) << i;
  EXPECT_TRUE(sent[3].enciphered && sent[3].deciphered) << "the challenge goes enciphered";
  // The rival's key goes high byte first, 0x0123 as 0x01 0x23, and the five letters of the name
  // are filled up with zeros to ten bytes.
  Bytes challenge{0xAA, kSubDuelStart, 0x01, 0x23, 'R', 'i', 'v', 'a', 'l', 0, 0, 0, 0, 0};
  EXPECT_EQ(peer::UnfilterRequestBody(sent[3].body), challenge);
}

}  // namespace castle_duel_loopback_test
}  // namespace qx::network
