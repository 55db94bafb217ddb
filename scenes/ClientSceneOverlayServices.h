// The client's last 2D layer of the scenes: the screen notices, the
// server-select and character-select HTML panels, the main HTML context, the
// per-frame update of the in-game HTML panels and, over the login and
// character scenes, the mouse cursor.
#pragma once

#include "scenes/SceneHtmlUI.h"

namespace qx::scenes {

class ClientSceneOverlayServices final : public ISceneOverlayServices {
 public:
  // The notice board (nothing while the in-game shop shows).
  void RenderNotices() override;
  bool IsCharSelectHtmlEnabled() override;
  void UpdateServerSelectDocument(bool active) override;
  void UpdateCharSelectDocument(bool active) override;
  // Updates the main HTML context and draws it while one of its documents shows.
  void RenderMainHtmlContext() override;
  void SetInterfaceLayer(SceneInterfaceLayer use) override;
  bool OfferInterfaceUnderlay(unsigned texture, float x, float y, float width, float height) override;
  bool TakeInterfaceUnderlayDrawn() override;
  bool InterfaceUnderlayStateKept() override;
  void ReleaseInterfaceUnderlayState() override;
  void RenderWorldOverlayPanels() override;
  // The HTML panel pass (which also hides a character-select panel still
  // bound from the character scene).
  void UpdateRmlPanels() override;
  // The cursor picture of what a click would do (the plain one over the
  // login and character scenes, where nothing lies under the mouse).
  void RenderMouseCursor() override;
};

ClientSceneOverlayServices& GetClientSceneOverlayServices();

// Reads the [RMLUI] switches of the two login-flow panels into the classic
// windows' panel flags (once the game folder is the working directory).
void ReadLoginFlowPanelSwitches();

}  // namespace qx::scenes
