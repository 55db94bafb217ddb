#include "scenes/LoginFlowServices.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/ClientCustomData.h"
#include "net/MessageWindowPopups.h"
#include "answers/CharacterAnswers.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogFile.h"
#include "scenes/SceneState.h"
#include "scenes/login/ServerListManager.h"
#include "tests/scenes/BasicLoginFlowScope.h"
#include "tools/writers/GameServerScript.h"
#include "tests/support/TempGameFolder.h"
#include "world/maps/MapManager.h"

namespace qx::scenes {
namespace {

// Until the real windows register, the login flow must still move on: the
// missing updater counts as finished, scene changes move the scene id and a
// popup with a text still opens its popup.
TEST(LoginFlowServicesTest, TheNullServiceDoesWhatTheFlowReliesOn) {
  SetLoginFlowServices(nullptr);
  ILoginFlowServices& services = GetLoginFlowServices();
  EXPECT_TRUE(services.IsUpdateCheckDone());
  EXPECT_FALSE(services.ConsumeServerListRefresh());

  const int before = CurrentSceneId;
  services.ChangeScene(kSceneCharacterSelect);
  EXPECT_EQ(CurrentSceneId, kSceneCharacterSelect);
  CurrentSceneId = before;

  network::TakePoppedUpMessages();
  services.PopUpWithText(36, "text");
  EXPECT_EQ(network::TakePoppedUpMessages(), (std::vector<int>{36}));

  // A failed server move gives up the teleport the hero was waiting for.
  network::SetTeleportPending(true);
  services.CancelPendingTeleport();
  EXPECT_FALSE(network::IsTeleportPending());
}

TEST(LoginFlowServicesTest, AReceivedServerListFillsTheServerStore) {
  test::BasicLoginFlowScope basic;
  CServerListManager& store = CServerListManager::GetInstance();
  store.ResetForTest();
  ServerGroupDefinitions definitions;
  definitions[1].name = "Boreal";
  definitions[1].sortKey = 3;
  store.SetDefinitions(definitions);
  ILoginFlowServices& services = GetLoginFlowServices();
  services.AddServer(99, 10, "stale");
  services.ResetServerList(2);
  EXPECT_EQ(store.GetGroupCount(), 0);
  services.AddServer(21, 10, "Room");
  services.AddServer(22, 10, "Room");
  CServerGroup* group = nullptr;
  store.BeginGroups();
  ASSERT_TRUE(store.NextGroup(group));
  EXPECT_EQ(group->name, "Boreal");
  EXPECT_EQ(group->GetServerCount(), 2);
  store.ResetForTest();
}

// A list none of whose rooms has a group in the file would show an empty
// server list with no word: the log (and the message window, in the login
// scene) says why.
TEST(LoginFlowServicesTest, AListOfOnlyUndefinedGroupsSaysWhyTheServerListIsEmpty) {
  test::BasicLoginFlowScope basic;
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  CServerListManager& store = CServerListManager::GetInstance();
  store.ResetForTest();
  ILoginFlowServices& services = GetLoginFlowServices();
  services.ResetServerList(2);
  services.AddServer(21, 10, "Room");
  services.AddServer(41, 10, "Room");
  services.ShowServerList(false);
  const std::string log = folder.ReadText("QxError.log");
  ClientLogClose();
  store.ResetForTest();
  EXPECT_NE(log.find("[ServerList] the server list is empty: Data\\Local\\ServerList.bmd defines none of its 2 rooms' groups"),
            std::string::npos)
      << log;
}

// A character list that arrives before the login scene has left makes the
// character scene's world (by the scene's look) the current one; later, the
// character scene keeps the world it loaded.
TEST(LoginFlowServicesTest, ACharacterListInTheLoginSceneSetsTheCharacterScenesWorld) {
  test::BasicLoginFlowScope basic;
  client::ClientCustomData& data = client::GetClientCustomData();
  const std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved = data.FeatureBlock();
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block = saved;
  block[270] = 3;
  data.SetFeatureBlock(block);
  const int savedScene = CurrentSceneId;
  world::CMapManager& maps = world::GetMapManager();
  test::ListedCharacter listed;
  listed.name = "Alda";
  const std::vector<uint8_t> list = test::MakeCharacterList({listed});

  CurrentSceneId = kSceneLogin;
  maps.WorldActive = 94;
  network::ReceiveCharacterList(list.data(), static_cast<int>(list.size()), false);
  EXPECT_EQ(maps.WorldActive, 78) << "look 3 stands in the town of world 78";

  CurrentSceneId = kSceneCharacterSelect;
  maps.WorldActive = 74;
  network::ReceiveCharacterList(list.data(), static_cast<int>(list.size()), false);
  EXPECT_EQ(maps.WorldActive, 74);

  CurrentSceneId = savedScene;
  maps.WorldActive = -1;
  data.SetFeatureBlock(saved);
}

}  // namespace
}  // namespace qx::scenes
