// The chat and whisper requests as the game server reads them, with the
// flood counter driven by logic ticks and the local whisper commands.
#include "net/requests/ChatRequests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/NetworkWindowHooks.h"
#include "tests/net/SentRequestCapture.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {
namespace chat_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// The hero, the window hooks, the global texts and the chat state are shared by the whole process,
// so SetUp gives each test known values and TearDown puts back or clears what it replaced. The
// tests rely on the hero being named Ana, standing still and having nothing sent yet.
class ChatRequestTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    ResetChatRequestState();
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    SetHeroName("Ana");
    // The tests type these same strings, so the wording here and in the test bodies has to stay
    // equal. "/move" serves as a prefix, while the two whisper texts are typed as whole lines.
    text::SetGlobalText(kWalkingDropPrefixText, "/move");
    text::SetGlobalText(kWhisperOffCommandText, "/whisperoff");
    text::SetGlobalText(kWhisperOnCommandText, "/whisperon");
    text::SetGlobalText(kWhisperOffLineText, "Whispers off");
    text::SetGlobalText(kWhisperOnLineText, "Whispers on");
    hooksKept_ = GetNetworkWindowHooks();
    // The lambda has no captures and can't reach the fixture object, which is why the collected
    // lines sit behind a static function. That list outlives a test and must be emptied on the
    // next line.
    GetNetworkWindowHooks().addSystemLine = [](const std::string& text) { Lines().push_back(text); };
    Lines().clear();
  }
  void TearDown() override {
    GetNetworkWindowHooks() = hooksKept_;
    for (int n : {kWalkingDropPrefixText, kWhisperOffCommandText, kWhisperOnCommandText, kWhisperOffLineText,
                  kWhisperOnLineText}) {
      text::SetGlobalText(n, "");
    }
    // Has to run while world::Hero still points at character 0. After the next line it would act
    // on the character that was there before the test.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    ResetChatRequestState();
    SentRequestTest::TearDown();
  }

  // Zeroing the whole field first removes the rest of a longer earlier name. The copy stops one
  // byte short, so the last byte stays zero and the name is terminated even when it is cut.
  void SetHeroName(const char* name) {
    std::memset(world::Hero->Name, 0, sizeof(world::Hero->Name));
    std::strncpy(world::Hero->Name, name, sizeof(world::Hero->Name) - 1);
  }
  void Tick(int ticks) {
    for (int i = 0; i < ticks; ++i) TickChatFloodCounter();
  }
  // The plain bodies (head, then data with the filter removed).
  std::vector<Bytes> Sent() {
    // Taking the frames also empties the record, so a second call returns only what was sent after
    // the first. That is why a step can check for exactly one frame without counting the earlier
    // ones.
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      EXPECT_FALSE(frame.enciphered) << "chat requests go plain";
      out.push_back(RemoveRequestFilter(frame.body, 3));
    }
    return out;
  }
  // Builds the expected request: the head, ten name bytes filled up with zeros, then exactly
  // textBytes of text. Passing one more than the text length asks for a terminator: "hello" with 6
  // gives five letters and a zero, 17 bytes in all.
  static Bytes Body(uint8_t head, const std::string& name, const std::string& text, size_t textBytes) {
    Bytes body{head};
    for (size_t i = 0; i < 10; ++i) body.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    for (size_t i = 0; i < textBytes; ++i) body.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
    return body;
  }

  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  NetworkWindowHooks hooksKept_;
  world::CHARACTER* keptHero_ = nullptr;
};

// A sent line restarts the counter at 70, which the 51 after 19 ticks shows. Two limits apply on
// the way down: a different line passes from 50 on, the same line only at 0.
TEST_F(ChatRequestTest, FloodCounterAndRepeatRuleOverDrivenTicks) {
  SendRequestChat("hello");
  ASSERT_EQ(Sent(), std::vector<Bytes>{Body(kChatRequestHead, "Ana", "hello", 6)});
  EXPECT_EQ(ChatFloodCounter(), kChatFloodRestart);

  Tick(19);  // 51: still above the limit
  SendRequestChat("other");
  EXPECT_TRUE(Sent().empty()) << "a second line within 20 ticks is dropped";
  EXPECT_EQ(ChatFloodCounter(), 51) << "a line dropped by the flood check leaves the counter alone";

  Tick(1);  // 50
  // The repeat is tried before the new line on purpose. Its refusal leaves the counter at 50, so
  // the next send proves that the text, not the tick, made the difference.
  SendRequestChat("hello");
  EXPECT_TRUE(Sent().empty()) << "a repeat while the counter runs is dropped";
  EXPECT_EQ(ChatFloodCounter(), 50);
  SendRequestChat("other");
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(ChatFloodCounter(), kChatFloodRestart);

  Tick(kChatFloodRestart);
  EXPECT_EQ(ChatFloodCounter(), 0);
  Tick(3);
  EXPECT_EQ(ChatFloodCounter(), 0) << "the counter stops at 0";
  SendRequestChat("other");
  EXPECT_EQ(Sent().size(), 1u) << "the same line goes again once the counter reached 0";
}

