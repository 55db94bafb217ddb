// The hero's move and combat requests read by a loopback game server on a
// scrambled port (enciphered ones deciphered, filter removed), and its move,
// skill and terrain answers coming back through the receive path: plain
// skill answers are reported as decrypt errors, enciphered ones applied; and
// the same link against the demo server's world.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "net/DecryptErrorReport.h"
#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/MoveCombatRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/answers/RecordingMoveCombat.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/BossBoardFrameWriter.h"
#include "tools/writers/DemoHeroBuilds.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/GameServerMoveScript.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/MoveCombatFrameWriter.h"
#include "tools/writers/QuestSystemFrameWriter.h"
#include "tools/writers/SampleMonsterRecords.h"
#include "tools/writers/ViewportFrameWriter.h"
#include "tests/world/character/CharacterFrameFixture.h"
#include "tools/demo/DemoQuestBook.h"
#include "tools/demo/DemoHeroGear.h"
#include "tools/demo/DemoServer.h"
#include "tools/demo/DemoSheetFigures.h"
#include "tools/demo/DemoWorld.h"
#include "world/CharacterPool.h"
#include "world/DroppedItems.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/BoneLinks.h"

namespace qx::network {
namespace move_combat_loopback_test {

using testing::Bytes;
using testing::PumpUntil;
namespace peer = qx::test;
namespace demo = qx::demo;

constexpr uint16_t kHeroKey = 7;
constexpr uint16_t kMonsterKey = 1000;

class MoveCombatLoopbackTest : public testing::NetLinkTest {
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
    world::Hero->PositionX = 130;
    world::Hero->PositionY = 120;
    world::GetMapManager().WorldActive = 0;
    ResetMoveCombatRequestState();
    g_wHeroKey = 0;
  }
  void TearDown() override {
    world::GetMapManager().WorldActive = -1;
    world::ResetTerrainGrid();
    world::ClearBoneLinks();
    world::Hero = nullptr;
    world::CGMCharacter::Release();
    ResetMoveCombatRequestState();
    g_wHeroKey = 0;
    NetLinkTest::TearDown();
  }
  static world::CHARACTER* ByKey(int key) { return world::GetCharacter(world::FindCharacterIndex(key)); }
  void SetHeroName(const char* name) {
    std::memset(world::Hero->Name, 0, sizeof(world::Hero->Name));
    std::strncpy(world::Hero->Name, name, sizeof(world::Hero->Name) - 1);
  }

