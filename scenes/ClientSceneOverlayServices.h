// The client's last 2D layer of the scenes: the character-select HTML
// panel's switch of the character scene and the per-frame update of the
// in-game HTML panels. The screen notices and the mouse cursor are not drawn
// yet, and the HTML documents and contexts wait for the HTML host, which the
// client does not start.
#pragma once

#include "scenes/SceneHtmlUI.h"

namespace qx::scenes {

class ClientSceneOverlayServices final : public ISceneOverlayServices {
 public:
  void RenderNotices() override {}
  bool IsCharSelectHtmlEnabled() override;
  void UpdateServerSelectDocument(bool) override {}
  void UpdateCharSelectDocument(bool) override {}
  void RenderMainHtmlContext() override {}
  // Hides a character-select panel still bound from the character scene.
  void UpdateRmlPanels() override { UpdateCharSelectDocument(false); }
  void RenderMouseCursor() override {}
};

ClientSceneOverlayServices& GetClientSceneOverlayServices();

}  // namespace qx::scenes
