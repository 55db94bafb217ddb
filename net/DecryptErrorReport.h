// The client's report of a broken or unexpectedly plain answer, sent to the
// game server as an enciphered request.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::network {

inline constexpr uint8_t kDecryptErrorReportHead = 0xF1;
// The report's own sub-code, before filtering; the game server expects it.
inline constexpr uint8_t kDecryptErrorReportSubCode = 0x0A;
// Codes: a frame that failed to decipher (detail 0), and an answer that
// should have been enciphered (detail: its head code).
inline constexpr int kDecryptReportDecipherFailed = 6;
inline constexpr int kDecryptReportPlainAnswer = 0;

// Sends the report: C1, head 0xF1, sub-code, code and detail, enciphered.
void SendDecryptErrorReport(int code, int detail);

// Observes every report before it is sent (tests); empty removes the observer.
using DecryptErrorReportObserver = std::function<void(int code, int detail)>;
void SetDecryptErrorReportObserver(DecryptErrorReportObserver observer);

}  // namespace qx::network
