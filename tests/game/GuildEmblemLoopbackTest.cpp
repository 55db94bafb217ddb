// The emblem upload over a real socket: the loopback peer reads the header
// and the three parts of a 2801-byte emblem as the client's per-frame pump
// sends them on the test's clock, and its upload result comes back through
// the game's own answer routes into the chat message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/emblem/GuildEmblemCache.h"
#include "game/emblem/GuildEmblemUpload.h"
#include "game/emblem/GuildEmblemWiring.h"
#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/GuildEmblemAnswerRoutes.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/PeerFrames.h"

namespace qx::game {
namespace {

using network::testing::PumpUntil;
using network::testing::RemoveRequestFilter;

class GuildEmblemLoopbackTest : public network::testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    network::SetGamePacketHandler(nullptr);  // the game's own answer routes
    RegisterGuildEmblems();
    ResetEmblemUpload();
  }
  void TearDown() override {
    ResetEmblemUpload();
    network::SetGuildEmblemAnswerHandlers({});
    NetLinkTest::TearDown();
  }
};

TEST_F(GuildEmblemLoopbackTest, ThePeerReadsTheHeaderAndThreePartsOnTheClockAndItsResultReachesTheChat) {
  test::LoopbackPeer peer;
  ASSERT_NE(peer.Port(), 0);
  peer.Accept().ReceiveFrames(4).SendBytes(test::MakeC2Frame(0xF3, {0xF9, 0})).WaitForClientClose();
  peer.Start();
  ASSERT_EQ(network::ConnectToServer("127.0.0.1", peer.Port()), 1);

  std::vector<uint8_t> emblem(2801);
  for (size_t i = 0; i < emblem.size(); ++i) emblem[i] = static_cast<uint8_t>(i * 13 + 5);
  StartEmblemUploadOfBytes(emblem);
  // One client frame per pass: the pump, then 40 ms of the clock.
  ASSERT_TRUE(PumpUntil([&] {
    PumpEmblemUpload();
    clock_.nowMs += 40;
    return LogCount("Emblema da guild atualizado com sucesso.") == 1;
  }, 5000)) << peer.Failure() << Log();
  EXPECT_EQ(LogCount("Emblema enviado (3 partes). Aguardando o servidor..."), 1);
  EXPECT_EQ(GetEmblemUploadState().nextPart, -1);
  EXPECT_FALSE(GetEmblemUploadState().waiting);

  const std::vector<test::PeerFrame> frames = peer.Frames();
  ASSERT_EQ(frames.size(), 4u);
  const std::vector<uint8_t> header = RemoveRequestFilter(frames[0].body, 4);
  ASSERT_EQ(header.size(), 12u);
  EXPECT_EQ(header[1], network::kSubGuildEmblemUploadHeader);
  std::vector<uint8_t> received;
  for (size_t i = 1; i < 4; ++i) {
    const std::vector<uint8_t> part = RemoveRequestFilter(frames[i].body, 4);
    ASSERT_GE(part.size(), 6u);
    EXPECT_EQ(part[1], network::kSubGuildEmblemUploadPart);
    EXPECT_EQ(part[2], i - 1);
    received.insert(received.end(), part.begin() + 6, part.end());
  }
  EXPECT_EQ(received, emblem);
  network::g_pNetworkClient->Close();
  EXPECT_TRUE(peer.Finish()) << peer.Failure();
}

}  // namespace
}  // namespace qx::game
