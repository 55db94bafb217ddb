// The sample's Portuguese text table carries both pages of the help window
// that F1 opens: each title and each line is a real text that fits a
// tooltip line, so no page shows a placeholder or a blank row.
#include <gtest/gtest.h>

#include <string>

#include "app/DataFileHelpers.h"
#include "platform/DataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/SampleTexts.h"

namespace qx::sample {
namespace {

TEST(SampleHelpPageTexts,
     EveryTitleAndLineOfBothHelpPagesIsARealTextOfATooltipLinesSize) {
  test::TempGameFolder folder;
  client::SetXorMask3(test::TestXorMask3());
  test::WriteSampleTextTables(folder.Path());
  client::data::ClearPathCache();
  text::MainTextTable().Clear();
  text::GlobalTextTable().Clear();
  text::LoadTextTables("Por");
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
  text::MainTextTable().Clear();
  text::GlobalTextTable().Clear();
  client::data::ClearPathCache();
}

} // namespace
} // namespace qx::sample
