/*
 * Checks how AnswerReader behaves at the edges of a received frame: reads that fit return the
 * bytes, reads that do not return a fallback and mark the reader incomplete. The field tests use
 * one shared ten-byte frame, and each row gets a fresh reader because that mark stays set. The
 * list tests build a frame with a cut-off last record and compare the reader's count with the
 * declared one. They also run the client log into a temporary folder, since a cut list must leave
 * exactly one line there.
 */
#include "answers/AnswerReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

using Bytes = std::vector<uint8_t>;

// A 10-byte C1 answer: header, head 0x30, then 0x11..0x77.
const Bytes kFrame{0xC1, 0x0A, 0x30, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};

// One read through a lambda, so a single test body serves all widths. The result widens to 64
// bits, and complete is the reader's state after that read alone.
struct FieldCase {
  const char* name;
  std::function<uint64_t(const AnswerReader&)> read;
  uint64_t expected;
  bool complete;
};

class AnswerReaderFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(AnswerReaderFieldTest, ReadsInsideTheFrameAndFallsBackBehindIt) {
  const FieldCase& c = GetParam();
  const AnswerReader reader(kFrame.data(), static_cast<int>(kFrame.size()));
  EXPECT_EQ(c.read(reader), c.expected);
  EXPECT_EQ(reader.Complete(), c.complete);
}

// U64LE(2) starts at the head byte 0x30 and ends at byte 9, so 0x30 is the lowest byte of the
// result. U32LE(7, 5) would need bytes 7 to 10 of a frame ending at 9 and gives its fallback 5.
// With INT_MAX - 1, adding the width of 4 overflows an int, so a bounds check written as offset
// plus width could wrap and wrongly pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerReaderFieldTest,
    ::testing::Values(
        FieldCase{"U8OfTheLastByte", [](const AnswerReader& r) { return r.U8(9); }, 0x77, true},
        FieldCase{"U8OneBehindTheEnd", [](const AnswerReader& r) { return r.U8(10, 0xEE); }, 0xEE, false},
        FieldCase{"U16LittleEndian", [](const AnswerReader& r) { return r.U16LE(3); }, 0x2211, true},
        FieldCase{"U16BigEndianForKeys", [](const AnswerReader& r) { return r.U16BE(3); }, 0x1122, true},
        FieldCase{"U16HalfBehindTheEnd", [](const AnswerReader& r) { return r.U16LE(9); }, 0, false},
        FieldCase{"U32LittleEndianEndingAtTheLastByte", [](const AnswerReader& r) { return r.U32LE(6); }, 0x77665544,
                  true},
        FieldCase{"U32BigEndian", [](const AnswerReader& r) { return r.U32BE(3); }, 0x11223344, true},
        FieldCase{"U32OneByteShort", [](const AnswerReader& r) { return r.U32LE(7, 5); }, 5, false},
        FieldCase{"U64LittleEndian", [](const AnswerReader& r) { return r.U64LE(2); }, 0x7766554433221130ull, true},
        FieldCase{"U64BigEndian", [](const AnswerReader& r) { return r.U64BE(2); }, 0x3011223344556677ull, true},
        FieldCase{"NegativeOffset", [](const AnswerReader& r) { return r.U8(-1, 9); }, 9, false},
        FieldCase{"OffsetThatWouldOverflowIntoTheFrame", [](const AnswerReader& r) { return r.U32LE(INT_MAX - 1); }, 0,
                  false}),
    test::CaseName());

// U16LE(9) has byte 9 but lacks byte 10. A handler can therefore read all its fields first and ask
// Complete() once at the end.
TEST(AnswerReaderTest, AShortReadStaysMarkedAfterLaterGoodReads) {
  const AnswerReader reader(kFrame.data(), static_cast<int>(kFrame.size()));
  reader.U16LE(9);
  EXPECT_EQ(reader.U8(3), 0x11);
  EXPECT_FALSE(reader.Complete());
}

// The length 50 passed with the null pointer must not count: Size() is 0, so no later read can
// reach through the pointer.
TEST(AnswerReaderTest, ANullFrameHoldsNothing) {
  const AnswerReader reader(nullptr, 50);
  EXPECT_EQ(reader.Size(), 0);
  EXPECT_EQ(reader.U8(0, 3), 3);
  EXPECT_EQ(reader.RecordsThatFit(0, 1), 0);
}

