// The exit diagnostics' event ring and game-state lines: what the network
// code, the window system and the exit paths feed in, and what the heartbeat
// file, the log dumps and the crash report read back. Nothing is kept while
// the exit diagnostics are off.
#pragma once

#include <cstdint>

#include "platform/ClientLogWrite.h"

namespace qx::client {

// Ring capacity and the size of one entry, its terminator included.
inline constexpr int kExitDiagRingSize = 64;
inline constexpr int kExitDiagEntrySize = 160;

// Receives one line (state line or ring entry) and the visitor's context.
using ExitDiagSink = void (*)(const char* line, void* context);

// Turns recording on or off; off drops every event (the start switches it on).
void SetExitDiagEventsActive(bool active);
// Whether events are being recorded.
bool ExitDiagEventsActive();
// Empties the ring and the packet facts (for a new start).
void ResetExitDiagEvents();

// Adds one printf-style text event, cut to 159 characters.
void ExitDiagEvent(const char* format, ...) QX_PRINTF_FORMAT(1, 2);
// Remembers the window as the last shown one and adds "UI Show <id>".
void ExitDiagUiEvent(unsigned windowId);
// Counts a received frame and remembers its head, sub-code, size and time;
// repeated frames of one head and sub-code fold into one entry.
void ExitDiagPacketReceived(int head, int subCode, int size, const uint8_t* frame);
// Writes the titled dump of the diagnostics state and the recent events.
void DumpExitDiagToLog(const char* title);

// Hands each ring entry, oldest first, to the sink.
void ForEachExitDiagEvent(ExitDiagSink sink, void* context);
// Hands each game-state line to the sink.
void FormatExitDiagState(ExitDiagSink sink, void* context);
// Writes the state lines and the ring under the given title to the client log.
void WriteExitDiagBlockToLog(const char* title);

// The lock of the ring; re-entrant. The crash writer only tries it, since
// the faulting thread may hold it.
bool TryLockExitDiag(int waitMs);
// Releases the lock taken by TryLockExitDiag.
void UnlockExitDiag();

// Sets the start facts the first state line shows.
void SetExitDiagStartFacts(int64_t startTickMs, const int startTime[6]);
// Milliseconds of a monotonic clock.
int64_t ExitDiagTickMs();

}  // namespace qx::client
