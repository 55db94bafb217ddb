// The server move against two loopback game servers: the old link closes,
// the chat macros are written again, the client connects to the new server
// and, on its greeting, authenticates there with the kept account and the
// character name cut to 10. Addresses that are no dotted IPv4 are refused.
#include "game/session/ServerMove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/LoginRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/ServerMoveFrames.h"
#include "text/ChatMacros.h"

namespace qx::game {
namespace {

using network::testing::PumpUntil;
namespace peer = qx::test;

// The four codes differ from each other and include the top bit and all bits set, so a swapped
// order, a lost half or a signed conversion on the way to the server would fail the comparison.
constexpr std::array<uint32_t, 4> kCodes = {0x11223344u, 7u, 0xFFFFFFFFu, 0x80000000u};

// CSMServer is one instance for the whole program and the login state is a global, so both ends of
// the fixture clear them. A test that leaves a move pending would otherwise change what the next
// one sees.
class ServerMoveTest : public network::testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    network::SetGamePacketHandler(nullptr);  // the game's own answer routes
    network::g_iLoginState = 0;
    network::ResetLoginRequestState();
    CSMServer::Instance().Reset();
    text::ClearChatMacros();
  }
  void TearDown() override {
    CSMServer::Instance().Reset();
    CSMServer::Instance().SetCharacterName({});
    network::g_iLoginState = 0;
    text::ClearChatMacros();
    NetLinkTest::TearDown();
  }

  // The tests only ask it which calls came in, through Saw. As a member it lives through the whole
  // test, pumping included.
  network::testing::RecordingLoginFlowServices services_;
};

TEST_F(ServerMoveTest, TheLinkMovesToTheNewServerWhichReceivesTheAuthenticationWithTheNameCutToTen) {
  peer::LoopbackPeer old;
  peer::LoopbackPeer::Options nextOptions;
  nextOptions.scrambledPort = true;
  peer::LoopbackPeer next(nextOptions);
  ASSERT_NE(old.Port(), 0);
  ASSERT_NE(next.Port(), 0);
  // Finish on this peer succeeds only if the client sends one frame and then closes the link
  // itself, which is how the test proves that the move drops the old server.
  old.Accept().ReceiveFrames(1).WaitForClientClose();
  // The greeting goes out first and only then is a frame expected, so this script follows the
  // order of a real join. The key 0x0456 in it is the one checked in g_wHeroKey below.
  next.Accept().SendBytes(peer::MakeJoinResult(1, 0x0456, network::testing::kTestVersionTag)).ReceiveFrames(1);
  old.Start();
  next.Start();

  // The file starts with a line that belongs to no macro. If the move appended to it or left it
  // alone, "old" would still be there when it is read back.
  folder_.WriteFile("Data/Macro.txt", {'o', 'l', 'd', '\n'});
  // Slots 0 and 2 are set and slot 1 stays empty, to show that a gap keeps its own line in the
  // file.
  text::SetChatMacro(0, "/party");
  text::SetChatMacro(2, "hello there");

  ASSERT_EQ(network::ConnectToServer("127.0.0.1", old.Port()), 1);
  // This is the only place where the test names the account. BeginServerMove is not given it, so
  // the "player1" read from the authentication at the end must have been kept from here.
  network::SendRequestLogin("player1", "Sw0rdfish-77", 7);
  // The login frame has to reach the old peer before the move closes the link, otherwise the
  // peer's script could end without it.
  ASSERT_TRUE(PumpUntil([&] { return old.Frames().size() == 1; })) << old.Failure();
  // The old peer sends no login answer, so the logged-in state is set by hand. With 0 here the
  // move would keep the target and not connect.
  network::g_iLoginState = 2;
  CSMServer::Instance().SetCharacterName("Bartholomew1");

  ASSERT_TRUE(CSMServer::Instance().BeginServerMove("127.0.0.1", next.Port(), kCodes));
  EXPECT_TRUE(CSMServer::Instance().IsPending());
  EXPECT_EQ(LogCount("[SERVER MOVE] redirected to 127.0.0.1:" + std::to_string(next.Port())), 1) << Log();
  EXPECT_TRUE(old.Finish()) << "the old link is closed: " << old.Failure();
  EXPECT_EQ(network::g_wServerPort, next.Port());
  EXPECT_EQ(network::g_bGameServerLink, 1);

  const std::vector<uint8_t> macros = folder_.ReadFile("Data/Macro.txt");
  // Ten lines come out, one for each slot: "/party", an empty one, "hello there" and seven empty
  // ones.
  EXPECT_EQ(std::string(macros.begin(), macros.end()), "/party\n\nhello there\n\n\n\n\n\n\n\n");

  // The new server's greeting while logged in continues the move.
  ASSERT_TRUE(PumpUntil([this] { return services_.Saw("ContinueServerMove"); })) << next.Failure();
  EXPECT_EQ(network::g_wHeroKey, 0x0456);
  // The recording services only note that the move should continue, so the test makes the call
  // that sends the authentication.
  CSMServer::Instance().SendServerMoveAuth();
  EXPECT_TRUE(services_.Saw("ResetGameServerValues")) << "the old server's state is reset";
  // The frame is awaited before the client closes its link, since closing first could cut it off.
  ASSERT_TRUE(PumpUntil([&] { return next.Frames().size() == 1; })) << next.Failure();
  network::g_pNetworkClient->Close();
  ASSERT_TRUE(next.Finish()) << next.Failure();

  const peer::ServerMoveAuthFields auth = peer::ReadServerMoveAuth(next.Frames()[0]);
  ASSERT_TRUE(auth.valid);
  EXPECT_EQ(auth.account, "player1");
  // "Bartholomew1" has 12 characters, so the last two, "w1", are dropped.
  EXPECT_EQ(auth.characterName, "Bartholome");
  EXPECT_EQ(auth.codes, kCodes);
  // The password given to the login request must not show up in the log at any point of the move.
  EXPECT_EQ(LogCount("Sw0rdfish-77"), 0);
}

