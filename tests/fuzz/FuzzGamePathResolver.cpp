// Game paths from arbitrary bytes, resolved against a small game folder: a
// resolved path never leaves the folder (no absolute path, no ".."
// component), and a path naming an existing file in another letter case or
// with backslashes resolves to that file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/GamePathResolver.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

void SetUpFolder() {
  const std::filesystem::path& root = qx::fuzz::EnterFuzzFolder();
  const uint8_t byte = 0;
  qx::fuzz::WriteFuzzFile(root / "Data" / "Local" / "Connect.msil", &byte, 1);
  qx::fuzz::WriteFuzzFile(root / "Data" / "Custom" / "config.ini", &byte, 1);
  qx::fuzz::WriteFuzzFile(root / "Data" / "custom" / "CONFIG.INI", &byte, 1);
}

void CheckInside(const std::string& gamePath) {
  std::string disk;
  if (!qx::client::data::ResolveGamePath(gamePath, disk)) return;
  const std::filesystem::path resolved(disk);
  if (resolved.is_absolute()) std::abort();
  for (const auto& part : resolved) {
    if (part == "..") std::abort();
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzGamePathResolver)(const uint8_t* data, size_t size) {
  static const bool ready = (SetUpFolder(), true);
  (void)ready;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckInside(bytes);
  CheckInside("Data\\" + bytes);
  CheckInside(".\\Data\\Local\\" + bytes);
  // The bytes before a known file must not change where the file is found.
  std::string disk;
  if (!qx::client::data::ResolveGamePath("data\\LOCAL\\connect.MSIL", disk) || disk != "Data/Local/Connect.msil") {
    std::abort();
  }
  return 0;
}
