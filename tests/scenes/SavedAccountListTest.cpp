/*
 * Runs the saved-login list against a temporary registry file and checks both sides of each
 * change: the entries in memory and the values under kSavedLoginKey. The store holds the account
 * names in order in "Accounts" and each password as a protected blob in its own "Pass_" value. The
 * tests often write to the store directly, as if another program had changed it, and then call
 * Reload to see what the list accepts, drops or deletes. The last test calls the password
 * functions on their own, with a key built in memory.
 */
#include "scenes/SavedAccountList.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/RegistryStore.h"
#include "platform/UserSecretKey.h"
#include "scenes/login/PasswordProtection.h"
#include "platform/ClientLogFile.h"
#include "tests/support/ScopedFileSizeLimit.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TempRegistry.h"

namespace qx::scenes {
namespace saved_accounts_test {

using client::platform::GetRegistry;

class SavedAccountListTest : public ::testing::Test {
 protected:
  SavedAccountListTest() { list.Clear(); }
  // The body runs before the members are destroyed, so Clear still works on the temporary
  // registry. Removing the key file keeps one test's key from opening blobs in the next.
  ~SavedAccountListTest() override {
    list.Clear();
    std::remove(client::platform::UserSecretKeyPath().c_str());
  }
  // The read itself must succeed, so a missing "Accounts" value fails the test, while a stored
  // list without names passes and returns an empty vector.
  static std::vector<std::string> StoredAccounts() {
    std::vector<std::string> names;
    EXPECT_TRUE(GetRegistry().ReadMultiString(kSavedLoginKey, "Accounts", names));
    return names;
  }
  // Looks only at whether the value can be read, not whether it opens, so planted bytes such as
  // {1, 2, 3} count as present.
  static bool HasPasswordValue(const std::string& account) {
    std::vector<uint8_t> blob;
    return GetRegistry().ReadBinary(kSavedLoginKey, "Pass_" + account, blob);
  }
  // Reads raw bytes, so two results can be compared to prove that a file did not change. A file
  // that cannot be opened gives an empty string.
  static std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> Accounts() const {
    std::vector<std::string> out;
    for (const SavedLogin& entry : list.GetEntries()) out.push_back(entry.account);
    return out;
  }

