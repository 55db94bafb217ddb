// The answers of the world phase from a loopback game server to a client
// with the boot's answer services registered: the viewport, movement,
// damage and death, the inventory at entry and the chat log lines, and the
// answers that arrive before world entry or name a key not in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "game/AIController.h"
#include "game/AnswerServices.h"
#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/ChatAnswerServices.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroInventoryStore.h"
#include "answers/HeroStateServices.h"
#include "answers/ItemAnswerServices.h"
#include "net/LoginFlowState.h"
#include "answers/MoveCombatServices.h"
#include "answers/WorldPopulationServices.h"
#include "net/requests/ItemRequests.h"
#include "scenes/BasicLoginFlowServices.h"
#include "scenes/LoginFlowServices.h"
#include "scenes/SceneState.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/GameServerInventory.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/MoveCombatFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/ViewportFrameWriter.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterPool.h"
#include "world/RuntimeSystems.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/fx/DamagePoints.h"

namespace qx::network {
namespace answer_services_loopback_test {

using testing::Bytes;
using testing::PumpUntil;
namespace peer = qx::test;

// Drives a client against a scripted loopback game server and checks what the received answers
// leave in the world. Run queues the frames in order, connects and pumps until a condition holds;
// the answers pass through the services SetUp registered into the character pool, the hero's
// attributes, the inventory store and the chat log. The join-map answer calls TestWorldEntry,
// which creates the hero, so frames queued before and after it meet different states. Those
// targets are globals, reset on both sides of a test. Frames are handled in sending order, so a
// test waits for the effect of its last frame and may then check the earlier ones.
constexpr uint16_t kHeroKey = 7;
// The hero starts on cell (130, 120). The tests put the other player at x = 131 and monsters 2
// cells off at x = 132, so a position tells who stands where.
const peer::JoinMapFields kJoined{.gridX = 130, .gridY = 120, .world = 0, .direction = 3};

// World entry as the join-map answer runs it, without world files: the hero
// takes its pool slot under the key of the join result, standing on the join cell.
class TestWorldEntry final : public scenes::BasicLoginFlowServices {
 public:
  // The base class runs first, then the hero is built in the pool. The key comes from g_wHeroKey,
  // which the join result must have set already; SetUp leaves it at 0, so key 7 on the hero proves
  // that the join result was handled.
  void EnterWorld(const scenes::HeroJoinValues& hero) override {
    BasicLoginFlowServices::EnterWorld(hero);
    world::GetMapManager().WorldActive = hero.world;
    world::CHARACTER* self =
        world::CreateCharacter(g_wHeroKey, world::MODEL_PLAYER, hero.gridX, hero.gridY, hero.angle);
    self->Object.Kind = 1;
    // The cell is written out as well, since later checks compare PositionX with kJoined.gridX =
    // 130 to tell whether an answer moved the hero.
    self->PositionX = hero.gridX;
    self->PositionY = hero.gridY;
    // Hero points into the pool, so it is valid only until the pool is released; TearDown nulls it
    // just before that.
    world::Hero = self;
    // The client leaves the login scene for the main scene once the world is loaded.
    if (intoMainScene) scenes::CurrentSceneId = scenes::kSceneMainGame;
  }

