/*
 * Checks how CStreamPacketEngine builds a request and how it goes out. Init writes the kind and
 * the head code, the Add calls append data, and Send fills in the size and passes the frame on
 * plain or enciphered. Appended bytes are filtered by default, each with the table entry of its
 * place in the frame and the byte before it, so the order of the calls shapes the bytes.
 * Enciphered sends also use up the global serial g_byPacketSerialSend, which is why tests set it
 * first and read it afterwards.
 */
#include "net/StreamPacketEngine.h"

#include <gtest/gtest.h>

#include <vector>

#include "net/GameConnection.h"
#include "net/RequestFilterTable.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

using testing::Bytes;
using testing::RemoveRequestFilter;
using testing::SentRequestTest;

// Steps by 7 and wraps at 256, so neighbouring bytes differ and no value returns within 256 bytes;
// a shifted or missing byte shows up at once.
Bytes Payload(size_t count, uint8_t first = 0x20) {
  Bytes data(count);
  for (size_t i = 0; i < count; ++i) data[i] = static_cast<uint8_t>(first + 7 * i);
  return data;
}

// Copies the frame as it stands. Until Send has run, the size field is still zero.
Bytes Built(const CStreamPacketEngine& engine) { return Bytes(engine.Data(), engine.Data() + engine.Length()); }

// Building alone needs only the filter table of the test deployment.
class StreamPacketEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { SetRequestFilterTable(test::TestRequestFilter()); }
};

// ---- Building -----------------------------------------------------------------

TEST_F(SentRequestTest, AHeadOnlyRequestIsItsHeaderWithTheSizeWritten) {
  CStreamPacketEngine shortFrame;
  shortFrame.Init(0xC1, 0x0E);
  // Init alone already counts the room for the size field: kind, one size byte and head code make
  // 3, and a C2 frame has one size byte more.
  EXPECT_EQ(shortFrame.Length(), 3);
  shortFrame.Send(SendPath::kPlain);
  CStreamPacketEngine longFrame;
  longFrame.Init(0xC2, 0x4E);
  EXPECT_EQ(longFrame.Length(), 4);
  longFrame.Send(SendPath::kPlain);
  EXPECT_EQ(SentBytes(), (Bytes{0xC1, 0x03, 0x0E, 0xC2, 0x00, 0x04, 0x4E}));
}

TEST_F(SentRequestTest, AC2SizeFieldIsHighByteFirst) {
  CStreamPacketEngine engine;
  engine.Init(0xC2, 0x4E);
  // 4 header bytes and 296 of data make 300, which is 0x012C and must appear as 01 2C.
  engine.AddData(Payload(296).data(), 296, false);
  engine.Send(SendPath::kPlain);
  const Bytes sent = SentBytes();
  ASSERT_EQ(sent.size(), 300u);
  EXPECT_EQ(sent[1], 0x01);
  EXPECT_EQ(sent[2], 0x2C);
}

struct CapacityCase {
  const char* name;
  // At least 4, the length of a bare C2 header: the tests subtract that length from it without a
  // sign.
  size_t before;  // length when the piece is appended
  size_t count;
  size_t lengthAfter;
};

class StreamPacketEngineCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(StreamPacketEngineCapacityTest, APieceThatDoesNotFitIsDroppedWhole) {
  const CapacityCase& c = GetParam();
  CStreamPacketEngine engine;
  engine.Init(0xC2, 0x10);
  // Brings the frame to the wanted length; for a start of 4 it is empty and appends nothing.
  const Bytes fill(c.before - engine.Length(), 0x55);
  engine.AddData(fill.data(), fill.size(), false);
  ASSERT_EQ(engine.Length(), c.before);
  const Bytes before = Built(engine);
  const Bytes piece(c.count, 0xAA);
  engine.AddData(piece.data(), piece.size());
  EXPECT_EQ(engine.Length(), c.lengthAfter);
  // An unchanged length is not enough: the bytes already in the frame must not have been touched
  // by the filter either.
  if (c.lengthAfter == c.before) {
    EXPECT_EQ(Built(engine), before) << "a dropped piece changes nothing";
  }
}

