// The client's last 2D layer of the scenes: the character-select HTML
// panel's switch of the character scene, the main HTML context and the
// per-frame update of the in-game HTML panels. The screen notices and the
// mouse cursor are not drawn yet; the server- and character-select documents
// wait for their panels.
#pragma once

#include "scenes/SceneHtmlUI.h"

namespace qx::scenes {

class ClientSceneOverlayServices final : public ISceneOverlayServices {
 public:
  void RenderNotices() override {}
  bool IsCharSelectHtmlEnabled() override;
  void UpdateServerSelectDocument(bool) override {}
  void UpdateCharSelectDocument(bool) override {}
  // Updates the main HTML context and draws it while one of its documents shows.
  void RenderMainHtmlContext() override;
  // Hides a character-select panel still bound from the character scene,
  // then runs the HTML panel pass.
  void UpdateRmlPanels() override;
  void RenderMouseCursor() override {}
};

ClientSceneOverlayServices& GetClientSceneOverlayServices();

}  // namespace qx::scenes
