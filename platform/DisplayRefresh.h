// The refresh rate of the display the client shows on.
#pragma once

namespace qx::client::platform {

// The current refresh rate in Hz of the primary display; 0 when the video
// system is not running or does not know it.
int QueryDisplayRefreshHz();

}  // namespace qx::client::platform
