// Starts the real client with the frame profiler and the benchmark switched
// on in config.ini and checks the lines they write while it runs.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "tests/main/DisplayCheck.h"
#include "tools/writers/ChildProcess.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"
#include "TestPaths.h"

namespace {

using namespace std::chrono_literals;

// The [FPS] section of the config text with Profiler=1 and Bench=1 added.
std::string WithProfilerAndBench(std::string text) {
  // The keys must land inside [FPS]: placed at the end of the text they would belong to whichever
  // section comes last.
  const size_t section = text.find("[FPS]");
  const std::string keys = "Profiler=1\r\nBench=1\r\n";
  if (section == std::string::npos) return text + "\r\n[FPS]\r\n" + keys;
  const size_t lineEnd = text.find('\n', section);
  // The header is the last line and lacks a line break, so one is added before the keys.
  if (lineEnd == std::string::npos) return text + "\r\n" + keys;
  // lineEnd is the \n of the header's \r\n, so one past it is the start of the section's first
  // entry.
  text.insert(lineEnd + 1, keys);
  return text;
}

TEST(ClientBenchRunTest, ProfilerAndBenchmarkLinesAppearWhileTheClientRuns) {
  std::string why;
  if (!qx::test::CanOpenDisplay(&why)) GTEST_FAIL() << "no display: " << why;
  qx::test::TempGameFolder folder;
  qx::test::WriteMinimalGameFolder(folder.Path());
  folder.WriteText("Data/Custom/config.ini", WithProfilerAndBench(folder.ReadText("Data/Custom/config.ini")));
  // Keeps the registry file inside the temporary folder and gives SDL its dummy audio driver, so
  // the run needs no sound device.
  const std::map<std::string, std::string> environment = {{"QX_HEADLESS_DIALOGS", "1"},
                                                          {"QX_REGISTRY_FILE", folder.PathOf("registry.ini")},
                                                          {"SDL_AUDIODRIVER", "dummy"}};
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder.Path(), environment);
  ASSERT_TRUE(client.Started());
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < deadline &&
         folder.ReadText("QxError.log").find("> Start window success.") == std::string::npos) {
    // Doubles as the 20 ms pause between looks at the log, and leaves the loop early if the client
    // has already ended.
    if (client.WaitFor(20ms)) break;
  }
  if (folder.ReadText("QxError.log").find("> Start window success.") == std::string::npos) {
    // Gives a failing client up to 5 seconds to end, so the log printed below is as complete as
    // possible.
    client.WaitFor(5s);
    FAIL() << "the client did not open its window:\n" << folder.ReadText("QxError.log");
  }
  // The first one-second benchmark window reports soon after; a loaded
  // machine may take far longer for it.
  const auto reportDeadline = std::chrono::steady_clock::now() + 90s;
  // Waits until both lines are there, as the benchmark and the profiler write independently.
  // Running out of time is no failure yet; the checks at the end decide.
  while (std::chrono::steady_clock::now() < reportDeadline &&
         (folder.ReadText("FrameProfiler.log").find("[Bench] fps=") == std::string::npos ||
          folder.ReadText("FrameProfiler.log").find("[FrameProfiler] mode=") == std::string::npos)) {
    std::this_thread::sleep_for(100ms);
  }
  client.Signal(SIGTERM);
  // The exit code has a meaning only once the process has ended, hence the assertion. The 0
  // expected next shows that SIGTERM leads to an orderly end.
  ASSERT_TRUE(client.WaitFor(20s)) << "the client did not end after SIGTERM";
  EXPECT_EQ(client.ExitCode(), 0) << folder.ReadText("QxError.log");
  const std::string lines = folder.ReadText("FrameProfiler.log");
  EXPECT_NE(lines.find("[Bench] instalado gl="), std::string::npos) << lines;
  EXPECT_NE(lines.find("[Bench] fps="), std::string::npos) << lines;
  EXPECT_NE(lines.find("[FrameProfiler] mode="), std::string::npos) << lines;
}

}  // namespace