  // Read when the join-map answer arrives, so a test must set it before Run. Left false, the scene
  // stays as it was and head 0x00 is not taken as chat.
  bool intoMainScene = false;
};

// A chat line: the speaker's name in 10 bytes, then the text and its terminator.
Bytes ChatLine(const std::string& speaker, const std::string& text) {
  // The speaker may have at most 10 bytes, because the copy has no bound of its own. "Neighbour"
  // has 9 and leaves one zero; with "hello there" the data is 10 + 11 + 1 = 22 bytes.
  Bytes data(10, 0);
  std::copy(speaker.begin(), speaker.end(), data.begin());
  data.insert(data.end(), text.begin(), text.end());
  data.push_back(0);
  return peer::MakeC1Frame(0x00, data);
}

// The key goes high byte first, the amount low byte first: key 1000 (0x03E8) with damage 42 gives
// 03 E8 at the start and 2A at index 5. The amount is one byte here, so 255 is the largest. The
// remaining bytes stay zero, and that includes the life left which the hero's own hit carries.
Bytes Damage(uint16_t key, uint8_t damage) {
  Bytes data(19, 0);
  data[0] = static_cast<uint8_t>(key >> 8);
  data[1] = static_cast<uint8_t>(key);
  data[5] = damage;  // the low byte of bytes 5-8
  return peer::MakeC1Frame(0x11, data);
}

// Two zero bytes separate the keys, both high byte first: victim 1000 and killer 7 give 03 E8 00
// 00 00 07.
Bytes Death(uint16_t victim, uint16_t killer) {
  return peer::MakeC1Frame(0x17, {static_cast<uint8_t>(victim >> 8), static_cast<uint8_t>(victim), 0, 0,
                                  static_cast<uint8_t>(killer >> 8), static_cast<uint8_t>(killer)});
}

// The frame's three header bytes come before the data, so index 13 here is byte 16 on the wire. No
// key is carried: the buff is for the hero.
Bytes HeroBuff(uint8_t id) {
  Bytes data(17, 0);
  data[13] = id;  // byte 16
  return peer::MakeC1Frame(0x2D, data);
}

// The 0x08 comes before the key, which moves the key to indexes 1 and 2: 300 (0x012C) is sent as
// 01 2C, followed by the level.
Bytes PkLevel(uint16_t key, uint8_t level) {
  return peer::MakeC1Frame(0xF3, {0x08, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), level, 0, 0, 0, 0, 0});
}

class AnswerServicesLoopbackTest : public testing::NetLinkTest {
 protected:
  // Order matters: the pool is released and built again before Hero takes slot 0 from it, and the
  // attributes, inventory windows and login-flow service are in place before the answer services
  // are registered.
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    world::CGMCharacter::Release();
    world::CGMCharacter::GetInstance();
    world::Hero = world::GetCharacter(0);
    g_wHeroKey = 0;
    attributes_.Init();
    assets::CharacterAttr = &attributes_;
    store_.ClearInventoryGrids();
    SetInventoryWindows(&store_);
    ResetItemWaits();
    ui::GetChatLogWindow()->Clear();
    scenes::SetLoginFlowServices(&worldEntry_);
    game::RegisterAnswerServices();
  }
  // The service slots and globals outlive the fixture, while worldEntry_ and attributes_ are its
  // members. Their pointers are cleared here so that nothing reaches them after the test.
  void TearDown() override {
    SetWorldPopulationServices(nullptr);
    SetMoveCombatServices(nullptr);
    SetHeroStateServices(nullptr);
    SetItemAnswerServices(nullptr);
    SetChatAnswerServices(nullptr);
    scenes::SetLoginFlowServices(nullptr);
    SetInventoryWindows(nullptr);
    store_.ClearInventoryGrids();
    ResetItemWaits();
    ui::GetChatLogWindow()->Clear();
    text::ClearGlobalTexts();
    assets::CharacterAttr = nullptr;
    world::GetMapManager().WorldActive = -1;
    world::ClearBoneLinks();
    world::Hero = nullptr;
    world::CGMCharacter::Release();
    g_wHeroKey = 0;
    g_iWaitingCode = 0;
    NetLinkTest::TearDown();
  }

  // The join result, the frames sent before the join map, the join map, then the frames after it.
  void Run(const std::vector<Bytes>& before, const std::vector<Bytes>& after, const std::function<bool()>& done) {
    // An ASSERT in this helper ends only the helper; the test body goes on with its own checks.
    peer::LoopbackPeer::Options options;
    options.scrambledPort = true;
    peer::LoopbackPeer game(options);
    ASSERT_NE(game.Port(), 0);
    std::vector<Bytes> frames = before;
    // The join map sits between the two lists: what stands before it is handled without a hero in
    // the world, what follows it with one.
    frames.push_back(peer::MakeJoinMapAnswer(kJoined));
    frames.insert(frames.end(), after.begin(), after.end());
    peer::ScriptWorldPopulation(game, kHeroKey, testing::kTestVersionTag, frames, {});
    game.Start();
    ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
    // The condition is tested while the client pumps, so it must cope with a world that is not
    // entered yet. On failure the peer's own message is printed.
    ASSERT_TRUE(PumpUntil(done)) << game.Failure();
    g_pNetworkClient->Close();
    EXPECT_TRUE(game.Finish()) << game.Failure();
  }

