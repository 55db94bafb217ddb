/*
 * Checks a reader that takes little-endian fields one after another from a byte buffer. A read
 * either succeeds and moves on, or fails and leaves both position and output alone, while Ok keeps
 * the memory of the failure.
 */
#include "platform/ByteReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace qx::client {
namespace {

TEST(ByteReaderTest, ReadsLittleEndianFieldsInOrder) {
  // The bytes split as 12 11, then 36 00 00 00, then FE, then 00 00 80 3F, the float 1.0.
  const std::vector<uint8_t> bytes{0x12, 0x11, 0x36, 0, 0, 0, 0xFE, 0x00, 0x00, 0x80, 0x3F};
  ByteReader reader(bytes);
  uint16_t format = 0;
  uint32_t size = 0;
  int8_t signedByte = 0;
  float one = 0;
  ASSERT_TRUE(reader.U16(format));
  ASSERT_TRUE(reader.U32(size));
  ASSERT_TRUE(reader.I8(signedByte));
  ASSERT_TRUE(reader.F32(one));
  EXPECT_EQ(format, 0x1112);
  EXPECT_EQ(size, 54u);
  EXPECT_EQ(signedByte, -2);
  EXPECT_FLOAT_EQ(one, 1.0f);
  EXPECT_EQ(reader.Remaining(), 0u);
  EXPECT_TRUE(reader.Ok());
}

TEST(ByteReaderTest, ShortReadFailsWithoutMovingAndIsRemembered) {
  const std::vector<uint8_t> bytes{1, 2, 3};
  ByteReader reader(bytes);
  uint32_t word = 0xDEADBEEF;
  EXPECT_FALSE(reader.U32(word));
  EXPECT_EQ(word, 0xDEADBEEFu) << "the output is untouched";
  EXPECT_EQ(reader.Position(), 0u);
  EXPECT_FALSE(reader.Ok());
  uint16_t half = 0;
  EXPECT_TRUE(reader.U16(half)) << "a later read that fits still works";
  EXPECT_EQ(half, 0x0201);
  // Two of the three bytes are used, so one is left and skipping two must fail.
  EXPECT_FALSE(reader.Skip(2));
}

TEST(ByteReaderTest, CountsFromTheDataAreBoundedByWhatRemains) {
  const std::vector<uint8_t> bytes(100);
  ByteReader reader(bytes);
  reader.Skip(20);
  // 80 bytes remain: 10 items of 8 fill them exactly, 11 would need 88.
  EXPECT_TRUE(reader.CanHold(10, 8));
  EXPECT_FALSE(reader.CanHold(11, 8));
  EXPECT_FALSE(reader.CanHold(std::numeric_limits<uint32_t>::max(), 144)) << "a huge count never overflows";
  EXPECT_FALSE(reader.CanHold(std::numeric_limits<uint64_t>::max(), 1));
}

TEST(ByteReaderTest, NullDataReadsAsEmpty) {
  ByteReader reader(nullptr, 16);
  uint8_t byte = 0;
  EXPECT_EQ(reader.Remaining(), 0u);
  EXPECT_FALSE(reader.U8(byte));
}

}  // namespace
}  // namespace qx::client
