#include "scenes/SceneServiceRegistration.h"

#include "app/SceneId.h"
#include "game/ChatAnswerService.h"
#include "game/HeroStateService.h"
#include "graphics/WorldScreenProjection.h"
#include "net/MessageWindowPopups.h"
#include "net/requests/ActionRequestNeighbours.h"
#include "scenes/ClientHtmlPanelHooks.h"
#include "scenes/ClientLightBurstServices.h"
#include "scenes/ClientLoginFlowServices.h"
#include "scenes/ClientSceneCameraServices.h"
#include "scenes/ClientSceneFrameServices.h"
#include "scenes/CharacterScene.h"
#include "scenes/ClientSceneOverlayServices.h"
#include "scenes/LoginScene.h"
#include "scenes/MainScene.h"
#include "scenes/MainSceneWorld.h"
#include "scenes/UIMng.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/FrameStatistics.h"
#include "scenes/SceneFrame.h"
#include "text/ExpFloat.h"
#include "ui/hud/HudNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/FxProf.h"

namespace qx::scenes {

void OpenMessagePopup(int code, const char* text) { CUIMng::GetInstance().PopUpMsgWin(code, text); }

// The experience labels stand at three quarters of the hero's height over
// the ground, in the main scene only.
bool HeroExpFloatAnchor(float& x, float& y) {
  if (client::CurrentSceneId != client::kSceneMainGame || world::Hero == nullptr) return false;
  const world::OBJECT& o = world::Hero->Object;
  const float at[3] = {o.Position[0], o.Position[1],
                       world::GetTerrainHeight(o.Position[0], o.Position[1]) + 0.75f * o.BoundingBoxMax[2]};
  client::graphics::WorldToScreenPixelF(at, x, y);
  return true;
}

void RegisterSceneServices() {
  // The login, character and world-entry answers reach the scenes and the world.
  SetLoginFlowServices(&GetClientLoginFlowServices());
  // The login and character scenes build their worlds, windows, music and roster characters.
  SetLoginSceneServices(&GetClientLoginSceneServices());
  SetCharacterSceneServices(&GetClientCharacterSceneServices());
  // The main scene enters the world of the join-map answer and draws it.
  SetMainSceneServices(&GetClientMainSceneServices());
  // Each visible frame reaches the hero, the chat log, the scenes' looks and the world's sounds.
  SetSceneFrameServices(&GetClientSceneFrameServices());
  // The scene cameras follow the hero through the game's camera controller.
  SetSceneCameraServices(&GetClientSceneCameraServices());
  // The game camera controller mirrors the scene camera's records.
  game::SetCameraRendererState(&GetClientSceneCameraServices());
  // Bright skill effects light the ground around them.
  SetLightBurstServices(&GetClientLightBurstServices());
  // The scenes' last 2D layer.
  SetSceneOverlayServices(&GetClientSceneOverlayServices());
  // Its HTML panel pass reaches every panel's hook.
  qxrml::SetHtmlPanelHooks(&GetClientHtmlPanelHooks());
  // The characters stamp their spawn with the main scene's frame count.
  network::SetMainSceneFrameCounterReader(&MainSceneFrameCounter);
  // The revival answer reads the selected server's flags of the server list.
  game::SetSelectedServerFlagsReader([] { return CServerListManager::GetInstance().GetSelectServerType(); });
  // The experience gains rise over the hero.
  text::SetExpFloatAnchorReader(&HeroExpFloatAnchor);
  // The network code's popups open in the login flow's message window.
  network::SetMessagePopupOpener(&OpenMessagePopup);
  // A server notice in the character scene joins the server message window.
  game::SetLoginMessageShower([](const std::string& text) { CUIMng::GetInstance().ShowServerMsg(text); });
  // The main frame's logo shows on a screenshot the frame step is about to save.
  ui::hud::GetHudNeighbourHooks().screenshotPending = [] { return ScreenshotRequested; };
  // The effect code's profiler counts go into the per-type effect report.
  world::effects::SetFxRecorder([](world::effects::FxKind kind, int type, double ms, uint64_t calls,
                                   uint64_t newChar, uint64_t newOther) {
    GetFxTypeReport().Record(static_cast<FxKind>(kind), type, ms, calls, newChar, newOther);
  });
  // The hero's PK-field ground marker depends on the selected server's type.
  world::effects::SetServerTypeQuery([] { return CServerListManager::GetInstance().GetSelectServerType(); });
}

}  // namespace qx::scenes
