// The character scene against the game-server script under a GL context: a
// two-character list fills the roster, a scripted click selects a row and
// Enter enters; the scene goes 4, 3, 5, the loading picture stays on screen
// while the server holds its join-map answer, and the peer receives the
// join-map request with the chosen name. A blocked character gets popup 132;
// an empty list opens the creation window at once. The HTML panel's keys run
// the classic windows' own operations: selection, entering, creation,
// deletion and the way back to the server list.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "net/GameConnection.h"
#include "net/LoginValues.h"
#include "net/MessageWindowPopups.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/CharacterRequests.h"
#include "net/requests/LoginRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "platform/DataFileSystem.h"
#include "scenes/CharacterScene.h"
#include "scenes/ClientLoginFlowServices.h"
#include "scenes/SceneServiceRegistration.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharMakeWin.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharSelectPanel.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/winkit/MsgWin.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/net/NetTestSupport.h"
#include "tests/scenes/BasicLoginFlowScope.h"
#include "tests/scenes/SelectionFlowWindows.h"
#include "tests/support/TagWindowHandle.h"
#include "tools/writers/CharacterScenePictures.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tools/demo/DemoServer.h"
#include "tools/demo/DemoServerCharacters.h"
#include "ui/TextInputBox.h"
#include "ui/kit/KeyStates.h"
#include "world/CharacterLookup.h"
#include "world/Input.h"
#include "world/character/CharacterCreation.h"

namespace qx::network {
namespace character_scene_loopback_test {

using testing::PumpUntil;
namespace peer = qx::test;
namespace demo = qx::demo;

constexpr int kCharSceneShotWidth = 800;
constexpr int kCharSceneShotHeight = 600;
constexpr int kHeldJoinMapMs = 700;

// The scene's services as the client has them for what this test looks at
// (windows, keys, the hero record); the 3D setting draws nothing.
class LoopbackSceneServices final : public scenes::ICharacterSceneServices {
 public:
  LoopbackSceneServices() { scenes::SetCharacterSceneServices(this); }
  ~LoopbackSceneServices() override { scenes::SetCharacterSceneServices(nullptr); }
  int CharacterSceneLook() override { return scenes::kStageLook; }
  void ResetInterfaceState() override {}
  void LoadSceneWorld(int) override {}
  void CreateStage() override {}
  void LoadSceneArt() override {}
  void SetupPreviewCharacter() override {}
  void CreateCharacterWindows() override { scenes::CUIMng::GetInstance().CreateCharacterWindows(); }
  void ClearHeroEquipment() override {}
  void HideGameWindows() override {}
  void ResetImeAndMarkers() override {}
  void MoveWorld(int) override {}
  void DriftCamera() override {}
  bool KeyPressed(int vk) override { return ui::IsKeyPress(vk); }
  void PlaySound(int) override {}
  void OpenSystemMenu() override {}
  void PlaceRosterCharacters(int) override {}
  std::string ClassName(int) override { return {}; }
  void CopyToHero(int level, int classCode, int skin, const std::string& name) override {
    hero.level = static_cast<uint16_t>(level);
    hero.class_code = static_cast<uint8_t>(classCode);
    hero.skin = static_cast<uint8_t>(skin);
    std::snprintf(hero.name, sizeof(hero.name), "%s", name.c_str());
  }
  void ReleaseLoginSceneAssets() override { world::ClearCharacters(-1); }
  void BeginFrame() override {}
  void RenderSetting(int, int) override {}
  int PickRosterCharacter() override { return -1; }
  void RenderStageFrame() override {}
  void RenderWindows() override {}
  void EndFrame() override {}

