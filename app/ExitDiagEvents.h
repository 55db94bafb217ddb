// What the network code feeds the exit diagnostics: the received frames and
// the dump of recent events when a link closes. Nothing is kept or written
// while the exit diagnostics are off.
#pragma once

#include <cstdint>

namespace qx::client {

// Counts a received frame and remembers its head, sub-code, size and time.
void ExitDiagRecordPacket(int head, int subCode, int size, const uint8_t* frame);
// Writes the titled dump of the diagnostics state and the recent events.
void ExitDiagDumpEvents(const char* title);

}  // namespace qx::client
