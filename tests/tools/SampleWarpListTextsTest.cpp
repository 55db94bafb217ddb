// The warp list's title, column headers and close bar, read from the
// sample's Portuguese text table through the numbers the window draws them
// by, are Portuguese words.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/LoadedSampleTextTables.h"
#include "text/GlobalText.h"

namespace qx::sample {
namespace {

TEST(SampleWarpListTexts, TheHeadersReadInPortuguese) {
  const LoadedSampleTextTables tables;
  const struct {
    int number;
    const char* shown;
  } cases[] = {
      {933, "Teleporte"},  // the title
      {2988, "Fav."},      // the star column
      {934, "Mapa"},       // the name column
      {936, "Zen"},        // the zen column
      {1002, "Fechar"},    // the close bar
  };
  for (const auto& c : cases) EXPECT_EQ(text::GetGlobalText(c.number), c.shown) << c.number;
}

}  // namespace
}  // namespace qx::sample
