/*
 * Prints the frames kept in the shared ring, together with the bytes around a framing failure, as
 * lines in the client log. RecordPacketDiag fills the ring and advances the counter; the dump only
 * reads both, so it can be repeated.
 */
#include "net/PacketDiagnostics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/ClientLogWrite.h"

namespace qx::network {

PacketDiagEntry g_PacketDiagRing[kPacketDiagRingSize];
// Counts every recorded frame, not the entries held; modulo 32 it is the slot written next.
uint32_t g_nPacketDiagCount = 0;

namespace {

constexpr size_t kLineSize = 512;

// Each dump line is cut to the 512 bytes of its buffer, line end included.
void WriteLine(std::string line) {
  if (line.size() > kLineSize - 3) line.resize(kLineSize - 3);
  line += "\r\n";
  ClientLogWrite("%s", line.c_str());
}

}  // namespace

void ResetPacketDiagnostics() {
  for (PacketDiagEntry& entry : g_PacketDiagRing) entry = PacketDiagEntry{};
  g_nPacketDiagCount = 0;
}

void FormatHexBytes(std::string& out, const uint8_t* bytes, int count) {
  static const char kDigits[] = "0123456789ABCDEF";
  for (int i = 0; i < count; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0x0F];
    out += ' ';
  }
}

void DumpPacketDiagnostics(const char* reason, const uint8_t* buffer, int offset, int buffered, int lastRecv) {
  char text[kLineSize];
  std::snprintf(text, sizeof(text), "[PKTDIAG] %s ofs=%d buffered=%d lastRecv=%d packets=%u\r\n",
                reason != nullptr ? reason : "", offset, buffered, lastRecv, g_nPacketDiagCount);
  ClientLogWrite("%s", text);

  std::string line = "[PKTDIAG] before: ";
  // An offset of 100 shows bytes 68 to 99, one of 5 shows bytes 0 to 4, and a negative one none.
  const int before = std::clamp(offset, 0, 32);
  FormatHexBytes(line, buffer + offset - before, before);
  WriteLine(line);

  line = "[PKTDIAG] at: ";
  const int at = std::clamp(buffered - offset, 0, 48);
  // With a negative offset the count would still be positive and the read would start ahead of the
  // buffer.
  if (offset >= 0) FormatHexBytes(line, buffer + offset, at);
  WriteLine(line);

  const int entries = static_cast<int>(std::min<uint32_t>(kPacketDiagRingSize, g_nPacketDiagCount));
  for (int i = 1; i <= entries; ++i) {
    // After 40 frames, i = 1 reads slot 7, the newest, and i = 32 slot 8, the oldest kept.
    const PacketDiagEntry& entry = g_PacketDiagRing[(g_nPacketDiagCount - static_cast<uint32_t>(i)) % kPacketDiagRingSize];
    std::snprintf(text, sizeof(text), "[PKTDIAG] -%02d size=%d head: ", i, static_cast<int>(entry.size));
    line = text;
    const int size = static_cast<int>(std::min<uint32_t>(entry.size, 0x7FFFFFFF));
    // A frame of 3 bytes shows the same 3 as head and tail.
    FormatHexBytes(line, entry.first, std::min(size, 8));
    line += "| tail: ";
    FormatHexBytes(line, entry.last, std::min(size, 4));
    WriteLine(line);
  }
}

}  // namespace qx::network
