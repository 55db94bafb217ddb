#include "net/DecryptErrorReport.h"

#include <utility>

namespace qx::network {

namespace {
DecryptErrorReportObserver& Observer() {
  static DecryptErrorReportObserver observer;
  return observer;
}
}  // namespace

// The request builder does not exist yet, so the report does not leave; an
// observer still learns of it.
void SendDecryptErrorReport(int code, int detail) {
  if (Observer()) Observer()(code, detail);
}

void SetDecryptErrorReportObserver(DecryptErrorReportObserver observer) { Observer() = std::move(observer); }

}  // namespace qx::network
