/*
 * Checks the block of feature bytes: which defaults its initialiser writes, and how the shared
 * copy is replaced and restored.
 */
#include "world/WorldFeatureRecord.h"

#include <gtest/gtest.h>

namespace qx::world {
namespace {

TEST(ClientFeatureBlockTest, InitWritesOnlyTheDefaults) {
  WorldFeatureBytes record;
  // Filling with 0xFF first shows that the zero bytes are written too and not just left alone.
  record.fill(0xFF);
  EXPECT_EQ(InitClientFeatureBlock(record.data()), record.data());
  for (size_t i = 0; i < record.size(); ++i) {
    uint8_t expected = 0;
    if ((i >= 224 && i <= 240) || (i >= 244 && i <= 247) || i == 254 || i == 269 || i == 270) expected = 1;
    if (i == 255) expected = 2;
    ASSERT_EQ(record[i], expected) << "byte " << i;
  }
  EXPECT_EQ(record[243], 0);
  EXPECT_EQ(record[258], 0);
  EXPECT_EQ(InitClientFeatureBlock(nullptr), nullptr);
}

TEST(ClientFeatureBlockTest, SetReplacesAndResetRestores) {
  ResetClientFeatureBlock();
  EXPECT_EQ(GetClientFeatureBlock()[269], 1) << "login look 1 before the custom data";
  WorldFeatureBytes record{};
  record[269] = 2;
  record[0] = 9;
  // Replaces the whole block, not just single bytes, so byte 0 changes along with the look.
  SetClientFeatureBlock(record.data());
  EXPECT_EQ(GetClientFeatureBlock()[269], 2);
  EXPECT_EQ(GetClientFeatureBlock()[0], 9);
  // A null pointer leaves the current block in place.
  SetClientFeatureBlock(nullptr);
  EXPECT_EQ(GetClientFeatureBlock()[269], 2);
  ResetClientFeatureBlock();
  EXPECT_EQ(GetClientFeatureBlock()[269], 1);
  EXPECT_EQ(GetClientFeatureBlock()[0], 0);
  EXPECT_EQ(GetClientFeatureBlock()[255], 2);
}

}  // namespace
}  // namespace qx::world
