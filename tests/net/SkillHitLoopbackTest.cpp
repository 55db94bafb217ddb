// The hero's missile hits on the wire: a loopback game server started by
// the test reads the skill-hit requests that the effects' hit reports send
// through the client's own sender.
#include <gtest/gtest.h>

#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/SocketClient.h"
#include "net/answers/GamePacketDispatcher.h"
#include "net/requests/MoveCombatRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/GameServerMoveScript.h"
#include "tests/support/GameServerScript.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/PeerFrames.h"
#include "world/CharacterPool.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/MissileHits.h"
#include "world/maps/MapManager.h"

namespace qx::network {
namespace skill_hit_loopback_test {

using testing::Bytes;
namespace peer = qx::test;

constexpr uint16_t kHeroKey = 7;
constexpr float kAt = 13250.0f;  // cell 132

class SkillHitLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    // Released and made anew so that no character of an earlier test remains; Hero may only be
    // taken from the pool after this.
    world::CGMCharacter::Release();
    world::CGMCharacter::GetInstance();
    world::ResetTerrainGrid();
    world::Hero = world::GetCharacter(0);
    world::Hero->Object.Live = 1;
    world::Hero->Key = kHeroKey;
    world::GetMapManager().WorldActive = 0;
    ResetMoveCombatRequestState();
    // Starts at 0 so that the wait in the test can end only when the server's answer has set the
    // hero's key.
    g_wHeroKey = 0;
    assets::CharacterAttr = &attribute_;
    // Connects the hit reports of the effects with the client's real sender, so what the missiles
    // report goes out on the socket.
    world::effects::SetSkillHitSender(SendRequestSkillHits);
  }
  void TearDown() override {
    // The sender and the attribute pointer are cleared because both are global and attribute_ ends
    // with this test; Hero is cleared before the pool it points into is released.
    world::effects::SetSkillHitSender(nullptr);
    assets::CharacterAttr = nullptr;
    world::GetMapManager().WorldActive = -1;
    world::ResetTerrainGrid();
    world::Hero = nullptr;
    world::CGMCharacter::Release();
    ResetMoveCombatRequestState();
    g_wHeroKey = 0;
    NetLinkTest::TearDown();
  }
  static void Monster(int slot, uint16_t key) {
    world::CHARACTER& c = *world::GetCharacter(slot);
    c.Object.Live = 1;
    c.Object.Targetable = 1;
    c.Object.Kind = 2;
    c.Key = key;
    // Each slot stands a little further from kAt, slot 10 at 13260 and slot 16 at 13266. All of
    // them remain in cell 132, 120 and within the 100 units used by the direct call in the test.
    c.Object.Position[0] = kAt + static_cast<float>(slot);
    c.Object.Position[1] = 12050.0f;
  }
  // Flies a self-reporting missile of the slot until it ends or 64 frames pass.
  static void Fly(int slot, world::OBJECT* owner) {
    world::OBJECT m;
    m.Live = 1;
    m.Type = 385;
    m.Flag = 1;
    // This is the position in the hero's skill list, not the skill's number: slot 2 leads to skill
    // 330 through attribute_.skills.
    m.Skill = static_cast<uint16_t>(slot);
    m.SkillSerial = 0x2A;
    m.Owner = owner;
    m.Position[0] = kAt;
    m.Position[1] = 12050.0f;
    for (int i = 0; i < 64 && m.Live; ++i) world::effects::UpdateMissileHit(m);
  }
  assets::CharacterAttribute attribute_;
};

TEST_F(SkillHitLoopbackTest, TheHerosArrowReportsItsTargetsAndTheQuietCasesSendNothingOrTheirValue) {
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  peer::ScriptGameServerCombat(game, kHeroKey, testing::kTestVersionTag, {{2, {}}});
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  ASSERT_TRUE(testing::PumpUntil([] { return g_wHeroKey == kHeroKey; })) << game.Failure();

  // Seven monsters with the keys 0x10A to 0x110 stand in reach, yet both expected requests name
  // five, 0x10A to 0x10E.
  for (int slot = 10; slot < 17; ++slot) Monster(slot, static_cast<uint16_t>(0x100 + slot));
  attribute_.skills[2] = 330;
  attribute_.skills[3] = 235;  // collects targets, reports none
  attribute_.skills[4] = 78;   // reports the extra value
  world::OBJECT stranger;
  Fly(2, &world::Hero->Object);
  Fly(3, &world::Hero->Object);
  // The same skill as the first arrow, but its owner is not the hero, so nothing may be sent for
  // it.
  Fly(2, &stranger);
  const float at[3] = {kAt, 12050.0f, 0.0f};
  EXPECT_TRUE(world::effects::SendSkillHitTargets(4, at, 100.0f, 0x2A, 0, 9));

  g_pNetworkClient->Close();
  // The frames are read only after the peer has finished, so requests still on their way when the
  // connection was closed are not missed.
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  ASSERT_EQ(sent.size(), 2u) << "the no-report skill and the stranger's arrow sent nothing";
  for (const peer::PeerFrame& f : sent) ASSERT_TRUE(f.enciphered && f.deciphered);
  // Skill, cell, the fresh send serial, the count, then each key with the report's byte.
  EXPECT_EQ(peer::UnfilterRequestBody(sent[0].body),
            (Bytes{0xDB, 0x01, 0x4A, 132, 120, 1, 5, 0x01, 0x0A, 0x2A, 0x01, 0x0B, 0x2A, 0x01, 0x0C, 0x2A, 0x01, 0x0D,
                   0x2A, 0x01, 0x0E, 0x2A}));
  // The serial is 2, directly after the first request's 1, so the two quiet arrows between them
  // used none up. Each key is followed by the extra value 9 here, where the first request carries
  // the missile's 0x2A.
  EXPECT_EQ(peer::UnfilterRequestBody(sent[1].body),
            (Bytes{0xDB, 0x00, 78, 132, 120, 2, 5, 0x01, 0x0A, 9, 0x01, 0x0B, 9, 0x01, 0x0C, 9, 0x01, 0x0D, 9, 0x01,
                   0x0E, 9}));
}

}  // namespace skill_hit_loopback_test
}  // namespace qx::network
