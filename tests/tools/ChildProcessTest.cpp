// The child processes the tests start: a program that cannot start is not
// counted as started, and a child ends with the thread that started it, so a
// killed test leaves nothing running.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempGameFolder.h"
#include "tools/writers/ChildProcess.h"

namespace qx::test {
namespace {

using namespace std::chrono_literals;

TEST(ChildProcessTest, AProgramOrFolderThatCannotBeUsedIsNotStarted) {
  TempGameFolder folder;
  const struct {
    const char* what;
    std::string program;
    std::string folder;
  } cases[] = {
      {"a program that is not there", folder.PathOf("missing"), folder.Path()},
      {"a folder that is not there", "/bin/true", folder.PathOf("missing")},
  };
  for (const auto& c : cases) {
    ChildProcess child(c.program, {}, c.folder);
    EXPECT_FALSE(child.Started()) << c.what;
    EXPECT_FALSE(child.WaitFor(10ms)) << c.what;
  }
  ChildProcess child("/bin/sh", {"-c", "exit 7"}, folder.Path());
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(child.WaitFor(60s));
  EXPECT_EQ(child.ExitCode(), 7);
}

TEST(ChildProcessTest, AChildEndsWithTheThreadThatStartedIt) {
  TempGameFolder folder;
  // The starter ends and leaves the child's record behind, as a killed test would.
  std::unique_ptr<ChildProcess> child;
  std::thread([&] { child = std::make_unique<ChildProcess>("/bin/sleep", std::vector<std::string>{"60"}, folder.Path()); })
      .join();
  ASSERT_TRUE(child->Started());
  ASSERT_TRUE(child->WaitFor(30s)) << "the child ran on after its starter ended";
  EXPECT_EQ(child->ExitCode(), 128 + SIGKILL);
}

}  // namespace
}  // namespace qx::test
