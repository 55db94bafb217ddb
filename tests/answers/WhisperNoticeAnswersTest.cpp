// The bubble by key, whispers, the whisper that found nobody and the server
// notices by kind.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "app/SceneId.h"
#include "answers/ChatAnswerServices.h"
#include "answers/ChatAnswers.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/ItemRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/PeerFrames.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {
namespace whisper_notice_answers_test {

using testing::Bytes;

// Writes what the answers ask for into one list of strings, so a test compares the content and the
// order of the calls in one step. Only IsBlocked leaves no entry; it answers from the names a test
// puts into blocked.
class RecordingNotices : public IChatAnswerServices {
 public:
  void AddHeadChat(const std::string& name, const std::string& text, int index, int colour) override {
    calls.push_back("bubble " + name + ":" + text + "@" + std::to_string(index) + "/" + std::to_string(colour));
  }
  bool IsBlocked(const std::string& name) override { return blocked.count(name) != 0; }
  void CreateNotice(const std::string& text, int style) override {
    calls.push_back("notice " + text + "/" + std::to_string(style));
  }
  void SetNoticeDisplayFrames(int64_t frames) override { calls.push_back("frames " + std::to_string(frames)); }
  void ShowLoginMessage(const std::string& text) override { calls.push_back("login " + text); }
  void StoreGuildNotice(const std::string& text) override { calls.push_back("guild " + text); }

  std::vector<std::string> calls;
  std::set<std::string> blocked;
};

// One chat log line cut down to what the tests compare. Lines() fills flag with
// ui::TYPE_WHISPER_MESSAGE when an error line also has a copy in the whisper list, and with 0
// otherwise.
struct Line {
  std::string name;
  std::string text;
  int type;
  int flag;
  bool operator==(const Line&) const = default;
};

// The chat log, the scene, the texts and the request state are globals, so SetUp puts each into a
// known state after the base fixture is up. TearDown takes services_ out of its registration
// before the member is destroyed; otherwise the registered pointer would dangle.
class WhisperNoticeAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    ui::GetChatLogWindow()->Clear();
    ResetChatRequestState();
    SetChatAnswerServices(&services_);
    client::CurrentSceneId = client::kSceneMainGame;
    // The expected lines below spell these texts out, so the tests set them instead of depending
    // on loaded text data.
    text::SetGlobalText(kWhisperFailedText, "is not here");
    text::SetGlobalText(kGuildNoticeText, "Guild: %s");
  }
  void TearDown() override {
    SetChatAnswerServices(nullptr);
    ResetChatRequestState();
    ui::GetChatLogWindow()->Clear();
    // The bubble test writes a name, a key and the live flag into this slot of the shared pool,
    // and the notice cases leave the item wait at 10. Both are put back for later tests.
    world::GetCharacter(7)->Initialize();
    g_iUseItemWait = 0;
    LoginFlowAnswerTest::TearDown();
  }

  // The name takes exactly kChatNameSize bytes, padded with zeros and cut when longer, so the text
  // starts at the same offset for every name. A zero byte ends the text.
  static Bytes NamedText(uint8_t head, const std::string& name, const std::string& text) {
    Bytes data(kChatNameSize, 0);
    std::memcpy(data.data(), name.data(), std::min(name.size(), data.size()));
    data.insert(data.end(), text.begin(), text.end());
    data.push_back(0);
    return test::MakeC1Frame(head, data);
  }
  // Kind, repeat, time or delay, colour, speed, text.
  static Bytes Notice(int kind, const std::string& text, uint16_t time = 0, uint8_t repeat = 0, uint32_t colour = 0,
                      uint8_t speed = 0) {
    // Time and colour go low byte first. A time of 200 becomes 0xC8, 0x00 at data offsets 3 and 4,
    // after the kind, the repeat and one zero byte.
    Bytes data{static_cast<uint8_t>(kind), repeat, 0, static_cast<uint8_t>(time), static_cast<uint8_t>(time >> 8),
               static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour >> 16),
               static_cast<uint8_t>(colour >> 24), speed};
    data.insert(data.end(), text.begin(), text.end());
    data.push_back(0);
    return test::MakeC1Frame(kNoticeHead, data);
  }
  // Flattens the log for comparison. The copy in the whisper list is matched by its type and text
  // alone, not by its name.
  static std::vector<Line> Lines() {
    std::vector<Line> lines;
    // An error line's second type is the list that holds a copy of it.
    const ui::ChatLineList* whispers = ui::GetChatLogWindow()->GetMessageList(ui::TYPE_WHISPER_MESSAGE);
    for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines()) {
      int second = 0;
      if (line.type == ui::TYPE_ERROR_MESSAGE)
        for (const auto& copy : *whispers)
          if (copy->type == ui::TYPE_ERROR_MESSAGE && copy->text == line.text) second = ui::TYPE_WHISPER_MESSAGE;
      lines.push_back({line.name, line.text, line.type, second});
    }
    return lines;
  }

  RecordingNotices services_;
};

