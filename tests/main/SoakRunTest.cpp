// A long run in the demo world, for tools/soak.sh (disabled in the suite: it
// lasts as long as it is told). The road of EndToEndRun into the world of a
// demo server with a crowd, the auto-hunt helper started by a middle click,
// and every few minutes a walk through the gate and a warp back to the join
// cell (helper stopped for it, warped to the join cell first so the gate is
// in view, started again after); between them the inventory and character
// windows opened and closed by their keys and chat lines typed and sent.
// Every 15 s it writes the client's resident memory, open file descriptors
// and log size, and at the end it asks that the session was kept (the client
// alive, no closed connection, no refused frame), that memory after the
// warm-up (two minutes) grew no more than its bound (the least of the last two
// minutes against the first sample after the warm-up; a peak while the hero
// is in the other world passes), and that the log stayed within its bound.
//   QX_SOAK_SECONDS        how long to stay in the world (default 120)
//   QX_SOAK_CROWD          the demo server's crowd (default 150)
//   QX_SOAK_REPORT         a file for the samples (tab separated), besides stdout
//   QX_SOAK_GATE_EVERY_S   the gap between gate walks (default 180, 0 none)
//   QX_SOAK_FIRST_GATE_S   when the first one is made (default 60, in the warm-up)
//   QX_SOAK_WINDOW_EVERY_S the gap between window open/close pairs (default 12, 0 none)
//   QX_SOAK_CHAT_EVERY_S   the gap between chat lines (default 30, 0 none)
//   QX_SOAK_BOUND_KB       growth allowed over 20 minutes after the warm-up (default 6144)
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/ErrorReport.h"
#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/GameDataTableWriter.h"

namespace soak_run_test {

using namespace std::chrono_literals;

struct Sample {
  double seconds = 0;
  long rssKb = 0;
  int fds = 0;
  uintmax_t logBytes = 0;
  uintmax_t prevLogBytes = 0;
};

long ResidentKb(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

int OpenDescriptors(int pid) {
  std::error_code error;
  int count = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error))
    ++count;
  return error ? -1 : count;
}

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

class SoakRun : public qx::test::EndToEndRun {
 protected:
  SoakRun() : EndToEndRun("soak-") {}

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  // Waits until the log has more lines with text than before.
  bool WaitForMore(const std::string& text, size_t before, std::chrono::milliseconds limit = kStepLimit) const {
    return qx::test::WaitForClientLogCount(folder_, text, before, limit, client_.get());
  }
  std::string LastLineWith(const std::string& text) const {
    const std::string log = Log();
    const size_t at = log.rfind(text);
    if (at == std::string::npos) return {};
    return log.substr(at, log.find_first_of("\r\n", at) - at);
  }

  // Middle clicks over the hero until the log has one more line with text.
  bool MiddleClickUntil(const std::string& text) {
    const size_t before = Count(text);
    for (int attempt = 0; attempt < 20 && Count(text) <= before; ++attempt) {
      driver_->MiddleClick(windowX_ + hero_.upX, windowY_ + hero_.upY - 40);
      WaitForMore(text, before, 3s);
    }
    return Count(text) > before;
  }