// The login state is still 0 from SetUp, so the call succeeds and stores the target without
// opening a link. The unchanged g_wServerPort and the missing connect line in the log are the
// proof.
TEST_F(ServerMoveTest, AMoveBeforeTheLoginKeepsTheTargetAndConnectsNowhere) {
  const uint16_t port = network::g_wServerPort;
  ASSERT_TRUE(CSMServer::Instance().BeginServerMove("10.0.0.8", 55920, kCodes));
  EXPECT_TRUE(CSMServer::Instance().IsPending());
  EXPECT_EQ(CSMServer::Instance().Address(), "10.0.0.8");
  EXPECT_EQ(CSMServer::Instance().Port(), 55920);
  EXPECT_EQ(network::g_wServerPort, port);
  EXPECT_EQ(LogCount("[Connect to Server]"), 0);

  // Reset must undo all parts of the stored target, codes included, and not just the pending flag.
  CSMServer::Instance().Reset();
  EXPECT_FALSE(CSMServer::Instance().IsPending());
  EXPECT_EQ(CSMServer::Instance().Address(), "");
  EXPECT_EQ(CSMServer::Instance().Port(), 0);
  EXPECT_EQ(CSMServer::Instance().Codes(), (std::array<uint32_t, 4>{}));
}

struct AddressCase {
  const char* name;
  std::string address;
  bool followed;
};

