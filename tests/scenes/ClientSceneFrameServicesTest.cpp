// The client's frame services where the frame reads the landed code: the
// exit paths' shutdown flag, the texture table's sweep, the server choice,
// the game link, the server-lost box and the world the ambient sounds follow.
#include "scenes/ClientSceneFrameServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ClientClock.h"
#include "app/ExitPaths.h"
#include "assets/GlobalBitmap.h"
#include "net/MemorySocketBackend.h"
#include "net/PosixSocketBackend.h"
#include "net/SocketClient.h"
#include "scenes/WorldSounds.h"
#include "scenes/login/ServerListManager.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingSounds.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/ServerLostMessageBox.h"
#include "world/maps/MapManager.h"

namespace qx::scenes {
namespace client_scene_frame_services_test {

TEST(ClientSceneFrameServicesTest, ShuttingDownFollowsTheExitPathsFlag) {
  ClientSceneFrameServices& services = GetClientSceneFrameServices();
  // The flag belongs to the whole process, so its value is kept and put back for the tests that
  // run afterwards.
  const bool saved = client::ClientQuitting;
  client::ClientQuitting = false;
  EXPECT_FALSE(services.IsShuttingDown());
  client::ClientQuitting = true;
  EXPECT_TRUE(services.IsShuttingDown());
  client::ClientQuitting = saved;
}

TEST(ClientSceneFrameServicesTest, TheDesertAmbienceKeepsPlayingInBothDesertWorldsOnly) {
  ClientSceneFrameServices& services = GetClientSceneFrameServices();
  test::RecordingSounds sounds(true);
  const int saved = world::GetMapManager().WorldActive;
  // 80 and 81 are the two worlds that play; 79 sits directly below the pair and 3 lies far from
  // it.
  const struct {
    int world;
    bool plays;
  } kCases[] = {{80, true}, {81, true}, {79, false}, {3, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.world);
    world::GetMapManager().WorldActive = c.world;
    // The recorder is emptied after the world changes, so a call left by the previous case can't
    // count for this one.
    sounds.Clear();
    UpdateWorldSounds(services.WorldSoundInputs());
    bool played = false, stopped = false;
    for (const std::string& call : sounds.Calls()) {
      // The calls are matched as text from their first character. The space after 980 keeps a
      // longer number such as 9801 from matching.
      played = played || call.rfind("Play 980 ", 0) == 0;
      stopped = stopped || call.rfind("Stop 980", 0) == 0;
    }
    EXPECT_EQ(played, c.plays);
    EXPECT_EQ(stopped, !c.plays) << "played and stopped in the same frame would never be heard";
  }
  world::GetMapManager().WorldActive = saved;
}

TEST(ClientSceneFrameServicesTest, ServerNameIsTheOneTheServerChoiceStored) {
  ClientSceneFrameServices& services = GetClientSceneFrameServices();
  CServerListManager& servers = CServerListManager::GetInstance();
  // The manager is a singleton, so it is reset before the first check and again at the end; a
  // choice from another test would break the expected empty name.
  servers.ResetForTest();
  EXPECT_EQ(services.SelectedServerName(), "") << "nothing chosen yet";
  servers.SetSelectServerInfo("Valley", 3, 1, 0, 1);
  EXPECT_EQ(services.SelectedServerName(), "Valley");
  servers.ResetForTest();
}

TEST(ClientSceneFrameServicesTest, GameIsConnectedWhileTheLinkHasASocket) {
  ClientSceneFrameServices& services = GetClientSceneFrameServices();
  network::CNetworkSocketClient& link = network::GetSocketClient();
  link.CreateSocketConnection(std::make_unique<network::PosixSocketBackend>());
  EXPECT_FALSE(services.IsGameConnected()) << "a link that never connected";
  auto memory = std::make_unique<network::MemorySocketBackend>();
  // Ownership of the backend moves into the link on the next line. The raw pointer is kept to
  // close the socket from the server's side, and is used only before the link gets its next
  // backend.
  network::MemorySocketBackend* socket = memory.get();
  link.CreateSocketConnection(std::move(memory));
  EXPECT_TRUE(services.IsGameConnected());
  socket->Close();
  EXPECT_FALSE(services.IsGameConnected()) << "the server closed the link";
  // The game link gets a real socket again, as every other test expects.
  link.CreateSocketConnection(std::make_unique<network::PosixSocketBackend>());
}

TEST(ClientSceneFrameServicesTest, SweepDropsTheTextureLookupsNotUsedSinceTheLastSweep) {
  test::FakeClockSource clock(5000.0);
  assets::BitmapIndexCache& cache = assets::CGlobalBitmap::GetInstance().IndexCache();
  assets::BitmapEntry entry;
  // The cache is handed the address of a local entry, so the test erases index 31500 before that
  // entry goes out of scope.
  entry.Index = 31500;
  cache.Insert(&entry);
  ClientSceneFrameServices& services = GetClientSceneFrameServices();
  // Tick 0 stands for "no sweep yet", so the clock moves before the first sweep.
  client::GetClientTickCount();
  // With the clock starting at 5000 ms, the first sweep runs at 5010 and the second at 6511.
  // Nothing looks the entry up in between, which is why the second one may drop it.
  clock.Advance(10.0);
  services.SweepUnusedTextures();
  clock.Advance(1501.0);
  services.SweepUnusedTextures();
  // Asked of the entry itself: what earlier tests of the process left in the
  // map, unused as well, goes in the same sweep.
  EXPECT_EQ(cache.ProbeShared(31500), nullptr) << "an entry nobody looked up since is dropped";
  EXPECT_EQ(cache.RangeMapSize(1), 0u) << "nothing else was used since either";
  cache.Erase(31500);
}

TEST(ClientSceneFrameServicesTest, ServerLostRaisesItsBoxOnceTheBoxesExist) {
  ClientSceneFrameServices& services = GetClientSceneFrameServices();
  ui::CNewUIMessageBoxMng& boxes = ui::CNewUIMessageBoxMng::GetInstance();
  // Another test may have left the manager created, so it is released first to get the state
  // without a box list.
  boxes.Release();
  services.ShowServerLostMessageBox();
  EXPECT_EQ(boxes.OwnedCount(), 0u) << "no box list yet: no box";
  // The window manager is a local handed to the boxes by address; the Release at the end runs
  // before it is destroyed.
  ui::CNewUIObjManager windows;
  ASSERT_TRUE(boxes.Create(&windows));
  services.ShowServerLostMessageBox();
  // The cast gives null both when no box was raised and when the top box is of another type, so
  // the assertion after it covers both.
  auto* box = dynamic_cast<ui::CNewUICommonMessageBox*>(boxes.GetTopBox());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->FindCallback(ui::kMsgBoxEventOk), &ui::ServerLostOnOk);
  EXPECT_FALSE(box->HasCallback(ui::kMsgBoxEventEscape));
  boxes.Release();
}

}  // namespace client_scene_frame_services_test
}  // namespace qx::scenes