  // The wait conditions read a null result as a key that is not in the pool yet.
  static world::CHARACTER* ByKey(int key) { return world::GetCharacter(world::FindCharacterIndex(key)); }
  // Finds a part of a line, so a notice still matches when a player's name is put before it.
  static bool ChatHas(const std::string& text) {
    for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines()) {
      if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  assets::CharacterAttribute attributes_;
  TestWorldEntry worldEntry_;
  // A reference to the shared store, not a copy; hence its grids are cleared both before and after
  // a test.
  HeroInventoryStore& store_ = GetHeroInventoryStore();
};

TEST_F(AnswerServicesLoopbackTest, ViewportAnswersCreateAndDeleteCharactersBesideTheHero) {
  const peer::ViewportPlayer player{.key = 300, .x = 131, .y = 120, .name = "Neighbour", .buffs = {}};
  // Both halves of the condition are needed. Key 300 is also absent at the start, and the monster
  // appears one frame before the deletion, so neither alone shows that the last frame was handled.
  Run({}, {peer::MakePlayerViewport({player}), peer::MakeMonsterNearHero(kJoined, 1000, 2),
           peer::MakeDeleteCharacterViewport({300})},
      [] { return ByKey(1000) != nullptr && world::FindCharacterIndex(300) == world::kNoCharacter; });

  ASSERT_NE(world::Hero, nullptr);
  EXPECT_EQ(world::Hero, world::GetCharacter(0)) << "the hero keeps its slot";
  EXPECT_EQ(world::Hero->Key, kHeroKey);
  EXPECT_TRUE(world::Hero->Object.Live);
  EXPECT_EQ(ByKey(1000)->PositionX, kJoined.gridX + 2);
  EXPECT_EQ(game::CAIController::GetInstance(nullptr).HeroCharacter(), world::Hero)
      << "the player viewport binds the auto-hunt controller to the hero";
}

TEST_F(AnswerServicesLoopbackTest, MovementAnswersMoveTheMonsterAndPlaceTheHero) {
  // The hero's position answer comes last and the hero enters at x = 130, so 128 can only be its
  // effect. A move answer sets the monster's target cell, whereas a position answer places the
  // character at once.
  Run({}, {peer::MakeMonsterNearHero(kJoined, 1000, 2), peer::MakeMoveAnswer(1000, 134, 121, 0x30),
           peer::MakePositionAnswer(kHeroKey, 128, 119)},
      [] { return world::Hero != nullptr && world::Hero->PositionX == 128; });

  EXPECT_EQ(world::Hero->PositionY, 119);
  world::CHARACTER* monster = ByKey(1000);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->TargetX, 134);
  EXPECT_EQ(monster->TargetY, 121);
}

TEST_F(AnswerServicesLoopbackTest, DamageAndDeathReachTheMonsterAndTheHerosLife) {
  // A start value other than 0 makes the later check count: subtracting the 9 damage would leave
  // 491, while taking over the life field of the frame leaves 0.
  attributes_.life = 500;
  Run({}, {peer::MakeMonsterNearHero(kJoined, 1000, 2), Damage(1000, 42), Damage(kHeroKey, 9), Death(1000, kHeroKey)},
      [] {
        const world::CHARACTER* monster = ByKey(1000);
        return monster != nullptr && monster->DieTimer.current == 1.0;
      });

  EXPECT_EQ(ByKey(1000)->LastDamage, 42);
  EXPECT_EQ(ByKey(1000)->Movement, 0);
  EXPECT_EQ(world::Hero->LastDamage, 9);
  EXPECT_EQ(attributes_.life, 0u) << "the damage answer carries the hero's life left (0 here)";
}