  testing::RecordingLoginFlowServices login_;
  peer::RecordingWorldPopulation population_;
  peer::RecordingMoveCombat services_;
  peer::RecordingFrameServices frames_;
};

TEST_F(MoveCombatLoopbackTest, RequestsReachTheServerAndItsAnswersMoveAndStrikeThroughTheReceivePath) {
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  const peer::JoinMapFields joined{.gridX = 130, .gridY = 120};
  std::vector<peer::CombatRound> rounds;
  rounds.push_back({0, {{peer::MakeMonsterNearHero(joined, kMonsterKey, 2)}}});
  // Move, skill, area skill and skill hits in; the skill answers plain (to be refused) out.
  rounds.push_back({4,
                    {{peer::MakeSkillAnswer(19, kMonsterKey, kHeroKey | 0x8000)},
                     {peer::MakeAreaSkillAnswer(330, kMonsterKey, 128, 120, 0)}}});
  // Two decrypt-error reports in; the real answers out.
  rounds.push_back({6,
                    {{peer::MakeSkillAnswer(19, kMonsterKey, kHeroKey | 0x8000), true},
                     {peer::MakeMoveAnswer(kMonsterKey, 134, 121, 3)},
                     {peer::MakeTerrainAttributeAnswer(1, 0x04, false, {40, 40}, -1, true)},
                     {peer::MakeTerrainAttributeAnswer(1, 0x04, false, {41, 42})}}});
  peer::ScriptGameServerCombat(game, kHeroKey, testing::kTestVersionTag, rounds);
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  ASSERT_TRUE(PumpUntil([] { return ByKey(kMonsterKey) != nullptr; })) << game.Failure();

  // The hero walks two cells east and strikes the monster.
  const uint8_t xs[3] = {130, 131, 132};
  const uint8_t ys[3] = {120, 120, 120};
  SendRequestMove(kHeroKey, 90.0f, 3, xs, ys, 133, 120);
  ASSERT_NE(SendRequestSkill(19, kMonsterKey), 0);
  uint8_t serial = 0;
  SendRequestAreaSkill(330, 132, 120, 64, EncodeCellOffset(132, 120, 132, 120), 0, kMonsterKey, &serial);
  const uint16_t keys[1] = {kMonsterKey};
  SendRequestSkillHits(330, 132, 120, 1, keys, 0);
  // Under the hidden name nothing more leaves but a walk.
  SetHeroName("xxhalvor");
  EXPECT_EQ(SendRequestSkill(40, kMonsterKey), 0);
  SendRequestAttack(kMonsterKey, 3);
  SendRequestMonkSkillEnciphered(260, kMonsterKey);

  world::CHARACTER* monster = ByKey(kMonsterKey);
  ASSERT_TRUE(PumpUntil([&] {
    return world::Terrain().TerrainAttributes[world::GetTerrainIndex(41, 42)] != 0;
  })) << game.Failure();
  // The plain skill answers changed no one; the enciphered one did.
  EXPECT_EQ(monster->Skill, 19);
  EXPECT_EQ(monster->SkillTargetX, 0) << "the plain area skill was refused";
  EXPECT_DOUBLE_EQ(monster->AttackTimer.current, 1.0);
  EXPECT_EQ(monster->TargetX, 134);
  ASSERT_FALSE(frames_.pathRequests.empty());
  EXPECT_EQ(frames_.pathRequests.back(), (std::vector<int>{132, 120, 134, 121, 2}));
  EXPECT_EQ(world::Terrain().TerrainAttributes[world::GetTerrainIndex(40, 40)], 0);
  EXPECT_EQ(LogCount("[NET] ReceiveTerrainAttribute: two-byte-size frame"), 1);
  EXPECT_EQ(LogCount("Type:"), 1) << "only the C1 frame's type is logged";
  EXPECT_EQ(LogCount("Strange packet"), 0);

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  ASSERT_EQ(sent.size(), 6u) << "the withheld requests never left";
  EXPECT_FALSE(sent[0].enciphered);
  EXPECT_EQ(peer::UnfilterRequestBody(sent[0].body), (Bytes{0xD4, 130, 120, 0x32, 0x33}));
  for (size_t i = 1; i < 6; ++i) {
    EXPECT_TRUE(sent[i].enciphered && sent[i].deciphered) << i;
    EXPECT_EQ(sent[i].serial, i - 1) << "the send serial counts the enciphered requests";
  }
  EXPECT_EQ(peer::UnfilterRequestBody(sent[1].body), (Bytes{0x19, 0, 19, 0x03, 0xE8}));
  EXPECT_EQ(peer::UnfilterRequestBody(sent[2].body), (Bytes{0x1E, 0x01, 0x4A, 132, 120, 64, 0x88, 0, 0x03, 0xE8, 1}));
  EXPECT_EQ(peer::UnfilterRequestBody(sent[3].body), (Bytes{0xDB, 0x01, 0x4A, 132, 120, 2, 1, 0x03, 0xE8, 0}));
  EXPECT_EQ(peer::UnfilterRequestBody(sent[4].body),
            (Bytes{kDecryptErrorReportHead, kDecryptErrorReportSubCode, 0, 0x19}));
  EXPECT_EQ(peer::UnfilterRequestBody(sent[5].body),
            (Bytes{kDecryptErrorReportHead, kDecryptErrorReportSubCode, 0, 0x1E}));

  // The demo server's answer to the walk: the hero's key and the cell its steps lead to.
  EXPECT_EQ(peer::AnswerHeroMoveRequest(sent[0], kHeroKey), peer::MakeMoveAnswer(kHeroKey, 132, 120, 3));
}

// The client against the demo server's world, request by request: the
// viewport the demo server sends at the world entry fills the pool, the walk
// and blows the client's own senders put on the wire are what the demo
// server reads, and its answers (the hero's walk, the damage, the death
// and the coins it leaves) land on the hero and the monster.
TEST_F(MoveCombatLoopbackTest, TheClientsWalkAndBlowsReachTheDemoWorldAndItsAnswersLandOnHeroAndMonster) {
  world::Hero->Key = demo::kHeroKey;
  demo::DemoServerData data;
  std::string error;
  ASSERT_TRUE(demo::ReadDemoServerIni(peer::DemoServerIniText(), data, error)) << error;
  std::string demoLog;
  demo::DemoRequestReader reader(demo::DemoRequestReader::Role::kGameServer, data, 55950, testing::kTestVersionTag,
                                 [&demoLog](const std::string& line) { demoLog += line + "\n"; });
  ASSERT_EQ(reader.Answer(peer::MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
  peer::PeerFrame joinMap;
  joinMap.wire = peer::MakeFilteredRequestFrame({0xF3, 0x03, 'H', 'a', 'l', 'v', 'a', 'r', 'd', 0, 0, 0});
  const std::vector<Bytes> entry = reader.Answer(joinMap);
  // The monsters' viewport (head 0x13), wherever it stands among the entry's answers.
  const auto viewport = std::find_if(entry.rbegin(), entry.rend(), [](const Bytes& frame) {
    return (frame.size() > 2 && frame[0] == 0xC1 && frame[2] == 0x13) ||
           (frame.size() > 3 && frame[0] == 0xC2 && frame[3] == 0x13);
  });
  ASSERT_NE(viewport, entry.rend());

  // The entry's viewport out; then the walk and the blows in, and a walk of
  // another monster out that tells the client they all arrived.
  const demo::Dweller& other = demo::kMonsters[1];
  const uint8_t otherX = static_cast<uint8_t>(other.x - 1);
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  // Halvard's weakest blow on the monster (his sheet's least damage less its
  // record's defence) bounds the blows it can take; the client sends that many.
  const demo::DemoSheetFigures figures =
      demo::DemoHeroSheetFigures(0x10, test::DemoRosterHeroBuild("Halvard").stats, demo::DemoHeroInventory("Halvard"));
  const int defense = test::SampleMonsterRecordOf(demo::kMonsters[0].type).defense;
  const int weakest = std::max(1, figures.damageMin - defense), strongest = figures.damageMax - defense;
  const int blows = (demo::kMonsterLife + weakest - 1) / weakest;
  const size_t requests = 1 + static_cast<size_t>(blows);
  peer::ScriptGameServerCombat(game, demo::kHeroKey, testing::kTestVersionTag,
                               {{0, {{*viewport}}}, {requests, {{peer::MakeMoveAnswer(other.key, otherX, other.y, 7)}}}});
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  ASSERT_TRUE(PumpUntil([] { return ByKey(demo::kSmith.key) != nullptr; })) << game.Failure();
  for (const demo::Dweller& d : demo::kMonsters) {
    const world::CHARACTER* monster = ByKey(d.key);
    ASSERT_NE(monster, nullptr) << d.key;
    EXPECT_EQ(monster->PositionX, d.x) << d.key;
    EXPECT_EQ(monster->PositionY, d.y) << d.key;
  }
  EXPECT_EQ(ByKey(demo::kSmith.key)->PositionX, demo::kSmith.x);

  const uint8_t xs[3] = {130, 131, 132};
  const uint8_t ys[3] = {120, 120, 120};
  SendRequestMove(demo::kHeroKey, 90.0f, 3, xs, ys, 133, 120);
  const uint16_t target = demo::kMonsters[0].key;
  for (int hit = 0; hit < blows; ++hit) SendRequestAttack(target, 3);
  ASSERT_TRUE(PumpUntil([&] { return ByKey(other.key)->TargetX == otherX; })) << game.Failure();
  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> sent = game.Frames();
  ASSERT_EQ(sent.size(), requests);

  std::vector<Bytes> answers;
  for (const peer::PeerFrame& frame : sent)
    for (Bytes& answer : reader.Answer(frame)) answers.push_back(std::move(answer));
  // Each blow is one of Halvard's, until the last takes the rest of the life;
  // the blows after the death are not answered.
  std::vector<Bytes> expected{peer::MakeMoveAnswer(demo::kHeroKey, 132, 120, 3)};
  int life = demo::kMonsterLife, lastBlow = 0;
  for (const Bytes& answer : answers) {
    const int32_t damage = test::DamageOfAnswer(answer, target);
    if (damage < 0 || life == 0) continue;
    lastBlow = damage;
    expected.push_back(peer::MakeDamageAnswer(target, damage));
    if (damage >= life) {
      EXPECT_EQ(damage, life) << "the killing blow takes the rest";
      life = 0;
      break;
    }
    EXPECT_GE(damage, weakest);
    EXPECT_LE(damage, strongest);
    life -= damage;
    // The life bar of what the blow left.
    test::HealthBarRecord bar;
    bar.key = target;
    bar.life = static_cast<uint32_t>(life);
    bar.maxLife = demo::kMonsterLife;
    bar.lifePercent = static_cast<uint8_t>(bar.life * 100 / demo::kMonsterLife);
    expected.push_back(test::MakeHealthBarFrame({bar}));
    // The first monster is the valley's boss: its damage board follows its life.
    const uint32_t dealt = static_cast<uint32_t>(demo::kMonsterLife - life);
    expected.push_back(test::MakeBossBoardFrame(target, bar.life, demo::kMonsterLife, dealt, {{"Halvard", dealt}}));
  }
  EXPECT_EQ(life, 0) << "the blows did not kill it\n" << demoLog;
  expected.push_back(test::MakeExperienceFrame(target, demo::kKillExperience, 0));
  expected.push_back(peer::MakeDeathAnswer(target, 0, demo::kHeroKey));
  expected.push_back(test::MakeBossBoardFrame(target, 0, demo::kMonsterLife, demo::kMonsterLife, {{"Halvard", demo::kMonsterLife}}));
  // Its coins fall two rows off its home, the first cell nobody stands on or beside.
  const test::ItemBytes12 coin = test::MakeMoneyItemBytes(demo::kCoinValue);
  expected.push_back(test::MakeItemViewport({{static_cast<uint16_t>(demo::kFirstCoinKey | 0x8000), demo::kMonsters[0].x,
                                              static_cast<uint8_t>(demo::kMonsters[0].y - 2),
                                              std::vector<uint8_t>(coin.begin(), coin.end())}}));
  // The boss is not of the kind the quests hunt: its kill counts for none.
  EXPECT_EQ(answers, expected) << demoLog;

  // The answers as the client takes them.
  world::CHARACTER* monster = ByKey(target);
  for (const Bytes& answer : answers)
    EXPECT_EQ(DispatchGamePacket(answer[2], answer.data(), static_cast<int>(answer.size()), false), 1) << int{answer[2]};
  EXPECT_EQ(world::Hero->PositionX, 132) << "the hero stands where the walk led";
  EXPECT_EQ(monster->LastDamage, lastBlow);
  EXPECT_DOUBLE_EQ(monster->DieTimer.current, 1.0) << "the death answer starts the death";
}

}  // namespace move_combat_loopback_test
}  // namespace qx::network
