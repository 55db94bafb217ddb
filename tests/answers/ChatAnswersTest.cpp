/*
 * Feeds chat line frames through Dispatch and checks what becomes of each: a typed line in the
 * chat log, a bubble over the speaker, both or neither. The current scene decides first whether
 * the frame is a chat line at all. After that the leading characters of the text choose the kind,
 * and for plain and "#" lines the pool record with the speaker's name tells whether a game master
 * is talking. Bubbles and the block list go through RecordingChatAnswers, while log lines are read
 * from the global chat window. That window, the character pool and the service pointer outlive a
 * test, so the fixture resets them at both ends.
 */
#include "answers/ChatAnswers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "answers/ChatAnswerServices.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/TestCaseName.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterPool.h"

namespace qx::network {
namespace chat_answers_test {

using testing::Bytes;

constexpr const char* kSpeaker = "Speaker";
constexpr int kSpeakerSlot = 5;
constexpr int kPlayerKind = 1;
constexpr int kMonsterKind = 2;
constexpr int kGameMasterBuff = 28;

// A chat line frame: the name in its 10 bytes, then the text, with its
// terminator unless the frame is to end inside the text.
Bytes ChatFrame(const std::string& name, const std::string& text, bool terminated = true) {
  // The name field is filled with zeros first, and a longer name is cut to its size. A name that
  // fills it completely therefore has no zero behind it, and the text follows directly.
  Bytes data(kChatNameSize, 0);
  std::memcpy(data.data(), name.data(), std::min(name.size(), data.size()));
  data.insert(data.end(), text.begin(), text.end());
  if (terminated) data.push_back(0);
  return test::MakeC1Frame(kChatLineHead, data);
}

// The bubbles asked for, as "text/colour", and the block list.
class RecordingChatAnswers : public IChatAnswerServices {
 public:
  // Keeps each bubble as one string, such as "Speaker:hello/0", so that a single comparison covers
  // speaker, text, colour and order.
  void AddHeadChatByName(const std::string& name, const std::string& text, int colourType) override {
    bubbles.push_back(name + ":" + text + "/" + std::to_string(colourType));
  }
  bool IsBlocked(const std::string& name) override { return blocked.count(name) != 0; }

  std::vector<std::string> bubbles;
  std::set<std::string> blocked;
};

struct Line {
  std::string text;
  int type;
  // Lets the tests compare whole vectors of lines, which also catches an extra or a missing one.
  bool operator==(const Line&) const = default;
};

// How the record carrying the speaker's name stands in the pool.
enum class SpeakerRecord {
  kNone,
  kLivePlayer,
  kLivePlayerWithBuff,
  kLivePlayerWithCode20,
  kLivePlayerWithCode08,
  kDeadPlayerWithBuff,
  kDeadPlayerWithCode20,
  kDeadPlayerWithCode08,
  kLiveMonsterWithBuff,
};

class ChatAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    // The pool is released before any record is written, since Record does not clear buffs or
    // codes left in a slot by an earlier test.
    world::CGMCharacter::Release();
    ui::GetChatLogWindow()->Clear();
    SetChatAnswerServices(&chat_);
    client::CurrentSceneId = client::kSceneMainGame;
    // A game master of another name is nobody's reason to be one.
    world::CHARACTER& other = Record(3, "Other", 1, kPlayerKind);
    // This record carries both marks and sits in slot 3, ahead of the speaker's slot 5. A search
    // that ignored the name would find it and turn every line into a game master's.
    other.Object.Buffs.RegisterBuff(kGameMasterBuff);
    other.CtlCode = 0x20;
  }
  void TearDown() override {
    // The pointer refers to chat_, a member of this fixture, so it has to be withdrawn before the
    // fixture is destroyed.
    SetChatAnswerServices(nullptr);
    ui::GetChatLogWindow()->Clear();
    world::CGMCharacter::Release();
    LoginFlowAnswerTest::TearDown();
  }

  // Fills the slot in place and returns a reference to it, so the caller can add a buff or a code
  // afterwards.
  static world::CHARACTER& Record(int slot, const char* name, uint8_t live, uint8_t kind) {
    world::CHARACTER& c = *world::GetCharacter(slot);
    std::strncpy(c.Name, name, sizeof(c.Name) - 1);
    c.Object.Live = live;
    c.Object.Kind = kind;
    return c;
  }

