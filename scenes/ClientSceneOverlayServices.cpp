#include "scenes/ClientSceneOverlayServices.h"

#include "html/RmlHost.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharSelectPanel.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/ServerSelectPanel.h"

namespace qx::scenes {

bool ClientSceneOverlayServices::IsCharSelectHtmlEnabled() { return scenes::IsCharSelectHtmlEnabled(); }

void ClientSceneOverlayServices::UpdateServerSelectDocument(bool active) {
  scenes::UpdateServerSelectDocument(active);
}

void ClientSceneOverlayServices::UpdateCharSelectDocument(bool active) { scenes::UpdateCharSelectDocument(active); }

void ClientSceneOverlayServices::RenderMainHtmlContext() { qxrml::RenderMainContext(); }

void ClientSceneOverlayServices::UpdateRmlPanels() {
  UpdateCharSelectDocument(false);
  qxrml::UpdateHtmlDocuments();
}

ClientSceneOverlayServices& GetClientSceneOverlayServices() {
  static ClientSceneOverlayServices services;
  return services;
}

void ReadLoginFlowPanelSwitches() {
  ServerSelectPanelEnabled() = qxrml::IsPanelEnabled(kServerSelectDocument);
  CharSelectPanelEnabled() = qxrml::IsPanelEnabled(kCharSelectDocument);
}

}  // namespace qx::scenes
