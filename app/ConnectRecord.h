// The connection record: server address, port, client version and serial and
// the window title texts, read from the scrambled file Data\Local\Connect.msil
// and accepted once at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::client {

inline constexpr const char* kConnectRecordPath = "Data\\Local\\Connect.msil";

// 468 bytes: the 444 stored bytes, then what acceptance derives from them
// (two check bytes, the version tag, a copy of the serial, the accepted flag).
class ConnectionRecord {
 public:
  static constexpr size_t kStoredSize = 444;
  static constexpr size_t kSize = 468;
  // Stored record and its 32-bit check word.
  static constexpr size_t kFileSize = 448;

  static constexpr size_t kFirstTextOffset = 0;
  static constexpr size_t kServerAddressOffset = 32;
  static constexpr size_t kPortOffset = 64;
  static constexpr size_t kVersionOffset = 66;
  static constexpr size_t kSerialOffset = 74;
  static constexpr size_t kSerialSize = 16;
  static constexpr size_t kTitleOffset = 91;
  static constexpr size_t kScreenshotFormatOffset = 123;
  static constexpr size_t kTitleSuffixOffset = 187;
  static constexpr size_t kCheckOffset = 444;
  static constexpr size_t kVersionTagOffset = 446;
  static constexpr size_t kVersionTagSize = 5;
  static constexpr size_t kSerialCopyOffset = 451;
  static constexpr size_t kAcceptedOffset = 467;

  // The one global record.
  static ConnectionRecord& Instance();

  // Zeroes all 468 bytes.
  void Reset();
  // Reads the file through the data file system and accepts it; false (with
  // a log line) when it is short, its check word does not match or a
  // required field is missing.
  bool LoadFromFile(const std::string& path);
  // The same from bytes; reason (when given) says why they were refused. A
  // refused file leaves the record zeroed, or filled but not accepted when
  // only a required field is missing.
  bool LoadFromMemory(const uint8_t* bytes, size_t size, std::string* reason = nullptr);
  // Clears the record, copies 444 plain bytes, forces the text terminators
  // and checks the required fields; when all are there derives the rest and
  // marks the record accepted.
  bool Accept(const uint8_t* record);
  // The required fields of a plain 444-byte record: first text, server
  // address, port, the five version digits and the serial.
  static bool IsComplete(const uint8_t* record);

  bool IsAccepted() const { return bytes_[kAcceptedOffset] == 1; }
  std::string ServerAddress() const;
  uint16_t Port() const;
  std::array<uint8_t, kVersionTagSize> VersionTag() const;
  std::array<uint8_t, kSerialSize> Serial() const;
  // Derived check byte 0 or 1; 0 for any other index.
  uint8_t CheckByte(int index) const;
  // All 468 bytes.
  const uint8_t* Bytes() const { return bytes_.data(); }

 private:
  std::array<uint8_t, kSize> bytes_{};
};

// The two derived check bytes of a plain record, from its first text and its
// serial under the deployment's check seed.
void ComputeRecordCheckBytes(const uint8_t* record, uint8_t* out);
// The 5-byte version tag of a version text "d.dd.dd": digit k (1..5) plus k.
void BuildVersionTag(const uint8_t* versionText, uint8_t* out);
// Copies the 16 serial bytes.
void CopySerial(const uint8_t* serial, uint8_t* out);

}  // namespace qx::client
