// The demo hero between the world and the character selection: once he has
// left, nobody strikes him; he comes back (after the selection, on a new
// connection of the same server, after his connection ended) with the money,
// bag and life he left with, which the entry's frames and the server's state
// line both give, with the stat points he spent still spent, and at the
// level he reached (which the roster lists); the party rows carry his life as the server holds it, sent
// again when it changes; and the roster names him his guild's master once
// the greeting made him one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/writers/DemoHeroBuilds.h"
#include "tools/demo/DemoHeroGear.h"
#include "tools/demo/DemoHeroSessions.h"
#include "tools/demo/DemoPartyFrames.h"
#include "tools/demo/DemoServer.h"
#include "tools/demo/DemoSheetFigures.h"
#include "tools/demo/DemoSocial.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/PeerCipher.h"

namespace qx::demo {
namespace demo_hero_re_entry_test {

using namespace qx::test;

// The hero of these tests, Halvard, at his own maxima.
const DemoHeroBuild& Halvard() {
  static const DemoHeroBuild build = DemoRosterHeroBuild("Halvard");
  return build;
}
// "life L/L" of a hero at full life.
std::string Full(const DemoHeroBuild& build) { return std::to_string(build.maxLife) + "/" + std::to_string(build.maxLife); }

constexpr int64_t kEntryMs = 10000;
constexpr int kArmedMs = 8000;
constexpr int kGreetMs = 2000;
// The sample's healing potions: a pile of twelve at the bag's first place.
constexpr uint8_t kPotionPlace = 22;

uint32_t LE32(const Bytes& frame, size_t at) {
  return static_cast<uint32_t>(frame[at] | frame[at + 1] << 8 | frame[at + 2] << 16 | frame[at + 3] << 24);
}
uint16_t LE16(const Bytes& frame, size_t at) { return static_cast<uint16_t>(frame[at] | frame[at + 1] << 8); }
uint64_t BE64(const Bytes& frame, size_t at) {
  uint64_t value = 0;
  for (size_t k = 0; k < 8; ++k) value = value << 8 | frame[at + k];
  return value;
}
uint32_t BE32(const Bytes& frame, size_t at) {
  return static_cast<uint32_t>(frame[at] << 24 | frame[at + 1] << 16 | frame[at + 2] << 8 | frame[at + 3]);
}
bool IsHeroStrike(const Bytes& frame) {
  return frame.size() >= 17 && frame[0] == 0xC1 && frame[2] == 0x11 && (frame[3] << 8 | frame[4]) == kHeroKey;
}
bool IsStatsFrame(const Bytes& frame) { return frame.size() == 100 && frame[0] == 0xC1 && frame[2] == 0xF3 && frame[3] == 0xE0; }
bool IsPartyList(const Bytes& frame) { return frame.size() > 5 && frame[0] == 0xC2 && frame[3] == 0x42; }
bool IsPartyLife(const Bytes& frame) { return frame.size() > 3 && frame[0] == 0xC1 && frame[2] == 0x44; }

class DemoHeroReEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ReadDemoServerIni(DemoServerIniText(), data_, error)) << error;
    reader_ = NewReader();
    ASSERT_NO_FATAL_FAILURE(Enter(*reader_, kEntryMs));
  }
  std::unique_ptr<DemoRequestReader> NewReader() {
    auto reader = std::make_unique<DemoRequestReader>(DemoRequestReader::Role::kGameServer, data_, 55950,
                                                      DemoVersionTag("1.04.05"),
                                                      [this](const std::string& line) { log_ += line + "\n"; });
    reader->KeepHeroSessionsIn(&sessions_);
    reader->StopBolts();
    reader->StopWandering();
    reader->SetJavelinsAfterMs(kArmedMs);
    reader->GreetAfter(kGreetMs);
    reader->AskFriendshipAfter(0);
    return reader;
  }
  // The login, then Halvard's entry at `atMs`; its frames in entry_.
  void Enter(DemoRequestReader& reader, int64_t atMs) {
    ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
    reader.Tick(atMs);
    entry_ = Ask(reader, JoinMapBody("Halvard"));
    ASSERT_FALSE(entry_.empty());
  }
  static Bytes JoinMapBody(const std::string& name) {
    Bytes body{0xF3, 0x03};
    for (size_t k = 0; k < 10; ++k) body.push_back(k < name.size() ? static_cast<uint8_t>(name[k]) : 0);
    return body;
  }
  static PeerFrame Plain(const Bytes& wire) {
    PeerFrame frame;
    frame.wire = wire;
    return frame;
  }
  static std::vector<Bytes> Ask(DemoRequestReader& reader, const Bytes& plainBody) {
    return reader.Answer(Plain(MakeFilteredRequestFrame(plainBody)));
  }
  std::vector<Bytes> Ask(const Bytes& plainBody) { return Ask(*reader_, plainBody); }
  // Everything due in the next `ms` milliseconds, in steps of 100 ms.
  std::vector<Bytes> TickFor(int64_t ms) {
    std::vector<Bytes> due;
    for (int64_t t = now_ + 100; t <= now_ + ms; t += 100)
      for (Bytes& frame : reader_->Tick(t)) due.push_back(std::move(frame));
    now_ += ms;
    return due;
  }
  // The throws until one takes some of the hero's life (most miss); the
  // frames due meanwhile in `due`, the life that blow left returned.
  uint32_t HurtHero(std::vector<Bytes>& due) {
    for (int throws = 0; throws < 100; ++throws) {
      for (Bytes& frame : TickFor(kJavelinThrowEveryMs)) due.push_back(std::move(frame));
      const uint32_t life = LifeAfterStrikes(due);
      if (life > 0 && life < Halvard().maxLife) return life;
    }
    return 0;
  }
  static size_t Strikes(const std::vector<Bytes>& frames) {
    size_t count = 0;
    for (const Bytes& frame : frames) count += IsHeroStrike(frame) ? 1 : 0;
    return count;
  }
  // The hero's life the last strike among the frames left him.
  static uint32_t LifeAfterStrikes(const std::vector<Bytes>& frames) {
    uint32_t life = 0;
    for (const Bytes& frame : frames)
      if (IsHeroStrike(frame)) life = BE32(frame, 13);
    return life;
  }
  // The server's last "hero state:" line, from "zen ".
  std::string LastStateLine() const {
    const std::string head = "hero state: ";
    const size_t at = log_.rfind(head);
    if (at == std::string::npos) return {};
    return log_.substr(at + head.size(), log_.find('\n', at) - at - head.size());
  }
  const Bytes* EntryFrame(bool (*is)(const Bytes&)) const {
    for (const Bytes& frame : entry_)
      if (is(frame)) return &frame;
    return nullptr;
  }
  // The hero enters again by a new login on another connection of the
  // server after the logout, or by a new connection after the last one
  // ended with him in the world.
  void BackThroughANewLogin() {
    ASSERT_FALSE(Ask({0xF1, 0x02, 2}).empty());
    reader_ = NewReader();
    Enter(*reader_, kEntryMs + 40000);
  }
  void BackThroughANewConnection() {
    reader_.reset();
    reader_ = NewReader();
    Enter(*reader_, kEntryMs + 50000);
  }
  struct Way {
    const char* name;
    std::function<void()> back;
  };
  // The ways a hero in the world comes back into it: through the character
  // selection of the same connection (with another character's entry between
  // or not), by a new login after the logout, by a new connection after the
  // last one ended with him in the world.
  std::vector<Way> WaysBack() {
    const auto toSelection = [this] { ASSERT_FALSE(Ask({0xF1, 0x02, 1}).empty()); };
    return {
        {"the character selection of the same connection",
         [=, this] {
           toSelection();
           entry_ = Ask(JoinMapBody("Halvard"));
         }},
        {"another character's entry between",
         [=, this] {
           toSelection();
           entry_ = Ask(JoinMapBody("Sigrun"));
           ASSERT_FALSE(Ask({0xF1, 0x02, 1}).empty());
           entry_ = Ask(JoinMapBody("Halvard"));
         }},
        {"a new login on another connection of the server, after the logout", [this] { BackThroughANewLogin(); }},
        {"a new connection after the last one ended with the hero in the world", [this] { BackThroughANewConnection(); }},
    };
  }
  // The guild status byte of the roster's record n in the character list answer.
  static uint8_t ListedGuildStatus(const std::vector<Bytes>& list, size_t n) { return list.at(0).at(9 + 80 * n + 68); }

  DemoServerData data_;
  std::string log_;
  DemoHeroSessions sessions_;
  std::unique_ptr<DemoRequestReader> reader_;
  std::vector<Bytes> entry_;
  int64_t now_ = kEntryMs;
};

