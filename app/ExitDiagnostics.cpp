#include "app/ExitDiagnostics.h"

namespace qx::client {

namespace {
std::string g_exitReason;
}  // namespace

void InstallCrashHandler() {}
void StartExitDiagnostics() {}
void MarkCleanExit(const std::string& reason) { g_exitReason = reason; }
void ExitDiagHeartbeat() {}
void FinishExitDiagnostics() {}
void ExitDiagnosticsStaticCleanup() {}
const std::string& LastExitReason() { return g_exitReason; }

}  // namespace qx::client
