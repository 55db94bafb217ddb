// The saved logins the login window offers: up to ten accounts with their
// passwords, in insertion order, kept in the per-user registry store
// ("Accounts" and one "Pass_" + account value per saved password, which
// holds only the protected form of the password).
#pragma once

#include <string>
#include <vector>

namespace qx::scenes {

inline constexpr int kMaxSavedLogins = 10;
inline constexpr char kSavedLoginKey[] = "Software\\Halvor\\ZA2\\Access";

struct SavedLogin {
  std::string account;
  std::string password;  // in memory only; empty when none is kept
};

class SavedAccountList {
 public:
  ~SavedAccountList();

  const std::vector<SavedLogin>& GetEntries() const { return entries_; }
  int Count() const { return static_cast<int>(entries_.size()); }
  // Load, then DeleteOrphanPasswords; true when the list is not empty.
  bool Reload();
  // Replaces the list with what the store holds (at most ten).
  void Load();
  void Save(bool writePasswords);
  // Adds or updates one account and saves; an eleventh account is ignored.
  void Add(const std::string& account, const std::string& password, bool keepPassword);
  // Removes the first entry of the account, deletes its password value and saves.
  void Remove(const std::string& account);
  void DeleteOrphanPasswords();
  // Empties the list in memory, wiping the passwords.
  void Clear();

  // A login waiting for the game server's answer: only an accepted login is
  // added, so a mistyped password never replaces a good one. A new hold
  // replaces (and wipes) the one before.
  void HoldUntilAnswer(const std::string& account, const std::string& password);
  // Adds the held login when accepted; drops it either way.
  void AnswerHeld(bool accepted);
  bool HasHeld() const { return !held_.account.empty(); }

 private:
  std::vector<SavedLogin> entries_;
  SavedLogin held_;
};

// The process-wide list.
SavedAccountList& GetSavedAccounts();

}  // namespace qx::scenes