TEST_F(DemoHeroReEntryTest, NobodyStrikesTheHeroWhileHeIsAtTheCharacterSelection) {
  ASSERT_EQ(Strikes(TickFor(kArmedMs + kJavelinThrowEveryMs)), 1u) << "in the world the thrower strikes";
  ASSERT_FALSE(Ask({0xF1, 0x02, 1}).empty());
  ASSERT_NE(log_.find("logout of Halvard: back to the character selection"), std::string::npos) << log_;

  // A minute at the selection: no throw, no strike, no greeting, no party row.
  const std::vector<Bytes> away = TickFor(60000);
  EXPECT_EQ(Strikes(away), 0u);
  for (const Bytes& frame : away) {
    EXPECT_NE(frame[0], 0xC3) << "no cast goes out";
    EXPECT_FALSE(IsPartyList(frame));
  }
  EXPECT_LT(log_.rfind("throws its javelins"), log_.find("logout of Halvard")) << "no throw after the logout\n" << log_;
  EXPECT_LT(log_.rfind("Brisa greets"), log_.find("logout of Halvard")) << "the greeting came in the world\n" << log_;

  // Entered again, the thrower steps in as long after this entry as after the first.
  entry_ = Ask(JoinMapBody("Halvard"));
  ASSERT_FALSE(entry_.empty());
  EXPECT_EQ(Strikes(TickFor(kArmedMs + kJavelinThrowEveryMs - 100)), 0u);
  EXPECT_EQ(Strikes(TickFor(100)), 1u);
}

