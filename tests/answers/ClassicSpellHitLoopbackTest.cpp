// The hero's classic spell effects on the wire: a loopback game server
// started by the test reads the skill-hit requests the inferno, the circle,
// the blast and the storm send through the client's own sender. Each of the
// first three reports its targets once within its own radius, the storm once
// per tick at 100 frames a second, and the same effects of a monster send
// nothing. A catapult stone the hero fired reports its arrival once with its
// two values, and not at all without a skill value. The hero's beam and
// burning area report on their points and period; the hero's dark scream
// reports once per tick at 144 frames a second and a monster's not at all.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/MoveCombatRequests.h"
#include "net/requests/SocialInviteRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/GameServerMoveScript.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/PeerFrames.h"
#include "world/CharacterPool.h"
#include "world/TerrainGrid.h"
#include "world/effects/DebrisFragments.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/InfernoBlizzardEffects.h"
#include "world/effects/MagicCircleStormEffects.h"
#include "world/effects/MarkerWheelBlastEffects.h"
#include "world/effects/MissileHits.h"
#include "world/effects/SiegeCatapultStones.h"
#include "world/effects/StormStoneEffects.h"
#include "world/effects/TextureEffectFamilies.h"
#include "world/maps/MapManager.h"

namespace qx::network {
namespace classic_spell_hit_loopback_test {

namespace peer = qx::test;

constexpr uint16_t kHeroKey = 7;
constexpr float kAt = 13250.0f;  // cell 132
constexpr int kSlot = 2;

class ClassicSpellHitLoopbackTest : public testing::NetLinkTest {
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
    attribute_.skills[kSlot] = 14;
    world::effects::SetSkillHitSender(SendRequestSkillHits);
    world::effects::RegisterDebrisFragments();
    world::effects::RegisterMarkerWheelBlastEffects();
    world::effects::RegisterMagicCircleStormEffects();
    world::effects::RegisterInfernoBlizzardEffects();
  }
  void TearDown() override {
    world::effects::ClearEffects();
    for (int type = 300; type < 540; ++type) {
      world::effects::SetEffectSetup(type, nullptr);
      world::effects::SetEffectStep(type, nullptr);
    }
    for (int type = 32040; type < 32500; ++type) {
      world::effects::SetEffectSetup(type, nullptr);
      world::effects::SetEffectStep(type, nullptr);
    }
    frameClock_.reset();
    client::ResetFrameClock();
    world::effects::SetSkillHitSender(nullptr);
    world::effects::GetSiegeStoneHooks() = world::effects::SiegeStoneHooks{};
    assets::CharacterAttr = nullptr;
    world::GetMapManager().WorldActive = -1;
    world::ResetTerrainGrid();
    world::Hero = nullptr;
    world::CGMCharacter::Release();
    ResetMoveCombatRequestState();
    g_wHeroKey = 0;
    NetLinkTest::TearDown();
  }
  // A live, seen monster dx from the point.
  static void Monster(int slot, uint16_t key, float dx) {
    world::CHARACTER& c = *world::GetCharacter(slot);
    c.Object.Live = 1;
    c.Object.Targetable = 1;
    c.Object.Kind = 2;
    c.Key = key;
    c.Object.Position[0] = kAt + dx;
    c.Object.Position[1] = kAt;
  }
  static world::OBJECT* Cast(int type, world::OBJECT* owner) {
    const float at[3] = {kAt, kAt, 0.0f};
    world::effects::SpawnEffect(type, at, nullptr, nullptr, 0, owner, -1, kSlot);
    return world::effects::LastSpawnedEffect();
  }
  // Frames of ms milliseconds on a clock that moves only here.
  void Frames(int n, double ms = 10.0) {
    for (int i = 0; i < n; ++i) {
      frameClock_->Advance(ms);
      client::SDKChrono::Instance().Tick();
      client::InvalidateTickFactorCache();
      // The link's clock service answers the logic tick as the frame clock counts it.
      clock_.logicTick = client::SDKChrono::Instance().IsLogicTick();
      world::effects::UpdateEffects();
    }
  }
  // The blast falls from its height; put it just under the ground so it lands at once.
  void LandBlast(world::OBJECT* blast) {
    blast->Position[0] = blast->Position[1] = kAt;
    blast->Position[2] = -1.0f;
    Frames(1);
  }
  static peer::LoopbackPeer::Options Scrambled() {
    peer::LoopbackPeer::Options options;
    options.scrambledPort = true;
    return options;
  }
  // Into the world of a game server that reads `frames` requests, then
  // frames until the frame clock knows the 100 frames a second.
  void ConnectAt100(peer::LoopbackPeer& game, size_t frames) {
    ASSERT_NE(game.Port(), 0);
    peer::ScriptGameServerCombat(game, kHeroKey, testing::kTestVersionTag, {{frames, {}}});
    game.Start();
    ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
    ASSERT_TRUE(testing::PumpUntil([] { return g_wHeroKey == kHeroKey; })) << game.Failure();
    frameClock_ = std::make_unique<peer::FakeClockSource>();
    client::ResetFrameClock();
    Frames(400);
  }
  assets::CharacterAttribute attribute_;
  std::unique_ptr<peer::FakeClockSource> frameClock_;
};

TEST_F(ClassicSpellHitLoopbackTest, TheHerosSpellsReportOnceEachTheStormOncePerTickAndAMonstersNothing) {
  peer::LoopbackPeer game(Scrambled());
  ASSERT_NO_FATAL_FAILURE(ConnectAt100(game, 2));

  Monster(10, 0x10A, 140.0f);  // within every radius
  Monster(11, 0x10B, 290.0f);  // the circle's and the inferno's
  Monster(12, 0x10C, 390.0f);  // the inferno's only
  Monster(13, 0x10D, 450.0f);  // nobody's
  world::OBJECT monster;
  monster.Live = 1;
  // A monster's spells first: none of them sends anything.
  Cast(411, &monster);
  Cast(356, &monster);
  LandBlast(Cast(410, &monster));
  Cast(360, &monster);
  Frames(40);
  world::effects::ClearEffects();

  attribute_.ShotCounter = 0x20;
  Cast(411, &world::Hero->Object);
  Cast(356, &world::Hero->Object);
  LandBlast(Cast(410, &world::Hero->Object));
  world::OBJECT* storm = Cast(360, &world::Hero->Object);
  // Ten ticks (59 to 50 left, none a multiple of 15), the storm kept over the point.
  for (int i = 0; i < 40; ++i) {
    storm->Position[0] = storm->Position[1] = kAt;
    Frames(1);
  }

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  ASSERT_EQ(sent.size(), 13u) << "inferno, circle, blast, and the storm's ten ticks";
  std::vector<size_t> counts;
  for (const peer::PeerFrame& f : sent) {
    const testing::Bytes body = peer::UnfilterRequestBody(f.body);
    ASSERT_GE(body.size(), 7u);
    EXPECT_EQ(body[0], 0xDB);
    EXPECT_EQ(body[2], 14) << "the skill of the slot";
    EXPECT_EQ(body[3], 132);
    counts.push_back(body[6]);
  }
  EXPECT_EQ(counts[0], 3u) << "the inferno reaches 400";
  EXPECT_EQ(counts[1], 2u) << "the circle reaches 300";
  EXPECT_EQ(counts[2], 1u) << "the blast reaches 150";
  for (size_t i = 3; i < counts.size(); ++i) EXPECT_EQ(counts[i], 1u) << "the storm reaches 150";
}

TEST_F(ClassicSpellHitLoopbackTest, TheHerosCatapultStoneReportsItsArrivalOnce) {
  world::effects::RegisterSiegeCatapultStones();
  world::effects::GetSiegeStoneHooks().sendReport = [](uint8_t a, uint8_t b) { SendRequestCatapultHit(a, b); };
  peer::LoopbackPeer game(Scrambled());
  ASSERT_NO_FATAL_FAILURE(ConnectAt100(game, 1));

  // Fired from the catapult window: character index 1 and the aim point.
  const float from[3] = {kAt, kAt, 200.0f}, aim[3] = {kAt + 2000.0f, kAt, 100.0f};
  world::effects::SpawnEffect(468, from, aim, nullptr, 1, &world::Hero->Object, 1, 0x21, 0x05);
  world::OBJECT* reporting = world::effects::LastSpawnedEffect();
  world::effects::SpawnEffect(469, from, aim, nullptr, 1, &world::Hero->Object, 1, 0, 0x06);
  world::OBJECT* silent = world::effects::LastSpawnedEffect();
  for (int i = 0; i < 400 && (reporting->SubType == 1 || silent->SubType == 1); ++i) Frames(1);
  EXPECT_EQ(reporting->SubType, 99) << "landed";
  EXPECT_EQ(silent->Flag, 0) << "its flag cleared without a report";

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(peer::UnfilterRequestBody(sent[0].body), (testing::Bytes{0xB7, 0x01, 0x05, 0x21}));
}

// The hero's beam reports at creation at the four points along its length,
// each with the hero's serial of the moment and the creator's point left as
// it was; the hero's burning area reports every 19 or 20 ticks at 100 frames
// a second, once each time; a monster's beam and fire send nothing.
TEST_F(ClassicSpellHitLoopbackTest, TheHerosBeamAndFireReportOnTheirPointsAndPeriodAndAMonstersNothing) {
  world::effects::RegisterTextureEffectFamilies();
  attribute_.skills[kSlot] = 12;
  peer::LoopbackPeer game(Scrambled());
  ASSERT_NO_FATAL_FAILURE(ConnectAt100(game, 2));

  // One monster beside each of the beam's four report points, none near two.
  for (int i = 1; i <= 4; ++i) {
    Monster(10 + i, static_cast<uint16_t>(0x110 + i), 100.0f);
    world::GetCharacter(10 + i)->Object.Position[1] = kAt - 150.0f * static_cast<float>(i);
  }
  const float none[3] = {0.0f, 0.0f, 0.0f};
  world::OBJECT monster;
  monster.Live = 1;
  float from[3] = {kAt, kAt, 0.0f};
  world::effects::SpawnEffect(32089, from, none, nullptr, 0, &monster, -1, kSlot);
  world::effects::SpawnEffect(32077, from, none, nullptr, 0, &monster, -1, kSlot);
  world::effects::LastSpawnedEffect()->TickCount = 20;
  Frames(200);
  world::effects::ClearEffects();

  attribute_.ShotCounter = 0x55;
  world::effects::SpawnEffect(32089, from, none, nullptr, 0, &world::Hero->Object, -1, kSlot);
  EXPECT_FLOAT_EQ(from[1], kAt) << "the creator's point stays where it was";
  // The burning area over the first monster, its count at a report mark.
  const float fire[3] = {kAt + 100.0f, kAt - 100.0f, 0.0f};
  attribute_.ShotCounter = 0x66;
  world::effects::SpawnEffect(32077, fire, none, nullptr, 0, &world::Hero->Object, -1, kSlot);
  world::OBJECT* burning = world::effects::LastSpawnedEffect();
  ASSERT_NE(burning, nullptr);
  burning->TickCount = 40;
  Frames(4 * 41);

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  ASSERT_EQ(sent.size(), 7u) << "four beam points and the fire's reports at counts 40, 20 and 0";
  const int cellsY[4] = {131, 129, 128, 126};
  for (size_t i = 0; i < sent.size(); ++i) {
    const testing::Bytes body = peer::UnfilterRequestBody(sent[i].body);
    ASSERT_EQ(body.size(), 10u) << "one target each";
    EXPECT_EQ(body[0], 0xDB);
    EXPECT_EQ(body[2], 12) << "the skill of the slot";
    if (i < 4) {
      EXPECT_EQ(body[3], 132);
      EXPECT_EQ(body[4], cellsY[i]) << "report " << i;
      EXPECT_EQ(body[8], 0x11 + i);
      EXPECT_EQ(body[9], 0x55) << "the hero's serial at the beam's creation";
    } else {
      EXPECT_EQ(body[3], 133);
      EXPECT_EQ(body[8], 0x11);
      EXPECT_EQ(body[9], 0x66) << "the fire's serial";
    }
  }
}

TEST_F(ClassicSpellHitLoopbackTest, TheHerosDarkScreamReportsOncePerTickAndAMonstersNothing) {
  world::effects::RegisterStormStoneEffects();
  peer::LoopbackPeer game(Scrambled());
  ASSERT_NO_FATAL_FAILURE(ConnectAt100(game, 9));
  // The frame clock learns the faster rate before the screams.
  Frames(600, 1000.0 / 144.0);

  Monster(10, 0x10A, 100.0f);
  world::OBJECT monster;
  monster.Live = 1;
  world::Hero->CurrentSkillSlot = kSlot;
  world::Hero->SkillSerial = 0x33;
  // Each scream is held over the monster for 58 frames at 144 a second, ten
  // ticks. Its own slot is past the list, so it runs through the monster
  // instead of ending on it; its report names the hero's current skill.
  auto scream = [&](world::OBJECT* owner) {
    const float at[3] = {kAt, kAt, 0.0f};
    world::effects::SpawnEffect(533, at, nullptr, nullptr, 0, owner, -1, 700);
    world::OBJECT* e = world::effects::LastSpawnedEffect();
    ASSERT_NE(e, nullptr);
    for (int i = 0; i < 58; ++i) {
      e->Position[0] = e->Position[1] = kAt;
      Frames(1, 1000.0 / 144.0);
    }
    EXPECT_NE(e->Live, 0) << "still screaming";
    world::effects::ClearEffects();
  };
  ASSERT_NO_FATAL_FAILURE(scream(&monster));
  ASSERT_NO_FATAL_FAILURE(scream(&world::Hero->Object));

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  // Ten ticks, give or take the one a frame boundary can add or drop.
  EXPECT_GE(sent.size(), 9u);
  EXPECT_LE(sent.size(), 11u);
  for (const peer::PeerFrame& f : sent) {
    const testing::Bytes body = peer::UnfilterRequestBody(f.body);
    ASSERT_EQ(body.size(), 10u) << "one target";
    EXPECT_EQ(body[0], 0xDB);
    EXPECT_EQ(body[2], 14) << "the skill of the hero's current slot";
    EXPECT_EQ(body[3], 132);
    EXPECT_EQ(body[8], 0x0A);
    EXPECT_EQ(body[9], 0x33) << "the hero's serial";
  }
}

}  // namespace classic_spell_hit_loopback_test
}  // namespace qx::network
