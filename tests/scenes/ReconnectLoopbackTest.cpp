// The automatic reconnect against a loopback game server on the test's
// clock: the server closes the link in the main scene, the reconnect window
// shows and the other windows go, and at the session's intervals the client
// connects again, signs in with the kept account, asks for the characters
// and rejoins with the same hero (starting the helper again when it ran).
// A zero budget, a refused login, a spent budget or a log-out before the
// drop end it as the session's rules say.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/SceneId.h"
#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/LoginValues.h"
#include "net/NetworkWindowHooks.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/LoginFlowServices.h"
#include "scenes/BasicLoginFlowServices.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "ui/MessageBoxManager.h"
#include "ui/NetworkWindowRegistration.h"
#include "ui/NewUIReconnect.h"
#include "ui/NewUISystem.h"
#include "ui/ReconnectSession.h"

namespace qx::network {
namespace reconnect_loopback_test {

using testing::PumpUntil;
namespace peer = qx::test;

constexpr uint16_t kHeroKey = 0x0101;
constexpr const char* kPassword = "TwentyCharsPassword1";
constexpr double kLongInTheWorldMs = 600000;

// The login flow's reconnect part as the client's service forwards it; the
// world entry itself is not made here.
class ReconnectLoginFlow final : public scenes::BasicLoginFlowServices {
 public:
  ReconnectLoginFlow() { SetLoginFlowServices(this); }
  ~ReconnectLoginFlow() override { SetLoginFlowServices(nullptr); }
  ReconnectLoginFlow(const ReconnectLoginFlow&) = delete;
  ReconnectLoginFlow& operator=(const ReconnectLoginFlow&) = delete;

