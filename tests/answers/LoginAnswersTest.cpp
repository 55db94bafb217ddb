/*
 * Feeds hand-built server frames to the dispatcher and checks what each answer leaves behind: the
 * global waiting code, login state and hero key, the popups, the log, the requests sent back and
 * the calls recorded by the login-flow service. The calls are compared as one list, so their order
 * counts as well as their content. The globals outlive a test, so the fixture resets them, and
 * many tests first store a value that the answer must change or must leave alone. The
 * parameterised suites run one test body over a table of result codes.
 */
#include "answers/LoginAnswers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "net/GameConnection.h"
#include "net/LoginValues.h"
#include "net/SocketClient.h"
#include "net/LoginFlowState.h"
#include "net/requests/LoginRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

using testing::Bytes;
using testing::RemoveRequestFilter;
using Calls = std::vector<std::string>;

// Installed as the client's own version tag before each test. Join frames carry it unchanged for a
// match, or with bytes altered for a mismatch.
constexpr std::array<uint8_t, 5> kTag = {0x32, 0x33, 0x36, 0x35, 0x3B};

class LoginAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  // The copy is taken before kTag goes in. The other way round, TearDown would restore the test
  // tag and later tests in the same process would run with it.
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = kTag;
  }
  void TearDown() override {
    GetLoginValues() = saved_;
    LoginFlowAnswerTest::TearDown();
  }
  LoginValues saved_;
};

// ---- Join result -------------------------------------------------------------------

TEST_F(LoginAnswersTest, AnAcceptedJoinWithTheSameVersionShowsTheLoginWindow) {
  // The key 0x8123 has its top bit set, so a handler that masked that bit or treated the key as a
  // signed number would fail the comparison below.
  EXPECT_EQ(Dispatch(test::MakeJoinResult(1, 0x8123, kTag)), 1);
  EXPECT_EQ(g_iWaitingCode, 2);
  EXPECT_EQ(g_wHeroKey, 0x8123);
  EXPECT_EQ(services_.Take(), (Calls{"ShowLoginWindow shown", "ClearGuildMarks"}));
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(LogCount("Version dismatch"), 0);
}

TEST_F(LoginAnswersTest, EachDifferingVersionByteHidesTheLoginWindowWithPopup111) {
  // Bytes 1 and 4 are changed (0x33 becomes 0x32, 0x3B becomes 0x3A) and the other three still
  // match. Two log lines, two popups and two hide calls follow, so the comparison goes on after
  // the first difference and reports each byte by itself.
  std::array<uint8_t, 5> other = kTag;
  other[1] ^= 1;
  other[4] ^= 1;
  EXPECT_EQ(Dispatch(test::MakeJoinResult(1, 1, other)), 1);
  EXPECT_EQ(LogCount("Version dismatch - Join server.\r\n"), 2);
  EXPECT_EQ(Popups(), (std::vector<int>{111, 111}));
  EXPECT_EQ(services_.Count("ShowLoginWindow hidden"), 2);
  EXPECT_EQ(g_iWaitingCode, 2) << "the connection stays usable";
}

TEST_F(LoginAnswersTest, ARefusedJoinLogsAndOpensPopup112) {
  EXPECT_EQ(Dispatch(test::MakeJoinResult(0, 5, kTag)), 1);
  EXPECT_EQ(LogCount("Connectting error. "), 1);
  EXPECT_EQ(Popups(), (std::vector<int>{112}));
  // Both still hold the 0 from SetUp: a refused join must not take over the key 5 that its frame
  // carries.
  EXPECT_EQ(g_iWaitingCode, 0);
  EXPECT_EQ(g_wHeroKey, 0);
}

