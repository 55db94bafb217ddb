#include "html/FixedHudPanels.h"

#include <algorithm>
#include <iterator>

#include "html/AutoStatusBadge.h"

namespace qxrml {

namespace {

// The helper's badge, under the top bar. Not among them: the bars over the
// characters (drawn under the interface), the mini map's strip (it goes
// with the mini map, a window the player opens), the notice board (its
// lines fade, and it keeps clear of the windows itself), the tooltips that
// follow the pointer, and the menus, dialogs and windows the player opens.
constexpr std::string_view kFixedHudPanels[] = {kAutoStatusDocument};

}  // namespace

bool IsFixedHudPanelDocument(std::string_view name) {
  return std::find(std::begin(kFixedHudPanels), std::end(kFixedHudPanels), name) != std::end(kFixedHudPanels);
}

}  // namespace qxrml