  void ReconnectRememberGameServer(const std::string& a, uint16_t p) override {
    ui::GetReconnectSession().RememberGameServer(a, p);
  }
  void ReconnectOnLoginResult(int r) override { ui::GetReconnectSession().OnLoginResult(r); }
  void ReconnectOnLogoutResult(int r) override { ui::GetReconnectSession().OnLogoutResult(r); }
  void ReconnectOnCharacterList() override { ui::GetReconnectSession().OnCharacterList(); }
  void ReconnectOnWorldEntered() override { ui::GetReconnectSession().OnJoinMapResult(); }
  void ReconnectSetMoveTarget(const std::string& a, uint16_t p) override {
    ui::GetReconnectSession().OnServerMoveOrder(a, p);
  }
  void ReconnectOnServerMoveResult(int r) override { ui::GetReconnectSession().OnServerMoveResult(r); }
  void ChangeScene(int) override {}
  void FinishWorldEntry(int) override {
    ++worldEntries;
    ReconnectOnWorldEntered();
  }
  int worldEntries = 0;
};

class ReconnectLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    // The real handover of a lost link, in place of the fixture's counter.
    ui::RegisterNetworkWindowHooks();
    SetGamePacketHandler(nullptr);
    savedValues_ = GetLoginValues();
    GetLoginValues().versionTag = testing::kTestVersionTag;
    savedBlock_ = client::GetClientCustomData().FeatureBlock();
    SetBudget(60000);
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &hero_;
    std::snprintf(hero_.name, sizeof(hero_.name), "%s", "Halvard");
    ui::GetReconnectHooks() = ui::ReconnectHooks{};
    ui::GetReconnectHooks().helperRunning = [this] { return helperRunning_; };
    ui::GetReconnectHooks().releaseOtherCharacters = [this] { ++released_; };
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    window_ = std::make_unique<ui::CNewUIReconnect>();
    ASSERT_TRUE(window_->Create(ui::CNewUISystem::GetInstance()->GetWindowManager(), 144, 183));
    client::CurrentSceneId = client::kSceneMainGame;
  }
  void TearDown() override {
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    window_.reset();
    ui::CNewUISystem::Destroy();
    ui::GetReconnectHooks() = ui::ReconnectHooks{};
    assets::CharacterAttr = savedAttr_;
    client::GetClientCustomData().SetFeatureBlock(savedBlock_);
    GetLoginValues() = savedValues_;
    g_iLoginState = 0;
    NetLinkTest::TearDown();
  }
  static void SetBudget(uint32_t ms) {
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block = client::GetClientCustomData().FeatureBlock();
    peer::PutBlockWord(block, peer::kSampleReconnectBudgetOffset, ms);
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  // The road before the drop: the connect server named the peer, the login
  // window sent the account, the hero is in the world on a game-server link.
  void EnterOn(peer::LoopbackPeer& game) {
    ui::ReconnectSession& session = ui::GetReconnectSession();
    session.RememberGameServer("127.0.0.1", game.Port());
    session.SetLoginAccount("demo", kPassword);
    ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
    g_bGameServerLink = 1;
    // Signed in long ago: the drop is no failed connect for the transport's own retry.
    g_iLoginState = 2;
    g_dwConnectTick = static_cast<uint32_t>(clock_.nowMs - kLongInTheWorldMs);
  }
  // One frame of the window manager's update pass for the reconnect window.
  bool Frame() { return window_->Update(); }
  void Advance(double ms) { clock_.nowMs += ms; }
  static peer::LoopbackPeer::Options Scrambled() {
    peer::LoopbackPeer::Options options;
    options.scrambledPort = true;
    options.stepTimeLimitMs = 5000;
    return options;
  }
  // The request bodies (head first, filter removed) the peer received.
  static std::vector<peer::Bytes> Bodies(const peer::LoopbackPeer& game) {
    std::vector<peer::Bytes> bodies;
    for (const peer::PeerFrame& frame : game.Frames()) {
      peer::Bytes body = frame.deciphered ? frame.body : peer::Bytes{};
      if (!frame.enciphered && frame.wire.size() >= 3) body.assign(frame.wire.begin() + 2, frame.wire.end());
      bodies.push_back(peer::UnfilterRequestBody(body, 3));
    }
    return bodies;
  }
  static const peer::Bytes* Find(const std::vector<peer::Bytes>& bodies, uint8_t head, uint8_t sub) {
    for (const peer::Bytes& body : bodies)
      if (body.size() >= 2 && body[0] == head && body[1] == sub) return &body;
    return nullptr;
  }

  ReconnectLoginFlow flow_;
  std::unique_ptr<ui::CNewUIReconnect> window_;
  assets::CharacterAttribute hero_;
  assets::CharacterAttribute* savedAttr_ = nullptr;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
  LoginValues savedValues_;
  bool helperRunning_ = false;
  int released_ = 0;
};

TEST_F(ReconnectLoopbackTest, ADroppedLinkIsTakenUpAgainAndTheHeroRejoinsWithTheHelperRunning) {
  peer::LoopbackPeer game(Scrambled());
  ASSERT_NE(game.Port(), 0);
  const std::vector<peer::ListedCharacter> roster = {{0, "Halvard", 10}};
  game.Accept()
      .SendBytes(peer::MakeJoinResult(1, kHeroKey, testing::kTestVersionTag))
      .Close()
      .Accept()
      .SendBytes(peer::MakeJoinResult(1, kHeroKey, testing::kTestVersionTag))
      .ReceiveFrames(1)
      .SendBytes(peer::MakeLoginResult(0x01))
      .ReceiveFrames(3)
      .SendBytes(peer::MakeCharacterList(roster))
      .ReceiveFrames(4)
      .SendBytes(peer::MakeJoinMapAnswer(peer::JoinMapFields{}))
      .ReceiveFrames(5)
      .WaitForClientClose();
  game.Start();
  EnterOn(game);
  helperRunning_ = true;
  ui::CNewUISystem::GetInstance()->Show(35);
  ASSERT_TRUE(ui::CNewUISystem::GetInstance()->IsVisible(35));

  ui::ReconnectSession& session = ui::GetReconnectSession();
  ASSERT_TRUE(PumpUntil([&] { return session.GetState() == ui::kReconnectRunning; })) << game.Failure() << Log();
  EXPECT_EQ(released_, 1);
  EXPECT_FALSE(ui::CNewUISystem::GetInstance()->IsVisible(35)) << "the other windows go";
  EXPECT_EQ(session.CharacterName(), "Halvard");
  EXPECT_TRUE(session.HelperWasRunning());

  EXPECT_FALSE(Frame()) << "a waiting reconnect stops the update pass";
  EXPECT_TRUE(window_->IsVisible());
  EXPECT_EQ(session.SecondsLeft(static_cast<uint32_t>(clock_.nowMs)), 60);
  Advance(29999);
  EXPECT_FALSE(Frame());
  EXPECT_EQ(game.AcceptedCount(), 1) << "no attempt before 30 s";
  Advance(1);
  EXPECT_TRUE(Frame());
  EXPECT_EQ(session.Phase(), ui::kReconnectSigningIn);
  ASSERT_TRUE(PumpUntil([&] { return game.AcceptedCount() == 2; })) << game.Failure();
  Advance(10000);
  EXPECT_TRUE(Frame());
  EXPECT_TRUE(session.LoginSent());
  ASSERT_TRUE(PumpUntil([&] { return session.Phase() == ui::kReconnectLoadingCharacter; }))
      << game.Failure() << " phase " << session.Phase() << "\n" << Log();
  ASSERT_TRUE(PumpUntil([&] { return flow_.worldEntries == 1; })) << game.Failure();
  EXPECT_EQ(session.GetState(), ui::kReconnectIdle);
  Frame();
  EXPECT_FALSE(window_->IsVisible());
  ASSERT_TRUE(PumpUntil([&] { return game.Frames().size() >= 5; })) << game.Failure();

  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> frames = game.Frames();
  ASSERT_GE(frames.size(), 5u);
  const peer::LoginRequestFields login = peer::ReadLoginRequest(frames[0]);
  ASSERT_TRUE(login.valid);
  EXPECT_EQ(login.account, "demo");
  EXPECT_EQ(login.password, kPassword) << "the whole 20-character password goes again";
  EXPECT_EQ(Log().find(kPassword), std::string::npos) << "never in the log";
  const std::vector<peer::Bytes> bodies = Bodies(game);
  const peer::Bytes* join = Find(bodies, 0xF3, 0x03);
  ASSERT_NE(join, nullptr);
  ASSERT_GE(join->size(), 9u);
  EXPECT_EQ(std::string(join->begin() + 2, join->begin() + 9), "Halvard");
  bool helperStarted = false;
  for (const peer::Bytes& body : bodies) helperStarted = helperStarted || (body.size() >= 3 && body[0] == 0xBF);
  EXPECT_TRUE(helperStarted) << "the helper toggle goes out after the rejoin";
}

struct EndCase {
  const char* name;
  uint32_t budget;
  bool logOutFirst;
  uint8_t loginResult;  // 0: none sent (the budget runs out)
  int finalState;
  bool serverLostBox;
};

class ReconnectEndTest : public ReconnectLoopbackTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ReconnectEndTest, EndsAsTheRuleSays) {
  const EndCase& c = GetParam();
  SetBudget(c.budget);
  ASSERT_TRUE(ui::CNewUIMessageBoxMng::GetInstance().Create(ui::CNewUISystem::GetInstance()->GetWindowManager()));
  peer::LoopbackPeer game(Scrambled());
  game.Accept().SendBytes(peer::MakeJoinResult(1, kHeroKey, testing::kTestVersionTag)).Close();
  if (c.loginResult != 0)
    game.Accept()
        .SendBytes(peer::MakeJoinResult(1, kHeroKey, testing::kTestVersionTag))
        .ReceiveFrames(1)
        .SendBytes(peer::MakeLoginResult(c.loginResult))
        .WaitForClientClose();
  game.Start();
  EnterOn(game);
  ui::ReconnectSession& session = ui::GetReconnectSession();
  // The server's answer to a log-out that leaves the game.
  if (c.logOutFirst) session.OnLogoutResult(0);
  ASSERT_TRUE(PumpUntil([&] { return !g_pNetworkClient->IsSocketOpen(); })) << game.Failure();
  if (c.loginResult != 0) {
    ASSERT_EQ(session.GetState(), ui::kReconnectRunning);
    Advance(30000);
    Frame();
    ASSERT_TRUE(PumpUntil([&] { return game.AcceptedCount() == 2; })) << game.Failure();
    Advance(10000);
    Frame();
    ASSERT_TRUE(PumpUntil([&] { return session.GetState() != ui::kReconnectRunning; })) << game.Failure();
  } else if (c.budget != 0 && !c.logOutFirst) {
    Advance(c.budget + 1.0);
    EXPECT_FALSE(Frame());
  }
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(session.GetState(), c.finalState);
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_EQ(ui::CNewUIMessageBoxMng::GetInstance().OpenBoxes().size(), c.serverLostBox ? 1u : 0u);
  g_pNetworkClient->Close();
  EXPECT_TRUE(game.Finish()) << game.Failure();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReconnectEndTest,
    ::testing::Values(EndCase{"ZeroBudgetStartsNothing", 0, false, 0, ui::kReconnectIdle, false},
                      EndCase{"ALogOutToLeaveTheGameBeforeTheDropStartsNothing", 60000, true, 0, ui::kReconnectOff,
                              false},
                      EndCase{"ABudgetBelowThirtySecondsRunsOutBeforeTheFirstAttempt", 20000, false, 0,
                              ui::kReconnectOff, false},
                      EndCase{"ARefusedLoginRaisesTheServerLostBox", 60000, false, 0x02, ui::kReconnectOff, true}),
    [](const ::testing::TestParamInfo<EndCase>& entry) { return std::string(entry.param.name); });