TEST_F(LoginAnswersTest, AJoinWhileLoggedInContinuesTheServerMoveWithoutAVersionCheck) {
  // State 2 is what a good login leaves behind, so this join belongs to a server move. The
  // all-zero tag differs from kTag in all five bytes; a version check would therefore log and open
  // popups, which the last two expectations rule out.
  g_iLoginState = 2;
  EXPECT_EQ(Dispatch(test::MakeJoinResult(1, 0x0456, {0, 0, 0, 0, 0})), 1);
  EXPECT_EQ(g_wHeroKey, 0x0456);
  EXPECT_EQ(services_.Take(), (Calls{"ContinueServerMove", "ClearGuildMarks"}));
  EXPECT_EQ(LogCount("Version dismatch"), 0);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(LoginAnswersTest, AJoinWithoutItsVersionBytesIsMalformed) {
  // After the sub code come the accepting result, two key bytes and just one of the five version
  // bytes. The dispatcher answers 0 instead of 1, and the waiting code stays 0 although the result
  // byte says accepted.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF1, {0x00, 1, 0, 5, 0x32})), 0);
  EXPECT_EQ(g_iWaitingCode, 0);
}

// ---- Login result ------------------------------------------------------------------

struct LoginResultCase {
  // Keep names unique within a suite and alphanumeric, because gtest rejects parameterised test
  // names that repeat or hold other characters.
  const char* name;
  uint8_t result;
  int popup;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class LoginResultPopupTest : public LoginAnswersTest, public ::testing::WithParamInterface<LoginResultCase> {};

TEST_P(LoginResultPopupTest, OpensItsPopup) {
  // 19 is neither the 0 from SetUp nor the 20 of a good login, so finding it again shows that a
  // refusal leaves the waiting code alone.
  g_iWaitingCode = 19;
  EXPECT_EQ(Dispatch(test::MakeLoginResult(GetParam().result)), 1);
  EXPECT_EQ(Popups(), (std::vector<int>{GetParam().popup}));
  EXPECT_EQ(g_iWaitingCode, 19);
  // to_string turns the byte into decimal, so result 0xD0 is expected as "ReconnectOnLoginResult
  // 208".
  EXPECT_EQ(services_.Take(), (Calls{"ReconnectOnLoginResult " + std::to_string(GetParam().result)}));
  EXPECT_EQ(services_.loginAnswers, std::vector<bool>{false}) << "a refused login is not kept";
}

// Unknown results fall back to popup 27, tried with 0x07 among the known codes and with 0xFF at
// the top of the range. 0xD2 comes without a text and opens popup 36 the plain way. Results 0x01,
// 0x06, 0x20, 0xC2 and 0xC3 have tests of their own because they do more than open a plain popup.
INSTANTIATE_TEST_SUITE_P(Results, LoginResultPopupTest,
                         ::testing::Values(LoginResultCase{"WrongPassword00", 0x00, 21},
                                           LoginResultCase{"Result02", 0x02, 22}, LoginResultCase{"Result05", 0x05, 25},
                                           LoginResultCase{"Result07IsUnknown", 0x07, 27},
                                           LoginResultCase{"Result09", 0x09, 37}, LoginResultCase{"Result0A", 0x0A, 29},
                                           LoginResultCase{"Result0D", 0x0D, 32}, LoginResultCase{"Result11", 0x11, 38},
                                           LoginResultCase{"Result40", 0x40, 39}, LoginResultCase{"ResultD0", 0xD0, 34},
                                           LoginResultCase{"ResultC1", 0xC1, 35},
                                           LoginResultCase{"ResultD2WithoutText", 0xD2, 36},
                                           LoginResultCase{"ResultFFIsUnknown", 0xFF, 27}),
                         test::CaseName());

TEST_F(LoginAnswersTest, AVersionRefusalAtLoginIsLogged) {
  EXPECT_EQ(Dispatch(test::MakeLoginResult(0x06)), 1);
  EXPECT_EQ(Popups(), (std::vector<int>{26}));
  EXPECT_EQ(LogCount("Version dismatch. - Login\r\n"), 1);
}

struct LoggedInCase {
  const char* name;
  uint8_t result;
};

class LoggedInTest : public LoginAnswersTest, public ::testing::WithParamInterface<LoggedInCase> {};

TEST_P(LoggedInTest, LogsInAndSendsOneKeepAliveAtOnce) {
  // The link is marked as the game server's, and the login state starts at 1 so that the step to 2
  // is visible.
  g_bGameServerLink = 1;
  g_iLoginState = 1;
  EXPECT_EQ(Dispatch(test::MakeLoginResult(GetParam().result)), 1);
  EXPECT_EQ(g_iWaitingCode, 20);
  EXPECT_EQ(g_iLoginState, 2);
  EXPECT_TRUE(Popups().empty());
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  // An assertion, not an expectation, because the lines below index frames[0]. The test itself
  // requests nothing, so this one frame comes from handling the login result.
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_TRUE(frames[0].deciphered);
  EXPECT_EQ(frames[0].body[0], 0x0E) << "the keep-alive";
  EXPECT_EQ(services_.loginAnswers, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Results, LoggedInTest,
                         ::testing::Values(LoggedInCase{"Result01", 0x01}, LoggedInCase{"Result20", 0x20}),
                         test::CaseName());

struct LimitCase {
  const char* name;
  // The whole frame is stored, not just its values, so that a case can also vary the length.
  Bytes frame;
  std::string text;
};

class ConnectionLimitTest : public LoginAnswersTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ConnectionLimitTest, Popup36CarriesTheText) {
  EXPECT_EQ(Dispatch(GetParam().frame), 1);
  // frame[4] is the result byte, after the type, length, head and sub code. For 0xC2 the first
  // call reads "ReconnectOnLoginResult 194", and it must come before the popup.
  EXPECT_EQ(services_.Take(), (Calls{"ReconnectOnLoginResult " + std::to_string(GetParam().frame[4]),
                                     "PopUpWithText 36 " + GetParam().text}));
}

// The long text needs both numbers and a limit above zero: values 2 and 4 give "2/4". A limit of
// 0, or a six-byte frame that ends before the limit, gives the short text instead. 0xC2 speaks of
// the IP and 0xC3 of the PC.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConnectionLimitTest,
    ::testing::Values(LimitCase{"SevenBytesWithLimitsByIp", test::MakeLoginResult(0xC2, 3, 3), "Conexões 3/3 excedidas por IP."},
                      LimitCase{"SevenBytesWithLimitsByPc", test::MakeLoginResult(0xC3, 2, 4), "Conexões 2/4 excedidas por PC."},
                      LimitCase{"LimitZeroGivesTheShortText", test::MakeLoginResult(0xC2, 3, 0),
                                "Limite de conexões por IP excedido."},
                      LimitCase{"SixBytesGivesTheShortText", test::MakeC1Frame(0xF1, {0x01, 0xC2, 3}),
                                "Limite de conexões por IP excedido."}),
    test::CaseName());

// ---- Logout ------------------------------------------------------------------------

TEST_F(LoginAnswersTest, LogoutToCharacterSelectionAsksForTheListAndLeavesTheCodeAtZero) {
  client::CurrentSceneId = client::kSceneMainGame;
  // Raises the log-out flag that the answer must clear. The request's own frame is then taken
  // away, so the single frame counted below can only be the character-list request sent by the
  // answer.
  SendRequestLogOut(kLogOutCharacterSelect);
  TakeSentFrames();
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF1, {0x02, 1})), 1);
  EXPECT_FALSE(IsLogOutRequested());
  EXPECT_EQ(g_iWaitingCode, 0) << "although the list request had set 50";
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  // The request's data travels filtered, so the filter is undone before the bytes are compared.
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), (Bytes{0xF3, kSubCharacterList}));
  EXPECT_EQ(services_.Take(), (Calls{"ReconnectOnLogoutResult 1", "ReleaseGameWorld speeds", "ChangeScene 4",
                                     "ClearSceneSetupFlags", "ResetGameServerValues", "DropFriendLists"}));
  // The space after the 1 is part of the match, so a result such as 10 would not be counted.
  EXPECT_EQ(LogCount("[NET] Servidor mandou fechar o cliente (F1/02) result=1 "), 1);
}

