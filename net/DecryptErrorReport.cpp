/*
 * Builds and sends the error report as one enciphered request, after showing its values to an
 * optional observer.
 */
#include "net/DecryptErrorReport.h"

#include <utility>

#include "net/StreamPacketEngine.h"

namespace qx::network {

namespace {
DecryptErrorReportObserver& Observer() {
  static DecryptErrorReportObserver observer;
  return observer;
}
}  // namespace

void SendDecryptErrorReport(int code, int detail) {
  // The observer gets the full ints; the packet carries just their low 8 bits, so 256 would go out
  // as 0.
  if (Observer()) Observer()(code, detail);
  CStreamPacketEngine engine;
  engine.Init(0xC1, kDecryptErrorReportHead);
  engine.AddByte(kDecryptErrorReportSubCode);
  engine.AddByte(static_cast<uint8_t>(code));
  engine.AddByte(static_cast<uint8_t>(detail));
  engine.Send(SendPath::kEncrypted);
}

void SetDecryptErrorReportObserver(DecryptErrorReportObserver observer) { Observer() = std::move(observer); }

}  // namespace qx::network
