/*
 * Feeds connect-server answers to the dispatcher and checks four kinds of result: the calls
 * recorded by services_, the log, the link globals and the frames sent back. List answers are
 * compared as one ordered call list, so the reset, the entries and the show must come in that
 * order. Address answers depend on earlier state: SendRequestServerConnect records a choice, and
 * one address answer uses it up. Dispatch gives 1 for an answer that was read, even when it is
 * then refused or ignored, and 0 for a malformed frame.
 */
#include "answers/ConnectServerAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/GameConnection.h"
#include "net/requests/ConnectServerRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/TestCaseName.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"

namespace qx::network {
namespace {

using testing::Bytes;
using Calls = std::vector<std::string>;

class ConnectServerAnswersTest : public testing::LoginFlowAnswerTest {};

TEST_F(ConnectServerAnswersTest, TheListIsStoredEntryByEntryAndShown) {
  // The second entry has an empty name and must still be stored. Index 300 does not fit in one
  // byte, so it shows that the index is carried in more than eight bits.
  const Bytes frame = test::MakeServerListAnswer({{0, 30, "Alpha"}, {45, 80, ""}, {300, 100, "Gamma"}});
  EXPECT_EQ(Dispatch(frame), 1);
  EXPECT_EQ(services_.Take(), (Calls{"ResetServerList 3", "AddServer 0 30 Alpha", "AddServer 45 80 ",
                                     "AddServer 300 100 Gamma", "ShowServerList new"}));
  EXPECT_EQ(LogCount("Success Receive Server List.\r\n"), 1);
}

TEST_F(ConnectServerAnswersTest, AnEmptyListStillEmptiesTheStoreAndShowsTheWindow) {
  EXPECT_EQ(Dispatch(test::MakeServerListAnswer({})), 1);
  // The reset comes even with a count of 0; without it the entries of an earlier list would stay
  // in the store.
  EXPECT_EQ(services_.Take(), (Calls{"ResetServerList 0", "ShowServerList new"}));
  EXPECT_EQ(LogCount("Success Receive Server List.\r\n"), 1);
}

TEST_F(ConnectServerAnswersTest, ACountBeyondTheFrameTakesTheEntriesThatAreThereAndLogsIt) {
  // The last argument overrides the count in the frame: it claims 300 entries while one follows.
  // The reset is given 1, the number of entries really present, and the claimed 300 appears only
  // in the log.
  EXPECT_EQ(Dispatch(test::MakeServerListAnswer({{1, 10, "One"}}, 300)), 1);
  EXPECT_EQ(services_.Take(), (Calls{"ResetServerList 1", "AddServer 1 10 One", "ShowServerList new"}));
  EXPECT_EQ(LogCount("ReceiveServerList: count 300"), 1) << Log();
}

struct RefreshCase {
  const char* name;
  bool selectShown;
  bool loginShown;
  bool taken;
};

class ServerListRefreshTest : public ConnectServerAnswersTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(ServerListRefreshTest, ARefreshIsTakenOnlyWhileTheSelectWindowAloneIsShown) {
  // Marks the answer as a refresh of a list; the two window flags below then decide whether it is
  // taken.
  services_.listRefresh = true;
  services_.serverSelectShown = GetParam().selectShown;
  services_.loginWindowShown = GetParam().loginShown;
  // A dropped refresh still returns 1, because the frame itself was well formed.
  EXPECT_EQ(Dispatch(test::MakeServerListAnswer({{2, 5, "Two"}})), 1);
  if (GetParam().taken) {
    EXPECT_EQ(services_.Take(), (Calls{"ResetServerList 1", "AddServer 2 5 Two", "ShowServerList refresh"}));
  } else {
    // Not even the reset may be recorded here, since a reset without its entries would leave the
    // player with an empty list.
    EXPECT_TRUE(services_.Take().empty());
    EXPECT_EQ(LogCount("Success Receive Server List."), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ServerListRefreshTest,
                         ::testing::Values(RefreshCase{"SelectShownLoginHidden", true, false, true},
                                           RefreshCase{"SelectHidden", false, false, false},
                                           RefreshCase{"LoginWindowShownToo", true, true, false}),
                         test::CaseName());

TEST_F(ConnectServerAnswersTest, TheAddressOfTheChosenServerMovesTheLinkThere) {
  // The chat line at the end is made from this format, so the test sets the text itself to know
  // the exact result.
  text::SetGlobalText(481, "Connecting to %s:%d");
  SendRequestServerConnect(45);
  // Takes the connect request out of the captured frames; only the answer matters from here on.
  TakeSentFrames();
  EXPECT_EQ(Dispatch(test::MakeServerAddressAnswer("127.0.0.1", 55901)), 1);
  EXPECT_EQ(g_wServerPort, 55901);
  EXPECT_STREQ(g_szServerAddress, "127.0.0.1");
  EXPECT_EQ(g_bGameServerLink, 1);
  EXPECT_EQ(ChosenServerCode(), 45);
  // The pending choice is cleared by the answer, while ChosenServerCode above keeps 45 for later
  // use.
  EXPECT_EQ(PendingServerChoice(), kNoServerChosen) << "one address per choice";
  EXPECT_EQ(services_.Take(), (Calls{"ReconnectRememberGameServer 127.0.0.1 55901"}));
  EXPECT_EQ(LogCount("[ReceiveServerConnect]"), 1);
  ASSERT_FALSE(ui::GetChatLogWindow()->Lines().empty());
  EXPECT_EQ(ui::GetChatLogWindow()->Lines().back().text, "Connecting to 127.0.0.1:55901");
}

TEST_F(ConnectServerAnswersTest, AFullFifteenByteAddressIsEndedByTheClient) {
  SendRequestServerConnect(1);
  // The text has exactly 15 characters and fills its field, so no ending zero arrives with it. The
  // client has to add one, or the string compare would run on past the address.
  Bytes frame = test::MakeServerAddressAnswer("127.000.000.001", 44405);
  EXPECT_EQ(Dispatch(frame), 1);
  EXPECT_STREQ(g_szServerAddress, "127.000.000.001");
}

// One refused answer: the state before it arrives, the address and port it carries, and the log
// line that tells which check refused it.
struct RefusedAddressCase {
  const char* name;
  bool chooseFirst;
  bool onGameServerLink;
  const char* address;
  uint16_t port;
  const char* logLine;
};

class RefusedAddressTest : public ConnectServerAnswersTest, public ::testing::WithParamInterface<RefusedAddressCase> {};

TEST_P(RefusedAddressTest, IsLoggedAndConnectsNowhere) {
  const RefusedAddressCase& c = GetParam();
  if (c.chooseFirst) SendRequestServerConnect(3);
  // Set by hand, so a row can pretend the answer came over a game-server link without connecting
  // first.
  g_bGameServerLink = c.onGameServerLink ? 1 : 0;
  EXPECT_EQ(Dispatch(test::MakeServerAddressAnswer(c.address, c.port)), 1);
  EXPECT_EQ(LogCount(c.logLine), 1) << Log();
  // A refusal must stop before the connect step: no connect line in the log, the port still 0 and
  // no service call.
  EXPECT_EQ(LogCount("[Connect to Server]"), 0);
  EXPECT_EQ(g_wServerPort, 0);
  EXPECT_TRUE(services_.Take().empty());
}

// Each row breaks one condition only. The first two carry a usable address and port, so nothing
// but the absent choice or the link can refuse them.
INSTANTIATE_TEST_SUITE_P(
    Answers, RefusedAddressTest,
    ::testing::Values(
        RefusedAddressCase{"NoServerWasChosen", false, false, "127.0.0.1", 55901,
                           "address answer without a server choice ignored"},
        RefusedAddressCase{"ArrivedFromAGameServer", true, true, "127.0.0.1", 55901,
                           "address answer on a game-server link ignored"},
        RefusedAddressCase{"AddressIsNoHostName", true, false, "127.0.0.1;rm", 55901, "unusable server address"},
        RefusedAddressCase{"EmptyAddress", true, false, "", 55901, "unusable server address"},
        RefusedAddressCase{"PortZero", true, false, "127.0.0.1", 0, "unusable server address"}),
    test::CaseName());

TEST_F(ConnectServerAnswersTest, ASecondAddressForOneChoiceIsRefused) {
  SendRequestServerConnect(3);
  EXPECT_EQ(Dispatch(test::MakeServerAddressAnswer("127.0.0.1", 55901)), 1);
  // The first answer set the link to 1. Putting it back to 0 leaves the used-up choice as the only
  // reason to refuse the second answer.
  g_bGameServerLink = 0;
  EXPECT_EQ(Dispatch(test::MakeServerAddressAnswer("127.0.0.1", 55999)), 1);
  // The port is still that of the first answer, not 55999.
  EXPECT_EQ(g_wServerPort, 55901);
  EXPECT_EQ(LogCount("address answer without a server choice ignored"), 1);
}

TEST_F(ConnectServerAnswersTest, AShortAddressAnswerIsMalformed) {
  SendRequestServerConnect(3);
  Bytes frame = test::MakeServerAddressAnswer("127.0.0.1", 55901);
  frame.pop_back();
  // The length byte is lowered with the cut, so the frame agrees with its own size and is refused
  // for being shorter than the address layout.
  frame[1] = static_cast<uint8_t>(frame.size());
  EXPECT_EQ(Dispatch(frame), 0);
  EXPECT_EQ(g_wServerPort, 0);
}

TEST_F(ConnectServerAnswersTest, ThePromptAsksForTheList) {
  EXPECT_EQ(Dispatch(test::MakeServerListPrompt()), 1);
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].wire, test::ExpectedServerListRequest());
}

TEST_F(ConnectServerAnswersTest, UpdaterMessagesGoWholeToTheUpdaterAndOtherSubCodesAreIgnored) {
  for (const uint8_t sub : {0x0B, 0x0C, 0x0D, 0x10, 0x11, 0x12, 0x13}) {
    EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF4, {sub, 1, 2})), 1);
  }
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF4, {0x0E, 1, 2})), 1);
  // The two numbers are the frame size and the sub-code in decimal: three head bytes plus three of
  // data make 6, and 0x0B is 11. Sub-code 0x0E returned 1 above but leaves no line here.
  EXPECT_EQ(services_.Take(), (Calls{"UpdaterHandlePacket 6 11", "UpdaterHandlePacket 6 12", "UpdaterHandlePacket 6 13",
                                     "UpdaterHandlePacket 6 16", "UpdaterHandlePacket 6 17", "UpdaterHandlePacket 6 18",
                                     "UpdaterHandlePacket 6 19"}));
}

}  // namespace
}  // namespace qx::network
