/*
 * Decodes the model catalog from a byte buffer and accepts it as a whole or not at all.
 * ParseModelCatalog checks the header, the exact size and the hash before it reads the first
 * record, then ReadCatalogRecord decodes and validates one record at a time from the same
 * advancing reader. Records gather in a local map that replaces the caller's only at the end.
 */
#include "assets/ModelCatalog.h"

#include <cmath>
#include <cstring>

#include "platform/ByteReader.h"

namespace qx::assets {

namespace {

constexpr uint32_t kMaxItemKey = 8191;  // keys are below it
constexpr uint32_t kMaxReserved = 32768;
constexpr float kMaxDisplayMagnitude = 100000.0f;

bool IsLetterOrDigit(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The NUL-terminated text of a fixed field; false when the field has no NUL.
bool FieldText(const uint8_t* field, size_t size, std::string& out) {
  // The search stops at the field's end, so an unterminated field is refused rather than read
  // past.
  const void* end = std::memchr(field, 0, size);
  if (!end) return false;
  out.assign(reinterpret_cast<const char*>(field), static_cast<const uint8_t*>(end) - field);
  return true;
}

bool EndsWith(const std::string& text, const char* suffix) {
  // The length test must come first, since text.size() - n would wrap around for a shorter text.
  const size_t n = std::strlen(suffix);
  return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

bool IsValidFolder(const std::string& folder) {
  const size_t prefixLength = std::strlen(kModelCatalogFolderPrefix);
  // Requires at least one character after the prefix. Together with the character list, which has
  // no dot, slash or colon, this keeps the path relative and below the prefix.
  if (folder.size() < prefixLength + 1 || folder.find("..") != std::string::npos) return false;
  if (folder.compare(0, prefixLength, kModelCatalogFolderPrefix) != 0 || folder.back() != '\\') return false;
  for (char ch : folder) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (!IsLetterOrDigit(c) && c != '_' && c != '-' && c != '\\') return false;
  }
  return true;
}

bool IsValidFileName(const std::string& name) {
  // Five characters means one before \".bmd\", and the match is case-sensitive. Backslashes are
  // not allowed, so the name cannot add a folder.
  if (name.size() < 5 || name.find("..") != std::string::npos || !EndsWith(name, ".bmd")) return false;
  for (char ch : name) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (!IsLetterOrDigit(c) && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

// The fields must be read in file order and add up to the record size: 4 + 4 + 96 + 64 + 4 + 4 + 7
// * 4 = 204 bytes. A failure may leave the record partly filled, so callers must discard it.
bool ReadCatalogRecord(client::ByteReader& reader, ModelCatalogRecord& record) {
  uint8_t folder[kModelCatalogFolderSize];
  uint8_t fileName[kModelCatalogFileNameSize];
  uint32_t maskLow = 0, maskHigh = 0;
  if (!reader.U32(record.ItemKey) || !reader.U32(record.Reserved) || !reader.Bytes(folder, sizeof folder) ||
      !reader.Bytes(fileName, sizeof fileName) || !reader.U32(maskLow) || !reader.U32(maskHigh))
    return false;
  for (float& value : record.DisplayParams)
    if (!reader.F32(value)) return false;
  // The low word comes first in the file. The high word is widened before the shift, because
  // shifting a 32-bit value by 32 is undefined.
  record.AdditiveMask = (static_cast<uint64_t>(maskHigh) << 32) | maskLow;

  if (record.ItemKey >= kMaxItemKey || record.Reserved >= kMaxReserved) return false;
  if (!FieldText(folder, sizeof folder, record.Folder) || !IsValidFolder(record.Folder)) return false;
  if (!FieldText(fileName, sizeof fileName, record.FileName) || !IsValidFileName(record.FileName)) return false;
  for (float value : record.DisplayParams)
    if (!std::isfinite(value) || std::fabs(value) > kMaxDisplayMagnitude) return false;
  const float presence = record.DisplayParams[kModelCatalogDisplayParams - 1];
  return presence >= 0.0f && presence <= 1.0f;
}

}  // namespace

// Unsigned overflow wraps modulo 2^32, as the hash needs. Empty input returns the starting value.
uint32_t ModelCatalogHash(const uint8_t* data, size_t size) {
  uint32_t hash = 0x811C9DC5u;
  for (size_t i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= 16777619u;
  }
  return hash;
}

bool ParseModelCatalog(const std::vector<uint8_t>& bytes, ModelCatalog& out) {
  if (bytes.size() < kModelCatalogHeaderSize || bytes.size() > kMaxModelCatalogSize) return false;
  client::ByteReader reader(bytes);
  char magic[8];
  uint32_t version = 0, count = 0, hash = 0;
  if (!reader.Bytes(magic, sizeof magic) || !reader.U32(version) || !reader.U32(count) || !reader.U32(hash))
    return false;
  if (std::memcmp(magic, kModelCatalogMagic, sizeof magic) != 0 || version != kModelCatalogVersion) return false;
  // The count is bounded before it enters the size calculation below.
  if (count > kMaxModelCatalogRecords) return false;
  // The size must match exactly, so trailing bytes are refused too: two records need 20 + 2 * 204
  // = 428 bytes.
  if (bytes.size() != kModelCatalogHeaderSize + kModelCatalogRecordSize * count) return false;
  if (hash != ModelCatalogHash(bytes.data() + kModelCatalogHeaderSize, bytes.size() - kModelCatalogHeaderSize))
    return false;

  ModelCatalog catalog;
  for (uint32_t i = 0; i < count; ++i) {
    ModelCatalogRecord record;
    if (!ReadCatalogRecord(reader, record)) return false;
    // emplace does not overwrite, so a repeated key shows up as a failed insertion and rejects the
    // file.
    if (!catalog.emplace(record.ItemKey, std::move(record)).second) return false;
  }
  // The first write to out, reached after the last record has passed.
  out = std::move(catalog);
  return true;
}

}  // namespace qx::assets
