#include "scenes/ClientSceneCameraServices.h"

#include "app/FrameClock.h"
#include "game/CameraController.h"
#include "scenes/CharacterScene.h"
#include "scenes/SceneState.h"
#include "world/CharacterPool.h"
#include "world/RuntimeSystems.h"
#include "world/SceneAssets.h"
#include "world/TerrainGrid.h"

namespace qx::scenes {

void ClientSceneCameraServices::UpdateController() {
  game::GetCameraController().SetActive(CurrentSceneId == kSceneMainGame);
}

// The 3D passes draw through the renderer camera; the zoom ratio of the fog
// and the picking depth follows the controller's live distance.
void ClientSceneCameraServices::PublishCamera() {
  PublishToRendererCamera(records_.camera);
  game::CameraController& controller = game::GetCameraController();
  if (controller.IsActive()) controller.SetCurrentDistance(records_.defaults.currentDistance);
}

// The Doppelganger, PK-field and catapult values and the camera shake stay
// clear until the event worlds, the event windows and the effects set them.
CameraWorldInputs ClientSceneCameraServices::WorldInputs() {
  CameraWorldInputs in = FrameCameraInputs();
  const world::CMapManager& maps = world::GetMapManager();
  in.world = maps.WorldActive;
  in.siegeWorld = maps.IsSiegeWorld();
  if (world::Hero != nullptr) in.heroCellAttribute = world::GetTerrainAttribute(in.hero[0], in.hero[1]);
  in.heroCameraHeight = heroCameraHeight_;
  in.worldClockMs = client::WorldTimeMs;
  in.loginScene = world::LoginSceneLook();
  in.characterScene = GetCharacterSceneServices().CharacterSceneLook();
  return in;
}

void ClientSceneCameraServices::SetTerrainDefaultHeight(float height) {
  world::Terrain().DefaultTerrainHeight = height;
}

ClientSceneCameraServices& GetClientSceneCameraServices() {
  static ClientSceneCameraServices services;
  return services;
}

}  // namespace qx::scenes
