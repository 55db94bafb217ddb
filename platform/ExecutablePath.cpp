/*
 * Asks the kernel for the target of the /proc/self/exe link; readlink writes no terminator, so the
 * returned length bounds the string.
 */
#include "platform/ExecutablePath.h"

#include <unistd.h>

#include <climits>

namespace qx::client::platform {

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) return {};
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace qx::client::platform
