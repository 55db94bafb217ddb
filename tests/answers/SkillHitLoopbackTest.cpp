// The hero's missile and area-joint hits on the wire: a loopback game server
// started by the test reads the skill-hit requests that the effects' hit
// reports send through the client's own sender.
#include <gtest/gtest.h>

#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/MoveCombatRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/GameServerMoveScript.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/PeerFrames.h"
#include "world/CharacterPool.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/JointEffectServices.h"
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
    world::CGMCharacter::Release();
    world::CGMCharacter::GetInstance();
    world::ResetTerrainGrid();
    world::Hero = world::GetCharacter(0);
    world::Hero->Object.Live = 1;
    world::Hero->Key = kHeroKey;
    world::GetMapManager().WorldActive = 0;
    ResetMoveCombatRequestState();
    g_wHeroKey = 0;
    assets::CharacterAttr = &attribute_;
    world::effects::SetSkillHitSender(SendRequestSkillHits);
  }
  void TearDown() override {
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
  static void Monster(int slot, uint16_t key, uint8_t kind = 2) {
    world::CHARACTER& c = *world::GetCharacter(slot);
    c.Object.Live = 1;
    c.Object.Targetable = 1;
    c.Object.Kind = kind;
    c.Key = key;
    c.Object.Position[0] = kAt + static_cast<float>(slot);
    c.Object.Position[1] = 12050.0f;
  }
  // Makes m a self-reporting missile of the slot by the monsters.
  static void Arm(world::OBJECT& m, int slot, world::OBJECT* owner, uint8_t serial = 0x2A) {
    m.Live = 1;
    m.Type = 385;
    m.Flag = 1;
    m.Skill = static_cast<uint16_t>(slot);
    m.SkillSerial = serial;
    m.Owner = owner;
    m.Position[0] = kAt;
    m.Position[1] = 12050.0f;
  }
  // Flies it until it ends or 64 frames pass.
  static void Fly(int slot, world::OBJECT* owner) {
    world::OBJECT m;
    Arm(m, slot, owner);
    for (int i = 0; i < 64 && m.Live; ++i) world::effects::UpdateMissileHit(m);
  }
  // Connects to a loopback game server that answers the entry.
  void Connect(peer::LoopbackPeer& game) {
    ASSERT_NE(game.Port(), 0);
    peer::ScriptGameServerCombat(game, kHeroKey, testing::kTestVersionTag, {{2, {}}});
    game.Start();
    ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
    ASSERT_TRUE(testing::PumpUntil([] { return g_wHeroKey == kHeroKey; })) << game.Failure();
  }
  static peer::LoopbackPeer::Options Scrambled() {
    peer::LoopbackPeer::Options options;
    options.scrambledPort = true;
    return options;
  }
  assets::CharacterAttribute attribute_;
};

TEST_F(SkillHitLoopbackTest, TheHerosArrowReportsItsTargetsAndTheQuietCasesSendNothingOrTheirValue) {
  peer::LoopbackPeer game(Scrambled());
  ASSERT_NO_FATAL_FAILURE(Connect(game));

  for (int slot = 10; slot < 17; ++slot) Monster(slot, static_cast<uint16_t>(0x100 + slot));
  attribute_.skills[2] = 330;
  attribute_.skills[3] = 235;  // collects targets, reports none
  attribute_.skills[4] = 78;   // reports the extra value
  world::OBJECT stranger;
  Fly(2, &world::Hero->Object);
  Fly(3, &world::Hero->Object);
  Fly(2, &stranger);
  const float at[3] = {kAt, 12050.0f, 0.0f};
  EXPECT_TRUE(world::effects::SendSkillHitTargets(4, at, 100.0f, 0x2A, 0, 9));

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  ASSERT_EQ(sent.size(), 2u) << "the no-report skill and the stranger's arrow sent nothing";
  for (const peer::PeerFrame& f : sent) ASSERT_TRUE(f.enciphered && f.deciphered);
  // Skill, cell, the fresh send serial, the count, then each key with the report's byte.
  EXPECT_EQ(peer::UnfilterRequestBody(sent[0].body),
            (Bytes{0xDB, 0x01, 0x4A, 132, 120, 1, 5, 0x01, 0x0A, 0x2A, 0x01, 0x0B, 0x2A, 0x01, 0x0C, 0x2A, 0x01, 0x0D,
                   0x2A, 0x01, 0x0E, 0x2A}));
  EXPECT_EQ(peer::UnfilterRequestBody(sent[1].body),
            (Bytes{0xDB, 0x00, 78, 132, 120, 2, 5, 0x01, 0x0A, 9, 0x01, 0x0B, 9, 0x01, 0x0C, 9, 0x01, 0x0D, 9, 0x01,
                   0x0E, 9}));
}

