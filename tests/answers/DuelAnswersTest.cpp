// The duel road through the dispatcher: start results, an invitation with a
// box open or a trade window up, the end, the score and life matched to the
// sides, channels, the watcher list cut to ten names and to the frame, the
// result box and the refill; and the duel-watch requests as the server reads them.
#include "answers/DuelAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "answers/HeroStateAnswers.h"
#include "net/requests/DuelPetRequests.h"
#include "net/requests/DuelWatchRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/RecordingSounds.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/DuelState.h"

namespace qx::network {
namespace duel_answers_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// Writes each call as a short line, so a test can compare the calls, their order and their
// arguments with one list. Only ExchangeWindowOpen answers a question, and it writes no line.
class RecordingDuelAnswers : public IDuelAnswerServices {
 public:
  void ShowDuelWindow(bool visible) override { calls.push_back(visible ? "show 49" : "hide 49"); }
  void CloseDuelWatchWindow() override { calls.push_back("close 62"); }
  bool ExchangeWindowOpen() override { return exchangeOpen; }
  void RaiseDuelInviteBox(int key, const std::string& name) override {
    calls.push_back("invite " + std::to_string(key) + " " + name);
  }
  void RaiseDuelCreateErrorBox() override { calls.push_back("create error"); }
  void RaiseDuelWatchErrorBox() override { calls.push_back("watch error"); }
  void RaiseDuelResultBox(const std::string& first, const std::string& second) override {
    calls.push_back("result " + first + "/" + second);
  }

  // Set by a test to pretend that a trade window is up.
  bool exchangeOpen = false;
  std::vector<std::string> calls;
};

// The least a message box needs to exist; the invitation test opens one just to have a box up.
class OpenBox : public ui::CNewUIMessageBoxBase {
 public:
  bool Update() override { return true; }
  bool Render() override { return true; }
};

// A name field is ten bytes filled up with zeros: "Rival" gives five letters and five zeros. A
// longer name is cut at ten and then has no ending zero.
Bytes Name10(const std::string& name) {
  Bytes out(10, 0);
  std::memcpy(out.data(), name.data(), std::min<size_t>(name.size(), 10));
  return out;
}

// High byte first, so 0x0304 goes out as 03 04.
Bytes Key(int key) { return {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)}; }

// Puts the parts behind one another; the order of the arguments is the layout of the frame.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The sub-code is the first byte after the head and tells the duel answers apart; the data follows
// it.
Bytes DuelFrame(uint8_t sub, const Bytes& data) {
  Bytes body{sub};
  body.insert(body.end(), data.begin(), data.end());
  return test::MakeC1Frame(kDuelAnswerHead, body);
}

// Each test starts with no duel, an empty chat and a hero with key 0x0102, whom the duel answers
// match against the keys in a frame.
class DuelAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    ui::GetChatLogWindow()->Clear();
    SetDuelAnswerServices(&answers_);
    // The duel manager is one shared object, so a duel left by an earlier test would otherwise
    // still be running.
    world::CDuelMgr::Instance().Reset();
    // The hero pointer is moved to pool slot 0 for the test, and the old one is kept for TearDown.
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Key = 0x0102;
    std::strncpy(world::Hero->Name, "Hero", sizeof(world::Hero->Name) - 1);
    // These texts are made from their own number, so an expected "t1811" in the chat shows which
    // text was chosen. The ones below have a place for a name or a number and get words of their
    // own.
    for (int n : {kDuelEndedText, kDuelBusyText}) text::SetGlobalText(n, "t" + std::to_string(n));
    text::SetGlobalText(kDuelStartedText, "duel with %s");
    text::SetGlobalText(kDuelRefusedText, "%s refused");
    text::SetGlobalText(kDuelLevelText, "level %d");
    text::SetGlobalText(kDuelResultText, "next in %d");
    g_HeroState.countdownKind = 0;
    g_HeroState.countdownSeconds = 0;
  }
  void TearDown() override {
    // A box left open would make the next test's invitation be dropped.
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    // answers_ is a member and goes away with the test, so the pointer to it must not outlive it.
    SetDuelAnswerServices(nullptr);
    ui::GetChatLogWindow()->Clear();
    world::CDuelMgr::Instance().Reset();
    // Clears slot 0 while the pointer still leads there; after the next line the same call would
    // wipe the kept hero instead.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    LoginFlowAnswerTest::TearDown();
  }
  // Joins the line type and the text, as in "4:duel with Rival", so a line in the wrong chat type
  // also fails.
  static std::vector<std::string> ChatTexts() {
    std::vector<std::string> out;
    for (const ui::ChatLine& line : ui::GetChatLogWindow()->Lines()) {
      out.push_back(std::to_string(line.type) + ":" + line.text);
    }
    return out;
  }
  // Starts a duel with result 0, then empties the calls and the chat so the test sees only what
  // its own frames cause. A failed ASSERT in here leaves this helper only; the calling test goes
  // on.
  void StartDuelWith(int key, const std::string& name) {
    ASSERT_EQ(Dispatch(DuelFrame(0x01, Join({{0}, Key(key), Name10(name)}))), 1);
    answers_.calls.clear();
    ui::GetChatLogWindow()->Clear();
  }

  RecordingDuelAnswers answers_;
  world::CHARACTER* keptHero_ = nullptr;
};

