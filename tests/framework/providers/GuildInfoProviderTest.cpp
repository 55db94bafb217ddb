// The hero's guild as the provider gathers it: the identity pulled from the
// hero and the guild mark table (changing the version only on a change),
// guildless heroes emptying the lists, capped members and notices.
#include "framework/providers/SFDataGuildInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildCache.h"

namespace qx::framework {
namespace guild_info_provider_test {

// Runs SFDataGuildInfo against global world state: the fixture points world::Hero at character 0
// and fills entry 12 of the guild mark table, and RefreshFromHero draws on both. The fixture tests
// change those globals between refreshes and watch the version counter, so SetUp keeps the old
// hero pointer and record and TearDown puts them back. The last test needs no fixture, as it feeds
// notices, members and unions straight through the setters.
class GuildInfoProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keptHero_ = world::Hero;
    hero_ = world::GetCharacter(0);
    hero_->Initialize();
    world::Hero = hero_;
    // Copied before Arrange overwrites the same entry; in the other order TearDown would put the
    // test's own record back.
    kept_ = world::GuildCacheTable()[12];
    Arrange();
  }
  // The hero in guild 12 of the mark table.
  void Arrange() {
    world::Hero = hero_;
    world::GuildMarkRecord& record = world::GuildCacheTable()[12];
    // A fresh record drops what an earlier case left behind, such as a key of -1.
    record = world::GuildMarkRecord{};
    record.key = 3400;
    std::strcpy(record.guildName, "Falcons");
    std::strcpy(record.unionName, "North");
    record.mark[0] = 5;
    hero_->GuildStatus = 128;
    hero_->GuildType = 1;
    hero_->GuildRelationship = 2;
    hero_->GuildMarkIndex = 12;
  }
  void TearDown() override {
    world::GuildCacheTable()[12] = kept_;
    // Character 0 is initialized again rather than restored, since SetUp kept only the hero
    // pointer and the record.
    hero_->Initialize();
    world::Hero = keptHero_;
  }

  world::CHARACTER* hero_ = nullptr;
  world::CHARACTER* keptHero_ = nullptr;
  world::GuildMarkRecord kept_;
};

TEST_F(GuildInfoProviderTest, TheIdentityComesFromTheHeroAndItsMarkRecord) {
  SFDataGuildInfo guild;
  guild.RefreshFromHero();
  EXPECT_TRUE(guild.HasGuild());
  EXPECT_EQ(guild.GetGuildStatus(), 128);
  EXPECT_EQ(guild.GetGuildType(), 1);
  EXPECT_EQ(guild.GetGuildRelationship(), 2);
  EXPECT_EQ(guild.GetGuildMarkIndex(), 12);
  EXPECT_EQ(guild.GetGuildKey(), 3400);
  EXPECT_EQ(guild.GetGuildName(), "Falcons");
  EXPECT_EQ(guild.GetUnionName(), "North");
  ASSERT_EQ(guild.GetMark().size(), 64u);
  EXPECT_EQ(guild.GetMark()[0], 5);
  // A new provider starts at version 1, and the whole identity counts as one change, however many
  // fields it fills.
  EXPECT_EQ(guild.GetVersion(), 2u);
  guild.RefreshFromHero();
  EXPECT_EQ(guild.GetVersion(), 2u);  // nothing changed
  // Entry 63 is the last of the 64 mark values, so this fails if the change check looks at only
  // part of the mark.
  world::GuildCacheTable()[12].mark[63] = 9;
  guild.RefreshFromHero();
  EXPECT_EQ(guild.GetVersion(), 3u);
}

TEST_F(GuildInfoProviderTest, GuildlessHeroesEmptyTheLists) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; the last one ignores
    // the hero and edits the table record instead.
    void (*make)(world::CHARACTER&);
  };
  const std::vector<Case> cases = {
      {"status 255", [](world::CHARACTER& h) { h.GuildStatus = 255; }},
      {"mark index 2000", [](world::CHARACTER& h) { h.GuildMarkIndex = 2000; }},
      {"mark index -1", [](world::CHARACTER& h) { h.GuildMarkIndex = -1; }},
      {"a record with key -1", [](world::CHARACTER&) { world::GuildCacheTable()[12].key = -1; }},
  };
  for (const Case& c : cases) {
    // Each case breaks one thing, so the full guild has to be set up again before the next.
    Arrange();
    SFDataGuildInfo guild;
    guild.RefreshFromHero();
    // Filled first so that the empty results below prove a clearing and not just a fresh provider.
    guild.SetMembers(900, "Rivals", {{"Ana", 1, 0, 128}});
    guild.AddNotice("hello");
    c.make(*hero_);
    guild.RefreshFromHero();
    EXPECT_FALSE(guild.HasGuild()) << c.what;
    EXPECT_EQ(guild.GetGuildKey(), -1) << c.what;
    EXPECT_EQ(guild.GetGuildStatus(), -1) << c.what;
    EXPECT_TRUE(guild.GetMark().empty()) << c.what;
    EXPECT_TRUE(guild.GetMembers().empty()) << c.what;
    EXPECT_TRUE(guild.GetNotices().empty()) << c.what;
    EXPECT_EQ(guild.GetTotalScore(), 0) << c.what;
    EXPECT_EQ(guild.GetRivalGuildName(), "") << c.what;
  }
  world::Hero = nullptr;
  SFDataGuildInfo none;
  none.RefreshFromHero();
  EXPECT_EQ(none.GetVersion(), 1u);  // already guildless: no change
}

TEST(GuildInfoProvider, NoticesKeepTheFiftyNewestAndMembersAreCapped) {
  SFDataGuildInfo guild;
  // An empty notice is dropped without moving the version.
  guild.AddNotice("");
  EXPECT_EQ(guild.GetVersion(), 1u);
  // One more than the limit of 50: n1 falls out at the front, which leaves n2 to n51.
  for (int i = 1; i <= 51; ++i) guild.AddNotice("n" + std::to_string(i));
  ASSERT_EQ(guild.GetNotices().size(), 50u);
  EXPECT_EQ(guild.GetNotices().front(), "n2");
  EXPECT_EQ(guild.GetNotices().back(), "n51");

  guild.SetMembers(10, "", std::vector<GuildMemberRow>(120));
  EXPECT_EQ(guild.GetMembers().size(), 80u);
  const uint32_t before = guild.GetVersion();
  // An empty list replaces the 80 rows instead of being ignored, and counts as one change.
  guild.SetMembers(0, "", {});
  EXPECT_TRUE(guild.GetMembers().empty());
  EXPECT_EQ(guild.GetVersion(), before + 1);
  guild.SetUnions({{"Allies", 20, std::vector<uint8_t>(64, 1)}});
  EXPECT_EQ(guild.GetUnions().size(), 1u);
  guild.Clear();
  EXPECT_TRUE(guild.GetUnions().empty());
  EXPECT_TRUE(guild.GetNotices().empty());
  // One step each for the empty SetMembers, SetUnions and Clear.
  EXPECT_EQ(guild.GetVersion(), before + 3);
}

}  // namespace guild_info_provider_test
}  // namespace qx::framework
