// The server-lost box: one line over the common box that Esc cannot close,
// and an OK (clicked or by Enter) that logs the exit, asks the client to quit
// with code 0 and leaves the box on screen until the process ends.
#include "ui/ServerLostMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "text/GlobalText.h"

namespace qx::ui::msgboxtest {
namespace server_lost_message_box_test {

// Must match the logged line byte for byte, including the space before the line end.
constexpr const char* kExitLine = "[EXIT] Caixa 'conexao perdida' (ServerLost) fechada -> saindo do jogo \r\n";

class ServerLostMessageBoxTest : public MessageBoxFixture {
 protected:
  // The log is opened in the temporary folder before any box exists, so the exit line lands where
  // Log() reads it. The destructor body closes it before the folder member is destroyed.
  ServerLostMessageBoxTest() {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    text::SetGlobalText(kServerLostText, "lost the server");
    CreateManager();
  }
  ~ServerLostMessageBoxTest() override { ::ClientLogClose(); }
  // Null when no box was shown, or when the top box is not a common message box; callers assert on
  // it before using the box.
  CNewUICommonMessageBox* Raise() {
    if (!ShowServerLostMessageBox()) return nullptr;
    return dynamic_cast<CNewUICommonMessageBox*>(Manager().GetTopBox());
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
};

TEST_F(ServerLostMessageBoxTest, OneOkLineAboveTheOtherBoxesWithoutAnEscBinding) {
  CNewUICommonMessageBox* box = Raise();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetType(), kCommonBoxOk);
  EXPECT_FLOAT_EQ(box->GetDepth(), 10.0f);
  EXPECT_EQ(box->Width(), 230);
  EXPECT_EQ(box->Height(), 117);
  ASSERT_EQ(box->Lines().size(), 1u);
  EXPECT_EQ(box->Lines()[0].text, "lost the server");
  EXPECT_EQ(box->FindCallback(kMsgBoxEventOk), &ServerLostOnOk);
  EXPECT_FALSE(box->HasCallback(kMsgBoxEventEscape));
  EXPECT_TRUE(box->HasCallback(kMsgBoxEventEnter));
  EXPECT_TRUE(box->HasCallback(kMsgBoxEventLeftClick));
}

TEST_F(ServerLostMessageBoxTest, WithoutAManagerNoBoxIsShown) {
  // With the manager released, showing the box must fail cleanly: it returns false and leaves no
  // owned box behind.
  Manager().Release();
  EXPECT_FALSE(ShowServerLostMessageBox());
  EXPECT_EQ(Manager().OwnedCount(), 0u);
}

enum class Answer { kEsc, kEnter, kOkButton };

// The name becomes the test's suffix; endsTheClient selects which half of the checks runs.
struct AnswerCase {
  std::string name;
  Answer answer;
  bool endsTheClient;
};

// Adds the parameter to the plain fixture, so these cases share its log, text and manager set-up.
class ServerLostAnswerTest : public ServerLostMessageBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ServerLostAnswerTest, OnlyOkEndsTheClientAndTheBoxStaysUp) {
  CNewUICommonMessageBox* box = Raise();
  ASSERT_NE(box, nullptr);
  // Drops what raising the box may have played, so the sound check below sees the answer's sounds
  // alone.
  sounds.Clear();
  switch (GetParam().answer) {
    case Answer::kEsc: PressKeys({27}); break;
    case Answer::kEnter: PressKeys({13}); break;
    // Posts the button's event straight to the box instead of moving the mouse, so the test does
    // not depend on where the button lies.
    case Answer::kOkButton: Manager().PostMsg(box, kMsgBoxEventOk); break;
  }
  // The first frame handles the answer. The keys are then released and three more frames run, so
  // that a late close or a repeated quit request would show up in the checks below.
  ManagerFrame();
  ReleaseKeys({13, 27});
  for (int i = 0; i < 3; ++i) ManagerFrame();

  ASSERT_EQ(Manager().OpenBoxes().size(), 1u) << "neither Esc nor OK takes the box away";
  EXPECT_EQ(Manager().GetTopBox(), box);
  const std::string log = Log();
  // Esc must leave no trace: no quit request and no exit line.
  if (!GetParam().endsTheClient) {
    EXPECT_TRUE(App().quitRequests.empty());
    EXPECT_EQ(log.find(kExitLine), std::string::npos);
    return;
  }
  // Exactly one request, although several frames ran after the answer.
  ASSERT_EQ(App().quitRequests.size(), 1u);
  EXPECT_EQ(App().quitRequests[0], 0);
  const size_t exitLine = log.find(kExitLine);
  ASSERT_NE(exitLine, std::string::npos);
  EXPECT_LT(exitLine, log.find("[EXIT] requestquit(0)")) << "the box's line comes before the quit request's";
  const std::vector<int> played = sounds.Ids();
  // Sound 25 has to be among those played; others may accompany it.
  EXPECT_NE(std::find(played.begin(), played.end(), 25), played.end());
  EXPECT_EQ(Manager().QueuedCount(), 0u) << "the close the OK posted is dropped with the queue";
}

INSTANTIATE_TEST_SUITE_P(Answers, ServerLostAnswerTest,
                         ::testing::Values(AnswerCase{"Esc", Answer::kEsc, false},
                                           AnswerCase{"Enter", Answer::kEnter, true},
                                           AnswerCase{"OkButton", Answer::kOkButton, true}),
                         test::CaseName());

}  // namespace server_lost_message_box_test
}  // namespace qx::ui::msgboxtest
