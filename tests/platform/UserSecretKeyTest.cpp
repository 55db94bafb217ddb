// The saved-login key file: made whole under a temporary name before it
// takes its own, so a run killed mid-write never leaves a short key, and
// what such a run left is removed before the key is read or made.
#include "platform/UserSecretKey.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::platform {
namespace {

class UserSecretKeyTest : public ::testing::Test {
 protected:
  UserSecretKeyTest() { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  ~UserSecretKeyTest() override { ClientLogClose(); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  std::vector<std::string> KeyFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.PathOf("cfg")))
      names.push_back(entry.path().filename());
    return names;
  }

  qx::test::TempGameFolder folder_;
  const std::string path_ = folder_.PathOf("cfg/registry.key");
};

TEST_F(UserSecretKeyTest, AKilledWritesLeftoverGoesAndTheNewKeyIsWholePrivateAndKept) {
  // A run killed between making its temporary file and finishing it.
  folder_.WriteText("cfg/registry.key.tmp-Ab12Cd", "short");
  UserSecretKey made{};
  ASSERT_TRUE(LoadOrCreateUserSecretKey(path_, made));
  EXPECT_EQ(KeyFolder(), std::vector<std::string>{"registry.key"}) << "no temporary file stays";
  EXPECT_NE(Log().find("[SavedLogin] removed " + path_ + ".tmp-Ab12Cd, left by an interrupted write"),
            std::string::npos)
      << Log();
  struct stat info {};
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, 32);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  UserSecretKey read{};
  ASSERT_TRUE(LoadOrCreateUserSecretKey(path_, read));
  EXPECT_EQ(read, made) << "the key made is the key read";
}

TEST_F(UserSecretKeyTest, AShortKeyFileIsRefusedAndNotReplaced) {
  folder_.WriteText("cfg/registry.key", "short");
  UserSecretKey key{};
  EXPECT_FALSE(LoadOrCreateUserSecretKey(path_, key));
  EXPECT_EQ(folder_.ReadText("cfg/registry.key"), "short");
  EXPECT_NE(Log().find("[SavedLogin] key file unreadable or damaged: " + path_), std::string::npos) << Log();
}

}  // namespace
}  // namespace qx::client::platform
