/*
 * Drives CErrorReport against real files in temporary folders and compares the bytes on disk with
 * exact text. The tests read the log while it is still open, so a written line has to reach the
 * file before the call returns. Opening comes first: it moves a non-empty older log aside, or
 * trims it in place where that is impossible, and later writes go on from there. The cut point,
 * the time stamp text and the hex dump are also checked through tables of named cases. The closing
 * test lets several threads share one log and then accounts for every line.
 */
#include "platform/ErrorReport.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ScopedFileSizeLimit.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace {

using qx::test::TempGameFolder;

// Held as a std::string so that it can be joined with + and cut with substr. It has no line end;
// LogOfRuns adds one.
const std::string kMarker = CErrorReport::kBeginMarker;

// A log text of `runs` runs, each a begin marker and a few lines.
std::string LogOfRuns(int runs) {
  std::string text;
  for (int run = 0; run < runs; ++run) {
    text += kMarker + "\r\n";
    text += "[APP] run " + std::to_string(run) + " line\r\n";
  }
  return text;
}

// Position of the n-th (0-based) begin marker in text.
size_t MarkerAt(const std::string& text, int n) {
  // n must be below the number of markers in text. Past the last marker find gives npos, npos + 1
  // wraps to 0, and the search would start again from the front.
  size_t at = text.find(kMarker);
  for (int i = 0; i < n; ++i) at = text.find(kMarker, at + 1);
  return at;
}

class ErrorReportTest : public ::testing::Test {
 protected:
  // Opening is a separate step, not part of the fixture's setup, so that a test can first put an
  // older log in the folder or write while nothing is open.
  void OpenLog() { log_.Open(folder_.PathOf("QxError.log").c_str()); }
  std::string LogText() const { return folder_.ReadText("QxError.log"); }

  // Declared before log_, so it is destroyed after it: the log goes away while its folder object
  // still exists.
  TempGameFolder folder_;
  CErrorReport log_{nullptr};
};

// ---------------------------------------------------------------------------
// Writing lines

TEST_F(ErrorReportTest, WritesTheBytesAsFormattedWithNothingAdded) {
  OpenLog();
  ASSERT_TRUE(log_.IsOpen());
  log_.Write("[NET] code %d, %s\r\n", 7, "refused");
  log_.WriteBeginMarker();
  log_.WriteSeparator();
  log_.WriteRaw("raw", 3);
  EXPECT_EQ(LogText(), "[NET] code 7, refused\r\n"
                       "###### Log Begin ######\r\n" +
                           std::string(85, '-') + "\r\n" + "raw");
}

// The limit applies to the formatted text, so a line end beyond the first 1023 characters would be
// lost as well. The running alphabet makes a shifted or repeated piece show up, which a single
// repeated letter would not.
TEST_F(ErrorReportTest, LineOf1500CharsStoresItsFirst1023) {
  OpenLog();
  std::string line;
  for (int i = 0; i < 1500; ++i) line += static_cast<char>('a' + i % 26);
  log_.Write("%s", line.c_str());
  EXPECT_EQ(LogText(), line.substr(0, 1023));
}

TEST_F(ErrorReportTest, WriteRawHasNoLengthLimit) {
  OpenLog();
  const std::string text(5000, 'x');
  log_.WriteRaw(text.data(), text.size());
  EXPECT_EQ(LogText(), text);
}

TEST_F(ErrorReportTest, EmptyTextWritesNothing) {
  OpenLog();
  log_.Write("%s", "");
  log_.WriteRaw("ignored", 0);
  EXPECT_TRUE(log_.IsOpen());
  EXPECT_EQ(LogText(), "");
}

TEST_F(ErrorReportTest, UnopenedOrUnopenableLogDropsLinesQuietly) {
  log_.Write("dropped\r\n");
  log_.WriteHexDump("\x01\x02", 2);
  EXPECT_FALSE(log_.IsOpen());

  // The parent folder does not exist. Open has to fail without creating it, which the last check
  // of this test confirms.
  log_.Open(folder_.PathOf("missing/folder/QxError.log").c_str());
  EXPECT_FALSE(log_.IsOpen());
  log_.Write("dropped too\r\n");
  EXPECT_FALSE(folder_.Exists("missing"));
}