  assets::CharacterAttribute hero;
};

class CharacterSceneLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    gl_ = std::make_unique<test::GLTestContext>(kCharSceneShotWidth, kCharSceneShotHeight);
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
    savedWindow_ = {client::WindowPixelWidth, client::WindowPixelHeight};
    client::WindowPixelWidth = kCharSceneShotWidth;
    client::WindowPixelHeight = kCharSceneShotHeight;
    test::WriteCharacterScenePictures(folder_.Path());
    client::data::ClearPathCache();
    SetGamePacketHandler(nullptr);
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = testing::kTestVersionTag;
    g_iWaitingCode = 0;
    g_iLoginState = 0;
    ResetLoginRequestState();
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), kCharSceneShotWidth, kCharSceneShotHeight);
    world::CInput::GetInstance().doubleClickMs = 1.0;
    savedHero_ = assets::CharacterAttr;
    assets::CharacterAttr = &services_.hero;
    ResetScenes();
    SetMessagePopupOpener(&scenes::OpenMessagePopup);
  }
  void TearDown() override {
    SetMessagePopupOpener(nullptr);
    scenes::SetCharMakeNameBox(nullptr);
    scenes::SetDeletionCodeBox(nullptr);
    scenes::SpecialClassCount = 0;
    scenes::ClassUnlockFlags = {};
    scenes::CharSelectPanelEnabled() = false;
    if (gl_ && gl_->Ready()) {
      ResetScenes();
      assets::CharacterAttr = savedHero_;
      world::CInput::GetInstance().doubleClickMs = world::CInput::kDefaultDoubleClickMs;
      GetLoginValues() = saved_;
      g_iWaitingCode = 0;
      g_iLoginState = 0;
      client::graphics::SetGraphicsBackendServices(nullptr);
      client::WindowPixelWidth = savedWindow_[0];
      client::WindowPixelHeight = savedWindow_[1];
    }
    gl_.reset();
    NetLinkTest::TearDown();
  }
  static void ResetScenes() {
    scenes::CUIMng::GetInstance().ReleaseAll();
    scenes::CUIMng::GetInstance().ResetState();
    world::ClearCharacters(-1);
    scenes::ResetRoster();
    scenes::CharacterSceneReady = false;
    scenes::MainSceneReady = false;
    scenes::WorldReady = false;
    scenes::LoadingImagesLoaded = false;
    scenes::CurrentSceneId = scenes::kSceneNone;
    scenes::ArrivalCountdown = 0;
  }

  // Join result, login, list; the join map held back a while after its
  // request. A game link opened directly (no connect server before) sends no
  // keep-alive, so the requests are the login, the list and the join map.
  static void ScriptServer(peer::LoopbackPeer& game, const std::vector<peer::ListedCharacter>& roster,
                           bool joinMap = true) {
    ScriptCharacterList(game, roster);
    if (joinMap)
      game.ReceiveFrames(3).Pause(kHeldJoinMapMs).SendBytes(peer::MakeJoinMapAnswer(demo::DemoJoinMapWorld()));
    game.WaitForClientClose();
  }
  static peer::ListedCharacter Listed(int slot, const char* name) {
    peer::ListedCharacter c;
    c.slot = slot;
    c.name = name;
    return c;
  }
  static peer::LoopbackPeer::Options ScrambledPort() {
    peer::LoopbackPeer::Options options;
    options.scrambledPort = true;
    return options;
  }
  // Join result, login and list; the requests after the list are the caller's.
  static peer::LoopbackPeer& ScriptCharacterList(peer::LoopbackPeer& game,
                                                 const std::vector<peer::ListedCharacter>& roster) {
    return game.Accept()
        .SendBytes(peer::MakeJoinResult(1, 0x1234, testing::kTestVersionTag))
        .ReceiveFrames(1)
        .SendBytes(peer::MakeLoginResult(0x01))
        .ReceiveFrames(2)
        .SendBytes(peer::MakeCharacterList(roster), {7});
  }
  // Logged in, the list asked for from the character scene and received.
  void ReachCharacterScene(peer::LoopbackPeer& game) {
    ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
    SendRequestLogin("demo", "demo", 0);
    ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 20; })) << game.Failure();
    scenes::CurrentSceneId = scenes::kSceneCharacterSelect;
    SendRequestCharacterList();
    ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 51; })) << game.Failure();
  }
  // One frame of the character scene: mouse and keys, the windows, the move and render steps.
  void SceneFrame(int x, int y, bool leftDown, bool enter = false) {
    world::MouseFrameInput in;
    in.cursorX = x;
    in.cursorY = y;
    in.pressed[0] = leftDown && !leftHeld_;
    in.up[0] = !leftDown;
    timeMs_ += 40.0;
    in.timeMs = timeMs_;
    leftHeld_ = leftDown;
    world::CInput::GetInstance().Update(in);
    client::GetInputState().SetKey(13, enter);
    if (enter) client::EnterCharArrived = true;
    ui::UpdateKeyStates();
    scenes::CUIMng::GetInstance().Update(40.0);
    Note();
    scenes::MoveCurrentScene();
    Note();
    scenes::RenderCurrentScene();
    Note();
  }
  void Note() {
    if (scenes::CurrentSceneId != seen_.back()) seen_.push_back(scenes::CurrentSceneId);
  }
  void ClickRow(int n) {
    const scenes::FloatRect r = flow_.selection.GetRosterRowRect(n);
    const int x = static_cast<int>(r.x + r.w / 2);
    const int y = static_cast<int>(r.y + r.h / 2);
    SceneFrame(x, y, false);
    SceneFrame(x, y, true);
    SceneFrame(x, y, false);
  }
  std::vector<uint8_t> ReadFrame() const {
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kCharSceneShotWidth) * kCharSceneShotHeight * 4);
    glReadPixels(0, 0, kCharSceneShotWidth, kCharSceneShotHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    return frame;
  }
  // The loading picture's gold band (design row 543 of 600) across the window.
  static bool ShowsLoadingBand(const std::vector<uint8_t>& frame) {
    const int row = kCharSceneShotHeight - 1 - 543;
    int gold = 0;
    for (int x = 0; x < kCharSceneShotWidth; x += 10) {
      const uint8_t* p = &frame[(static_cast<size_t>(row) * kCharSceneShotWidth + x) * 4];
      gold += p[0] > 170 && p[1] > 110 && p[2] < 120 ? 1 : 0;
    }
    return gold > 70;
  }

  std::unique_ptr<test::GLTestContext> gl_;
  // Outlive the manager's release in TearDown when a test puts them in use.
  scenes::CCharMakeWin make_;
  ui::CUITextInputBox nameBox_;
  ui::CUITextInputBox codeBox_;
  scenes::charscenetest::SelectionFlowWindows flow_;
  LoopbackSceneServices services_;
  qx::test::BasicLoginFlowScope loginFlow_;
  std::vector<int> seen_{scenes::kSceneCharacterSelect};
  LoginValues saved_;
  assets::CharacterAttribute* savedHero_ = nullptr;
  std::array<unsigned, 2> savedWindow_{};
  int inputWindow_ = 0;
  bool leftHeld_ = false;
  double timeMs_ = 1000.0;
};

