// tools/bench_ratios.sh judges the ratios of a build folder's benchmark
// programs: here a stand-in program reports, run after run, a ratio and a
// bound of rows the script holds to targets, and the script's exit code and
// "held" column must say whether each target held and whether each bound
// was one. A fixed target missed is missed, however near its bound the ratio
// came; a ratio past its own run's bound fails as a broken bound.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/ChildProcess.h"

namespace qx::test {
namespace {

using namespace std::chrono_literals;

struct RunFigures {
  double ratio;
  double bound;  // below 0: the run reports none
};

struct VerdictCase {
  const char* what;
  const char* benchmark;  // the row's name, one the script holds to a target
  std::vector<RunFigures> runs;
  int exitCode;
  const char* held;  // the row's "held" column
};

std::string ReportOf(const std::string& benchmark, const RunFigures& run) {
  std::string counters = "\"ratio\": " + std::to_string(run.ratio);
  if (run.bound >= 0.0) counters += ", \"ratio_bound\": " + std::to_string(run.bound);
  return "{\"benchmarks\": [{\"name\": \"" + benchmark + "_median\", \"run_name\": \"" + benchmark +
         "\", \"aggregate_name\": \"median\", " + counters + "}]}\n";
}

struct Verdict {
  int exitCode = -1;
  std::string out;
};

// A build folder whose only benchmark prints run k's report on its k-th start.
Verdict Judge(const VerdictCase& c) {
  TempGameFolder folder;
  for (size_t k = 0; k < c.runs.size(); ++k)
    folder.WriteText("reports/" + std::to_string(k + 1) + ".json", ReportOf(c.benchmark, c.runs[k]));
  const std::string reports = folder.PathOf("reports");
  folder.WriteText("build/bench/StandInBench",
                   "#!/bin/sh\n"
                   "n=$(( $(cat '" + reports + "/count' 2>/dev/null || echo 0) + 1 ))\n"
                   "echo $n > '" + reports + "/count'\n"
                   "cat '" + reports + "/'$n.json\n");
  ChildProcess chmod("/bin/chmod", {"+x", folder.PathOf("build/bench/StandInBench")}, folder.Path());
  EXPECT_TRUE(chmod.WaitFor(10s));
  ChildProcess script("/bin/sh",
                      {"-c", "exec \"$@\" > out.txt 2>&1", "sh", "/bin/bash",
                       std::string(QX_TOOLS_SOURCE_DIR) + "/bench_ratios.sh", folder.PathOf("build"), "StandInBench"},
                      folder.Path(), {{"QX_BENCH_RUNS", std::to_string(c.runs.size())}});
  Verdict verdict;
  EXPECT_TRUE(script.Started() && script.WaitFor(120s)) << c.what;
  verdict.exitCode = script.ExitCode();
  verdict.out = folder.ReadText("out.txt");
  return verdict;
}

// The "held" column of the benchmark's row.
std::string HeldOf(const std::string& out, const std::string& benchmark) {
  const size_t row = out.find("| " + benchmark + " ");
  if (row == std::string::npos) return "";
  const size_t end = out.find('\n', row);
  const std::string line = out.substr(row, end - row);
  const size_t last = line.find_last_of('|');
  const size_t before = line.find_last_of('|', last - 1);
  std::string held = line.substr(before + 1, last - before - 1);
  held.erase(0, held.find_first_not_of(' '));
  held.erase(held.find_last_not_of(' ') + 1);
  return held;
}

TEST(BenchRatiosVerdictTest, TargetsHoldOnlyWhenMetAndBoundsBrokenFail) {
  const std::vector<VerdictCase> cases = {
      {"a fixed target met in every run, under its bound",
       "BM_CompatBatching100kVertices", {{0.75, 0.9}, {0.8, 0.9}, {0.72, 0.95}}, 0, "yes"},
      {"a fixed target missed in one run, near its bound there",
       "BM_CompatBatching100kVertices", {{0.75, 0.9}, {0.66, 0.7}, {0.72, 0.95}}, 1, "no (2 of 3 runs)"},
      {"a fixed target met, but one run beats its own bound",
       "BM_CompatBatching100kVertices", {{0.75, 0.9}, {0.8, 0.78}, {0.72, 0.95}}, 1, "broken bound (1 of 3 runs)"},
      {"a share of the bound met in every run",
       "BM_CrowdFlush", {{1.7, 1.9}, {1.75, 2.0}, {1.8, 2.1}}, 0, "yes"},
      {"a share of the bound met where every run beats its bound",
       "BM_CrowdFlush", {{2.0, 1.9}, {2.1, 2.0}, {2.2, 2.1}}, 1, "broken bound (3 of 3 runs)"},
      {"a deciphering load at half its bound, where the bound lies below 0.1",
       "BM_LoadCipheredModel/2", {{0.06, 0.075}, {0.062, 0.08}, {0.058, 0.07}}, 0, "yes"},
      {"a deciphering load short of half its bound in one run, above 0.1 in all",
       "BM_LoadCipheredModel/3", {{0.14, 0.31}, {0.16, 0.3}, {0.15, 0.3}}, 1, "no (2 of 3 runs)"},
      {"a share of a bound never reported",
       "BM_CharacterPoseLanes/lanes:2", {{1.5, -1.0}, {1.6, -1.0}, {1.4, -1.0}}, 1, "no (no bound)"},
      {"a fixed target with no bound to beat, met",
       "BM_GroundPassVsReplay", {{0.9, -1.0}, {0.85, -1.0}, {0.95, -1.0}}, 0, "yes"},
  };
  for (const VerdictCase& c : cases) {
    const Verdict verdict = Judge(c);
    EXPECT_EQ(verdict.exitCode, c.exitCode) << c.what << "\n" << verdict.out;
    EXPECT_EQ(HeldOf(verdict.out, c.benchmark), c.held) << c.what << "\n" << verdict.out;
  }
}

}  // namespace
}  // namespace qx::test
