// The hero's beam and burning area on the wire: a loopback game server reads
// the skill-hit requests. The hero's beam reports four times at creation, at
// the four points along its length, each with the hero's skill serial of the
// moment and the creator's point unchanged; the hero's burning area reports
// every 19 or 20 ticks at 100 frames a second, once each time; the same
// effects owned by a monster send nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/SocketClient.h"
#include "net/answers/GamePacketDispatcher.h"
#include "net/requests/MoveCombatRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/GameServerMoveScript.h"
#include "tests/support/GameServerScript.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/PeerFrames.h"
#include "world/CharacterPool.h"
#include "world/TerrainGrid.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"
#include "world/effects/TextureEffectFamilies.h"
#include "world/maps/MapManager.h"

namespace qx::network {
namespace texture_beam_hit_loopback_test {

namespace peer = qx::test;

constexpr uint16_t kHeroKey = 7;
// 13250 / 100 is 132.5, the middle of the cell, so a small rounding error does not change the cell
// number.
constexpr float kAt = 13250.0f;  // cell 132
constexpr int kSlot = 2;

class TextureBeamHitLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    // The pool is released and made anew before the hero's pointer is taken from it, so no
    // character of an earlier test is left in it.
    world::CGMCharacter::Release();
    world::CGMCharacter::GetInstance();
    world::ResetTerrainGrid();
    world::Hero = world::GetCharacter(0);
    world::Hero->Object.Live = 1;
    world::Hero->Key = kHeroKey;
    world::GetMapManager().WorldActive = 0;
    ResetMoveCombatRequestState();
    // Cleared so that the test's wait for kHeroKey ends only when the server's answer has set it.
    g_wHeroKey = 0;
    // Points the global at a member of this fixture, so TearDown must set it back to null before
    // the fixture is gone.
    assets::CharacterAttr = &attribute_;
    // Slot 2 holds skill 12; the effects are given the slot, while the requests must carry the
    // skill.
    attribute_.skills[kSlot] = 12;
    world::effects::SetSkillHitSender(SendRequestSkillHits);
    world::effects::RegisterTextureEffectFamilies();
  }
  void TearDown() override {
    world::effects::ClearEffects();
    // Removes the setup and step functions for a range of types that includes the two used here,
    // 32077 and 32089.
    for (int type = 32040; type < 32500; ++type) {
      world::effects::SetEffectSetup(type, nullptr);
      world::effects::SetEffectStep(type, nullptr);
    }
    frameClock_.reset();
    client::ResetFrameClock();
    world::effects::SetSkillHitSender(nullptr);
    assets::CharacterAttr = nullptr;
    world::GetMapManager().WorldActive = -1;
    world::ResetTerrainGrid();
    // The hero's pointer leads into the pool, so it is cleared before the pool is released.
    world::Hero = nullptr;
    world::CGMCharacter::Release();
    ResetMoveCombatRequestState();
    g_wHeroKey = 0;
    NetLinkTest::TearDown();
  }
  // Makes a live character that a hit can target. The low byte of its key is what the test later
  // looks for in the requests.
  static void Monster(int slot, uint16_t key, float x, float y) {
    world::CHARACTER& c = *world::GetCharacter(slot);
    c.Object.Live = 1;
    c.Object.Targetable = 1;
    c.Object.Kind = 2;
    c.Key = key;
    c.Object.Position[0] = x;
    c.Object.Position[1] = y;
  }
  // Runs n frames of 10 ms each. The cached tick factor is dropped after every tick so that the
  // effects use the new frame time, and the logic tick flag is copied over before they are
  // updated. frameClock_ must be set first.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      frameClock_->Advance(10.0);
      client::SDKChrono::Instance().Tick();
      client::InvalidateTickFactorCache();
      clock_.logicTick = client::SDKChrono::Instance().IsLogicTick();
      world::effects::UpdateEffects();
    }
  }
  assets::CharacterAttribute attribute_;
  // Null until the test has logged in, so Frames must not be called before then.
  std::unique_ptr<peer::FakeClockSource> frameClock_;
};

