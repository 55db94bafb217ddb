// The guild war's score window through the war answers with the client's
// social services: the start (0x62) opens window 45, the score (0x64) is
// what it shows, the end (0x63) closes it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/SocialAnswerService.h"
#include "net/SocialState.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/SocialAnswerServices.h"
#include "platform/ClientLogFile.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/PeerFrames.h"
#include "ui/NewUISystem.h"
#include "ui/events/BattleSoccerScoreWindow.h"
#include "ui/events/EventWindowRegistration.h"

namespace qx::game {
namespace guild_war_score_window_test {

using network::testing::Bytes;

class GuildWarScoreWindowTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    network::SetSocialAnswerServices(&social_);
    // After the link's own folder, which holds the deployment settings.
    folder_ = std::make_unique<test::TempGameFolder>();
    ClientLogOpen(folder_->PathOf("QxError.log").c_str());
    ui::CNewUISystem::Destroy();
    ui::events::RegisterEventWindows();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
  }
  void TearDown() override {
    ui::CNewUISystem::Destroy();
    ui::SetWindowMaker(ui::events::kBattleSoccerScoreWindowId, nullptr);
    ui::SetWindowMaker(49, nullptr);
    network::GetGuildWarState() = network::GuildWarState{};
    network::g_nWarScoreOwn = network::g_nWarScoreEnemy = 0;
    network::SetSocialAnswerServices(nullptr);
    ClientLogClose();
    folder_.reset();
    SentRequestTest::TearDown();
  }
  static int Dispatch(uint8_t head, const Bytes& body) {
    const Bytes frame = test::MakeC1Frame(head, body);
    return network::DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
  }
  static bool Shown() { return ui::CNewUISystem::GetInstance()->IsVisible(ui::events::kBattleSoccerScoreWindowId); }

  std::unique_ptr<test::TempGameFolder> folder_;
  SocialAnswerService social_;
};

TEST_F(GuildWarScoreWindowTest, TheWarOpensScoresAndClosesTheWindow) {
  ASSERT_FALSE(Shown());
  Dispatch(0x62, {'C', 'o', 'r', 'v', 'o', 's', 0, 0, 0, 1});  // enemy, not soccer, side 1
  EXPECT_TRUE(Shown());
  EXPECT_EQ(network::g_byWarTeam, 1);
  Dispatch(0x64, {2, 5});
  EXPECT_TRUE(Shown());
  EXPECT_EQ(network::g_nWarScoreOwn, 2);
  EXPECT_EQ(network::g_nWarScoreEnemy, 5);
  Dispatch(0x63, {0});
  EXPECT_FALSE(Shown());
}

}  // namespace guild_war_score_window_test
}  // namespace qx::game
