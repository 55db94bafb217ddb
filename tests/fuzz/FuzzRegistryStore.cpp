// The per-user registry file from arbitrary bytes: every read answers or
// refuses without a crash, and a value written into the damaged file reads
// back as written (also from a fresh read of the rewritten file), with the
// values read before it unchanged. A damaged file is moved aside first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/RegistryStore.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using qx::client::platform::RegistryStore;

constexpr const char* kKeys[] = {"SOFTWARE\\Halvor\\Za2\\Config", "Access", "Config", ""};
constexpr const char* kNames[] = {"VolumeLevel", "ID", "RenderState", "Password", "Mode", ""};

}  // namespace

QX_FUZZ_TARGET(FuzzRegistryStore)(const uint8_t* data, size_t size) {
  const std::filesystem::path file = qx::fuzz::EnterFuzzFolder() / "registry.ini";
  std::error_code ignored;
  std::filesystem::remove(file.string() + ".bad", ignored);
  qx::fuzz::WriteFuzzFile(file, data, size);
  RegistryStore store(file.string());

  uint32_t dword = 0;
  std::string text;
  std::vector<uint8_t> bytes;
  for (const char* key : kKeys) {
    for (const std::string& name : store.ValueNames(key)) {
      store.ReadDword(key, name, dword);
      store.ReadString(key, name, text);
      store.ReadBinary(key, name, bytes);
    }
  }
  const bool hadAccount = store.ReadString("Config", "ID", text);
  const std::string account = text;

  const uint32_t written = size > 0 ? data[0] * 0x01010101u : 7u;
  if (!store.WriteDword("Config", "VolumeLevel", written)) std::abort();
  if (!store.ReadDword("Config", "VolumeLevel", dword) || dword != written) std::abort();
  std::string after;
  if (hadAccount && (!store.ReadString("Config", "ID", after) || after != account)) std::abort();
  RegistryStore again(file.string());
  if (!again.ReadDword("Config", "VolumeLevel", dword) || dword != written) std::abort();
  return 0;
}