  // The warp list's first row (the valley, the join cell) until the warp is
  // asked, then the hero's settle there (which logs where the gate lies).
  bool WarpToTheValley() {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const int rowX = static_cast<int>(40 * ui.scaleX), rowY = static_cast<int>((19 + 38 + 4) * ui.scaleY);
    const int boxX = static_cast<int>(4 * ui.scaleX), boxY = static_cast<int>(24 * ui.scaleY);
    const int boxW = static_cast<int>(150 * ui.scaleX), boxH = static_cast<int>(60 * ui.scaleY);
    const std::string warped = "[WARP] warp 1 requested";
    const size_t warpsBefore = Count(warped);
    const size_t settles = Count("[WORLD] hero on screen at");
    for (int attempt = 0; attempt < 10 && Count(warped) <= warpsBefore; ++attempt) {
      // The list has shown once its corner differs from the picture before M.
      const qx::test::ScreenPicture before = driver_->Capture();
      driver_->PressKey('m');
      qx::test::ScreenPicture shown;
      const bool open = driver_->CaptureWhen(
          [&](const qx::test::ScreenPicture& p) {
            return p.Region(windowX_ + boxX, windowY_ + boxY, boxW, boxH)
                       .ChangedShare(before.Region(windowX_ + boxX, windowY_ + boxY, boxW, boxH)) > 0.3;
          },
          10s, shown);
      if (!open) continue;
      driver_->Click(windowX_ + rowX, windowY_ + rowY);
      WaitForMore(warped, warpsBefore, 5s);
    }
    if (Count(warped) <= warpsBefore) return false;
    ++warps_;
    if (!WaitForMore("[WORLD] hero on screen at", settles, 30s)) return false;
    qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), hero_);
    return true;
  }

  // From the join cell: the gate entrance as the client last logged it,
  // pressed until the hero takes the gate (the demo server puts it on the
  // exit with the viewport of who stands there).
  bool WalkThroughTheGate() {
    const std::string gateText =
        "[WORLD] gate " + std::to_string(qx::test::kSampleGateEntrance) + " entrance on screen at";
    const std::string taken = "[HERO] gate " + std::to_string(qx::test::kSampleGateEntrance) + " taken";
    const size_t takenBefore = Count(taken);
    for (int attempt = 0; attempt < 10 && Count(taken) <= takenBefore; ++attempt) {
      int gateX = 0, gateY = 0;
      if (std::sscanf(LastLineWith(gateText).c_str(), (gateText + " %d,%d").c_str(), &gateX, &gateY) != 2) return false;
      const size_t walks = Count("[HERO] walk to");
      driver_->PressLeftAt(windowX_ + gateX, windowY_ + gateY);
      WaitForMore("[HERO] walk to", walks, 5s);
      driver_->ReleaseLeft();
      WaitForMore(taken, takenBefore, 20s);
    }
    if (Count(taken) <= takenBefore) return false;
    ++gateWalks_;
    return true;
  }

  // One open/close pair of a window by its hot key: the key until the
  // client logs one more window shown, then again until one more hidden.
  bool OpenAndCloseWindow(unsigned long key) {
    const size_t shown = Count(" shown\r"), hidden = Count(" hidden\r");
    if (!RepeatUntil([&] { driver_->PressKey(key); }, [&] { return Count(" shown\r") > shown; })) return false;
    if (!RepeatUntil([&] { driver_->PressKey(key); }, [&] { return Count(" hidden\r") > hidden; })) return false;
    ++windowPairs_;
    return true;
  }

  // A chat line typed and sent; the demo server echoes it into the chat log.
  bool SendChatLine() {
    if (!PressEnterUntilChatInput(true)) return false;
    driver_->Type("soak line " + std::to_string(chatLines_ + 1));
    if (!PressEnterUntilChatInput(false)) return false;
    ++chatLines_;
    return true;
  }

  Sample Take(std::chrono::steady_clock::time_point start) const {
    Sample s;
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    s.rssKb = ResidentKb(clientPid_);
    s.fds = OpenDescriptors(clientPid_);
    std::error_code error;
    s.logBytes = std::filesystem::file_size(folder_.PathOf("QxError.log"), error);
    if (error) s.logBytes = 0;
    s.prevLogBytes = std::filesystem::file_size(folder_.PathOf("QxError.prev.log"), error);
    if (error) s.prevLogBytes = 0;
    return s;
  }

  qx::test::HeroScreenPoint hero_;
  int clientPid_ = -1;
  int gateWalks_ = 0, warps_ = 0, windowPairs_ = 0, chatLines_ = 0;
};

