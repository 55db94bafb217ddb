// The network tests load deployment settings as the client does: the shell
// hands the network's keys on through the hook the boot would set.
#include "app/ShellHooks.h"
#include "net/DeploymentNetworkKeys.h"

namespace {

const bool g_netShellHooksWired = [] {
  qx::client::GetShellHooks().applyNetworkKeys = &qx::network::ApplyDeploymentNetworkKeys;
  return true;
}();

}  // namespace
