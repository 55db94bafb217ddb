/*
 * Turns catalog entries into fixed-size records and puts a header with their hash in front.
 * WriteModelCatalog joins the records and lets SealModelCatalog add the header; called directly,
 * that function takes any count and version, whether or not they fit the records.
 */
#include "tools/writers/ModelCatalogWriter.h"

#include <algorithm>
#include <cstring>

#include "tools/writers/ByteWriter.h"

namespace qx::test {

namespace {

// Fills exactly the given size: "Item.bmd" in 64 bytes gives 8 characters and 56 zeros.
void Field(ByteWriter& out, const std::string& text, size_t size) {
  const size_t n = std::min(text.size(), size);
  out.Bytes(std::string_view(text.data(), n));
  out.Fill(0, size - n);
}

void Float(ByteWriter& out, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  out.U32(bits);
}

}  // namespace

uint32_t CatalogFnv1a(const uint8_t* data, size_t size) {
  // Empty input returns this starting value. The products wrap modulo 2^32, which FNV-1a relies
  // on.
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

std::vector<uint8_t> WriteModelCatalogRecord(const ModelCatalogEntry& entry) {
  ByteWriter out;
  out.U32(entry.itemKey).U32(entry.reserved);
  Field(out, entry.folder, 96);
  Field(out, entry.fileName, 64);
  // The mask is split into two 32-bit words, the low one first.
  out.U32(static_cast<uint32_t>(entry.additiveMask)).U32(static_cast<uint32_t>(entry.additiveMask >> 32));
  for (float value : entry.display) Float(out, value);
  return out.Take();
}

std::vector<uint8_t> SealModelCatalog(const std::vector<uint8_t>& records, uint32_t count, uint32_t version) {
  ByteWriter out;
  // The hash covers the records alone, so another version or count leaves it unchanged.
  out.Bytes("NWT21M01").U32(version).U32(count).U32(CatalogFnv1a(records.data(), records.size()));
  std::vector<uint8_t> file = out.Take();
  file.insert(file.end(), records.begin(), records.end());
  return file;
}

std::vector<uint8_t> WriteModelCatalog(const std::vector<ModelCatalogEntry>& entries) {
  std::vector<uint8_t> records;
  for (const ModelCatalogEntry& entry : entries) {
    const std::vector<uint8_t> record = WriteModelCatalogRecord(entry);
    records.insert(records.end(), record.begin(), record.end());
  }
  return SealModelCatalog(records, static_cast<uint32_t>(entries.size()));
}

}  // namespace qx::test
