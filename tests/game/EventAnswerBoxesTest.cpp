// The common boxes the event answers raise through the game's answer
// services: the lucky coin registration and exchange notices (head 0xBF) and
// the seasonal questions of the server's commands (head 0xF3, sub-code
// 0x40), among them the offer of a new ring look; their lines, and what
// OK, cancel, Enter and Esc send.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "platform/VirtualKeys.h"
#include "tools/writers/PeerFrames.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/CommonMessageBox.h"

namespace qx::game {
namespace event_answer_boxes_test {

using ui::kittest::ChatRequest;

// Raises the common message boxes with server frames, answers them by a posted button event or by
// a key, and checks the lines shown and the requests sent. Dispatch opens a box, Box and Lines
// read it, and Answer or PressEscape closes it and runs the frames that carry out the reply. Sent
// hands over the requests captured since its last call, so each case has to collect its own. Boxes
// must be closed before the next case, because each one expects exactly one open box.
constexpr uint8_t kEventHead = 0xBF, kCommandHead = 0xF3, kCommandSub = 0x40;
constexpr uint8_t kSubCoinRegister = 0x0C, kSubCoinExchange = 0x0D;
constexpr uint8_t kSubSantaVisit = 0x10;

// Builds on the shop window fixture, which supplies the window setup, Frame, Sent, OpenBoxCount
// and DiscardBoxes. Its helpers are static because the boxes and the input state they work on are
// global.
class EventAnswerBoxesTest : public ui::kittest::ShopWindowFixture {
 protected:
  void SetUp() override {
    // A fatal failure inside a called function ends only that function; the wrapper makes it end
    // SetUp too.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    RegisterFeatureAnswerServices();
    network::SetGamePacketHandler(nullptr);
    for (int id : {1894, 1940, 2306, 2859, 2020, 2585, 2586, 2588})
      text::SetGlobalText(id, "t" + std::to_string(id));
    // The notices for result 0 put another text into this one: with text 1894 the line becomes
    // "Sem t1894."
    text::SetGlobalText(580, "Sem %s.");
    // Throws away requests sent during setup, so that the first check sees only its own.
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    UnregisterFeatureAnswerServices();
    TearDownShopWindows();
  }
  static void Dispatch(uint8_t head, const test::Bytes& data) {
    const test::Bytes frame = test::MakeC1Frame(head, data);
    network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  }
  static ui::CNewUICommonMessageBox* Box() {
    return dynamic_cast<ui::CNewUICommonMessageBox*>(ui::CNewUIMessageBoxMng::GetInstance().GetTopBox());
  }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // Box() is null unless a common box is on top, so callers check the open box count first.
    for (const ui::MsgBoxTextLine& line : Box()->Lines()) lines.push_back(line.text);
    return lines;
  }
  // The button's event as its click posts it, and the pass that removes the box.
  static void Answer(uint32_t event) {
    ui::CNewUIMessageBoxMng::GetInstance().PostMsg(Box(), event);
    // The posted event is handled in the frames that follow, so the box and its request can be
    // checked only after them.
    for (int frame = 0; frame < 3; ++frame) Frame();
  }
  // The box as the frame draws it: it answers the keys pressed once shown.
  static void Drawn() { ui::CNewUIMessageBoxMng::GetInstance().Render(); }
  static void PressEscape() {
    // The box has to be drawn before the key goes down, or it would not take the press as its own.
    Drawn();
    client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
    Frame();
    // The input state is global: a key left down would carry over into the next box.
    client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
    for (int frame = 0; frame < 3; ++frame) Frame();
  }
};

TEST_F(EventAnswerBoxesTest, TheCoinAnswersShowTheirNoticeWithAnOkButtonThatSendsNothing) {
  struct Case {
    uint8_t sub, result;
    std::string line;
  };
  const Case cases[] = {
      {kSubCoinRegister, 0, "Sem t1894."},
      {kSubCoinRegister, 100, "t2859"},
      {kSubCoinExchange, 0, "Sem t1940."},
      {kSubCoinExchange, 2, "t2306"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sub) + "/" + std::to_string(c.result));
    // Both sub-codes get the same eight bytes here, with everything after the result left at zero.
    Dispatch(kEventHead, {c.sub, c.result, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(OpenBoxCount(), 1u);
    EXPECT_EQ(Box()->GetType(), ui::kCommonBoxOk);
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
    Answer(ui::kMsgBoxEventOk);
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_TRUE(Sent().empty());
  }
  // A counted registration and a finished exchange raise no box.
  Dispatch(kEventHead, {kSubCoinRegister, 1, 0, 0, 5, 0, 0, 0});
  Dispatch(kEventHead, {kSubCoinExchange, 1});
  EXPECT_EQ(OpenBoxCount(), 0u);
}

TEST_F(EventAnswerBoxesTest, TheSeasonalQuestionsSendTheirOwnRequestOnlyFromOk) {
  struct Case {
    const char* name;
    uint8_t command, value;
    std::string line;
    uint8_t sub;
  };
  // The value matters for command 16: 0 shows text 2588 and 1 shows 2585, yet both send the same
  // sub-code. Commands 14 and 15 share text 2020 and differ only in their request.
  const Case cases[] = {
      {"white angel", 14, 0, "t2020", network::kSubWhiteAngelItem},
      {"harvest", 15, 1, "t2020", network::kSubHarvestEvent},
      {"Santa, first result", 16, 0, "t2588", kSubSantaVisit},
      {"Santa, second result", 16, 1, "t2585", kSubSantaVisit},
      {"leave the Santa town", 17, 0, "t2586", network::kSubSantaTownLeave},
  };
  std::vector<uint8_t> subs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The question is raised anew for each of the three answers, as each of them closes the box.
    for (uint32_t answer : {ui::kMsgBoxEventCancel, ui::kMsgBoxEventEscape, ui::kMsgBoxEventOk}) {
      Dispatch(kCommandHead, {kCommandSub, c.command, c.value, 0});
      ASSERT_EQ(OpenBoxCount(), 1u);
      EXPECT_EQ(Box()->GetType(), ui::kCommonBoxOkCancel);
      EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
      // Escape goes in as a real key press, which also tests the way from key to event.
      if (answer == ui::kMsgBoxEventEscape) PressEscape();
      else Answer(answer);
      EXPECT_EQ(OpenBoxCount(), 0u);
      const std::vector<ChatRequest> sent = Sent();
      if (answer != ui::kMsgBoxEventOk) {
        EXPECT_TRUE(sent.empty()) << answer;
        continue;
      }
      // Comparing the whole list of heads also proves that exactly one request went out, so
      // sent[0] is valid.
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{network::kEventDialogHead});
      ASSERT_EQ(sent[0].data.size(), 1u);
      EXPECT_EQ(sent[0].data[0], c.sub);
      // Two visit results in a row count once: the first finds the harvest sub-code at the back
      // and is added, the second finds its own and is skipped. The two cases must therefore stay
      // next to each other in the table.
      if (c.sub != kSubSantaVisit || subs.empty() || subs.back() != kSubSantaVisit) subs.push_back(c.sub);
    }
  }
  // The server tells the questions apart by their sub-codes.
  std::sort(subs.begin(), subs.end());
  // Sorting brings equal sub-codes together, so finding no equal neighbours means that the four
  // kept ones all differ.
  EXPECT_EQ(std::adjacent_find(subs.begin(), subs.end()), subs.end());
}

