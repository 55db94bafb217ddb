// The siege battle road besides the gates: the crown switches' holders and
// boxes, the seal registration's countdown, the crown's defence buff, the
// owner's notice, the hero's side and skill count, the commander's orders
// and map points (kept only in the commander view, cut to the frame), the
// catapults' stones, the owner's mark and the two object bytes.
#include "answers/SiegeBattleAnswers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "answers/CastleAnswers.h"
#include "answers/SiegeAnswers.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/RecordingSounds.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {
namespace siege_battle_answers_test {

using testing::Bytes;

// Writes the battle's service calls down as short texts that the tests compare word for word. The
// view and the clock are the values it feeds back to the answers.
class RecordingSiegeBattle : public ISiegeAnswerServices {
 public:
  // The countdown is added just when it is not zero, so an expected text without a number at its
  // end also states that no countdown was passed.
  void RaiseSiegeBox(SiegeBox box, const std::vector<std::string>& lines, uint32_t countdownMs) override {
    std::string call = "box " + std::to_string(static_cast<int>(box));
    for (const std::string& line : lines) call += " [" + line + "]";
    if (countdownMs != 0) call += " " + std::to_string(countdownMs);
    calls.push_back(call);
  }
  void CloseAllMessageBoxes() override { calls.push_back("close boxes"); }
  void ClosePopup() override { calls.push_back("close popup"); }
  void CreateNotice(const std::string& text, int style) override {
    calls.push_back("notice " + text + " " + std::to_string(style));
  }
  SiegeView CurrentSiegeView() override { return view; }
  void ShowCatapultWindow(int key, int side) override {
    calls.push_back("catapult window " + std::to_string(key) + " " + std::to_string(side));
  }
  void LaunchCatapultStone(int effect, const float* from, const float* to, bool heroOwned) override {
    calls.push_back("stone " + std::to_string(effect) + " " + Point(from) + " -> " + Point(to) +
                    (heroOwned ? " hero's" : ""));
  }
  void RestoreSavedSkillSelection() override { calls.push_back("skill selection back"); }
  // Reads the first, second and last of 64 indexes, enough to show the order within a byte and
  // that the whole mark was unpacked.
  void SetCastleOwnerMark(const uint8_t* indexes) override {
    calls.push_back("mark " + std::to_string(indexes[0]) + "," + std::to_string(indexes[1]) + "," +
                    std::to_string(indexes[63]));
  }
  // A fixed clock, so a time stamp taken by an answer can be compared exactly.
  uint32_t NowMs() override { return 7000; }
  // Hands over the calls and leaves the list empty, so the next check sees just what came after
  // this one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  // Cuts three coordinates to whole numbers, which keeps the expected texts free of decimals.
  static std::string Point(const float* p) {
    return std::to_string(static_cast<int>(p[0])) + "," + std::to_string(static_cast<int>(p[1])) + "," +
           std::to_string(static_cast<int>(p[2]));
  }
  SiegeView view = SiegeView::kNone;
  std::vector<std::string> calls;
};

Bytes Frame(uint8_t head, const Bytes& data) { return test::MakeC1Frame(head, data); }
// For the castle head, where a sub code comes before the data; the other heads use Frame and write
// any sub code into the data themselves.
Bytes Castle(uint8_t sub, const Bytes& data) {
  Bytes body{sub};
  body.insert(body.end(), data.begin(), data.end());
  return Frame(kCastleHead, body);
}
// Builds a fixed-width name field, cut to the width or filled up with zeros. A name as long as the
// field, such as "Guildies" in 8 bytes, has no closing zero.
Bytes Name(const std::string& s, size_t width) {
  Bytes out(width, 0);
  std::copy(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min(s.size(), width)), out.begin());
  return out;
}
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class SiegeBattleAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  static constexpr int kSwitch = 20;
  static constexpr int kUser = 21;
  static constexpr int kCrown = 22;
  static constexpr int kCatapult = 23;

  // Besides the characters, the tests touch the switch record, the map state, the chat log, the
  // hero pointer and the global texts, all shared with other tests.
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetSiegeAnswerServices(&siege_);
    ReleaseCrownSwitchUsers();
    GetSiegeMapState() = SiegeMapState{};
    ui::GetChatLogWindow()->Clear();
    // Slot 0 serves as the hero during the test, and the earlier pointer is kept so that TearDown
    // can put it back.
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    Place(kSwitch, kCrownSwitchFirstKey, 217, "Switch");
    Place(kUser, 0x0444, 0, "Holder");
    Place(kCrown, 0x0555, kCrownMonsterType, "");
    Place(kCatapult, 0x0666, 221, "");
    // The catapult's own place is where the stone of a shot fired by key must start.
    world::GetCharacter(kCatapult)->Object.Position[0] = 1000.0f;
    world::GetCharacter(kCatapult)->Object.Position[1] = 2000.0f;
    // Short texts with known placeholders make the box lines predictable: text 1980 filled with
    // text 1489 and 12 gives "sealing 12 s".
    text::SetGlobalText(1486, "held by %s");
    text::SetGlobalText(1488, "at %s");
    text::SetGlobalText(1980, "%s %d s");
    text::SetGlobalText(1489, "sealing");
    text::SetGlobalText(1491, "failed");
    text::SetGlobalText(1496, "%s keeps the castle");
    text::SetGlobalText(1497, "%s takes the castle");
  }
  void TearDown() override {
    for (int i : {kSwitch, kUser, kCrown, kCatapult}) {
      world::GetCharacter(i)->Initialize();
      world::GetCharacter(i)->Object.Buffs.ClearBuffs();
    }
    // The test's hero is emptied before the pointer goes back; in the other order the kept hero,
    // which may be null, would be the one initialized.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    ReleaseCrownSwitchUsers();
    GetSiegeMapState() = SiegeMapState{};
    ui::GetChatLogWindow()->Clear();
    SetSiegeAnswerServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }
  static void Place(int index, int key, int monster, const char* name) {
    world::CHARACTER& c = *world::GetCharacter(index);
    c.Initialize();
    c.Object.Buffs.ClearBuffs();
    c.Object.Live = 1;
    c.Key = static_cast<decltype(c.Key)>(key);
    c.MonsterIndex = static_cast<int16_t>(monster);
    std::strncpy(c.Name, name, sizeof(c.Name) - 1);
  }
  // Keys travel high byte first, so 0x0444 becomes 04 44.
  static Bytes Key(int key) { return {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)}; }

  RecordingSiegeBattle siege_;
  test::RecordingWorldPopulation population_;
  world::CHARACTER* keptHero_ = nullptr;
};

