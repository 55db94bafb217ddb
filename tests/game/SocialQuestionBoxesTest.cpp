// The question boxes the party, guild, war and relationship requests raise
// through the game's social service: the lines each box shows, and what its
// OK, cancel, Esc and Enter send back (read from the fake game link).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/SocialAnswerService.h"
#include "net/SocialState.h"
#include "net/answers/GuildAnswers.h"
#include "net/answers/GuildWarAnswers.h"
#include "net/answers/PartyAnswers.h"
#include "net/answers/UnionAnswers.h"
#include "tools/writers/PeerFrames.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "world/CharacterLookup.h"

namespace qx::game {
namespace social_question_boxes_test {

using Bytes = std::vector<uint8_t>;
using Receiver = int (*)(const uint8_t*, int, bool);

// Hand-built C1 request frames go to the network receive functions, which reach the registered
// social service; the checks then read the box on top of the message box manager. The kQuestions
// table feeds both the test of the shown lines and the test of the answers, where an answer case
// finds its question by name. An answer is an event posted to the box, followed by a few frames,
// after which Sent() hands over the requests that left. Boxes, guild war state and character slots
// are global, so a loop pass has to end with no box open, and TearDown resets the rest.
constexpr int kAskerIndex = 9;
// The key travels high byte first: SetUp joins these as 0x02 << 8 | 0x03 = 0x0203, and the answers
// must carry 0x02, then 0x03.
constexpr uint8_t kAskerHigh = 0x02, kAskerLow = 0x03;
// Eight bytes padded with zeros. The war requests append one more byte to it, 0 or 1, which picks
// the question text.
const Bytes kEnemyName = {'R', 'a', 'v', 'e', 'n', 0, 0, 0};

class SocialQuestionBoxesTest : public ui::kittest::ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    // The service is registered by address and lives in the fixture, so TearDown has to clear the
    // registration before social_ is destroyed.
    network::SetSocialAnswerServices(&social_);
    // Labels such as "t425" let an expected line name the text number it came from. Texts 430 and
    // 1280 carry a %s because a name is put into them.
    for (int n : {425, 429, 431, 432, 1281, 1283}) text::SetGlobalText(n, "t" + std::to_string(n));
    text::SetGlobalText(430, "asked by %s");
    text::SetGlobalText(1280, "alliance with %s");
    world::CHARACTER& asker = *world::GetCharacter(kAskerIndex);
    asker.Initialize();
    asker.Key = static_cast<uint16_t>(kAskerHigh << 8 | kAskerLow);
    std::strncpy(asker.Name, "Brisa", sizeof(asker.Name) - 1);
    asker.Object.Live = 1;
    asker.Object.Kind = 1;
    // Sent() also empties the record, so a test starts with none of the requests that set-up may
    // have caused.
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    world::GetCharacter(kAskerIndex)->Initialize();
    // The asking guild's name is global and would otherwise reach the next test.
    network::GetGuildWarState() = network::GuildWarState{};
    network::SetSocialAnswerServices(nullptr);
    TearDownShopWindows();
  }
  // Null when no box is open or the top one is of another type, so tests check it before reading
  // the box.
  static ui::CNewUICommonMessageBox* Box() {
    return dynamic_cast<ui::CNewUICommonMessageBox*>(ui::CNewUIMessageBoxMng::GetInstance().GetTopBox());
  }
  static std::vector<std::string> LinesOf(const ui::CNewUICommonMessageBox& box) {
    std::vector<std::string> lines;
    for (const ui::MsgBoxTextLine& line : box.Lines()) lines.push_back(line.text);
    return lines;
  }
  // Posts the event to the open box and runs frames until the box is gone (a few at most).
  static void Answer(uint32_t event) {
    ui::CNewUIMessageBoxMng::GetInstance().PostMsg(Box(), event);
    // The limit of four frames turns a box that refuses to close into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 4 && OpenBoxCount() > 0; ++i) Frame();
  }

  SocialAnswerService social_;
};

struct QuestionCase {
  const char* name;
  Receiver receive;
  uint8_t head;
  // Holds just the bytes after the head; MakeC1Frame adds the frame around them.
  Bytes request;
  std::vector<std::string> lines;
  float depth;
};

// Both war entries share receiver and head, and their last byte decides: 0 shows t431, 1 shows
// t432. The alliance request starts with two bytes of 1, which its answer repeats before the
// answer byte and the key.
const QuestionCase kQuestions[] = {
    {"Party", network::ReceivePartyRequest, 0x40, {kAskerHigh, kAskerLow}, {"Brisa", "t425"}, 3.0f},
    {"GuildJoin", network::ReceiveGuildJoinRequest, 0x50, {kAskerHigh, kAskerLow}, {"Brisa", "t429"}, 3.0f},
    {"GuildWar", network::ReceiveGuildWarRequest, 0x61, [] {
       Bytes b = kEnemyName;
       b.push_back(0);
       return b;
     }(), {"asked by Raven", "t431"}, 15.0f},
    {"BattleSoccer", network::ReceiveGuildWarRequest, 0x61, [] {
       Bytes b = kEnemyName;
       b.push_back(1);
       return b;
     }(), {"asked by Raven", "t432"}, 15.0f},
    {"Alliance", network::ReceiveGuildRelationShipRequest, 0xE5, {1, 1, kAskerHigh, kAskerLow},
     {"alliance with Brisa", "t1281", "t1283"}, 3.0f},
};

struct AnswerCase {
  const char* question;
  uint32_t event;
  uint8_t head;  // 0: nothing is sent
  Bytes data;
};

