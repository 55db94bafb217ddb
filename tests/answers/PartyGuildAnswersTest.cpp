// The party and guild answers: counts cut at 10 and 80, the server byte
// rule, result lines by table, and the hero's guild state after leaving.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/SocialState.h"
#include "answers/GuildAnswers.h"
#include "answers/PartyAnswers.h"
#include "answers/SocialAnswerServices.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/PeerFrames.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/kit/GuildMarks.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {
namespace party_guild_answers_test {

using testing::Bytes;

// Records the calls the answers make to the windows. Only GuildWindowExists gives something back,
// so guildWindow alone decides which path the guild list takes.
class RecordingSocial : public ISocialAnswerServices {
 public:
  void OpenPartyQuestion(const std::vector<std::string>& lines) override { partyBoxes.push_back(lines); }
  void RefreshHelperPartyChoice() override { ++helperRefreshes; }
  void ClearCommandTarget() override { ++targetClears; }
  void OpenGuildQuestion(const std::vector<std::string>& lines) override { guildBoxes.push_back(lines); }
  bool GuildWindowExists() override { return guildWindow; }
  void AddGuildWindowMember(const GuildMemberEntry&) override { ++windowMembers; }
  void CloseGuildWindows() override { ++guildCloses; }

  std::vector<std::vector<std::string>> partyBoxes, guildBoxes;
  int helperRefreshes = 0, targetClears = 0, windowMembers = 0, guildCloses = 0;
  bool guildWindow = false;
};

// Runs party and guild frames against the global member lists, the hero and the chat log. All of
// these are shared between tests, so SetUp and TearDown both put them back to a known state.
class PartyGuildAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    ui::GetChatLogWindow()->Clear();
    SetSocialAnswerServices(&social_);
    g_nPartyCount = 0;
    g_nGuildMemberCount = 0;
    keptHero_ = world::Hero;
    // The hero becomes character slot 0 for the test; the earlier pointer was saved first so that
    // TearDown can restore it.
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    // Each text becomes "t" plus its number, so a chat line shows exactly which text an answer
    // picked.
    for (int n : {425, 429, 497, 502, 503, 511, 512, 515, 516, 517, 522, 1374, 1376, 2992}) {
      text::SetGlobalText(n, "t" + std::to_string(n));
    }
  }
  void TearDown() override {
    // The services live inside the fixture, so the global pointer is dropped before the fixture
    // goes away.
    SetSocialAnswerServices(nullptr);
    ui::GetChatLogWindow()->Clear();
    world::GetCharacter(9)->Initialize();
    // This must come before the pointer is restored, or the earlier hero would be reset instead of
    // slot 0.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    g_nPartyCount = 0;
    g_nGuildMemberCount = 0;
    GetGuildWarState() = GuildWarState{};
    LoginFlowAnswerTest::TearDown();
  }
  static std::vector<std::string> LogTexts() {
    std::vector<std::string> out;
    for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines()) out.push_back(line.text);
    return out;
  }
  // Builds one party record: name in bytes 0 to 9, number at 10, then life, maximum life and level
  // at 16, 20 and 24. Only the low byte of life is written, so values must stay below 256.
  static Bytes PartyRecord(const std::string& name, uint8_t number, uint32_t life) {
    Bytes r(kPartyRecordSize, 0);
    // A name of ten characters or more fills the field and leaves no ending zero.
    std::memcpy(r.data(), name.data(), std::min<size_t>(name.size(), 10));
    r[10] = number;
    r[16] = static_cast<uint8_t>(life);
    r[20] = 100;
    r[24] = 50;
    return r;
  }
  // The announced count and the number of records are separate, so a frame can promise more than
  // it holds, such as 5 against 2.
  static Bytes PartyList(int count, int records) {
    Bytes data{0, static_cast<uint8_t>(count)};
    for (int i = 0; i < records; ++i) {
      const Bytes r = PartyRecord("M" + std::to_string(i), static_cast<uint8_t>(i), 10u + i);
      data.insert(data.end(), r.begin(), r.end());
    }
    return test::MakeC2Frame(0x42, data);
  }
  // Builds a guild member list with the score and the guild name ahead of the records. As in
  // PartyList, count and records may differ.
  static Bytes GuildList(int count, int records, int32_t score, uint8_t server = 0x95) {
    Bytes data{0, static_cast<uint8_t>(count), 0, 0};
    // The score goes out lowest byte first. The cast to unsigned keeps the shift well defined for
    // negatives: -5 becomes FB FF FF FF.
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(score) >> (8 * i)));
    data.push_back(0);
    // The explicit length 8 keeps the two zeros after the name, which a plain C string would lose.
    for (char c : std::string("Wolves\0\0", 8)) data.push_back(static_cast<uint8_t>(c));
    // The records start at frame offset 24. The C2 header takes 4 of those bytes, so the payload
    // is padded from 17 to 20.
    data.resize(24 - 4, 0);
    for (int i = 0; i < records; ++i) {
      Bytes r(kGuildMemberRecordSize, 0);
      r[0] = 'G';
      r[10] = static_cast<uint8_t>(i);
      r[11] = server;
      r[12] = 0x80;
      data.insert(data.end(), r.begin(), r.end());
    }
    return test::MakeC2Frame(0x52, data);
  }

  RecordingSocial social_;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(PartyGuildAnswersTest, PartyListIsCutAtTenAndToTheFrame) {
  struct Case {
    int count, records, expected;
  };
  // The cases are a plain list, one above the limit of ten, an empty one, and one whose count of 5
  // is cut to the 2 records present.
  for (const Case c : {Case{3, 3, 3}, Case{12, 12, 10}, Case{0, 0, 0}, Case{5, 2, 2}}) {
    SCOPED_TRACE(c.count);
    const int before = social_.helperRefreshes;
    EXPECT_EQ(Dispatch(PartyList(c.count, c.records)), 1);
    EXPECT_EQ(g_nPartyCount, c.expected);
    EXPECT_EQ(social_.helperRefreshes, before + 1) << "the helper follows every list, also an empty one";
  }
  Dispatch(PartyList(2, 2));
  EXPECT_STREQ(g_PartyMembers[1].name, "M1");
  EXPECT_EQ(g_PartyMembers[1].life, 11u);
  EXPECT_EQ(g_PartyMembers[1].maxLife, 100u);
  EXPECT_EQ(g_PartyMembers[1].level, 50);
}

