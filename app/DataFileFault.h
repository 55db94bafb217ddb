// What is wrong with a data file a reader could not use, told from the file
// itself: not there, there but empty, or there with bytes the reader refused.
// Messages name the fault with it, so a player knows whether to restore a
// file or to repair it.
#pragma once

#include <string>

namespace qx::client {

enum class DataFileFault { kMissing, kEmpty, kDamaged };

// Looks the path up through the data file system.
DataFileFault FindDataFileFault(const std::string& path);
// "arquivo não encontrado", "arquivo vazio" or "arquivo corrompido" (UTF-8),
// with a capital first letter when capital is true.
std::string DataFileFaultText(DataFileFault fault, bool capital = false);

}  // namespace qx::client
