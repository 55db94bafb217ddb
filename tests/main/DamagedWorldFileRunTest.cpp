// The real client on a game folder whose login world has a damaged mapping
// file: it writes the file's line to its log, shows one box and ends with a
// non-zero exit code.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "tools/writers/ChildProcess.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/TempGameFolder.h"
#include "TestPaths.h"

namespace {

using namespace std::chrono_literals;

TEST(DamagedWorldFileRunTest, TheLoginWorldsDamagedMappingEndsTheClientWithItsLineAndOneBox) {
  qx::test::PrivateXServer x("1024x768x24");
  ASSERT_TRUE(x.Running()) << "no X server for the client";
  qx::test::TempGameFolder folder;
  qx::test::WriteMinimalGameFolder(folder.Path());
  // The login scene's world 94 reads its files from World95.
  folder.WriteFile("Data/World95/EncTerrain95.map", std::vector<uint8_t>{'M', 'A', 'P', 1, 7, 7, 7});
  std::map<std::string, std::string> environment = qx::test::ClientRunEnvironment(folder);
  environment["DISPLAY"] = x.Display();
  environment["SDL_VIDEODRIVER"] = "x11";
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder.Path(), environment);
  ASSERT_TRUE(client.Started());
  ASSERT_TRUE(client.WaitFor(60s)) << folder.ReadText("QxError.log");
  const std::string log = folder.ReadText("QxError.log");
  const std::string line = "Data\\World95\\EncTerrain95.map - arquivo corrompido.";
  EXPECT_NE(log.find(line + "\r\n"), std::string::npos) << log;
  EXPECT_EQ(qx::test::ClientLogCount(folder, "[MessageBox]"), 1u) << log;
  EXPECT_NE(qx::test::ClientLogLineWith(folder, "[MessageBox]").find(line), std::string::npos) << log;
  EXPECT_NE(client.ExitCode(), 0) << log;
}

}  // namespace