TEST_P(StreamPacketEngineCapacityTest, ATextThatDoesNotFitIsDroppedWhole) {
  const CapacityCase& c = GetParam();
  CStreamPacketEngine engine;
  engine.Init(0xC2, 0x10);
  const Bytes fill(c.before - engine.Length(), 0x55);
  engine.AddData(fill.data(), fill.size(), false);
  // The width asked for decides, not the text: "name" has 4 characters, yet at 2040 a field of 10
  // is dropped, and nothing of it is written.
  engine.AddText("name", c.count);
  EXPECT_EQ(engine.Length(), c.lengthAfter);
}

// The buffer holds 2048 bytes. 2040 + 8 fills it to the last byte, while 2040 + 10 would need
// 2050, and then not even the 8 that fit are taken.
INSTANTIATE_TEST_SUITE_P(Cases, StreamPacketEngineCapacityTest,
                         ::testing::Values(CapacityCase{"TenBytesAt2040AreDropped", 2040, 10, 2040},
                                           CapacityCase{"EightBytesAt2040FillTheBufferTo2048", 2040, 8, 2048},
                                           CapacityCase{"OneByteAtAFullBufferIsDropped", 2048, 1, 2048},
                                           CapacityCase{"APieceLargerThanTheBufferIsDropped", 4, 5000, 4}),
                         test::CaseName());

// A text that fills its field gets no closing zero, so "abcdef" in 4 bytes is just abcd. The
// second byte of the expected frame is 0 because Send has not yet written the size.
TEST_F(StreamPacketEngineTest, TypedAppendsAreLittleEndianAndTextsHaveTheirExactWidth) {
  CStreamPacketEngine engine;
  engine.Init(0xC1, 0x10);
  engine.AddByte(0x7F, false);
  engine.AddWord(0x1234, false);
  engine.AddDword(0xA1B2C3D4u, false);
  engine.AddText("abcdef", 4, false);   // cut
  engine.AddText("xy", 4, false);       // padded
  engine.AddText(nullptr, 2, false);    // zeros
  EXPECT_EQ(Built(engine), (Bytes{0xC1, 0x00, 0x10, 0x7F, 0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1, 'a', 'b', 'c', 'd', 'x',
                                  'y', 0, 0, 0, 0}));
}

// ---- The request filter ------------------------------------------------------

TEST_F(StreamPacketEngineTest, TheFirstDataByteUsesTheTableEntryOfItsFramePosition) {
  const std::array<uint8_t, 32>& table = test::TestRequestFilter();
  CStreamPacketEngine shortFrame;
  shortFrame.Init(0xC1, 0x19);
  // A zero byte makes the filter itself visible: what remains is the table entry combined with the
  // byte before, here the head code 0x19.
  shortFrame.AddByte(0x00);
  CStreamPacketEngine longFrame;
  longFrame.Init(0xC2, 0x19);
  longFrame.AddByte(0x00);
  EXPECT_EQ(shortFrame.Data()[3], table[3] ^ 0x19) << "C1 data starts at position 3";
  EXPECT_EQ(longFrame.Data()[4], table[4] ^ 0x19) << "C2 data starts at position 4";
  EXPECT_EQ(shortFrame.Data()[2], 0x19) << "the head code is never filtered";
}

struct FilterCase {
  const char* name;
  uint8_t kind;
  std::vector<size_t> pieces;  // sizes of the appends, in order
};

class StreamPacketEngineFilterTest : public StreamPacketEngineTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(StreamPacketEngineFilterTest, TheServerRemovesTheFilterWithTheSameTable) {
  const FilterCase& c = GetParam();
  // Index of the first data byte, which the server side needs too, because the table entry depends
  // on the place in the frame.
  const int firstData = c.kind == 0xC2 ? 4 : 3;
  CStreamPacketEngine engine;
  engine.Init(c.kind, 0x3C);
  Bytes data;
  for (size_t count : c.pieces) {
    // Starts from the number of bytes so far, so that the pieces differ from each other.
    const Bytes piece = Payload(count, static_cast<uint8_t>(data.size()));
    engine.AddData(piece.data(), piece.size());
    data.insert(data.end(), piece.begin(), piece.end());
  }
  const Bytes frame = Built(engine);
  // Begins one byte early, at the head code, since the first data byte was filtered with it and
  // cannot be restored without it.
  const Bytes body(frame.begin() + firstData - 1, frame.end());
  Bytes expected{0x3C};
  expected.insert(expected.end(), data.begin(), data.end());
  EXPECT_EQ(RemoveRequestFilter(body, firstData), expected);
  EXPECT_NE(body, expected) << "the data went out filtered";
}

