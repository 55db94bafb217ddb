// The options window lists the sample's resolutions in the order of its
// file: a player reads them from the smallest screen to the largest, and a
// saved choice keeps naming the same size.
#include <gtest/gtest.h>

#include <string>

#include "app/ResolutionList.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {
namespace {

TEST(SampleResolutionsTest, TheFileListsItsScreensFromTheSmallestUpAndKeepsTheirIndices) {
  const std::string text = test::SampleResolutionsXmlText();
  const client::ResolutionTable table(text.data(), text.size());
  const auto& entries = table.Entries();
  ASSERT_GE(entries.size(), 2u) << text;
  for (size_t i = 1; i < entries.size(); ++i) {
    const long long before = 1LL * entries[i - 1].width * entries[i - 1].height;
    const long long after = 1LL * entries[i].width * entries[i].height;
    EXPECT_LT(before, after) << entries[i - 1].name << " is listed before " << entries[i].name;
  }
  // The Resolution preference is an index: each keeps the size it named.
  struct Case {
    int index;
    const char* name;
  } cases[] = {{0, "1024x768"}, {1, "800x600"}, {2, "1280x720"}};
  for (const Case& c : cases) EXPECT_EQ(table.FindByIndex(c.index).name, c.name) << c.index;
}

}  // namespace
}  // namespace qx::sample
