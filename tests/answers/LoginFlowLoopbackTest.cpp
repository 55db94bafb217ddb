// The whole way from the connect server's greeting to the world, against
// two loopback peers: a connect server and a (scrambled-port) game server.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "net/GameConnection.h"
#include "net/LoginValues.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/CharacterRequests.h"
#include "net/requests/ConnectServerRequests.h"
#include "net/requests/LoginRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"

namespace qx::network {
namespace {

using testing::Bytes;
using testing::PumpUntil;
namespace peer = qx::test;

// A recognisable pattern that the login request must carry to the game server byte for byte; it is
// compared once the request has been deciphered.
constexpr std::array<uint8_t, 16> kSerial = {'T', 'e', 's', 't', 'S', 'e', 'r', 'i',
                                             'a', 'l', 'N', 'u', 'm', 'b', 'e', 'r'};

class LoginFlowLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);  // the game's own answer routes
    // Login values are global, so they are saved before the test values go in and put back in
    // TearDown.
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = testing::kTestVersionTag;
    GetLoginValues().serial = kSerial;
    g_iWaitingCode = 0;
    g_iLoginState = 0;
    g_wHeroKey = 0;
    // A server choice left over from an earlier test would make an address answer look requested,
    // and the test of the unrequested answer depends on there being none.
    ResetServerChoice();
    ResetLoginRequestState();
  }
  void TearDown() override {
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    g_iLoginState = 0;
    NetLinkTest::TearDown();
  }

  testing::RecordingLoginFlowServices services_;
  LoginValues saved_;
};

// Each stage is awaited through the state it leaves: the server list shown, then waiting codes 2
// (join accepted), 20 (logged in), 51 (characters listed) and 61 (world entered). The bytes each
// peer received are compared only after that peer has finished.
TEST_F(LoginFlowLoopbackTest, GreetingServerListChoiceGameServerLoginCharactersAndWorldWithExactBytes) {
  peer::LoopbackPeer::Options gameOptions;
  gameOptions.scrambledPort = true;
  peer::LoopbackPeer game(gameOptions);
  peer::LoopbackPeer connect;
  ASSERT_NE(game.Port(), 0);
  ASSERT_NE(connect.Port(), 0);

  const std::vector<peer::ServerListEntry> list = {{0, 30, "Alpha"}, {45, 80, "Beta"}};
  // The address answer has to name the game server's port, so that peer must exist before this
  // script is written.
  peer::ScriptConnectServer(connect, list, "127.0.0.1", game.Port());
  peer::ListedCharacter hero;
  hero.slot = 0;
  hero.name = "Halfdan";
  hero.level = 250;
  hero.packedClass = 0x20;
  peer::JoinMapFields world;
  world.gridX = 130;
  world.gridY = 120;
  world.direction = 3;
  world.life = 900;
  world.maxLife = 1000;
  peer::ScriptGameServerLogin(game, 0x1234, testing::kTestVersionTag, {hero}, world);
  connect.Start();
  game.Start();

  // Connect server: greeting, list, choice.
  ASSERT_EQ(ConnectToServer("127.0.0.1", connect.Port()), 1);
  SendRequestConnectGreeting();
  // ShowServerList is the last call of this stage, so once it is seen the whole list has been
  // handled and can be compared.
  ASSERT_TRUE(PumpUntil([this] { return services_.Saw("ShowServerList"); })) << connect.Failure();
  const std::vector<std::string> listCalls = services_.Take();
  const std::vector<std::string> expectedListCalls = {"ResetUpdater", "ResetServerList 2", "AddServer 0 30 Alpha",
                                                      "AddServer 45 80 Beta", "ShowServerList new"};
  EXPECT_EQ(listCalls, expectedListCalls);
  EXPECT_EQ(LogCount("Success Receive Server List.\r\n"), 1);

  // 45 is the code of the second entry, Beta, not its position in the list.
  SendRequestServerConnect(45);
  // The address answer moves the link to the game server, whose join result accepts us.
  ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 2; })) << connect.Failure() << game.Failure();
  EXPECT_TRUE(connect.Finish()) << connect.Failure();
  EXPECT_EQ(ChosenServerCode(), 45);
  EXPECT_EQ(g_wServerPort, game.Port());
  EXPECT_EQ(g_bGameServerLink, 1);
  EXPECT_EQ(g_wHeroKey, 0x1234);
  EXPECT_EQ(LogCount("Version dismatch"), 0);
  EXPECT_TRUE(services_.Saw("ShowLoginWindow shown"));

  // Built with the client's own function, so the expected greeting and login hold the id of
  // whatever machine runs the test.
  char machineId[36] = {};
  ASSERT_TRUE(client::BuildMachineId(machineId, sizeof(machineId)));
  const std::vector<peer::PeerFrame> toConnect = connect.Frames();
  // The test sends only the greeting and the server choice. The list request between them is the
  // client's own reply to the connect server.
  ASSERT_EQ(toConnect.size(), 3u);
  EXPECT_EQ(toConnect[0].wire, peer::ExpectedGreeting(machineId));
  EXPECT_EQ(toConnect[1].wire, peer::ExpectedServerListRequest());
  EXPECT_EQ(toConnect[2].wire, peer::ExpectedServerAddressRequest(45));

  // Game server: login, keep-alive, characters, world.
  const std::string password = "Sw0rdfish-77";
  SendRequestLogin("player1", password, 7);
  ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 20; })) << game.Failure();
  EXPECT_EQ(g_iLoginState, 2);
  SendRequestCharacterList();
  ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 51; })) << game.Failure();
  ASSERT_EQ(services_.created.size(), 1u);
  // Name and level must come back as scripted, which shows that the character record was read at
  // the right offsets.
  EXPECT_EQ(services_.created[0].name, "Halfdan");
  EXPECT_EQ(services_.created[0].level, 250);
  SendRequestJoinMap("Halfdan");
  ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 61; })) << game.Failure();
  ASSERT_EQ(services_.entered.size(), 1u);
  EXPECT_EQ(services_.entered[0].gridX, 130);
  // The scripted direction 3 reaches the game as an angle of 90 degrees.
  EXPECT_EQ(services_.entered[0].angle, 90.0f);
  EXPECT_EQ(services_.entered[0].maxLife, 1000u);

  // The client's end is closed before Finish(), so the game peer is not left with an open link
  // while the test waits for it.
  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> toGame = game.Frames();
  // Login, keep-alive, character list and join map, in that order. The test never asks for the
  // keep-alive; the good login triggers it.
  ASSERT_EQ(toGame.size(), 4u);

  // The login request, deciphered and read back as the game server reads it.
  EXPECT_EQ(toGame[0].wire[0], 0xC3);
  // Serials start at 0 on the new link. The keep-alive, the next enciphered frame, must therefore
  // carry 1.
  EXPECT_EQ(toGame[0].serial, 0);
  const peer::LoginRequestFields login = peer::ReadLoginRequest(toGame[0]);
  // The fields below mean something only if the request could be read, so the test stops here
  // otherwise.
  ASSERT_TRUE(login.valid);
  EXPECT_EQ(login.account, "player1");
  EXPECT_EQ(login.password, password);
  EXPECT_EQ(login.machineId, std::string(machineId));
  EXPECT_EQ(login.version, testing::kTestVersionTag);
  EXPECT_EQ(login.serial, kSerial);
  EXPECT_EQ(login.languageId, 7);

  // One keep-alive at once after the good login: enciphered, the next serial.
  ASSERT_TRUE(toGame[1].deciphered);
  EXPECT_EQ(toGame[1].body[0], 0x0E);
  EXPECT_EQ(toGame[1].serial, 1);

  // The character-list and join-map requests go plain (data filtered).
  EXPECT_EQ(toGame[2].wire.size(), 4u);
  EXPECT_EQ(peer::UnfilterRequestBody(toGame[2].body), (Bytes{0xF3, 0x00}));
  // Type, length, head and sub code, then a name field of ten bytes: the seven letters of
  // "Halfdan" and three zeros make 14.
  ASSERT_EQ(toGame[3].wire.size(), 14u);
  EXPECT_EQ(peer::UnfilterRequestBody(toGame[3].body),
            (Bytes{0xF3, 0x03, 'H', 'a', 'l', 'f', 'd', 'a', 'n', 0, 0, 0}));

  EXPECT_EQ(LogCount(password), 0) << "the password never reaches the log";
}

