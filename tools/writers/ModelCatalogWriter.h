// Writes model catalog files ("Data\Local\Talven21Models.bin"): records of
// item key, folder, file name, additive mask and display parameters under the
// header with its record count and FNV-1a hash.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

struct ModelCatalogEntry {
  uint32_t itemKey = 0;
  uint32_t reserved = 0;
  // Written into 96 / 64-byte fields, NUL-padded; a text that fills its
  // field is written without a NUL.
  std::string folder = "Custom\\Talven21\\Items\\";
  std::string fileName = "Item.bmd";
  uint64_t additiveMask = 0;
  std::array<float, 7> display{};
};

// One 204-byte record.
std::vector<uint8_t> WriteModelCatalogRecord(const ModelCatalogEntry& entry);
// The header (magic, version, count, hash of the records) before the records.
std::vector<uint8_t> SealModelCatalog(const std::vector<uint8_t>& records, uint32_t count, uint32_t version = 1);
// A whole catalog file of the entries.
std::vector<uint8_t> WriteModelCatalog(const std::vector<ModelCatalogEntry>& entries);
// FNV-1a, 32 bits, as the header stores it.
uint32_t CatalogFnv1a(const uint8_t* data, size_t size);

}  // namespace qx::test