// A write that fails closes the file and reopens the log at its path: the line
// is lost, what was written before is kept aside, and later lines reach a file.
TEST_F(ErrorReportTest, FailedWriteReopensTheLogAndLosesOnlyThatLine) {
  OpenLog();
  // Each line is 42 bytes, so the first fits under the limit of 64 and the second would end at 84.
  // Its first 22 bytes still reach the disk, which is why the kept file is 64 bytes long: 42 + 22.
  const std::string first = std::string(40, 'a') + "\r\n";
  const std::string failing = std::string(40, 'b') + "\r\n";

  {
    const qx::test::ScopedFileSizeLimit limit(64);
    ASSERT_TRUE(limit.Active());
    log_.Write("%s", first.c_str());
    log_.Write("%s", failing.c_str());  // crosses the size limit
  }

  log_.Write("after\r\n");
  EXPECT_TRUE(log_.IsOpen());
  EXPECT_EQ(LogText(), "after\r\n");
  const std::string kept = folder_.ReadText("QxError.prev.log");
  EXPECT_EQ(kept.substr(0, first.size()), first);
  EXPECT_EQ(kept.size(), 64u);
}

// ---------------------------------------------------------------------------
// The size bound of a long run

// The numbers of the "[WORLD] line N of the run" lines that make up text,
// or {-1} when text holds anything else (a broken line).
std::vector<int> RunLineNumbers(const std::string& text) {
  static const std::regex line(R"(\[WORLD\] line (\d+) of the run\r\n)");
  std::vector<int> numbers;
  size_t covered = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
    // The iterator silently skips text that does not match, so each match must begin exactly where
    // the one before ended. The check after the loop does the same for text behind the last match.
    if (static_cast<size_t>(it->position()) != covered) return {-1};
    covered = it->position() + it->length();
    numbers.push_back(std::stoi((*it)[1]));
  }
  if (covered != text.size()) return {-1};
  return numbers;
}

// False for an empty list and for the {-1} that RunLineNumbers returns for broken text, so callers
// need no separate check before they use front() or back().
bool Consecutive(const std::vector<int>& numbers) {
  for (size_t i = 1; i < numbers.size(); ++i)
    if (numbers[i] != numbers[i - 1] + 1) return false;
  return !numbers.empty() && numbers[0] >= 0;
}

// A long run writes many numbered lines into a small bound: the file never
// passes the bound, the banner and the run's first lines stay first, the cut
// is said once where it happened, and the newest lines follow it whole and in
// order.
TEST_F(ErrorReportTest, LongRunStaysWithinItsBoundWithTheBannerFirst) {
  OpenLog();
  log_.SetSizeBound(4096);
  const std::string banner = "\r\n" + kMarker + "\r\n" + std::string(85, '-') + "\r\nclient executed.\r\n";
  log_.WriteRaw(banner.data(), banner.size());
  // The lines are 27 to 30 bytes long, 58890 bytes in all, or about fourteen times the bound. The
  // log must therefore be cut repeatedly, and the size is checked after each line because an
  // overshoot in between would not show at the end.
  for (int i = 0; i < 2000; ++i) {
    log_.Write("[WORLD] line %d of the run\r\n", i);
    ASSERT_LE(std::filesystem::file_size(folder_.PathOf("QxError.log")), 4096u) << "after line " << i;
  }
  const std::string text = LogText();
  // An ASSERT, because the offsets below count from the end of the banner and mean nothing if it
  // is not there.
  ASSERT_EQ(text.substr(0, banner.size()), banner);
  const std::string cut = "[LOG] older lines cut to keep the log within 4096 bytes\r\n";
  const size_t at = text.find(cut);
  ASSERT_NE(at, std::string::npos) << text.substr(0, 300);
  EXPECT_EQ(text.find(cut, at + 1), std::string::npos) << "one cut note, not one per cut";

  const std::vector<int> head = RunLineNumbers(text.substr(banner.size(), at - banner.size()));
  EXPECT_TRUE(Consecutive(head) && head.front() == 0) << text.substr(0, at);
  const std::vector<int> tail = RunLineNumbers(text.substr(at + cut.size()));
  EXPECT_TRUE(Consecutive(tail) && tail.back() == 1999) << text.substr(at);
  // Forty lines of 30 bytes are 1200 bytes, well under half of 4096, so the check leaves room for
  // where exactly a cut falls.
  EXPECT_GT(tail.size(), 40u) << "about half the bound of newest lines stays";
}

