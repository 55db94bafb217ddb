// The friend and letter answers: counts and lengths read only inside the
// frame, the frame never written, and the results by table.
#include "answers/FriendLetterAnswers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "answers/FriendLetterServices.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/PeerFrames.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"

namespace qx::network {
namespace friend_letter_answers_test {

using testing::Bytes;

// Records what the answers hand over. LetterCount reports the letters stored here, so the letter
// limit is checked against what the test itself has sent.
class RecordingFriends : public IFriendLetterServices {
 public:
  bool FriendWindowExists() override { return true; }
  void ReplaceFriendList(const std::vector<FriendEntry>& friends) override { lists.push_back(friends.size()); }
  void SetFriendState(const std::string& name, uint8_t state) override {
    calls.push_back(name + "=" + std::to_string(state));
  }
  void SetAllFriendStates(uint8_t state) override { calls.push_back("all=" + std::to_string(state)); }
  void ShowMessageWindow(const std::string& text) override { calls.push_back("box " + text); }
  void FinishLetterWrite(uint32_t id, bool sent) override {
    calls.push_back("write " + std::to_string(id) + (sent ? " sent" : " again"));
  }
  void StoreLetter(const LetterHeader& header, bool fresh) override {
    letters.push_back(header);
    calls.push_back(std::string("letter ") + header.subject + (fresh ? " new" : ""));
  }
  int LetterCount() override { return static_cast<int>(letters.size()); }
  void CacheLetterText(const LetterText& text) override { texts.push_back(text); }

  std::vector<size_t> lists;
  std::vector<std::string> calls;
  std::vector<LetterHeader> letters;
  std::vector<LetterText> texts;
};

class FriendLetterAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetFriendLetterServices(&friends_);
    ui::GetChatLogWindow()->Clear();
    for (int n : {1053, 1046, 1062, 1073}) text::SetGlobalText(n, "t" + std::to_string(n));
  }
  void TearDown() override {
    SetFriendLetterServices(nullptr);
    ui::GetChatLogWindow()->Clear();
    // The limit is a global that the friend list message sets; left at 20 or 1 it would reach the
    // next test.
    g_iMaxLetterCount = 0;
    LoginFlowAnswerTest::TearDown();
  }
  RecordingFriends friends_;
};

TEST_F(FriendLetterAnswersTest, FriendListReadsOnlyTheRecordsTheFrameHolds) {
  Bytes data{0, 0, 20, 5};  // letters 0, limit 20, five friends declared
  // Two records follow although five are declared, so the list must end at 2 and no read may pass
  // the end of the frame.
  for (int i = 0; i < 2; ++i) {
    Bytes record(kFriendRecordSize, 0);
    record[0] = static_cast<uint8_t>('A' + i);
    data.insert(data.end(), record.begin(), record.end());
  }
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xC0, data)), 1);
  EXPECT_EQ(friends_.lists, std::vector<size_t>{2});
  EXPECT_EQ(g_iMaxLetterCount, 20);

  Bytes off(11, 0);
  off[0] = 'A';
  // Byte 10, after the ten name bytes, is the state. 252 goes to all friends whatever the name
  // says; 3 goes to the named friend A.
  off[10] = 252;
  Dispatch(test::MakeC1Frame(0xC4, off));
  off[10] = 3;
  Dispatch(test::MakeC1Frame(0xC4, off));
  EXPECT_EQ(friends_.calls, (std::vector<std::string>{"all=252", "A=3"}));
}

TEST_F(FriendLetterAnswersTest, LetterTextIsCutToTheFrameAndTheFrameStaysAsItCame) {
  Bytes data(kLetterTextOffset - 3, 0);
  data[1] = 9;                                 // id at 4
  // 0x03E8 is 1000, low byte first, while just the 10 bytes of "short text" follow.
  data[3] = 0xE8, data[4] = 0x03;              // length 1000 at 6
  for (char c : std::string("short text")) data.push_back(static_cast<uint8_t>(c));
  const Bytes c1 = test::MakeC1Frame(0xC7, data);
  const Bytes kept = c1;
  // Called directly and not through Dispatch, so the very buffer handed in can be compared with
  // its copy afterwards.
  EXPECT_EQ(ReceiveLetterText(c1.data(), static_cast<int>(c1.size()), false), 1);
  EXPECT_EQ(c1, kept) << "the answer never writes into its frame";
  ASSERT_EQ(friends_.texts.size(), 1u);
  EXPECT_EQ(friends_.texts[0].id, 9);
  EXPECT_EQ(friends_.texts[0].text, "short text");
  EXPECT_EQ(friends_.texts[0].packet[6], 10) << "the stored copy carries the length it holds";
  EXPECT_EQ(friends_.texts[0].packet[7], 0);
}

TEST_F(FriendLetterAnswersTest, LettersByKindAndSendResults) {
  // With a limit of 1 the first stored letter already reaches it, so t1073 is logged three times
  // over the three frames. t1062 comes once, for the new letter of kind 2.
  g_iMaxLetterCount = 1;
  // 104 data bytes after the 3-byte header make 107, so the kind at index 103 is the last byte of
  // the frame and the subject at 43 is frame byte 46.
  Bytes header(107 - 3, 0);
  std::memcpy(header.data() + 43, "Subject", 7);
  for (const uint8_t kind : {2, 1, 3}) {
    header[103] = kind;
    EXPECT_EQ(Dispatch(test::MakeC1Frame(0xC6, header)), 1);
  }
  ASSERT_EQ(friends_.letters.size(), 2u) << "kind 3 is not stored";
  EXPECT_EQ(friends_.letters[0].readState, 0) << "a new letter is unread";
  EXPECT_EQ(friends_.letters[1].readState, 1);
  std::vector<std::string> log;
  for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines()) log.push_back(line.text);
  EXPECT_EQ(log, (std::vector<std::string>{"t1062", "t1073", "t1073", "t1073"}));

  friends_.calls.clear();
  // The result comes first and then the id, 7, low byte first. 1 finishes the write as sent, 0
  // finishes it as not sent, and 5 shows a message without finishing it.
  Dispatch(test::MakeC1Frame(0xC5, {1, 7, 0, 0, 0}));
  Dispatch(test::MakeC1Frame(0xC5, {0, 7, 0, 0, 0}));
  Dispatch(test::MakeC1Frame(0xC5, {5, 7, 0, 0, 0}));
  EXPECT_EQ(friends_.calls, (std::vector<std::string>{"write 7 sent", "write 7 again", "box t1053"}));
}

}  // namespace friend_letter_answers_test
}  // namespace qx::network