// Result 0 alone starts a duel. 15, 28 and 30 store the other player and write a line, 16 raises a
// box, and 7 stands for a result without a meaning of its own, which changes nothing.
TEST_F(DuelAnswersTest, StartResultsSetTheSidesLinesBoxesAndSounds) {
  struct Case {
    uint8_t result;
    bool dueling;
    const char* side1;  // nullptr: untouched
    std::vector<std::string> chat;
    std::vector<std::string> calls;
    std::vector<int> sounds;
  };
  const Case cases[] = {
      {0, true, "Rival", {"4:duel with Rival"}, {"show 49"}, {kDuelStartSound}},
      {15, false, "Rival", {"4:Rival refused"}, {}, {}},
      {16, false, nullptr, {}, {"create error"}, {}},
      {28, false, "Rival", {"4:level 30"}, {}, {}},
      {30, false, "Rival", {"4:t1811"}, {}, {}},
      {7, false, nullptr, {}, {}, {}},
  };
  for (const Case& c : cases) {
    world::CDuelMgr::Instance().Reset();
    // Fills side 1 first, so a result that must not touch the sides can be told from one that
    // writes them.
    world::CDuelMgr::Instance().SetDuelPlayer(1, 0x0999, "Before");
    answers_.calls.clear();
    ui::GetChatLogWindow()->Clear();
    // Made anew for each row, so the ids hold only the sounds of this answer.
    test::RecordingSounds sounds;
    EXPECT_EQ(Dispatch(DuelFrame(0x01, Join({{c.result}, Key(0x0304), Name10("Rival")}))), 1);
    const world::CDuelMgr& duel = world::CDuelMgr::Instance();
    EXPECT_EQ(duel.IsDueling() != 0, c.dueling) << int(c.result);
    EXPECT_STREQ(duel.GetDuelPlayerName(1), c.side1 != nullptr ? c.side1 : "Before") << int(c.result);
    if (c.dueling) {
      // The hero takes side 0 and the player from the frame side 1; later answers are matched to
      // these sides by key.
      EXPECT_STREQ(duel.GetDuelPlayerName(0), "Hero");
      EXPECT_TRUE(duel.IsDuelSideKey(0x0102, 0));
      EXPECT_TRUE(duel.IsDuelSideKey(0x0304, 1));
    }
    EXPECT_EQ(ChatTexts(), c.chat) << int(c.result);
    EXPECT_EQ(answers_.calls, c.calls) << int(c.result);
    EXPECT_EQ(sounds.Ids(), c.sounds) << int(c.result);
  }
}