// The frame has 11 bytes, so Text(7, 4) ends exactly at index 10 and Text(7, 5) is one too long.
// The first Complete() check has to come before that failing read, which marks the reader for
// good.
TEST(AnswerReaderTest, TextsEndAtTheirFirstZeroAndNeverReachBehindTheFrame) {
  const Bytes frame{0xC1, 0x0B, 0x30, 'a', 'b', 0, 'c', 'x', 'y', 'z', 'w'};
  const AnswerReader reader(frame.data(), static_cast<int>(frame.size()));
  EXPECT_EQ(reader.Text(3, 4), "ab");
  EXPECT_EQ(reader.Text(7, 4), "xyzw") << "a full-width text has no zero";
  EXPECT_TRUE(reader.Complete());
  EXPECT_EQ(reader.Text(7, 5), "");
  EXPECT_FALSE(reader.Complete());
}

// Offset 6 takes bytes 6 to 9; offset 7 would need byte 10. A failed copy leaves the destination
// as it was rather than filling part of it.
TEST(AnswerReaderTest, BytesAreCopiedOnlyWhenAllOfThemFit) {
  const AnswerReader reader(kFrame.data(), static_cast<int>(kFrame.size()));
  uint8_t out[4] = {1, 1, 1, 1};
  EXPECT_TRUE(reader.Bytes(6, out, 4));
  EXPECT_EQ(out[3], 0x77);
  uint8_t untouched[4] = {1, 1, 1, 1};
  EXPECT_FALSE(reader.Bytes(7, untouched, 4));
  EXPECT_EQ(untouched[0], 1);
}

// ---- Counted lists ---------------------------------------------------------------

struct ListCase {
  const char* name;
  int declared;
  int offset;
  int recordSize;
  int count;
  // Stands for three results that go together: the list reports Clamped(), the reader becomes
  // incomplete, and a line is written to the log.
  bool logged;
};

class AnswerReaderListTest : public ::testing::TestWithParam<ListCase> {
 protected:
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  void TearDown() override { ClientLogClose(); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
};

TEST_P(AnswerReaderListTest, ACountIsCutToTheRecordsTheFrameHolds) {
  const ListCase& c = GetParam();
  // 5 header bytes and 3 records of 4 bytes, plus 2 bytes of a fourth.
  Bytes frame(19, 0);
  frame[0] = 0xC1;
  frame[1] = 19;
  // The name given here is the one the log line about a cut list starts with.
  const AnswerReader reader(frame.data(), static_cast<int>(frame.size()), "ReceiveTestList");
  const CountedList list = reader.List(c.declared, c.offset, c.recordSize);
  EXPECT_EQ(list.count, c.count);
  EXPECT_EQ(list.Clamped(), c.logged);
  EXPECT_EQ(reader.Complete(), !c.logged);
  // With records from offset 5, the three offsets are 5, 9 and 13, and the last record ends at
  // byte 16 of 0 to 18.
  for (int i = 0; i < list.count; ++i) EXPECT_TRUE(reader.Has(list.RecordOffset(i), c.recordSize));
  // The log is closed before it is read back; TearDown closes it a second time.
  ClientLogClose();
  const std::string log = Log();
  if (c.logged) {
    EXPECT_NE(log.find("[NET] ReceiveTestList: count "), std::string::npos) << log;
    EXPECT_EQ(log.find("[NET]"), log.rfind("[NET]")) << "one line per cut list";
  } else {
    EXPECT_EQ(log.find("[NET]"), std::string::npos) << log;
  }
}

// From offset 5 there are 14 bytes, and 14 / 4 gives 3 whole records; a fourth would need bytes 17
// to 20. A negative count is an empty list and not a cut one, so it is not logged. A record size
// of 0 must be caught before any such division.
INSTANTIATE_TEST_SUITE_P(Cases, AnswerReaderListTest,
                         ::testing::Values(ListCase{"CountThatFits", 2, 5, 4, 2, false},
                                           ListCase{"CountOfExactlyWhatFits", 3, 5, 4, 3, false},
                                           ListCase{"CountLargerThanTheFrameReadsWhatIsThere", 200, 5, 4, 3, true},
                                           ListCase{"PartialLastRecordIsNotRead", 4, 5, 4, 3, true},
                                           ListCase{"ListStartingBehindTheFrame", 1, 30, 4, 0, true},
                                           ListCase{"NegativeCountIsEmpty", -3, 5, 4, 0, false},
                                           ListCase{"ZeroRecordSizeReadsNothing", 2, 5, 0, 0, true}),
                         test::CaseName());

}  // namespace
}  // namespace qx::network