struct PortCase {
  const char* name;
  uint16_t port;
  bool kept;
};

class ReconnectPortTest : public ReconnectLoopbackTest, public ::testing::WithParamInterface<PortCase> {};

TEST_P(ReconnectPortTest, OnlyGameServerPortsAreKept) {
  const PortCase& c = GetParam();
  ui::ReconnectSession& session = ui::GetReconnectSession();
  session.RememberGameServer("127.0.0.1", c.port);
  EXPECT_EQ(session.ServerPort(), c.kept ? c.port : 0);
  session.OnServerMoveOrder("127.0.0.2", c.port);
  EXPECT_EQ(session.MovedToPort(), c.kept ? c.port : 0) << "a move order is held to the same range";
  EXPECT_EQ(session.GetState(), ui::kReconnectOff) << "a move order announces the drop";
  session.OnServerMoveResult(1);
  EXPECT_EQ(session.GetState(), ui::kReconnectIdle);
}

INSTANTIATE_TEST_SUITE_P(Ports, ReconnectPortTest,
                         ::testing::Values(PortCase{"FirstGamePort", 55901, true}, PortCase{"LastGamePort", 56000, true},
                                           PortCase{"BelowTheRange", 55900, false},
                                           PortCase{"ASshPort", 22, false}),
                         [](const ::testing::TestParamInfo<PortCase>& entry) { return std::string(entry.param.name); });

TEST_F(ReconnectLoopbackTest, TheKeptPasswordIsWipedOnLeavingAndTheCountDownFollowsTheBudget) {
  ui::ReconnectSession& session = ui::GetReconnectSession();
  session.SetLoginAccount("demo", kPassword);
  EXPECT_TRUE(session.HasPassword());
  session.OnLogoutResult(1);
  EXPECT_TRUE(session.HasPassword()) << "back to the character list keeps the login";
  session.OnLogoutResult(0);
  EXPECT_FALSE(session.HasPassword());
  EXPECT_EQ(session.GetState(), ui::kReconnectOff);
  EXPECT_EQ(session.Fill(0), 1.0f) << "no budget: a full bar";
  EXPECT_EQ(session.SecondsLeft(0), 0);
  EXPECT_EQ(ui::ReconnectSession::StepOfPhase(3), 3);
  EXPECT_EQ(ui::ReconnectSession::StepOfPhase(7), 0);
}

}  // namespace reconnect_loopback_test
}  // namespace qx::network
