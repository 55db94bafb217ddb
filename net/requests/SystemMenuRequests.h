// Hands the system menu the requests it sends (the option block's save and
// the log-out of a kind) and the window system its own (the option block's
// save when the options window closes, the trade cancel).
#pragma once

namespace qx::network {

void RegisterSystemMenuRequests();
void RegisterWindowSystemRequests();

}  // namespace qx::network