TEST_F(SoakRun, DISABLED_CrowdHelperAndGateWalksKeepTheSessionMemoryAndLogBounded) {
  const int seconds = EnvInt("QX_SOAK_SECONDS", 120);
  const int crowd = EnvInt("QX_SOAK_CROWD", 150);
  const int gateEvery = EnvInt("QX_SOAK_GATE_EVERY_S", 180);
  const int windowEvery = EnvInt("QX_SOAK_WINDOW_EVERY_S", 12);
  const int chatEvery = EnvInt("QX_SOAK_CHAT_EVERY_S", 30);
  // Resident memory may grow this much from the first sample after the
  // warm-up to the largest after it, over twenty minutes after the warm-up (a
  // shorter run has its share of it, but never less than a tenth).
  const int boundKb = EnvInt("QX_SOAK_BOUND_KB", 6144);
  const int firstGate = EnvInt("QX_SOAK_FIRST_GATE_S", 60);
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(
      hero_, world,
      {"--crowd", std::to_string(crowd), "--log-file", ServerLogPath(), "--run-for-ms",
       std::to_string((seconds + 600) * 1000)}));
  clientPid_ = client_->Pid();
  ASSERT_GT(clientPid_, 0);
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  ASSERT_TRUE(MiddleClickUntil("[HELPER] started at")) << "no helper\n" << Log();

  FILE* report = nullptr;
  if (const char* path = std::getenv("QX_SOAK_REPORT")) report = std::fopen(path, "w");
  const auto print = [&](const char* text) {
    std::printf("%s", text);
    std::fflush(stdout);
    if (report != nullptr) {
      std::fputs(text, report);
      std::fflush(report);
    }
  };
  char line[512];
  std::snprintf(line, sizeof(line), "# crowd %d, %d s, gate walk every %d s\nseconds\trss_kb\tfds\tlog_bytes\tprev_log_bytes\n",
                crowd, seconds, gateEvery);
  print(line);

  std::vector<Sample> samples;
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::seconds(seconds);
  auto nextSample = start;
  // The first walk through the gate falls in the warm-up: the first visit
  // to the other world loads what it shows once, and the bound is for what
  // repeats.
  auto nextGate = start + std::chrono::seconds(std::min(gateEvery, firstGate));
  auto nextWindow = start + std::chrono::seconds(windowEvery);
  auto nextChat = start + std::chrono::seconds(chatEvery);
  int failedWindowPairs = 0, failedChatLines = 0;
  // The windows a player opens and closes most, by their hot keys.
  const unsigned long windowKeys[] = {'i', 'c'};
  bool alive = true;
  int failedGateWalks = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (kill(clientPid_, 0) != 0) {
      alive = false;
      break;
    }
    if (std::chrono::steady_clock::now() >= nextSample) {
      const Sample s = Take(start);
      samples.push_back(s);
      std::snprintf(line, sizeof(line), "%.0f\t%ld\t%d\t%ju\t%ju\n", s.seconds, s.rssKb, s.fds, s.logBytes,
                    s.prevLogBytes);
      print(line);
      nextSample = std::chrono::steady_clock::now() + 15s;
    }
    if (gateEvery > 0 && std::chrono::steady_clock::now() >= nextGate) {
      // The helper walks the hero on its own: stopped for the walk, which
      // starts and ends at the join cell, and started again there.
      if (!MiddleClickUntil("[HELPER] stopped") || !WarpToTheValley() || !WalkThroughTheGate() || !WarpToTheValley())
        ++failedGateWalks;
      MiddleClickUntil("[HELPER] started at");
      nextGate = std::chrono::steady_clock::now() + std::chrono::seconds(gateEvery);
    }
    if (windowEvery > 0 && std::chrono::steady_clock::now() >= nextWindow) {
      if (!OpenAndCloseWindow(windowKeys[(windowPairs_ + failedWindowPairs) % std::size(windowKeys)]))
        ++failedWindowPairs;
      nextWindow = std::chrono::steady_clock::now() + std::chrono::seconds(windowEvery);
    }
    if (chatEvery > 0 && std::chrono::steady_clock::now() >= nextChat) {
      if (!SendChatLine()) ++failedChatLines;
      nextChat = std::chrono::steady_clock::now() + std::chrono::seconds(chatEvery);
    }
    std::this_thread::sleep_for(200ms);
  }

  const std::string log = Log();
  const size_t closed = qx::test::ClientLogCount(folder_, "[NET] Conexao encerrada");
  const size_t refused = qx::test::ClientLogCount(folder_, "[Packet Error]");
  const size_t casts = qx::test::ClientLogCount(folder_, "skill 20 on key");
  // Memory after the warm-up (the first two minutes, or the first third of a
  // run shorter than six minutes).
  const double warmUp = std::min(120.0, seconds / 3.0);
  const double measured = std::max(0.0, seconds - warmUp);
  const long bound = static_cast<long>(boundKb * std::max(0.1, measured / 1200.0));
  // A walk through the gate holds the other world for a while: the peak of
  // those moments passes, so the growth is that of the floor, the least
  // memory of the last two minutes (of the last third of a shorter run).
  const double tailFrom = seconds - std::min(120.0, measured / 3.0);
  long first = -1, least = -1, most = -1, last = -1, floor = -1;
  for (const Sample& s : samples) {
    if (s.seconds < warmUp || s.rssKb <= 0) continue;
    if (first < 0) first = s.rssKb;
    least = least < 0 ? s.rssKb : std::min(least, s.rssKb);
    most = std::max(most, s.rssKb);
    last = s.rssKb;
    if (s.seconds >= tailFrom) floor = floor < 0 ? s.rssKb : std::min(floor, s.rssKb);
  }
  uintmax_t biggestLog = 0;
  for (const Sample& s : samples) biggestLog = std::max(biggestLog, s.logBytes);
  const double growth = first > 0 ? 100.0 * static_cast<double>(last - first) / static_cast<double>(first) : 0.0;
  std::snprintf(line, sizeof(line),
                "# alive %d, closed %zu, refused frames %zu, helper casts %zu, gate walks %d (failed %d), warps %d, "
                "window pairs %d (failed %d), chat lines %d (failed %d)\n"
                "# rss after %.0f s of warm-up: first %ld kB, least %ld, most %ld, last %ld (%+.1f %%); floor of the "
                "last %.0f s %ld kB (%+ld kB, bound +%ld kB over %.0f s); largest log %ju bytes\n",
                alive ? 1 : 0, closed, refused, casts, gateWalks_, failedGateWalks, warps_, windowPairs_,
                failedWindowPairs, chatLines_, failedChatLines, warmUp, first, least, most, last, growth,
                seconds - tailFrom, floor, floor - first, bound, measured, biggestLog);
  print(line);
  if (report != nullptr) std::fclose(report);

  EXPECT_TRUE(alive) << "the client ended during the run\n" << log;
  EXPECT_EQ(closed, 0u) << "the connection closed";
  EXPECT_EQ(refused, 0u) << "the client refused a frame";
  EXPECT_GT(casts, 0u) << "the helper never cast";
  EXPECT_EQ(failedGateWalks, 0);
  ASSERT_GT(first, 0) << "no memory sample after the warm-up";
  ASSERT_GT(floor, 0) << "no memory sample at the end";
  EXPECT_LE(floor, first + bound) << "memory grew more than " << bound << " kB after the warm-up";
  EXPECT_LE(most, first + 3 * bound) << "a peak of memory after the warm-up went far past the bound";
  if (windowEvery > 0) {
    EXPECT_GT(windowPairs_, 0) << "no window opened and closed";
  }
  if (chatEvery > 0) {
    EXPECT_GT(chatLines_, 0) << "no chat line sent";
  }
  EXPECT_LE(biggestLog, CErrorReport::kDefaultSizeBound);
  if (alive) {
    ASSERT_NO_FATAL_FAILURE(CloseClient());
  }
}

}  // namespace soak_run_test
