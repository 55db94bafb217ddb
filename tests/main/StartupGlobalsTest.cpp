/*
 * Checks what the global objects hold before the program's entry point runs. Other tests in the
 * same program may already have changed them, so one test starts the executable again with a
 * filter for a single test and reads its exit code. That single test does the real checking and
 * skips itself in an ordinary run, where the environment switch is not set. The last test stays in
 * the current process and builds the globals a second time.
 */
#include "main/StartupGlobals.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/Timer.h"
#include "assets/GlobalBitmap.h"
#include "graphics/ProjectionState.h"
#include "tools/writers/ChildProcess.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"

namespace qx::client {
namespace {

constexpr const char* kChildSwitch = "QX_STARTUP_GLOBALS_CHILD";

std::string OwnExecutable() {
  // readlink writes no terminating zero, so the string is built from the returned length. A
  // failure returns -1 and becomes an empty string, which the caller asserts against.
  std::vector<char> path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  return length > 0 ? std::string(path.data(), static_cast<size_t>(length)) : std::string();
}

// Indices 0, 5, 10 and 15 are the diagonal of a flat 4x4 matrix, so the check holds for row-major
// and column-major storage alike.
bool IsIdentity(const float m[16]) {
  for (int i = 0; i < 16; ++i) {
    if (m[i] != (i % 5 == 0 ? 1.0f : 0.0f)) return false;
  }
  return true;
}

// Runs only in a fresh process started by the test below, so nothing else
// of the test program has touched the globals yet: what it sees is the
// state before entry.
TEST(StartupGlobalsChild, StateBeforeEntry) {
  if (std::getenv(kChildSwitch) == nullptr) GTEST_SKIP() << "runs in the child process only";
  EXPECT_TRUE(StartupGlobalsBuilt());
  EXPECT_NE(CTimeCheck::GetSingleton(), nullptr) << "the singleton points at the static instance";

  EXPECT_EQ(WindowMode, 1);
  EXPECT_EQ(WindowPixelWidth, 1024u);
  EXPECT_EQ(WindowPixelHeight, 768u);
  EXPECT_FLOAT_EQ(UiPanelWidthRatio, 0.5352f);
  EXPECT_FLOAT_EQ(GetScreenWidth(), 1024.0f);
  EXPECT_FLOAT_EQ(GetScreenHeight(), 768.0f);
  // Half the start window, in pixels and in virtual units alike.
  EXPECT_FLOAT_EQ(PointerPixelX, 512.0f);
  EXPECT_FLOAT_EQ(PointerPixelY, 384.0f);
  EXPECT_FLOAT_EQ(PointerX, 512.0f);
  EXPECT_FLOAT_EQ(PointerY, 384.0f);

  const graphics::ProjectionState& projection = graphics::GetProjectionState();
  EXPECT_TRUE(IsIdentity(projection.view));
  EXPECT_TRUE(IsIdentity(projection.projection));
  EXPECT_TRUE(IsIdentity(projection.viewProjection));
  EXPECT_EQ(projection.fovy, 0.0f);
  EXPECT_EQ(graphics::GetProjectionStack().Depth(), 0u);

  assets::CGlobalBitmap& textures = assets::CGlobalBitmap::GetInstance();
  EXPECT_EQ(textures.Count(), 0);
  EXPECT_EQ(textures.LastAutoIndex(), assets::kLastFixedBitmapIndex);

  EXPECT_EQ(text::GetGlobalText(1), "TEXT_NOT_FOUND_1") << "the text table starts empty";
}

TEST(StartupGlobals, FreshProcessStartsWithTheStateBeforeEntry) {
  const std::string program = OwnExecutable();
  ASSERT_FALSE(program.empty());
  test::TempGameFolder folder;
  // The filter and the switch belong together: without the switch the child would skip its checks
  // and still exit with 0.
  test::ChildProcess child(program, {"--gtest_filter=StartupGlobalsChild.StateBeforeEntry"}, folder.Path(),
                           {{kChildSwitch, "1"}});
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(child.WaitFor(std::chrono::seconds(30)));
  EXPECT_EQ(child.ExitCode(), 0);
}

TEST(StartupGlobals, BuildingAgainChangesNothing) {
  ASSERT_TRUE(StartupGlobalsBuilt());
  CTimeCheck* const timeCheck = CTimeCheck::GetSingleton();
  // The globals exist already, so a second build has to keep the same singleton; a new instance
  // would show as a different pointer.
  BuildStartupGlobals();
  EXPECT_EQ(CTimeCheck::GetSingleton(), timeCheck);
}

}  // namespace
}  // namespace qx::client
