/*
 * Runs SocketConnection against a scripted back end in both directions. Chunks placed in the
 * shared state are cut into frames by ReceivePackets and handed out by PopPacket, while Send
 * either passes bytes on at once or keeps them until FlushSendBuffer. A broken link shows up as a
 * socket event and a log line, whereas a close by the owner raises no event. Log, diagnostics and
 * events are not held by the connection, so the fixture sets them up before it connects and
 * empties the events again afterwards.
 */
#include "net/SocketConnection.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "net/PacketDiagnostics.h"
#include "net/SocketEvents.h"
#include "platform/ClientLogFile.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

using testing::Bytes;
using testing::ScriptedBackend;

class SocketConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log lies in the folder of this fixture object, so searches in Log() meet no lines of
    // another test.
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    ResetPacketDiagnostics();
    // The returned events are dropped on purpose: tests count events exactly, and one left from
    // before would spoil the count.
    TakeSocketEvents();
    connection_ = std::make_unique<SocketConnection>(std::make_unique<ScriptedBackend>(state_));
    connection_->Connect("127.0.0.1", 55901, 0);
  }
  void TearDown() override { TakeSocketEvents(); }

  // Copies the bytes of each block before popping the next, since a block is a view into storage
  // that the connection reuses. The loop ends at the null that stands for an empty queue.
  std::vector<Bytes> PopAll() {
    std::vector<Bytes> frames;
    while (const ReceivedPacketBlock* block = connection_->PopPacket())
      frames.emplace_back(block->Frame(), block->Frame() + block->Size());
    return frames;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  qx::test::TempGameFolder folder_;
  // Declared before connection_ and so destroyed after it; the back end works on this very object,
  // which is how tests change its answers in mid-run.
  ScriptedBackend::State state_;
  std::unique_ptr<SocketConnection> connection_;
};

// Makes a frame of exactly size bytes, header included, with 0x5A as filler. C1 and C3 have one
// size byte, so size must not exceed 255 for them; the other kinds have two, high byte first. For
// example 16384 is 0x4000 and gives C2 40 00.
Bytes SizedFrame(size_t size, uint8_t kind = 0xC1) {
  Bytes frame(size, 0x5A);
  frame[0] = kind;
  if (kind == 0xC1 || kind == 0xC3) {
    frame[1] = static_cast<uint8_t>(size);
  } else {
    frame[1] = static_cast<uint8_t>(size >> 8);
    frame[2] = static_cast<uint8_t>(size);
  }
  return frame;
}

struct CutCase {
  const char* name;
  std::vector<Bytes> chunks;
  // One entry for each chunk. The counts add up, because nothing is popped until the last chunk is
  // in: {1, 2} means the second receive completed one more frame.
  std::vector<size_t> framesAfterEachReceive;
  std::vector<Bytes> frames;
};

class FrameCuttingTest : public SocketConnectionTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(FrameCuttingTest, QueuesWholeFramesInArrivalOrder) {
  const CutCase& c = GetParam();
  for (size_t i = 0; i < c.chunks.size(); ++i) {
    // Pushed just before its own receive, so the reads break exactly where the case says.
    state_.incoming.push_back(c.chunks[i]);
    // The result is 1 even when no frame is complete yet; it tells that the link lives, not that a
    // frame came.
    EXPECT_EQ(connection_->ReceivePackets(), 1);
    EXPECT_EQ(connection_->QueuedPacketCount(), c.framesAfterEachReceive[i]) << "after receive " << i;
  }
  EXPECT_EQ(PopAll(), c.frames);
}

