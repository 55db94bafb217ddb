#include "assets/ModelFileReader.h"

#include <algorithm>

#include "assets/DataFileCipher.h"
#include "platform/DataFileSystem.h"

namespace qx::assets {

namespace {

ModelScrambleKey g_scrambleA;
ModelScrambleKey g_scrambleB;

int32_t ReadInt32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

}  // namespace

void SetModelScrambleKeys(const ModelScrambleKey& scrambleA, const ModelScrambleKey& scrambleB) {
  g_scrambleA = scrambleA;
  g_scrambleB = scrambleB;
}

const ModelScrambleKey& GetModelScrambleKeyA() { return g_scrambleA; }
const ModelScrambleKey& GetModelScrambleKeyB() { return g_scrambleB; }

// Each stored byte is read before the plain byte of the same index is written,
// and plain never runs ahead of stored, so the forward loop works in place.
void UnscrambleModelA(const uint8_t* stored, uint8_t* plain, size_t n) {
  const ModelScrambleKey& k = g_scrambleA;
  uint8_t running = k.seed;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t s = stored[i];
    plain[i] = static_cast<uint8_t>((s ^ k.key[i % 16]) - running);
    running = static_cast<uint8_t>(s + k.step);
  }
}

void UnscrambleModelB(const uint8_t* stored, uint8_t* plain, size_t n) {
  const ModelScrambleKey& k = g_scrambleB;
  uint8_t running = k.seed;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t s = stored[i];
    const uint8_t key = k.key[i % 16];
    plain[i] = static_cast<uint8_t>(static_cast<uint8_t>(s - running) ^ key);
    running = static_cast<uint8_t>(i + key + s);
  }
}

bool ReadModelFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  client::data::DataFileReader file;
  const int size = file.Open(path) ? file.Size() : 0;
  if (size < static_cast<int>(kModelMinimumFileSize)) {
    bytes.clear();
    return false;
  }
  // Sized without clearing first: a vector that already holds a file of
  // this size (a reader called again and again) is not zeroed again before
  // the read overwrites it.
  bytes.resize(static_cast<size_t>(size));
  if (!file.ReadExact(bytes.data(), size)) {
    bytes.clear();
    return false;
  }
  return true;
}

const uint8_t* ModelFileData::Data() const { return view != nullptr ? view->Data() : bytes.get(); }

bool ReadModelFile(const std::string& path, ModelFileData& data, void (*sized)(size_t size)) {
  data.size = 0;
  data.view.reset();
  data.bytes.reset();
  client::data::DataFileReader file;
  if (!file.Open(path)) return false;
  const int size = file.Size();
  if (size < static_cast<int>(kModelMinimumFileSize)) return false;
  if (sized != nullptr) sized(static_cast<size_t>(size));
  // Viewing a plain file spares copying it; the protected forms are decoded
  // in place and so need bytes of their own.
  uint8_t header[kModelFileHeader];
  if (!file.ReadExact(header, sizeof(header)) || !file.Seek(0, 0)) return false;
  if (!IsProtectedModelVersion(header[3]) || header[3] == kModelVersionCipher) {
    if (auto view = file.ViewWhole(); view != nullptr && view->Size() == static_cast<size_t>(size)) {
      data.view = std::move(view);
      data.size = static_cast<size_t>(size);
      return true;
    }
  }
  data.bytes = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(size));
  if (!file.ReadExact(data.bytes.get(), size)) {
    data.bytes.reset();
    return false;
  }
  data.size = static_cast<size_t>(size);
  return true;
}

bool DecodeModelFile(ModelFileData& data, ModelBodyRange& range) {
  range = {};
  if (data.view == nullptr) return DecodeModelBody(data.bytes.get(), data.size, range);
  const uint8_t* file = data.view->Data();
  if (data.size < kModelMinimumFileSize) return false;
  if (file[3] != kModelVersionCipher) {
    range.offset = kModelFileHeader;
    range.bound = data.size;
    return true;
  }
  const int32_t n = ReadInt32(file + kModelFileHeader);
  if (n < kCipherContainerHeader || static_cast<size_t>(n) > data.size - kModelProtectedHeader) {
    data.view.reset();
    data.size = 0;
    return false;
  }
  const size_t payload = static_cast<size_t>(n - kCipherContainerHeader);
  data.bytes = std::make_unique_for_overwrite<uint8_t[]>(std::max<size_t>(payload, 1));
  GetDataFileCipher().DecryptModelFrom(file + kModelProtectedHeader, n, data.bytes.get());
  data.view.reset();
  data.size = payload;
  range.offset = 0;
  range.bound = payload;
  return true;
}

bool DecodeModelBody(uint8_t* bytes, size_t size, ModelBodyRange& range) {
  range = {};
  if (bytes == nullptr || size < kModelMinimumFileSize) return false;
  const uint8_t version = bytes[3];
  if (!IsProtectedModelVersion(version)) {
    range.offset = kModelFileHeader;
    range.bound = size;
    return true;
  }
  const int32_t n = ReadInt32(bytes + kModelFileHeader);
  if (n < 0 || static_cast<size_t>(n) > size - kModelProtectedHeader) return false;
  uint8_t* start = bytes;
  const uint8_t* stored = start + kModelProtectedHeader;
  const size_t length = static_cast<size_t>(n);
  switch (version) {
    case kModelVersionScrambleA:
      UnscrambleModelA(stored, start, length);
      range.bound = length;
      break;
    case kModelVersionScrambleB:
      UnscrambleModelB(stored, start, length);
      range.bound = length;
      break;
    default:
      // The payload is the body; the container's header is not part of it,
      // so the body's bound is the payload length, not n.
      if (n < kCipherContainerHeader) return false;
      GetDataFileCipher().DecryptModel(start, start + kModelProtectedHeader, n);
      range.bound = length - kCipherContainerHeader;
      break;
  }
  range.offset = 0;
  return true;
}

}  // namespace qx::assets