  static void PlaceSpeaker(SpeakerRecord record) {
    // With no record at all, the speaker is someone out of view, whose lines must still be shown.
    if (record == SpeakerRecord::kNone) return;
    const bool live = record != SpeakerRecord::kDeadPlayerWithBuff && record != SpeakerRecord::kDeadPlayerWithCode20 &&
                      record != SpeakerRecord::kDeadPlayerWithCode08;
    world::CHARACTER& c =
        Record(kSpeakerSlot, kSpeaker, live ? 1 : 0, record == SpeakerRecord::kLiveMonsterWithBuff ? kMonsterKind : kPlayerKind);
    // A speaker gets at most one mark, the buff or one of the two codes, so each case tests one
    // rule by itself.
    switch (record) {
      case SpeakerRecord::kLivePlayerWithBuff:
      case SpeakerRecord::kDeadPlayerWithBuff:
      case SpeakerRecord::kLiveMonsterWithBuff:
        c.Object.Buffs.RegisterBuff(kGameMasterBuff);
        break;
      case SpeakerRecord::kLivePlayerWithCode20:
      case SpeakerRecord::kDeadPlayerWithCode20:
        c.CtlCode = 0x20;
        break;
      case SpeakerRecord::kLivePlayerWithCode08:
      case SpeakerRecord::kDeadPlayerWithCode08:
        c.CtlCode = 0x08;
        break;
      default:
        break;
    }
  }

  // The chat log's lines; every one must name the speaker.
  static std::vector<Line> Lines(const std::string& speaker = kSpeaker) {
    std::vector<Line> lines;
    for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines()) {
      // The speaker is checked here for each line, so the expected lines need only text and type.
      // A mismatch marks the test as failed but does not stop it.
      EXPECT_EQ(line.name, speaker) << line.text;
      EXPECT_EQ(line.continuation, 0) << line.text;
      lines.push_back({line.text, line.type});
    }
    return lines;
  }

  RecordingChatAnswers chat_;
};

struct ChatCase {
  const char* name;
  std::string text;
  SpeakerRecord record;
  // The speaker's name is put on the block list before the frame is dispatched.
  bool blocked;
  // An empty list means that nothing may reach the log, not that the log goes unchecked.
  std::vector<Line> lines;
  std::vector<std::string> bubbles;  // "text/colour"
};

class ChatLineKindTest : public ChatAnswersTest, public ::testing::WithParamInterface<ChatCase> {};

TEST_P(ChatLineKindTest, TheFirstCharactersChooseTheLineAndTheBubble) {
  const ChatCase& c = GetParam();
  PlaceSpeaker(c.record);
  if (c.blocked) chat_.blocked.insert(kSpeaker);

  EXPECT_EQ(Dispatch(ChatFrame(kSpeaker, c.text)), 1);
  EXPECT_EQ(Lines(), c.lines);
  std::vector<std::string> bubbles;
  // The table leaves out the speaker, so the name is put in front here to match what the recorder
  // stores: "shout/1" becomes "Speaker:shout/1".
  for (const std::string& bubble : c.bubbles) bubbles.push_back(std::string(kSpeaker) + ":" + bubble);
  EXPECT_EQ(chat_.bubbles, bubbles);
  EXPECT_TRUE(TakeSentFrames().empty()) << "a chat line asks the server for nothing";
}

using ui::TYPE_CHAT_MESSAGE;
using ui::TYPE_GENS_MESSAGE;
using ui::TYPE_GM_MESSAGE;
using ui::TYPE_GUILD_MESSAGE;
using ui::TYPE_PARTY_MESSAGE;
using ui::TYPE_POST_MESSAGE;
using ui::TYPE_UNION_MESSAGE;
using enum SpeakerRecord;

// "[" then n - 1 letters: the "]: " that follows starts n characters after the "[".
std::string Sender(size_t n) { return "[" + std::string(n - 1, 'x') + "]: "; }

