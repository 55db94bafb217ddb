// A disk file's status: a plain file's size and change time, a folder's
// kind, and no status for a path that is not there.
#include "platform/DiskFileStatus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "tests/support/TempGameFolder.h"

namespace qx::client::platform {
namespace {
namespace fs = std::filesystem;

TEST(DiskFileStatusTest, ReadsKindSizeAndChangeTimeAndLeavesAMissingPathAlone) {
  test::TempGameFolder folder;
  folder.WriteText("Data/Custom/config.json", "{\"a\": 1}");
  // A change time with nanoseconds, which a same-second edit shows by.
  const auto when = fs::file_time_type(std::chrono::seconds(1700000000) + std::chrono::nanoseconds(123456789));
  fs::last_write_time(folder.PathOf("Data/Custom/config.json"), when);

  DiskFileStatus file;
  ASSERT_TRUE(ReadDiskFileStatus(folder.PathOf("Data/Custom/config.json"), file));
  EXPECT_FALSE(file.directory);
  EXPECT_EQ(file.size, 8);
  const auto since = std::chrono::file_clock::to_sys(when).time_since_epoch();
  EXPECT_EQ(file.modifiedSeconds, std::chrono::duration_cast<std::chrono::seconds>(since).count());
  EXPECT_EQ(file.modifiedNanoseconds, 123456789);

  DiskFileStatus dir;
  ASSERT_TRUE(ReadDiskFileStatus(folder.PathOf("Data/Custom"), dir));
  EXPECT_TRUE(dir.directory);

  DiskFileStatus missing;
  missing.size = 42;
  EXPECT_FALSE(ReadDiskFileStatus(folder.PathOf("Data/None.json"), missing));
  EXPECT_EQ(missing.size, 42) << "a failed read leaves the status as it was";
}

}  // namespace
}  // namespace qx::client::platform
