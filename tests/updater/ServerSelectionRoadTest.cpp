// The road from the connect server to the character scene against the local
// demo server on the loopback, driven by scripted mouse frames: hello, the
// updater's short road and the list; a full room opens its popup and sends
// nothing; a room click sends its code and remembers it; the game server's
// join shows the login window and an accepted login reaches the character
// scene with the character-list request of that frame. While a group shows,
// the list is asked again every 2 s of the driven clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/ConfigCache.h"
#include "app/DeploymentSettings.h"
#include "app/ShellHooks.h"
#include "net/DeploymentNetworkKeys.h"
#include "net/GameConnection.h"
#include "net/LoginValues.h"
#include "net/MessageWindowPopups.h"
#include "net/NetworkPump.h"
#include "net/PacketKeyFiles.h"
#include "net/SocketClient.h"
#include "net/SocketEvents.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/CharacterRequests.h"
#include "net/requests/ConnectServerRequests.h"
#include "platform/ClientLogFile.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"
#include "scenes/LoginScene.h"
#include "scenes/SavedAccountList.h"
#include "scenes/SceneServiceRegistration.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/UpdaterService.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/SavedLoginPanel.h"
#include "scenes/login/ServerChoice.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/login/ServerSelWin.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/MsgWin.h"
#include "tests/scenes/BasicLoginFlowScope.h"
#include "tests/scenes/ServerSelTestSupport.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/TagWindowHandle.h"
#include "tools/writers/DemoServerIni.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/SignedFileListWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TempRegistry.h"
#include "tools/demo/DemoServer.h"
#include "updater/UpdateCheck.h"
#include "world/Input.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::updater {
namespace server_selection_road_test {

namespace pf = qx::client::platform;
using scenes::CServerSelWin;
using scenes::CMsgWin;
using scenes::CUIMng;

constexpr char kRoadVersion[] = "1.04.05";

// The login scene's own steps with the windows, updater and requests of the
// client, but no scene art, music or window focus.
class RoadLoginSceneServices final : public scenes::ILoginSceneServices {
 public:
  RoadLoginSceneServices() { scenes::SetLoginSceneServices(this); }
  ~RoadLoginSceneServices() override { scenes::SetLoginSceneServices(nullptr); }
  RoadLoginSceneServices(const RoadLoginSceneServices&) = delete;
  RoadLoginSceneServices& operator=(const RoadLoginSceneServices&) = delete;
  void LoadSceneArt() override {}
  // No background video: the road does not wait on it.
  bool OpenBackgroundVideo() override { return false; }
  void PlayBackgroundVideo() override {}
  int LoginSceneLook() override { return 0; }
  void BuildLoginWorld(int) override {}
  void StartCameraTour(int) override {}
  void StopCameraTour() override {}
  bool BackgroundVideoOpen() override { return false; }
  bool AdvanceBackgroundVideo(double) override { return false; }
  double SecondsToNextVideoPicture() override { return 0.0; }
  uint32_t WindowActivity() override { return 0; }
  void MoveLoginWorld(int) override {}
  bool DriftCamera() override { return false; }
  void PlaySound(int) override {}
  void CloseBackgroundVideo() override {}
  void DrawBackgroundVideo() override {}
  void CreateLoginWindows() override { CUIMng::GetInstance().CreateLoginWindows(); }
  void ConnectToConnectServer() override { scenes::GetLoginRequestSender().ReturnToConnectServer(); }
  void PlayLoginMusic() override {}
  void FocusMainWindow() override {}
  void TickUpdater() override { scenes::GetUpdaterService().Tick(); }
  std::string UpdaterFailure() override { return scenes::GetClientLoginSceneServices().UpdaterFailure(); }
  void ShowUpdaterFailure(const std::string& message) override {
    scenes::GetClientLoginSceneServices().ShowUpdaterFailure(message);
  }
  bool EscapePressed() override { return false; }
  bool CanOpenSystemMenu() override { return false; }
  void OpenSystemMenu() override {}
  void SendRequestCharacterList() override {
    network::SendRequestCharacterList();
    ++characterListRequests;
  }
  void ReleaseSceneArt() override {}
  void BeginFrame() override {}
  void RenderSceneArt() override {}
  void RenderWindows() override { CUIMng::GetInstance().Render(); }
  std::string UpdaterProgressLine() override { return {}; }
  void DrawProgressLine(const std::string&) override {}
  void EndFrame() override {}
  int characterListRequests = 0;
};

class ServerSelectionRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteMinimalGameFolder(folder_.Path());
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    std::string error;
    // As the boot wires it: the network takes its keys (the game port's scramble) from the deployment.
    client::GetShellHooks().applyNetworkKeys = &network::ApplyDeploymentNetworkKeys;
    ASSERT_TRUE(client::LoadDeploymentSettings(error)) << error;
    ASSERT_TRUE(network::LoadPacketKeys());
    network::g_pNetworkClient->Close();
    network::ResetGameConnectionState();
    network::SetGamePacketHandler(nullptr);
    // As the boot wires it: the receive path hands its frames to the answers' dispatchers.
    network::RegisterReceivePathDispatchers();
    network::ResetServerChoice();
    network::TakeSocketEvents();
    pf::MainMessageQueue().Clear();
    savedValues_ = network::GetLoginValues();
    network::GetLoginValues().serverAddress = address_;
    network::GetLoginValues().versionTag = demo::DemoVersionTag(kRoadVersion);
    network::g_iWaitingCode = 0;
    network::g_iLoginState = 0;