// The steps build on one another: the record is created, filled, partly cleared, freed and created
// again.
TEST_F(SiegeBattleAnswersTest, CrownSwitchHoldersAndTheirBoxes) {
  // A released switch before anyone held one creates no record.
  EXPECT_EQ(Dispatch(Castle(0x14, Join({Key(kCrownSwitchFirstKey), Key(0x0444), {0}}))), 1);
  EXPECT_EQ(GetCrownSwitchUsers(), nullptr);
  EXPECT_EQ(siege_.Take(), std::vector<std::string>{"box 0"});

  // The first holder creates the record with the names.
  EXPECT_EQ(Dispatch(Castle(0x20, Join({Key(kCrownSwitchFirstKey), {2, 1}, Name("Guildies", 8),
                                        Name("Holder", 10)}))),
            1);
  // The first switch's key filled entry 0, and this other key fills entry 1. Of the two bytes
  // after the key, the first is kept as the state.
  EXPECT_EQ(Dispatch(Castle(0x20, Join({Key(0x0999), {3, 0}, Name("Other", 8), Name("Second", 10)}))), 1);
  ASSERT_NE(GetCrownSwitchUsers(), nullptr);
  // This reference points into the record, so it must not be used once the record is freed; the
  // later checks fetch the pointer again.
  const CrownSwitchUsers& users = *GetCrownSwitchUsers();
  // The name fills all 8 bytes on the wire without a closing zero, so the stored copy must have
  // room to add one.
  EXPECT_STREQ(users.entries[0].guild, "Guildies");
  EXPECT_STREQ(users.entries[0].name, "Holder");
  EXPECT_EQ(users.entries[0].state, 2);
  EXPECT_STREQ(users.entries[1].name, "Second");

  EXPECT_EQ(Dispatch(Castle(0x14, Join({Key(kCrownSwitchFirstKey), Key(0x0444), {2}}))), 1);
  EXPECT_EQ(siege_.Take(), std::vector<std::string>{"box 2 [held by Holder] [at Switch]"});
  EXPECT_EQ(Dispatch(Castle(0x14, Join({Key(kCrownSwitchFirstKey), Key(0x0777), {2}}))), 1);
  EXPECT_TRUE(siege_.Take().empty()) << "a holder not in view raises nothing";

  EXPECT_EQ(Dispatch(Castle(0x14, Join({Key(kCrownSwitchFirstKey), Key(0x0444), {0}}))), 1);
  EXPECT_STREQ(users.entries[0].name, "");
  EXPECT_STREQ(users.entries[1].name, "Second") << "only the released switch's entry is cleared";

  // The hero inside the crown's area keeps the record; a step outside frees it.
  for (const auto& [x, y] : {std::pair{150, 180}, std::pair{200, 230}, std::pair{175, 200}}) {
    ReleaseCrownSwitchUsersAway(x, y);
    EXPECT_NE(GetCrownSwitchUsers(), nullptr) << x << "," << y;
  }
  // The points above include x 200, which still keeps the record, so 201 is the first step past
  // that edge.
  ReleaseCrownSwitchUsersAway(201, 200);
  EXPECT_EQ(GetCrownSwitchUsers(), nullptr);
  EXPECT_EQ(Dispatch(Castle(0x20, Join({Key(0x0999), {3, 0}, Name("Other", 8), Name("Again", 10)}))), 1);
  ASSERT_NE(GetCrownSwitchUsers(), nullptr) << "the next holder creates it anew";
  // Entry 0 held data in the freed record; an empty name here shows that the new one starts blank.
  EXPECT_STREQ(GetCrownSwitchUsers()->entries[0].name, "");
  EXPECT_TRUE(ReleaseCrownSwitchUsers());
  EXPECT_EQ(GetCrownSwitchUsers(), nullptr);
}

