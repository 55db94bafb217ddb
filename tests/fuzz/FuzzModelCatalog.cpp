// Model catalog files: any bytes, raw or sealed under a matching header so the
// record checks are reached, are accepted or refused whole without a crash,
// and an accepted catalog holds only records that pass the checks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "assets/ModelCatalog.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/ModelCatalogWriter.h"

namespace {

void CheckCatalogFile(const std::vector<uint8_t>& file) {
  qx::assets::ModelCatalog catalog;
  catalog[9999].ItemKey = 9999;  // must survive a refusal
  if (!qx::assets::ParseModelCatalog(file, catalog)) {
    if (catalog.size() != 1 || catalog.count(9999) != 1) std::abort();
    return;
  }
  for (const auto& [key, record] : catalog) {
    if (key >= 8191 || record.ItemKey != key || record.Folder.rfind("Custom\\Talven21\\", 0) != 0) std::abort();
    if (record.FileName.size() < 5 || record.FileName.find("..") != std::string::npos) std::abort();
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzModelCatalog)(const uint8_t* data, size_t size) {
  std::vector<uint8_t> raw(data, data + size);
  CheckCatalogFile(raw);
  // Whole records of the input under a correct header.
  std::vector<uint8_t> records(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(size - size % 204));
  CheckCatalogFile(qx::test::SealModelCatalog(records, static_cast<uint32_t>(records.size() / 204)));
  // One well-formed record with input bytes written over its folder and name.
  qx::test::ModelCatalogEntry entry;
  entry.itemKey = size % 8191;
  entry.folder = "Custom\\Talven21\\" + std::string(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(size / 2));
  entry.fileName = std::string(raw.begin() + static_cast<std::ptrdiff_t>(size / 2), raw.end()) + ".bmd";
  CheckCatalogFile(qx::test::WriteModelCatalog({entry}));
  return 0;
}
