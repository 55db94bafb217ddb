// The client's last 2D layer of the scenes: the screen notices, the
// server-select and character-select HTML panels, the main HTML context, the
// per-frame update of the in-game HTML panels and, over the login and
// character scenes, the mouse cursor.
#pragma once

#include <string>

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
  // Hides a character-select panel still bound from the character scene,
  // then runs the HTML panel pass.
  void UpdateRmlPanels() override;
  // The cursor picture of what a click would do (the plain one over the
  // login and character scenes, where nothing lies under the mouse).
  void RenderMouseCursor() override;
};

ClientSceneOverlayServices& GetClientSceneOverlayServices();

// The source of the `skill-icon` element for a skill slot of the hero: the
// skill list window's icon cell of that slot as "gltex:NAME:U:V:W:H" (the
// flag passed to the cell lookup), or "" without the window, the hero, a
// skill in the slot or a loaded sheet.
std::string GetSkillIconSource(int slot, bool ignoreRequirements);

// Reads the [RMLUI] switches of the two login-flow panels into the classic
// windows' panel flags (once the game folder is the working directory).
void ReadLoginFlowPanelSwitches();

}  // namespace qx::scenes
