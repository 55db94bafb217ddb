/*
 * Drives the exit diagnostics from start to finish and checks what they leave in three places: an
 * in-memory ring of recent events, a heartbeat file named after the process id in the Crash
 * folder, and the client log. The fixture gives each test its own game folder and log and resets
 * the diagnostics on both sides, because that state belongs to the process and not to an object.
 * Tests about sessions that end fork a child, let it die or exit, then start the diagnostics in
 * the parent to see how the next session judges the file left behind.
 */
#include "app/ExitDiagnostics.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <dirent.h>
#include <string>
#include <vector>

#include "app/ExitDiagEvents.h"
#include "app/ExitPaths.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "world/CharacterLookup.h"

namespace qx::client {
namespace {

// The context must be a vector of strings. Each line is copied into it, so the pointer passed in
// need not outlive the call.
void Collect(const char* line, void* context) { static_cast<std::vector<std::string>*>(context)->push_back(line); }

// Entries come oldest first and still carry their time stamp; Text() cuts it off for comparisons.
std::vector<std::string> Ring() {
  std::vector<std::string> lines;
  ForEachExitDiagEvent(Collect, &lines);
  return lines;
}

// Drops the "hh:mm:ss.mmm " stamp of an entry.
std::string Text(const std::string& entry) { return entry.size() > 13 ? entry.substr(13) : entry; }

// A folder that cannot be opened gives an empty list. Names come in directory order, not sorted,
// so callers check the count before they index.
std::vector<std::string> CrashFiles(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  if (DIR* dir = opendir((folder + "/Crash").c_str())) {
    while (dirent* entry = readdir(dir))
      if (std::string(entry->d_name).rfind(prefix, 0) == 0) names.push_back(entry->d_name);
    closedir(dir);
  }
  return names;
}

class ExitDiagnosticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetExitDiagnosticsForTest();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  // The log is closed here, before folder_ is destroyed along with the fixture.
  void TearDown() override {
    ResetExitDiagnosticsForTest();
    ClientLogClose();
  }
  bool Logged(const std::string& text) const {
    return folder_.ReadText("QxError.log").find(text) != std::string::npos;
  }
  // The process id in the name keeps a forked child's heartbeat apart from its parent's.
  std::string AliveFile() const { return "Crash/session-" + std::to_string(getpid()) + ".alive"; }

