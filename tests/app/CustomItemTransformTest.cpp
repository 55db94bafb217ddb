// The custom item transform records read as their fields, and the record of
// an item type found in the table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "app/CustomItemTables.h"

namespace qx::client {
namespace custom_item_transform_test {

SITEM_TRANSFORM Record(int32_t itemType, const float fields[7]) {
  SITEM_TRANSFORM record;
  std::memcpy(record.bytes.data(), &itemType, 4);
  std::memcpy(record.bytes.data() + 4, fields, 28);
  return record;
}

TEST(CustomItemTransformTest, ARecordReadsAsItsFieldsAndTheFirstOfATypeIsFound) {
  const float first[7] = {1.5f, -2, 10, 20, 30, 1.25f, 7};
  const float second[7] = {9, 9, 9, 9, 9, 9, 9};
  const float other[7] = {3, 3, 3, 3, 3, 3, 3};
  CustomItemTransform table;
  table.SetRecords({Record(6150, other), Record(3085, first), Record(3085, second)});

  ItemTransform t;
  ASSERT_TRUE(FindItemTransform(table, 3085, t));
  EXPECT_EQ(t.itemType, 3085);
  EXPECT_FLOAT_EQ(t.x, 1.5f);
  EXPECT_FLOAT_EQ(t.y, -2);
  EXPECT_FLOAT_EQ(t.angle[0], 10);
  EXPECT_FLOAT_EQ(t.angle[1], 20);
  EXPECT_FLOAT_EQ(t.angle[2], 30);
  EXPECT_FLOAT_EQ(t.scale, 1.25f);
  EXPECT_FLOAT_EQ(t.height, 7) << "the first record of the type wins";
  EXPECT_FALSE(FindItemTransform(table, 3086, t)) << "no record";
  EXPECT_FALSE(FindItemTransform(CustomItemTransform{}, 3085, t)) << "an empty table";
}

TEST(CustomItemTransformTest, AFieldThatIsNoFiniteNumberReadsAsZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float fields[7] = {nan, inf, -inf, 5, nan, inf, nan};
  const ItemTransform t = DecodeItemTransform(Record(12, fields));
  EXPECT_EQ(t.itemType, 12);
  EXPECT_EQ(t.x, 0);
  EXPECT_EQ(t.y, 0);
  EXPECT_EQ(t.angle[0], 0);
  EXPECT_EQ(t.angle[1], 5);
  EXPECT_EQ(t.angle[2], 0);
  EXPECT_EQ(t.scale, 0) << "a scale of 0 keeps the model's scale";
  EXPECT_EQ(t.height, 0);
}

}  // namespace custom_item_transform_test
}  // namespace qx::client
