// The HTML host of the HUD's documents (ui/hud/HudDocumentHost): the main
// menu, the quest tracker, the skill panel and the experience panel, their
// models handed over as value trees and their data events back as JSON
// arguments.
#pragma once

namespace qxrml {

void RegisterHudDocumentHost();

}  // namespace qxrml
