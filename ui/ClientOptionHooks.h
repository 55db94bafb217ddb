// Points the main HUD's option hooks at the options window and the client
// option tables: the "Hud" hide flag, the "PVP com CTRL" switch (shown and
// flipped by a double tap of Ctrl) and "Tela de sangue".
#pragma once

namespace qx::ui {

// Sets hudOptionOn, pvpModeActive, flipPvpMode and bloodScreenOn of the HUD hooks.
void RegisterClientOptionHooks();

}  // namespace qx::ui
