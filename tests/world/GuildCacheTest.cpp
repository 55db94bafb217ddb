// The guild cache: 2000 entries appended between clears, lookups only among
// the entries in use, guild information for cached keys only, names cut
// after 8 characters and mark bytes unpacked high nibble first.
#include "world/session/GuildCache.h"

#include <gtest/gtest.h>

#include <string>

namespace qx::world {
namespace {

// The fixture and tests share one cache instance and its global record table, so the cache is
// cleared before a test, and afterwards it is cleared and the table put back to default records.
// Tests add keys, take the returned entry index and use it to read the table directly.
class GuildCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { CGuildCache::Instance().Clear(); }
  void TearDown() override {
    CGuildCache::Instance().Clear();
    GuildCacheTable().fill(GuildMarkRecord{});
  }
};

TEST_F(GuildCacheTest, TheTwoThousandAndFirstGuildIsRefusedUntilTheNextClear) {
  CGuildCache& cache = CGuildCache::Instance();
  // Keys 1000 to 2999 land in entries 0 to 1999 in the order added, which is why key 2999 is later
  // found at 1999.
  for (int key = 0; key < kGuildCacheEntries; ++key) ASSERT_EQ(cache.AddGuild(1000 + key), key);
  EXPECT_EQ(cache.AddGuild(99999), -1);
  EXPECT_EQ(cache.Count(), kGuildCacheEntries);
  EXPECT_EQ(cache.FindGuild(1000 + 1999), 1999);
  cache.Clear();
  EXPECT_EQ(cache.Count(), 0);
  EXPECT_FALSE(cache.IsGuildCached(1000));
  // A key of -1 marks a free entry.
  EXPECT_EQ(GuildCacheTable()[5].key, -1) << "a clear frees every entry";
  EXPECT_EQ(cache.AddGuild(99999), 0);
}

TEST_F(GuildCacheTest, GuildInformationFillsOnlyACachedKey) {
  CGuildCache& cache = CGuildCache::Instance();
  const uint8_t name[8] = {'L', 'o', 'b', 'o', 's', 'V', 'a', 'l'};
  const uint8_t alliance[8] = {'N', 'o', 'r', 't', 'e', 0, 0, 0};
  uint8_t mark[32] = {};
  mark[0] = 0x1F;
  mark[31] = 0xA0;
  EXPECT_EQ(cache.SetGuildInfo(77, name, alliance, mark), -1) << "never added";
  EXPECT_EQ(GuildCacheTable()[0].guildName[0], 0);

  // Key 12 takes entry 0, so 77 lands in entry 1 and the later calls must return that index.
  cache.AddGuild(12);
  ASSERT_EQ(cache.AddGuild(77), 1);
  EXPECT_EQ(cache.SetGuildInfo(77, name, alliance, mark), 1);
  const GuildMarkRecord& record = GuildCacheTable()[1];
  EXPECT_STREQ(record.guildName, "LobosVal") << "eight characters, terminated";
  EXPECT_STREQ(record.unionName, "Norte");
  // Each mark byte gives two cells: 0x1F in byte 0 becomes 1 and 15, and 0xA0 in byte 31 becomes
  // 10 and 0 in cells 62 and 63.
  EXPECT_EQ(record.mark[0], 1);
  EXPECT_EQ(record.mark[1], 15);
  EXPECT_EQ(record.mark[62], 10);
  EXPECT_EQ(record.mark[63], 0);
  EXPECT_STREQ(cache.GuildName(1), "LobosVal");
  EXPECT_EQ(cache.GuildName(2), nullptr) << "not in use";
  EXPECT_EQ(cache.GuildName(-1), nullptr);
}

TEST_F(GuildCacheTest, LookupsSeeOnlyTheEntriesInUse) {
  // The key is written while the count is 0, so a lookup that scanned the whole table would
  // wrongly return 3.
  GuildCacheTable()[3].key = 500;  // left from before the clear's count
  CGuildCache& cache = CGuildCache::Instance();
  EXPECT_EQ(cache.FindGuild(500), -1);
  cache.AddGuild(9);
  cache.AddGuild(9);
  EXPECT_EQ(cache.FindGuild(9), 0) << "the first entry of a key";
}

}  // namespace
}  // namespace qx::world
