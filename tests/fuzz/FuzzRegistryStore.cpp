// A settings file of arbitrary bytes: the store reads it without crashing,
// moves a damaged one aside, and a value written afterwards reads back and
// survives a fresh read of the rewritten file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/RegistryStore.h"

namespace {

using qx::client::platform::RegistryStore;

const char* const kSections[] = {"Config", "Access", "SOFTWARE\\Halvor\\Za2\\Config", "Section"};
const char* const kNames[] = {"Width", "Key", "", "a b", "Token"};

void Fail(const char* what) {
  std::fprintf(stderr, "FuzzRegistryStore: %s\n", what);
  std::abort();
}

// A folder of this run's own, removed when the run ends.
struct RunFolder {
  RunFolder() : path((std::filesystem::temp_directory_path() / ("qx-fuzz-registry-" + std::to_string(getpid()))).string()) {
    std::filesystem::create_directories(path);
  }
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

const std::string& Folder() {
  static const RunFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/registry.ini";
  std::error_code ignored;
  std::filesystem::remove(path + ".bad", ignored);
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, out);
    std::fclose(out);
  }

  RegistryStore store(path);
  for (const char* section : kSections) {
    store.ValueNames(section);
    for (const char* name : kNames) {
      uint32_t dword = 0;
      std::string text;
      std::vector<uint8_t> bytes;
      store.ReadDword(section, name, dword);
      store.ReadString(section, name, text);
      store.ReadBinary(section, name, bytes);
    }
  }
  const uint32_t written = size > 0 ? data[0] * 977u : 7u;
  if (!store.WriteDword("Config", "FuzzWritten", written)) Fail("write failed");
  uint32_t back = 0;
  if (!store.ReadDword("Config", "FuzzWritten", back) || back != written) Fail("written value not read back");
  RegistryStore again(path);
  if (!again.ReadDword("Config", "FuzzWritten", back) || back != written) Fail("written value lost in the file");
  store.DeleteValue("Config", "FuzzWritten");
  return 0;
}
