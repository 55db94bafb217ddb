// Names a thread of ours, so the system's thread list (and a profiler) tells
// it from the others.
#pragma once

#include <thread>

namespace qx::client::platform {

// The name is cut to the 15 characters the system keeps.
void NameThread(std::thread& thread, const char* name);

}  // namespace qx::client::platform
