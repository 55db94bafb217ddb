// Hands the system menu the requests it sends (the option block's save and
// the log-out of a kind) and the window system its own (the option block's
// save when the options window closes, the trade cancel). The boot's wiring
// calls both.
#pragma once

namespace qx::ui {

void RegisterSystemMenuRequests();
void RegisterWindowSystemRequests();

}  // namespace qx::ui