// The times and the plain point count travel low byte first, the reverse of the keys: 12500 is
// 0x30D4 and becomes D4 30 00 00.
Bytes LE32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}

// Sub 0x15 carries a state, three more bytes and a time in milliseconds. For 12500 the text shows
// 12500 / 1000 = 12 s and the countdown gets the rest of 30000, which is 17500. At 35000 nothing
// is left, so no countdown is passed and the text stops at 29 s. States 0, 2 and 4 open boxes 3, 5
// and 7, while state 5 just closes what is open.
TEST_F(SiegeBattleAnswersTest, SealRegistrationAndCrownBoxes) {
  struct Case {
    Bytes frame;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {Castle(0x15, Join({{0, 0, 0, 0}, LE32(12500)})), {"close boxes", "box 3 [sealing 12 s] 17500"}},
      {Castle(0x15, Join({{0, 0, 0, 0}, LE32(35000)})), {"close boxes", "box 3 [sealing 29 s]"}},
      {Castle(0x15, Join({{2, 0, 0, 0}, LE32(4000)})), {"close boxes", "box 5 [failed 4 s]"}},
      {Castle(0x15, Join({{4, 0, 0, 0}, LE32(0)})), {"close boxes", "box 7"}},
      {Castle(0x15, Join({{5, 0, 0, 0}, LE32(0)})), {"close boxes"}},
      {Castle(0x16, {1}), {"close popup", "box 9"}},
      {Castle(0x16, {2}), {"close popup", "box 4"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dispatch(c.frame), 1);
    // The casts make the bytes print as numbers; a plain uint8_t would be written as a character.
    EXPECT_EQ(siege_.Take(), c.calls) << int(c.frame[3]) << "/" << int(c.frame[4]);
  }
  // Sub 0x16 names no key, so the crown has to be found among the characters in view. Value 0
  // gives it the defence buff and value 1 takes the buff away.
  world::CHARACTER& crown = *world::GetCharacter(kCrown);
  EXPECT_EQ(Dispatch(Castle(0x16, {0})), 1);
  EXPECT_TRUE(crown.Object.Buffs.HasBuff(kCrownDefenceBuffId));
  EXPECT_EQ(Dispatch(Castle(0x16, {1})), 1);
  EXPECT_FALSE(crown.Object.Buffs.HasBuff(kCrownDefenceBuffId));
  crown.Object.Live = 0;
  // Drops the calls of the two frames before, so the next check covers the frame without a crown
  // alone.
  siege_.Take();
  EXPECT_EQ(Dispatch(Castle(0x16, {0})), 1);
  EXPECT_EQ(siege_.Take(), (std::vector<std::string>{"close popup", "box 8"})) << "no crown: the box still opens";
}

// Owner values 0 and 1 pick the "keeps" and "takes" texts, and 2 raises no notice. The 1 at the
// end of each expected text is the notice style.
TEST_F(SiegeBattleAnswersTest, OwnerNoticeSidesAndSkillCount) {
  EXPECT_EQ(Dispatch(Castle(0x18, Join({{0}, Name("Lords", 8)}))), 1);
  EXPECT_EQ(Dispatch(Castle(0x18, Join({{1}, Name("LordsOfX", 8)}))), 1);
  EXPECT_EQ(Dispatch(Castle(0x18, Join({{2}, Name("Lords", 8)}))), 1);
  EXPECT_EQ(siege_.Take(), (std::vector<std::string>{"notice Lords keeps the castle 1",
                                                     "notice LordsOfX takes the castle 1"}));

  // Six sides are sent but five costume changes are expected, so one of the values must leave the
  // costume alone.
  for (uint8_t side = 0; side <= 5; ++side) EXPECT_EQ(Dispatch(Castle(0x19, {side})), 1);
  EXPECT_EQ(population_.LinesStarting("siege costume"),
            (std::vector<std::string>{"siege costume 0", "siege costume 14", "siege costume 15", "siege costume 16",
                                      "siege costume 17"}));

  EXPECT_EQ(Dispatch(Frame(kSiegeSkillHead, {0x01, 3})), 1);
  EXPECT_EQ(world::Hero->SiegeSkillCount, 3);
  EXPECT_TRUE(siege_.Take().empty());
  // A count of zero also brings the saved skill selection back, which the count of 3 before it did
  // not do.
  EXPECT_EQ(Dispatch(Frame(kSiegeSkillHead, {0x01, 0})), 1);
  EXPECT_EQ(world::Hero->SiegeSkillCount, 0);
  EXPECT_EQ(siege_.Take(), std::vector<std::string>{"skill selection back"});
}

TEST_F(SiegeBattleAnswersTest, CommanderOrdersAndMapPoints) {
  // The four data bytes are the slot, x, y and the order's kind.
  const Bytes order = Castle(0x1D, {2, 40, 50, 3});
  EXPECT_EQ(Dispatch(order), 1);
  EXPECT_EQ(GetSiegeMapState().orders[2].counter, 0) << "no view: no order";
  siege_.view = SiegeView::kSoldier;
  EXPECT_EQ(Dispatch(order), 1);
  // An order for index 7 also gives 1, and the checks below show that slot 2 keeps its own values.
  EXPECT_EQ(Dispatch(Castle(0x1D, {7, 1, 1, 1})), 1);
  const SiegeMapCommanderOrder& slot = GetSiegeMapState().orders[2];
  EXPECT_EQ(slot.x, 40);
  EXPECT_EQ(slot.y, 50);
  EXPECT_EQ(slot.kind, 3);
  EXPECT_EQ(slot.counter, kCommanderOrderCounter);

  EXPECT_EQ(Dispatch(Castle(0x1E, {2, 30})), 1);
  EXPECT_EQ(GetSiegeMapState().remainHours, 2);
  EXPECT_EQ(GetSiegeMapState().remainMinutes, 30);
  // The stamp comes from the services' clock, which stands at 7000 here.
  EXPECT_EQ(GetSiegeMapState().minuteCountdownFromMs, 7000u);

  // A team frame has a one-byte count and then team, x and y for each point.
  const Bytes team = test::MakeC2Frame(kSiegeMapTeamPointsHead, {2, 0, 10, 11, 1, 12, 13});
  // A plain frame has a four-byte count and then x and y alone, so these six bytes are three
  // points.
  const Bytes plain = test::MakeC2Frame(kSiegeMapPointsHead, Join({LE32(3), {5, 6, 7, 8, 9, 10}}));
  EXPECT_EQ(Dispatch(team), 1);
  EXPECT_TRUE(GetSiegeMapState().points.empty()) << "the soldier view keeps no points";

  siege_.view = SiegeView::kCommander;
  EXPECT_EQ(Dispatch(team), 1);
  // The same frame is sent twice: 2 + 2 points give 4, which shows that team points are added
  // without looking for duplicates.
  EXPECT_EQ(Dispatch(team), 1);
  ASSERT_EQ(GetSiegeMapState().points.size(), 4u) << "team points add up";
  // The wire says team 1 and the stored value is 2. The shift by one keeps 0 free for plain
  // points, which have no team.
  EXPECT_EQ(GetSiegeMapState().points[1].team, 2);
  EXPECT_EQ(GetSiegeMapState().points[1].x, 12);
  EXPECT_EQ(Dispatch(plain), 1);
  ASSERT_EQ(GetSiegeMapState().points.size(), 3u) << "plain points replace them";
  EXPECT_EQ(GetSiegeMapState().points[2].team, 0);
  EXPECT_EQ(GetSiegeMapState().points[2].y, 10);

  // Counts beyond the frame read only the whole points inside it; a negative one reads none.
  EXPECT_EQ(Dispatch(test::MakeC2Frame(kSiegeMapPointsHead, Join({LE32(1000), {1, 2, 3}}))), 1);
  // Three bytes hold one whole pair, and the odd byte left over is dropped.
  EXPECT_EQ(GetSiegeMapState().points.size(), 1u);
  // As a signed number this count is -1. Read as unsigned it would be huge and the pair 1, 2 would
  // be taken. The point kept before is gone too, since a plain frame replaces the list even with
  // nothing.
  EXPECT_EQ(Dispatch(test::MakeC2Frame(kSiegeMapPointsHead, Join({LE32(0xFFFFFFFFu), {1, 2}}))), 1);
  EXPECT_TRUE(GetSiegeMapState().points.empty());
  EXPECT_EQ(Dispatch(test::MakeC2Frame(kSiegeMapTeamPointsHead, {200, 0, 1, 2, 0, 3})), 1);
  // The count says 200, but five bytes hold one whole point of three bytes; the list was empty
  // before, so one point remains.
  EXPECT_EQ(GetSiegeMapState().points.size(), 1u);

  // Team points that keep coming fill the map no further than one per cell.
  Bytes full{255};
  for (int i = 0; i < 255; ++i) full.insert(full.end(), {1, static_cast<uint8_t>(i), 7});
  const Bytes many = test::MakeC2Frame(kSiegeMapTeamPointsHead, full);
  // Dividing rounds down, so one more frame is enough to reach the limit, and the second extra one
  // arrives when the list is already full. The frames repeat the same cells, so the limit is on
  // the number of points, not on different cells.
  const size_t frames = kMaxSiegeMapPoints / 255 + 2;
  for (size_t i = 0; i < frames; ++i) Dispatch(many);
  EXPECT_EQ(GetSiegeMapState().points.size(), kMaxSiegeMapPoints);
}

// A window request carries a result, the side and the key; 0x0666 is the 1638 in the expected
// text. Result 0 writes a chat line and opens no window.
TEST_F(SiegeBattleAnswersTest, CatapultsLaunchTheirStones) {
  test::RecordingSounds sounds;
  EXPECT_EQ(Dispatch(Frame(kCatapultHead, {0x00, 1, 2, 0x06, 0x66})), 1);
  EXPECT_EQ(GetSiegeMapState().catapultKey, 0x0666);
  EXPECT_EQ(Dispatch(Frame(kCatapultHead, {0x00, 0, 2, 0x06, 0x66})), 1);
  ASSERT_EQ(ui::GetChatLogWindow()->Lines().size(), 1u);
  EXPECT_EQ(ui::GetChatLogWindow()->Lines()[0].text, "ReceiveCatapultState");

  EXPECT_EQ(Dispatch(Frame(kCatapultHead, {0x01, 1, 0x06, 0x66, 1, 30, 40})), 1);
  EXPECT_EQ(world::GetCharacter(kCatapult)->Object.CurrentAction, 1);
  // No stone for a type other than 1 and 2, but the shot still sounds.
  EXPECT_EQ(Dispatch(Frame(kCatapultHead, {0x01, 1, 0x06, 0x66, 3, 30, 40})), 1);
  // This shot names no catapult, so its stone starts from a fixed place for type 2 and is not
  // marked as the hero's. The target cell 30,40 becomes 3000,4000, at 100 units to a cell.
  EXPECT_EQ(Dispatch(Frame(kCatapultHead, {0x02, 2, 30, 40})), 1);
  EXPECT_EQ(siege_.Take(),
            (std::vector<std::string>{"catapult window 1638 2", "stone 468 1000,2000,500 -> 3000,4000,100 hero's",
                                      "stone 469 9400,19000,500 -> 3000,4000,100"}));
  EXPECT_EQ(population_.LinesStarting("effect"), std::vector<std::string>{"effect 32279/0"});
  // Three shots give three sounds but two stones, since the shot of type 3 is heard without
  // launching one.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{kCatapultSound, kCatapultSound, kCatapultSound}));
}

TEST_F(SiegeBattleAnswersTest, OwnerMarkAndObjectBytes) {
  // Each of the 32 bytes packs two of the 64 indexes, high half first: 0xA5 gives 10 and 5, and
  // the last byte 0x0C gives 0 and then 12 as index 63.
  Bytes mark(32, 0);
  mark[0] = 0xA5;
  mark[31] = 0x0C;
  EXPECT_EQ(Dispatch(Frame(kGateKeeperHead, Join({{0x02}, mark}))), 1);
  EXPECT_EQ(siege_.Take(), std::vector<std::string>{"mark 10,5,12"});

  world::CHARACTER& user = *world::GetCharacter(kUser);
  // Place does not set this counter, so 10 is the value that Initialize leaves in it.
  EXPECT_EQ(user.SiegeCounter, 10);
  EXPECT_EQ(Dispatch(Frame(kGateKeeperHead, {0x01, 0x04, 0x44, 3})), 1);
  EXPECT_EQ(user.SiegeCounter, 3);
  // The data is the key, a kind and the value. Kind 39 is one below the kind that counts, so the
  // byte stays at 0.
  EXPECT_EQ(Dispatch(Frame(kObjectStateByteHead, {0x04, 0x44, 39, 9})), 1);
  EXPECT_EQ(user.SiegeStateByte, 0) << "only kind 40 sets the state byte";
  EXPECT_EQ(Dispatch(Frame(kObjectStateByteHead, {0x04, 0x44, 40, 9})), 1);
  EXPECT_EQ(user.SiegeStateByte, 9);
  EXPECT_EQ(Dispatch(Frame(kObjectStateByteHead, {0x04, 0x44, 40})), 1);  // short: nothing
  // The frame without its value byte must not disturb the 9 set before it.
  EXPECT_EQ(user.SiegeStateByte, 9);
}

}  // namespace siege_battle_answers_test
}  // namespace qx::network
