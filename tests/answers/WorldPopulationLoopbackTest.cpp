// Viewport, item and damage frames from a loopback game server, plain and
// enciphered, through the receive path and the game's own routes into the
// character pool and the dropped-item table.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/ViewportFrameWriter.h"
#include "tests/answers/WorldEntryFixture.h"
#include "world/CharacterPool.h"
#include "world/DroppedItems.h"
#include "world/RuntimeSystems.h"
#include "world/character/BoneLinks.h"

namespace qx::network {
namespace world_population_loopback_test {

using testing::Bytes;
using testing::PumpUntil;
namespace peer = qx::test;

// The frames run through the game's own handler and pool, so SetUp rebuilds the pool and clears
// the globals the frames write to. The pool has to exist before the hero is placed in its slot 0.
class WorldPopulationLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    world::CGMCharacter::Release();
    world::CGMCharacter::GetInstance();
    // The join result below brings key 7: the hero stands in the world under it.
    test::StandHeroInWorld(*world::GetCharacter(0), 7);
    world::GetMapManager().WorldActive = 0;
    world::ClearDroppedItems();
    g_iWaitingCode = 0;
  }
  void TearDown() override {
    world::ClearDroppedItems();
    world::GetMapManager().WorldActive = -1;
    world::ClearBoneLinks();
    // The hero points into the pool, so the pointer is cleared before the pool is released.
    world::Hero = nullptr;
    world::CGMCharacter::Release();
    g_iWaitingCode = 0;
    g_wHeroKey = 0;
    NetLinkTest::TearDown();
  }
  // Looks the character up anew on each call, so a test can ask for a key before its viewport
  // frame has arrived.
  static world::CHARACTER* ByKey(int key) { return world::GetCharacter(world::FindCharacterIndex(key)); }

  testing::RecordingLoginFlowServices login_;
  peer::RecordingWorldPopulation services_;
};

// Builds a damage answer of 22 bytes, a header of 3 and 19 of data. A smaller size cuts the end
// off and corrects the length byte, so the frame is still received as one whole packet and only
// its content is too short.
Bytes Damage(uint16_t key, uint8_t damage, size_t size = 22) {
  Bytes data(19, 0);
  data[0] = static_cast<uint8_t>(key >> 8);
  data[1] = static_cast<uint8_t>(key);
  // The byte positions count from the start of the frame: after the 3 header bytes, data[5] is
  // frame byte 8, the lowest of the four.
  data[5] = damage;  // bytes 5-8, the low byte last
  Bytes frame = peer::MakeC1Frame(0x11, data);
  frame.resize(size);
  frame[1] = static_cast<uint8_t>(size);
  return frame;
}

TEST_F(WorldPopulationLoopbackTest, ViewportItemAndDamageFramesReachThePoolPlainAndEnciphered) {
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  // The monster is placed relative to this position: 130 plus the offset of 2 gives the column 132
  // checked below.
  const peer::JoinMapFields joined{.gridX = 130, .gridY = 120};
  const peer::ViewportPlayer player{.key = 300, .x = 131, .y = 120, .name = "Neighbour", .buffs = {7}};
  // The malformed frames stand between good ones, so the later damage answers also prove that the
  // stream goes on after them. The item key 0x8000 | 25 lands in slot 25, so the top bit is not
  // part of the index.
  const std::vector<Bytes> frames = {
      peer::MakePlayerViewport({player}),
      peer::MakeMonsterNearHero(joined, 1000, 2),
      peer::MakeItemViewport({{.key = 0x8000 | 25, .x = 129, .y = 121, .itemBytes = {1}}}),
      // Malformed ones: a count beyond the records, a short damage answer, a huge item key.
      peer::MakeMonsterViewport({}, false, 9),
      Damage(1000, 77, 21),
      peer::MakeItemViewport({{.key = 1200, .x = 1, .y = 1, .itemBytes = {}}}),
      Damage(1000, 42),
      Damage(300, 5),
  };
  // One flag for each of the eight frames, in the same order; a frame added above needs its flag
  // here.
  peer::ScriptWorldPopulation(game, 0x0007, testing::kTestVersionTag, frames, {false, true, true, false, false, true, true, false});
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);

  // Waits for the damage of the last frame. Frames are handled in the order sent, so by then all
  // the earlier ones have been handled too.
  ASSERT_TRUE(PumpUntil([] {
    const world::CHARACTER* c = ByKey(300);
    return c != nullptr && c->LastDamage == 5;
  })) << game.Failure();
  EXPECT_EQ(g_wHeroKey, 7);
  ASSERT_NE(ByKey(300), nullptr);
  EXPECT_STREQ(ByKey(300)->Name, "Neighbour");
  EXPECT_TRUE(ByKey(300)->Object.Buffs.HasBuff(7));
  world::CHARACTER* monster = ByKey(1000);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->PositionX, 132);
  // The cut answer carried 77 and the complete one after it 42.
  EXPECT_EQ(monster->LastDamage, 42) << "the short damage answer changed nothing";
  EXPECT_EQ(world::GetDroppedItem(25)->Object.Live, 1);
  EXPECT_EQ(world::GetDroppedItem(0)->Object.Live, 0) << "a key of 1000 or more never lands in slot 0";
  EXPECT_EQ(LogCount("Strange packet"), 1);
  EXPECT_EQ(LogCount("[NET] ReceiveCreateItemViewport: item key 1200 is outside the 1000 dropped items; ignored"), 1);

  g_pNetworkClient->Close();
  EXPECT_TRUE(game.Finish()) << game.Failure();
}

}  // namespace world_population_loopback_test
}  // namespace qx::network