// A log without a line end in its head still keeps its head whole and stays
// within the bound; the run before it keeps its own file.
TEST_F(ErrorReportTest, HeadWithoutLineEndAndThePreviousRunSurviveTheCut) {
  folder_.WriteText("QxError.log", LogOfRuns(1));
  OpenLog();
  log_.SetSizeBound(1024);
  const std::string head(100, 'h');
  log_.WriteRaw(head.data(), head.size());
  // The line end comes before the text, so the 100-byte head is not closed until the first of
  // these writes, and the file never ends in a line end. At 10 bytes a write the total would be
  // 2100 bytes, which forces a cut at 1024.
  for (int i = 0; i < 200; ++i) log_.Write("\r\nline %03d", i);
  const std::string text = LogText();
  EXPECT_LE(text.size(), 1024u);
  EXPECT_EQ(text.substr(0, 100), head);
  EXPECT_NE(text.find("line 199"), std::string::npos);
  EXPECT_EQ(folder_.ReadText("QxError.prev.log"), LogOfRuns(1));
}

// ---------------------------------------------------------------------------
// The previous run's log

TEST_F(ErrorReportTest, PreviousLogIsKeptAsPrevAndTheNewLogStartsEmpty) {
  folder_.WriteText("QxError.log", LogOfRuns(2));
  folder_.WriteText("QxError.prev.log", "an older run\r\n");
  OpenLog();
  ASSERT_TRUE(log_.IsOpen());
  EXPECT_EQ(LogText(), "");
  EXPECT_EQ(folder_.ReadText("QxError.prev.log"), LogOfRuns(2));

  log_.Write("new run\r\n");
  EXPECT_EQ(LogText(), "new run\r\n");
  EXPECT_EQ(folder_.ReadText("QxError.prev.log"), LogOfRuns(2));
}

TEST_F(ErrorReportTest, EmptyPreviousLogIsReusedWithoutAPrevFile) {
  folder_.WriteText("QxError.log", "");
  OpenLog();
  EXPECT_TRUE(log_.IsOpen());
  EXPECT_FALSE(folder_.Exists("QxError.prev.log"));
}

struct PrevNameCase {
  const char* name;
  const char* log;
  const char* prev;
};
// GoogleTest finds this by argument-dependent lookup and prints the case by its name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const PrevNameCase& c, std::ostream* os) { *os << c.name; }

class PreviousLogNameTest : public ::testing::TestWithParam<PrevNameCase> {};

TEST_P(PreviousLogNameTest, PreviousLogIsRenamedBesideTheLog) {
  TempGameFolder folder;
  std::filesystem::create_directories(folder.PathOf("logs.d"));
  folder.WriteText(GetParam().log, "old\r\n");
  CErrorReport log(nullptr);
  log.Open(folder.PathOf(GetParam().log).c_str());
  EXPECT_EQ(folder.ReadText(GetParam().prev), "old\r\n");
  EXPECT_EQ(folder.ReadText(GetParam().log), "");
}

// The last three rows pin down which dot counts. Taking the last dot of the whole path would turn
// logs.d/QxError into logs.prev.d/QxError, and treating a leading dot as an extension would turn
// .qxlog into .prev.qxlog.
INSTANTIATE_TEST_SUITE_P(
    Names, PreviousLogNameTest,
    ::testing::Values(PrevNameCase{"ExtensionIsReplaced", "QxError.log", "QxError.prev.log"},
                      PrevNameCase{"NoExtensionGetsPrevAppended", "QxError", "QxError.prev"},
                      PrevNameCase{"DotInFolderIsNotAnExtension", "logs.d/QxError", "logs.d/QxError.prev"},
                      PrevNameCase{"LastDotOfNameCounts", "logs.d/Qx.Error.log", "logs.d/Qx.Error.prev.log"},
                      PrevNameCase{"LeadingDotIsNotAnExtension", ".qxlog", ".qxlog.prev"}),
    qx::test::CaseName());

