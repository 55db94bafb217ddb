/*
 * Builds custom map sections in memory, loads them through the table's own pack reader, and checks
 * the answers for listed, repeated and absent map numbers. LoadTable writes and scrambles the
 * records and hands them to the shared CustomMapTable instance, which the tests then query
 * directly or through UsesWideTerrainHeight. Since that instance outlives a test, the fixture's
 * destructor loads an empty table after each one.
 */
#include "world/CustomMapTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/DataFileHelpers.h"
#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "world/TerrainFiles.h"

namespace qx::world {
namespace {

struct MapRecord {
  int32_t index;
  int32_t baseWorld;
  int32_t wideHeight;
};

// The custom map section as the pack stores it: a count, then 80-byte records
// under the 3-byte mask.
void LoadTable(const std::vector<MapRecord>& records) {
  // Must be the same mask the records are scrambled with below, or the reader would decode other
  // numbers.
  client::SetXorMask3(test::TestXorMask3());
  test::ByteWriter out;
  for (const MapRecord& r : records) {
    out.U32(static_cast<uint32_t>(r.index)).U32(static_cast<uint32_t>(r.baseWorld)).U32(0xFFFFFFFFu);
    // Four 32-bit fields make 16 bytes, and the 64 zeros fill the record up to 80.
    out.U32(static_cast<uint32_t>(r.wideHeight)).Fill(0, 64);
  }
  std::vector<uint8_t> plain = out.Take();
  // Only the records are scrambled, counted from offset 0 of the first one; the count is put in
  // front afterwards and stays plain.
  test::ScrambleXor3(plain, 0, plain.size(), test::TestXorMask3());
  test::ByteWriter section;
  section.U32(static_cast<uint32_t>(records.size()));
  std::vector<uint8_t> bytes = section.Take();
  bytes.insert(bytes.end(), plain.begin(), plain.end());
  client::ByteReader reader(bytes);
  ASSERT_TRUE(CustomMapTable::Instance().ReadPackSection(reader));
}

class CustomMapTableTest : public ::testing::Test {
 protected:
  ~CustomMapTableTest() override { LoadTable({}); }
};

TEST_F(CustomMapTableTest, BaseWorldOfCustomMapsAndOfTheRest) {
  // The records for 132 and -1 carry base worlds 5 and 6, yet both numbers must come back
  // unchanged.
  LoadTable({{132, 5, 0}, {-1, 6, 0}, {82, 40, 1}, {90, 3, 0}, {90, 7, 0}});
  const CustomMapTable& table = CustomMapTable::Instance();
  EXPECT_EQ(table.GetBaseWorld(132), 132);
  EXPECT_EQ(table.GetBaseWorld(-1), -1);
  EXPECT_EQ(table.GetBaseWorld(81), 81);
  EXPECT_EQ(table.GetBaseWorld(82), 40);
  EXPECT_EQ(table.GetBaseWorld(90), 7) << "the later record wins";
  EXPECT_EQ(table.GetBaseWorld(95), -1);
  EXPECT_TRUE(table.HasExtendedHeightMap(82));
  EXPECT_FALSE(table.HasExtendedHeightMap(90));
  EXPECT_FALSE(table.HasExtendedHeightMap(95));
}

TEST_F(CustomMapTableTest, WideHeightFollowsTheBaseWorldAndTheRecord) {
  // 82 and 84 have a flag of 0, so their wide heights come from base worlds 42 and 100 alone.
  LoadTable({{82, 42, 0}, {83, 3, 0}, {84, 100, 0}, {85, 90, 1}, {86, 3, 1}, {132, 3, 1}});
  EXPECT_TRUE(UsesWideTerrainHeight(82)) << "based on a wide world";
  EXPECT_FALSE(UsesWideTerrainHeight(83));
  EXPECT_TRUE(UsesWideTerrainHeight(84));
  EXPECT_TRUE(UsesWideTerrainHeight(85)) << "a custom base world takes the record's flag";
  EXPECT_FALSE(UsesWideTerrainHeight(86)) << "a base world below 82 ignores the flag";
  EXPECT_TRUE(UsesWideTerrainHeight(132)) << "132 is never a custom map";
  EXPECT_FALSE(UsesWideTerrainHeight(99)) << "missing from the table: its own number, no flag";
}

}  // namespace
}  // namespace qx::world
