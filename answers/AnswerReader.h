// The one bounded reader of answer frames: fields at fixed offsets from the
// packet start and counted lists, never a byte behind the frame. A field
// that does not fit reads as its fallback and marks the read short, so each
// handler decides what a short answer means; a list whose count promises
// more records than the frame holds is cut to the records that are there,
// with one log line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::network {

// The records of a counted list that lie inside the frame.
struct CountedList {
  int offset = 0;      // of the first record
  int recordSize = 0;
  int count = 0;       // records to read (the count field, cut to the frame)
  int declared = 0;    // what the count field said
  // Where record i starts.
  int RecordOffset(int i) const { return offset + i * recordSize; }
  bool Clamped() const { return count < declared; }
};

class AnswerReader {
 public:
  // name tags the log line of a cut list (a literal such as "ReceiveInventory").
  AnswerReader(const uint8_t* packet, int size, const char* name = "answer");

  const uint8_t* Packet() const { return packet_; }
  int Size() const { return size_; }
  // Whether width bytes from offset lie inside the frame.
  bool Has(int offset, int width) const;
  // False once any read did not fit the frame.
  bool Complete() const { return !shortRead_; }
  // Whether the frame holds a fixed layout of layoutSize bytes; a shorter
  // one logs one line naming the answer (the caller then ignores it).
  bool Covers(int layoutSize) const;

  // ---- Fields (fallback when the field does not fit) ----
  uint8_t U8(int offset, uint8_t fallback = 0) const;
  uint16_t U16LE(int offset, uint16_t fallback = 0) const;
  uint16_t U16BE(int offset, uint16_t fallback = 0) const;
  uint32_t U32LE(int offset, uint32_t fallback = 0) const;
  uint32_t U32BE(int offset, uint32_t fallback = 0) const;
  uint64_t U64LE(int offset, uint64_t fallback = 0) const;
  uint64_t U64BE(int offset, uint64_t fallback = 0) const;
  // A text field of width bytes, ended at its first zero; empty when it does not fit.
  std::string Text(int offset, int width) const;
  // Copies count bytes from offset; false (out untouched) when they do not fit.
  bool Bytes(int offset, void* out, size_t count) const;

  // ---- Counted lists ----
  // How many whole records of recordSize start at offset inside the frame.
  int RecordsThatFit(int offset, int recordSize) const;
  // The list of declaredCount records of recordSize from offset, cut to the
  // records the frame holds; a cut list logs one line and marks the read short.
  CountedList List(int declaredCount, int offset, int recordSize) const;

 private:
  bool Fits(int offset, int width) const;

  const uint8_t* packet_;
  int size_;
  const char* name_;
  mutable bool shortRead_ = false;
};

}  // namespace qx::network
