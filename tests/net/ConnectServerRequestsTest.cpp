/*
 * Checks byte for byte the requests that lead from the first greeting to a chosen server, and also
 * the server move and the item box request. The fixture plants known login values, which the move
 * request copies into its body, and restores them and the server choice because both outlive a
 * test. Asking for a server leaves a pending code, which a new greeting clears, while the chosen
 * code stays unset until the server's address arrives. Recording services take the place of the
 * updater and note what was asked of it.
 */
#include "net/requests/ConnectServerRequests.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "net/GameConnection.h"
#include "net/LoginValues.h"
#include "net/LoginFlowState.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"

namespace qx::network {
namespace {

using testing::Bytes;
using testing::RemoveRequestFilter;

class ConnectServerRequestsTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    ResetServerChoice();
    saved_ = GetLoginValues();
    // Distinct, rising values, 1 to 5 and 0x40 to 0x4F, make a shifted or swapped field visible in
    // the move request's body.
    GetLoginValues().versionTag = {1, 2, 3, 4, 5};
    for (size_t i = 0; i < 16; ++i) GetLoginValues().serial[i] = static_cast<uint8_t>(0x40 + i);
  }
  void TearDown() override {
    GetLoginValues() = saved_;
    ResetServerChoice();
    SentRequestTest::TearDown();
  }

  // The flag updateCheckFinished steers what the requests see of the updater, and Take() gives
  // back the names of the calls they made.
  testing::RecordingLoginFlowServices services_;
  LoginValues saved_;
};

// Returns the first line of the first path that yields any text, without its line ends. An
// unreadable or blank file leads on to the next path, and an empty result means neither gave an
// id, which makes the greeting test skip itself.
std::string ReadMachineIdFile() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (FILE* file = std::fopen(path, "r")) {
      char line[128] = {};
      const bool read = std::fgets(line, sizeof(line), file) != nullptr;
      std::fclose(file);
      std::string text = read ? line : "";
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      if (!text.empty()) return text;
    }
  }
  return {};
}

TEST_F(ConnectServerRequestsTest, TheGreetingCarriesTheKeyedHashOfTheMachineIdNeverTheIdItself) {
  const std::string raw = ReadMachineIdFile();
  if (raw.empty()) GTEST_SKIP() << "this machine has no machine id";
  // The key has to be in place before the greeting is sent, because the expected hash below is
  // computed with the same one.
  client::SetMachineIdKey(test::TestMachineIdKey());
  SendRequestConnectGreeting();

  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  const Bytes& wire = frames[0].wire;
  // Four header bytes, 35 characters and a zero make 40, the 0x28 in the size field. The 35 are
  // four groups of eight hex digits with three dashes between them.
  ASSERT_EQ(wire.size(), 40u);
  EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 4), (Bytes{0xC1, 0x28, 0xF4, 0x04})) << "plain and unfiltered";
  EXPECT_EQ(wire[39], 0) << "35 characters and a zero";

  const std::array<uint32_t, 4> words = client::MachineIdWords(raw, test::TestMachineIdKey());
  char expected[36] = {};
  std::snprintf(expected, sizeof(expected), "%08X-%08X-%08X-%08X", words[0], words[1], words[2], words[3]);
  EXPECT_EQ(wire, test::ExpectedGreeting(expected));
  const std::string sent(wire.begin() + 4, wire.end());
  // Searching for just the first eight characters also catches a greeting that carries only the
  // front of the id.
  EXPECT_EQ(sent.find(raw.substr(0, 8)), std::string::npos) << "nothing of the raw id leaves the machine";
  EXPECT_EQ(services_.Take(), (std::vector<std::string>{"ResetUpdater"}));
}

// One call does two different jobs: until the update check has finished it starts that check and
// sends nothing, and afterwards it sends the list request. The caller therefore has to ask again.
TEST_F(ConnectServerRequestsTest, TheListRequestWaitsForTheUpdaterCheck) {
  services_.updateCheckFinished = false;
  RequestServerListOrUpdate();
  EXPECT_TRUE(SentBytes().empty());
  EXPECT_EQ(services_.Take(), (std::vector<std::string>{"StartUpdateCheck"}));

  services_.updateCheckFinished = true;
  RequestServerListOrUpdate();
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].wire, test::ExpectedServerListRequest());
}

