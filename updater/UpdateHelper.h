// The update helper mode: the client's own executable, copied to
// ".qx-update\UpdateHelper.exe" and started by the game with the helper
// switch, waits for the game to end, checks the staged list and signatures
// again on its own, installs the candidates with rollback and starts the
// game again. One message box (and a line on standard error) says what went
// wrong, its waits and what it starts go to ".qx-update/helper.log", and the
// exit code is 0 only when the game was started again.
#pragma once

#include <string>
#include <vector>

namespace qx::updater {

// When the first argument is "--qx-update-helper" (followed by the parent's
// process id and the game's own arguments), runs the helper, stores its exit
// code and returns true; otherwise returns false at once.
bool RunUpdateHelperMode(const std::vector<std::string>& arguments, int& exitCode);

// The helper's work below the game folder (with its trailing '/') once the
// parent has ended: the staged plan checked and installed. Empty when it
// went through, else the message the helper shows.
std::string InstallStagedPlan(const std::string& gameFolder);

}  // namespace qx::updater
