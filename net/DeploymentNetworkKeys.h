// The network's share of the deployment settings: the packet key mask, the
// cipher check constants, the stream scramble keys, the request filter and
// the rows of the warp key generator.
#pragma once

namespace qx::client {
struct DeploymentSettings;
}

namespace qx::network {

// Hands the network's keys of the settings to the cipher, scramble and filter.
void ApplyDeploymentNetworkKeys(const client::DeploymentSettings& settings);

}  // namespace qx::network
