// The siege code's view of the guild mark table: both names read within
// their 9 bytes, and no entry outside the table.
#include <gtest/gtest.h>

#include <cstring>

#include "scenes/ClientWorldChangeServices.h"
#include "ui/kit/GuildMarks.h"

namespace qx::scenes {
namespace {

TEST(GuildMarkSiegeNamesTest, NamesStayInsideTheirFieldsAndTheTable) {
  ui::GuildMarkRecord& record = ui::GuildMarkTable()[12];
  const ui::GuildMarkRecord saved = record;
  std::memset(record.guildName, 'G', sizeof(record.guildName));
  std::memcpy(record.unionName, "Union\0xx", 8);

  world::SiegeGuildNames names;
  ASSERT_TRUE(GuildMarkSiegeNames(12, names));
  EXPECT_EQ(names.guild, std::string(9, 'G')) << "an unterminated name ends with its field";
  EXPECT_EQ(names.alliance, "Union");
  for (int outside : {-1, ui::kGuildMarkRecords, 40000}) EXPECT_FALSE(GuildMarkSiegeNames(outside, names)) << outside;
  record = saved;
}

}  // namespace
}  // namespace qx::scenes
