/*
 * Keeps a short list of logins in memory and mirrors it to the registry store, names in one value
 * and each protected password in its own. Reload fills the list at the start; Add and Remove
 * change it and save at once. A login that waits for the server's answer stays apart in held_ and
 * reaches the list and the store only through AnswerHeld(true). Plain passwords are wiped before
 * their strings are dropped or replaced.
 */
#include "scenes/SavedAccountList.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "platform/ClientLogWrite.h"
#include "platform/RegistryStore.h"
#include "platform/UserSecretKey.h"
#include "scenes/login/PasswordProtection.h"

namespace qx::scenes {

namespace {

constexpr char kAccountsValue[] = "Accounts";
constexpr char kPasswordPrefix[] = "Pass_";

client::platform::RegistryStore& Store() { return client::platform::GetRegistry(); }

bool SecretKey(client::platform::UserSecretKey& key) {
  return client::platform::LoadOrCreateUserSecretKey(client::platform::UserSecretKeyPath(), key);
}

// The writes go through a volatile pointer because the compiler could otherwise drop them as dead
// stores to a key that is not read again.
void WipeKey(client::platform::UserSecretKey& key) {
  volatile uint8_t* bytes = key.data();
  for (size_t i = 0; i < key.size(); ++i) bytes[i] = 0;
}

}  // namespace

SavedAccountList& GetSavedAccounts() {
  static SavedAccountList list;
  return list;
}

// Answering with false only wipes the held login, so destruction never writes to the store.
SavedAccountList::~SavedAccountList() {
  Clear();
  AnswerHeld(false);
}

void SavedAccountList::Clear() {
  for (SavedLogin& entry : entries_) WipeString(entry.password);
  entries_.clear();
}

bool SavedAccountList::Reload() {
  Clear();
  Load();
  DeleteOrphanPasswords();
  return !entries_.empty();
}

void SavedAccountList::Load() {
  Clear();
  std::vector<std::string> names;
  if (!Store().ReadMultiString(kSavedLoginKey, kAccountsValue, names)) {
    ClientLogWrite("[SavedLogins] no saved login in %s\r\n", Store().FilePath().c_str());
    return;
  }
  client::platform::UserSecretKey key{};
  const bool haveKey = SecretKey(key);
  for (const std::string& name : names) {
    // Counts the entries taken so far; names after the tenth are left out of the list.
    if (static_cast<int>(entries_.size()) >= kMaxSavedLogins) break;
    SavedLogin entry;
    entry.account = name;
    std::vector<uint8_t> blob;
    // Without a key or a stored value the account is still listed, with an empty password, so the
    // login view can offer the name alone.
    if (haveKey && Store().ReadBinary(kSavedLoginKey, kPasswordPrefix + name, blob) && !blob.empty())
      UnprotectPassword(key, name, blob, entry.password);
    entries_.push_back(std::move(entry));
  }
  WipeKey(key);
  // What a start found is what its login view offers: the line tells a list
  // the file did not give apart from one the view lost.
  ClientLogWrite("[SavedLogins] %d saved login(s) read from %s\r\n", static_cast<int>(entries_.size()),
                 Store().FilePath().c_str());
}

// With writePasswords false only the names are written and the stored password values stay as they
// are. With true the password of every entry that has one is protected and written again, not just
// that of a changed entry.
void SavedAccountList::Save(bool writePasswords) {
  std::vector<std::string> names;
  for (size_t i = 0; i < entries_.size() && i < static_cast<size_t>(kMaxSavedLogins); ++i)
    if (!entries_[i].account.empty()) names.push_back(entries_[i].account);
  // The store writes the whole file anew each time: on a failure the file
  // keeps the list it held, and the line says so.
  Store().CreateFolders();
  if (!Store().WriteMultiString(kSavedLoginKey, kAccountsValue, names))
    ClientLogWrite("[SavedLogins] the saved logins could not be written to %s (%s): it keeps the old list\r\n",
                   Store().FilePath().c_str(), std::strerror(errno));
  if (!writePasswords) return;
  client::platform::UserSecretKey key{};
  if (!SecretKey(key)) {
    ClientLogWrite("[SavedLogins] no key to keep passwords with (%s): no password saved\r\n",
                   client::platform::UserSecretKeyPath().c_str());
    return;
  }
  for (const SavedLogin& entry : entries_) {
    // An entry without a password in memory is skipped rather than cleared, so a stored value that
    // Load could not turn back into a password survives this save.
    if (entry.account.empty() || entry.password.empty()) continue;
    const std::vector<uint8_t> blob = ProtectPassword(key, entry.account, entry.password);
    if (!blob.empty() && !Store().WriteBinary(kSavedLoginKey, kPasswordPrefix + entry.account, blob)) {
      // Each write rewrites the whole file: the next ones would fail alike.
      ClientLogWrite("[SavedLogins] the password of %s could not be written to %s (%s)\r\n", entry.account.c_str(),
                     Store().FilePath().c_str(), std::strerror(errno));
      break;
    }
  }
  WipeKey(key);
}

// For a known account keepPassword false changes nothing in the entry: the password it already had
// stays in memory and in the store. For a new account it means an entry with an empty password.
void SavedAccountList::Add(const std::string& account, const std::string& password, bool keepPassword) {
  if (account.empty()) return;
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const SavedLogin& entry) { return entry.account == account; });
  if (found != entries_.end()) {
    if (keepPassword) {
      WipeString(found->password);
      found->password = password;
    }
  } else {
    if (static_cast<int>(entries_.size()) >= kMaxSavedLogins) return;
    entries_.push_back({account, keepPassword ? password : std::string()});
  }
  Save(keepPassword);
}

void SavedAccountList::Remove(const std::string& account) {
  if (account.empty()) return;
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const SavedLogin& entry) { return entry.account == account; });
  if (found != entries_.end()) {
    WipeString(found->password);
    entries_.erase(found);
  }
  // Save writes password values but deletes none, so the removed account's value has to go here.
  // This also runs when the account was not in the list.
  Store().DeleteValue(kSavedLoginKey, kPasswordPrefix + account);
  Save(true);
}

// The list in memory decides what is an orphan, so it has to be loaded first: with an empty list
// every password value is deleted. For example "Pass_bob" stays only while an entry named "bob"
// exists.
void SavedAccountList::DeleteOrphanPasswords() {
  std::set<std::string> accounts;
  for (const SavedLogin& entry : entries_) accounts.insert(entry.account);
  // Every name is collected before the first deletion.
  std::vector<std::string> orphans;
  for (const std::string& name : Store().ValueNames(kSavedLoginKey))
    if (name.size() >= 5 && name.compare(0, 5, kPasswordPrefix) == 0 && accounts.count(name.substr(5)) == 0)
      orphans.push_back(name);
  for (const std::string& name : orphans) Store().DeleteValue(kSavedLoginKey, name);
}

void SavedAccountList::HoldUntilAnswer(const std::string& account, const std::string& password) {
  // Wipes the password of an earlier hold before the assignment below overwrites it.
  AnswerHeld(false);
  held_.account = account;
  held_.password = password;
}

void SavedAccountList::AnswerHeld(bool accepted) {
  // An empty account means nothing is held, so a second answer to the same login adds nothing.
  if (accepted && !held_.account.empty()) Add(held_.account, held_.password, true);
  WipeString(held_.password);
  held_.account.clear();
}

}  // namespace qx::scenes
