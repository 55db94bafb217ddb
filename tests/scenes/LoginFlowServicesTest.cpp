#include "scenes/LoginFlowServices.h"

#include <gtest/gtest.h>

#include <vector>

#include "scenes/MessageWindowPopups.h"
#include "scenes/SceneState.h"

namespace qx::scenes {
namespace {

// Until the real windows register, the login flow must still move on: the
// missing updater counts as finished, scene changes move the scene id and a
// popup with a text still opens its popup.
TEST(LoginFlowServicesTest, TheNullServiceDoesWhatTheFlowReliesOn) {
  SetLoginFlowServices(nullptr);
  ILoginFlowServices& services = GetLoginFlowServices();
  EXPECT_TRUE(services.IsUpdateCheckFinished());
  EXPECT_FALSE(services.ConsumeServerListRefresh());

  const int before = CurrentSceneId;
  services.ChangeScene(kSceneCharacterSelect);
  EXPECT_EQ(CurrentSceneId, kSceneCharacterSelect);
  CurrentSceneId = before;

  TakePoppedUpMessages();
  services.PopUpWithText(36, "text");
  EXPECT_EQ(TakePoppedUpMessages(), (std::vector<int>{36}));
}

}  // namespace
}  // namespace qx::scenes
