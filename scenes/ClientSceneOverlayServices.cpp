#include "scenes/ClientSceneOverlayServices.h"

#include "game/HealthBarRefresh.h"
#include "game/HeroCursor.h"
#include "game/admin/AdminTarget.h"
#include "game/NoticeDrawing.h"
#include "html/RmlHost.h"
#include "html/RmlSettings.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharSelectPanel.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/ServerSelectPanel.h"

namespace qx::scenes {

void ClientSceneOverlayServices::RenderNotices() { game::RenderNotices(); }

bool ClientSceneOverlayServices::IsCharSelectHtmlEnabled() { return scenes::IsCharSelectHtmlEnabled(); }

void ClientSceneOverlayServices::UpdateServerSelectDocument(bool active) {
  scenes::UpdateServerSelectDocument(active);
}

void ClientSceneOverlayServices::UpdateCharSelectDocument(bool active) { scenes::UpdateCharSelectDocument(active); }

void ClientSceneOverlayServices::RenderMainHtmlContext() {
  qxrml::RenderMainContext();
  // The admin tool's bone labels lie over its panels.
  game::DrawAdminBoneLabels();
}

void ClientSceneOverlayServices::SetInterfaceLayer(SceneInterfaceLayer use) {
  qxrml::SetMainContextLayer(use == SceneInterfaceLayer::kReuse  ? qxrml::MainContextLayer::kReuse
                             : use == SceneInterfaceLayer::kDraw ? qxrml::MainContextLayer::kDraw
                                                                 : qxrml::MainContextLayer::kNone);
}

bool ClientSceneOverlayServices::OfferInterfaceUnderlay(unsigned texture, float x, float y, float width,
                                                        float height) {
  if (!qxrml::IsActive()) return false;
  qxrml::OfferMainContextUnderlay(qxrml::LayerUnderlay{texture, x, y, width, height});
  return true;
}

bool ClientSceneOverlayServices::TakeInterfaceUnderlayDrawn() { return qxrml::TakeMainContextUnderlayDrawn(); }

void ClientSceneOverlayServices::RenderWorldOverlayPanels() {
  if (!qxrml::IsPanelEnabled("Enable")) return;
  game::RefreshHealthBars(true);
  qxrml::RenderMainContextUnderInterface();
}

void ClientSceneOverlayServices::UpdateRmlPanels() { qxrml::UpdateHtmlPanels(); }

void ClientSceneOverlayServices::RenderMouseCursor() { game::DrawCursor(); }

ClientSceneOverlayServices& GetClientSceneOverlayServices() {
  static ClientSceneOverlayServices services;
  return services;
}

void ReadLoginFlowPanelSwitches() {
  ServerSelectPanelEnabled() = qxrml::IsPanelEnabled(kServerSelectDocument);
  CharSelectPanelEnabled() = qxrml::IsPanelEnabled(kCharSelectDocument);
}

}  // namespace qx::scenes
