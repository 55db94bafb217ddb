// The update helper mode: a second copy of the client that swaps updated files.
#pragma once

#include <string>
#include <vector>

namespace qx::updater {

// When the first argument is "--qx-update-helper" (followed by the parent's
// process id), runs the helper, stores its exit code and returns true;
// otherwise returns false at once.
bool RunUpdateHelperMode(const std::vector<std::string>& arguments, int& exitCode);

}  // namespace qx::updater
