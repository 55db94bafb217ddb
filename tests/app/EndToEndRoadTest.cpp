// The road a player walks, end to end: a sample game folder, the demo server
// and the built client on a display of the test's own, driven through the X
// server's test extension as a person would, with a picture of each screen
// on the way (written under the build tree's e2e-captures folder).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/ClientRunSupport.h"
#include "tests/support/ConnectRecordWriter.h"
#include "tests/support/CustomDataPackWriter.h"
#include "tests/support/GameFolderWriter.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/XDisplayDriver.h"

namespace end_to_end_road_test {

using namespace std::chrono_literals;

// A port nobody listens on now (the system's pick, given back at once).
uint16_t FreeLocalPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  uint16_t port = 0;
  if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(probe);
  return port;
}

class EndToEndRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.Running()) {
      if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
      FAIL() << "the test's own X server did not start";
    }
    driver_ = std::make_unique<qx::test::XDisplayDriver>(x_.Display());
    ASSERT_TRUE(driver_->Opened()) << driver_->Error();
    std::filesystem::create_directories(kCaptureFolder);
  }
  void TearDown() override {
    if (client_) client_->Signal(SIGKILL);
    if (server_) server_->Signal(SIGTERM);
  }

  // The sample folder, its connection record naming a port of this run.
  void WriteGameFolder(uint16_t connectPort) {
    qx::test::WriteMinimalGameFolder(folder_.Path());
    qx::test::ConnectRecordFields record = qx::test::SampleConnectRecord();
    record.port = connectPort;
    folder_.WriteFile("Data/Local/Connect.msil", qx::test::WriteConnectRecordFile(record, qx::test::TestXorMask3(),
                                                                                 qx::test::TestConnectRecordKey()));
  }
  std::map<std::string, std::string> ClientEnvironment() const {
    std::map<std::string, std::string> environment = qx::test::ClientRunEnvironment(folder_);
    environment["DISPLAY"] = x_.Display();
    environment["SDL_VIDEODRIVER"] = "x11";
    return environment;
  }
  std::string Log() const { return qx::test::ClientRunLog(folder_); }
  bool WaitForLog(const std::string& text, std::chrono::milliseconds limit) const {
    return qx::test::WaitForClientLog(folder_, text, limit, client_.get());
  }
  // A picture of the screen, kept as <name>.png; it must show something and
  // differ from the one before it.
  void CaptureStep(const std::string& name) {
    qx::test::ScreenPicture picture = driver_->Capture();
    ASSERT_FALSE(picture.Empty()) << name;
    picture.WritePng(kCaptureFolder + "/" + name + ".png");
    EXPECT_GT(picture.NonBackgroundShare(), 0.005) << name << " is blank";
    if (!last_.Empty()) EXPECT_GT(picture.ChangedShare(last_), 0.002) << name << " looks like the step before it";
    last_ = std::move(picture);
  }

  const std::string kCaptureFolder = std::string(QX_TEST_OUTPUT_DIR) + "/e2e-captures";
  qx::test::PrivateXServer x_{"1280x1024x24"};
  qx::test::TempGameFolder folder_;
  std::unique_ptr<qx::test::XDisplayDriver> driver_;
  std::unique_ptr<qx::test::ChildProcess> server_;
  std::unique_ptr<qx::test::ChildProcess> client_;
  qx::test::ScreenPicture last_;
};

TEST_F(EndToEndRoad, LoginSceneAndServerListFromTheDemoServer) {
  const uint16_t connectPort = FreeLocalPort();
  ASSERT_NE(connectPort, 0);
  WriteGameFolder(connectPort);
  // The list is held back a moment, so the login scene is seen before its window.
  server_ = std::make_unique<qx::test::ChildProcess>(
      QX_DEMO_SERVER_EXECUTABLE,
      std::vector<std::string>{folder_.Path(), "--connect-port", std::to_string(connectPort), "--hold", "F4:06:2500",
                               "--run-for-ms", "180000"},
      folder_.Path());
  ASSERT_TRUE(server_->Started());
  client_ = std::make_unique<qx::test::ChildProcess>(QX_CLIENT_EXECUTABLE, std::vector<std::string>{}, folder_.Path(),
                                                     ClientEnvironment());
  ASSERT_TRUE(client_->Started());

  ASSERT_TRUE(WaitForLog("Send Request Server List.", 60s)) << Log();
  std::this_thread::sleep_for(800ms);
  CaptureStep("1-login-scene");

  ASSERT_TRUE(WaitForLog("Success Receive Server List.", 20s)) << Log();
  std::this_thread::sleep_for(800ms);
  CaptureStep("2-server-list");

  client_->Signal(SIGTERM);
  ASSERT_TRUE(client_->WaitFor(30s));
  EXPECT_EQ(client_->ExitCode(), 0) << Log();
  client_.reset();
}

}  // namespace end_to_end_road_test
