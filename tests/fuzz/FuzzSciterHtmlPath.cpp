// Document paths of script HTML windows from arbitrary bytes, resolved in a
// small game folder whose document folder holds a symlink leading out: a
// resolved path always lies under Data/Lua/html.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "html/SciterHost.h"
#include "platform/TextConversion.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

std::filesystem::path g_documentRoot;

void SetUpFolder() {
  const std::filesystem::path& root = qx::fuzz::EnterFuzzFolder();
  const uint8_t byte = 0;
  qx::fuzz::WriteFuzzFile(root / "Data" / "Lua" / "html" / "ui" / "main.html", &byte, 1);
  qx::fuzz::WriteFuzzFile(root / "Outside" / "index.html", &byte, 1);
  std::error_code error;
  std::filesystem::create_directory_symlink(root / "Outside", root / "Data" / "Lua" / "html" / "out", error);
  g_documentRoot = std::filesystem::weakly_canonical(root / "Data" / "Lua" / "html");
}

void CheckInside(const std::string& path) {
  std::u16string resolved;
  if (!qx::html::CSciterHost::ResolveHtmlPath(path, resolved)) return;
  std::error_code error;
  const std::filesystem::path file =
      std::filesystem::weakly_canonical(std::filesystem::path(qx::client::platform::WideToUtf8(resolved)), error);
  // An accepted path is one the host could follow to its end.
  if (error) std::abort();
  auto f = file.begin();
  for (auto r = g_documentRoot.begin(); r != g_documentRoot.end(); ++r, ++f) {
    if (f == file.end() || *f != *r) std::abort();
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzSciterHtmlPath)(const uint8_t* data, size_t size) {
  static const bool ready = (SetUpFolder(), true);
  (void)ready;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckInside(bytes);
  CheckInside("ui/" + bytes);
  CheckInside("OUT/" + bytes);
  return 0;
}
