// The end of a test run repeats each failed assertion in short: where it
// failed, the first lines of its message and the last lines (the end of the
// client log a step prints with its failure). A long run's output is often
// read from its end only; there the reason of a failure stands beside the
// list of the failed tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace qx::test {

namespace {

constexpr size_t kHeadLines = 4;
constexpr size_t kTailLines = 12;
constexpr size_t kLineChars = 240;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kLineChars) line = line.substr(0, kLineChars) + "...";
    lines.push_back(std::move(line));
  }
  return lines;
}

class FailureSummary : public testing::EmptyTestEventListener {
 public:
  // The test's name is kept when it starts: the result callback runs under
  // the framework's own lock, which its accessors take again.
  void OnTestStart(const testing::TestInfo& test) override {
    current_ = std::string(test.test_suite_name()) + "." + test.name();
  }
  void OnTestEnd(const testing::TestInfo&) override { current_ = "(between tests)"; }

  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    std::string entry = current_;
    entry += " at " + std::string(result.file_name() != nullptr ? result.file_name() : "?") + ":" +
             std::to_string(result.line_number()) + "\n";
    const std::vector<std::string> lines = SplitLines(result.message());
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i == kHeadLines && lines.size() > kHeadLines + kTailLines) {
        entry += "    ...\n";
        i = lines.size() - kTailLines;
      }
      entry += "    " + lines[i] + "\n";
    }
    failures_.push_back(std::move(entry));
  }

  void OnTestProgramEnd(const testing::UnitTest&) override {
    if (failures_.empty()) return;
    std::printf("\nWhat failed, in short:\n");
    for (const std::string& failure : failures_) std::printf("  %s", failure.c_str());
    std::fflush(stdout);
  }

 private:
  std::string current_ = "(set-up)";
  std::vector<std::string> failures_;
};

// Appended before the run starts; gtest owns and deletes it.
const bool kSummaryInstalled = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FailureSummary);
  return true;
}();

}  // namespace

}  // namespace qx::test
