// The duel state: names cut to 10, keys compared on their low 16 bits, the
// watcher list capped and compared on 10 characters, side and channel
// indices checked, and the buff bar kept in place by HUD look.
#include "world/session/DuelState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "world/character/CharacterRecords.h"

namespace qx::world {
namespace {

// Remembers where the bar was moved, so a later BuffBarPosition reports the new place just as a
// real HUD would. Moves and answers are also logged in order for the tests to compare.
class RecordingDuelServices final : public IDuelServices {
 public:
  int HudLook() override { return look; }
  bool BuffBarPosition(int& x, int& y) override {
    x = barX;
    y = barY;
    return true;
  }
  void MoveBuffBar(int x, int y) override {
    barX = x;
    barY = y;
    moves.push_back({x, y});
  }
  void SendDuelAnswer(bool accept, int key, const std::string& name) override {
    answers.push_back(std::to_string(accept) + " " + std::to_string(key) + " " + name);
  }
  int look = 0;
  int barX = 300, barY = 40;
  std::vector<std::pair<int, int>> moves;
  std::vector<std::string> answers;
};

class DuelStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The services are installed before the first Reset and taken away only after the last, so the
    // manager has them through the whole test. Both resets are needed because it is one shared
    // instance.
    SetDuelServices(&services_);
    CDuelMgr::Instance().Reset();
  }
  void TearDown() override {
    CDuelMgr::Instance().Reset();
    SetDuelServices(nullptr);
  }
  RecordingDuelServices services_;
};

TEST_F(DuelStateTest, SidesKeepTenCharactersAndCompareKeysOnSixteenBits) {
  CDuelMgr& duel = CDuelMgr::Instance();
  // The key has more than 16 bits on purpose: 0x12345 and 0x72345 share the low part 0x2345 and
  // must count as the same side.
  duel.SetDuelPlayer(1, 0x12345, "Bartholomew1");
  EXPECT_STREQ(duel.GetDuelPlayerName(1), "Bartholome");
  EXPECT_TRUE(duel.IsDuelSideKey(0x2345, 1));
  EXPECT_TRUE(duel.IsDuelSideKey(0x72345, 1));
  EXPECT_FALSE(duel.IsDuelSideKey(0x2346, 1));
  EXPECT_FALSE(duel.IsDuelSideKey(0x2345, 0));

  CHARACTER opponent;
  opponent.Key = 0x2345;
  std::strcpy(opponent.Name, "Bartholomew1");
  EXPECT_TRUE(duel.IsDuelPlayer(opponent, 1, false));
  // The name still fits, but the low 16 bits now differ, and that alone rules the character out.
  opponent.Key = 0x2344;
  EXPECT_FALSE(duel.IsDuelPlayer(opponent, 1, true));

  // Shares go in as percentages and come back as fractions, so 75 reads as 0.75.
  duel.SetLifeShare(0, 75);
  duel.SetShieldShare(1, 40);
  duel.SetScore(1, 3);
  EXPECT_FLOAT_EQ(duel.GetLifeShare(0), 0.75f);
  EXPECT_FLOAT_EQ(duel.GetShieldShare(1), 0.40f);
  EXPECT_EQ(duel.GetScore(1), 3);
  // A side other than 0 or 1 changes nothing and reads as empty.
  duel.SetScore(2, 9);
  duel.SetDuelPlayer(-1, 5, "x");
  EXPECT_EQ(duel.GetScore(2), 0);
  EXPECT_STREQ(duel.GetDuelPlayerName(7), "");

  duel.AnswerDuelRequest(1, true);
  duel.AnswerDuelRequest(3, true);
  // The answer carries the whole key, not its low 16 bits: 0x12345 is 74565. The call for side 3
  // sends nothing.
  EXPECT_EQ(services_.answers, (std::vector<std::string>{"1 74565 Bartholome"}));
}

