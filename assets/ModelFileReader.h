// Reading a model file into memory and turning its protected forms (two byte
// scrambles and the cipher container) back into the plain body in place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"

namespace qx::assets {

// Versions whose body follows a 32-bit length of the protected part.
inline constexpr uint8_t kModelVersionScrambleA = 12;
inline constexpr uint8_t kModelVersionCipher = 14;
inline constexpr uint8_t kModelVersionScrambleB = 16;
inline constexpr bool IsProtectedModelVersion(uint8_t version) {
  return version == kModelVersionScrambleA || version == kModelVersionCipher || version == kModelVersionScrambleB;
}
// The plain version of the game's models.
inline constexpr uint8_t kModelVersionPlain = 10;
// "BMD", the version byte and, for protected forms, the length.
inline constexpr size_t kModelFileHeader = 4;
inline constexpr size_t kModelProtectedHeader = 8;
inline constexpr size_t kModelMinimumFileSize = 8;

// The deployment's key of one byte scramble: a 16-byte key, the start value of
// the running byte and (scramble A only) the constant added to it per byte.
struct ModelScrambleKey {
  std::array<uint8_t, 16> key{};
  uint8_t seed = 0;
  uint8_t step = 0;
};

// Makes the scramble keys current; all zero until set.
void SetModelScrambleKeys(const ModelScrambleKey& scrambleA, const ModelScrambleKey& scrambleB);
const ModelScrambleKey& GetModelScrambleKeyA();
const ModelScrambleKey& GetModelScrambleKeyB();

// Undoes scramble A over n bytes from stored to plain; plain may start at or
// before stored in the same buffer (the reader writes 8 bytes ahead).
void UnscrambleModelA(const uint8_t* stored, uint8_t* plain, size_t n);
// Undoes scramble B like UnscrambleModelA.
void UnscrambleModelB(const uint8_t* stored, uint8_t* plain, size_t n);

// Reads the whole file at path through the data file system into bytes,
// sized to the file without zeroing what it already held. False, with bytes
// empty, when it cannot be opened, is shorter than 8 bytes or cannot be read
// completely.
bool ReadModelFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

// A model file's bytes: a file of any version is viewed where it lies (view)
// when the data file system offers a view, and read into storage the read
// fills without clearing it first (bytes) when it does not, so that it can
// be decoded in place.
struct ModelFileData {
  std::unique_ptr<uint8_t[]> bytes;
  std::unique_ptr<client::data::DataFileView> view;
  size_t size = 0;
  // The file's first byte; null when nothing was read.
  const uint8_t* Data() const;
  // The bytes to decode; null while the file is only viewed.
  uint8_t* Writable() { return bytes.get(); }
};

// ReadModelFileBytes into data; on failure data is empty, so no byte the
// file did not deliver is ever seen. opened, when given, is told the file's
// size and version once it is open, before its bytes are brought in: a
// caller that will parse a large plain file on lanes wakes them there, while
// the file comes.
bool ReadModelFile(const std::string& path, ModelFileData& data,
                   void (*opened)(size_t size, uint8_t version) = nullptr);

// Where the plain body lies in a model file's bytes after DecodeModelBody.
struct ModelBodyRange;
// Brings the plain body of a file ReadModelFile read into data and tells
// where it lies: bytes read are decoded in place (DecodeModelBody); a viewed
// protected form (a byte scramble, the cipher container) is decoded from the
// view into bytes of its own, and the view let go; a viewed plain file stays
// as it is. False like DecodeModelBody, with data emptied.
bool DecodeModelFile(ModelFileData& data, ModelBodyRange& range);

// Where the plain body lies in a model file's bytes after DecodeModelBody.
struct ModelBodyRange {
  size_t offset = 0;
  size_t bound = 0;  // valid bytes counted from the buffer start
};

// Turns the protected forms back into the plain body at the start of bytes
// and tells where the body lies; plain versions are left as they are (body at
// offset 4). False when the stored length lies outside 0..size - 8, or when a
// container is too short to hold its header.
bool DecodeModelBody(uint8_t* bytes, size_t size, ModelBodyRange& range);
inline bool DecodeModelBody(std::vector<uint8_t>& bytes, ModelBodyRange& range) {
  return DecodeModelBody(bytes.data(), bytes.size(), range);
}

}  // namespace qx::assets