TEST_F(TextureBeamHitLoopbackTest, TheHerosBeamAndFireReportOnTheirPointsAndPeriodAndAMonstersNothing) {
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  peer::ScriptGameServerCombat(game, kHeroKey, testing::kTestVersionTag, {{2, {}}});
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  ASSERT_TRUE(testing::PumpUntil([] { return g_wHeroKey == kHeroKey; })) << game.Failure();
  frameClock_ = std::make_unique<peer::FakeClockSource>();
  client::ResetFrameClock();
  Frames(400);  // the frame clock learns the 100 frames a second

  // One monster beside each of the beam's four report points, none near two.
  for (int i = 1; i <= 4; ++i) Monster(10 + i, static_cast<uint16_t>(0x110 + i), kAt + 100.0f, kAt - 150.0f * i);
  const float none[3] = {0.0f, 0.0f, 0.0f};
  world::OBJECT monster;
  monster.Live = 1;
  float from[3] = {kAt, kAt, 0.0f};
  // The monster's effects run with the targets already in place; a request from either of them
  // would raise the frame count checked at the end.
  world::effects::SpawnEffect(32089, from, none, nullptr, 0, &monster, -1, kSlot);
  world::effects::SpawnEffect(32077, from, none, nullptr, 0, &monster, -1, kSlot);
  // Puts the monster's fire at a report mark, so that its silence is not just a matter of the
  // count.
  world::effects::LastSpawnedEffect()->TickCount = 20;
  Frames(200);
  // Ends the monster's effects before the hero's start, so the two cannot mix.
  world::effects::ClearEffects();

  // The counter is 0x0155 for the beam and 0x0166 for the fire, so byte 9 of a request, 0x55 or
  // 0x66, tells which serial it was sent with. The beam has already reported when the counter
  // changes.
  attribute_.ShotCounter = 0x0155;
  world::effects::SpawnEffect(32089, from, none, nullptr, 0, &world::Hero->Object, -1, kSlot);
  EXPECT_FLOAT_EQ(from[1], kAt) << "the creator's point stays where it was";
  // The burning area over the first monster, its count at a report mark.
  const float fire[3] = {kAt + 100.0f, kAt - 100.0f, 0.0f};
  attribute_.ShotCounter = 0x0166;
  world::effects::SpawnEffect(32077, fire, none, nullptr, 0, &world::Hero->Object, -1, kSlot);
  world::OBJECT* burning = world::effects::LastSpawnedEffect();
  ASSERT_NE(burning, nullptr);
  burning->TickCount = 40;
  // At four frames to a count, 164 frames make 41 counts, enough to go from 40 down to 0 and pass
  // three report marks.
  Frames(4 * 41);

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  ASSERT_EQ(sent.size(), 7u) << "four beam points and the fire's reports at counts 40, 20 and 0";
  // The points lie 150 apart below kAt: 13100, 12950, 12800 and 12650, which divided by 100 and
  // cut give these cells.
  const int cellsY[4] = {131, 129, 128, 126};
  for (size_t i = 0; i < sent.size(); ++i) {
    const testing::Bytes body = peer::UnfilterRequestBody(sent[i].body);
    ASSERT_EQ(body.size(), 10u) << "one target each";
    EXPECT_EQ(body[0], 0xDB);
    EXPECT_EQ(body[2], 12) << "the skill of the slot";
    if (i < 4) {
      EXPECT_EQ(body[3], 132);
      EXPECT_EQ(body[4], cellsY[i]) << "report " << i;
      // The monsters' keys run from 0x111 to 0x114, so report i names the monster beside its own
      // point, by the key's low byte.
      EXPECT_EQ(body[8], 0x11 + i);
      EXPECT_EQ(body[9], 0x55) << "the hero's serial at the beam's creation";
    } else {
      // The fire stands at x = 13350, one cell further than the beam, and hits the first monster
      // only.
      EXPECT_EQ(body[3], 133);
      EXPECT_EQ(body[8], 0x11);
      EXPECT_EQ(body[9], 0x66) << "the fire's serial";
    }
  }
}

}  // namespace texture_beam_hit_loopback_test
}  // namespace qx::network
