#include "scenes/ClientSceneOverlayServices.h"

#include "scenes/character/CharSelMainWin.h"

namespace qx::scenes {

bool ClientSceneOverlayServices::IsCharSelectHtmlEnabled() { return scenes::IsCharSelectHtmlEnabled(); }

ClientSceneOverlayServices& GetClientSceneOverlayServices() {
  static ClientSceneOverlayServices services;
  return services;
}

}  // namespace qx::scenes
