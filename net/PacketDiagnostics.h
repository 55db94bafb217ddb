// The process-wide ring of the last 32 frames cut by any connection, and the
// "[PKTDIAG]" dump written to the client log when framing fails.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "net/PacketQueue.h"

namespace qx::network {

struct PacketDiagEntry {
  uint32_t sequence = 0;
  uint32_t size = 0;
  uint8_t first[8] = {};
  uint8_t last[4] = {};
};

inline constexpr int kPacketDiagRingSize = 32;
extern PacketDiagEntry g_PacketDiagRing[kPacketDiagRingSize];
extern uint32_t g_nPacketDiagCount;

// Records one cut frame in the ring (inline: it runs for every frame).
inline void RecordPacketDiag(const uint8_t* frame, int size) {
  const uint32_t count = g_nPacketDiagCount;
  PacketDiagEntry& entry = g_PacketDiagRing[count % kPacketDiagRingSize];
  entry.sequence = count + 1;
  entry.size = static_cast<uint32_t>(size);
  if (size >= 8) {
    std::memcpy(entry.first, frame, 8);
    std::memcpy(entry.last, frame + size - 4, 4);
  } else {
    // Short frames leave the rest of both fields zero.
    std::memset(entry.first, 0, sizeof(entry.first));
    std::memset(entry.last, 0, sizeof(entry.last));
    const int tail = std::min(size, 4);
    if (size > 0) std::memcpy(entry.first, frame, static_cast<size_t>(size));
    if (tail > 0) std::memcpy(entry.last, frame + size - tail, static_cast<size_t>(tail));
  }
  g_nPacketDiagCount = count + 1;
}
// Records count frames cut one after the other: only the last 32 can stay in
// the ring, so only those are written; all are counted.
inline void RecordPacketDiagRun(const ReceivedPacketBlock* blocks, int count) {
  const int skipped = count > kPacketDiagRingSize ? count - kPacketDiagRingSize : 0;
  g_nPacketDiagCount += static_cast<uint32_t>(skipped);
  for (int i = skipped; i < count; ++i) RecordPacketDiag(blocks[i].Frame(), blocks[i].Size());
}
// Forgets every recorded frame (tests).
void ResetPacketDiagnostics();
// Appends each byte as two upper-case hex digits and a blank.
void FormatHexBytes(std::string& out, const uint8_t* bytes, int count);
// Writes the dump: the reason line, the bytes before and at the bad offset
// and the recorded frames, newest first.
void DumpPacketDiagnostics(const char* reason, const uint8_t* buffer, int offset, int buffered, int lastRecv);

}  // namespace qx::network