TEST_F(CharacterSceneLoopbackTest, ClickAndEnterGoThroughTheLoadingPictureToTheWorldWithTheChosenName) {
  peer::LoopbackPeer game(ScrambledPort());
  ASSERT_NE(game.Port(), 0);
  peer::ListedCharacter alda = Listed(0, "Alda");
  alda.level = 120;
  peer::ListedCharacter brenn = Listed(1, "Brenn");
  brenn.level = 45;
  brenn.packedClass = 0x20;
  ScriptServer(game, {alda, brenn});
  game.Start();
  ReachCharacterScene(game);
  ASSERT_TRUE(scenes::IsRosterSlotOccupied(0));
  ASSERT_TRUE(scenes::IsRosterSlotOccupied(1));

  SceneFrame(5, 5, false);
  ASSERT_TRUE(scenes::CharacterSceneReady);
  EXPECT_EQ(scenes::SelectedCharacterSlot, -1);
  ClickRow(1);
  EXPECT_EQ(scenes::SelectedCharacterSlot, 1) << "the click selects the second row";
  // Enter enters with the selection; in the same frame the loading scene
  // draws and presents its picture and hands over to the main scene.
  SceneFrame(5, 5, false, true);
  EXPECT_STREQ(services_.hero.name, "Brenn");
  EXPECT_EQ(seen_, (std::vector<int>{scenes::kSceneCharacterSelect, scenes::kSceneLoading, scenes::kSceneMainGame}));
  ASSERT_TRUE(ShowsLoadingBand(ReadFrame())) << Log();

  // The main scene sends the join map and draws nothing while the server holds its answer.
  int framesWaited = 0;
  ASSERT_TRUE(PumpUntil([&] {
    scenes::MoveCurrentScene();
    const bool drawn = scenes::RenderCurrentScene();
    if (g_iWaitingCode != 61) {
      EXPECT_FALSE(drawn);
      ++framesWaited;
    }
    return g_iWaitingCode == 61;
  })) << game.Failure();
  EXPECT_GT(framesWaited, 5);
  EXPECT_TRUE(ShowsLoadingBand(ReadFrame())) << "nothing was drawn over the picture while waiting";
  scenes::MoveCurrentScene();
  EXPECT_TRUE(scenes::WorldReady);
  EXPECT_EQ(scenes::ArrivalCountdown, scenes::kArrivalCountdownJoined);
  EXPECT_TRUE(scenes::RenderCurrentScene()) << "the answer lets the main scene draw";
  EXPECT_EQ(scenes::CurrentSceneId, scenes::kSceneMainGame);

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> frames = game.Frames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(peer::UnfilterRequestBody(frames[2].body),
            (testing::Bytes{0xF3, 0x03, 'B', 'r', 'e', 'n', 'n', 0, 0, 0, 0, 0}));
}