// Both objects live in one process, so the hold on the file has to work between two objects as
// well as between two processes. A lock owned by the process, such as a POSIX fcntl record lock,
// would let the second one in. The refused Open must also leave the file where it is, or the first
// client would go on writing to a renamed log.
TEST_F(ErrorReportTest, SecondInstanceOnAHeldLogWritesNothingAndTouchesNothing) {
  OpenLog();
  log_.Write("first client 1\r\n");

  CErrorReport second(nullptr);
  second.Open(folder_.PathOf("QxError.log").c_str());
  EXPECT_FALSE(second.IsOpen());
  second.Write("second client\r\n");
  second.WriteHexDump("\x01\x02\x03\x04", 4);
  log_.Write("first client 2\r\n");

  EXPECT_EQ(LogText(), "first client 1\r\nfirst client 2\r\n");
  EXPECT_FALSE(folder_.Exists("QxError.prev.log"));
}

TEST_F(ErrorReportTest, ReleasedLogCanBeOpenedByTheNextClient) {
  OpenLog();
  log_.Write("first\r\n");
  log_.Close();

  CErrorReport next(nullptr);
  next.Open(folder_.PathOf("QxError.log").c_str());
  EXPECT_TRUE(next.IsOpen());
  EXPECT_EQ(folder_.ReadText("QxError.prev.log"), "first\r\n");
}

// When the log cannot be renamed aside (here a folder occupies the prev name,
// which stops rename even for root) it is trimmed in place to its last runs.
struct TrimCase {
  const char* name;
  std::string oldLog;
  std::string expected;
};
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class ErrorReportTrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(ErrorReportTrimTest, LogThatCannotBeRenamedKeepsItsTail) {
  TempGameFolder folder;
  // The entry inside makes the prev name a folder that is not empty, which a file cannot replace
  // by rename.
  std::filesystem::create_directories(folder.PathOf("QxError.prev.log/blocker"));
  folder.WriteText("QxError.log", GetParam().oldLog);
  CErrorReport log(nullptr);
  log.Open(folder.PathOf("QxError.log").c_str());
  ASSERT_TRUE(log.IsOpen());
  EXPECT_EQ(folder.ReadText("QxError.log"), GetParam().expected);

  // After the trim, writing must go on at the new, shorter end; a position left over from the old
  // length would leave a gap before this line.
  log.Write("appended\r\n");
  EXPECT_EQ(folder.ReadText("QxError.log"), GetParam().expected + "appended\r\n");
}

// The digits repeat every ten bytes, so a cut that is off by a few bytes gives different text. A
// shorter filler is also the beginning of a longer one, which the 131071-byte case relies on.
std::string Filler(size_t size) {
  std::string text;
  for (size_t i = 0; i < size; ++i) text += static_cast<char>('0' + i % 10);
  return text;
}

// Marker 3 counts from 0, so seven runs keep runs 3 to 6. The 40000-byte log has too much text for
// markers to matter and keeps 40000 - 32767 = 7233 bytes. Of the 200000 bytes 131071 are read, and
// 131071 - 32767 = 98304 of those stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorReportTrimTest,
    ::testing::Values(
        TrimCase{"SevenRunsKeepTheLastFour", LogOfRuns(7), LogOfRuns(7).substr(MarkerAt(LogOfRuns(7), 3))},
        TrimCase{"FourRunsStayWhole", "[APP] before\r\n" + LogOfRuns(4), "[APP] before\r\n" + LogOfRuns(4)},
        TrimCase{"FortyThousandBytesLoseTheFirst32767", Filler(40000), Filler(40000).substr(32767)},
        TrimCase{"OnlyTheFirst131071BytesAreRead", Filler(200000), Filler(131071).substr(32767)}),
    qx::test::CaseName());

