// The client's report of a broken or unexpectedly plain answer, sent to the
// game server as an enciphered request.
#pragma once

#include <functional>

namespace qx::network {

// Sends the report: code 6 (detail 0) for a frame that failed to decipher,
// code 0 with the head code for an answer that should have been enciphered.
void SendDecryptErrorReport(int code, int detail);

// Observes every report (tests); empty removes the observer.
using DecryptErrorReportObserver = std::function<void(int code, int detail)>;
void SetDecryptErrorReportObserver(DecryptErrorReportObserver observer);

}  // namespace qx::network