TEST_F(ChatRequestTest, TextIsCutAt180BytesWithoutTerminator) {
  const std::string t179(179, 'a');
  const std::string t200(200, 'b');
  SendRequestChat(t179.c_str());
  // Runs the counter down to 0, so that the flood check can't drop the next line and upset the
  // count of three frames.
  Tick(kChatFloodRestart);
  SendRequestChat(t200.c_str());
  Tick(kChatFloodRestart);
  SendRequestWhisper("Bob", t200.c_str());
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], Body(kChatRequestHead, "Ana", t179, 180)) << "179 characters go with the terminator";
  EXPECT_EQ(sent[1], Body(kChatRequestHead, "Ana", t200, 180));
  EXPECT_EQ(sent[1].size(), 1u + 10u + 180u);
  EXPECT_EQ(sent[2], Body(kWhisperRequestHead, "Bob", t200, 180));
  EXPECT_EQ(LastWhisperTarget(), "Bob");
}

TEST_F(ChatRequestTest, WideLineLeavesAsUtf8) {
  // The two accented letters take two bytes each and the last character three, so the line is 11
  // bytes and leaves as 12 with its terminator.
  SendRequestChatWide(u"~gr\u00FC\u00DF \u4E16");
  const std::string utf8 = "~gr\xC3\xBC\xC3\x9F \xE4\xB8\x96";
  EXPECT_EQ(Sent(), std::vector<Bytes>{Body(kChatRequestHead, "Ana", utf8, utf8.size() + 1)});
}

TEST_F(ChatRequestTest, WhisperCommandsSwitchLocallyOnlyWhileStanding) {
  SendRequestChat("/whisperoff");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(IsWhisperRefused());
  Tick(kChatFloodRestart);
  SendRequestChat("/whisperon");
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(IsWhisperRefused());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Whispers off", "Whispers on"}));

  Tick(kChatFloodRestart);
  SendRequestChat("/party");
  EXPECT_EQ(Sent().size(), 1u) << "other commands go to the server";

  // A run counter above zero makes the hero count as walking. The line that switched whispers off
  // above now travels as text, 11 characters and a zero, and the switch keeps the value left by
  // "/whisperon".
  world::Hero->RunCounter.current = 3.0;
  Tick(kChatFloodRestart);
  SendRequestChat("/whisperoff");
  EXPECT_EQ(Sent(), std::vector<Bytes>{Body(kChatRequestHead, "Ana", "/whisperoff", 12)});
  EXPECT_FALSE(IsWhisperRefused()) << "while walking the command is ordinary chat";
  Tick(kChatFloodRestart);
  SendRequestChat("/move 10 10");
  EXPECT_TRUE(Sent().empty()) << "the walking prefix is held back while walking";
}

TEST_F(ChatRequestTest, HiddenNameKeepsOnlyCommandsAndTypedLines) {
  SetHeroName("xhalvorx");
  struct Case {
    const char* text;
    size_t frames;
  };
  const Case cases[] = {{"plain", 0}, {"/cmd", 1}, {"!shout", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts each case from a counter of 0, so a missing frame can only come from the rule for the
    // hero's name and not from the flood check.
    Tick(kChatFloodRestart);
    SendRequestChat(c.text);
    EXPECT_EQ(Sent().size(), c.frames);
  }
  Tick(kChatFloodRestart);
  SendRequestChatWide(u"typed");
  EXPECT_EQ(Sent().size(), 1u);
  SendRequestWhisper("Bob", "hi");
  EXPECT_TRUE(Sent().empty());
  // A whisper that is held back must not be remembered as the last target either, unlike the sent
  // one to Bob in the cut test.
  EXPECT_EQ(LastWhisperTarget(), "");
}

}  // namespace chat_requests_test
}  // namespace qx::network
