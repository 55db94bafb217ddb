// Which HTML panels stand at a fixed place of the HUD, as the top bar does:
// the windows opened or moved where the player did not put them keep clear
// of them while they show.
#pragma once

#include <string_view>

namespace qxrml {

// Whether the document of the name is such a panel.
bool IsFixedHudPanelDocument(std::string_view name);

}  // namespace qxrml
