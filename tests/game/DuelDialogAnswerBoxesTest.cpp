// The duel answers and the server's dialogue command with the client's own
// services: each frame raises its box (a challenge only while no other box is
// open), the challenge's OK goes back to the server as the acceptance of that
// challenger, and a dialogue number outside the table raises nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/GameDataTables.h"
#include "game/CastleDuelAnswerServiceRegistration.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "game/session/SessionMatchServices.h"
#include "answers/DuelAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/DuelPetRequests.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/DialogMessageBox.h"
#include "ui/DuelMessageBoxes.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/events/DuelScoreWindow.h"
#include "ui/events/EventWindowRegistration.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "world/session/DuelState.h"

namespace qx::game {
namespace duel_dialog_answer_boxes_test {

using network::testing::Bytes;

// Feeds duel and dialogue frames to the client's answer code and checks the message box on top,
// the duel state and the requests sent back. Dispatch passes a frame in, Top and LinesOf read the
// box it raised, and TakeSentFrames gives what the client sent since it was last called. The box
// manager, the duel state, the services and the dialogue table are global, so TearDown resets what
// the tests changed. The last test also builds the whole window system, because the score window
// belongs to the main scene.
class DuelDialogAnswerBoxesTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    RegisterCastleDuelAnswerServices();
    RegisterFeatureAnswerServices();
    RegisterSessionMatchServices();
    world::CDuelMgr::Instance().Reset();
    ASSERT_TRUE(Boxes().Create(&windows_));
    // Each text is set to its own number, so an expected line such as "t2692" shows which text the
    // box picked.
    for (int n : {ui::kDuelCreateErrorText, ui::kDuelCreateErrorSecondText, ui::kDuelWatchErrorTitleText,
                  ui::kDuelWatchErrorText})
      text::SetGlobalText(n, "t" + std::to_string(n));
  }
  void TearDown() override {
    // The boxes were created over windows_, a member of the fixture, so they are released while it
    // still exists.
    Boxes().Release();
    world::CDuelMgr::Instance().Reset();
    UnregisterFeatureAnswerServices();
    network::SetDuelAnswerServices(nullptr);
    world::SetDuelServices(nullptr);
    // The dialogue table is shared by the whole process; without this the text written by the
    // dialogue test would stay for later tests.
    std::memset(assets::DialogTable()[7].Text, 0, sizeof assets::DialogTable()[7].Text);
    SentRequestTest::TearDown();
  }
  static ui::CNewUIMessageBoxMng& Boxes() { return ui::CNewUIMessageBoxMng::GetInstance(); }
  static int Dispatch(const Bytes& frame) {
    // Byte 2 is the head in a frame with a one-byte length, so the frame must hold at least three
    // bytes.
    return network::DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
  }
  template <typename TBox>
  static TBox* Top() {
    // The cast gives null when the top box is of another type, so a null check after Top also
    // checks the kind of box.
    return dynamic_cast<TBox*>(Boxes().GetTopBox());
  }
  static std::vector<std::string> LinesOf(const ui::CNewUICommonMessageBox& box) {
    std::vector<std::string> lines;
    // Keeps the texts and drops the colours; a test that cares about colour reads Lines() itself.
    for (const ui::MsgBoxTextLine& line : box.Lines()) lines.push_back(line.text);
    return lines;
  }

  ui::CNewUIObjManager windows_;
};

TEST_F(DuelDialogAnswerBoxesTest, AChallengeRaisesItsBoxAndItsOkAcceptsThatChallenger) {
  Dispatch(test::MakeDuelInviteAnswer(0x0A0B, "Challenger"));
  ui::CDuelMsgBox* box = Top<ui::CDuelMsgBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(world::CDuelMgr::Instance().GetDuelPlayerName(1), "Challenger");
  EXPECT_TRUE(TakeSentFrames().empty()) << "the player answers, not the handler";

  // A second challenge while the box is open is dropped without an answer.
  Dispatch(test::MakeDuelInviteAnswer(0x0C0D, "Another"));
  // One open box, no request and the first challenger's name together show that the second
  // challenge changed nothing. Had it replaced the name, the acceptance below would go to the
  // wrong player.
  EXPECT_EQ(Boxes().OpenBoxes().size(), 1u);
  EXPECT_TRUE(TakeSentFrames().empty());
  EXPECT_STREQ(world::CDuelMgr::Instance().GetDuelPlayerName(1), "Challenger");

  Boxes().PostMsg(box, ui::kDuelBoxEventAccept);
  // PostMsg leaves the event for the manager; this pass delivers it, sends the acceptance and
  // removes the box. The box pointer must not be used afterwards.
  Boxes().Update();
  EXPECT_TRUE(Boxes().OpenBoxes().empty());
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  // After head and sub-code come 1 for acceptance, the challenger's number 0x0A0B with its high
  // byte first, and the name without a closing zero.
  const Bytes expected{network::kDuelHead, network::kSubDuelAnswer, 1, 0x0A, 0x0B, 'C', 'h', 'a', 'l', 'l',
                       'e', 'n', 'g', 'e', 'r'};
  EXPECT_EQ(network::testing::RemoveRequestFilter(frames[0].body, 3), expected);
}

