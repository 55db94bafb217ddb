// The HTML panels' side of the interface's layout check: the engine's
// painter reports each text it draws, and this hands them to the text
// layer's check with the document's name as the window.
#pragma once

namespace qxrml {

// Registers the painter's report when [Debug] LayoutCheck is on; nothing otherwise.
void InstallRmlLayoutCheck();

}  // namespace qxrml
