#include "app/DataFileFault.h"

#include <memory>

#include "platform/DataFileSystem.h"

namespace qx::client {

DataFileFault FindDataFileFault(const std::string& path) {
  data::IDataFileSystem& files = data::GetDataFileSystem();
  if (!files.Exists(path)) return DataFileFault::kMissing;
  const std::unique_ptr<data::IDataFile> file = files.Open(path);
  if (file != nullptr && file->Size() == 0) return DataFileFault::kEmpty;
  return DataFileFault::kDamaged;
}

std::string DataFileFaultText(DataFileFault fault, bool capital) {
  std::string text;
  switch (fault) {
    case DataFileFault::kMissing: text = "arquivo não encontrado"; break;
    case DataFileFault::kEmpty: text = "arquivo vazio"; break;
    case DataFileFault::kDamaged: text = "arquivo corrompido"; break;
  }
  if (capital) text[0] = 'A';
  return text;
}

}  // namespace qx::client