// Longer marks are tested before their beginnings: "$[POST]" before "$", and "@@" before "@". A
// post loses a leading "[name]: " only if the "]" comes less than 40 characters after the "[", so
// Sender(39) is removed and Sender(40) stays. For "#" a game master must be a live player, whether
// marked by buff or code. For a plain line the buff has the same condition, but a code counts even
// on a dead record. Blocking drops plain lines of ordinary speakers; party lines and a game
// master's lines still appear.
INSTANTIATE_TEST_SUITE_P(
    Rules, ChatLineKindTest,
    ::testing::Values(
        ChatCase{"FactionPost", "$[POST] sale at noon", kLivePlayer, false, {{"sale at noon", TYPE_POST_MESSAGE}}, {}},
        ChatCase{"FactionPostAnyCaseLosesItsSender",
                 "$[post]   [Herald]: sale",
                 kLivePlayer,
                 false,
                 {{"sale", TYPE_POST_MESSAGE}},
                 {}},
        ChatCase{"PostSenderClosingWithinFortyIsTakenOff",
                 "$[POST] " + Sender(39) + "tail",
                 kNone,
                 false,
                 {{"tail", TYPE_POST_MESSAGE}},
                 {}},
        ChatCase{"PostSenderClosingAtFortyStays",
                 "$[POST] " + Sender(40) + "tail",
                 kNone,
                 false,
                 {{Sender(40) + "tail", TYPE_POST_MESSAGE}},
                 {}},
        ChatCase{"PostWithoutSenderKeepsItsColon", "$[POST]  note: text", kNone, false, {{"note: text", TYPE_POST_MESSAGE}}, {}},
        ChatCase{"Party", "~to the party", kLivePlayer, false, {{"to the party", TYPE_PARTY_MESSAGE}}, {}},
        ChatCase{"Faction", "$for the faction", kLivePlayer, false, {{"for the faction", TYPE_GENS_MESSAGE}}, {}},
        ChatCase{"Alliance", "@@for the alliance", kLivePlayer, false, {{"for the alliance", TYPE_UNION_MESSAGE}}, {}},
        ChatCase{"Guild", "@for the guild", kLivePlayer, false, {{"for the guild", TYPE_GUILD_MESSAGE}}, {}},
        ChatCase{"PartyOfABlockedSpeakerIsShown", "~still here", kLivePlayer, true, {{"still here", TYPE_PARTY_MESSAGE}}, {}},
        ChatCase{"Post", "[Post] [Herald]: news", kLivePlayer, false, {{"news", TYPE_POST_MESSAGE}}, {"news/1"}},
        ChatCase{"HashWithoutGameMasterIsABubbleOnly", "#shout", kLivePlayer, false, {}, {"shout/1"}},
        ChatCase{"HashOfAGameMasterByBuff", "#shout", kLivePlayerWithBuff, false, {{"shout", TYPE_GM_MESSAGE}}, {"shout/0"}},
        ChatCase{"HashOfAGameMasterByCode20", "#shout", kLivePlayerWithCode20, false, {{"shout", TYPE_GM_MESSAGE}}, {"shout/0"}},
        ChatCase{"HashNeedsALiveGameMaster", "#shout", kDeadPlayerWithCode08, false, {}, {"shout/1"}},
        ChatCase{"HashNeedsAPlayer", "#shout", kLiveMonsterWithBuff, false, {}, {"shout/1"}},
        ChatCase{"Plain", "hello there", kLivePlayer, false, {{"hello there", TYPE_CHAT_MESSAGE}}, {"hello there/0"}},
        ChatCase{"PlainOfASpeakerNotInView", "hello", kNone, false, {{"hello", TYPE_CHAT_MESSAGE}}, {"hello/0"}},
        ChatCase{"PlainOfAGameMasterByBuff", "hello", kLivePlayerWithBuff, false, {{"hello", TYPE_GM_MESSAGE}}, {"hello/0"}},
        ChatCase{"PlainOfAGameMasterByCode08", "hello", kLivePlayerWithCode08, false, {{"hello", TYPE_GM_MESSAGE}}, {"hello/0"}},
        ChatCase{"PlainCodeCountsOnARecordNotLive", "hello", kDeadPlayerWithCode20, false, {{"hello", TYPE_GM_MESSAGE}}, {"hello/0"}},
        ChatCase{"PlainBuffNeedsALivePlayer", "hello", kDeadPlayerWithBuff, false, {{"hello", TYPE_CHAT_MESSAGE}}, {"hello/0"}},
        ChatCase{"PlainBuffOfAMonsterDoesNotCount", "hello", kLiveMonsterWithBuff, false, {{"hello", TYPE_CHAT_MESSAGE}}, {"hello/0"}},
        ChatCase{"PlainOfABlockedSpeakerIsDropped", "hello", kLivePlayer, true, {}, {}},
        ChatCase{"PlainOfABlockedGameMasterIsShown", "hello", kLivePlayerWithCode20, true, {{"hello", TYPE_GM_MESSAGE}}, {"hello/0"}}),
    test::CaseName());

