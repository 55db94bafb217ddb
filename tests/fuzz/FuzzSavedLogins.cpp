// The saved logins from an arbitrary registry file: the reload keeps at most
// ten accounts, none empty, and a password only where a blob of that account
// opened under the key; the password values left afterwards all belong to
// listed accounts. The key file is made once for the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/RegistryStore.h"
#include "platform/UserSecretKey.h"
#include "scenes/SavedAccountList.h"
#include "scenes/login/PasswordProtection.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"

QX_FUZZ_TARGET(FuzzSavedLogins)(const uint8_t* data, size_t size) {
  const std::filesystem::path file = qx::fuzz::EnterFuzzFolder() / "saved" / "registry.ini";
  std::error_code ignored;
  std::filesystem::remove(file.string() + ".bad", ignored);
  qx::fuzz::WriteFuzzFile(file, data, size);
  qx::client::platform::RegistryStore& store = qx::client::platform::GetRegistry();
  store.SetFilePath(file.string());  // read afresh from the new bytes

  qx::scenes::SavedAccountList list;
  list.Reload();
  if (list.Count() > qx::scenes::kMaxSavedLogins) std::abort();
  qx::client::platform::UserSecretKey key{};
  if (!qx::client::platform::LoadOrCreateUserSecretKey(qx::client::platform::UserSecretKeyPath(), key)) std::abort();
  std::set<std::string> accounts;
  for (const qx::scenes::SavedLogin& entry : list.GetEntries()) {
    if (entry.account.empty()) std::abort();
    accounts.insert(entry.account);
    if (entry.password.empty()) continue;
    std::vector<uint8_t> blob;
    std::string opened;
    if (!store.ReadBinary(qx::scenes::kSavedLoginKey, "Pass_" + entry.account, blob) ||
        !qx::scenes::UnprotectPassword(key, entry.account, blob, opened) || opened != entry.password)
      std::abort();
  }
  for (const std::string& name : store.ValueNames(qx::scenes::kSavedLoginKey))
    if (name.rfind("Pass_", 0) == 0 && accounts.count(name.substr(5)) == 0) std::abort();
  list.Clear();
  return 0;
}