// Each hit's amount rises over its target: orange on the monster, red on
// the hero, and a blow that dealt nothing shows the grey miss word.
TEST_F(AnswerServicesLoopbackTest, DamageAnswersRaiseFloatingNumbersOverTheirTargets) {
  // Emptied first so that the three hits take records 0, 1 and 2 in sending order; record 2 going
  // live then means that the last hit was handled.
  world::fx::ClearPoints();
  attributes_.life = 500;
  Run({}, {peer::MakeMonsterNearHero(kJoined, 1000, 2), Damage(1000, 42), Damage(kHeroKey, 9), Damage(1000, 0)},
      [] { return world::fx::Point(2).Live; });

  struct Expected {
    int value;
    float scale, r, g, b;
    const world::CHARACTER* over;
  };
  // The miss differs in more than colour: its value is kMissCode instead of 0, and its scale is 1
  // instead of 45.
  const Expected expected[3] = {{42, 45.0f, 1.0f, 0.6f, 0.0f, ByKey(1000)},
                                {9, 45.0f, 1.0f, 0.0f, 0.0f, world::Hero},
                                {world::fx::kMissCode, 1.0f, 0.5f, 0.5f, 0.5f, ByKey(1000)}};
  for (int i = 0; i < 3; ++i) {
    const world::fx::PointRecord& p = world::fx::Point(i);
    ASSERT_NE(expected[i].over, nullptr) << i;
    EXPECT_EQ(p.Value, expected[i].value) << i;
    EXPECT_FLOAT_EQ(p.Scale, expected[i].scale) << i;
    EXPECT_FLOAT_EQ(p.Light[0], expected[i].r) << i;
    EXPECT_FLOAT_EQ(p.Light[1], expected[i].g) << i;
    EXPECT_FLOAT_EQ(p.Light[2], expected[i].b) << i;
    // Only the two ground coordinates are compared with the target; the height is left out because
    // the number rises.
    EXPECT_FLOAT_EQ(p.Position[0], expected[i].over->Object.Position[0]) << i;
    EXPECT_FLOAT_EQ(p.Position[1], expected[i].over->Object.Position[1]) << i;
    EXPECT_TRUE(p.Rising) << i;
  }
  EXPECT_FALSE(world::fx::Point(3).Live);
  world::fx::ClearPoints();
}

TEST_F(AnswerServicesLoopbackTest, TheInventoryAtEntryFillsTheStoreAndTheHerosEquipment) {
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  // The script is written by hand because the inventory must follow the join map. These calls
  // queue the steps before Start, and the client connects afterwards.
  game.Accept().SendBytes(peer::MakeJoinResult(1, kHeroKey, testing::kTestVersionTag));
  game.SendBytes(peer::MakeJoinMapAnswer(kJoined));
  peer::SendInventoryAfterJoin(game);
  game.WaitForClientClose();
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);

  ASSERT_TRUE(PumpUntil([this] { return attributes_.equipment[0].Type == 1; })) << game.Failure();
  EXPECT_EQ(attributes_.equipment[3].Type, 8 * 512 + 2);
  EXPECT_NE(store_.FindItem(0), nullptr);
  EXPECT_GT(store_.GridItemCount(), 0);
  EXPECT_EQ(world::Hero->Key, kHeroKey);
  // The script ends by waiting for the client to close, so the close has to come before Finish.
  g_pNetworkClient->Close();
  EXPECT_TRUE(game.Finish()) << game.Failure();
}

TEST_F(AnswerServicesLoopbackTest, SystemTextsAndPlayerNoticesReachTheChatLog) {
  // The texts must be set before the answers arrive, since the log line is made from them at that
  // moment.
  text::SetGlobalText(1828, "Protection is on");
  text::SetGlobalText(489, "is an outlaw");
  const peer::ViewportPlayer player{.key = 300, .x = 131, .y = 120, .name = "Neighbour", .buffs = {}};
  // The viewport must come before the level answer, or key 300 would not be in view and the answer
  // would be dropped.
  Run({}, {HeroBuff(3), peer::MakePlayerViewport({player}), PkLevel(300, 4)},
      [] { return ChatHas("is an outlaw"); });

  EXPECT_TRUE(ChatHas("Protection is on")) << "the hero's buff answer writes its system text";
  EXPECT_TRUE(world::Hero->Object.Buffs.HasBuff(3));
  EXPECT_EQ(ByKey(300)->PKLevel, 4);
}