TEST_F(CharacterSceneLoopbackTest, ABlockedCharacterStaysWithPopup132AndAnEmptyListOpensCreation) {
  const peer::LoopbackPeer::Options options = ScrambledPort();
  {
    peer::LoopbackPeer game(options);
    peer::ListedCharacter held = Listed(0, "Held");
    held.statusFlags = 0x01;
    ScriptServer(game, {held}, false);
    game.Start();
    ReachCharacterScene(game);
    SceneFrame(5, 5, false);
    ClickRow(0);
    ASSERT_EQ(scenes::SelectedCharacterSlot, 0);
    SceneFrame(5, 5, false, true);
    EXPECT_EQ(scenes::CurrentSceneId, scenes::kSceneCharacterSelect);
    EXPECT_EQ(scenes::CUIMng::GetInstance().MsgWin().Code(), scenes::kPopupCharacterBlocked);
    EXPECT_TRUE(scenes::CUIMng::GetInstance().MsgWin().IsShown());
    g_pNetworkClient->Close();
    ASSERT_TRUE(game.Finish()) << game.Failure();
    EXPECT_EQ(game.Frames().size(), 2u) << "no join-map request";
  }
  ResetScenes();
  ResetLoginRequestState();
  g_iWaitingCode = 0;
  g_iLoginState = 0;
  {
    peer::LoopbackPeer game(options);
    ScriptServer(game, {}, false);
    game.Start();
    ReachCharacterScene(game);
    flow_.creationOpened = 0;
    SceneFrame(5, 5, false);
    EXPECT_EQ(flow_.creationOpened, 1) << "the creation window opens with the scene's windows";
    EXPECT_TRUE(flow_.Window(scenes::LoginFlowWindow::kCharMake)->IsShown());
    EXPECT_EQ(flow_.selection.Button(scenes::kCharSelEnter).enabled, 0);
    g_pNetworkClient->Close();
    ASSERT_TRUE(game.Finish()) << game.Failure();
  }
}