// The table has 32 entries: 70 bytes from position 3 reach position 72 and so pass its end twice.
// The case with pieces of 1, 2, 4, 1 and 5 shows that a new call goes on from the last byte of the
// one before.
INSTANTIATE_TEST_SUITE_P(Cases, StreamPacketEngineFilterTest,
                         ::testing::Values(FilterCase{"C1InOnePiece", 0xC1, {12}},
                                           FilterCase{"C2InOnePiece", 0xC2, {12}},
                                           FilterCase{"PiecesChainOnTheByteBeforeThem", 0xC1, {1, 2, 4, 1, 5}},
                                           FilterCase{"PositionsPast32WrapTheTable", 0xC1, {70}},
                                           FilterCase{"C2PositionsPast32WrapTheTable", 0xC2, {33, 40}}),
                         test::CaseName());

TEST_F(StreamPacketEngineTest, UnfilteredBytesGoOutAsGivenAndFilteredOnesChainOnThem) {
  const std::array<uint8_t, 32>& table = test::TestRequestFilter();
  CStreamPacketEngine engine;
  engine.Init(0xC1, 0xF4);
  engine.AddByte(0x06, false);
  engine.AddByte(0x00);
  EXPECT_EQ(engine.Data()[3], 0x06) << "connect-server requests are not filtered";
  // The unfiltered byte still takes up a position, so this one uses entry 4 although it is the
  // first to be filtered.
  EXPECT_EQ(engine.Data()[4], 0x00 ^ table[4] ^ 0x06);
}

// ---- Sending ------------------------------------------------------------------

TEST_F(SentRequestTest, APlainSendLeavesTheSerialAlone) {
  g_byPacketSerialSend = 9;
  CStreamPacketEngine engine;
  engine.Init(0xC1, 0x71);
  engine.AddDword(5);
  EXPECT_EQ(engine.Send(SendPath::kPlain), 1);
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_FALSE(frames[0].enciphered);
  // Built after Send, so the size is already written and the two can be compared byte for byte.
  EXPECT_EQ(frames[0].wire, Built(engine));
  EXPECT_EQ(g_byPacketSerialSend, 9);
}

// The wire size follows from blocks of 8 plain bytes that become 11 each. 3 data bytes with serial
// and head code make 5, so one block: 2 + 11 = 13 as C3, or 3 + 11 = 14 when forced to C4. 1500
// data bytes make 1502, hence 188 blocks. The kind that was built does not decide the kind sent: a
// short C2 goes out as C3.
struct EncipherCase {
  const char* name;
  uint8_t kind;
  size_t dataCount;
  SendPath path;
  uint8_t wireKind;
  size_t wireSize;
};

class StreamPacketEngineEncipherTest : public SentRequestTest, public ::testing::WithParamInterface<EncipherCase> {};

TEST_P(StreamPacketEngineEncipherTest, TheServerDeciphersSerialHeadAndData) {
  const EncipherCase& c = GetParam();
  g_byPacketSerialSend = 0x41;
  CStreamPacketEngine engine;
  engine.Init(c.kind, 0x19);
  const Bytes data = Payload(c.dataCount);
  engine.AddData(data.data(), data.size());
  // Taken before Send, as the filtered data to find again after deciphering; the size field is not
  // compared.
  const Bytes frame = Built(engine);
  engine.Send(c.path);

  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  const test::PeerFrame& sent = frames[0];
  EXPECT_EQ(sent.wire[0], c.wireKind);
  EXPECT_EQ(sent.wire.size(), c.wireSize);
  ASSERT_TRUE(sent.deciphered);
  EXPECT_EQ(sent.serial, 0x41);
  const int firstData = c.kind == 0xC2 ? 4 : 3;
  // Compared from the head code on: kind and size of the built frame are not enciphered but
  // replaced by those of the C3 or C4 frame.
  EXPECT_EQ(sent.body, Bytes(frame.begin() + firstData - 1, frame.end())) << "head and filtered data, nothing more";
  // Counted up once for the one frame, after 0x41 itself had gone out.
  EXPECT_EQ(g_byPacketSerialSend, 0x42);
}