class ServerMoveAddressTest : public ServerMoveTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(ServerMoveAddressTest, OnlyADottedIPv4AddressIsFollowed) {
  const AddressCase& c = GetParam();
  // A refused address is tried while logged in, where a followed one would
  // connect at once; the followed ones run before the login.
  network::g_iLoginState = c.followed ? 0 : 2;
  const uint16_t port = network::g_wServerPort;
  EXPECT_EQ(CSMServer::Instance().BeginServerMove(c.address, 55901, kCodes), c.followed);
  EXPECT_EQ(CSMServer::Instance().IsPending(), c.followed);
  // Each call logs exactly one of the two lines, so a refusal is never silent and never also
  // reported as a redirect.
  EXPECT_EQ(LogCount("[SERVER MOVE] refused"), c.followed ? 0 : 1) << Log();
  EXPECT_EQ(LogCount("[SERVER MOVE] redirected to"), c.followed ? 1 : 0) << Log();
  if (!c.followed) {
    EXPECT_EQ(network::g_wServerPort, port);
    EXPECT_EQ(LogCount("[Connect to Server]"), 0);
  }
}

// The cases sit on both sides of the limits: 255 is taken and 256 is not, and "0004" is refused
// for its four digits although its value would fit. The lambda turns the name field into the
// test's name, which GoogleTest requires to be unique and made of letters and digits, so a new
// case needs such a name.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ServerMoveAddressTest,
    ::testing::Values(AddressCase{"Loopback", "127.0.0.1", true}, AddressCase{"AllZero", "0.0.0.0", true},
                      AddressCase{"Widest", "255.255.255.255", true},
                      AddressCase{"PartAbove255", "256.1.1.1", false}, AddressCase{"ThreeParts", "10.0.0", false},
                      AddressCase{"FiveParts", "1.2.3.4.5", false}, AddressCase{"EmptyPart", "1..3.4", false},
                      AddressCase{"TrailingDot", "1.2.3.4.", false}, AddressCase{"HostName", "localhost", false},
                      AddressCase{"Empty", "", false}, AddressCase{"LeadingBlank", " 1.2.3.4", false},
                      AddressCase{"FourDigitPart", "1.2.3.0004", false},
                      AddressCase{"Unterminated", "1234567890123456", false},
                      AddressCase{"ControlBytes", std::string("1.2.3.4\x01\x02", 9), false},
                      AddressCase{"SignedPart", "1.-2.3.4", false}),
    [](const ::testing::TestParamInfo<AddressCase>& entry) { return std::string(entry.param.name); });

// Here the requests are captured instead of going to a loopback peer, so the sending conditions
// can be tested without a server. There is no SetUp of its own, and each test sets the login state
// it needs.
class ServerMoveAuthTest : public network::testing::SentRequestTest {
 protected:
  void TearDown() override {
    CSMServer::Instance().Reset();
    CSMServer::Instance().SetCharacterName({});
    network::g_iLoginState = 0;
    SentRequestTest::TearDown();
  }
  network::testing::RecordingLoginFlowServices services_;
};

// The two conditions are tried one at a time and then together: logged in without a move, a move
// without the login, and both. Only the last may send, and it sends a single frame.
TEST_F(ServerMoveAuthTest, TheAuthenticationGoesOnlyWhileAMoveIsPendingAndLoggedIn) {
  CSMServer& server = CSMServer::Instance();
  server.SetCharacterName("Halfdan");
  network::g_iLoginState = 2;
  server.SendServerMoveAuth();
  EXPECT_TRUE(TakeSentFrames().empty()) << "no move pending";

  // The move begins in state 0 so that it does not try to connect. The state is raised to 2
  // afterwards, which leaves the move pending and lets the authentication go.
  network::g_iLoginState = 0;
  ASSERT_TRUE(server.BeginServerMove("127.0.0.1", 55901, kCodes));
  server.SendServerMoveAuth();
  EXPECT_TRUE(TakeSentFrames().empty()) << "not logged in";

  network::g_iLoginState = 2;
  server.SendServerMoveAuth();
  const std::vector<peer::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  const peer::ServerMoveAuthFields auth = peer::ReadServerMoveAuth(frames[0]);
  ASSERT_TRUE(auth.valid);
  // Seven characters are below the limit of 10, so this name arrives whole.
  EXPECT_EQ(auth.characterName, "Halfdan");
  EXPECT_EQ(auth.codes, kCodes);
}

}  // namespace
}  // namespace qx::game