TEST_F(ConnectServerRequestsTest, ServerCode300GoesLittleEndianAndBecomesThePendingChoice) {
  text::SetGlobalText(470, "Connecting");
  text::SetGlobalText(471, "Please wait");
  SendRequestServerConnect(300);
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  // 300 is 0x012C, so the low byte 0x2C goes first and 0x01 second. A code below 256 would not
  // show the byte order.
  EXPECT_EQ(frames[0].wire, (Bytes{0xC1, 0x06, 0xF4, 0x03, 0x2C, 0x01}));
  EXPECT_EQ(PendingServerChoice(), 300);
  EXPECT_EQ(ChosenServerCode(), kNoServerChosen) << "chosen only once its address arrived";
  const std::vector<ui::ChatLogLine>& lines = ui::GetChatLogWindow()->Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Connecting");
  EXPECT_EQ(lines[1].text, "Please wait");
  EXPECT_EQ(lines[1].type, ui::TYPE_SYSTEM_MESSAGE);
}

TEST_F(ConnectServerRequestsTest, ANewGreetingForgetsAnUnansweredChoice) {
  SendRequestServerConnect(7);
  SendRequestConnectGreeting();
  EXPECT_EQ(PendingServerChoice(), kNoServerChosen);
}

TEST_F(ConnectServerRequestsTest, TheServerMoveCarriesTheCodedAccountWithItsZeroAndTheFourValues) {
  // The packet serial and the clock are fixed here because both come back in the result: the 3 as
  // the frame's serial, the time as four bytes of the body.
  g_byPacketSerialSend = 3;
  clock_.nowMs = 0x01020304;
  SendRequestServerMove("account10c", "Halfdan", 0x11111111, 0x22222222, 0x33333333, 0x44444444);

  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_TRUE(frames[0].deciphered);
  EXPECT_EQ(frames[0].serial, 3);
  const Bytes body = RemoveRequestFilter(frames[0].body, 3);
  // Two head bytes, 12 of account, 12 of name, 16 for the four values, 4 of time, 5 of version and
  // 16 of serial add up to 67.
  ASSERT_EQ(body.size(), 67u) << "69 bytes less the size field and kind";

  Bytes account = {'a', 'c', 'c', 'o', 'u', 'n', 't', '1', '0', 'c', 0, 0};
  const std::array<uint8_t, 3>& mask = test::TestXorMask3();
  // The mask repeats every three bytes and covers the zero padding too, so the last two account
  // bytes don't arrive as zeros. The name that follows is sent unmasked.
  for (size_t i = 0; i < account.size(); ++i) account[i] ^= mask[i % 3];
  Bytes expected = {0xB1, kSubServerMove};
  expected.insert(expected.end(), account.begin(), account.end());
  const Bytes name = {'H', 'a', 'l', 'f', 'd', 'a', 'n', 0, 0, 0, 0, 0};
  expected.insert(expected.end(), name.begin(), name.end());
  // Each value consists of four equal bytes, so this checks the order of the four values but not
  // the byte order inside one. The time after them shows low byte first: 0x01020304 becomes 04 03
  // 02 01.
  for (const uint8_t byte : {0x11, 0x22, 0x33, 0x44}) expected.insert(expected.end(), 4, byte);
  for (const uint8_t byte : {0x04, 0x03, 0x02, 0x01, 1, 2, 3, 4, 5}) expected.push_back(byte);
  for (size_t i = 0; i < 16; ++i) expected.push_back(static_cast<uint8_t>(0x40 + i));
  EXPECT_EQ(body, expected);
}

// The byte order here is the reverse of the server move's: 0x0102 goes as 01 02 and 0xA1B2C3D4 as
// A1 B2 C3 D4. Six zero bytes lie between the position and the value and must be kept, or the
// value moves.
TEST_F(ConnectServerRequestsTest, TheItemBoxRequestPutsPositionAndValueHighByteFirst) {
  SendItemBoxRequest(0x0102, 0xA1B2C3D4, 0x5E);
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_TRUE(frames[0].deciphered);
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3),
            (Bytes{0x3F, kSubItemBox, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0xA1, 0xB2, 0xC3, 0xD4, 0x5E}));
}

}  // namespace
}  // namespace qx::network