TEST_F(ChatAnswersTest, TextsEndAtTheirMaximumOrWhereTheFrameEnds) {
  struct Case {
    std::string text;
    Line line;
  };
  // The limit of 180 characters includes the mark: 200 plain letters are cut to 180, "~" leaves
  // 179 and "@@" leaves 178. The last case is short and has no terminator either, so its text has
  // to end with the frame and not run on into the bytes behind it.
  const Case cases[] = {
      {std::string(200, 'a'), {std::string(180, 'a'), TYPE_CHAT_MESSAGE}},
      {"~" + std::string(199, 'b'), {std::string(179, 'b'), TYPE_PARTY_MESSAGE}},
      {"@@" + std::string(198, 'c'), {std::string(178, 'c'), TYPE_UNION_MESSAGE}},
      {"cut off", {"cut off", TYPE_CHAT_MESSAGE}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, as Lines returns everything in the window and would bring back the
    // earlier texts too.
    ui::GetChatLogWindow()->Clear();
    EXPECT_EQ(Dispatch(ChatFrame(kSpeaker, c.text, false)), 1);
    EXPECT_EQ(Lines(), std::vector<Line>{c.line}) << c.text.substr(0, 8);
  }

  // A name of all ten bytes has no terminator of its own.
  ui::GetChatLogWindow()->Clear();
  // All ten bytes of the name are used, so a reader that looked for a zero would run on into the
  // text and take "TenLettershi" as the name.
  EXPECT_EQ(Dispatch(ChatFrame("TenLetters", "hi")), 1);
  EXPECT_EQ(Lines("TenLetters"), (std::vector<Line>{{"hi", TYPE_CHAT_MESSAGE}}));
}

TEST_F(ChatAnswersTest, AFrameShorterThanTheNameIsLoggedAndDropped) {
  // Three bytes of frame head and five letters make the 8 bytes named in the log, less than the
  // head and the ten-byte name need. The frame still counts as handled, so Dispatch returns 1.
  Bytes frame = test::MakeC1Frame(kChatLineHead, {'S', 'p', 'e', 'a', 'k'});
  EXPECT_EQ(Dispatch(frame), 1);
  EXPECT_TRUE(ui::GetChatLogWindow()->Lines().empty());
  EXPECT_TRUE(chat_.bubbles.empty());
  EXPECT_EQ(LogCount("[NET] ReceiveChat: 8 bytes, shorter than the speaker's name; dropped"), 1) << Log();
}

TEST_F(ChatAnswersTest, InTheLoginSceneTheLineIsTheGreetingThatAsksForTheList) {
  client::CurrentSceneId = client::kSceneLogin;
  // One data byte is enough here, although it is far shorter than a name: the login scene is
  // checked before the length, so the frame is neither dropped nor logged as too short.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(kChatLineHead, {0x01})), 1);
  std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].wire, test::ExpectedServerListRequest());
  EXPECT_EQ(LogCount("Send Request Server List.\r\n"), 1);

  // Even a well-formed chat line is taken as the greeting in this scene, and it asks for the list
  // again. The first request was already taken above, so the count of 1 belongs to this frame
  // alone.
  EXPECT_EQ(Dispatch(ChatFrame(kSpeaker, "hello")), 1);
  EXPECT_EQ(TakeSentFrames().size(), 1u);
  EXPECT_TRUE(ui::GetChatLogWindow()->Lines().empty()) << "the greeting is no chat line";
  EXPECT_TRUE(chat_.bubbles.empty());
}

TEST_F(ChatAnswersTest, TheCharacterSceneShowsTheLineAndOtherScenesIgnoreIt) {
  // Character selection shares the chat handling with the main game, including the choice of the
  // line's type by its mark.
  client::CurrentSceneId = client::kSceneCharacterSelect;
  EXPECT_EQ(Dispatch(ChatFrame(kSpeaker, "@guild news")), 1);
  EXPECT_EQ(Lines(), (std::vector<Line>{{"guild news", TYPE_GUILD_MESSAGE}}));
  EXPECT_TRUE(TakeSentFrames().empty()) << "only the login scene asks for the list";

  ui::GetChatLogWindow()->Clear();
  // In these scenes the frame is accepted with 1 and has no effect: no line, no bubble and no
  // request. The checks after the loop cover all three together, since nothing is cleared in
  // between.
  for (const int scene : {client::kSceneNone, client::kSceneTitle, client::kSceneLoading}) {
    client::CurrentSceneId = scene;
    EXPECT_EQ(Dispatch(ChatFrame(kSpeaker, "hello")), 1);
  }
  EXPECT_TRUE(ui::GetChatLogWindow()->Lines().empty());
  EXPECT_TRUE(chat_.bubbles.empty());
  EXPECT_TRUE(TakeSentFrames().empty());
  EXPECT_EQ(LogCount("Send Request Server List."), 0);
}

}  // namespace chat_answers_test
}  // namespace qx::network
