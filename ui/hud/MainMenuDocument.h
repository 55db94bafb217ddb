// The main menu (F10) as the HTML document "SolsticeMenu" over the model
// "solstice_menu": the entries of the main menu with their icons, labels,
// keys and badges, built while the document is hidden; its "Select" and
// "Dismiss" events become the pending choice the main frame takes. With the
// panel off, or when the document cannot open, the classic panel draws.
#pragma once

#include <jsoncpp/json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/hud/MainMenu.h"

namespace qx::ui::hud {

inline constexpr const char* kMainMenuDocument = "SolsticeMenu";
inline constexpr const char* kMainMenuModel = "solstice_menu";
// The element whose box is the menu's panel.
inline constexpr const char* kMainMenuPanelElement = "smn_panel";
inline constexpr int kMainMenuNoChoice = -1;
inline constexpr int kMainMenuDismiss = -2;

struct MainMenuDocumentState {
  int pendingChoice = kMainMenuNoChoice;
  uint32_t reloadCount = 0;
  bool shown = false;  // this code showed the document
};
MainMenuDocumentState& GetMainMenuDocumentState();
void ResetMainMenuDocument();

// The model of the entries as they are now.
Json::Value BuildMainMenuModel(const std::vector<MainMenuEntry>& entries);
// "F8" for virtual key 119, the key as one character, or "" without a key.
std::string MainMenuShortcut(int key);
// "Dismiss" asks to close; "Select" with a first argument chooses that index.
void OnMainMenuEvent(const std::string& event, const Json::Value& arguments);
// True when the document handles the open menu this frame.
bool UpdateMainMenuDocument();
// The pending choice, taken once (kMainMenuNoChoice when none).
int TakeMainMenuChoice();
// Hides the document when this code showed it (the menu closed).
void HideMainMenuDocument();
// The document's hook of the HTML panel pass: a shown document is hidden
// and the choice dropped once a pass ended without the menu offering it, or
// when inMainScene is false.
void HideStaleSolsticeMenu(bool inMainScene);

}  // namespace qx::ui::hud
