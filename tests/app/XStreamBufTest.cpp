/*
 * Checks the growable byte buffer xstreambuf, which keeps a size, a capacity in multiples of four
 * and a write position as separate numbers. Write puts bytes at the position and moves it on,
 * Resize moves it only when it would lie past the new end, and a copy or assignment leaves it at
 * the end. Several tests compare block pointers to tell reuse of memory from a new allocation.
 */
#include "app/XStreamBuf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sprig {
namespace {

// The length comes from GetSize(), so zero bytes inside the buffer are compared too and do not end
// the string.
std::string Bytes(const xstreambuf& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.GetBuffer()), buffer.GetSize());
}

// Leaves out the terminating zero. Returning the buffer lets calls nest, and then the inner text
// is written first.
xstreambuf& WriteText(xstreambuf& buffer, const char* text) {
  return buffer.Write(text, static_cast<std::uint32_t>(std::strlen(text)));
}

TEST(XStreamBufTest, NewBufferOwnsNothing) {
  const xstreambuf buffer;
  EXPECT_EQ(buffer.GetBuffer(), nullptr);
  EXPECT_EQ(buffer.GetSize(), 0u);
  EXPECT_EQ(buffer.GetPosition(), 0u);
  EXPECT_EQ(buffer.GetCapacity(), 0u);
}

TEST(XStreamBufTest, CapacityRoundingMatchesTheFloatFormula) {
  for (std::uint32_t n = 0; n <= 10000; ++n) {
    // Rounds up to a multiple of four: 0 stays 0, 4 gives floor(1.99) * 4 = 4 and 5 gives
    // floor(2.24) * 4 = 8.
    const auto expected = static_cast<std::uint32_t>(4 * std::floor(n / 4.0 + 0.99));
    ASSERT_EQ(xstreambuf::RoundedCapacity(n), expected) << "n=" << n;
  }
  // The largest multiple of four in 32 bits must come back unchanged and not wrap to 0.
  EXPECT_EQ(xstreambuf::RoundedCapacity(0xFFFFFFFCu), 0xFFFFFFFCu);
}

TEST(XStreamBufTest, WriteGrowsAndAdvances) {
  xstreambuf buffer;
  WriteText(WriteText(buffer, "ab"), "cde");
  EXPECT_EQ(Bytes(buffer), "abcde");
  EXPECT_EQ(buffer.GetPosition(), 5u);
  EXPECT_EQ(buffer.GetCapacity(), 8u);
}

TEST(XStreamBufTest, ZeroByteWriteAllocatesNothing) {
  xstreambuf buffer;
  // A null source is allowed as long as the length is 0.
  buffer.Write(nullptr, 0);
  EXPECT_EQ(buffer.GetBuffer(), nullptr);
  EXPECT_EQ(buffer.GetSize(), 0u);
}

TEST(XStreamBufTest, GrowthKeepsBytesAndZeroFillsTheRest) {
  xstreambuf buffer;
  WriteText(buffer, "abc");
  buffer.Resize(10);
  EXPECT_EQ(buffer.GetCapacity(), 12u);
  EXPECT_EQ(Bytes(buffer), std::string("abc\0\0\0\0\0\0\0", 10));
  EXPECT_EQ(buffer.GetPosition(), 3u) << "growing does not move the position";
}

TEST(XStreamBufTest, ShrinkKeepsTheBlockAndPullsThePositionBack) {
  xstreambuf buffer;
  WriteText(buffer, "abcdefgh");
  const std::uint8_t* block = buffer.GetBuffer();
  buffer.Resize(2);
  EXPECT_EQ(buffer.GetBuffer(), block);
  EXPECT_EQ(buffer.GetCapacity(), 8u);
  EXPECT_EQ(buffer.GetSize(), 2u);
  EXPECT_EQ(buffer.GetPosition(), 2u);
  // The position was cut from 8 to 2, so these bytes land behind "ab" and the size grows to 4
  // within the old capacity of 8.
  WriteText(buffer, "XY");
  EXPECT_EQ(Bytes(buffer), "abXY") << "regrowth within the block does not reallocate";
  EXPECT_EQ(buffer.GetBuffer(), block);
}

