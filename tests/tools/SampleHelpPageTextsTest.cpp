// The sample's Portuguese text table carries both pages of the help window
// that F1 opens: each title and each line is a real text that fits a
// tooltip line, so no page shows a placeholder or a blank row.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/LoadedSampleTextTables.h"
#include "text/GlobalText.h"

namespace qx::sample {
namespace {

TEST(SampleHelpPageTexts, EveryTitleAndLineOfBothHelpPagesIsARealTextOfATooltipLinesSize) {
  const LoadedSampleTextTables tables;
  for (int number = 120; number <= 156; ++number) {
    const std::string line = text::GetGlobalText(number);
    EXPECT_NE(line.rfind("TEXT_NOT_FOUND_", 0), 0u)
        << "help text " << number << " is missing";
    EXPECT_FALSE(line.empty()) << "help text " << number << " is empty";
    EXPECT_LE(line.size(), 99u)
        << "help text " << number << " is cut: " << line;
  }
  // The block list panel's title stands on the first page as its heading.
  EXPECT_EQ(text::GetGlobalText(125), "Nomes bloqueados");
}

}  // namespace
}  // namespace qx::sample