TEST_F(LoginAnswersTest, LogoutToServerSelectionFromTheWorldClosesTheLinkAndForgetsTheLogin) {
  client::CurrentSceneId = client::kSceneMainGame;
  // Login state and waiting code both start nonzero, otherwise the zeros expected below would
  // prove nothing.
  g_iLoginState = 2;
  g_iWaitingCode = 61;
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF1, {0x02, 2})), 1);
  EXPECT_EQ(g_iWaitingCode, 0);
  EXPECT_EQ(g_iLoginState, 0);
  EXPECT_EQ(client::CurrentSceneId, client::kSceneLogin);
  EXPECT_EQ(LogCount("[ReceiveLogOut]\r\n"), 1);
  EXPECT_FALSE(g_pNetworkClient->IsSocketOpen());
  // Compared with result 1, the scene is 2 instead of 4, the interface textures are released, the
  // flags are cleared in their login form and a pending server move is dropped.
  EXPECT_EQ(services_.Take(), (Calls{"ReconnectOnLogoutResult 2", "ReleaseGameWorld speeds", "ChangeScene 2",
                                     "ReleaseInterfaceWorldTextures", "ClearSceneSetupFlags login", "ResetServerMove",
                                     "ResetGameServerValues", "DropFriendLists"}));
}

struct OfflineCase {
  const char* name;
  uint8_t result;
  // Second byte of the 0x20 acknowledgement: 0 for result 3, 1 for result 4.
  uint8_t flag;
};

