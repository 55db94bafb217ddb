// Character creation and deletion against the game-server script: the
// creation window's request goes out with the typed name and the chosen
// class, the script's answers come back through the game's own routes, and
// the selection services learn of the new and the deleted character.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "net/GameConnection.h"
#include "net/LoginValues.h"
#include "net/MessageWindowPopups.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/CharacterRequests.h"
#include "scenes/SceneServiceRegistration.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharMakePreview.h"
#include "scenes/character/CharMakeWin.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/support/TagWindowHandle.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/demo/DemoServerCharacters.h"
#include "ui/TextInputBox.h"
#include "world/Input.h"
#include "world/character/CharacterRecords.h"
#include "world/character/CharacterRelease.h"

namespace qx::network {
namespace char_make_loopback_test {

using testing::PumpUntil;
namespace peer = qx::test;
namespace demo = qx::demo;

// Draws nothing: no GL context here.
class SilentPreviewPass final : public scenes::ICharMakePreviewPass {
 public:
  void Render(world::CHARACTER&, const scenes::PreviewViewport&) override {}
};

// Runs the real client link against a scripted peer on the loopback address, with the creation
// window standing between the typed name and the request. The demo server's roster code prepares
// the answers in advance, the peer plays them back, and PumpUntil drives the client until the
// recording services or the waiting code show that an answer was handled. SetUp points several
// globals at members of this fixture (name box, preview pass, preview character), so TearDown has
// to clear them before the members are destroyed.
class CharMakeLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    // No special packet handler, so the answers travel through the game's own routes.
    SetGamePacketHandler(nullptr);
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = testing::kTestVersionTag;
    g_iWaitingCode = 0;
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), 800, 600);
    nameBox_.InitOnMainWindow(200, 20, 50, 0);
    scenes::SetCharMakeNameBox(&nameBox_);
    scenes::SetCharMakePreviewPass(&pass_);
    world::PreviewCharacter = &preview_;
    scenes::SpecialClassCount = 3;
    scenes::ClassUnlockFlags = {1, 1, 1, 1};
    scenes::CUIMng& manager = scenes::CUIMng::GetInstance();
    // The windows are made anew only after the name box, the preview pass and the class gates are
    // in place.
    manager.ReleaseAll();
    manager.ResetState();
    manager.CreateCharacterWindows();
    // Popups raised by server answers now open in the scene's message window, where the test reads
    // their code.
    SetMessagePopupOpener(&scenes::OpenMessagePopup);
  }
  void TearDown() override {
    SetMessagePopupOpener(nullptr);
    scenes::CUIMng::GetInstance().ReleaseAll();
    scenes::CUIMng::GetInstance().ResetState();
    scenes::SetCharMakeNameBox(nullptr);
    scenes::SetCharMakePreviewPass(nullptr);
    world::PreviewCharacter = nullptr;
    scenes::SpecialClassCount = 0;
    scenes::ClassUnlockFlags = {};
    // Puts the version tag and all other login values back for the tests that follow.
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    NetLinkTest::TearDown();
  }
  // Fetches the window on each call, since SetUp releases and recreates the windows; the cast
  // relies on kCharMake being registered as a CCharMakeWin.
  static scenes::CCharMakeWin& Make() {
    return *static_cast<scenes::CCharMakeWin*>(
        scenes::GetLoginFlowWindows().Window(scenes::LoginFlowWindow::kCharMake));
  }

  testing::RecordingLoginFlowServices services_;
  ui::CUITextInputBox nameBox_;
  SilentPreviewPass pass_;
  world::CHARACTER preview_;
  LoginValues saved_;
  int inputWindow_ = 0;
};