TEST_F(DuelDialogAnswerBoxesTest, TheResultAndTheRefusalsRaiseTheirBoxes) {
  Dispatch(test::MakeDuelResultAnswer("Winnerlongname", "Loser"));
  ui::CDuelResultMsgBox* result = Top<ui::CDuelResultMsgBox>();
  ASSERT_NE(result, nullptr);
  // Names hold ten characters: the 14 of "Winnerlongname" are cut to "Winnerlong", while "Loser"
  // arrives whole.
  EXPECT_STREQ(result->FirstName(), "Winnerlong");
  EXPECT_STREQ(result->SecondName(), "Loser");
  Boxes().DeleteAllMsgBoxes();

  struct Case {
    const char* name;
    Bytes frame;
    std::vector<std::string> lines;
  };
  const std::vector<std::string> createError{"t2692", "t2693"};
  // Result 16 gives the same two lines for a refused duel and a refused watch. Result 27 has its
  // own text, with a line holding one space between title and message.
  const Case cases[] = {
      {"duel start refused", test::MakeDuelStartResult(16, 0x0101, "Rival"), createError},
      {"watch join refused", test::MakeDuelWatchJoinAnswer(16, 0, 1, "A", 2, "B"), createError},
      {"channel full", test::MakeDuelWatchJoinAnswer(27, 0, 1, "A", 2, "B"), {"t2706", " ", "t2707"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dispatch(c.frame);
    ui::CNewUICommonMessageBox* box = Top<ui::CNewUICommonMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(LinesOf(*box), c.lines);
    // Cleared in each round, so that Top cannot find the box of the case before and pass on it.
    Boxes().DeleteAllMsgBoxes();
  }
}

TEST_F(DuelDialogAnswerBoxesTest, TheDialogueCommandShowsItsRecordAndIgnoresANumberPastTheTable) {
  std::strcpy(assets::DialogTable()[7].Text, "the keeper nods");
  Dispatch(test::MakeServerCommandFrame(5, 7));
  ui::CDialogMsgBox* box = Top<ui::CDialogMsgBox>();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->Lines().size(), 1u);
  EXPECT_EQ(box->Lines()[0].text, "the keeper nods");
  EXPECT_EQ(box->Lines()[0].color, 0xFFFFFFFFu);
  Boxes().DeleteAllMsgBoxes();

  // The table's valid numbers end at kDialogPages - 1, so this is the first one outside it. The
  // boxes were cleared above, which makes the empty list meaningful.
  Dispatch(test::MakeServerCommandFrame(5, static_cast<uint8_t>(assets::kDialogPages)));
  EXPECT_TRUE(Boxes().OpenBoxes().empty());
}

// The duel's start result shows the score window over the scores the answers
// write, and the duel's end hides it again.
TEST_F(DuelDialogAnswerBoxesTest, TheDuelShowsItsScoreWindowUntilItEnds) {
  // Declared first so that it outlives the log, which is closed at the end of the test.
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  ui::CNewUISystem::Destroy();
  ui::events::RegisterEventWindows();
  ui::CNewUISystem::Create();
  ui::CNewUISystem& system = *ui::CNewUISystem::GetInstance();
  ASSERT_TRUE(system.LoadMainSceneInterface());
  ASSERT_FALSE(system.IsVisible(ui::events::kDuelWindowId));

  Dispatch(test::MakeDuelStartResult(0, 0x2001, "Rival"));
  EXPECT_TRUE(system.IsVisible(ui::events::kDuelWindowId));
  // Result 15 names another player, 0x2002, while the duel with 0x2001 is running; the refusal
  // must not be taken for that duel's end.
  Dispatch(test::MakeDuelStartResult(15, 0x2002, "Other"));
  EXPECT_TRUE(system.IsVisible(ui::events::kDuelWindowId)) << "a refused challenge leaves the running duel's window";
  Dispatch(test::MakeDuelEndAnswer(0, 0x2001, "Rival"));
  EXPECT_FALSE(system.IsVisible(ui::events::kDuelWindowId));

  ui::CNewUISystem::Destroy();
  // The maker is registered globally and outlives the window system, so it is taken out for later
  // tests.
  ui::SetWindowMaker(ui::events::kDuelWindowId, nullptr);
  ClientLogClose();
}

}  // namespace duel_dialog_answer_boxes_test
}  // namespace qx::game