TEST_F(PartyGuildAnswersTest, LifeLevelsLeaveAndResults) {
  Dispatch(PartyList(2, 2));
  // The low four bits of each byte are the life level: 0x3F gives 15, held at 10, and 0xA5 gives
  // 5. The count of 3 exceeds the two members, so the 7 in the last byte is dropped.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x44, {3, 0x3F, 0xA5, 0x07})), 1);
  EXPECT_EQ(g_PartyMembers[0].lifeLevel, 10) << "15 is clamped";
  EXPECT_EQ(g_PartyMembers[1].lifeLevel, 5);
  EXPECT_EQ(g_PartyMembers[2].lifeLevel, 0) << "only existing members";

  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x41, {0})), 1);
  // Result 9 is still handled but writes nothing, which is why the log below holds just the line
  // of result 0.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x41, {9})), 1);
  EXPECT_EQ(LogTexts(), std::vector<std::string>{"t497"});

  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x43, {})), 1);
  EXPECT_EQ(g_nPartyCount, 0);
  EXPECT_STREQ(g_PartyMembers[0].name, "M0") << "the records stay";
  EXPECT_EQ(social_.targetClears, 1);
  EXPECT_EQ(LogTexts().back(), "t502");
}

TEST_F(PartyGuildAnswersTest, InvitationsStoreTheKeyAndNameTheInviterInView) {
  world::CHARACTER& c = *world::GetCharacter(9);
  std::strncpy(c.Name, "Inviter", sizeof(c.Name) - 1);
  c.Key = 0x0203;
  c.Object.Live = 1;
  // The key arrives high byte first, so 02 03 finds character 9. The second invitation matches
  // nobody, yet it replaces the stored key and still opens a box, with no lines in it.
  Dispatch(test::MakeC1Frame(0x40, {0x02, 0x03}));
  Dispatch(test::MakeC1Frame(0x40, {0x02, 0x04}));
  EXPECT_EQ(g_nPartyRequesterKey, 0x0204);
  ASSERT_EQ(social_.partyBoxes.size(), 2u);
  EXPECT_EQ(social_.partyBoxes[0], (std::vector<std::string>{"Inviter", "t425"}));
  EXPECT_TRUE(social_.partyBoxes[1].empty());

  // The unknown requester comes first here, so the empty box list proves that a guild invitation
  // behaves differently from a party one: the key is stored, but nothing is asked.
  Dispatch(test::MakeC1Frame(0x50, {0x02, 0x04}));
  EXPECT_EQ(g_nGuildRequesterKey, 0x0204);
  EXPECT_TRUE(social_.guildBoxes.empty()) << "a requester out of view gets no box";
  Dispatch(test::MakeC1Frame(0x50, {0x02, 0x03}));
  EXPECT_EQ(social_.guildBoxes, (std::vector<std::vector<std::string>>{{"Inviter", "t429"}}));
}

