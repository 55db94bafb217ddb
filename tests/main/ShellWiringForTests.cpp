// The client's tests run with the shell's hooks wired as the boot wires them.
#include "main/ShellWiring.h"

namespace {

const bool g_shellWiredForAppTests = [] {
  qx::client::WireShellHooks();
  return true;
}();

}  // namespace
