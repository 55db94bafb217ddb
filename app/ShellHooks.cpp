/*
 * Builds the one hook table on the first call, every callback still null.
 */
#include "app/ShellHooks.h"

namespace qx::client {

ShellHooks& GetShellHooks() {
  static ShellHooks hooks;
  return hooks;
}

}  // namespace qx::client