// The HTML panel on the injected clock: clicks 450 ms apart or on another
// entry only select, two on one entry within 449 ms enter the game with it;
// create opens the classic creation flow, delete its refusal for a guild
// member; clicks while the message window shows are dropped, not replayed.
TEST_F(CharacterSceneLoopbackTest, TheHtmlPanelsDoubleClickOnARosterEntryEntersWithThatName) {
  peer::LoopbackPeer game(ScrambledPort());
  peer::ListedCharacter alda = Listed(0, "Alda");
  alda.guildStatus = 128;
  peer::ListedCharacter brenn = Listed(1, "Brenn");
  ScriptServer(game, {alda, brenn});
  game.Start();
  ReachCharacterScene(game);
  peer::RecordingPanelDocuments documents;
  scenes::CharSelectPanelEnabled() = true;
  scenes::ResetCharSelectPanel();
  const auto click = [&](const char* key, double afterMs) {
    clock_.nowMs += afterMs;
    ASSERT_TRUE(documents.Click(scenes::kCharSelectDocument, key));
    scenes::UpdateCharSelectDocument(true);
  };

  SceneFrame(5, 5, false);
  scenes::UpdateCharSelectDocument(true);
  ASSERT_EQ(documents.opens, 1);
  EXPECT_EQ(scenes::SelectedCharacterSlot, 0) << "the panel selects the first entry";
  EXPECT_EQ(documents.Value(scenes::kCharSelectModel, "Name").string, "Alda");
  click("1", 100);
  click("1", 450);
  EXPECT_EQ(scenes::SelectedCharacterSlot, 1);
  click("0", 100);
  EXPECT_EQ(scenes::SelectedCharacterSlot, 0) << "another entry within the window only selects";
  EXPECT_EQ(scenes::CurrentSceneId, scenes::kSceneCharacterSelect);

  flow_.creationOpened = 0;
  click("create", 100);
  EXPECT_EQ(flow_.creationOpened, 1) << "a free slot lets the creation window open";
  ASSERT_TRUE(flow_.Window(scenes::LoginFlowWindow::kCharMake)->IsShown());
  EXPECT_TRUE(documents.Value(scenes::kCharSelectModel, "CreateView").boolValue);
  scenes::CUIMng::GetInstance().HideWin(flow_.Window(scenes::LoginFlowWindow::kCharMake));

  click("delete", 100);
  ASSERT_TRUE(scenes::CUIMng::GetInstance().MsgWin().IsShown());
  EXPECT_EQ(scenes::CUIMng::GetInstance().MsgWin().Code(), scenes::kPopupDeleteInGuild);
  click("1", 600);
  click("1", 100);
  EXPECT_EQ(scenes::SelectedCharacterSlot, 0) << "dropped while the message window shows";
  EXPECT_TRUE(documents.Value(scenes::kCharSelectModel, "Locked").boolValue);
  scenes::CUIMng::GetInstance().HideWin(&scenes::CUIMng::GetInstance().MsgWin());
  scenes::UpdateCharSelectDocument(true);
  EXPECT_EQ(scenes::SelectedCharacterSlot, 0) << "and not replayed";

  click("1", 600);
  click("1", 449);
  EXPECT_STREQ(services_.hero.name, "Brenn");
  EXPECT_NE(scenes::CurrentSceneId, scenes::kSceneCharacterSelect);
  // The frame that enters still draws the roster the server sent: entering
  // released the characters, and the count they leave is no count of his.
  EXPECT_EQ(documents.Value(scenes::kCharSelectModel, "Count").string, "2");
  EXPECT_EQ(documents.Value(scenes::kCharSelectModel, "Roster").array.size(), 2u);
  ASSERT_TRUE(PumpUntil([&] {
    scenes::MoveCurrentScene();
    scenes::RenderCurrentScene();
    return g_iWaitingCode == 61;
  })) << game.Failure();
  scenes::UpdateCharSelectDocument(false);
  EXPECT_EQ(documents.shows.back(), "CharSelect hide");
  scenes::CharSelectPanelEnabled() = false;

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> frames = game.Frames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(peer::UnfilterRequestBody(frames[2].body),
            (testing::Bytes{0xF3, 0x03, 'B', 'r', 'e', 'n', 'n', 0, 0, 0, 0, 0}));
}

