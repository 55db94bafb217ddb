#include "app/ExitDiagEvents.h"

namespace qx::client {

// The exit diagnostics never run yet, so there is nothing to record or dump.
void ExitDiagRecordPacket(int, int, int, const uint8_t*) {}
void ExitDiagDumpEvents(const char*) {}

}  // namespace qx::client
