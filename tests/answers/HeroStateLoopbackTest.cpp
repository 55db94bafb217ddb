// The frames a game server sends a hero that has just entered the world
// (statistics, life and mana, the skill list, the saved options) from a
// loopback game server, plain and enciphered, through the receive path and
// the game's own routes into the hero's record and the option windows.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "tests/net/NetTestSupport.h"
#include "tests/answers/RecordingHeroState.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/LoopbackPeer.h"
#include "world/CharacterPool.h"
#include "world/character/BoneLinks.h"

namespace qx::network {
namespace hero_state_loopback_test {

using testing::Bytes;
using testing::PumpUntil;
namespace peer = qx::test;

class HeroStateLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    world::CGMCharacter::Release();
    world::CGMCharacter::GetInstance();
    world::Hero = world::GetCharacter(0);
    hero_.Init();
    assets::CharacterAttr = &hero_;
  }
  void TearDown() override {
    assets::CharacterAttr = nullptr;
    world::ClearBoneLinks();
    world::Hero = nullptr;
    world::CGMCharacter::Release();
    g_wHeroKey = 0;
    NetLinkTest::TearDown();
  }

  assets::CharacterAttribute hero_;
  testing::RecordingLoginFlowServices login_;
  peer::RecordingWorldPopulation population_;
  peer::RecordingHeroState state_;
  peer::StatefulOptionWindows windows_;
};

TEST_F(HeroStateLoopbackTest, TheHeroEntersWithItsNumbersSkillsAndSavedOptions) {
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  std::vector<Bytes> frames = peer::MakeHeroEntryFrames();
  // A level up cut short of its layout comes between them and changes nothing.
  Bytes shortLevelUp = peer::MakeLevelUpFrame({.level = 99});
  shortLevelUp.resize(40);
  shortLevelUp[1] = 40;
  frames.insert(frames.begin() + 1, shortLevelUp);
  peer::ScriptWorldPopulation(game, 0x0007, testing::kTestVersionTag, frames, {true, false, false, true, false, true});
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);

  ASSERT_TRUE(PumpUntil([this] { return windows_.chatLines == 9; })) << game.Failure();
  EXPECT_EQ(hero_.level, 12);
  EXPECT_EQ(hero_.strength, 28u);
  EXPECT_EQ(hero_.life, 110u);
  EXPECT_EQ(hero_.mana, 40u);
  EXPECT_EQ(hero_.skill_mana, 30u);
  EXPECT_EQ(hero_.skills[0], 19);
  EXPECT_EQ(hero_.skills[2], 21);
  EXPECT_EQ(hero_.skill_number, 3);
  EXPECT_EQ(windows_.skillHotKeys[1], 0) << "hot key 1 holds the list position of skill 19";
  EXPECT_EQ(windows_.skillHotKeys[3], 2);
  EXPECT_EQ(windows_.skillHotKeys[0], -1);
  EXPECT_EQ(windows_.itemTypes[0], 7168);
  EXPECT_EQ(windows_.itemTypes[1], 7168 + 4);
  EXPECT_EQ(windows_.itemLevels[1], 0);
  EXPECT_TRUE(windows_.switches[0]);
  EXPECT_EQ(LogCount("[NET] ReceiveLevelUp: 40 bytes, shorter than its layout of 60: ignored"), 1);

  g_pNetworkClient->Close();
  EXPECT_TRUE(game.Finish()) << game.Failure();
}

}  // namespace hero_state_loopback_test
}  // namespace qx::network
