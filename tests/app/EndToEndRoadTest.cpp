// The road a player walks, end to end: a sample game folder, the demo server
// and the built client on a display of the test's own, driven through the X
// server's test extension as a person would (the server list, a room, the
// account and password, a character, Enter), with a picture of each screen
// on the way (written under the build tree's e2e-captures folder), into the
// small world of the sample folder.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/ClientRunSupport.h"
#include "tests/support/ConnectRecordWriter.h"
#include "tests/support/CustomDataPackWriter.h"
#include "tests/support/GameFolderWriter.h"
#include "tests/support/MediaFixtureWriter.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/ServerSelectPictures.h"
#include "tests/support/XDisplayDriver.h"
#include "scenes/character/CharSelectLayout.h"
#include "scenes/login/ServerSelWin.h"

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
    // As tools/make_sample_folder writes it: with the login music and video.
    qx::test::WriteMinimalGameFolder(folder_.Path());
    qx::test::WriteSampleSounds(folder_.Path());
    ASSERT_TRUE(qx::test::WriteSampleLoginVideo(folder_.Path())) << "ffmpeg is needed for the login video";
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
    if (!last_.Empty()) {
      EXPECT_GT(picture.ChangedShare(last_), 0.002) << name << " looks like the step before it";
    }
    last_ = std::move(picture);
  }

  const std::string kCaptureFolder = std::string(QX_TEST_OUTPUT_DIR) + "/e2e-captures";
  qx::test::PrivateXServer x_{"1280x1024x24"};
  qx::test::TempGameFolder folder_;
  std::unique_ptr<qx::test::XDisplayDriver> driver_;
  std::unique_ptr<qx::test::ChildProcess> server_;
  std::unique_ptr<qx::test::ChildProcess> client_;
  qx::test::ScreenPicture last_;

  // The client window's place on the screen (no window manager: the
  // largest mapped window is the client's).
  void FindClientWindow() {
    ASSERT_TRUE(driver_->LargestWindow(windowX_, windowY_, windowWidth_, windowHeight_)) << "no client window";
  }
  void ClickCentre(int x, int y, int w, int h) { driver_->Click(windowX_ + x + w / 2, windowY_ + y + h / 2); }
  size_t LogCount(const std::string& text) const {
    const std::string log = Log();
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
  // Waits until the log holds the text more often than `count` times.
  bool WaitForMoreOf(const std::string& text, size_t count, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (LogCount(text) > count) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
  static std::set<std::filesystem::path> ScreenshotFiles(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.insert(entry.path());
    return files;
  }

  int windowX_ = 0, windowY_ = 0, windowWidth_ = 0, windowHeight_ = 0;
};

TEST_F(EndToEndRoad, FromTheServerListThroughTheCharacterSceneIntoTheSmallWorld) {
  const uint16_t connectPort = FreeLocalPort();
  const uint16_t gamePort = FreeLocalPort();
  ASSERT_NE(connectPort, 0);
  ASSERT_NE(gamePort, 0);
  ASSERT_NE(gamePort, connectPort);
  WriteGameFolder(connectPort);
  // The update check's list header is held back a moment, so the login scene
  // is seen before the server list; the join map too, for the loading picture.
  server_ = std::make_unique<qx::test::ChildProcess>(
      QX_DEMO_SERVER_EXECUTABLE,
      std::vector<std::string>{folder_.Path(), "--connect-port", std::to_string(connectPort), "--game-port",
                               std::to_string(gamePort), "--hold", "F4:10:2500",
                               "--hold", "F3:03:2000", "--run-for-ms", "300000"},
      folder_.Path());
  ASSERT_TRUE(server_->Started());
  client_ = std::make_unique<qx::test::ChildProcess>(QX_CLIENT_EXECUTABLE, std::vector<std::string>{}, folder_.Path(),
                                                     ClientEnvironment());
  ASSERT_TRUE(client_->Started());

  // The login scene, over its background video.
  ASSERT_TRUE(WaitForLog("> Login Scene init success.", 90s)) << Log();
  std::this_thread::sleep_for(1200ms);
  CaptureStep("1-login-scene");

  // The server list: Aurora's two rooms once the group is clicked.
  ASSERT_TRUE(WaitForLog("Success Receive Server List.", 30s)) << Log();
  std::this_thread::sleep_for(800ms);
  CaptureStep("2-server-list");
  FindClientWindow();
  using qx::test::kSampleServerSelDescriptionHeight;
  using qx::test::kSampleServerSelDescriptionWidth;
  const qx::scenes::ServerSelLayout layout = qx::scenes::LayoutServerSelWinOnScreen(
      windowWidth_, windowHeight_, kSampleServerSelDescriptionWidth, kSampleServerSelDescriptionHeight, 2);
  const size_t lists = LogCount("Success Receive Server List.");
  const auto& aurora = layout.groupButtons[1];
  ClickCentre(aurora.x, aurora.y, aurora.width, aurora.height);
  ASSERT_TRUE(WaitForMoreOf("Success Receive Server List.", lists, 20s)) << Log();
  std::this_thread::sleep_for(300ms);
  const auto& room = layout.rooms[0];
  ClickCentre(room.x, room.y, room.width, room.height);

  // The login window of the room's game server.
  std::this_thread::sleep_for(2000ms);
  CaptureStep("3-login-window");
  driver_->Type("demo");
  driver_->PressKey(qx::test::XDisplayDriver::kTab);
  driver_->Type("demo");
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForLog("> Request Character list", 30s)) << Log();

  // The character scene with the account's characters; the first is chosen and entered.
  std::this_thread::sleep_for(2500ms);
  CaptureStep("4-character-scene");
  const qx::scenes::CharSelectMetrics metrics = qx::scenes::ComputeCharSelectMetrics(windowWidth_, windowHeight_);
  const qx::scenes::FloatRect row = qx::scenes::RosterRowRect(metrics, 0);
  ClickCentre(static_cast<int>(row.x), static_cast<int>(row.y), static_cast<int>(row.w), static_cast<int>(row.h));
  std::this_thread::sleep_for(500ms);
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);

  // The loading picture stays while the server holds its join-map answer.
  ASSERT_TRUE(WaitForLog("> Character selected", 20s)) << Log();
  std::this_thread::sleep_for(700ms);
  CaptureStep("5-loading");

  // The small world, and a picture of it saved by Print Screen.
  ASSERT_TRUE(WaitForLog("[WORLD] entered world 1", 30s)) << Log();
  std::this_thread::sleep_for(2000ms);
  CaptureStep("6-main-scene");
  const std::filesystem::path shots = std::filesystem::path(QX_CLIENT_EXECUTABLE).parent_path() / "ScreenShot";
  const std::set<std::filesystem::path> before = ScreenshotFiles(shots);
  driver_->PressKey(qx::test::XDisplayDriver::kPrint);
  std::set<std::filesystem::path> added;
  for (int attempt = 0; attempt < 100 && added.empty(); ++attempt) {
    std::this_thread::sleep_for(50ms);
    for (const auto& file : ScreenshotFiles(shots))
      if (before.count(file) == 0) added.insert(file);
  }
  EXPECT_EQ(added.size(), 1u) << "Print Screen wrote no picture under " << shots;
  for (const auto& file : added) std::filesystem::remove(file);

  // Closed as a person closes it: the window's close button.
  ASSERT_TRUE(driver_->CloseLargestWindow());
  ASSERT_TRUE(client_->WaitFor(30s)) << "the client did not end after its window was closed";
  EXPECT_EQ(client_->ExitCode(), 0) << Log();
  client_.reset();
}

}  // namespace end_to_end_road_test
