#include "updater/UpdateHelper.h"

#include "platform/ClientLog.h"

namespace qx::updater {

bool RunUpdateHelperMode(const std::vector<std::string>& arguments, int& exitCode) {
  if (arguments.empty() || arguments[0] != "--qx-update-helper") return false;
  // The file swap of the helper is not part of this build yet: end without
  // touching any file, and say so.
  ClientLogWrite("[Updater] update helper mode is not available; nothing was changed.\r\n");
  exitCode = 1;
  return true;
}

}  // namespace qx::updater
