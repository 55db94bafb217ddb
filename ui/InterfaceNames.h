// The names of the window ids, as the render profiler prints them.
#pragma once

namespace qx::ui {

// "INTERFACE_UNKNOWN" for ids without a name.
const char* GetInterfaceName(int id);

}  // namespace qx::ui