TEST_F(PartyGuildAnswersTest, GuildMemberCountIsCutAtEightyWithOrWithoutTheWindow) {
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window);
    social_.guildWindow = window;
    social_.windowMembers = 0;
    // The announced 100 members are all in the frame, so the cut to 80 comes from the limit and
    // not from the frame's end.
    EXPECT_EQ(Dispatch(GuildList(100, 100, -5)), 1);
    EXPECT_EQ(g_nGuildMemberCount, kMaxGuildMembers);
    EXPECT_EQ(g_nGuildScore, 0) << "a negative score is 0";
    EXPECT_EQ(social_.windowMembers, window ? kMaxGuildMembers : 0);
  }
  EXPECT_EQ(g_GuildMembers[0].server, 1) << "0x95 & 0x7F = 21, mod 20";
  // 0xFF is kept as it is. Put through the rule above it would become 127 mod 20, which is 7.
  Dispatch(GuildList(1, 1, 7, 0xFF));
  EXPECT_EQ(g_GuildMembers[0].server, 0xFF);
  EXPECT_EQ(g_nGuildScore, 7);
}

TEST_F(PartyGuildAnswersTest, ResultLinesAndTheLeaveOfTheHero) {
  struct Case {
    uint8_t head;
    Bytes data;
    std::vector<std::string> lines;
  };
  // For head 0xE1 the second byte selects the group of lines and the first the line within it: 1
  // and 3 under group 1 give t1374 and t1376. A pair without a line writes the invalid text
  // instead, while unlisted results of 0x51 and 0x56 stay silent.
  const Case cases[] = {
      {0x51, {0xA1}, {"t2992"}},    {0x51, {0x99}, {}},          {0x56, {1}, {}},
      {0x56, {2}, {"t517"}},        {0x53, {0}, {"t511"}},       {0xE1, {1, 1}, {"t1374"}},
      {0xE1, {3, 1}, {"t1376"}},    {0xE1, {4, 1}, {"Invalid GuildAssign"}},
      {0xE1, {1, 0x10}, {"t522"}},  {0xE1, {1, 0x55}, {"Invalid GuildAssign"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    ui::GetChatLogWindow()->Clear();
    EXPECT_EQ(Dispatch(test::MakeC1Frame(c.head, c.data)), 1);
    EXPECT_EQ(LogTexts(), c.lines);
  }

  // The reference points into the shared mark table, so the checks below see what the answer does
  // to the hero's mark, and the reset after them leaves the slot empty for other tests.
  ui::GuildMarkRecord& record = *ui::FindGuildMark(12);
  record.key = 4242;
  std::strcpy(record.guildName, "Wolves");
  world::Hero->GuildMarkIndex = 12;
  world::Hero->GuildStatus = 0x80;
  GetGuildWarState().inWar = true;
  ui::GetChatLogWindow()->Clear();
  // Result 4 takes the hero out of the guild: the mark, the hero's link to it, the status and the
  // war flag are all cleared. The member count becomes -1, not 0.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x53, {4})), 1);
  EXPECT_EQ(LogTexts(), std::vector<std::string>{"t515"});
  EXPECT_EQ(record.key, -1);
  EXPECT_STREQ(record.guildName, "");
  EXPECT_EQ(world::Hero->GuildMarkIndex, -1);
  EXPECT_EQ(world::Hero->GuildStatus, kNoGuildStatus);
  EXPECT_FALSE(GetGuildWarState().inWar);
  EXPECT_EQ(g_nGuildMemberCount, -1);
  EXPECT_EQ(social_.guildCloses, 1);
  record = ui::GuildMarkRecord{};

  // This result sends a request of its own, under 0x52, the same head that the member list answer
  // uses.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x53, {5})), 1);
  std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body[0], 0x52) << "result 5 asks for the members again";
}

TEST_F(PartyGuildAnswersTest, GuildInfoFillsOnlyACachedGuild) {
  ui::GuildMarkRecord& record = *ui::FindGuildMark(20);
  record.key = 0x01020304;
  Bytes data(54, 0);
  // The key goes lowest byte first, giving 0x01020304, the key set on the mark above.
  data[1] = 0x04, data[2] = 0x03, data[3] = 0x02, data[4] = 0x01;  // offset 4
  std::memcpy(data.data() + 6, "Union", 5);
  // The name fills all eight bytes without an ending zero, so the string check also proves that
  // the stored copy is terminated.
  std::memcpy(data.data() + 14, "GuildNam", 8);
  // Each mark byte holds two values, the high half first: 0xAB gives 0xA and then 0xB.
  data[22] = 0xAB;
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x66, data)), 1);
  EXPECT_STREQ(record.unionName, "Union");
  EXPECT_STREQ(record.guildName, "GuildNam");
  EXPECT_EQ(record.mark[0], 0xA);
  EXPECT_EQ(record.mark[1], 0xB);
  // One changed byte makes the key 0x01020305, which is not the key of the filled mark.
  data[1] = 0x05;
  std::memcpy(data.data() + 14, "Other\0\0\0", 8);
  Dispatch(test::MakeC1Frame(0x66, data));
  EXPECT_STREQ(record.guildName, "GuildNam") << "an unknown key changes nothing";
  record = ui::GuildMarkRecord{};
}

}  // namespace party_guild_answers_test
}  // namespace qx::network