TEST_F(DuelStateTest, TheWatcherListHoldsTenNamesComparedOnTenCharacters) {
  CDuelMgr& duel = CDuelMgr::Instance();
  for (int i = 0; i < kMaxDuelWatchers; ++i) EXPECT_TRUE(duel.AddWatcher("Watcher" + std::to_string(i)));
  EXPECT_FALSE(duel.AddWatcher("Eleventh"));
  EXPECT_EQ(duel.WatcherCount(), kMaxDuelWatchers);
  duel.RemoveWatcher("Nobody");
  EXPECT_EQ(duel.WatcherCount(), kMaxDuelWatchers) << "a name not in the list changes nothing";
  duel.RemoveWatcher("Watcher3");
  EXPECT_EQ(duel.WatcherCount(), kMaxDuelWatchers - 1);
  // Removal closes the gap, so Watcher4 moves down to index 3 and index 9 is past the end.
  EXPECT_STREQ(duel.GetWatcherName(3), "Watcher4");
  EXPECT_EQ(duel.GetWatcherName(9), nullptr);
  EXPECT_EQ(duel.GetWatcherName(-1), nullptr);

  duel.ClearWatchers();
  duel.AddWatcher("Longwatcher12");
  EXPECT_STREQ(duel.GetWatcherName(0), "Longwatche");
  // The search name is cut like the stored one: both become "Longwatche", so different endings do
  // not matter.
  duel.RemoveWatcher("LongwatcherXYZ");
  EXPECT_EQ(duel.WatcherCount(), 0) << "the first 10 characters match";
}

TEST_F(DuelStateTest, ChannelsAndResetStayInsideTheirTables) {
  CDuelMgr& duel = CDuelMgr::Instance();
  // Channel 3 is the last valid index; the call for 4 is ignored and its lookup gives null.
  duel.SetChannel(3, 1, 2, "Primeironome", "Segundo");
  duel.SetChannel(4, 1, 2, "Fora", "Fora");
  ASSERT_NE(duel.GetChannel(3), nullptr);
  EXPECT_STREQ(duel.GetChannel(3)->firstName, "Primeirono");
  EXPECT_EQ(duel.GetChannel(4), nullptr);
  duel.SetWatchedChannel(2);
  duel.SetFlag(5);
  duel.AddWatcher("Vigia");
  duel.Reset();
  // After a reset no channel is watched, which is stored as -1 because 0 is a valid channel.
  EXPECT_EQ(duel.WatchedChannel(), -1);
  EXPECT_EQ(duel.GetFlag(), 0);
  EXPECT_EQ(duel.WatcherCount(), 0);
  EXPECT_STREQ(duel.GetChannel(3)->firstName, "");
}

TEST_F(DuelStateTest, TheBuffBarMovesForTheDuelInHudLooksOneAndTwoOnly) {
  struct Case {
    int look;
    std::vector<std::pair<int, int>> moves;
  };
  // In looks 1 and 2 the bar goes from y 40 to 6 when the duel starts and back to 40 when it ends,
  // with x unchanged.
  const Case cases[] = {
      {0, {}},
      {1, {{300, 6}, {300, 40}}},
      {2, {{300, 6}, {300, 40}}},
      {3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    services_.look = c.look;
    services_.moves.clear();
    // The fake keeps its position between cases, so each one has to start from the same place.
    services_.barX = 300;
    services_.barY = 40;
    CDuelMgr& duel = CDuelMgr::Instance();
    duel.SetDueling(1);
    duel.SetDuelPlayer(0, 7, "Heroi");
    EXPECT_EQ(duel.IsDueling(), 1);
    duel.SetDueling(0);
    EXPECT_EQ(duel.IsDueling(), 0);
    EXPECT_STREQ(duel.GetDuelPlayerName(0), "") << "ending the duel resets it";
    EXPECT_EQ(services_.moves, c.moves);
  }
}

}  // namespace
}  // namespace qx::world