// The size field counts the header, so C2 00 05 10 AA is one whole frame of 5 bytes. Its first
// three bytes already give the size, yet nothing is queued before the rest is there. 16384 is the
// largest size taken; the suite of bad streams refuses 16385.
INSTANTIATE_TEST_SUITE_P(
    Streams, FrameCuttingTest,
    ::testing::Values(
        CutCase{"C2HeaderSplitAfterThreeBytesWaitsForTheFourth",
                {{0xC2, 0x00, 0x05}, {0x10, 0xAA}},
                {0, 1},
                {{0xC2, 0x00, 0x05, 0x10, 0xAA}}},
        CutCase{"C1HeaderWaitsForAThirdByte", {{0xC1, 0x03}, {0x10}}, {0, 1}, {{0xC1, 0x03, 0x10}}},
        CutCase{"TwoFramesInOneReceiveKeepTheirOrder",
                {{0xC1, 0x03, 0x01, 0xC3, 0x04, 0x02, 0xFF}},
                {2},
                {{0xC1, 0x03, 0x01}, {0xC3, 0x04, 0x02, 0xFF}}},
        CutCase{"FrameOverThreeReceivesIsQueuedOnceWhole",
                {{0xC1, 0x05}, {0x07, 0x08}, {0x09}},
                {0, 0, 1},
                {{0xC1, 0x05, 0x07, 0x08, 0x09}}},
        CutCase{"FrameOfTheLargestSizeIsAccepted", {SizedFrame(16384, 0xC2)}, {1}, {SizedFrame(16384, 0xC2)}},
        CutCase{"RestOfAFrameWaitsBehindACompleteOne",
                {{0xC1, 0x03, 0x01, 0xC4, 0x00}, {0x04, 0x09}},
                {1, 2},
                {{0xC1, 0x03, 0x01}, {0xC4, 0x00, 0x04, 0x09}}}),
    test::CaseName());

// Both lines are looked for as parts of the log, so a case may give just the beginning of a
// diagnostic line.
struct BadStreamCase {
  const char* name;
  Bytes stream;
  const char* logLine;
  const char* diagLine;
};

class BadFramingTest : public SocketConnectionTest, public ::testing::WithParamInterface<BadStreamCase> {};

TEST_P(BadFramingTest, ClosesAfterOneDumpAndReportsTheClose) {
  const BadStreamCase& c = GetParam();
  state_.incoming.push_back(c.stream);
  // 0 is the answer for a lost link, in contrast to the 1 of a receive that merely finds nothing.
  EXPECT_EQ(connection_->ReceivePackets(), 0);
  EXPECT_FALSE(state_.open);
  EXPECT_EQ(connection_->ReceivedCount(), 0);
  EXPECT_EQ(connection_->QueuedPacketCount(), 0u) << "frames cut before the bad one go with the link";
  const std::string log = Log();
  EXPECT_NE(log.find(c.logLine), std::string::npos) << log;
  EXPECT_NE(log.find(c.diagLine), std::string::npos) << log;
  const std::vector<SocketEvent> events = TakeSocketEvents();
  ASSERT_EQ(events.size(), 1u) << "the owner learns of the close like any other";
  // 0x20 is the FD_CLOSE bit of Winsock, and 10053 its code for a connection aborted on the local
  // side: the peer did not close here.
  EXPECT_EQ(events[0].eventBits, 0x20u);
  EXPECT_EQ(events[0].error, 10053u);
}

// In the second case C1 03 07 fills offsets 0 to 2, so the bad byte stands at ofs=3 of 6 buffered
// bytes. The dump counts that good frame as packets=1 although closing then empties the queue. C2
// 40 01 reads as 0x4001, or 16385, one more than allowed.
INSTANTIATE_TEST_SUITE_P(
    Streams, BadFramingTest,
    ::testing::Values(
        BadStreamCase{"C5IsNoFrame", {0xC5, 0x03, 0x00}, "[Packet Error] Invalid header.\r\n",
                      "[PKTDIAG] invalid-header ofs=0 buffered=3 lastRecv=3 packets=0\r\n"},
        BadStreamCase{"BadByteAfterAGoodFrame", {0xC1, 0x03, 0x07, 0x00, 0x01, 0x02}, "[Packet Error] Invalid header.\r\n",
                      "[PKTDIAG] invalid-header ofs=3 buffered=6 lastRecv=6 packets=1\r\n"
                      "[PKTDIAG] before: C1 03 07 \r\n"
                      "[PKTDIAG] at: 00 01 02 \r\n"
                      "[PKTDIAG] -01 size=3 head: C1 03 07 | tail: C1 03 07 \r\n"},
        BadStreamCase{"C2OfSizeZero", {0xC2, 0x00, 0x00, 0x01}, "[Packet Error] Invalid packet size.\r\n",
                      "[PKTDIAG] invalid-size ofs=0"},
        BadStreamCase{"C2OneAboveTheLargestSize", {0xC2, 0x40, 0x01, 0x01}, "[Packet Error] Invalid packet size.\r\n",
                      "[PKTDIAG] invalid-size ofs=0"}),
    test::CaseName());