    scenes::CServerListManager::GetInstance().ResetForTest();
    scenes::serverseltest::DefineGroups({{0, "Aurora", 0, 0, {}}, {1, "Boreal", 1, 1, {}}});
    scenes::serverseltest::SetRoomStateTexts();
    clientconfig::ClearConfigIntCache();
    scenes::ResetServerListTimer();
    scenes::SavedLoginSwitch() = false;
    scenes::ClearPendingAutoLogin();
    scenes::SetUpdaterService(&updateCheck_);
    network::SetMessagePopupOpener(&scenes::OpenMessagePopup);

    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), 1024, 768);
    client::graphics::SetGLCompatibility(&compat_);
    ui::SetKitDrawLayer(&draw_);
    ui::SetKitTextRenderer(&text_);
    CUIMng::GetInstance().ReleaseAll();
    CUIMng::GetInstance().ResetState();
    scenes::CurrentSceneId = scenes::kSceneLogin;
    scenes::LoginSceneReady = false;
    clock_.tickCount = 500000;

    StartDemo({});
  }
  // The demo server of the sample's ini, publishing the given update list.
  void StartDemo(demo::DemoUpdatePublication updates) {
    if (demo_) demo_->Stop();
    std::string error;
    demo::DemoServerData data;
    ASSERT_TRUE(demo::ReadDemoServerIni(test::DemoServerIniText(), data, error)) << error;
    data.updates = std::move(updates);
    demo::DemoServer::Options options;
    options.versionText = kRoadVersion;
    options.log = [this](const std::string& line) {
      std::lock_guard<std::mutex> lock(demoLogMutex_);
      demoLog_.push_back(line);
    };
    demo_ = std::make_unique<demo::DemoServer>(std::move(data), options);
    ASSERT_TRUE(demo_->Open());
    network::GetLoginValues().port = demo_->ConnectPort();
    demo_->Start();
  }
  void TearDown() override {
    network::g_pNetworkClient->Close();
    if (demo_) demo_->Stop();
    network::TakeSocketEvents();
    pf::MainMessageQueue().Clear();
    network::ResetGameConnectionState();
    CUIMng::GetInstance().ReleaseAll();
    CUIMng::GetInstance().ResetState();
    scenes::SetUpdaterService(nullptr);
    network::SetMessagePopupOpener(nullptr);
    scenes::CServerListManager::GetInstance().ResetForTest();
    clientconfig::ClearConfigIntCache();
    scenes::ResetServerListTimer();
    scenes::SavedLoginSwitch() = true;
    scenes::CurrentSceneId = scenes::kSceneNone;
    scenes::LoginSceneReady = false;
    network::GetLoginValues() = savedValues_;
    network::g_iWaitingCode = 0;
    ui::SetKitDrawLayer(nullptr);
    ui::SetKitTextRenderer(nullptr);
    client::graphics::SetGLCompatibility(nullptr);
    text::MainTextTable().Clear();
  }

  // The window procedure's part: socket messages become socket events.
  static void DeliverSocketMessages() {
    pf::MessageQueue& queue = pf::MainMessageQueue();
    std::vector<pf::WindowMessage> others;
    pf::WindowMessage message;
    while (queue.Take(message)) {
      if (message.message != pf::kSocketMessageFirst) {
        others.push_back(message);
        continue;
      }
      const auto packed = static_cast<uintptr_t>(message.lParam);
      network::PostSocketEvent(static_cast<int>(message.message - pf::kSocketMessageFirst), pf::LowWord(packed),
                               pf::HighWord(packed));
    }
    for (const pf::WindowMessage& kept : others) queue.Post(kept);
  }
  // One pass of the loop: the network, then one scene frame with the mouse at (x, y).
  void Frame(int x, int y, bool leftDown) {
    network::PumpNetwork();
    DeliverSocketMessages();
    world::MouseFrameInput in;
    in.cursorX = x;
    in.cursorY = y;
    in.pressed[0] = leftDown && !leftHeld_;
    in.up[0] = !leftDown;
    timeMs_ += 16.0;
    in.timeMs = timeMs_;
    leftHeld_ = leftDown;
    world::CInput::GetInstance().Update(in);
    qx::test::HoldMouseKey(1, leftDown);
    ui::UpdateKeyStates();
    // As the frame tick does before the scene's step.
    CUIMng::GetInstance().Update(16.0);
    scenes::LoginSceneMoveStep();
    scenes::LoginSceneRenderStep();
  }
  bool FramesUntil(const std::function<bool()>& done, int timeLimitMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
    for (;;) {
      Frame(2, 2, false);
      if (done()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Click(const scenes::ServerSelRect& at) {
    Frame(at.CentreX(), at.CentreY(), true);
    Frame(at.CentreX(), at.CentreY(), false);
  }
  // Frames until the server sent at least atLeast lists and every one has
  // been received: an answer
  // that is not the timer's shows the windows again (the menu strip comes
  // to the front), which would swallow a click it lands in the middle of.
  bool ListsSettle(int atLeast) {
    return FramesUntil([this, atLeast] {
      const std::string log = ClientLog();
      int received = 0;
      for (size_t at = log.find(kListReceived); at != std::string::npos; at = log.find(kListReceived, at + 1))
        ++received;
      const int sent = DemoCount("server list sent");
      return !scenes::g_listRequestPending && sent >= atLeast && received == sent;
    });
  }
  static constexpr char kListReceived[] = "Success Receive Server List.";
  int DemoCount(const std::string& line) {
    std::lock_guard<std::mutex> lock(demoLogMutex_);
    int count = 0;
    for (const std::string& seen : demoLog_) count += seen.find(line) != std::string::npos ? 1 : 0;
    return count;
  }
  std::string DemoLog() {
    std::lock_guard<std::mutex> lock(demoLogMutex_);
    std::string all;
    for (const std::string& seen : demoLog_) all += seen + "\n";
    return all;
  }
  std::string ClientLog() const { return folder_.ReadText("QxError.log"); }
  static CServerSelWin& ServerSel() {
    return *static_cast<CServerSelWin*>(scenes::GetLoginFlowWindows().Window(scenes::LoginFlowWindow::kServerSel));
  }
  static scenes::CLoginWin& Login() {
    return *static_cast<scenes::CLoginWin*>(scenes::GetLoginFlowWindows().Window(scenes::LoginFlowWindow::kLogin));
  }
  // Where the manager centred the window, as the public layout gives it.
  scenes::ServerSelLayout Layout(int rooms) {
    const world::CInput& input = world::CInput::GetInstance();
    return scenes::LayoutServerSelWinOnScreen(input.width, input.height, ServerSel().DescriptionBox().GetWidth(),
                                              ServerSel().DescriptionBox().GetHeight(), rooms);
  }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_{test::AppSlot::kRegister};
  test::TempRegistry registry_;
  test::FakeClockService clock_;
  UpdateCheck updateCheck_;
  RoadLoginSceneServices sceneServices_;
  test::BasicLoginFlowScope loginFlow_;
  scenes::winkittest::RecordingCompat compat_;
  ui::kittest::RecordingDrawLayer draw_;
  ui::kittest::FixedAdvanceText text_;
  std::unique_ptr<demo::DemoServer> demo_;
  std::mutex demoLogMutex_;
  std::vector<std::string> demoLog_;
  network::LoginValues savedValues_;
  char address_[16] = "127.0.0.1";
  int inputWindow_ = 0;
  bool leftHeld_ = false;
  double timeMs_ = 0.0;
};

TEST_F(ServerSelectionRoadTest, FromTheListThroughARoomAndTheLoginToTheCharacterScene) {
  ASSERT_TRUE(FramesUntil([this] { return ServerSel().IsShown() && ServerSel().GroupCount() == 2; }))
      << DemoLog() << ClientLog();
  EXPECT_TRUE(updateCheck_.IsCheckDone()) << "the short road ran before the list";
  EXPECT_EQ(DemoCount("server list sent"), 1);
  const std::string log = ClientLog();
  EXPECT_NE(log.find("Send Request Server List.\r\n"), std::string::npos) << "the hello started the road";
  EXPECT_NE(log.find("Success Receive Server List.\r\n"), std::string::npos);

  // No group chosen: no rooms and no timed requests, however long it waits.
  for (int i = 0; i < 20; ++i) {
    clock_.tickCount += 500;
    Frame(2, 2, false);
  }
  EXPECT_EQ(DemoCount("server list sent"), 1);
  EXPECT_EQ(ServerSel().RoomCount(), 0);

  // Boreal (the right column's first button) holds the full room 20 and the open room 21.
  // The click asks at once, and the timer's first request follows in the same frame.
  Click(Layout(0).groupButtons[11]);
  ASSERT_TRUE(ListsSettle(3)) << DemoLog();
  ASSERT_EQ(ServerSel().RoomCount(), 2);
  Click(Layout(1).rooms[0]);
  EXPECT_TRUE(CUIMng::GetInstance().MsgWin().IsShown());
  EXPECT_EQ(CUIMng::GetInstance().MsgWin().Code(), scenes::kPopupRoomFull);
  EXPECT_EQ(network::PendingServerChoice(), network::kNoServerChosen);
  CUIMng::GetInstance().MsgWin().OnOK();

  // Aurora: its rooms 0 (load 20) and 1 (load 55). While it shows, the list
  // comes again every 2 s and each answer is a round-trip sample.
  Click(Layout(0).groupButtons[1]);
  ASSERT_TRUE(ListsSettle(4)) << DemoLog();
  ASSERT_EQ(ServerSel().RoomCount(), 2);
  EXPECT_GT(scenes::g_pingMs, 0) << "the timer's answer was a round-trip sample";
  const int afterFirstSample = DemoCount("server list sent");
  EXPECT_EQ(afterFirstSample, 4);
  for (int i = 0; i < 12; ++i) {
    clock_.tickCount += 500;  // 6 s in all
    ASSERT_TRUE(FramesUntil([] { return !scenes::g_listRequestPending; })) << DemoLog();
  }
  EXPECT_EQ(DemoCount("server list sent") - afterFirstSample, 3) << DemoLog();
  EXPECT_EQ(DemoCount("room 20"), 0) << "the full room was never asked for";
  ASSERT_TRUE(ListsSettle(7)) << DemoLog();

  Click(Layout(2).rooms[1]);
  EXPECT_FALSE(ServerSel().IsShown());
  EXPECT_EQ(clientconfig::ReadConfigIntCached("SERVERSEL", "Last", -1), 1);
  EXPECT_NE(folder_.ReadText("Data/Custom/config.ini").find("Last=1"), std::string::npos);
  ASSERT_TRUE(FramesUntil([] { return Login().IsShown(); })) << DemoLog() << ClientLog();
  EXPECT_EQ(DemoCount("room 1 chosen"), 1);
  EXPECT_EQ(network::g_iWaitingCode, 2);
  EXPECT_EQ(scenes::CServerListManager::GetInstance().GetSelectServerNumber(), 2);

  Login().RequestLoginWith("demo", "demo");
  ASSERT_TRUE(FramesUntil([] { return scenes::CurrentSceneId == scenes::kSceneCharacterSelect; })) << DemoLog();
  EXPECT_EQ(sceneServices_.characterListRequests, 1) << "asked in the frame that left the login scene";
  // Only the network runs from here: the request went out with that frame.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (DemoCount("character list sent") == 0 && std::chrono::steady_clock::now() < deadline) {
    network::PumpNetwork();
    DeliverSocketMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(DemoCount("login accepted for account demo"), 1) << DemoLog();
  EXPECT_EQ(DemoCount("character list sent"), 1) << DemoLog();
}

TEST_F(ServerSelectionRoadTest, AListSignedByAnotherKeyIsRefusedAndTheMessageWindowsOkEndsTheGame) {
  // The publisher signs with a key the client does not hold.
  demo::DemoUpdatePublication updates;
  const test::Bytes notes = {'n', 'o', 't', 'e', 's'};
  const std::string line = test::FileListLine(notes, "Data\\Local\\UpdateNotes.txt");
  updates.list.assign(line.begin(), line.end());
  updates.signature = test::SignWithUpdateKey(updates.list, test::MakeUpdateKeyPair().privateKey);
  updates.digest = test::Md5Bytes(updates.list);
  updates.paths = {"Data\\Local\\UpdateNotes.txt"};
  updates.files = {notes};
  StartDemo(std::move(updates));

  const std::string refused = "Lista de arquivos recusada: assinatura digital ou formato INVALIDO.";
  CMsgWin& message = CUIMng::GetInstance().MsgWin();
  ASSERT_TRUE(FramesUntil([&] { return message.IsShown(); })) << DemoLog() << ClientLog();
  EXPECT_EQ(updateCheck_.State(), UpdaterState::kFailed);
  EXPECT_EQ(std::string(message.Line1()) + message.Line2(), refused) << "the red line's text, wrapped";
  EXPECT_TRUE(message.OkButton().IsShown());
  EXPECT_FALSE(ServerSel().IsShown()) << "no server list came";
  EXPECT_NE(ClientLog().find("[DATACHECK] lista recusada: invalid RSA signature\r\n"), std::string::npos)
      << ClientLog();

  // Shown once: more frames of the failed check open nothing again.
  for (int i = 0; i < 5; ++i) Frame(2, 2, false);
  EXPECT_EQ(ClientLog().find("[MSGWIN] PopUp code=112"), ClientLog().rfind("[MSGWIN] PopUp code=112"));

  const int x = static_cast<int>(message.OkButton().Left() + message.OkButton().Width() / 2);
  const int y = static_cast<int>(message.OkButton().Top() + message.OkButton().Height() / 2);
  Frame(x, y, true);
  Frame(x, y, false);
  EXPECT_FALSE(message.IsShown());
  EXPECT_EQ(app_.quitRequests, std::vector<int>{0}) << "OK ends the game";
}

}  // namespace server_selection_road_test
}  // namespace qx::updater
