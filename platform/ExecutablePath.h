// Where the running executable lies (the game folder is the working directory instead).
#pragma once

#include <string>

namespace qx::client::platform {

// The executable's absolute path (UTF-8), empty when it cannot be read.
std::string ExecutablePath();

}  // namespace qx::client::platform