TEST_F(SocketConnectionTest, APeerThatClosesOrFailsClosesTheLinkWithAClosedEvent) {
  state_.peerClosed = true;
  EXPECT_EQ(connection_->ReceivePackets(), 0);
  std::vector<SocketEvent> events = TakeSocketEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].error, 0u) << "an orderly close carries no error";

  // Opens the back end again by hand and takes back the orderly close, so that the second receive
  // meets the error and not the earlier condition.
  state_.open = true;
  state_.peerClosed = false;
  state_.receiveError = 10054;
  EXPECT_EQ(connection_->ReceivePackets(), 0);
  events = TakeSocketEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].error, 10054u);
}

// Nothing is scripted, so the back end has no bytes, no close and no error to give. That must not
// be taken for a lost link: the result stays 1 and no event is raised.
TEST_F(SocketConnectionTest, AReceiveThatWouldBlockChangesNothing) {
  EXPECT_EQ(connection_->ReceivePackets(), 1);
  EXPECT_TRUE(state_.open);
  EXPECT_TRUE(TakeSocketEvents().empty());
}

TEST_F(SocketConnectionTest, APoppedFrameStaysReadableUntilTheNextSuccessfulReceive) {
  state_.incoming.push_back({0xC1, 0x04, 0x31, 0x32});
  connection_->ReceivePackets();
  // The connection keeps the block; the caller holds a plain pointer. Code that needs the bytes
  // after another successful receive has to copy them first.
  const ReceivedPacketBlock* block = connection_->PopPacket();
  ASSERT_NE(block, nullptr);
  connection_->ReceivePackets();  // would block: no successful pass
  EXPECT_EQ(Bytes(block->Frame(), block->Frame() + block->Size()), (Bytes{0xC1, 0x04, 0x31, 0x32}));
}

// Frames of every size, cut and handed out over many passes, come back intact
// while the blocks behind them are reused.
TEST_F(SocketConnectionTest, ManyFramesOverManyPassesComeBackIntact) {
  // The fixed seed gives the same sizes and bytes in every run, so a failure can be repeated.
  std::mt19937 rng(11);
  std::vector<Bytes> sent;
  size_t popped = 0;
  for (int pass = 0; pass < 400; ++pass) {
    Bytes chunk;
    const int frames = static_cast<int>(rng() % 6);
    for (int i = 0; i < frames; ++i) {
      // About one frame in four gets 256 to 3255 bytes, the others 3 to 202. The mix makes blocks
      // of very different sizes come up for reuse.
      const size_t size = rng() % 4 == 0 ? 256 + rng() % 3000 : 3 + rng() % 200;
      // A C1 size byte ends at 255, so longer frames have to be C2.
      Bytes frame = SizedFrame(size, size > 255 ? 0xC2 : 0xC1);
      // Starts at 3 to leave kind and size fields alone; overwriting them would turn the stream
      // into bad framing.
      for (size_t b = 3; b < size; ++b) frame[b] = static_cast<uint8_t>(rng());
      sent.push_back(frame);
      chunk.insert(chunk.end(), frame.begin(), frame.end());
    }
    for (size_t at = 0; at < chunk.size(); at += 16384)
      state_.incoming.push_back(Bytes(chunk.begin() + static_cast<long>(at),
                                      chunk.begin() + static_cast<long>(std::min(chunk.size(), at + 16384))));
    while (!state_.incoming.empty()) ASSERT_EQ(connection_->ReceivePackets(), 1);
    // Some passes leave frames queued for a later one.
    if (pass % 3 == 0) continue;
    // Frames left by a skipped pass come out first, so popped runs on over the passes and serves
    // as the index into sent.
    while (const ReceivedPacketBlock* block = connection_->PopPacket()) {
      ASSERT_LT(popped, sent.size());
      ASSERT_EQ(Bytes(block->Frame(), block->Frame() + block->Size()), sent[popped]) << "frame " << popped;
      ++popped;
    }
  }
  // Pass 399 is divisible by 3 and skips the popping, so its frames can still be queued; only the
  // sum must match.
  EXPECT_EQ(popped + connection_->QueuedPacketCount(), sent.size());
}