TEST_F(LoginFlowLoopbackTest, AnAddressAnswerNobodyAskedForConnectsNowhere) {
  // Listens on the port that the unrequested answer names. Its only job is to show at the end that
  // nobody connected.
  peer::LoopbackPeer elsewhere;
  peer::LoopbackPeer connect;
  // The peer waits for the greeting and replies at once with an address, though no server was
  // chosen. The pause then holds the link open, so the client can handle the answer before the
  // close arrives.
  connect.Accept()
      .ReceiveFrames(1)
      .SendBytes(peer::MakeServerAddressAnswer("127.0.0.1", elsewhere.Port()))
      .Pause(200)
      .Close();
  elsewhere.Pause(50);
  connect.Start();
  elsewhere.Start();

  ASSERT_EQ(ConnectToServer("127.0.0.1", connect.Port()), 1);
  SendRequestConnectGreeting();
  // Waiting for the log line proves that the answer did arrive. Without it, the missing connection
  // could just mean that nothing had been received yet.
  ASSERT_TRUE(PumpUntil([this] { return LogCount("address answer without a server choice ignored") == 1; }));
  EXPECT_EQ(g_wServerPort, connect.Port()) << "the link stays with the connect server";
  EXPECT_EQ(g_bGameServerLink, 0);
  g_pNetworkClient->Close();
  EXPECT_TRUE(connect.Finish()) << connect.Failure();
  EXPECT_TRUE(elsewhere.Finish());
  // Read after both peers have finished, so that a late connection would still be counted.
  EXPECT_EQ(elsewhere.AcceptedCount(), 0);
}

}  // namespace
}  // namespace qx::network