// The plain part is the serial, the head code and the data: 184 bytes make 23
// blocks (253 cipher bytes, total 255), 185 make 24 (264) and no longer fit C3.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamPacketEngineEncipherTest,
    ::testing::Values(EncipherCase{"OneBlockC1", 0xC1, 3, SendPath::kEncrypted, 0xC3, 13},
                      EncipherCase{"PlainPartOf184GoesC3OfSize255", 0xC1, 182, SendPath::kEncrypted, 0xC3, 255},
                      EncipherCase{"PlainPartOf185GoesC4", 0xC1, 183, SendPath::kEncrypted, 0xC4, 267},
                      EncipherCase{"ShortC2GoesC3", 0xC2, 16, SendPath::kEncrypted, 0xC3, 2 + 33},
                      EncipherCase{"ShortC2ForcedToC4", 0xC2, 16, SendPath::kEncryptedC4, 0xC4, 3 + 33},
                      EncipherCase{"ShortC1ForcedToC4", 0xC1, 3, SendPath::kEncryptedC4, 0xC4, 14},
                      EncipherCase{"LongC2GoesC4", 0xC2, 1500, SendPath::kEncrypted, 0xC4, 3 + 188 * 11}),
    test::CaseName());

TEST_F(SentRequestTest, EncipheredRequestsCountTheSerialAndWrapAfter255) {
  // Starts just below the end of the byte, so three sends give 254, 255 and 0 and leave 1 for the
  // next.
  g_byPacketSerialSend = 254;
  for (int i = 0; i < 3; ++i) {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0x0E);
    engine.AddByte(static_cast<uint8_t>(i));
    engine.Send(SendPath::kEncrypted);
  }
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].serial, 254);
  EXPECT_EQ(frames[1].serial, 255);
  EXPECT_EQ(frames[2].serial, 0);
  EXPECT_EQ(g_byPacketSerialSend, 1);
}

TEST_F(SentRequestTest, SendEncryptedPacketWithoutEncipheringSendsTheFrameAsItIs) {
  g_byPacketSerialSend = 3;
  const Bytes frame = test::MakeC1Frame(0x30, {1, 2, 3});
  // The first flag asks for enciphering. Without it the function neither changes the frame nor
  // uses a serial.
  EXPECT_EQ(SendEncryptedPacket(frame.data(), static_cast<int>(frame.size()), false, false), 1);
  EXPECT_EQ(SentBytes(), frame);
  EXPECT_EQ(g_byPacketSerialSend, 3);
}

struct RefusedCase {
  const char* name;
  Bytes frame;
};

class StreamPacketEngineRefusedTest : public SentRequestTest, public ::testing::WithParamInterface<RefusedCase> {};

// The check has to come before the serial is taken: a number used up for a frame that never leaves
// would put the next request one ahead of the server's count.
TEST_P(StreamPacketEngineRefusedTest, AFrameWithNothingToEncipherSendsNothing) {
  g_byPacketSerialSend = 3;
  const Bytes& frame = GetParam().frame;
  EXPECT_EQ(SendEncryptedPacket(frame.data(), static_cast<int>(frame.size()), true, false), 0);
  EXPECT_TRUE(SentBytes().empty());
  EXPECT_EQ(g_byPacketSerialSend, 3) << "no serial is used up";
  // Only the beginning of the line is matched, because what follows differs with the frame.
  EXPECT_EQ(LogCount("[NET] SendEncryptedPacket: frame of "), 1);
}

// The first two frames end before their head code. In the third, 11998 plain bytes would need 1500
// blocks, or 16500 cipher bytes, which is more than the 16384 that SocketConnection accepts as a
// frame.
INSTANTIATE_TEST_SUITE_P(Cases, StreamPacketEngineRefusedTest,
                         ::testing::Values(RefusedCase{"LoneC1KindByte", {0xC1}},
                                           RefusedCase{"C2WithoutItsSizeLowByte", {0xC2, 0x00}},
                                           RefusedCase{"TooLongForAC4Size", Bytes(12000, 0xC2)}),
                         test::CaseName());

}  // namespace
}  // namespace qx::network