TEST_F(AnswerServicesLoopbackTest, ChatLinesFromTheGameServerReachTheChatLogInTheMainScene) {
  worldEntry_.intoMainScene = true;
  const peer::ViewportPlayer player{.key = 300, .x = 131, .y = 120, .name = "Neighbour", .buffs = {}};
  // The leading "~" marks a party line and is taken off: "~party time" is logged as "party time"
  // with the party type.
  Run({}, {peer::MakePlayerViewport({player}), ChatLine("Neighbour", "hello there"), ChatLine("Neighbour", "~party time")},
      [] { return ChatHas("party time"); });

  ASSERT_TRUE(ChatAnswerServicesRegistered());
  std::vector<ui::ChatLogLine> chat;
  for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines()) {
    if (line.name == "Neighbour") chat.push_back(line);
  }
  ASSERT_EQ(chat.size(), 2u);
  EXPECT_EQ(chat[0].text, "hello there");
  EXPECT_EQ(chat[0].type, ui::TYPE_CHAT_MESSAGE);
  EXPECT_EQ(chat[1].text, "party time");
  EXPECT_EQ(chat[1].type, ui::TYPE_PARTY_MESSAGE);
  EXPECT_EQ(LogCount("Send Request Server List."), 0) << "in the main scene head 0x00 is chat, not the greeting";
}

TEST_F(AnswerServicesLoopbackTest, AnswersBeforeEntryAndForKeysNotInViewAreLoggedAndDropped) {
  const peer::ViewportPlayer player{.key = 300, .x = 131, .y = 120, .name = "Early", .buffs = {}};
  // Eight answers sent while no hero is in the world. Keys 300 and 1000 must not exist afterwards
  // either, so nothing is kept for later.
  const std::vector<Bytes> before = {
      peer::MakePlayerViewport({player}), peer::MakeMonsterNearHero(kJoined, 1000, 2), Damage(1000, 5),
      Death(1000, kHeroKey), peer::MakeMoveAnswer(1000, 1, 1, 0x30), peer::MakePositionAnswer(kHeroKey, 1, 1),
      HeroBuff(3), peer::MakeTeleportAnswer(0, 0, 5, 5, 1)};
  // No viewport creates key 555, so these six answers find the world entered but no target.
  const std::vector<Bytes> after = {
      Damage(555, 5), Death(555, kHeroKey), peer::MakeMoveAnswer(555, 1, 1, 0x30), peer::MakePositionAnswer(555, 1, 1),
      peer::MakeDeleteCharacterViewport({555}), PkLevel(555, 4),
      // The last frame: once its monster stands, every frame before it was handled.
      peer::MakeMonsterNearHero(kJoined, 1001, 2)};
  Run(before, after, [] { return ByKey(1001) != nullptr; });

  EXPECT_EQ(world::FindCharacterIndex(300), world::kNoCharacter);
  EXPECT_EQ(world::FindCharacterIndex(1000), world::kNoCharacter);
  EXPECT_EQ(world::Hero, world::GetCharacter(0)) << "no early viewport record took the hero's slot";
  // The early position answer would have put 1 here and the teleport 5; the join cell has 130.
  EXPECT_EQ(world::Hero->PositionX, kJoined.gridX) << "the early position and teleport answers left the hero alone";
  EXPECT_FALSE(world::Hero->Object.Buffs.HasBuff(3));

  struct Expected {
    const char* answer;
    const char* why;
  };
  // One row for each dropped frame, 8 early and 6 with an unknown key. Some answers appear twice,
  // told apart by the reason.
  const Expected dropped[] = {
      {"ReceiveCreatePlayerViewport", "arrived before world entry"},
      {"ReceiveCreateMonsterViewport", "arrived before world entry"},
      {"ReceiveAttackDamage", "arrived before world entry"},
      {"ReceiveDie", "arrived before world entry"},
      {"ReceiveMoveCharacter", "arrived before world entry"},
      {"ReceivePosition", "arrived before world entry"},
      {"ReceiveHeroBuff", "arrived before world entry"},
      {"ReceiveTeleport", "arrived before world entry"},
      {"ReceiveAttackDamage", "key 555 is not in view"},
      {"ReceiveDie", "key 555 is not in view"},
      {"ReceiveMoveCharacter", "key 555 is not in view"},
      {"ReceivePosition", "key 555 is not in view"},
      {"ReceiveDeleteCharacterViewport", "key 555 is not in view"},
      {"ReceivePkLevel", "key 555 is not in view"},
  };
  for (const Expected& line : dropped) {
    // Exactly one line is expected, as in "[NET] ReceiveDie: key 555 is not in view; dropped", so
    // a silent drop fails as well as a repeated one.
    EXPECT_EQ(LogCount(std::string("[NET] ") + line.answer + ": " + line.why + "; dropped"), 1) << line.answer;
  }
}

}  // namespace answer_services_loopback_test
}  // namespace qx::network