TEST_F(DemoHeroReEntryTest, TheHeroComesBackWithTheMoneyBagAndLifeHeLeftWith) {
  const std::string fresh = LastStateLine();
  EXPECT_EQ(fresh.rfind("zen " + std::to_string(kHeroMoney) + "; life " + Full(Halvard()) + "; bag 22:7168+0/12 ", 0), 0u) << fresh;
  // A potion drunk (the pile one less), the shield bought (380 zen), then a throw's blow.
  ASSERT_FALSE(Ask({0x26, kPotionPlace, 0xFF, 0}).empty());
  Ask({0x30, kSmith.key >> 8, kSmith.key & 0xFF});
  ASSERT_FALSE(Ask({0x32, 3}).empty());
  std::vector<Bytes> due = TickFor(kArmedMs);
  const uint32_t life = HurtHero(due);
  ASSERT_GT(life, 0u) << "no throw hurt the hero\n" << log_;
  ASSERT_FALSE(Ask({0xF1, 0x02, 1}).empty());

  const Way ways[] = {
      {"the character selection of the same connection", [&] { entry_ = Ask(JoinMapBody("Halvard")); }},
      {"a new login on another connection of the server, after the logout", [&] { BackThroughANewLogin(); }},
      {"a new connection after the last one ended with the hero in the world", [&] { BackThroughANewConnection(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_NO_FATAL_FAILURE(way.back());
    const std::string state = LastStateLine();
    EXPECT_EQ(state.rfind("zen " + std::to_string(kHeroMoney - 380) + "; life " + std::to_string(life) + "/" + std::to_string(Halvard().maxLife) + "; bag 22:7168+0/11 ", 0),
              0u)
        << state;
    EXPECT_NE(state.find(" 24:3076+0/30"), std::string::npos) << "the bought shield\n" << state;
    // What the entry tells the client is that state: the join map's money and life, the statistics' and the vitals' life.
    const Bytes* join = EntryFrame(IsJoinMapAnswer);
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(LE32(*join, 88), kHeroMoney - 380);
    EXPECT_EQ(LE32(*join, 56), life);
    EXPECT_EQ(LE32(*join, 60), Halvard().maxLife);
    const Bytes* stats = EntryFrame([](const Bytes& f) { return f.size() > 44 && f[0] == 0xC1 && f[2] == 0xF3 && f[3] == 0xE0; });
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(LE32(*stats, 36), life);
    EXPECT_EQ(LE32(*stats, 40), Halvard().maxLife);
    const Bytes vitals = MakeVitalsFrame(0x26, 0xFF, life, Halvard().shield);
    EXPECT_NE(std::find(entry_.begin(), entry_.end(), vitals), entry_.end()) << "the current life";
    // The server's worked-out values (the sheet's damage, defence and speeds) keep that life too.
    const Bytes* worked = EntryFrame([](const Bytes& f) { return f.size() == 172 && f[0] == 0xC1 && f[2] == 0xF3 && f[3] == 0xE1; });
    ASSERT_NE(worked, nullptr) << "the entry sends no worked-out values";
    EXPECT_EQ(LE32(*worked, 4), life);
    EXPECT_EQ(LE32(*worked, 8), Halvard().maxLife);
    // The damage and defence his class, statistics and the worn gear give (the bought shield lies in the bag).
    const DemoSheetFigures figures = DemoHeroSheetFigures(0x10, Halvard().stats, DemoHeroInventory("Halvard"));
    EXPECT_EQ(LE32(*worked, 56), static_cast<uint32_t>(figures.damageMin));
    EXPECT_EQ(LE32(*worked, 60), static_cast<uint32_t>(figures.damageMax));
    EXPECT_EQ(LE32(*worked, 128), static_cast<uint32_t>(figures.defense));
    EXPECT_EQ(LE32(*worked, 112), kSampleHeroAttackSpeed);
  }

  // Another character who never left enters with the sample's.
  entry_ = Ask(JoinMapBody("Ylva"));
  EXPECT_EQ(LastStateLine().rfind("zen " + std::to_string(kHeroMoney) + "; life " + Full(DemoRosterHeroBuild("Ylva")) + "; ", 0), 0u)
      << LastStateLine();
}

TEST_F(DemoHeroReEntryTest, ThePointsTheHeroSpentStaySpentWhenHeComesBack) {
  const DemoHeroBuild& halvard = Halvard();
  ASSERT_GE(halvard.points, 10u) << "points for the two commands and one more after each way back";
  const auto n = [](uint32_t value) { return std::to_string(value); };
  ASSERT_EQ(Ask(ChatRequestBody("Halvard", "/forca 5")).size(), 3u) << log_;
  ASSERT_EQ(Ask(ChatRequestBody("Halvard", "/vitalidade 1")).size(), 3u) << log_;
  const std::string maximaHead = "maxima of Halvard: life ";
  const size_t at = log_.rfind(maximaHead);
  ASSERT_NE(at, std::string::npos) << log_;
  const uint32_t maxLife = static_cast<uint32_t>(std::stoul(log_.substr(at + maximaHead.size())));
  ASSERT_GT(maxLife, halvard.maxLife) << "vitality raises his life";
  uint32_t left = halvard.points - 6, strength = halvard.stats[0] + 5;
  const auto toSelection = [&] { ASSERT_FALSE(Ask({0xF1, 0x02, 1}).empty()); };

  for (const Way& way : WaysBack()) {
    SCOPED_TRACE(way.name);
    ASSERT_NO_FATAL_FAILURE(way.back());
    // The join map and the statistics frame carry the points left and the raised statistics and life.
    const Bytes* join = EntryFrame(IsJoinMapAnswer);
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(LE32(*join, 32), left);
    EXPECT_EQ(LE32(*join, 36), strength);
    EXPECT_EQ(LE32(*join, 44), halvard.stats[2] + 1) << "vitality";
    EXPECT_EQ(LE32(*join, 60), maxLife);
    const Bytes* stats = EntryFrame([](const Bytes& f) { return f.size() > 44 && f[0] == 0xC1 && f[2] == 0xF3 && f[3] == 0xE0; });
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(LE32(*stats, 40), maxLife);
    // The next point spends from what was left, not from his build's.
    ASSERT_EQ(Ask(ChatRequestBody("Halvard", "/forca 1")).size(), 3u) << log_;
    --left, ++strength;
    EXPECT_NE(log_.find("/forca 1: 1 points to forca, now " + n(strength) + " with " + n(left) + " free"), std::string::npos)
        << log_;
  }
  // Another character's points are his own.
  toSelection();
  entry_ = Ask(JoinMapBody("Ylva"));
  const Bytes* join = EntryFrame(IsJoinMapAnswer);
  ASSERT_NE(join, nullptr);
  EXPECT_EQ(LE32(*join, 32), DemoRosterHeroBuild("Ylva").points);
}

// The level "/nivel 50" gave the hero is the one the roster lists for him
// and his next entry gives him, with the maxima of that level and the
// experience bar of his level up; the next level up goes on from there.
TEST_F(DemoHeroReEntryTest, TheLevelTheHeroReachedStaysWithHimWhenHeComesBack) {
  const DemoRosterHero& listed = kDemoRoster[0];
  ASSERT_EQ(std::string(listed.name), "Halvard");
  // A blow first, so the level up has life to fill.
  std::vector<Bytes> due = TickFor(kArmedMs);
  ASSERT_GT(HurtHero(due), 0u) << "no throw hurt the hero\n" << log_;
  const std::vector<Bytes> up = Ask(ChatRequestBody("Halvard", "/nivel 50"));
  ASSERT_EQ(up.size(), 1u) << log_;
  uint16_t level = listed.level + 50;
  ASSERT_EQ(LE16(up[0], 4), level);
  ASSERT_NE(log_.find("chat command /nivel: the hero reaches level " + std::to_string(level)), std::string::npos) << log_;
  uint32_t points = Halvard().points + 5 * 50;
  const auto maxLifeAt = [](uint16_t at) { return DemoHeroMaximaOf(at, kDemoRoster[0].packedClass, Halvard().stats).life; };
  ASSERT_GT(maxLifeAt(level), Halvard().maxLife) << "his life grows with his level";
  EXPECT_EQ(LE32(up[0], 12), maxLifeAt(level)) << "the level up's maximum of life";

  for (const Way& way : WaysBack()) {
    SCOPED_TRACE(way.name);
    ASSERT_NO_FATAL_FAILURE(way.back());
    const std::vector<Bytes> list = Ask({0xF3, 0x00});
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(LE16(list.at(0), 9 + 12), level) << "the roster's level of Halvard";
    EXPECT_EQ(LE16(list.at(0), 9 + 80 + 12), kDemoRoster[1].level) << "Sigrun's own";
    const Bytes* stats = EntryFrame(IsStatsFrame);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(LE16(*stats, 4), level);
    EXPECT_EQ(LE32(*stats, 12), points);
    EXPECT_EQ(LE32(*stats, 40), maxLifeAt(level));
    EXPECT_EQ((std::array<uint64_t, 3>{BE64(*stats, 76), BE64(*stats, 84), BE64(*stats, 92)}), kDemoLevelUpExperience)
        << "the experience and bar of his level up";
    const Bytes* join = EntryFrame(IsJoinMapAnswer);
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(LE32(*join, 60), maxLifeAt(level));
    EXPECT_EQ(LE32(*join, 56), maxLifeAt(level)) << "the level up filled his life, as the client's does";
    // The next level up goes on from the level he came back at.
    const std::vector<Bytes> next = Ask(ChatRequestBody("Halvard", kDemoLevelUpCommand));
    ASSERT_EQ(next.size(), 1u) << log_;
    ++level, points += 5;
    EXPECT_EQ(LE16(next[0], 4), level);
    EXPECT_EQ(LE32(next[0], 8), points);
  }
  // Another character enters at his own level.
  ASSERT_FALSE(Ask({0xF1, 0x02, 1}).empty());
  entry_ = Ask(JoinMapBody("Ylva"));
  const Bytes* stats = EntryFrame(IsStatsFrame);
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(LE16(*stats, 4), kDemoRoster[2].level);
}

TEST_F(DemoHeroReEntryTest, ThePartyRowsCarryTheHerosLifeAndComeAgainAsItChanges) {
  const std::vector<Bytes> greeting = TickFor(kGreetMs);
  const auto list = std::find_if(greeting.begin(), greeting.end(), IsPartyList);
  ASSERT_NE(list, greeting.end()) << "the greeting's party";
  EXPECT_EQ(LE32(*list, 6 + 16), Halvard().maxLife) << "the hero at full life";
  EXPECT_EQ(LE32(*list, 6 + 20), Halvard().maxLife) << "of his own maximum, not 100";
  EXPECT_EQ(LE32(*list, 6 + 28 + 16), kDemoFriendLife);

  // Each blow sends the rows again with the life it left.
  std::vector<Bytes> struck = TickFor(kArmedMs - kGreetMs);
  const uint32_t life = HurtHero(struck);
  ASSERT_GT(life, 0u) << "no throw hurt the hero\n" << log_;
  const auto again = std::find_if(struck.rbegin(), struck.rend(), IsPartyList);
  ASSERT_NE(again, struck.rend()) << "the rows again after the blow";
  EXPECT_EQ(LE32(*again, 6 + 16), life);
  const auto steps = std::find_if(struck.rbegin(), struck.rend(), IsPartyLife);
  ASSERT_NE(steps, struck.rend());
  EXPECT_EQ((*steps)[4], (life * 10 + Halvard().maxLife - 1) / Halvard().maxLife) << "the hero's tenths";
  EXPECT_EQ((*steps)[5], 7) << "the friend's";

  // The party window's own request gets the same life; a potion sends the rows at once.
  const std::vector<Bytes> asked = Ask({0x42});
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(LE32(asked[0], 6 + 16), life);
  const std::vector<Bytes> drunk = Ask({0x26, kPotionPlace, 0xFF, 0});
  const auto healed = std::find_if(drunk.begin(), drunk.end(), IsPartyList);
  ASSERT_NE(healed, drunk.end());
  EXPECT_EQ(LE32(*healed, 6 + 16), std::min(life + 20, Halvard().maxLife));

  // Out of the party, the blows send no rows.
  ASSERT_FALSE(Ask({0x43, 0}).empty());
  const std::vector<Bytes> alone = TickFor(2 * kJavelinThrowEveryMs);
  EXPECT_GT(Strikes(alone), 0u);
  EXPECT_EQ(std::count_if(alone.begin(), alone.end(), IsPartyList), 0);
}

TEST_F(DemoHeroReEntryTest, TheRosterNamesTheHeroTheMasterOfTheGuildTheGreetingGaveHim) {
  const std::vector<Bytes> before = Ask({0xF3, 0x00});
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(ListedGuildStatus(before, 0), 255) << "no guild before the greeting";
  TickFor(kGreetMs);
  EXPECT_NE(log_.find("Halvard is the master of Aurora"), std::string::npos) << log_;
  ASSERT_FALSE(Ask({0xF1, 0x02, 1}).empty());
  const std::vector<Bytes> after = Ask({0xF3, 0x00});
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(ListedGuildStatus(after, 0), 128) << "the guild master";
  for (size_t n = 1; n < 4; ++n) EXPECT_EQ(ListedGuildStatus(after, n), 255) << "the others have no guild: " << n;
}

TEST(DemoPartyFramesTest, TheLifeLevelsAreTenthsOfEachMembersMaximum) {
  const struct {
    uint32_t life, maxLife;
    uint8_t tenths;
  } cases[] = {{110, 110, 10}, {98, 110, 9}, {1, 110, 1}, {0, 100, 0}, {70, 100, 7}, {150, 100, 10}, {5, 0, 0}};
  std::vector<DemoPartyMember> members;
  for (const auto& c : cases) members.push_back({"m", 1, 0, 0, c.life, c.maxLife, 1});
  const Bytes frame = MakeDemoPartyLifeFrame(members);
  ASSERT_EQ(frame.size(), 4 + std::size(cases));
  EXPECT_EQ(frame[3], std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(frame[4 + i], cases[i].tenths) << i;

  const Bytes list = MakeDemoPartyListFrame({{"Halvard", 1, 130, 120, 46, 110, 12}, {"Brisa", 1, 135, 120, 70, 100, 150}});
  ASSERT_EQ(list.size(), 6u + 2 * 28);
  EXPECT_EQ(list[5], 2);
  EXPECT_EQ(std::string(list.begin() + 6, list.begin() + 13), "Halvard");
  EXPECT_EQ(list[6 + 28 + 10], 1) << "the second member's number";
  EXPECT_EQ(LE32(list, 6 + 16), 46u);
  EXPECT_EQ(LE32(list, 6 + 20), 110u);
  EXPECT_EQ(list[6 + 24], 12);
  EXPECT_EQ(list[6 + 28 + 12], 135);
  EXPECT_EQ(MakeDemoPartyListFrame({}).size(), 6u) << "an ended party lists nobody";
}

}  // namespace demo_hero_re_entry_test
}  // namespace qx::demo
