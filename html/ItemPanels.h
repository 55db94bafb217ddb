// The item windows' HTML documents: the inventory's window and grids and the
// item tooltip, registered for their windows in one call of the boot.
#pragma once

namespace qxrml {

void RegisterItemPanels();

}  // namespace qxrml
