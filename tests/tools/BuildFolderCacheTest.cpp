// The folder kept once per build under a cache root: written by one
// process (or thread) only, read whole by the others, replaced when the
// build changes, and never left half written.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/writers/BuildFolderCache.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;

// Checks that EnsureBuildFolder runs its write callback once for a build, reuses the result, and
// shows a folder under its final name only when the write succeeded. Each test works in a fresh
// temporary directory, and root_ is a child of it that does not exist yet, so the cache has to
// create it. A callback reports success with an empty string and failure with a message or an
// exception. Call counters tell a reused folder from a rewritten one.
class BuildFolderCacheTest : public ::testing::Test {
 protected:
  BuildFolderCacheTest() {
    std::string pattern = (fs::temp_directory_path() / "qx-build-cache-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer. A
    // constructor cannot use ASSERT, hence the exception.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = fs::path(pattern) / "cache";
  }
  ~BuildFolderCacheTest() override {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    fs::remove_all(root_.parent_path(), error);
  }
  // A write that counts its calls and leaves one file with the text.
  FolderWrite Counting(std::atomic<int>& calls, const std::string& text) {
    // The counter is captured by reference and has to outlive the returned function; the text is
    // copied.
    return [&calls, text](const fs::path& folder) {
      ++calls;
      std::ofstream(folder / "made.txt") << text;
      return std::string();
    };
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path root_;
};

TEST_F(BuildFolderCacheTest, OneBuildIsWrittenOnceAndTheNextBuildReplacesIt) {
  std::atomic<int> calls = 0;
  fs::path folder;
  ASSERT_EQ(EnsureBuildFolder(root_, "1-10", Counting(calls, "first"), folder), "");
  EXPECT_EQ(folder, root_ / "1-10");
  fs::path again;
  ASSERT_EQ(EnsureBuildFolder(root_, "1-10", Counting(calls, "second"), again), "");
  EXPECT_EQ(again, folder);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Read(folder / "made.txt"), "first");

  fs::path next;
  ASSERT_EQ(EnsureBuildFolder(root_, "1-20", Counting(calls, "rebuilt"), next), "");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Read(next / "made.txt"), "rebuilt");
  // The new build removes the old folder together with its lock file; the lock of the current
  // build stays beside its folder.
  EXPECT_EQ(Names(), (std::vector<std::string>{"1-20", "1-20.lock"}));
}

TEST_F(BuildFolderCacheTest, AFailedWriteLeavesNoFolderAndIsTriedAgain) {
  fs::path folder;
  // Both writers leave a file behind before failing, one by message and one by exception, so there
  // is something to clean up each time.
  const std::vector<FolderWrite> failing = {
      [](const fs::path& part) {
        std::ofstream(part / "half.txt") << "half";
        return std::string("the writer failed");
      },
      [](const fs::path& part) -> std::string {
        std::ofstream(part / "half.txt") << "half";
        throw std::runtime_error("the writer threw");
      },
  };
  for (const FolderWrite& write : failing) {
    EXPECT_NE(EnsureBuildFolder(root_, "2-10", write, folder), "");
    EXPECT_FALSE(fs::exists(root_ / "2-10"));
    EXPECT_FALSE(fs::exists(root_ / "2-10.part"));
  }
  // A folder a writer that died left beside the place is written anew.
  fs::create_directories(root_ / "2-10.part");
  // If the leftover were reused as it stands, stale.txt would end up in the finished folder.
  std::ofstream(root_ / "2-10.part" / "stale.txt") << "stale";
  std::atomic<int> calls = 0;
  ASSERT_EQ(EnsureBuildFolder(root_, "2-10", Counting(calls, "whole"), folder), "");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(fs::exists(folder / "stale.txt"));
  EXPECT_EQ(Read(folder / "made.txt"), "whole");
}

TEST_F(BuildFolderCacheTest, WritersAtOnceWriteTheFolderOnceAndEachReadsItWhole) {
  std::atomic<int> calls = 0;
  const FolderWrite slow = [&calls](const fs::path& folder) {
    ++calls;
    // With fifty files, a reader let in too early would count fewer.
    for (int i = 0; i < 50; ++i) std::ofstream(folder / ("file" + std::to_string(i))) << i;
    return std::string();
  };
  // Each thread writes only its own element, so no lock is needed. A thread whose call fails
  // leaves 0, which the final check reports.
  std::vector<int> seen(6, 0);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([&, t] {
      fs::path folder;
      if (!EnsureBuildFolder(root_, "3-10", slow, folder).empty()) return;
      for (const auto& entry : fs::directory_iterator(folder)) seen[t] += entry.is_regular_file() ? 1 : 0;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(calls, 1);
  for (int files : seen) EXPECT_EQ(files, 50);
}

TEST(BuildNameTest, TheNameFollowsTheFilesSizeAndTime) {
  const fs::path file = fs::temp_directory_path() / ("qx-build-name-" + std::to_string(getpid()));
  std::ofstream(file) << "abc";
  std::error_code error;
  const std::string first = BuildNameOf(file, error);
  ASSERT_FALSE(error);
  EXPECT_EQ(first.rfind("3-", 0), 0u) << first;
  // One more byte changes the size part from 3 to 4, so the name differs even if the file time
  // does not move.
  std::ofstream(file, std::ios::app) << "d";
  EXPECT_NE(BuildNameOf(file, error), first);
  fs::remove(file);
  EXPECT_EQ(BuildNameOf(file, error), "");
  EXPECT_TRUE(error);
}

}  // namespace
}  // namespace qx::test
