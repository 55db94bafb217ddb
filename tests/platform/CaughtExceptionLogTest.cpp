/*
 * Checks the text made for a caught exception and that a fallback taken again and again is logged
 * a single time. Each case throws its exception in three rounds, as a drawing loop would, and the
 * log file in a temporary folder is read afterwards.
 */
#include "platform/CaughtExceptionLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace {

struct Thrown {
  const char* name;
  std::function<void()> thrower;
  const char* expected;  // the text that names it
};
// GoogleTest finds this overload by the type's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const Thrown& c, std::ostream* os) { *os << c.name; }

struct NotStandard {};

class CaughtExceptionLogTest : public ::testing::TestWithParam<Thrown> {
 protected:
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  void TearDown() override { ClientLogClose(); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  qx::test::TempGameFolder folder_;
};

TEST_P(CaughtExceptionLogTest, NamesWhatWasCaughtOnceForEverySite) {
  // Lives outside the loop, because the flag is what carries "already logged" from one round to
  // the next.
  std::atomic<bool> logged{false};
  for (int frame = 0; frame < 3; ++frame) {
    try {
      GetParam().thrower();
    } catch (...) {
      // Called inside the handler, as the exception is not passed in and is current only there.
      EXPECT_NE(CaughtExceptionText().find(GetParam().expected), std::string::npos) << CaughtExceptionText();
      LogCaughtExceptionOnce(logged, "[Draw] fell back");
    }
  }
  const std::string log = Log();
  const std::string line = std::string("[Draw] fell back: ");
  ASSERT_NE(log.find(line), std::string::npos) << log;
  EXPECT_NE(log.find(GetParam().expected, log.find(line)), std::string::npos) << log;
  // Searches again from one character past the first match, so any second line would be found.
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "a fallback taken every frame logs once:\n" << log;
}

INSTANTIATE_TEST_SUITE_P(
    Caught, CaughtExceptionLogTest,
    ::testing::Values(Thrown{"out_of_memory", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
                      Thrown{"standard_with_message", [] { throw std::runtime_error("bone table full"); },
                             "std::runtime_error (bone table full)"},
                      Thrown{"not_standard", [] { throw NotStandard{}; }, "NotStandard"},
                      Thrown{"plain_value", [] { throw 7; }, "int"}),
    qx::test::CaseName());

}  // namespace
