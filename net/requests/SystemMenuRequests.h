// Hands the system menu the requests it sends: the option block's save and
// the log-out of a kind.
#pragma once

namespace qx::network {

void RegisterSystemMenuRequests();

}  // namespace qx::network
