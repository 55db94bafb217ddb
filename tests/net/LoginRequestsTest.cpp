/*
 * Checks the login, log-out and offline-acknowledgement requests by sending each one and reading
 * it back as the server's side would. The fixture puts fixed values into the shared login values
 * and two global state codes, then restores or clears them, so that no test leans on another. A
 * test calls a send function, takes the captured frames, and compares the wire marker, the decoded
 * fields or the state that the call left in the client.
 */
#include "net/requests/LoginRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "net/LoginValues.h"
#include "net/LoginFlowState.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/GameServerScript.h"
#include "tests/support/TestCaseName.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"

namespace qx::network {
namespace {

using testing::Bytes;
using testing::RemoveRequestFilter;

class LoginRequestsTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    // GetLoginValues hands out shared state, so the whole record is copied here and written back
    // in TearDown.
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = {0x32, 0x33, 0x36, 0x35, 0x3B};
    // Sixteen different bytes, 'A' to 'P', so that a shifted or reordered serial cannot match.
    for (size_t i = 0; i < 16; ++i) GetLoginValues().serial[i] = static_cast<uint8_t>('A' + i);
    ResetLoginRequestState();
    // Both codes start away from the values a login leaves (19 and 1), so the login test proves
    // that they were written.
    g_iWaitingCode = 2;
    g_iLoginState = 0;
  }
  void TearDown() override {
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    g_iLoginState = 0;
    SentRequestTest::TearDown();
  }

  LoginValues saved_;
};

TEST_F(LoginRequestsTest, TheLoginGoesEncipheredWithEveryFieldWhereTheServerReadsIt) {
  // Four different bytes, so the tick check also fails on a wrong byte order.
  clock_.nowMs = 0x0A0B0C0D;
  SendRequestLogin("abc", "pass", 9);

  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].wire[0], 0xC3);
  const test::LoginRequestFields login = test::ReadLoginRequest(frames[0]);
  ASSERT_TRUE(login.valid) << "96 bytes of head 0xF1";
  EXPECT_EQ(login.subCode, kSubLogin);
  EXPECT_EQ(login.account, "abc");
  EXPECT_EQ(login.password, "pass");
  char machineId[36] = {};
  client::BuildMachineId(machineId, sizeof(machineId));
  EXPECT_EQ(login.machineId, std::string(machineId));
  EXPECT_EQ(login.tick, 0x0A0B0C0Du);
  EXPECT_EQ(login.version, GetLoginValues().versionTag);
  EXPECT_EQ(login.serial, GetLoginValues().serial);
  EXPECT_EQ(login.languageId, 9);

  EXPECT_EQ(g_iLoginState, 1);
  EXPECT_EQ(g_iWaitingCode, 19);
  EXPECT_EQ(KeptAccountName(), "abc");
}

TEST_F(LoginRequestsTest, AThreeCharacterAccountIsFollowedBySevenCodedZeros) {
  SendRequestLogin("abc", "x", 0);
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  const test::LoginRequestFields login = test::ReadLoginRequest(frames[0]);
  ASSERT_TRUE(login.valid);
  const std::array<uint8_t, 3>& mask = test::TestXorMask3();
  // The mask runs over the padding too: position 3 holds mask[0], position 4 mask[1], and position
  // 9 mask[0] again. The decoded account cannot show this, so the coded field itself is compared.
  Bytes expected = {'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0};
  for (size_t i = 0; i < expected.size(); ++i) expected[i] ^= mask[i % 3];
  EXPECT_EQ(login.codedAccount, expected);
}

TEST_F(LoginRequestsTest, LongAccountAndPasswordAreCutToTheirFields) {
  // 13 characters meet a field of 10, and 23 meet a field of 20. The name kept in the client stays
  // at its full 13.
  SendRequestLogin("abcdefghijKLM", "0123456789abcdefghijXYZ", 0);
  // at(0) throws when nothing was sent, which fails the test instead of reading past an empty
  // vector.
  const test::LoginRequestFields login = test::ReadLoginRequest(TakeSentFrames().at(0));
  ASSERT_TRUE(login.valid);
  EXPECT_EQ(login.account, "abcdefghij");
  EXPECT_EQ(login.password, "0123456789abcdefghij");
  EXPECT_EQ(KeptAccountName(), "abcdefghijKLM");
}

TEST_F(LoginRequestsTest, ThePasswordReachesNeitherTheLogNorTheChatLog) {
  text::SetGlobalText(472, "Logging in");
  text::SetGlobalText(473, "...");
  const std::string password = "Hunter2-secret";
  SendRequestLogin("abc", password, 0);
  EXPECT_EQ(LogCount(password), 0);
  const std::vector<ui::ChatLogLine>& lines = ui::GetChatLogWindow()->Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Logging in");
  EXPECT_EQ(lines[0].name, "");
  // Only the first line's wording is pinned above, so the search covers the second line as well.
  for (const ui::ChatLogLine& line : lines) EXPECT_EQ(line.text.find(password), std::string::npos);
}

struct LogOutCase {
  const char* name;
  uint8_t kind;
};

class LogOutRequestTest : public LoginRequestsTest, public ::testing::WithParamInterface<LogOutCase> {};

TEST_P(LogOutRequestTest, TheKindGoesEncipheredAndTheRequestIsRemembered) {
  SendRequestLogOut(GetParam().kind);
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_TRUE(frames[0].deciphered);
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), (Bytes{0xF1, kSubLogOut, GetParam().kind}));
  EXPECT_TRUE(IsLogOutRequested());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LogOutRequestTest,
                         ::testing::Values(LogOutCase{"LeaveTheGame", kLogOutLeaveGame},
                                           LogOutCase{"BackToCharacterSelection", kLogOutCharacterSelect},
                                           LogOutCase{"BackToServerSelection", kLogOutServerSelect}),
                         test::CaseName());

TEST_F(LoginRequestsTest, TheOfflineAcknowledgementGoesPlainWithItsFlag) {
  SendRequestOfflineAck(1);
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  // Two bytes of frame header, then the head and the flag.
  EXPECT_EQ(frames[0].wire.size(), 4u);
  EXPECT_EQ(frames[0].wire[0], 0xC1);
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), (Bytes{0x20, 0x01}));
}

}  // namespace
}  // namespace qx::network
