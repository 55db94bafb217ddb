// The free parts of a drawer's place beside the windows over it: they cover
// every unit of the place no window covers, none twice and none under a
// window; a line of text beside a window stays in one part; with no window
// over the place it is drawn once, as it is.
#include "ui/ClearOfWindowsDrawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/NewUISystem.h"

namespace qx::ui {
namespace clear_of_windows_drawing_test {

bool Inside(const text::LayoutRect& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

TEST(ClearOfWindowsDrawingTest, TheFreePartsCoverWhatNoWindowCoversOnceAndNothingElse) {
  const text::LayoutRect bar{100, 4, 440, 60};
  const struct {
    const char* why;
    std::vector<text::LayoutRect> windows;
    size_t parts;  // how many parts
  } cases[] = {
      {"no window", {}, 1},
      {"a window beside it", {{0, 0, 100, 300}}, 1},
      {"a window over its left end, as the help page", {{4, 2, 360, 300}}, 1},
      {"a window over its middle", {{250, 30, 50, 10}}, 4},
      {"a window over its right end and one over its top left", {{500, 37, 200, 96}, {2, 2, 188, 15}}, 3},
      {"a window over all of it", {{0, 0, 800, 600}}, 0},
      {"two windows over one another", {{200, 0, 100, 100}, {250, 0, 100, 100}}, 2},
  };
  for (const auto& c : cases) {
    const std::vector<text::LayoutRect> parts = FreePartsOf(bar, c.windows);
    EXPECT_EQ(parts.size(), c.parts) << c.why;
    for (int y = bar.y; y < bar.y + bar.height; ++y)
      for (int x = bar.x; x < bar.x + bar.width; ++x) {
        bool covered = false;
        for (const text::LayoutRect& w : c.windows) covered = covered || Inside(w, x, y);
        int drawn = 0;
        for (const text::LayoutRect& p : parts) drawn += Inside(p, x, y) ? 1 : 0;
        ASSERT_EQ(drawn, covered ? 0 : 1) << c.why << ": the unit at " << x << "," << y;
      }
    for (const text::LayoutRect& p : parts) {
      EXPECT_GT(p.width, 0) << c.why;
      EXPECT_GT(p.height, 0) << c.why;
    }
  }
  // The life text of the bar (its middle row) beside the help page lies in one part, whole.
  const std::vector<text::LayoutRect> beside = FreePartsOf(bar, {{4, 2, 360, 300}});
  ASSERT_EQ(beside.size(), 1u);
  EXPECT_EQ(beside[0].y, bar.y);
  EXPECT_EQ(beside[0].height, bar.height);
  EXPECT_TRUE(FreePartsOf({0, 0, 0, 10}, {}).empty()) << "an empty place has no part";
}

TEST(ClearOfWindowsDrawingTest, WithNoWindowOverItsPlaceADrawerDrawsOnceAsItIs) {
  CNewUISystem::Destroy();
  int draws = 0;
  const std::vector<text::LayoutRect> drawn = DrawClearOfWindows("boss bar", {100, 4, 440, 60}, [&] { ++draws; });
  EXPECT_EQ(draws, 1);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].x, 100);
  EXPECT_EQ(drawn[0].width, 440);
}

}  // namespace clear_of_windows_drawing_test
}  // namespace qx::ui
