// The names of the window ids, as the render profiler prints them.
#pragma once

#include <string>

namespace qx::ui {

// "INTERFACE_UNKNOWN" for ids without a name.
const char* GetInterfaceName(int id);
// The name the client's own lines (the layout check, the key routing) give a
// window: its id's name, and for a window of an id without one its class
// with the id ("CNewUIGuildManager(128)"); an id with neither name nor
// window gives "INTERFACE_UNKNOWN" with the id, as the render profiler
// writes it ("INTERFACE_UNKNOWN(131)").
std::string GetLayoutPanelName(int id);

}  // namespace qx::ui
