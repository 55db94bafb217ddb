/*
 * Reads fields out of a received frame by offset and never past its end. Each typed read asks Fits
 * first; when the bytes are not there the caller gets the fallback, and shortRead_ stays set for
 * the reader's life. Covers checks a whole layout up front, and List cuts a declared record count
 * to what the frame holds. The reader keeps the pointer and copies nothing, so the frame must
 * outlive it.
 */
#include "net/answers/AnswerReader.h"

#include <cstring>

#include "platform/ClientLogWrite.h"

namespace qx::network {

// A null packet or a negative size becomes an empty frame, so reading even one byte fails the
// bounds check.
AnswerReader::AnswerReader(const uint8_t* packet, int size, const char* name)
    : packet_(packet), size_(packet != nullptr && size > 0 ? size : 0), name_(name != nullptr ? name : "answer") {}

bool AnswerReader::Has(int offset, int width) const {
  // Compared in 64 bits so that no offset and width can overflow into the frame.
  return offset >= 0 && width >= 0 && static_cast<int64_t>(offset) + width <= size_;
}

// Has only asks; Fits also records the failure, so use Has for a probe that should not count as a
// short read.
bool AnswerReader::Fits(int offset, int width) const {
  if (Has(offset, width)) return true;
  shortRead_ = true;
  return false;
}

uint8_t AnswerReader::U8(int offset, uint8_t fallback) const { return Fits(offset, 1) ? packet_[offset] : fallback; }

uint16_t AnswerReader::U16LE(int offset, uint16_t fallback) const {
  if (!Fits(offset, 2)) return fallback;
  return static_cast<uint16_t>(packet_[offset] | packet_[offset + 1] << 8);
}

uint16_t AnswerReader::U16BE(int offset, uint16_t fallback) const {
  if (!Fits(offset, 2)) return fallback;
  return static_cast<uint16_t>(packet_[offset] << 8 | packet_[offset + 1]);
}

uint32_t AnswerReader::U32LE(int offset, uint32_t fallback) const {
  if (!Fits(offset, 4)) return fallback;
  uint32_t value = 0;
  // Starts at the highest offset because the last byte weighs most: 78 56 34 12 gives 0x12345678.
  for (int i = 3; i >= 0; --i) value = value << 8 | packet_[offset + i];
  return value;
}

uint32_t AnswerReader::U32BE(int offset, uint32_t fallback) const {
  if (!Fits(offset, 4)) return fallback;
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | packet_[offset + i];
  return value;
}

uint64_t AnswerReader::U64LE(int offset, uint64_t fallback) const {
  if (!Fits(offset, 8)) return fallback;
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = value << 8 | packet_[offset + i];
  return value;
}

uint64_t AnswerReader::U64BE(int offset, uint64_t fallback) const {
  if (!Fits(offset, 8)) return fallback;
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = value << 8 | packet_[offset + i];
  return value;
}

std::string AnswerReader::Text(int offset, int width) const {
  if (!Fits(offset, width)) return {};
  const char* start = reinterpret_cast<const char*>(packet_ + offset);
  // Ends at the first zero byte or at the field's width, so a name that fills its field needs no
  // terminator.
  return std::string(start, strnlen(start, static_cast<size_t>(width)));
}

bool AnswerReader::Bytes(int offset, void* out, size_t count) const {
  // The size_t comparison comes first: a count too large for int would change in the cast and
  // could pass Fits.
  if (count > static_cast<size_t>(size_) || !Fits(offset, static_cast<int>(count))) {
    shortRead_ = true;
    return false;
  }
  if (count > 0) std::memcpy(out, packet_ + offset, count);
  return true;
}

int AnswerReader::RecordsThatFit(int offset, int recordSize) const {
  // The recordSize test also guards the division. With 50 bytes, offset 6 and 20-byte records the
  // result is 44 / 20 = 2.
  if (recordSize <= 0 || offset < 0 || offset > size_) return 0;
  return (size_ - offset) / recordSize;
}

bool AnswerReader::Covers(int layoutSize) const {
  if (size_ >= layoutSize) return true;
  ClientLogWrite("[NET] %s: %d bytes, shorter than its %d-byte layout; ignored\r\n", name_, size_, layoutSize);
  return false;
}

CountedList AnswerReader::List(int declaredCount, int offset, int recordSize) const {
  CountedList list;
  list.offset = offset;
  list.recordSize = recordSize;
  list.declared = declaredCount > 0 ? declaredCount : 0;
  const int fit = RecordsThatFit(offset, recordSize);
  list.count = list.declared < fit ? list.declared : fit;
  if (list.Clamped()) {
    shortRead_ = true;
    ClientLogWrite("[NET] %s: count %d, the frame of %d bytes holds %d records of %d bytes\r\n", name_,
                        list.declared, size_, list.count, recordSize);
  }
  return list;
}

}  // namespace qx::network