TEST_F(EventAnswerBoxesTest, TheRingLookOfferAnswersYesOnOkAndEnterAndNoOnCancelAndEscape) {
  constexpr uint8_t kRingLookCommand = 62, kRingLookSub = 0x63;
  struct Case {
    const char* name;
    // The posted event is used when it is not 0; otherwise the case presses its key.
    uint32_t event;  // 0: the key below
    unsigned key;
    uint8_t answer;
  };
  const Case cases[] = {
      {"OK", ui::kMsgBoxEventOk, 0, 1},
      {"Enter", 0, client::platform::VK_RETURN, 1},
      {"cancel", ui::kMsgBoxEventCancel, 0, 0},
      {"Escape", 0, client::platform::VK_ESCAPE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dispatch(kCommandHead, {kCommandSub, kRingLookCommand, 0, 0});
    ASSERT_EQ(OpenBoxCount(), 1u);
    EXPECT_EQ(Box()->GetType(), ui::kCommonBoxOkCancel);
    // The line is compared with a fixed string, as none of the numbered texts set in SetUp is used
    // for it.
    EXPECT_EQ(Lines(), std::vector<std::string>{"Deseja trocar de skin?"}) << "the same in every language";
    if (c.event != 0) {
      Answer(c.event);
    } else {
      Drawn();
      client::GetInputState().SetKey(static_cast<int>(c.key), true);
      // Enter needs this flag besides the key state; Escape works from the key state alone.
      if (c.key == client::platform::VK_RETURN) client::EnterCharArrived = true;
      Frame();
      client::GetInputState().SetKey(static_cast<int>(c.key), false);
      for (int frame = 0; frame < 3; ++frame) Frame();
    }
    EXPECT_EQ(OpenBoxCount(), 0u);
    const std::vector<ChatRequest> sent = Sent();
    // Unlike the seasonal questions, a refusal is sent too: cancel and Escape give 0, OK and Enter
    // give 1. The reply uses the head of the command itself, with sub-code 0x63.
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kCommandHead});
    EXPECT_EQ(sent[0].data, (std::vector<uint8_t>{kRingLookSub, c.answer}));
  }
}

}  // namespace event_answer_boxes_test
}  // namespace qx::game