TEST_F(CharMakeLoopbackTest, TheScriptCreatesTheTypedCharacterAndDeletesItWithItsCode) {
  std::vector<peer::ListedCharacter> roster;
  std::vector<peer::Bytes> answers;
  // The server's side, as the demo server keeps an account's roster.
  const auto answer = [&](const peer::Bytes& body) {
    // One request body may yield several answers, so they are appended one by one. The roster is
    // captured by reference, which lets the deletion find the character that the creation before
    // it added.
    for (peer::Bytes& a : demo::AnswerRosterChange(roster, body, [](const std::string&) {})) answers.push_back(a);
  };
  answer(demo::CreateCharacterBody("Halvard", 0x20));
  answer(demo::DeleteCharacterBody("Halvard", demo::kDemoDeletionCode));
  // Both answers must exist before they are indexed here and handed to the script.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], demo::MakeCreateCharacterResult(1, "Halvard", 0, 1, 0x20));
  EXPECT_EQ(answers[1], demo::MakeDeleteCharacterResult(1));

  peer::LoopbackPeer game;
  ASSERT_NE(game.Port(), 0);
  peer::ScriptCharacterChanges(game, 0x0101, testing::kTestVersionTag, answers);
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  g_bGameServerLink = 1;
  // The waiting code starts at 0 in SetUp; its change to 2 is the sign that the connection's
  // opening exchange is through, and no request is sent before that.
  ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 2; })) << game.Failure();

  scenes::CUIMng& manager = scenes::CUIMng::GetInstance();
  // The same steps as a normal opening: refresh the class gates, show the window, then reset it.
  // The name is typed after the reset.
  Make().RefreshClasses();
  manager.ShowWin(&Make());
  Make().ResetForOpen(0);
  // The button is addressed by its position in the list, not by its class, hence the lookup of
  // class 2.
  Make().SelectClassButton(Make().ClassPosition(2));
  nameBox_.SetText("Halvard");
  Make().SubmitCreate();
  // The window closes as soon as the request is sent; the answer is awaited behind the popup.
  EXPECT_FALSE(Make().IsShown());
  EXPECT_EQ(manager.MsgWin().Code(), scenes::kPopupCreationSent);
  ASSERT_TRUE(PumpUntil([&] { return services_.Saw("OnCharacterCreated"); })) << game.Failure();
  ASSERT_EQ(services_.created.size(), 1u);
  EXPECT_EQ(services_.created[0].name, "Halvard");
  EXPECT_EQ(services_.created[0].packedClass, 0x20);
  // The code stands at 52 while a creation request is pending, so 53 shows that the answer has
  // been taken in.
  EXPECT_EQ(g_iWaitingCode, 53);

  // Set before the request leaves, because the answer is handled inside the pump that follows.
  services_.selectedSlotHasCharacter = true;
  SendRequestDeleteCharacter("Halvard", demo::kDemoDeletionCode);
  ASSERT_TRUE(PumpUntil([&] { return services_.Saw("DeleteSelectedCharacter"); })) << game.Failure();
  EXPECT_EQ(manager.MsgWin().Code(), 96);

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> frames = game.Frames();
  ASSERT_EQ(frames.size(), 2u);
  // The first two bytes of the wire frame are skipped, and the rest is unfiltered before it is
  // parsed. The valid flag is checked before any field is trusted, as the other fields mean
  // nothing after a failed parse.
  const demo::CreateCharacterRequest create = demo::ReadCreateCharacterRequest(peer::UnfilterRequestBody(
      peer::Bytes(frames[0].wire.begin() + 2, frames[0].wire.end())));
  ASSERT_TRUE(create.valid);
  EXPECT_EQ(create.name, "Halvard");
  EXPECT_EQ(create.classByte, 0x20) << "class 2 in the high nibble, the byte after the class 0";
  const demo::DeleteCharacterRequest removal = demo::ReadDeleteCharacterRequest(
      peer::UnfilterRequestBody(peer::Bytes(frames[1].wire.begin() + 2, frames[1].wire.end())));
  ASSERT_TRUE(removal.valid);
  EXPECT_EQ(removal.name, "Halvard");
  EXPECT_EQ(removal.code, demo::kDemoDeletionCode);
}

}  // namespace char_make_loopback_test
}  // namespace qx::network