TEST_F(SocketConnectionTest, FramesNeverOvertakeBytesThatWait) {
  state_.sendResults = {-1};  // the socket is full once
  // 0 means that the bytes did not all go out at once. The frame is kept, not lost, so the caller
  // must not send it again.
  EXPECT_EQ(connection_->Send(Bytes{0xC1, 0x03, 0x01}.data(), 3), 0);
  EXPECT_EQ(connection_->Send(Bytes{0xC1, 0x03, 0x02}.data(), 3), 0) << "queued behind, though the socket is free";
  EXPECT_EQ(connection_->PendingSendCount(), 6);
  // The script is used up by now, so the back end takes all 6 bytes, in the order of the two
  // calls.
  EXPECT_EQ(connection_->FlushSendBuffer(), 1);
  EXPECT_EQ(state_.sent, (Bytes{0xC1, 0x03, 0x01, 0xC1, 0x03, 0x02}));
  EXPECT_EQ(connection_->PendingSendCount(), 0);
}

struct ShortSendCase {
  const char* name;
  // What the back end answers call by call: a count of bytes taken, or -1 for an error. Once the
  // list is used up it takes all it is given.
  std::vector<int> results;
};

class ShortSendTest : public SocketConnectionTest, public ::testing::WithParamInterface<ShortSendCase> {};

TEST_P(ShortSendTest, KeepsTheRestForTheWritableEvent) {
  state_.sendResults = std::deque<int>(GetParam().results.begin(), GetParam().results.end());
  const Bytes frame{0xC1, 0x05, 0x0A, 0x0B, 0x0C};
  EXPECT_EQ(connection_->Send(frame.data(), 5), 0) << "not every byte went out at once";
  EXPECT_GT(connection_->PendingSendCount(), 0);
  // The bound of three keeps a flush that makes no progress from looping forever. With {2, 0} the
  // send takes 2 of 5 bytes, the first flush none and the second the last 3; the flush that took
  // none still returns 1.
  for (int writable = 0; writable < 3 && connection_->PendingSendCount() > 0; ++writable)
    EXPECT_EQ(connection_->FlushSendBuffer(), 1);
  EXPECT_EQ(state_.sent, frame);
  EXPECT_TRUE(state_.open);
}

INSTANTIATE_TEST_SUITE_P(Results, ShortSendTest,
                         ::testing::Values(ShortSendCase{"NothingTaken", {0}}, ShortSendCase{"PartialCount", {2}},
                                           ShortSendCase{"WouldBlock", {-1}},
                                           ShortSendCase{"PartialThenNothingOnFlush", {2, 0}}),
                         test::CaseName());

TEST_F(SocketConnectionTest, AFrameBeyondTheSendBufferClosesTheLink) {
  // A single refusal is enough: while bytes wait, later sends go to the buffer without trying the
  // socket.
  state_.sendResults = {-1};
  // Filler instead of real frames, as only the lengths count: 16380 + 4 fills the buffer to
  // exactly 16384, and one byte more overflows it.
  Bytes big(16380, 0xC2);
  EXPECT_EQ(connection_->Send(big.data(), static_cast<int>(big.size())), 0);
  EXPECT_EQ(connection_->Send(Bytes(4, 0xC1).data(), 4), 0) << "16384 bytes still fit";
  EXPECT_TRUE(state_.open);
  EXPECT_EQ(connection_->Send(Bytes(1, 0xC1).data(), 1), 0);
  EXPECT_FALSE(state_.open) << "16385 bytes do not";
  EXPECT_NE(Log().find("[Send Packet Error] SendBuffer Overflow\r\n"), std::string::npos);
  const std::vector<SocketEvent> events = TakeSocketEvents();
  ASSERT_EQ(events.size(), 1u);
  // 10055 is the Winsock code for missing buffer space, which tells the owner that the link was
  // given up on this side.
  EXPECT_EQ(events[0].error, 10055u);
}