// The panel's creation keys on the real creation window: a locked class is
// refused, a free one chosen with the name focused, cancel closes without a
// request, confirm sends the typed name with the chosen class. The new
// character is deleted through the question and code popups, the selection
// falls back to the entry left, and "server" logs out to the server list and
// hides the selection window and with it the document.
TEST_F(CharacterSceneLoopbackTest, TheHtmlPanelCreatesDeletesAndGoesBackThroughTheClassicWindows) {
  peer::LoopbackPeer game(ScrambledPort());
  peer::ListedCharacter alda = Listed(0, "Alda");
  ScriptCharacterList(game, {alda})
      .ReceiveFrames(3)
      .SendBytes(demo::MakeCreateCharacterResult(1, "Halvard", 1, 1, 0x10))
      .ReceiveFrames(4)
      .SendBytes(demo::MakeDeleteCharacterResult(1))
      .ReceiveFrames(5)
      .WaitForClientClose();
  game.Start();
  ReachCharacterScene(game);
  // The client's service makes the created character live and drops the deleted one.
  scenes::SetLoginFlowServices(&scenes::GetClientLoginFlowServices());
  flow_.creation = &make_;
  nameBox_.InitOnMainWindow(200, 20, 50, 0);
  codeBox_.InitOnMainWindow(200, 20, 50, 0);
  scenes::SetCharMakeNameBox(&nameBox_);
  scenes::SetDeletionCodeBox(&codeBox_);
  scenes::SpecialClassCount = 0;
  scenes::ClassUnlockFlags = {0, 0, 0, 0};
  peer::RecordingPanelDocuments documents;
  scenes::CharSelectPanelEnabled() = true;
  scenes::ResetCharSelectPanel();
  const auto click = [&](const std::string& key) {
    ASSERT_TRUE(documents.Click(scenes::kCharSelectDocument, key.c_str()));
    scenes::UpdateCharSelectDocument(true);
  };
  const auto model = [&](const char* key) { return documents.Value(scenes::kCharSelectModel, key); };
  scenes::CMsgWin& popup = scenes::CUIMng::GetInstance().MsgWin();

  SceneFrame(5, 5, false);
  scenes::UpdateCharSelectDocument(true);
  click("create");
  ASSERT_TRUE(make_.IsShown());
  EXPECT_TRUE(model("CreateView").boolValue);
  const int lockedLord = make_.ClassPosition(4), knight = make_.ClassPosition(1);
  ASSERT_GE(lockedLord, 0);
  ASSERT_GE(knight, 0);
  const int first = make_.ChosenClass();
  click("cc:" + std::to_string(lockedLord));
  EXPECT_EQ(make_.ChosenClass(), first) << "a locked class is not chosen";
  click("cc:" + std::to_string(knight));
  EXPECT_EQ(make_.ChosenClass(), 1);
  EXPECT_TRUE(make_.IsNameInputFocused()) << "choosing a class gives the name the focus";
  click("cc-cancel");
  EXPECT_FALSE(make_.IsShown());
  EXPECT_FALSE(model("CreateView").boolValue);
  EXPECT_EQ(game.Frames().size(), 2u) << "cancel sends nothing";

  click("create");
  ASSERT_TRUE(make_.IsShown());
  codeBox_.GiveFocus(false);
  ASSERT_FALSE(make_.IsNameInputFocused());
  click("cc-name");
  EXPECT_TRUE(make_.IsNameInputFocused());
  nameBox_.SetText("Halvard");
  click("cc-ok");
  EXPECT_FALSE(make_.IsShown());
  EXPECT_EQ(popup.Code(), scenes::kPopupCreationSent);
  ASSERT_TRUE(PumpUntil([] { return scenes::IsRosterSlotOccupied(1); })) << game.Failure();
  EXPECT_FALSE(popup.IsShown()) << "the creation answer takes the message window away";
  scenes::UpdateCharSelectDocument(true);
  EXPECT_EQ(model("Count").string, "2");

  click("1");
  ASSERT_EQ(scenes::SelectedCharacterSlot, 1);
  click("delete");
  ASSERT_TRUE(popup.IsShown());
  ASSERT_EQ(popup.Code(), scenes::kPopupDeleteQuestion);
  popup.OnOK();
  codeBox_.SetText(demo::kDemoDeletionCode);
  popup.OnOK();
  ASSERT_TRUE(PumpUntil([] { return !scenes::IsRosterSlotOccupied(1); })) << game.Failure();
  scenes::CUIMng::GetInstance().HideWin(&popup);
  scenes::UpdateCharSelectDocument(true);
  EXPECT_EQ(scenes::SelectedCharacterSlot, 0) << "the selection falls back to the entry left";
  EXPECT_EQ(model("Count").string, "1");

  click("server");
  EXPECT_FALSE(flow_.selection.IsShown());
  scenes::UpdateCharSelectDocument(true);
  EXPECT_EQ(documents.shows.back(), "CharSelect hide");
  scenes::CharSelectPanelEnabled() = false;

  ASSERT_TRUE(PumpUntil([&] { return game.Frames().size() >= 5; })) << game.Failure();
  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> frames = game.Frames();
  ASSERT_EQ(frames.size(), 5u);
  const demo::CreateCharacterRequest create =
      demo::ReadCreateCharacterRequest(peer::UnfilterRequestBody(frames[2].body));
  ASSERT_TRUE(create.valid);
  EXPECT_EQ(create.name, "Halvard");
  EXPECT_EQ(create.classByte, 0x10) << "the knight chosen through the panel";
  const demo::DeleteCharacterRequest removal =
      demo::ReadDeleteCharacterRequest(peer::UnfilterRequestBody(frames[3].body));
  ASSERT_TRUE(removal.valid);
  EXPECT_EQ(removal.name, "Halvard");
  EXPECT_EQ(removal.code, demo::kDemoDeletionCode);
  EXPECT_EQ(peer::UnfilterRequestBody(frames[4].body), (testing::Bytes{kLoginHead, kSubLogOut, 2}))
      << "logged out to the server list";
}

}  // namespace character_scene_loopback_test
}  // namespace qx::network