struct CutCase {
  const char* name;
  std::string text;
  // Offset of the first byte to keep; 0 keeps the whole text.
  size_t expected;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class PreviousLogCutPointTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(PreviousLogCutPointTest, CutsAtTheFourthMarkerFromTheEnd) {
  EXPECT_EQ(qx::client::log::PreviousLogCutPoint(GetParam().text), GetParam().expected);
}

// A run here is 43 bytes, so marker 1 is at 43 and marker 3 at 129. With "x#" in front, seven
// hashes stand in a row and the expected cut is 45; a search that did not step back after the
// extra hash would miss the first marker, count four and return 0. The truncated marker has 22 of
// its 23 characters. At 32766 bytes the markers still decide, while at 32767 the cut equals the
// text's length and nothing remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviousLogCutPointTest,
    ::testing::Values(
        CutCase{"EmptyText", "", 0},
        CutCase{"NoMarkers", "plain lines\r\n# not a marker\r\n", 0},
        CutCase{"FourMarkersKeepEverything", "[APP] before the first run\r\n" + LogOfRuns(4), 0},
        CutCase{"FiveMarkersDropTheFirstRun", LogOfRuns(5), MarkerAt(LogOfRuns(5), 1)},
        CutCase{"SevenMarkersCutAtFourthFromLast", LogOfRuns(7), MarkerAt(LogOfRuns(7), 3)},
        CutCase{"ExtraHashBeforeMarkerStillFindsIt", "x" + ("#" + LogOfRuns(5)), 2 + MarkerAt(LogOfRuns(5), 1)},
        CutCase{"TruncatedMarkerAtEndIsNotCounted", LogOfRuns(4) + kMarker.substr(0, 22), 0},
        CutCase{"MarkersInFirst32766BytesStillCount", LogOfRuns(7) + Filler(32766 - LogOfRuns(7).size()),
                MarkerAt(LogOfRuns(7), 3)},
        CutCase{"Exactly32767BytesCutThere", LogOfRuns(7) + Filler(32767 - LogOfRuns(7).size()), 32767},
        CutCase{"FortyThousandBytesIgnoreMarkers", LogOfRuns(7) + Filler(40000), 32767}),
    qx::test::CaseName());

// ---------------------------------------------------------------------------
// Hex dumps

struct HexDumpCase {
  const char* name;
  std::vector<unsigned char> bytes;
  std::string expected;
};
void PrintTo(const HexDumpCase& c, std::ostream* os) { *os << c.name; }

std::vector<unsigned char> Counting(int count) {
  std::vector<unsigned char> bytes;
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(i));
  return bytes;
}

class HexDumpTest : public ::testing::TestWithParam<HexDumpCase> {};

TEST_P(HexDumpTest, WritesSixteenBytesALineInFourGroups) {
  TempGameFolder folder;
  CErrorReport log(nullptr);
  log.Open(folder.PathOf("QxError.log").c_str());
  const auto& bytes = GetParam().bytes;
  // For the case without bytes data() may be a null pointer, so the dump must not read through it
  // when the count is 0.
  log.WriteHexDump(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(folder.ReadText("QxError.log"), GetParam().expected);
}

// The head is the first four bytes read as a little-endian number: 78 56 34 12 gives 0x12345678,
// and missing bytes count as zero, so AB CD gives 0x0000CDAB. Further lines replace the head with
// blanks to keep the colons in one column, and no blank stands before a line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexDumpTest,
    ::testing::Values(
        HexDumpCase{"NoBytesGiveTheHeadOnly", {}, "0x00000000 : \r\n"},
        HexDumpCase{"ShortBufferHeadIsZeroExtended", {0xAB, 0xCD}, "0x0000CDAB : ABCD\r\n"},
        HexDumpCase{"FourBytesHaveNoTrailingBlank", {0x78, 0x56, 0x34, 0x12}, "0x12345678 : 78563412\r\n"},
        HexDumpCase{"SixteenBytesFillOneLine", Counting(16),
                    "0x03020100 : 00010203 04050607 08090A0B 0C0D0E0F\r\n"},
        HexDumpCase{"TwentyBytesContinueOnASecondLine", Counting(20),
                    "0x03020100 : 00010203 04050607 08090A0B 0C0D0E0F\r\n"
                    "           : 10111213\r\n"},
        HexDumpCase{"ThirtyThreeBytesMakeThreeLines", Counting(33),
                    "0x03020100 : 00010203 04050607 08090A0B 0C0D0E0F\r\n"
                    "           : 10111213 14151617 18191A1B 1C1D1E1F\r\n"
                    "           : 20\r\n"}),
    qx::test::CaseName());

// ---------------------------------------------------------------------------
// Time stamps

struct TimestampCase {
  const char* name;
  // Calendar values as they are printed: the full year and a month from 1, unlike the fields of
  // struct tm, which count years from 1900 and months from 0.
  int year, month, day, hour, minute;
  const char* expected;
};
void PrintTo(const TimestampCase& c, std::ostream* os) { *os << c.name; }

class FormatTimestampTest : public ::testing::TestWithParam<TimestampCase> {};