TEST(XStreamBufTest, WriteBelowTheSizeOverwritesInPlace) {
  xstreambuf buffer;
  WriteText(buffer, "ab");
  buffer.Resize(6);
  // Resize left the position at 2, so XY fills offsets 2 and 3 and the size stays 6.
  WriteText(buffer, "XY");
  EXPECT_EQ(Bytes(buffer), std::string("abXY\0\0", 6));
  EXPECT_EQ(buffer.GetPosition(), 4u);
}

TEST(XStreamBufTest, CopyHasSameBytesOwnBlockAndPositionAtEnd) {
  xstreambuf source;
  const std::int32_t payload = 0x11223344;
  source.Write(&payload, sizeof(payload));
  // Size is now 6 while the position stays at 4, so the copy's position of 6 shows that it comes
  // from the size.
  source.Resize(6);

  xstreambuf copy(source);
  EXPECT_EQ(Bytes(copy), Bytes(source));
  EXPECT_EQ(copy.GetPosition(), 6u);
  EXPECT_NE(copy.GetBuffer(), source.GetBuffer());

  std::int32_t readBack = 0;
  std::memcpy(&readBack, copy.GetBuffer(), sizeof(readBack));
  EXPECT_EQ(readBack, payload);

  copy.GetBuffer()[0] = 0;
  EXPECT_NE(source.GetBuffer()[0], 0);
}

TEST(XStreamBufTest, AssignmentIntoLargerTargetKeepsItsBlock) {
  xstreambuf target;
  WriteText(target, "ABCDEFGH");
  const std::uint8_t* block = target.GetBuffer();
  xstreambuf source;
  WriteText(source, "xy");

  target = source;
  EXPECT_EQ(Bytes(target), "xy");
  EXPECT_EQ(target.GetPosition(), 2u);
  // Assignment does not give memory back: two bytes are held in the old block of eight.
  EXPECT_EQ(target.GetCapacity(), 8u);
  EXPECT_EQ(target.GetBuffer(), block);
}

TEST(XStreamBufTest, AssignmentIntoSmallerTargetGrowsIt) {
  xstreambuf target;
  WriteText(target, "x");
  xstreambuf source;
  WriteText(source, "abcdef");

  target = source;
  EXPECT_EQ(Bytes(target), "abcdef");
  EXPECT_EQ(target.GetPosition(), 6u);
}

TEST(XStreamBufTest, CopyOfEmptyAndSelfAssignment) {
  const xstreambuf empty;
  const xstreambuf copy(empty);
  EXPECT_EQ(copy.GetBuffer(), nullptr);
  EXPECT_EQ(copy.GetSize(), 0u);

  xstreambuf buffer;
  WriteText(buffer, "abcd");
  buffer.Resize(8);
  xstreambuf& alias = buffer;
  buffer = alias;
  EXPECT_EQ(Bytes(buffer), std::string("abcd\0\0\0\0", 8));
  // Assigning a buffer to itself keeps the bytes but still moves the position, here from 4 to the
  // end at 8.
  EXPECT_EQ(buffer.GetPosition(), 8u);
}

TEST(XStreamBufTest, SizesBeyondThirtyTwoBitsAreRefused) {
  xstreambuf buffer;
  // Rounded up to a multiple of four this would be 2^32, which no longer fits the 32-bit capacity.
  EXPECT_THROW(buffer.Resize(0xFFFFFFFDu), std::length_error);
  WriteText(buffer, "ab");
  // Two bytes plus 0xFFFFFFFF overflow 32 bits. The check has to come before any copying, because
  // the source holds far fewer bytes than the length claims.
  EXPECT_THROW(buffer.Write("x", 0xFFFFFFFFu), std::length_error);
  EXPECT_EQ(Bytes(buffer), "ab") << "a refused write changes nothing";
}

}  // namespace
}  // namespace sprig