TEST_F(DuelAnswersTest, AnInvitationIsDroppedUnderABoxRefusedUnderATradeAndAskedOtherwise) {
  // The same invitation is sent in all three situations, so only the open windows make the
  // difference.
  const Bytes invite = DuelFrame(0x02, Join({Key(0x0456), Name10("Asker")}));

  {
    ui::CNewUIObjManager windows;
    ui::CNewUIMessageBoxMng& boxes = ui::CNewUIMessageBoxMng::GetInstance();
    ASSERT_TRUE(boxes.Create(&windows));
    ui::TContainer<OpenBox> container;
    ASSERT_NE(boxes.AddMsgBox(container), nullptr);
    test::RecordingSounds sounds;
    // With both a box and a trade up, a refusal would be sent if the trade were looked at first.
    // No sent frame proves that the box is.
    answers_.exchangeOpen = true;  // the box decides first
    EXPECT_EQ(Dispatch(invite), 1);
    EXPECT_TRUE(sounds.Ids().empty());
    boxes.Release();  // before the window manager goes
  }
  EXPECT_TRUE(answers_.calls.empty());
  EXPECT_TRUE(TakeSentFrames().empty());
  // A dropped invitation does not even store the name of the asker.
  EXPECT_STREQ(world::CDuelMgr::Instance().GetDuelPlayerName(1), "");

  answers_.exchangeOpen = true;
  EXPECT_EQ(Dispatch(invite), 1);
  EXPECT_TRUE(answers_.calls.empty());
  const std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  // The 0 after the sub-code is the refusal; the key and name of the asker go back as they came.
  EXPECT_EQ(RemoveRequestFilter(sent[0].body, 3), Join({{kDuelHead, kSubDuelAnswer, 0}, Key(0x0456), Name10("Asker")}));

  answers_.exchangeOpen = false;
  test::RecordingSounds sounds;
  EXPECT_EQ(Dispatch(invite), 1);
  // The key is shown in decimal: 0x0456 is 1110.
  EXPECT_EQ(answers_.calls, std::vector<std::string>{"invite 1110 Asker"});
  EXPECT_EQ(sounds.Ids(), std::vector<int>{kDuelInviteSound});
  EXPECT_TRUE(TakeSentFrames().empty());
  EXPECT_STREQ(world::CDuelMgr::Instance().GetDuelPlayerName(1), "Asker");
}

TEST_F(DuelAnswersTest, OnlyAnEndWithResultZeroEndsTheDuelAndItsCountdown) {
  StartDuelWith(0x0304, "Rival");
  // Kind 2 is the countdown that ends with the duel; the last part of the test uses kind 1 to show
  // that another one is left alone.
  g_HeroState.countdownKind = 2;
  g_HeroState.countdownSeconds = 50;
  // Set to something other than 0, so the end can be seen to clear it.
  world::CDuelMgr::Instance().SetFlag(1);

  // Result 1 must leave the duel, the window and the countdown as they are.
  EXPECT_EQ(Dispatch(DuelFrame(0x03, Join({{1}, Key(0x0304), Name10("Rival")}))), 1);
  EXPECT_EQ(world::CDuelMgr::Instance().IsDueling(), 1);
  EXPECT_TRUE(answers_.calls.empty());
  EXPECT_EQ(g_HeroState.countdownSeconds, 50);

  EXPECT_EQ(Dispatch(DuelFrame(0x03, Join({{0}, Key(0x0304), Name10("Rival")}))), 1);
  EXPECT_EQ(world::CDuelMgr::Instance().IsDueling(), 0);
  EXPECT_EQ(answers_.calls, std::vector<std::string>{"hide 49"});
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{"4:t914"});
  EXPECT_EQ(g_HeroState.countdownSeconds, 0);
  EXPECT_EQ(world::CDuelMgr::Instance().GetFlag(), 0);

  // Another kind's countdown keeps running.
  StartDuelWith(0x0304, "Rival");
  g_HeroState.countdownKind = 1;
  g_HeroState.countdownSeconds = 40;
  EXPECT_EQ(Dispatch(DuelFrame(0x03, Join({{0}, Key(0x0304), Name10("Rival")}))), 1);
  EXPECT_EQ(g_HeroState.countdownSeconds, 40);
}

