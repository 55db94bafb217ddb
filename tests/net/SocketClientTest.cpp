/*
 * Drives CNetworkSocketClient over a scripted back end whose state the fixture owns, so a test
 * decides what the socket layer answers and then reads the log, the fake dialogs, the game server
 * mark and the count of lost links. The mark is a global that creating and closing a link both
 * change, so the order of those calls and of setting it matters.
 */
#include "net/SocketClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/GameConnection.h"
#include "platform/PlatformServices.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

using testing::NetLinkTest;
using testing::ScriptedBackend;

class SocketClientTest : public NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    client::platform::SetUserDialogService(&dialogs_);
    client_ = std::make_unique<CNetworkSocketClient>(std::make_unique<ScriptedBackend>(socket_));
  }
  void TearDown() override {
    // The client goes first, while the dialog service and the base fixture are still in place.
    client_.reset();
    client::platform::SetUserDialogService(nullptr);
    NetLinkTest::TearDown();
  }

  qx::test::FakeDialogs dialogs_;
  // The back end reads this state live, so a script set after construction still takes effect.
  ScriptedBackend::State socket_;
  std::unique_ptr<CNetworkSocketClient> client_;
};

TEST_F(SocketClientTest, AStartupFailureNamesAnOldSocketVersionApart) {
  socket_.startupFails = true;
  socket_.startupError = 10092;
  EXPECT_FALSE(client_->Startup());
  EXPECT_EQ(LogCount("Winsock version low.\r\n"), 1);
  EXPECT_EQ(dialogs_.Last().text, u"WINSOCK");
  EXPECT_EQ(dialogs_.Last().caption, u"Erro");

  // Same path with another code: 10092 alone gets the version message here, 10050 the general one.
  socket_.startupError = 10050;
  EXPECT_FALSE(client_->Startup());
  EXPECT_EQ(LogCount("Winsock DLL Initialize error.\r\n"), 1);
  EXPECT_EQ(dialogs_.Last().text, u"WINSOCK DLL");
}

TEST_F(SocketClientTest, ASocketThatCannotBeCreatedIsShownWithItsError) {
  socket_.createFails = true;
  EXPECT_FALSE(client_->CreateSocket(0));
  EXPECT_EQ(LogCount("WSAGetLastError 10024\r\n"), 1);
  EXPECT_EQ(dialogs_.Last().text, u"WSAGetLastError 10024");
}

TEST_F(SocketClientTest, CreatingTheGameLinksSocketClearsTheGameServerMark) {
  g_bGameServerLink = 1;
  client_->CreateSocket(0);
  EXPECT_EQ(g_bGameServerLink, 1) << "a chat link leaves it";
  client_->CreateSocket(1);
  EXPECT_EQ(g_bGameServerLink, 0);
}

struct LostLinkCase {
  const char* name;
  int flag;
  int gameServerLink;
  bool gamePort;
  int toldReconnect;
};

class LostLinkTest : public SocketClientTest, public ::testing::WithParamInterface<LostLinkCase> {};

TEST_P(LostLinkTest, OnlyAnOpenGameServerLinkIsHandedToTheReconnectWindow) {
  const LostLinkCase& c = GetParam();
  client_->CreateSocket(c.flag);
  // Set after CreateSocket, because creating with flag 1 would clear the mark again.
  g_bGameServerLink = c.gameServerLink;
  socket_.gamePort = c.gamePort;
  client_->Close();
  EXPECT_EQ(testing::LostLinksReported(), c.toldReconnect);
  // With flag 0 the mark survives the close, so the chat row still reads 1.
  EXPECT_EQ(g_bGameServerLink, c.flag != 0 ? 0 : c.gameServerLink);
}

// The first row alone has flag 1, the mark and a game port together; the others each lack at least
// one, and no loss is reported.
INSTANTIATE_TEST_SUITE_P(Links, LostLinkTest,
                         ::testing::Values(LostLinkCase{"GameServerLinkOnAGamePort", 1, 1, true, 1},
                                           LostLinkCase{"ConnectServerLink", 1, 0, false, 0},
                                           LostLinkCase{"GameServerMarkOnAnotherPort", 1, 1, false, 0},
                                           LostLinkCase{"ChatLinkChangesNothing", 0, 1, true, 0}),
                         test::CaseName());

// With a null back end the calls still answer: 10035 counts as would-block, a send takes 0 bytes
// and the socket is not open.
TEST(SocketClientWithoutConnectionTest, FallsBackToTheSystemsErrorAndWouldBlock) {
  CNetworkSocketClient client(nullptr);
  EXPECT_TRUE(client.IsWouldBlock(10035));
  EXPECT_FALSE(client.IsWouldBlock(10036));
  EXPECT_EQ(client.SendPacket(nullptr, 0), 0);
  EXPECT_FALSE(client.IsSocketOpen());
}

}  // namespace
}  // namespace qx::network