TEST_F(SocialQuestionBoxesTest, EachRequestRaisesItsQuestionWithItsLines) {
  for (const QuestionCase& c : kQuestions) {
    SCOPED_TRACE(c.name);
    const Bytes frame = test::MakeC1Frame(c.head, c.request);
    c.receive(frame.data(), static_cast<int>(frame.size()), false);
    ASSERT_EQ(OpenBoxCount(), 1u);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(LinesOf(*Box()), c.lines);
    EXPECT_EQ(Box()->GetType(), ui::kCommonBoxOkCancel);
    EXPECT_FLOAT_EQ(Box()->GetDepth(), c.depth);
    // Discarded rather than answered: nothing may be sent here, and a box left open would make the
    // next count 2.
    DiscardBoxes();
  }
  EXPECT_TRUE(Sent().empty()) << "raising a question sends nothing";
}

TEST_F(SocialQuestionBoxesTest, TheButtonsAndKeysAnswerTheServerWithTheStoredKey) {
  // Esc differs by question. The party and war boxes close without a request, while guild join and
  // alliance send the same refusal as a 0 answer.
  const AnswerCase cases[] = {
      {"Party", ui::kMsgBoxEventOk, 0x41, {1, kAskerHigh, kAskerLow}},
      {"Party", ui::kMsgBoxEventCancel, 0x41, {0, kAskerHigh, kAskerLow}},
      {"Party", ui::kMsgBoxEventEnter, 0x41, {1, kAskerHigh, kAskerLow}},
      {"Party", ui::kMsgBoxEventEscape, 0, {}},
      {"GuildJoin", ui::kMsgBoxEventOk, 0x51, {1, kAskerHigh, kAskerLow}},
      {"GuildJoin", ui::kMsgBoxEventEscape, 0x51, {0, kAskerHigh, kAskerLow}},
      {"GuildWar", ui::kMsgBoxEventOk, 0x61, {1}},
      {"GuildWar", ui::kMsgBoxEventCancel, 0x61, {0}},
      {"GuildWar", ui::kMsgBoxEventEscape, 0, {}},
      {"BattleSoccer", ui::kMsgBoxEventOk, 0x61, {1}},
      {"BattleSoccer", ui::kMsgBoxEventEscape, 0, {}},
      {"Alliance", ui::kMsgBoxEventOk, 0xE6, {1, 1, 1, kAskerHigh, kAskerLow}},
      {"Alliance", ui::kMsgBoxEventCancel, 0xE6, {1, 1, 0, kAskerHigh, kAskerLow}},
      {"Alliance", ui::kMsgBoxEventEscape, 0xE6, {1, 1, 0, kAskerHigh, kAskerLow}},
  };
  for (const AnswerCase& a : cases) {
    SCOPED_TRACE(std::string(a.question) + " event " + std::to_string(a.event));
    const QuestionCase* question = nullptr;
    for (const QuestionCase& c : kQuestions)
      if (std::string(c.name) == a.question) question = &c;
    ASSERT_NE(question, nullptr);
    const Bytes frame = test::MakeC1Frame(question->head, question->request);
    question->receive(frame.data(), static_cast<int>(frame.size()), false);
    ASSERT_NE(Box(), nullptr);
    Answer(a.event);
    EXPECT_EQ(OpenBoxCount(), 0u) << "every answer closes the box";
    const std::vector<ui::kittest::ChatRequest> sent = Sent();
    if (a.head == 0) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    // Comparing the whole list of heads also catches a second request, and guards the sent[0]
    // below.
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{a.head});
    EXPECT_EQ(sent[0].data, a.data);
  }
}

TEST_F(SocialQuestionBoxesTest, DecliningAWarForgetsTheAskingGuild) {
  Bytes request = kEnemyName;
  request.push_back(0);
  const Bytes frame = test::MakeC1Frame(0x61, request);
  network::ReceiveGuildWarRequest(frame.data(), static_cast<int>(frame.size()), false);
  ASSERT_EQ(network::GetGuildWarState().enemyName, "Raven");
  Answer(ui::kMsgBoxEventEscape);
  EXPECT_EQ(network::GetGuildWarState().enemyName, "Raven") << "Esc leaves the war question unanswered";
  // Esc closed the first box, so the request is received again to get one that can be cancelled.
  network::ReceiveGuildWarRequest(frame.data(), static_cast<int>(frame.size()), false);
  Answer(ui::kMsgBoxEventCancel);
  EXPECT_TRUE(network::GetGuildWarState().enemyName.empty());
  EXPECT_EQ(network::GetGuildWarState().enemyIndex, -1);
}

TEST_F(SocialQuestionBoxesTest, APartyInviterOutOfViewGetsAnEmptyBoxThatStillAnswers) {
  // The asker's slot is emptied, and the frame carries key 0x0708 instead of 0x0203, so no
  // character matches. The answer still returns 0x07, 0x08, which shows that the key comes from
  // the request and not from a character.
  world::GetCharacter(kAskerIndex)->Initialize();
  const Bytes frame = test::MakeC1Frame(0x40, {0x07, 0x08});
  network::ReceivePartyRequest(frame.data(), static_cast<int>(frame.size()), false);
  ASSERT_NE(Box(), nullptr);
  EXPECT_TRUE(Box()->Lines().empty());
  Answer(ui::kMsgBoxEventOk);
  const std::vector<ui::kittest::ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{0x41});
  EXPECT_EQ(sent[0].data, (Bytes{1, 0x07, 0x08}));
}

}  // namespace social_question_boxes_test
}  // namespace qx::game
