// The model catalog file: item keys associated with model files of the custom
// edition folder, checked whole before any of it is used.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qx::assets {

inline constexpr char kModelCatalogPath[] = "Data\\Local\\Talven21Models.bin";
inline constexpr char kModelCatalogMagic[] = "NWT21M01";  // 8 bytes, no terminator in the file
inline constexpr uint32_t kModelCatalogVersion = 1;
inline constexpr uint32_t kMaxModelCatalogRecords = 8190;
inline constexpr size_t kModelCatalogHeaderSize = 20;
inline constexpr size_t kModelCatalogRecordSize = 204;
inline constexpr size_t kMaxModelCatalogSize =
    kModelCatalogHeaderSize + kModelCatalogRecordSize * kMaxModelCatalogRecords;
inline constexpr size_t kModelCatalogFolderSize = 96;
inline constexpr size_t kModelCatalogFileNameSize = 64;
inline constexpr int kModelCatalogDisplayParams = 7;
// Every catalog folder lies below this one (relative to "Data\").
inline constexpr char kModelCatalogFolderPrefix[] = "Custom\\Talven21\\";

struct ModelCatalogRecord {
  uint32_t ItemKey = 0;      // serves model 1304 + key
  uint32_t Reserved = 0;     // checked, no other use
  std::string Folder;        // relative to "Data\", ends with '\'
  std::string FileName;      // ends with ".bmd"
  uint64_t AdditiveMask = 0; // bit n: meshes of texture slot n are additive
  std::array<float, kModelCatalogDisplayParams> DisplayParams{};  // the seventh > 0 marks them present
};

using ModelCatalog = std::map<uint32_t, ModelCatalogRecord>;

// FNV-1a, 32 bits.
uint32_t ModelCatalogHash(const uint8_t* data, size_t size);

// Checks the whole file and collects its records; false (out untouched) at
// the first fault: header, size, hash, an invalid record or a repeated key.
bool ParseModelCatalog(const std::vector<uint8_t>& bytes, ModelCatalog& out);

}  // namespace qx::assets