TEST_F(WhisperNoticeAnswersTest, WhisperIsShownUnlessRefusedOrBlocked) {
  // Four whispers arrive and two are shown: the blocked name drops the second, and the refusal
  // drops the third although its sender is not blocked.
  services_.blocked.insert("Pest");
  EXPECT_EQ(Dispatch(NamedText(kWhisperHead, "Friend", "psst")), 1);
  EXPECT_EQ(Dispatch(NamedText(kWhisperHead, "Pest", "spam")), 1);
  SetWhisperRefused(true);
  EXPECT_EQ(Dispatch(NamedText(kWhisperHead, "Friend", "again")), 1);
  SetWhisperRefused(false);
  // The long whisper is sent after the refusal is lifted, which also proves that the switch works
  // both ways. Of its 200 characters the log keeps 180.
  EXPECT_EQ(Dispatch(NamedText(kWhisperHead, "Friend", std::string(200, 'w'))), 1);
  EXPECT_EQ(Lines(), (std::vector<Line>{{"Friend", "psst", ui::TYPE_WHISPER_MESSAGE, 0},
                                        {"Friend", std::string(180, 'w'), ui::TYPE_WHISPER_MESSAGE, 0}}));
  EXPECT_TRUE(TakeSentFrames().empty());
}

TEST_F(WhisperNoticeAnswersTest, FailedWhisperNamesTheLastTarget) {
  // The answer carries a result byte and no name, so the name in the log line can only come from
  // the last whisper request.
  const Bytes failed = test::MakeC1Frame(kWhisperFailedHead, {0});
  EXPECT_EQ(Dispatch(failed), 1);
  EXPECT_EQ(Lines(), (std::vector<Line>{{"", "is not here", ui::TYPE_ERROR_MESSAGE, 2}})) << "before any whisper";

  ui::GetChatLogWindow()->Clear();
  // Sending the request is what stores the target name; the failure answer below then shows
  // "Absent" where it showed an empty name before.
  SendRequestWhisper("Absent", "hello");
  EXPECT_EQ(Dispatch(test::MakeC1Frame(kWhisperFailedHead, {1})), 1);
  EXPECT_TRUE(Lines().empty()) << "only result 0 is a failure";
  EXPECT_EQ(Dispatch(failed), 1);
  EXPECT_EQ(Lines(), (std::vector<Line>{{"Absent", "is not here", ui::TYPE_ERROR_MESSAGE, 2}}));
  EXPECT_EQ(Dispatch(test::MakeC1Frame(kWhisperFailedHead, {})), 1) << "a frame without the result is ignored";
}