TEST_F(SocketConnectionTest, FailedSendsCloseWithTheirLines) {
  state_.sendResults = {-1};
  state_.sendError = 10054;
  EXPECT_EQ(connection_->Send(Bytes{0xC1, 0x03, 0x01}.data(), 3), 0);
  EXPECT_FALSE(state_.open);
  EXPECT_NE(Log().find("[Send Packet Error] SendRaw failed.\r\n"), std::string::npos);

  state_.open = true;
  // Two refusals with different errors: 10035 is would-block and leaves the frame waiting, then
  // 10054 makes the flush itself fail. The flush logs a line of its own, unlike a failing direct
  // send.
  state_.sendResults = {-1, -1};
  state_.sendError = 10035;
  connection_->Send(Bytes{0xC1, 0x03, 0x01}.data(), 3);
  state_.sendError = 10054;
  EXPECT_EQ(connection_->FlushSendBuffer(), 0);
  EXPECT_NE(Log().find("FDWriteSend Error.\r\n"), std::string::npos);
}

// While the link is down the frames the game keeps making go nowhere: none
// reaches the back end, none is kept for later, and the log tells of it once
// a link (after a failed send, its own line says it); a new connect sends again.
TEST_F(SocketConnectionTest, FramesWhileTheLinkIsDownAreDroppedAndLoggedOnce) {
  const Bytes frame{0xC1, 0x03, 0x01};
  const std::string dropped = "[Send Packet Error] no link: frames are dropped until the next connect.\r\n";
  const std::string failed = "[Send Packet Error] SendRaw failed.\r\n";
  // Length of the log when the case begins; count() looks only behind it, so lines of the case
  // before are not counted again.
  size_t from = 0;
  const auto count = [&](const std::string& line) {
    size_t n = 0;
    const std::string log = Log().substr(from);
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
    return n;
  };
  struct Case {
    const char* name;
    bool failedSend;  // the link is lost by a send that fails, else by a close
    size_t droppedLines, failedLines;
  };
  for (const Case& c : {Case{"ClosedByThePeer", false, 1, 0}, Case{"LostBySendRaw", true, 0, 1}}) {
    SCOPED_TRACE(c.name);
    from = Log().size();
    // Set by hand because the case before may have closed the back end; the Connect after it then
    // starts a new link, for which the dropped line may be logged anew.
    state_.open = true;
    connection_->Connect("127.0.0.1", 55901, 0);
    if (c.failedSend) {
      state_.sendResults = {-1};
      state_.sendError = 10054;
      EXPECT_EQ(connection_->Send(frame.data(), 3), 0);
    } else {
      connection_->Close();
    }
    ASSERT_FALSE(state_.open);
    // Taken after the link is lost, so the failing send itself is not counted against the 37 that
    // follow.
    const int callsBefore = state_.sendCalls;
    for (int i = 0; i < 37; ++i) EXPECT_EQ(connection_->Send(frame.data(), 3), 0);
    EXPECT_EQ(state_.sendCalls, callsBefore) << "nothing is handed to a closed socket";
    EXPECT_EQ(connection_->PendingSendCount(), 0) << "nothing is kept for a later link";
    // 37 dropped sends leave one line after a close, and none after a failed send, where SendRaw
    // failed has already been logged.
    EXPECT_EQ(count(dropped), c.droppedLines) << Log();
    EXPECT_EQ(count(failed), c.failedLines) << Log();

    state_.open = true;
    // Leftover answers and earlier bytes would blur the check that this link sends exactly one
    // frame.
    state_.sendResults.clear();
    state_.sent.clear();
    connection_->Connect("127.0.0.1", 55901, 0);
    EXPECT_EQ(connection_->Send(frame.data(), 3), 1) << "the next link sends again";
    EXPECT_EQ(state_.sent, frame);
  }
}