class OfflineLogoutTest : public LoginAnswersTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineLogoutTest, AcknowledgesThenLeavesForTheLoginScene) {
  client::CurrentSceneId = client::kSceneMainGame;
  g_iLoginState = 2;
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF1, {0x02, GetParam().result})), 1);
  // The acknowledgement has to leave before the link is closed, so one frame must have been
  // captured even though the socket is shut by the end.
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), (Bytes{0x20, GetParam().flag}));
  EXPECT_EQ(g_iLoginState, 0);
  // Saw() also matches the beginning of a longer call, so this check alone would accept
  // "ReleaseGameWorld speeds"; the next one tells the two apart.
  EXPECT_TRUE(services_.Saw("ReleaseGameWorld"));
  EXPECT_FALSE(services_.Saw("ReleaseGameWorld speeds")) << "the hero speeds stay";
  EXPECT_FALSE(g_pNetworkClient->IsSocketOpen());
  EXPECT_EQ(LogCount("[ReceiveLogOut]"), 0);
}

INSTANTIATE_TEST_SUITE_P(Results, OfflineLogoutTest,
                         ::testing::Values(OfflineCase{"Result3SendsFlag0", 3, 0}, OfflineCase{"Result4SendsFlag1", 4, 1}),
                         test::CaseName());

TEST_F(LoginAnswersTest, LogoutResult0QuitsWithExitCode0) {
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF1, {0x02, 0})), 1);
  EXPECT_EQ(app_.quitRequests, (std::vector<int>{0}));
}

TEST_F(LoginAnswersTest, AnUnknownLogoutResultOnlyLogsAndTellsTheWindows) {
  g_iWaitingCode = 61;
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF1, {0x02, 9})), 1);
  EXPECT_EQ(g_iWaitingCode, 61);
  // The reconnect logic hears of a result even when it is unknown, and the friend lists are
  // dropped as well, but no scene change or world release happens.
  EXPECT_EQ(services_.Take(), (Calls{"ReconnectOnLogoutResult 9", "DropFriendLists"}));
  EXPECT_EQ(LogCount("result=9"), 1);
}

// ---- Account answers -----------------------------------------------------------------

struct AccountCase {
  const char* name;
  uint8_t sub;
  uint8_t result;
  int code;  // -1: unchanged
};

class AccountAnswerTest : public LoginAnswersTest, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(AccountAnswerTest, SetsTheWaitingCodeOfItsResult) {
  // No case expects 99 as its code, so a handler that writes nothing is told apart from one that
  // writes a wrong code.
  g_iWaitingCode = 99;
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF1, {GetParam().sub, GetParam().result})), 1);
  EXPECT_EQ(g_iWaitingCode, GetParam().code < 0 ? 99 : GetParam().code);
}

