// The "CharSelect" HTML panel of the character scene: while it is switched
// on it draws the selection and creation windows and takes their mouse
// input. The classic windows keep every state; once per frame the panel
// reads it with the roster, takes the one clicked "data-key" value (a
// roster entry, enter, create, delete, change server, menu, and the
// creation view's class, name, confirm and cancel) and the Up and Down keys,
// runs the windows' own operations and pushes "CharSelectData" when its
// signature changed. Two clicks on one entry within 450 ms enter the game.
#pragma once

#include <cstdint>
#include <string>

#include "scenes/character/CharSelectData.h"

namespace qx::scenes {

inline constexpr const char* kCharSelectDocument = "CharSelect";
inline constexpr const char* kCharSelectModel = "CharSelectData";
inline constexpr uint32_t kRosterDoubleClickMs = 450;

// The per-frame entry: active is true while the character scene is current.
void UpdateCharSelectDocument(bool active);
// The document's click handler: keeps a left click's non-empty value for the next frame.
void CharSelectClickHandler(const std::string& id, const std::string& value, int button);

// ---- Read by tests ----
struct CharSelectPanelState {
  std::string pendingKey;
  std::string lastClickKey;
  uint32_t lastClickTick = 0;
  bool documentBound = false;
  std::string lastSignature;
  // The selected character's card as the client last logged it shown.
  std::string loggedCard;
  std::string loggedRoster;
};
CharSelectPanelState& GetCharSelectPanelState();
void ResetCharSelectPanel();

}  // namespace qx::scenes
