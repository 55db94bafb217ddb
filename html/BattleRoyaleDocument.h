// The battle-royale panel as an HTML document of its own, built in (it needs
// no file): the title, the main line and the detail under it, sized to the
// window, marked "danger" while the hero is outside the safe zone, drawn at
// once into its own context and hidden again.
#pragma once

#include <string>

#include "ui/map/BattleRoyaleOverlay.h"

namespace qxrml {

inline constexpr const char* kBattleRoyaleDocument = "BattleRoyale";
inline constexpr const char* kBattleRoyaleModel = "BattleRoyaleData";

// The built-in document.
const std::string& BattleRoyaleRml();

// Opens the document when it is not open (its cached texts cleared), sizes
// it for a window of that size, sets the texts that changed and the danger
// class, draws its context and hides it again; false when it did not open.
bool UpdateBattleRoyalePanel(const qx::ui::map::BattleRoyalePanelTexts& texts, int width, int height);

// Registers the panel with the name pass's battle-royale overlay.
void RegisterBattleRoyalePanel();

}  // namespace qxrml
