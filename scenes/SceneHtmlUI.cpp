/*
 * Draws the notices, HTML documents and cursor through a registered overlay service, with the
 * CUIMng windows in between; the service pointer falls back to a null object. In the main game
 * only the notices and the CUIMng windows are drawn here.
 */
#include "scenes/SceneHtmlUI.h"

#include "scenes/SceneState.h"
#include "scenes/UIMng.h"

namespace qx::scenes {

namespace {

class NullSceneOverlayServices final : public ISceneOverlayServices {
 public:
  void RenderNotices() override {}
  bool IsCharSelectHtmlEnabled() override { return false; }
  void UpdateServerSelectDocument(bool) override {}
  void UpdateCharSelectDocument(bool) override {}
  void RenderMainHtmlContext() override {}
  void UpdateRmlPanels() override {}
  void RenderMouseCursor() override {}
};

NullSceneOverlayServices g_nullOverlayServices;
ISceneOverlayServices* g_overlayServices = &g_nullOverlayServices;

}  // namespace

ISceneOverlayServices& GetSceneOverlayServices() { return *g_overlayServices; }

void SetSceneOverlayServices(ISceneOverlayServices* services) {
  g_overlayServices = services != nullptr ? services : &g_nullOverlayServices;
}

bool SceneOverlayServicesRegistered() { return g_overlayServices != &g_nullOverlayServices; }

void RenderSceneHtmlUI() {
  ISceneOverlayServices& overlay = GetSceneOverlayServices();
  const bool login = CurrentSceneId == kSceneLogin;
  const bool character = CurrentSceneId == kSceneCharacterSelect;
  overlay.RenderNotices();
  const bool charSelectHtml = character && overlay.IsCharSelectHtmlEnabled();
  if (login || charSelectHtml) {
    // Each document is told whether its scene is current, so the other one is switched off: login
    // passes true and false, character select false and true.
    overlay.UpdateServerSelectDocument(login);
    overlay.UpdateCharSelectDocument(character);
    overlay.RenderMainHtmlContext();
  }
  CUIMng::GetInstance().Render();
  // The two HTML passes exclude each other: the earlier one lies under the CUIMng windows, this
  // one over them.
  if (character && !charSelectHtml) {
    overlay.UpdateRmlPanels();
    overlay.RenderMainHtmlContext();
  }
  if (login || character) overlay.RenderMouseCursor();
}

}  // namespace qx::scenes