TEST_F(WhisperNoticeAnswersTest, BubbleGoesOverTheCharacterOfTheKey) {
  world::CHARACTER& c = *world::GetCharacter(7);
  std::strncpy(c.Name, "Guard", sizeof(c.Name) - 1);
  // The key travels high byte first, so 0x01, 0x23 in the frame finds this character. The second
  // frame asks for 0x0124, which nobody has, and the third ends inside the key; neither adds a
  // call.
  c.Key = 0x0123;
  c.Object.Live = 1;
  EXPECT_EQ(Dispatch(test::MakeC1Frame(kChatBubbleHead, {0x01, 0x23, 'h', 'i', 0})), 1);
  EXPECT_EQ(Dispatch(test::MakeC1Frame(kChatBubbleHead, {0x01, 0x24, 'n', 'o', 0})), 1);
  EXPECT_EQ(Dispatch(test::MakeC1Frame(kChatBubbleHead, {0x01})), 1);
  EXPECT_EQ(services_.calls, std::vector<std::string>{"bubble Guard:hi@7/0"});
  EXPECT_TRUE(Lines().empty()) << "a bubble writes no log line";
}

TEST_F(WhisperNoticeAnswersTest, NoticesByKind) {
  struct Case {
    const char* name;
    int scene;
    Bytes frame;
    std::vector<std::string> calls;
    std::vector<Line> lines;
    int useItemWaitAfter;
  };
  // The expected counts go through the same tick conversion as the client, so they hold at any
  // frame rate. Three seconds are 75 ticks, which makes a tick 40 ms, and the time of 200 in the
  // third case gives 200 / 40 = 5 ticks.
  const std::string kFrames75 = "frames " + std::to_string(client::TicksToFrames(75));
  const std::string kFrames5 = "frames " + std::to_string(client::TicksToFrames(5));
  // A final wait of 10 means the notice left it alone; only the system line in the main scene ends
  // it. The guild notice is shown through the format text but stored without it, which is why its
  // two calls differ.
  const Case cases[] = {
      {"Plain", client::kSceneMainGame, Notice(0, "hello all"), {"notice hello all/0"}, {}, 10},
      {"TimedZeroIsThreeSeconds", client::kSceneMainGame, Notice(3, "soon", 0), {"notice soon/0", kFrames75}, {}, 10},
      {"TimedOwnTime", client::kSceneMainGame, Notice(3, "soon", 200), {"notice soon/0", kFrames5}, {}, 10},
      {"SystemLineEndsTheItemWait", client::kSceneMainGame, Notice(1, "server says"), {},
       {{"", "server says", ui::TYPE_SYSTEM_MESSAGE, 0}}, 0},
      {"SystemLineInTheCharacterScene", client::kSceneCharacterSelect, Notice(1, "server says"),
       {"login server says"}, {}, 10},
      {"Guild", client::kSceneMainGame, Notice(2, "meet at noon"),
       {"notice Guild: meet at noon/1", "guild meet at noon"}, {}, 10},
      {"SlideWithoutText", client::kSceneMainGame, Notice(12, "", 100, 2), {}, {}, 10},
      {"KindNotListed", client::kSceneMainGame, Notice(7, "nothing"), {}, {}, 10},
      {"NoKindByte", client::kSceneMainGame, test::MakeC1Frame(kNoticeHead, {}), {}, {}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::GetChatLogWindow()->Clear();
    services_.calls.clear();
    // Starts from a value other than zero, so that ending the wait can be told from not touching
    // it.
    g_iUseItemWait = 10;
    client::CurrentSceneId = c.scene;
    EXPECT_EQ(Dispatch(c.frame), 1);
    EXPECT_EQ(services_.calls, c.calls);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(g_iUseItemWait, c.useItemWaitAfter);
  }
}

TEST_F(WhisperNoticeAnswersTest, NoticeTextEndsWithTheFrame) {
  // Drops the closing zero and corrects the length byte to match, so the frame stays well formed
  // and the text has only the frame's end to stop at.
  Bytes frame = Notice(0, "unterminated");
  frame.pop_back();
  frame[1] = static_cast<uint8_t>(frame.size());
  EXPECT_EQ(Dispatch(frame), 1);
  EXPECT_EQ(services_.calls, std::vector<std::string>{"notice unterminated/0"});
}

}  // namespace whisper_notice_answers_test
}  // namespace qx::network
