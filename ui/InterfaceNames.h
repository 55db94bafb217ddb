// The names of the window ids, as the render profiler prints them.
#pragma once

#include <string>

namespace qx::ui {

// "INTERFACE_UNKNOWN" for ids without a name.
const char* GetInterfaceName(int id);
// The name the layout check's lines give a window: its id's name, and for a
// window of an id without one "INTERFACE_UNKNOWN" with the id, as the render
// profiler writes it ("INTERFACE_UNKNOWN(124)"), so two such windows are
// told apart.
std::string GetLayoutPanelName(int id);

}  // namespace qx::ui
