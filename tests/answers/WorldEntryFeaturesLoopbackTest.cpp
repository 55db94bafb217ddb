// The feature frames a game server sends at world entry (the notice box, the
// warp chain's start, the item permissions and the server setting as JSON,
// the current quest list), from a loopback game server through the receive
// path and the game's own routes, applied in the order they came.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroStateServices.h"
#include "answers/JsonMessages.h"
#include "answers/QuestPetAnswers.h"
#include "net/requests/FeatureRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/QuestDataWriter.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"

namespace qx::network {
namespace world_entry_features_loopback_test {

using testing::Bytes;
using testing::PumpUntil;
namespace peer = qx::test;

// What stood when each later answer arrived.
struct Seen {
  size_t boxes = 0;
  uint32_t chain = 0;
  bool permission = false;
  int moveRule = 0;
};

class OrderRecorder : public IHeroStateServices, public IQuestPetServices {
 public:
  void UpdateMoveAvailability() override { atServerConfig = Now(); }
  void SetCurrentQuestList(const std::vector<uint32_t>& entries) override {
    atQuestList = Now();
    quests = entries;
  }
  static Seen Now() {
    ItemMovePermission permission;
    return {ui::CNewUIMessageBoxMng::GetInstance().OpenBoxes().size(), WarpKeyChainValue(),
            ItemMovePermissions::Instance().Find(14 * 512, permission), MoveLevelByClassRule()};
  }
  Seen atServerConfig;
  Seen atQuestList;
  std::vector<uint32_t> quests;
};

class WorldEntryFeaturesLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    SetHeroStateServices(&recorder_);
    SetQuestPetServices(&recorder_);
    SetWarpKeyChainStart(0);
    SetMoveLevelByClassRule(0);
    ASSERT_TRUE(ui::CNewUIMessageBoxMng::GetInstance().Create(&windows_));
  }
  void TearDown() override {
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    SetQuestPetServices(nullptr);
    SetHeroStateServices(nullptr);
    SetMoveLevelByClassRule(0);
    NetLinkTest::TearDown();
  }

  ui::CNewUIObjManager windows_;
  OrderRecorder recorder_;
  testing::RecordingLoginFlowServices login_;
};

TEST_F(WorldEntryFeaturesLoopbackTest, TheWorldEntryAnswersAreAppliedInOrder) {
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  const std::vector<Bytes> frames = peer::MakeWorldEntryFeatureFrames();
  peer::ScriptWorldPopulation(game, 0x0007, testing::kTestVersionTag, frames, {false, true, false, false, true});
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  ASSERT_TRUE(PumpUntil([this] { return !recorder_.quests.empty(); })) << game.Failure();

  // The notice box with its title and lines, the last one highlighted.
  ui::CNewUIMessageBoxMng& boxes = ui::CNewUIMessageBoxMng::GetInstance();
  ASSERT_EQ(boxes.OpenBoxes().size(), 1u);
  const auto* box = dynamic_cast<const ui::CNewUICommonMessageBox*>(boxes.OpenBoxes()[0]);
  ASSERT_NE(box, nullptr);
  const std::vector<std::string> lines = peer::WorldEntryNoticeLines();
  ASSERT_GE(box->Lines().size(), 1 + lines.size());
  EXPECT_EQ(box->Lines()[0].text, peer::kWorldEntryNoticeTitle);
  EXPECT_EQ(box->Lines().back().text, lines.back());

  // Each answer found the earlier ones applied.
  EXPECT_EQ(recorder_.atServerConfig.boxes, 1u);
  EXPECT_EQ(recorder_.atServerConfig.chain, peer::kWorldEntryWarpChainStart);
  EXPECT_TRUE(recorder_.atServerConfig.permission);
  EXPECT_EQ(recorder_.atServerConfig.moveRule, 1);
  EXPECT_EQ(recorder_.atQuestList.moveRule, 1);
  EXPECT_EQ(recorder_.quests, (std::vector<uint32_t>{peer::kSampleHuntQuestKey, peer::kSampleWolvesQuestKey}));
  ItemMovePermission permission;
  ASSERT_TRUE(ItemMovePermissions::Instance().Find(14 * 512, permission));
  EXPECT_EQ(permission, (ItemMovePermission{false, true, false, true}));

  g_pNetworkClient->Close();
  EXPECT_TRUE(game.Finish()) << game.Failure();
}

}  // namespace world_entry_features_loopback_test
}  // namespace qx::network