TEST_F(DuelAnswersTest, ScoreAndLifeFollowTheKeysToTheirSides) {
  // The first two rows send the same values with the keys in either order, and the values follow
  // the keys. In the third row 0x0304 does belong to side 1, but the pair does not match as a
  // whole, so neither side gets a value. Lives and shields arrive as percent: 80 becomes 0.8.
  struct Case {
    int first, second;
    int score0, score1;
    float life0, life1, shield0, shield1;
  };
  // Frame values: scores 3 and 5, lives 80 and 20, shields 60 and 40.
  const Case cases[] = {
      {0x0102, 0x0304, 3, 5, 0.8f, 0.2f, 0.6f, 0.4f},
      {0x0304, 0x0102, 5, 3, 0.2f, 0.8f, 0.4f, 0.6f},
      {0x0304, 0x0777, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f},  // neither matches side 0
      {0x0777, 0x0888, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // Without the reset, the values of the row before would show up in the rows that expect 0.
    world::CDuelMgr::Instance().Reset();
    StartDuelWith(0x0304, "Rival");
    // Both frames begin with the two keys. Two score bytes follow here; in the next frame, two
    // lives and then two shields.
    EXPECT_EQ(Dispatch(DuelFrame(0x04, Join({Key(c.first), Key(c.second), {3, 5}}))), 1);
    EXPECT_EQ(Dispatch(DuelFrame(0x05, Join({Key(c.first), Key(c.second), {80, 20, 60, 40}}))), 1);
    const world::CDuelMgr& duel = world::CDuelMgr::Instance();
    EXPECT_EQ(duel.GetScore(0), c.score0) << c.first;
    EXPECT_EQ(duel.GetScore(1), c.score1) << c.first;
    EXPECT_FLOAT_EQ(duel.GetLifeShare(0), c.life0) << c.first;
    EXPECT_FLOAT_EQ(duel.GetLifeShare(1), c.life1) << c.first;
    EXPECT_FLOAT_EQ(duel.GetShieldShare(0), c.shield0) << c.first;
    EXPECT_FLOAT_EQ(duel.GetShieldShare(1), c.shield1) << c.first;
  }
}

TEST_F(DuelAnswersTest, ChannelsAndAJoinedChannelFillTheWatchView) {
  Bytes channels;
  // Each channel takes 22 bytes: two names of ten and one status byte for each. The second status
  // is 10 higher, so swapped fields would be noticed.
  for (int i = 0; i < 4; ++i) {
    channels = Join({channels, Name10("A" + std::to_string(i)), Name10("B" + std::to_string(i)),
                     {static_cast<uint8_t>(i), static_cast<uint8_t>(i + 10)}});
  }
  EXPECT_EQ(Dispatch(DuelFrame(0x06, channels)), 1);
  for (int i = 0; i < 4; ++i) {
    const world::DuelChannel* channel = world::CDuelMgr::Instance().GetChannel(i);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(std::string(channel->firstName), "A" + std::to_string(i));
    EXPECT_EQ(std::string(channel->secondName), "B" + std::to_string(i));
    EXPECT_EQ(channel->firstStatus, i);
    EXPECT_EQ(channel->secondStatus, i + 10);
  }

  // The outcome of joining a channel; -1 means that none is watched.
  struct Case {
    uint8_t result;
    int watched;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {0, 2, {"close 62"}}, {16, -1, {"create error"}}, {27, -1, {"watch error"}}, {5, -1, {}}};
  for (const Case& c : cases) {
    world::CDuelMgr::Instance().Reset();
    answers_.calls.clear();
    // The byte after the result is the channel, here 2. The names and keys of both sides are
    // present in each row, but only result 0 may use them.
    EXPECT_EQ(Dispatch(DuelFrame(0x07, Join({{c.result, 2}, Name10("Left"), Name10("Right"), Key(0x0A0B),
                                             Key(0x0C0D)}))),
              1);
    EXPECT_EQ(world::CDuelMgr::Instance().WatchedChannel(), c.watched) << int(c.result);
    EXPECT_EQ(answers_.calls, c.calls) << int(c.result);
    if (c.result == 0) {
      EXPECT_STREQ(world::CDuelMgr::Instance().GetDuelPlayerName(0), "Left");
      EXPECT_STREQ(world::CDuelMgr::Instance().GetDuelPlayerName(1), "Right");
      EXPECT_TRUE(world::CDuelMgr::Instance().IsDuelSideKey(0x0A0B, 0));
      EXPECT_TRUE(world::CDuelMgr::Instance().IsDuelSideKey(0x0C0D, 1));
    }
  }
}

TEST_F(DuelAnswersTest, TheWatcherListKeepsTenNamesAndOnlyThoseInsideTheFrame) {
  // The count and the number of names are given apart, so a frame can claim more names than it
  // holds.
  auto listFrame = [](int count, int names) {
    Bytes data{static_cast<uint8_t>(count)};
    for (int i = 0; i < names; ++i) data = Join({data, Name10("W" + std::to_string(i))});
    return DuelFrame(0x0B, data);
  };
  struct Case {
    int count, names, expected;
  };
  // 12 names are cut to ten. Counts of 8 and 255 stop at the names the frame holds, 2 and 1.
  const Case cases[] = {{0, 0, 0}, {3, 3, 3}, {12, 12, 10}, {8, 2, 2}, {255, 1, 1}};
  for (const Case& c : cases) {
    world::CDuelMgr::Instance().ClearWatchers();
    // The list replaces the watchers and does not add to them, so this name must be gone, also
    // after a list of none.
    world::CDuelMgr::Instance().AddWatcher("Old");
    EXPECT_EQ(Dispatch(listFrame(c.count, c.names)), 1);
    ASSERT_EQ(world::CDuelMgr::Instance().WatcherCount(), c.expected) << c.count;
    for (int i = 0; i < c.expected; ++i) {
      EXPECT_EQ(std::string(world::CDuelMgr::Instance().GetWatcherName(i)), "W" + std::to_string(i));
    }
  }

  world::CDuelMgr::Instance().ClearWatchers();
  // Sub-code 0x08 adds a watcher and 0x0A removes one by name. Removing a name that is not there
  // leaves both in place.
  EXPECT_EQ(Dispatch(DuelFrame(0x08, Name10("One"))), 1);
  EXPECT_EQ(Dispatch(DuelFrame(0x08, Name10("Two"))), 1);
  EXPECT_EQ(Dispatch(DuelFrame(0x0A, Name10("Nobody"))), 1);
  EXPECT_EQ(world::CDuelMgr::Instance().WatcherCount(), 2);
  EXPECT_EQ(Dispatch(DuelFrame(0x0A, Name10("One"))), 1);
  ASSERT_EQ(world::CDuelMgr::Instance().WatcherCount(), 1);
  EXPECT_STREQ(world::CDuelMgr::Instance().GetWatcherName(0), "Two");
  // Only a 0 clears the watchers; with 1 the one that is left stays.
  EXPECT_EQ(Dispatch(DuelFrame(0x09, {1})), 1);
  EXPECT_EQ(world::CDuelMgr::Instance().WatcherCount(), 1);
  EXPECT_EQ(Dispatch(DuelFrame(0x09, {0})), 1);
  EXPECT_EQ(world::CDuelMgr::Instance().WatcherCount(), 0);
}

TEST_F(DuelAnswersTest, TheResultBoxAndTheRefill) {
  test::RecordingSounds sounds;
  EXPECT_EQ(Dispatch(DuelFrame(0x0C, Join({Name10("Winner"), Name10("Loser")}))), 1);
  EXPECT_EQ(answers_.calls, std::vector<std::string>{"result Winner/Loser"});
  // The line goes to chat type 3, unlike the type 4 lines of the start and the end, and the format
  // is filled with 10.
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{"3:next in 10"});
  EXPECT_EQ(sounds.Ids(), std::vector<int>{kDuelInviteSound});

  world::CDuelMgr& duel = world::CDuelMgr::Instance();
  // The setter takes percent and the getter gives a share, so 10 reads back as 0.1. This value
  // shows that the refusal below changes nothing.
  duel.SetLifeShare(0, 10);
  EXPECT_EQ(Dispatch(DuelFrame(0x0D, {1})), 1);
  EXPECT_FLOAT_EQ(duel.GetLifeShare(0), 0.1f);
  EXPECT_FALSE(duel.BarSnap());
  EXPECT_EQ(Dispatch(DuelFrame(0x0D, {0})), 1);
  for (int side = 0; side < 2; ++side) {
    EXPECT_FLOAT_EQ(duel.GetLifeShare(side), 1.0f);
    EXPECT_FLOAT_EQ(duel.GetShieldShare(side), 1.0f);
  }
  // Set only by the refill with result 0, together with full life and shield on both sides.
  EXPECT_TRUE(duel.BarSnap());
}

