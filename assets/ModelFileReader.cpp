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

bool ReadModelFile(const std::string& path, ModelFileData& data, void (*opened)(size_t size, uint8_t version)) {
  data.size = 0;
  data.view.reset();
  data.bytes.reset();
  client::data::DataFileReader file;
  if (!file.Open(path)) return false;
  const int size = file.Size();
  if (size < static_cast<int>(kModelMinimumFileSize)) return false;
  if (opened != nullptr) {
    uint8_t header[kModelFileHeader];
    if (!file.ReadExact(header, sizeof(header)) || !file.Seek(0, 0)) return false;
    opened(static_cast<size_t>(size), header[3]);
  }
  // Viewed where it lies, the file is not copied; a protected form is
  // decoded from the view into bytes of its own (DecodeModelFile).
  if (auto view = file.ViewWhole(); view != nullptr && view->Size() == static_cast<size_t>(size)) {
    data.view = std::move(view);
    data.size = static_cast<size_t>(size);
    return true;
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
  const uint8_t version = file[3];
  if (!IsProtectedModelVersion(version)) {
    range.offset = kModelFileHeader;
    range.bound = data.size;
    return true;
  }
  // The same checks and bytes as DecodeModelBody's in place, written into
  // the body's own bytes instead.
  const int32_t n = ReadInt32(file + kModelFileHeader);
  const int32_t least = version == kModelVersionCipher ? kCipherContainerHeader : 0;
  if (n < least || static_cast<size_t>(n) > data.size - kModelProtectedHeader) {
    data.view.reset();
    data.size = 0;
    return false;
  }
  const uint8_t* stored = file + kModelProtectedHeader;
  const size_t body = static_cast<size_t>(n - least);
  data.bytes = std::make_unique_for_overwrite<uint8_t[]>(std::max<size_t>(body, 1));
  switch (version) {
    case kModelVersionScrambleA:
      UnscrambleModelA(stored, data.bytes.get(), body);
      break;
    case kModelVersionScrambleB:
      UnscrambleModelB(stored, data.bytes.get(), body);
      break;
    default:
      GetDataFileCipher().DecryptModelFrom(stored, n, data.bytes.get());
      break;
  }
  data.view.reset();
  data.size = body;
  range.offset = 0;
  range.bound = body;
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