// The closed callback of a failed send closes the windows of the lost link,
// and they send as they close: those frames are dropped, so a send failing
// again cannot close again from inside the close (over and over, until the
// stack runs out).
TEST_F(SocketConnectionTest, FramesSentWhileTheClosedCallbackRunsAreDropped) {
  const Bytes frame{0xC1, 0x03, 0x01};
  int callbacks = 0;
  connection_->SetClosedCallback([&] {
    ++callbacks;
    // Sends from inside the close, as a window would. A result of 0 without a second callback
    // shows that the link already counts as down at this point.
    EXPECT_EQ(connection_->Send(frame.data(), 3), 0);
  });
  // More failures than the one that is needed: if a send from the callback reached the back end,
  // it would fail too and the counts below would rise.
  state_.sendResults = {-1, -1, -1, -1, -1};
  state_.sendError = 10054;
  EXPECT_EQ(connection_->Send(frame.data(), 3), 0);
  EXPECT_EQ(callbacks, 1) << "one close for the one failure";
  EXPECT_EQ(state_.sendCalls, 1) << "the closing socket is handed nothing more";
  EXPECT_FALSE(state_.open);
  EXPECT_EQ(connection_->PendingSendCount(), 0);
}

TEST_F(SocketConnectionTest, CloseRunsTheCallbackOnceWhileTheSocketExists) {
  int calls = 0;
  bool openDuringCallback = false;
  connection_->SetClosedCallback([&] {
    ++calls;
    // Noted during the callback, since afterwards the socket is closed either way. The callback
    // has to run before the back end is closed.
    openDuringCallback = state_.open;
  });
  // Leaves a frame in the queue, so that the null from PopPacket proves that Close emptied it.
  state_.incoming.push_back({0xC1, 0x03, 0x01});
  connection_->ReceivePackets();
  EXPECT_TRUE(connection_->Close());
  // Closing twice succeeds both times, but the callback belongs to the first close.
  EXPECT_TRUE(connection_->Close());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(openDuringCallback);
  EXPECT_EQ(connection_->PopPacket(), nullptr);
  EXPECT_NE(Log().find("[Socket Closed][Clear PacketQueue]\r\n"), std::string::npos);
  EXPECT_TRUE(TakeSocketEvents().empty()) << "a close the owner asked for raises no event";
}

TEST_F(SocketConnectionTest, TheDumpListsTheLast32FramesNewestFirst) {
  Bytes stream;
  // 40 frames of 4 bytes put the bad byte at offset 160. The newest frame has i = 39 (0x27) and
  // the 32nd from the end i = 8 (0x08). The dump of the bytes before starts at 160 - 32 = 128,
  // which is where frame 32 (0x20) begins.
  for (int i = 0; i < 40; ++i) {
    const Bytes frame{0xC1, 0x04, static_cast<uint8_t>(i), 0x99};
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  // A zero byte begins no known kind of frame, so the receive that cuts the 40 good ones also sets
  // off the dump.
  stream.push_back(0x00);
  stream.push_back(0x00);
  stream.push_back(0x00);
  state_.incoming.push_back(stream);
  connection_->ReceivePackets();
  const std::string log = Log();
  EXPECT_NE(log.find("packets=40\r\n"), std::string::npos);
  EXPECT_NE(log.find("[PKTDIAG] -01 size=4 head: C1 04 27 99 | tail: C1 04 27 99 \r\n"), std::string::npos);
  EXPECT_NE(log.find("[PKTDIAG] -32 size=4 head: C1 04 08 99 "), std::string::npos);
  EXPECT_EQ(log.find("[PKTDIAG] -33"), std::string::npos);
  EXPECT_NE(log.find("[PKTDIAG] before: C1 04 20 99 "), std::string::npos) << "32 bytes before the offset";
}

}  // namespace
}  // namespace qx::network