// The joints pass a skill number (not a slot), their counter as the serial
// and the key of the player they were aimed at; in the player-kill field
// every player in range is a target. The hit step a flare runs on the
// hero's missile it carries reports as the missile's own.
TEST_F(SkillHitLoopbackTest, TheHerosAreaJointsReportTheirHitsWithTheirCounter) {
  peer::LoopbackPeer game(Scrambled());
  ASSERT_NO_FATAL_FAILURE(Connect(game));

  Monster(10, 0x110);
  Monster(11, 0x111, 1);  // a player
  Monster(12, 0x112);
  world::GetCharacter(12)->Object.Position[0] += 300.0f;  // beyond the range
  world::effects::JointEffectServices joints;
  const float at[3] = {kAt, 12050.0f, 0.0f};
  EXPECT_TRUE(joints.SendAreaSkillHit(47, at, 150.0f, 0x21, 0x111, 0)) << "a monster and the aimed player";
  EXPECT_TRUE(joints.SendAreaSkillHit(78, at, 225.0f, 0x21, -1, 6)) << "the extra value in place of the counter";
  EXPECT_FALSE(joints.SendAreaSkillHit(235, at, 150.0f, 0x21, -1, 0)) << "a skill that reports nothing";
  EXPECT_FALSE(joints.SendAreaSkillHit(650, at, 150.0f, 0x21, -1, 0)) << "no such skill";
  const float empty[3] = {kAt + 2000.0f, 12050.0f, 0.0f};
  EXPECT_FALSE(joints.SendAreaSkillHit(47, empty, 150.0f, 0x21, -1, 0)) << "nobody in range";
  world::GetMapManager().WorldActive = 63;
  EXPECT_TRUE(joints.SendAreaSkillHit(47, at, 150.0f, 0x22, -1, 0)) << "every player in the player-kill field";
  world::GetMapManager().WorldActive = 0;
  attribute_.skills[2] = 330;
  world::OBJECT carried;
  Arm(carried, 2, &world::Hero->Object, 0x2B);
  for (int i = 0; i < 64 && carried.Live; ++i) joints.EffectHitStep(carried);
  EXPECT_FALSE(carried.Live) << "the carried missile ends on its hit";

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  ASSERT_EQ(sent.size(), 4u);
  for (const peer::PeerFrame& f : sent) ASSERT_TRUE(f.enciphered && f.deciphered);
  EXPECT_EQ(peer::UnfilterRequestBody(sent[0].body),
            (Bytes{0xDB, 0x00, 47, 132, 120, 1, 2, 0x01, 0x10, 0x21, 0x01, 0x11, 0x21}));
  EXPECT_EQ(peer::UnfilterRequestBody(sent[1].body), (Bytes{0xDB, 0x00, 78, 132, 120, 2, 1, 0x01, 0x10, 6}));
  EXPECT_EQ(peer::UnfilterRequestBody(sent[2].body),
            (Bytes{0xDB, 0x00, 47, 132, 120, 3, 2, 0x01, 0x10, 0x22, 0x01, 0x11, 0x22}));
  EXPECT_EQ(peer::UnfilterRequestBody(sent[3].body), (Bytes{0xDB, 0x01, 0x4A, 132, 120, 4, 1, 0x01, 0x10, 0x2B}));
}

}  // namespace skill_hit_loopback_test
}  // namespace qx::network