TEST_F(DuelAnswersTest, FramesShorterThanTheirLayoutChangeNothing) {
  // A running duel gives the short frames something to spoil; each check below compares with the
  // state after this start.
  StartDuelWith(0x0304, "Rival");
  // Each frame ends inside its layout: a name of three bytes, one score of two, three shares of
  // four. The values 9 and 1 are not 0, so a half-read frame would show in the score or life.
  const Bytes cut[] = {
      DuelFrame(0x01, Join({{0}, Key(0x0555), {'C', 'u', 't'}})),
      DuelFrame(0x03, Join({{0}, Key(0x0304)})),
      DuelFrame(0x04, Join({Key(0x0102), Key(0x0304), {9}})),
      DuelFrame(0x05, Join({Key(0x0102), Key(0x0304), {1, 2, 3}})),
      DuelFrame(0x06, Name10("Short")),
      DuelFrame(0x0C, Name10("Only")),
      DuelFrame(0x0D, {}),
  };
  // The return value is not looked at; what counts is that the state stays the same.
  for (const Bytes& frame : cut) Dispatch(frame);
  const world::CDuelMgr& duel = world::CDuelMgr::Instance();
  EXPECT_EQ(duel.IsDueling(), 1);
  EXPECT_STREQ(duel.GetDuelPlayerName(1), "Rival");
  EXPECT_EQ(duel.GetScore(0), 0);
  EXPECT_FLOAT_EQ(duel.GetLifeShare(0), 0.0f);
  EXPECT_FALSE(duel.BarSnap());
  EXPECT_TRUE(answers_.calls.empty());
}

