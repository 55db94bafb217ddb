// The guild mark list of the windows is the guild cache's table: a guild the
// cache fills is the record the lists read at its index.
#include "ui/kit/GuildMarks.h"

#include <gtest/gtest.h>

namespace qx::ui {
namespace {

TEST(GuildMarksTest, TheListsReadTheGuildCachesEntries) {
  world::CGuildCache& cache = world::CGuildCache::Instance();
  cache.Clear();
  const int index = cache.AddGuild(4321);
  const uint8_t name[8] = {'C', 'o', 'r', 'v', 'o', 's', 0, 0};
  const uint8_t none[8] = {};
  const uint8_t mark[32] = {0x52};
  ASSERT_EQ(cache.SetGuildInfo(4321, name, none, mark), index);
  const GuildMarkRecord* record = FindGuildMark(index);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->key, 4321);
  EXPECT_STREQ(record->guildName, "Corvos");
  EXPECT_EQ(record->mark[0], 5);
  EXPECT_EQ(record->mark[1], 2);
  EXPECT_EQ(FindGuildMark(kGuildMarkRecords), nullptr);
  cache.Clear();
  GuildMarkTable().fill(GuildMarkRecord{});
}

}  // namespace
}  // namespace qx::ui
