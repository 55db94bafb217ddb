// The duel spectator's road with the client's own services and windows: the
// duel NPC opens the room list, a watch that succeeds closes it (telling the
// server the NPC window closed), and the spectator buff swaps the bar and the
// spectator column in for the main frame and the buff list, and back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/CastleDuelAnswerServiceRegistration.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "game/WorldPopulationService.h"
#include "answers/DuelAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/ObjectBuffPath.h"
#include "answers/WorldPopulationServices.h"
#include "platform/ClientLogFile.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "ui/NewUISystem.h"
#include "ui/events/DuelWatchWindows.h"
#include "ui/events/EventWindowRegistration.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/DuelState.h"

namespace qx::game {
namespace duel_watch_flow_test {

using network::testing::Bytes;

constexpr unsigned kMainFrame = 53, kBuffList = 56, kSpectatorBuff = 98;
constexpr uint8_t kDuelNpcWindow = 33;

class DuelWatchFlowTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    folder_ = std::make_unique<test::TempGameFolder>();
    ClientLogOpen(folder_->PathOf("QxError.log").c_str());
    ui::CNewUISystem::Destroy();
    ui::events::RegisterEventWindows();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(Windows().LoadMainSceneInterface());
    RegisterCastleDuelAnswerServices();
    RegisterFeatureAnswerServices();
    network::SetWorldPopulationServices(&population_);
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Object.Live = 1;
    world::CDuelMgr::Instance().Reset();
    TakeSentFrames();
  }
  void TearDown() override {
    network::SetWorldPopulationServices(nullptr);
    network::SetDuelAnswerServices(nullptr);
    UnregisterFeatureAnswerServices();
    ui::CNewUISystem::Destroy();
    for (unsigned id : {ui::events::kDuelWatchWindowId, ui::events::kDuelWatchMainFrameWindowId,
                        ui::events::kDuelWatchUserListWindowId})
      ui::SetWindowMaker(id, nullptr);
    world::Hero->Initialize();
    world::Hero = keptHero_;
    world::CDuelMgr::Instance().Reset();
    ClientLogClose();
    folder_.reset();
    SentRequestTest::TearDown();
  }
  static ui::CNewUISystem& Windows() { return *ui::CNewUISystem::GetInstance(); }
  static void Dispatch(const Bytes& frame) {
    network::DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
  }
  std::vector<Bytes> Requests() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& f : TakeSentFrames()) out.push_back(network::testing::RemoveRequestFilter(f.body, 3));
    return out;
  }

  WorldPopulationService population_;
  std::unique_ptr<test::TempGameFolder> folder_;
  world::CHARACTER* keptHero_ = nullptr;
};

// The duel NPC's window kind opens the room list; the watch answer closes it
// with the close request and keeps the watched room and both duellists.
TEST_F(DuelWatchFlowTest, TheNpcOpensTheRoomListAndASuccessfulWatchClosesIt) {
  Dispatch(test::MakeTalkNpcAnswer(kDuelNpcWindow));
  ASSERT_TRUE(Windows().IsVisible(ui::events::kDuelWatchWindowId));
  TakeSentFrames();
  Dispatch(test::MakeDuelWatchJoinAnswer(0, 1, 0x2001, "Rival", 0x2002, "Sparring"));
  EXPECT_FALSE(Windows().IsVisible(ui::events::kDuelWatchWindowId));
  const std::vector<Bytes> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0], 0x31);
  const world::CDuelMgr& duel = world::CDuelMgr::Instance();
  EXPECT_EQ(duel.WatchedChannel(), 1);
  EXPECT_STREQ(duel.GetDuelPlayerName(0), "Rival");
  EXPECT_STREQ(duel.GetDuelPlayerName(1), "Sparring");
}

// Gaining the spectator buff closes the open windows, hides the main frame
// and the buff list and shows the bar and the column; its end swaps back.
TEST_F(DuelWatchFlowTest, TheSpectatorBuffSwapsTheBarAndColumnForTheMainFrameAndBuffList) {
  Windows().Show(kMainFrame);
  Windows().Show(kBuffList);
  Windows().Show(ui::events::kDuelWatchWindowId);
  network::RegisterObjectBuff(kSpectatorBuff, &world::Hero->Object, 0);
  struct Expected {
    unsigned id;
    bool watching, after;
  };
  const Expected windows[] = {{kMainFrame, false, true},
                              {kBuffList, false, true},
                              {ui::events::kDuelWatchMainFrameWindowId, true, false},
                              {ui::events::kDuelWatchUserListWindowId, true, false},
                              {ui::events::kDuelWatchWindowId, false, false}};
  for (const Expected& w : windows) EXPECT_EQ(Windows().IsVisible(w.id), w.watching) << "watching, window " << w.id;
  network::UnregisterObjectBuff(kSpectatorBuff, &world::Hero->Object);
  for (const Expected& w : windows) EXPECT_EQ(Windows().IsVisible(w.id), w.after) << "after, window " << w.id;
}

}  // namespace duel_watch_flow_test
}  // namespace qx::game
