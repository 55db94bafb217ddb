// The demo server's command line: a value an option cannot take is refused
// with a line that names the option and what it takes, exit code 2, before
// the server reads its sample folder or opens a port; a value it takes lets
// the server go on to the folder.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/ChildProcess.h"

namespace qx::test {
namespace {

using namespace std::chrono_literals;

struct DemoServerRun {
  int exitCode = -1;
  std::string err;
};

// The demo server on an empty folder (no demo-server.ini) with the arguments.
DemoServerRun RunDemoServer(const std::vector<std::string>& options) {
  TempGameFolder folder;
  std::vector<std::string> arguments = {"-c", "exec \"$@\" > out.txt 2> err.txt", "sh", QX_DEMO_SERVER_EXECUTABLE,
                                        folder.Path()};
  arguments.insert(arguments.end(), options.begin(), options.end());
  ChildProcess child("/bin/sh", arguments, folder.Path());
  DemoServerRun run;
  EXPECT_TRUE(child.Started() && child.WaitFor(60s)) << "the demo server did not end";
  run.exitCode = child.ExitCode();
  run.err = folder.ReadText("err.txt");
  return run;
}

TEST(DemoServerOptionsTest, AMonsterLifeOutsideOneToAMillionIsRefusedWithWhatItTakes) {
  for (const std::string bad : {"0", "-5", "abc", "12x", "1000001", "99999999999999999999", ""}) {
    SCOPED_TRACE("--monster-life \"" + bad + "\"");
    const DemoServerRun run = RunDemoServer({"--monster-life", bad});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("demo_server: --monster-life takes a whole number from 1 to 1000000, not \"" + bad + "\"\n"),
              std::string::npos)
        << run.err;
  }
  for (const std::string good : {"1", "250", "1000000"}) {
    SCOPED_TRACE("--monster-life " + good);
    const DemoServerRun run = RunDemoServer({"--monster-life", good});
    EXPECT_EQ(run.exitCode, 1) << "it goes on to the folder, which holds no demo-server.ini\n" << run.err;
    EXPECT_NE(run.err.find("cannot read"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace qx::test
