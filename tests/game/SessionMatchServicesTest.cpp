// The session state's services on the game floor: the world population's
// guild calls go to the guild cache and ask the server for a new guild's
// information (head 0x66, the constant byte and the key); the side matches
// read guild names and the duel; the duel answer leaves as the duel request.
#include "game/session/SessionMatchServices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "game/WorldPopulationService.h"
#include "net/requests/DuelPetRequests.h"
#include "net/requests/PartyGuildRequests.h"
#include "app/ClientCustomData.h"
#include "tests/net/SentRequestCapture.h"
#include "ui/character/BuffIconBar.h"
#include "ui/NewUIManager.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildCache.h"

namespace qx::game {
namespace {

using network::testing::Bytes;
using network::testing::RemoveRequestFilter;

class SessionMatchServicesTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    world::CGuildCache::Instance().Clear();
    world::CDuelMgr::Instance().Reset();
  }
  void TearDown() override {
    world::CGuildCache::Instance().Clear();
    world::CDuelMgr::Instance().Reset();
    SentRequestTest::TearDown();
  }
};

TEST_F(SessionMatchServicesTest, ANewGuildInViewIsCachedAndItsInformationAskedFor) {
  WorldPopulationService population;
  EXPECT_EQ(population.FindGuildIndex(0x01020304u), -1);
  population.RequestGuildInfo(0x01020304u);
  EXPECT_EQ(population.AppendGuild(0x01020304u), 0);
  EXPECT_EQ(population.FindGuildIndex(0x01020304u), 0);

  const std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].wire.size(), 8u);
  EXPECT_EQ(RemoveRequestFilter(sent[0].body, 3),
            (Bytes{network::kGuildInfoHead, network::kGuildInfoConstant, 0x04, 0x03, 0x02, 0x01}));

  const uint8_t name[8] = {'F', 'a', 'l', 'c', 'o', 'e', 's', 0};
  const uint8_t none[8] = {};
  const uint8_t mark[32] = {};
  world::CGuildCache::Instance().SetGuildInfo(0x01020304, name, none, mark);
  EXPECT_EQ(population.FindGuildMarkIndexByName("Falcoes"), 0);
  EXPECT_EQ(population.FindGuildMarkIndexByName("Corvos"), -1);
  SessionSideMatchStates matches;
  EXPECT_STREQ(matches.GuildName(0), "Falcoes");
  EXPECT_EQ(matches.GuildName(1), nullptr);
}

TEST_F(SessionMatchServicesTest, TheDuelAnswerLeavesAsTheDuelRequestAndTheMatchesSeeTheDuel) {
  GameDuelServices services;
  world::SetDuelServices(&services);
  world::CDuelMgr& duel = world::CDuelMgr::Instance();
  duel.SetDuelPlayer(1, 0x0102, "Rival");
  duel.AnswerDuelRequest(1, true);
  const std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_TRUE(sent[0].deciphered);
  EXPECT_EQ(RemoveRequestFilter(sent[0].body, 3),
            (Bytes{network::kDuelHead, network::kSubDuelAnswer, 1, 0x01, 0x02, 'R', 'i', 'v', 'a', 'l', 0, 0, 0, 0, 0}));

  SessionSideMatchStates matches;
  EXPECT_FALSE(matches.IsDueling());
  duel.SetDueling(1);
  EXPECT_TRUE(matches.IsDueling());
  world::CHARACTER rival;
  rival.Key = 0x0102;
  std::strcpy(rival.Name, "Rival");
  EXPECT_TRUE(matches.IsDuelPlayer(rival, 1));
  EXPECT_FALSE(matches.IsDuelPlayer(rival, 0));
  world::SetDuelServices(nullptr);
}

// The classic looks lift the buff icon bar to row 6 while a duel runs and put
// it back on its row after; the wide look and a missing bar leave it alone.
TEST_F(SessionMatchServicesTest, ADuelLiftsTheBuffBarOfTheClassicLooksAndPutsItBack) {
  GameDuelServices services;
  world::SetDuelServices(&services);
  world::CDuelMgr& duel = world::CDuelMgr::Instance();
  const auto setLook = [](int look) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(look);
    client::GetClientCustomData().SetFeatureBlock(block);
  };
  const auto savedBlock = client::GetClientCustomData().FeatureBlock();

  int x = 0, y = 0;
  EXPECT_FALSE(services.BuffBarPosition(x, y)) << "no bar yet";
  services.MoveBuffBar(0, 6);  // Nothing to move.

  ui::CNewUIObjManager manager;
  auto bar = std::make_unique<ui::character::CNewUIBuffList>();
  ASSERT_TRUE(bar->Create(&manager, 0, ui::character::kBuffBarDefaultRow));
  struct Case {
    int look;
    int duelRow;
  } cases[] = {{1, world::kDuelBuffBarTop}, {2, world::kDuelBuffBarTop}, {0, ui::character::kBuffBarDefaultRow}};
  for (const Case& c : cases) {
    setLook(c.look);
    bar->SetPos(0, ui::character::kBuffBarDefaultRow);
    duel.SetDueling(1);
    EXPECT_EQ(bar->PosY(), c.duelRow) << "look " << c.look << " in the duel";
    duel.SetDueling(0);
    EXPECT_EQ(bar->PosY(), ui::character::kBuffBarDefaultRow) << "look " << c.look << " after it";
  }
  bar.reset();
  EXPECT_FALSE(services.BuffBarPosition(x, y)) << "the bar is gone";
  client::GetClientCustomData().SetFeatureBlock(savedBlock);
  world::SetDuelServices(nullptr);
}

}  // namespace
}  // namespace qx::game