  // Declared before the list, so the temporary registry exists before the list is built and
  // outlives it.
  test::TempRegistry registry;
  SavedAccountList list;
};

TEST_F(SavedAccountListTest, AddedLoginsComeBackInOrderWithTheirPasswordsAndNoPasswordInClear) {
  list.Add("alice", "s3cret-one", true);
  list.Add("bob", "hunter22", true);
  list.Add("alice", "s3cret-two", true);  // updates in place
  EXPECT_EQ(StoredAccounts(), (std::vector<std::string>{"alice", "bob"}));
  const std::string file = FileText(registry.Path());
  // The common start of both of alice's passwords, so one search covers the replaced one and the
  // current one.
  EXPECT_EQ(file.find("s3cret"), std::string::npos);
  EXPECT_EQ(file.find("hunter22"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat(client::platform::UserSecretKeyPath().c_str(), &info), 0);
  // The mask drops the file type bits; what remains must be read and write for the owner and
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // A second list has none of the first one's entries, so what it returns must have come from the
  // store and been opened with the saved key.
  SavedAccountList again;
  EXPECT_TRUE(again.Reload());
  ASSERT_EQ(again.Count(), 2);
  EXPECT_EQ(again.GetEntries()[0].account, "alice");
  EXPECT_EQ(again.GetEntries()[0].password, "s3cret-two");
  EXPECT_EQ(again.GetEntries()[1].password, "hunter22");
}

TEST_F(SavedAccountListTest, TwelveNamesLoadTheFirstTenAndTheReloadDeletesTheRestsPasswords) {
  std::vector<std::string> names;
  for (int i = 1; i <= 12; ++i) names.push_back("acc" + std::to_string(i));
  for (const std::string& name : names) list.Add(name, "pw-" + name, true);  // the last two are refused
  EXPECT_EQ(list.Count(), 10);
  EXPECT_EQ(StoredAccounts().size(), 10u);
  // Put 12 names and two extra password values into the store, as another client might.
  GetRegistry().WriteMultiString(kSavedLoginKey, "Accounts", names);
  GetRegistry().WriteBinary(kSavedLoginKey, "Pass_acc11", {1, 2, 3});
  GetRegistry().WriteBinary(kSavedLoginKey, "Pass_acc12", {1, 2, 3});
  EXPECT_TRUE(list.Reload());
  EXPECT_EQ(list.Count(), 10);
  EXPECT_FALSE(HasPasswordValue("acc11"));
  EXPECT_FALSE(HasPasswordValue("acc12"));
  EXPECT_TRUE(HasPasswordValue("acc10"));
  // The store still has the twelve names written above; saving replaces them with the ten that
  // were loaded.
  list.Save(false);
  EXPECT_EQ(StoredAccounts().size(), 10u);
}

TEST_F(SavedAccountListTest, OrphanPasswordValuesGoButOtherNamesStay) {
  list.Add("carol", "pw", true);
  GetRegistry().WriteBinary(kSavedLoginKey, "Pass_ghost", {9});
  // A bare prefix counts as the password of an account with an empty name, which is never in the
  // list, so it goes too.
  GetRegistry().WriteBinary(kSavedLoginKey, "Pass_", {9});
  GetRegistry().WriteString(kSavedLoginKey, "Other", "kept");
  list.Reload();
  EXPECT_FALSE(HasPasswordValue("ghost"));
  EXPECT_FALSE(HasPasswordValue(""));
  EXPECT_TRUE(HasPasswordValue("carol"));
  std::string other;
  EXPECT_TRUE(GetRegistry().ReadString(kSavedLoginKey, "Other", other));
}

TEST_F(SavedAccountListTest, ABlobThatDoesNotOpenGivesAnEmptyPasswordAndKeepsTheAccount) {
  list.Add("dave", "pw-dave", true);
  list.Add("erin", "pw-erin", true);
  std::vector<uint8_t> blob;
  ASSERT_TRUE(GetRegistry().ReadBinary(kSavedLoginKey, "Pass_dave", blob));
  blob.back() ^= 1;  // damaged tag
  GetRegistry().WriteBinary(kSavedLoginKey, "Pass_dave", blob);
  std::vector<uint8_t> erins;
  ASSERT_TRUE(GetRegistry().ReadBinary(kSavedLoginKey, "Pass_erin", erins));
  GetRegistry().WriteBinary(kSavedLoginKey, "Pass_dave", erins);  // another account's blob does not open either
  list.Reload();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetEntries()[0].password, "");
  EXPECT_EQ(list.GetEntries()[1].password, "pw-erin");

  // Another user's key opens nothing.
  std::remove(client::platform::UserSecretKeyPath().c_str());
  // Erin's blob is unchanged and opened a moment ago; only the key differs now.
  list.Reload();
  EXPECT_EQ(list.GetEntries()[1].password, "");
}

TEST_F(SavedAccountListTest, RemovingTheLastAccountStoresAnEmptyListAndDeletesItsPassword) {
  list.Add("frank", "pw", true);
  list.Remove("frank");
  // StoredAccounts also requires the value to exist, so the last removal must write an empty list
  // rather than leave the names value out.
  EXPECT_TRUE(StoredAccounts().empty());
  EXPECT_FALSE(HasPasswordValue("frank"));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.Reload());
}

TEST_F(SavedAccountListTest, AnEmptyPasswordUpdateKeepsTheOldValueAndADuplicateRemovesOnlyTheFirst) {
  list.Add("gail", "pw", true);
  list.Add("gail", "", true);
  // Memory and store differ here: the entry has lost its password, but the stored blob remains and
  // a reload brings "pw" back.
  EXPECT_EQ(list.GetEntries()[0].password, "");
  EXPECT_TRUE(HasPasswordValue("gail")) << "an empty password writes and deletes nothing";

  GetRegistry().WriteMultiString(kSavedLoginKey, "Accounts", {"gail", "hank", "gail"});
  list.Reload();
  ASSERT_EQ(list.Count(), 3);
  // Both entries named gail read the same "Pass_gail" value, so the duplicate at index 2 has the
  // password as well.
  EXPECT_EQ(list.GetEntries()[2].password, "pw");
  list.Remove("gail");
  EXPECT_EQ(Accounts(), (std::vector<std::string>{"hank", "gail"}));
  EXPECT_TRUE(HasPasswordValue("gail")) << "written again from the remaining entry";
  // An empty account name is refused, so the count stays at two.
  list.Add("", "x", true);
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(SavedAccountListTest, AFailedWriteKeepsTheSavedFileAndSaysSo) {
  // Enough saved logins that the file is longer than the log's lines.
  for (int i = 0; i < kMaxSavedLogins - 1; ++i) list.Add("ivy-" + std::to_string(i) + std::string(30, 'i'), "pw", true);
  const std::string before = FileText(registry.Path());
  // Shows that the snapshot holds real content, so the comparison after the failed write means
  // something.
  ASSERT_NE(before.find("ivy"), std::string::npos);
  const test::TempGameFolder logFolder;
  ClientLogOpen(logFolder.PathOf("QxError.log").c_str());
  {
    // The disk fills: the new file, longer by a long name and its password, stops short.
    const test::ScopedFileSizeLimit full(before.size() + 40);
    ASSERT_TRUE(full.Active());
    // The loop left one place free, so this entry is not refused for a full list and the write is
    // attempted.
    list.Add(std::string(60, 'j'), "pw-long", true);
  }
  ClientLogClose();
  EXPECT_EQ(FileText(registry.Path()), before) << "the saved logins stay as they were";
  const std::string log = logFolder.ReadText("QxError.log");
  EXPECT_NE(log.find("[SavedLogins] the saved logins could not be written to " + registry.Path()), std::string::npos)
      << log;
  // The first and last positions are equal when the text does not occur more than once.
  EXPECT_EQ(log.find("[SavedLogins] the password of"), log.rfind("[SavedLogins] the password of"))
      << "one line for the passwords, not one for each:\n" << log;
}

TEST(PasswordProtectionTest, BlobsAreBoundToTheirKeyAndAccount) {
  client::platform::UserSecretKey key{};
  key[0] = 7;
  const std::vector<uint8_t> blob = ProtectPassword(key, "ivan", "open sesame");
  // A blob is 28 bytes longer than its password: the 11 characters of "open sesame" give 39.
  ASSERT_EQ(blob.size(), 12u + 11u + 16u);
  std::string out;
  EXPECT_TRUE(UnprotectPassword(key, "ivan", blob, out));
  EXPECT_EQ(out, "open sesame");
  EXPECT_FALSE(UnprotectPassword(key, "Ivan", blob, out));
  // The variable still held "open sesame" from the successful call, so a failed one must clear it.
  EXPECT_EQ(out, "");
  client::platform::UserSecretKey other = key;
  other[31] = 1;
  EXPECT_FALSE(UnprotectPassword(other, "ivan", blob, out));
  // Ten bytes are fewer than the 28 that even an empty password needs, so the blob is refused for
  // its length.
  EXPECT_FALSE(UnprotectPassword(key, "ivan", std::vector<uint8_t>(10, 0), out));
  EXPECT_NE(ProtectPassword(key, "ivan", "open sesame"), blob) << "a fresh nonce each time";
}

}  // namespace saved_accounts_test
}  // namespace qx::scenes
