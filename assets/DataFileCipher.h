// The data-file cipher container of enciphered model, terrain and world files:
// a payload under one of eight block ciphers keyed by a key stored in the
// container, and up to three segments of the container under a second cipher
// keyed by the deployment's fixed key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace qx::assets {

// Bytes in front of the payload: two cipher indices and the payload key.
inline constexpr int kCipherContainerHeader = 34;
inline constexpr int kCipherPayloadKeyOffset = 2;
inline constexpr int kCipherKeyLength = 32;
inline constexpr int kCipherCount = 8;

// One keyed block cipher.
class AbstractCipher {
 public:
  virtual ~AbstractCipher() = default;
  // Keys both directions with the cipher's key length of leading bytes of key
  // (key must hold at least that many). Always true.
  virtual bool SetKey(const uint8_t* key, int length) = 0;
  // Enciphers ceil(length / block size) whole blocks from input to output
  // (the same buffer is allowed); returns length, or -1 for a null buffer or
  // a zero length.
  virtual int32_t Encrypt(const uint8_t* input, int length, uint8_t* output) = 0;
  // Deciphers like Encrypt.
  virtual int32_t Decrypt(const uint8_t* input, int length, uint8_t* output) = 0;
  // Block size in bytes.
  virtual int BlockSize() const = 0;
};

// Block size of cipher index & 7.
int CipherBlockSize(int index);
// Segment length of cipher index & 7: the whole blocks that fit in 1024 bytes.
int CipherSegmentLength(int index);
// Key bytes used by cipher index & 7.
int CipherKeyLength(int index);
// A new cipher of index & 7, not keyed yet.
std::unique_ptr<AbstractCipher> CreateCipher(int index);

// The container handler; one shared instance (GetDataFileCipher).
class QxCrypto {
 public:
  QxCrypto();
  virtual ~QxCrypto();
  QxCrypto(const QxCrypto&) = delete;
  QxCrypto& operator=(const QxCrypto&) = delete;

  // Replaces the current cipher by cipher index & 7 keyed with key.
  void SelectCipher(int index, const uint8_t* key, int keyLength);
  // The cipher of the last selection; null before the first.
  AbstractCipher* CurrentCipher() { return cipher_.get(); }

  // Model form: unwraps the container of length total (changed in place)
  // and writes its payload to output, which may overlap the container.
  // Returns total; 0 when total < 34 (nothing touched); total - 34 for a
  // null output (a size query).
  int32_t DecryptModel(uint8_t* output, uint8_t* container, int total);
  // File form: the buffer holds one container; unwraps it in place, moves
  // the payload to the start and drops the 34 header bytes. False (buffer
  // unchanged) when shorter than 34 bytes.
  bool DecryptFile(std::vector<uint8_t>& buffer);

  // The deployment's fixed key of the segment layer.
  void SetFixedKey(const std::array<uint8_t, kCipherKeyLength>& key);
  const std::array<uint8_t, kCipherKeyLength>& FixedKey() const { return fixedKey_; }

 private:
  // Undoes the segment layer in place.
  void UndoSegments(uint8_t* container, int total);

  std::unique_ptr<AbstractCipher> cipher_;
  std::array<uint8_t, kCipherKeyLength> fixedKey_{};
};

// The program's shared container handler.
QxCrypto& GetDataFileCipher();

}  // namespace qx::assets