TEST_F(DuelAnswersTest, WatchRequestsGoEncipheredWithTheChannelAndOnlyForAChannel) {
  struct Case {
    bool join;
    int channel;
    bool sent;
  };
  // Channels run from 0 to 3, so 4 and -1 must send nothing, for joining as for leaving.
  const Case cases[] = {{true, 0, true}, {true, 3, true}, {true, 4, false}, {true, -1, false},
                        {false, 2, true}, {false, -1, false}};
  for (const Case& c : cases) {
    if (c.join) {
      SendRequestDuelWatchJoin(c.channel);
    } else {
      SendRequestDuelWatchLeave(c.channel);
    }
    const std::vector<test::PeerFrame> frames = TakeSentFrames();
    // A refused channel is judged by the absence of a frame, and the loop then goes on to the next
    // row.
    ASSERT_EQ(frames.size(), c.sent ? 1u : 0u) << c.channel;
    if (!c.sent) continue;
    EXPECT_TRUE(frames[0].enciphered);
    // The body can be read only if deciphering worked, so the row stops here otherwise.
    ASSERT_TRUE(frames[0].deciphered);
    const Bytes expected{kDuelHead, c.join ? kSubDuelWatchJoin : kSubDuelWatchLeave,
                         static_cast<uint8_t>(c.channel)};
    EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), expected) << c.channel;
  }
}

}  // namespace duel_answers_test
}  // namespace qx::network
