// The master skill tree panel's HTML host: its calls answered by this host
// (the model tree handed over as a value tree, its texts made UTF-8).
#pragma once

namespace qxrml {

// Makes this host the master skill tree panel's (ui/hud/MasterSkillTreePanel).
void RegisterMasterPanelHost();

}  // namespace qxrml