  test::TempGameFolder folder_;
};

// The two calls before the start leave no entry. The second start neither clears the ring nor adds
// another "sessao iniciada", so exactly two entries remain.
TEST_F(ExitDiagnosticsTest, EventsBeforeStartAreDroppedAndASecondStartKeepsTheRing) {
  ExitDiagEvent("early %d", 1);
  ExitDiagPacketReceived(0xF1, 0, 10, nullptr);
  StartExitDiagnostics();
  ExitDiagEvent("one");
  StartExitDiagnostics();
  const auto ring = Ring();
  ASSERT_EQ(ring.size(), 2u);
  EXPECT_EQ(Text(ring[0]), "sessao iniciada");
  EXPECT_EQ(Text(ring[1]), "one");
}

// The start line and e1 to e64 make 65 events for 64 places, so the start line falls out and e1
// becomes the oldest.
TEST_F(ExitDiagnosticsTest, TheSixtyFifthEventOverwritesTheOldest) {
  StartExitDiagnostics();  // adds "sessao iniciada"
  for (int i = 1; i <= 64; ++i) ExitDiagEvent("e%d", i);
  const auto ring = Ring();
  ASSERT_EQ(ring.size(), 64u);
  EXPECT_EQ(Text(ring.front()), "e1");
  EXPECT_EQ(Text(ring.back()), "e64");
}

// The limit covers the stamp too: 13 characters of stamp and 146 of the 300 x's make 159.
TEST_F(ExitDiagnosticsTest, LongEventsAreCutTo159Characters) {
  StartExitDiagnostics();
  ExitDiagEvent("%s", std::string(300, 'x').c_str());
  EXPECT_EQ(Ring().back().size(), 159u);
}

struct PacketCase {
  const char* name;
  std::vector<std::vector<uint8_t>> packets;  // head, sub, then the frame bytes ("" for null)
  bool uiEventBetween;
  std::vector<std::string> expected;          // ring entries after "sessao iniciada"
};

class ExitDiagPacketTest : public ExitDiagnosticsTest, public ::testing::WithParamInterface<PacketCase> {};

TEST_P(ExitDiagPacketTest, FoldsAndFormatsPackets) {
  StartExitDiagnostics();
  const auto& c = GetParam();
  for (size_t i = 0; i < c.packets.size(); ++i) {
    // The window event goes in once, just before the second packet, so that it parts two packets
    // that would otherwise fold.
    if (c.uiEventBetween && i == 1) ExitDiagUiEvent(7);
    const auto& p = c.packets[i];
    // Each packet needs at least its head and sub code. The size passed on is the count of bytes
    // after those two, not the length byte inside the frame; with none left, the size is 0 and the
    // pointer null.
    std::vector<uint8_t> frame(p.begin() + 2, p.end());
    ExitDiagPacketReceived(p[0], p[1], static_cast<int>(frame.size()), frame.empty() ? nullptr : frame.data());
  }
  auto ring = Ring();
  // Drops "sessao iniciada" so that ring and expected entries line up by index.
  ring.erase(ring.begin());
  ASSERT_EQ(ring.size(), c.expected.size());
  for (size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(Text(ring[i]), c.expected[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitDiagPacketTest,
    ::testing::Values(
        PacketCase{"ShortFrameShowsEmptyBrackets", {{0xC1, 0x05, 0xC1, 0x03, 0xF1}}, false, {"recv C1/05 3 bytes []"}},
        PacketCase{"C1FrameShowsBytesFromThree",
                   {{0xF1, 0x00, 0xC1, 0x06, 0xF1, 0x00, 0xAA, 0xBB}},
                   false,
                   {"recv F1/00 6 bytes [00 AA BB ]"}},
        PacketCase{"C2FrameShowsBytesFromFour",
                   {{0xF3, 0x10, 0xC2, 0x00, 0x07, 0xF3, 0x10, 0x01, 0x02}},
                   false,
                   {"recv F3/10 7 bytes [10 01 02 ]"}},
        PacketCase{"AtMostEightBytesShown",
                   {{0x11, 0x00, 0xC1, 0x0E, 0x11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                   false,
                   {"recv 11/00 14 bytes [01 02 03 04 05 06 07 08 ]"}},
        PacketCase{"SameHeadAndSubFold",
                   {{0x26, 0x01}, {0x26, 0x01}, {0x26, 0x01}},
                   false,
                   {"recv 26/01 0 bytes x3 []"}},
        PacketCase{"OtherSubCodeStartsANewEntry",
                   {{0x26, 0x01}, {0x26, 0x02}},
                   false,
                   {"recv 26/01 0 bytes []", "recv 26/02 0 bytes []"}},
        PacketCase{"WindowEventEndsTheFolding",
                   {{0x26, 0x01}, {0x26, 0x01}},
                   true,
                   {"recv 26/01 0 bytes []", "UI Show 7", "recv 26/01 0 bytes []"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Without folding, 500 entries would push everything else out of the 64 places, the start line
// included.
TEST_F(ExitDiagnosticsTest, FiveHundredIdenticalPacketsTakeOneEntry) {
  StartExitDiagnostics();
  for (int i = 0; i < 500; ++i) ExitDiagPacketReceived(0xD4, 0x00, 9, nullptr);
  const auto ring = Ring();
  ASSERT_EQ(ring.size(), 2u);
  EXPECT_EQ(Text(ring[1]), "recv D4/00 9 bytes x500 []");
}

TEST_F(ExitDiagnosticsTest, StateBeforeTheFirstPacketShowsFFAndNoHeroLine) {
  StartExitDiagnostics();
  // The hero is a global pointer, so the test clears it rather than rely on what ran before.
  world::Hero = nullptr;
  std::vector<std::string> lines;
  FormatExitDiagState(Collect, &lines);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("pid=" + std::to_string(getpid()) + "  inicio=", 0), 0u);
  EXPECT_NE(lines[1].find("pacotes recebidos=0  ultimo pacote=FF/FF (0 bytes) ha 0 ms"), std::string::npos);
  for (const auto& line : lines) EXPECT_EQ(line.find("personagem="), std::string::npos);
}

TEST_F(ExitDiagnosticsTest, HeartbeatFileIsPerProcessAndACleanExitRemovesIt) {
  StartExitDiagnostics();
  ASSERT_TRUE(folder_.Exists(AliveFile()));
  const std::string text = folder_.ReadText(AliveFile());
  EXPECT_EQ(text.rfind("ultimo sinal de vida: ", 0), 0u);
  EXPECT_NE(text.find("\r\n--- eventos recentes (mais antigo primeiro) ---\r\n"), std::string::npos);
  EXPECT_NE(text.find("sessao iniciada"), std::string::npos);

  // The first reason stands: the second call writes no line, and the closing line names "first".
  MarkCleanExit("first");
  MarkCleanExit("second");
  FinishExitDiagnostics();
  EXPECT_FALSE(folder_.Exists(AliveFile()));
  EXPECT_TRUE(Logged("[EXITDIAG] ---- first ----"));
  EXPECT_TRUE(Logged("[EXITDIAG] encerramento concluido (first)"));
  EXPECT_FALSE(Logged("---- second ----"));
}

TEST_F(ExitDiagnosticsTest, FinishWithoutCleanExitSaysNotMarked) {
  StartExitDiagnostics();
  FinishExitDiagnostics();
  EXPECT_TRUE(Logged("[EXITDIAG] encerramento concluido (motivo nao marcado)"));
}

TEST_F(ExitDiagnosticsTest, ChildKilledWithSigkillLeavesItsHeartbeatForTheNextStart) {
  // Closed before the fork so that parent and child do not share one open log file.
  ClientLogClose();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    StartExitDiagnostics();
    ExitDiagEvent("child event %d", 42);
    WriteSessionAliveFile();
    // SIGKILL cannot be caught, so no exit code of the child runs and its heartbeat stays. The
    // _exit below keeps a surviving child from running on into the parent's tests.
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  // Waiting also reaps the child, so its process id is free again when the next start looks at the
  // heartbeat.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  const std::string stale = "Crash/session-" + std::to_string(child) + ".alive";
  ASSERT_TRUE(folder_.Exists(stale));
  // Read before the next start, which moves the file to a Killed_ name with the same bytes.
  const std::string content = folder_.ReadText(stale);

  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  StartExitDiagnostics();
  EXPECT_FALSE(folder_.Exists(stale));
  const auto killed = CrashFiles(folder_.Path(), "Killed_");
  ASSERT_EQ(killed.size(), 1u);
  EXPECT_EQ(folder_.ReadText("Crash/" + killed[0]), content);
  EXPECT_TRUE(Logged("[EXITDIAG] A SESSAO ANTERIOR FOI ENCERRADA DE FORMA ABRUPTA (sem crash e sem saida limpa)."));
  EXPECT_TRUE(Logged("[EXITDIAG] Estado salvo em .\\Crash\\" + killed[0] + " :"));
  EXPECT_TRUE(Logged("[EXITDIAG]   pid=" + std::to_string(child)));
  // Our own heartbeat is not mistaken for a killed run.
  EXPECT_TRUE(folder_.Exists(AliveFile()));
}

// The game that hands over to the update helper ends at once, but in order:
// the game the helper starts again finds no killed session.
TEST_F(ExitDiagnosticsTest, AHandOverToTheUpdateHelperIsACleanExit) {
  ClientLogClose();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child logs to a file of its own, so the parent can check the two sessions' lines apart.
    ClientLogOpen(folder_.PathOf("QxError.prev.log").c_str());
    StartExitDiagnostics();
    WriteSessionAliveFile();
    EndForUpdateHelper();
    // Reached only if the hand-over returns; status 3 then fails the check for 0.
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(folder_.Exists("Crash/session-" + std::to_string(child) + ".alive"));
  EXPECT_NE(folder_.ReadText("QxError.prev.log").find(
                "[EXITDIAG] encerramento concluido (atualizacao: jogo entregue ao UpdateHelper)"),
            std::string::npos)
      << folder_.ReadText("QxError.prev.log");

  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  StartExitDiagnostics();
  EXPECT_TRUE(CrashFiles(folder_.Path(), "Killed_").empty());
  EXPECT_FALSE(Logged("[EXITDIAG] A SESSAO ANTERIOR FOI ENCERRADA DE FORMA ABRUPTA"));
}

TEST_F(ExitDiagnosticsTest, HeartbeatOfARunningClientIsLeftAlone) {
  // The parent process stands in for another running client.
  const std::string other = "Crash/session-" + std::to_string(getppid()) + ".alive";
  folder_.WriteText(other, "ultimo sinal de vida: 10:00:00.000\r\n");
  // The parent process is alive, so its heartbeat stays in place, gets a line in the log and
  // yields no Killed_ file.
  StartExitDiagnostics();
  EXPECT_TRUE(folder_.Exists(other));
  EXPECT_TRUE(Logged("pertence a outra instancia do Qxclient ainda aberta (pid " + std::to_string(getppid()) +
                     ") - ignorado"));
  EXPECT_TRUE(CrashFiles(folder_.Path(), "Killed_").empty());
}

TEST_F(ExitDiagnosticsTest, OnlySixNonEmptyLinesOfAKilledRunReachTheLog) {
  // The id is above the highest Linux allows, so no running process can own it. The blank line
  // after l1 does not count towards the six: l1 to l6 are logged and l7 is cut.
  folder_.WriteText("Crash/session-999999999.alive", "l1\r\n\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\n");
  StartExitDiagnostics();
  EXPECT_TRUE(Logged("[EXITDIAG]   l6\r\n"));
  EXPECT_FALSE(Logged("[EXITDIAG]   l7"));
}

}  // namespace
}  // namespace qx::client
