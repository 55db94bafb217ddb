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

#include "assets/BlockDecipherKernels.h"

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
  // Deciphers blocks whole blocks from input to output, many at once where
  // this CPU runs a vector kernel for the cipher, else like Decrypt. Output
  // may equal input or lie before it (forward order). Calls on disjoint
  // ranges may run at the same time.
  virtual void DecryptBlocks(const uint8_t* input, size_t blocks, uint8_t* output) const = 0;
  // The round keys DecryptBlocks hands the vector kernels (cipher -1 before
  // SetKey or when no kernel can take them).
  virtual const DecipherKernelKeys& KernelKeys() const = 0;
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

  // Makes cipher index & 7 keyed with key the current one. Each cipher is
  // built once and keyed again only when its key changes.
  void SelectCipher(int index, const uint8_t* key, int keyLength);
  // The cipher of the last selection; null before the first.
  const AbstractCipher* CurrentCipher() const { return cipher_; }

  // Model form: unwraps the container of length total (changed in place)
  // and writes its payload to output, which may overlap the container.
  // Returns total; 0 when total < 34 (nothing touched); total - 34 for a
  // null output (a size query).
  int32_t DecryptModel(uint8_t* output, uint8_t* container, int total);
  // Model form for a container that is only read (a file viewed where it
  // lies): writes the payload, total - 34 bytes, to output, which must not
  // overlap the container, as DecryptModel would. The payload is deciphered
  // straight from the container and only the blocks under the segment layer
  // again from copies with that layer undone, so the container is never
  // copied whole. Returns like DecryptModel.
  int32_t DecryptModelFrom(const uint8_t* container, int total, uint8_t* output);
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
  // The container's bytes [begin, end) into out, with the segment layer
  // undone where it lies over them (from undone_).
  void SegmentPatchedBytes(const uint8_t* container, int begin, int end, uint8_t* out) const;
  // Deciphers the payload of length bytes at input under the current cipher
  // to output (any overlap); a trailing part block is moved as it is. Large
  // payloads are shared out in chunks on the model lanes.
  void DecipherPayload(const uint8_t* input, uint8_t* output, size_t length);

  std::array<std::unique_ptr<AbstractCipher>, kCipherCount> ciphers_;
  std::array<std::array<uint8_t, kCipherKeyLength>, kCipherCount> keys_{};
  AbstractCipher* cipher_ = nullptr;
  // The deciphered first bytes of each chunk, written once all chunks are done.
  std::vector<uint8_t> heldBack_;
  std::array<uint8_t, kCipherKeyLength> fixedKey_{};
  // DecryptModelFrom's segments with their layer undone: where each starts in
  // the container, its bytes, and the bytes of the blocks it covers.
  struct UndoneSegment {
    int start = 0;
    std::vector<uint8_t> bytes;
  };
  std::array<UndoneSegment, 3> undone_;
  std::vector<uint8_t> patched_;
};

// The program's shared container handler.
QxCrypto& GetDataFileCipher();

}  // namespace qx::assets
