// Where the login takes its server from: the connection record, or the custom
// data's copy of it.
#pragma once

namespace qx::network {

// Copies server address, port, version tag and serial into the login values
// (from the accepted connection record, else from the custom data's copy).
void ApplyConnectSettings();

}  // namespace qx::network
