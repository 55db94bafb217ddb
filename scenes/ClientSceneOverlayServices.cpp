#include "scenes/ClientSceneOverlayServices.h"

#include "html/RmlHost.h"
#include "scenes/character/CharSelMainWin.h"

namespace qx::scenes {

bool ClientSceneOverlayServices::IsCharSelectHtmlEnabled() { return scenes::IsCharSelectHtmlEnabled(); }

void ClientSceneOverlayServices::RenderMainHtmlContext() { qxrml::RenderMainContext(); }

void ClientSceneOverlayServices::UpdateRmlPanels() {
  UpdateCharSelectDocument(false);
  qxrml::UpdateHtmlDocuments();
}

ClientSceneOverlayServices& GetClientSceneOverlayServices() {
  static ClientSceneOverlayServices services;
  return services;
}

}  // namespace qx::scenes