TEST_P(FormatTimestampTest, FormatsDateAndMinuteWithoutSeconds) {
  const TimestampCase& c = GetParam();
  EXPECT_EQ(qx::client::log::FormatTimestamp(c.year, c.month, c.day, c.hour, c.minute), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTimestampTest,
    ::testing::Values(TimestampCase{"MorningIsZeroPadded", 2026, 2, 3, 7, 5, "2026/02/03 07:05"},
                      TimestampCase{"LastMinuteOfTheYear", 2025, 12, 31, 23, 59, "2025/12/31 23:59"}),
    qx::test::CaseName());

TEST(LogTimestampTest, WritesTheTimeToTheProcessLogThenALineEndWhenAsked) {
  // The process log is shared by the whole test program, so its path is remembered here and opened
  // again below. The checks in between are EXPECTs, since a failing ASSERT would return early and
  // leave the log on the temporary folder.
  const std::string savedPath = g_ErrorReport.Path();
  std::string written;
  {
    TempGameFolder folder;
    g_ErrorReport.Open(folder.PathOf("QxError.log").c_str());
    EXPECT_EQ(LogTimestamp(true), 0);
    EXPECT_EQ(LogTimestamp(false), 0);
    written = folder.ReadText("QxError.log");
    // Closed before the block ends, so that the log no longer holds a file in the folder when the
    // folder object is destroyed.
    g_ErrorReport.Close();
  }
  g_ErrorReport.Open(savedPath.c_str());
  EXPECT_TRUE(std::regex_match(written, std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d\r\n\d{4}/\d\d/\d\d \d\d:\d\d)")))
      << written;
}

// ---------------------------------------------------------------------------
// Concurrency

TEST_F(ErrorReportTest, ConcurrentWritersProduceOnlyWholeLines) {
  OpenLog();
  constexpr int kThreads = 8;
  constexpr int kLines = 400;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while earlier threads are still running.
    writers.emplace_back([this, t] {
      for (int i = 0; i < kLines; ++i) {
        // Sizes run from 20 to at most 919, so a formatted line has at most 10 + 919 + 2 = 931
        // characters and stays below the 1023 that Write stores. Each thread has its own letter,
        // which makes bytes mixed in from another thread visible.
        const std::string payload(static_cast<size_t>(20 + (i * 37) % 900), static_cast<char>('a' + t));
        if (i % 2 == 0) {
          log_.Write("[T%d] %04d %s\r\n", t, i, payload.c_str());
        } else {
          // Adding 10000 and dropping the first digit pads the number to four places: 7 becomes
          // 10007, then 0007. This matches the %04d of the other branch. The doubled payload can
          // pass Write's limit, so these lines go through WriteRaw.
          const std::string line = "[T" + std::to_string(t) + "] " + std::to_string(10000 + i).substr(1) + " " +
                                   payload + payload + "\r\n";
          log_.WriteRaw(line.data(), line.size());
        }
      }
    });
  }
  // All writers must be done before the log is read, and a std::thread destroyed while still
  // joinable would end the program.
  for (auto& writer : writers) writer.join();

  const std::string text = LogText();
  const std::regex headShape(R"(\[T(\d)\] (\d{4}) )");
  // Length of a head such as "[T3] 0007 ". It holds while thread numbers have one digit and line
  // numbers four.
  constexpr size_t kHeadSize = 10;
  std::map<std::pair<int, int>, int> seen;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "text after the last line end";
    const std::string line = text.substr(start, end - start);
    const std::string head = line.substr(0, kHeadSize);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(head, m, headShape)) << line.substr(0, 80);
    const int t = std::stoi(m[1]);
    const int i = std::stoi(m[2]);
    // The size is worked out again from the line's own number. For i = 25 it is 20 + 925 % 900 =
    // 45, doubled to 90 because odd lines carry the payload twice.
    const size_t payloadSize = static_cast<size_t>(20 + (i * 37) % 900) * (i % 2 == 0 ? 1 : 2);
    EXPECT_EQ(line.substr(kHeadSize), std::string(payloadSize, static_cast<char>('a' + t)))
        << "thread " << t << " line " << i;
    ++seen[{t, i}];
    start = end + 2;
  }
  // 3200 different keys mean that no line was lost, and a count of 1 for each means that none was
  // written twice. The order of the lines between threads is left open.
  EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kLines));
  for (const auto& [key, count] : seen) EXPECT_EQ(count, 1) << key.first << "/" << key.second;
}

}  // namespace
