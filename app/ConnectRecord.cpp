/*
 * Turns the scrambled connection file into the one record that the getters read from. LoadFromFile
 * fetches the bytes, LoadFromMemory verifies and unmasks them, and Accept fills the record,
 * derives its tail and sets the accepted flag. The getters don't test that flag, so before
 * acceptance they can return zeros or leftover fields; ask IsAccepted first.
 */
#include "app/ConnectRecord.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/CustomDataKeys.h"
#include "app/DataFileHelpers.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::client {

namespace {

// Last byte of each text, forced to 0 on acceptance.
constexpr size_t kTerminators[] = {31, 63, 73, 90, 122, 186, 442};
// Offsets of the five version digits in "d.dd.dd".
constexpr size_t kVersionDigits[] = {66, 68, 69, 71, 72};

// Builds the value by shifts, so host byte order and alignment don't matter: 78 56 34 12 gives
// 0x12345678. The casts keep a high top byte from being shifted into the sign bit of an int.
uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

ConnectionRecord& ConnectionRecord::Instance() {
  static ConnectionRecord record;
  return record;
}

void ConnectionRecord::Reset() { bytes_.fill(0); }

bool ConnectionRecord::LoadFromFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!data::ReadDataFile(path, bytes)) {
    ClientLogWrite("[CONNECT] %s: not found\r\n", path.c_str());
    return false;
  }
  std::string reason;
  if (!LoadFromMemory(bytes.data(), bytes.size(), &reason)) {
    ClientLogWrite("[CONNECT] %s: %s\r\n", path.c_str(), reason.c_str());
    return false;
  }
  if (bytes.size() > kFileSize)
    ClientLogWrite("[CONNECT] %s: %zu bytes after the record are ignored\r\n", path.c_str(),
                        bytes.size() - kFileSize);
  return true;
}

bool ConnectionRecord::LoadFromMemory(const uint8_t* bytes, size_t size, std::string* reason) {
  // A refused file leaves no earlier record accepted.
  auto refuse = [this, reason](const char* why) {
    bytes_.fill(0);
    if (reason != nullptr) *reason = why;
    return false;
  };
  // The check word occupies bytes 444 to 447, so the size must be known before it is read.
  if (bytes == nullptr || size < kFileSize) return refuse("shorter than 448 bytes");
  const uint32_t stored = ReadLe32(bytes + kStoredSize);
  // The check word covers the bytes as stored, still masked, so it is compared before the mask is
  // removed.
  if (stored != ComputeDataChecksum(bytes, kStoredSize, GetCustomDataKeys().connectRecordKey))
    return refuse("check word does not match");
  std::array<uint8_t, kStoredSize> plain{};
  std::memcpy(plain.data(), bytes, kStoredSize);
  ApplyXorMask3(plain.data(), plain.size());
  if (Accept(plain.data())) return true;
  if (reason != nullptr) *reason = "a required field is empty";
  return false;
}

bool ConnectionRecord::Accept(const uint8_t* record) {
  // Clearing first also drops the accepted flag and derived bytes of an earlier record. The
  // argument must therefore not point into this record.
  bytes_.fill(0);
  if (record == nullptr) return false;
  std::memcpy(bytes_.data(), record, kStoredSize);
  // Terminators go in before the check and the derivations, so those see the same bytes the
  // getters will.
  for (size_t offset : kTerminators) bytes_[offset] = 0;
  if (!IsComplete(bytes_.data())) return false;
  ComputeRecordCheckBytes(bytes_.data(), bytes_.data() + kCheckOffset);
  BuildVersionTag(bytes_.data() + kVersionOffset, bytes_.data() + kVersionTagOffset);
  CopySerial(bytes_.data() + kSerialOffset, bytes_.data() + kSerialCopyOffset);
  bytes_[kAcceptedOffset] = 1;
  return true;
}

// The title texts are not checked and may be empty. A version digit fails only as a zero byte; the
// character '0' passes.
bool ConnectionRecord::IsComplete(const uint8_t* record) {
  if (record == nullptr) return false;
  if (record[kFirstTextOffset] == 0 || record[kServerAddressOffset] == 0 || record[kSerialOffset] == 0) return false;
  // Either byte may be zero alone: port 256, stored as 00 01, passes.
  if ((record[kPortOffset] | record[kPortOffset + 1]) == 0) return false;
  return std::all_of(std::begin(kVersionDigits), std::end(kVersionDigits),
                     [record](size_t offset) { return record[offset] != 0; });
}

std::string ConnectionRecord::ServerAddress() const {
  const char* text = reinterpret_cast<const char*>(bytes_.data() + kServerAddressOffset);
  return std::string(text, strnlen(text, 32));
}

uint16_t ConnectionRecord::Port() const {
  // The low byte comes first: 39 05 in hex is port 1337.
  return static_cast<uint16_t>(bytes_[kPortOffset] | bytes_[kPortOffset + 1] << 8);
}

std::array<uint8_t, ConnectionRecord::kVersionTagSize> ConnectionRecord::VersionTag() const {
  std::array<uint8_t, kVersionTagSize> tag{};
  std::memcpy(tag.data(), bytes_.data() + kVersionTagOffset, tag.size());
  return tag;
}

// Returns the copy made on acceptance, so it stays all zero for a record that was filled but
// refused.
std::array<uint8_t, ConnectionRecord::kSerialSize> ConnectionRecord::Serial() const {
  std::array<uint8_t, kSerialSize> serial{};
  std::memcpy(serial.data(), bytes_.data() + kSerialCopyOffset, serial.size());
  return serial;
}

uint8_t ConnectionRecord::CheckByte(int index) const {
  if (index != 0 && index != 1) return 0;
  return bytes_[kCheckOffset + static_cast<size_t>(index)];
}

void ComputeRecordCheckBytes(const uint8_t* record, uint8_t* out) {
  if (record == nullptr || out == nullptr) return;
  // FNV-1a over the first text and the serial, started from the seed, then
  // mixed so that every input bit reaches the two bytes.
  uint32_t h = 0x811C9DC5u ^ GetCustomDataKeys().checkSeed;
  auto mix = [&h](uint8_t b) {
    h ^= b;
    h *= 0x01000193u;
  };
  for (size_t i = 0; i < 31 && record[i] != 0; ++i) mix(record[i]);
  // The zero leaves the XOR unchanged but still multiplies, which marks where the text of varying
  // length ends and the serial begins.
  mix(0);
  for (size_t i = 0; i < ConnectionRecord::kSerialSize; ++i) mix(record[ConnectionRecord::kSerialOffset + i]);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  out[0] = static_cast<uint8_t>(h);
  out[1] = static_cast<uint8_t>(h >> 8);
}

void BuildVersionTag(const uint8_t* versionText, uint8_t* out) {
  if (versionText == nullptr || out == nullptr) return;
  // The digits sit at 0, 2, 3, 5 and 6 of "d.dd.dd".
  constexpr size_t kDigits[] = {0, 2, 3, 5, 6};
  // Works on character codes without wrapping at 9: "1.02.03" gives "22548", and a last digit of 9
  // becomes '>'. No terminator is written.
  for (size_t k = 0; k < 5; ++k) out[k] = static_cast<uint8_t>(versionText[kDigits[k]] + k + 1);
}

void CopySerial(const uint8_t* serial, uint8_t* out) {
  if (serial == nullptr || out == nullptr) return;
  std::memcpy(out, serial, ConnectionRecord::kSerialSize);
}

}  // namespace qx::client