// Sub code 0x03 shows the pattern: result 1 gives 62, result 0 gives 63 and result 2 keeps the 99.
// An unknown sub code also counts as handled: Dispatch still returns 1, unlike for the join frame
// that is too short.
INSTANTIATE_TEST_SUITE_P(Answers, AccountAnswerTest,
                         ::testing::Values(AccountCase{"Sub03Result1", 0x03, 1, 62}, AccountCase{"Sub03Result0", 0x03, 0, 63},
                                           AccountCase{"Sub03Result2ChangesNothing", 0x03, 2, -1},
                                           AccountCase{"Sub04Result3", 0x04, 3, 67}, AccountCase{"Sub05Result2", 0x05, 2, 70},
                                           AccountCase{"Sub12Result0", 0x12, 0, 12}, AccountCase{"Sub12Result2", 0x12, 2, 13},
                                           AccountCase{"Sub12Result3ChangesNothing", 0x12, 3, -1},
                                           AccountCase{"UnknownSub06IsIgnored", 0x06, 1, -1}),
                         test::CaseName());

// ---- Server move and immigration -------------------------------------------------------

Bytes MoveTarget(const std::string& address, uint16_t port) {
  // Layout of the 37 data bytes: sub code at 0, address from 1 to 16, port at 17 and 18, four
  // values at 21, 25, 29 and 33. Keep the address to 15 characters so that a zero still ends it
  // before the port.
  Bytes data(37, 0);
  data[0] = 0x00;
  for (size_t i = 0; i < address.size(); ++i) data[1 + i] = static_cast<uint8_t>(address[i]);
  // The low byte goes first: 55902 is 0xDA5E, stored as 0x5E, 0xDA.
  data[17] = static_cast<uint8_t>(port & 0xFF);
  data[18] = static_cast<uint8_t>(port >> 8);
  // Writes 1 to 4 into the lowest byte of each four-byte slot. Four different values reveal a
  // swapped or shifted read.
  for (int v = 0; v < 4; ++v) data[21 + static_cast<size_t>(v) * 4] = static_cast<uint8_t>(v + 1);
  return test::MakeC1Frame(0xB1, data);
}

TEST_F(LoginAnswersTest, AMoveTargetWithPort0OnlyCancelsThePendingTeleport) {
  EXPECT_EQ(Dispatch(MoveTarget("", 0)), 1);
  EXPECT_EQ(services_.Take(), (Calls{"CompleteRoomSwitch failure", "CancelPendingTeleport"}));
}

TEST_F(LoginAnswersTest, AMoveTargetHandsAddressPortAndTheFourValuesOn) {
  EXPECT_EQ(Dispatch(MoveTarget("127.0.0.1", 55902)), 1);
  // The reconnect logic learns the new target first, and the move itself is set last, after the
  // room switch and portal are settled.
  EXPECT_EQ(services_.Take(), (Calls{"ReconnectSetMoveTarget 127.0.0.1 55902", "CompleteRoomSwitch success",
                                     "ResetPortal", "SetServerMoveTarget 127.0.0.1 55902 1 2 3 4"}));
}

TEST_F(LoginAnswersTest, TheMoveResultEndsThePendingMove) {
  // Same head 0xB1 as the move target, told apart by the first data byte: 1 here, 0 there.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xB1, {0x01})), 1);
  EXPECT_EQ(services_.Take(), (Calls{"ResetServerMove", "ReconnectOnServerMoveResult 1"}));
}

TEST_F(LoginAnswersTest, TheImmigrationAnswerRaisesTheBoxOfItsResult) {
  // The calls are taken once, after all three answers. Three results yield two boxes, so not every
  // result raises one.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x99, {0})), 1);
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x99, {1})), 1);
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x99, {2})), 1);
  EXPECT_EQ(services_.Take(), (Calls{"ShowServerImmigrationError", "ShowOkMessageBox ReceiveServerImmigration"}));
}

}  // namespace
}  // namespace qx::network
