// The gens answers: result pages only while the dialogue is open, the
// viewport frame stopping at the first character out of view, the markers
// of a battle zone and the hero's ranking values.
#include "answers/FactionAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {
namespace faction_answers_test {

using testing::Bytes;

// Supplies the dialogue and battle zone flags as inputs and records pages and markers as outputs.
// A marker is kept as "key:effect", so one string shows both which character was marked and with
// what. The tests send frames through Dispatch and compare these lists together with the gens
// fields of the character records.
class RecordingFaction : public IFactionAnswerServices {
 public:
  bool NpcDialogueOpen() override { return dialogueOpen; }
  void ShowNpcDialoguePage(int page) override { pages.push_back(page); }
  bool InGensBattleZone() override { return battleZone; }
  void CreateGensMarker(world::CHARACTER& character, int effect) override {
    markers.push_back(std::to_string(character.Key) + ":" + std::to_string(effect));
  }
  bool dialogueOpen = true;
  bool battleZone = false;
  std::vector<int> pages;
  std::vector<std::string> markers;
};

// Builds one viewport record. The key is sent high byte first, but the value at offset 12 low byte
// first, so the two must not share a helper. Bytes not set here stay zero.
Bytes Record(uint8_t family, int key, uint8_t rank, int32_t value) {
  Bytes r(kGensViewportRecordSize, 0);
  r[0] = family;
  r[1] = static_cast<uint8_t>(key >> 8);
  r[2] = static_cast<uint8_t>(key);
  r[8] = rank;
  for (int i = 0; i < 4; ++i) r[12 + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
  return r;
}

class FactionAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetFactionAnswerServices(&faction_);
    keptHero_ = world::Hero;
    // The hero is pointed at slot 0 for the test, and the earlier pointer is put back in TearDown.
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Object.Live = 1;
    world::Hero->Key = 1;
    for (int i : {30, 31, 32}) {
      world::CHARACTER& c = *world::GetCharacter(i);
      // Live and Key are set after Initialize so that it cannot overwrite them.
      c.Initialize();
      c.Object.Live = 1;
      // Slots 30, 31 and 32 get the keys 0x11E, 0x11F and 0x120, which are 286, 287 and 288 in the
      // marker strings.
      c.Key = static_cast<uint16_t>(0x100 + i);
    }
    GetGensRankingValues() = {};
  }
  void TearDown() override {
    for (int i : {30, 31, 32}) world::GetCharacter(i)->Initialize();
    // This still has to reach slot 0, so it must come before the pointer is restored.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    SetFactionAnswerServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }
  // The count is passed apart from the records, so a test can announce more records than the frame
  // carries.
  static Bytes Viewport(const std::vector<Bytes>& records, int count) {
    Bytes data{0x05, static_cast<uint8_t>(count)};
    for (const Bytes& r : records) data.insert(data.end(), r.begin(), r.end());
    return test::MakeC2Frame(kGensAnswerHead, data);
  }

  RecordingFaction faction_;
  world::CHARACTER* keptHero_ = nullptr;
};

// Pairs each sub-code and result with the page and the hero's family afterwards. Sub-code 0x02
// with result 0 takes the family from the third data byte, 2; sub-code 0x04 with result 0 clears
// it. With the dialogue closed, the successful 0x02 changes neither the page nor the family.
TEST_F(FactionAnswersTest, ResultPagesWhileTheDialogueIsOpen) {
  struct Case {
    uint8_t sub, result;
    bool open;
    std::vector<int> pages;
    int heroFamily;
  };
  const Case cases[] = {
      {0x02, 0, true, {5}, 2},  {0x02, 7, true, {19}, 0}, {0x02, 8, true, {}, 0}, {0x02, 0, false, {}, 0},
      {0x04, 0, true, {16}, 0}, {0x04, 3, true, {17}, 2}, {0x04, 4, true, {}, 2}, {0x0A, 5, true, {17}, 0},
      {0x0A, 6, true, {25}, 0}, {0x0A, 7, true, {}, 0},
  };
  for (const Case& c : cases) {
    faction_.pages.clear();
    faction_.dialogueOpen = c.open;
    // The starting family is the opposite of what success leaves, so both joining from 0 and
    // leaving from 2 are visible as a change.
    world::Hero->GensFamily = c.sub == 0x04 ? 2 : 0;
    EXPECT_EQ(Dispatch(test::MakeC1Frame(kGensAnswerHead, {c.sub, c.result, 2})), 1);
    EXPECT_EQ(faction_.pages, c.pages) << int(c.sub) << "/" << int(c.result);
    EXPECT_EQ(world::Hero->GensFamily, c.heroFamily) << int(c.sub) << "/" << int(c.result);
  }
}

TEST_F(FactionAnswersTest, TheViewportStopsAtTheFirstCharacterOutOfViewAndMarksInABattleZone) {
  world::Hero->GensFamily = 1;
  faction_.battleZone = true;
  // The second record names a key nobody in view has; the third is valid but not read.
  const Bytes frame = Viewport({Record(1, 0x811E, 4, 900), Record(2, 0x0999, 5, 1), Record(2, 0x011F, 6, 2)}, 3);
  EXPECT_EQ(Dispatch(frame), 1);
  const world::CHARACTER& first = *world::GetCharacter(30);
  EXPECT_EQ(first.GensFamily, 1);
  EXPECT_EQ(first.GensRank, 4);
  EXPECT_EQ(first.GensValue, 900);
  // Slot 31 is live and its record is well formed, so family 0 here shows that reading ended at
  // the unknown key and did not merely skip it.
  EXPECT_EQ(world::GetCharacter(31)->GensFamily, 0);
  EXPECT_EQ(faction_.markers, std::vector<std::string>{"286:32143"});

  faction_.markers.clear();
  EXPECT_EQ(Dispatch(Viewport({Record(2, 0x0120, 1, 1)}, 1)), 1);
  // With the hero in family 1, a character of family 2 gets effect 32144, where one of family 1
  // got 32143.
  EXPECT_EQ(faction_.markers, std::vector<std::string>{"288:32144"});

  faction_.markers.clear();
  faction_.battleZone = false;
  // A count past the frame reads only the records inside it.
  EXPECT_EQ(Dispatch(Viewport({Record(3, 0x011F, 1, 1)}, 200)), 1);
  // The record is applied outside a battle zone too; it is the marker that is left out.
  EXPECT_EQ(world::GetCharacter(31)->GensFamily, 3);
  EXPECT_TRUE(faction_.markers.empty());
}

// Checks how values below zero are shown. A ranking of 0 or -3 becomes "-", a contribution of -5
// becomes 0, and a next value of -2 becomes -1 while 0 stays 0, so the last two have different
// lower limits.
TEST_F(FactionAnswersTest, TheHerosStandingForTheRankingWindow) {
  struct Case {
    int32_t ranking, contribution, next;
    std::string shownRanking;
    int32_t shownContribution, shownNext;
  };
  const Case cases[] = {{0, -5, -2, "-", 0, -1}, {12, 300, 40, "12", 300, 40}, {-3, 0, 0, "-", 0, 0}};
  for (const Case& c : cases) {
    // Sub-code 0x07, family 2 and three filler bytes bring the first number to byte 8 of a C1
    // frame. The numbers follow low byte first, with the hero's rank, 7, second.
    Bytes data{0x07, 2, 0, 0, 0};
    for (int32_t v : {c.ranking, 0x00000007, c.contribution, c.next}) {
      for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    }
    // A C2 frame's fields sit one byte further on, after its longer size.
    for (const bool longFrame : {false, true}) {
      SCOPED_TRACE(longFrame ? "C2" : "C1");
      // Cleared for both frame kinds, because values left by the C1 pass would otherwise let the
      // C2 pass succeed without reading anything.
      GetGensRankingValues() = {};
      world::Hero->GensFamily = 0;
      world::Hero->GensRank = 0;
      const Bytes frame = longFrame ? test::MakeC2Frame(kGensAnswerHead, data) : test::MakeC1Frame(kGensAnswerHead, data);
      EXPECT_EQ(Dispatch(frame), 1);
      EXPECT_EQ(GetGensRankingValues().ranking, c.shownRanking);
      EXPECT_EQ(GetGensRankingValues().contribution, c.shownContribution);
      EXPECT_EQ(GetGensRankingValues().nextValue, c.shownNext);
      EXPECT_EQ(world::Hero->GensFamily, 2);
      EXPECT_EQ(world::Hero->GensRank, 7);
    }
  }
}

// The frames the demo server sends with its writers: the hero's standing
// and a player in view, read back at the fields the client takes.
TEST_F(FactionAnswersTest, TheWrittenFramesGiveTheHeroAndThePlayerInViewTheirFactions) {
  EXPECT_EQ(Dispatch(test::MakeGensInfoAnswer(1, 12, 5, 1500, 300)), 1);
  EXPECT_EQ(world::Hero->GensFamily, 1);
  EXPECT_EQ(world::Hero->GensRank, 5);
  EXPECT_EQ(GetGensRankingValues().ranking, "12");
  EXPECT_EQ(GetGensRankingValues().contribution, 1500);
  EXPECT_EQ(GetGensRankingValues().nextValue, 300);
  EXPECT_EQ(Dispatch(test::MakeGensViewportAnswer({{2, 0x011F, 9, 800}})), 1);
  const world::CHARACTER& seen = *world::GetCharacter(31);
  EXPECT_EQ(seen.GensFamily, 2);
  EXPECT_EQ(seen.GensRank, 9);
  EXPECT_EQ(seen.GensValue, 800);
}

}  // namespace faction_answers_test
}  // namespace qx::network
