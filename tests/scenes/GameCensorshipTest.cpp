/*
 * Checks where the censorship marks stand in modes 0, 2 and 5, which textures they use and how
 * turning them on and off behaves. The marks are one shared object that loads its pictures at
 * first use, so the whole check runs in a child process through a death test. Failures there are
 * collected, printed to stderr and turned into the exit code, which the parent compares with 0.
 */
#include "scenes/winkit/GameCensorship.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/DataFileSystem.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/KitPictureWriter.h"

namespace qx::scenes {
namespace game_censorship_test {

struct MarkPlace {
  float left;
  float top;
};

void ExpectPlaces(const CGameCensorship& marks, const MarkPlace (&want)[kCensorshipMarkCount], const char* what) {
  for (int i = 0; i < kCensorshipMarkCount; ++i) {
    const CSprite& mark = marks.Mark(i);
    EXPECT_FLOAT_EQ(mark.Left(), want[i].left) << what << ", mark " << i;
    EXPECT_FLOAT_EQ(mark.Top(), want[i].top) << what << ", mark " << i;
    EXPECT_FLOAT_EQ(mark.Width(), 50.0f) << what << ", mark " << i;
    EXPECT_FLOAT_EQ(mark.Height(), 58.0f) << what << ", mark " << i;
  }
}

// The marks load their pictures when the process first uses them, and any
// window test that turns them off uses them: these checks run in a process
// of their own, so they are the first use whatever ran before.
void CheckTheMarksFromTheirFirstUse() {
  QX_REQUIRE_GL(gl);
  test::TempGameFolder folder;
  test::WriteTitlePictures(folder.Path());
  // The pictures are written and the cached paths dropped before the first Instance() call, since
  // that first use loads them.
  client::data::ClearPathCache();
  CGameCensorship& marks = CGameCensorship::Instance();
  EXPECT_EQ(&marks, &CGameCensorship::Instance());
  for (int i = 0; i < kCensorshipMarkCount; ++i) {
    EXPECT_EQ(marks.Mark(i).TextureIndex(), kCensorshipFirstTexture + i);
    EXPECT_TRUE(marks.Mark(i).IsShown());
  }

  marks.SetMode(0);
  // The marks are 50 wide and start 50 apart, so they touch without overlapping, from 550 up to
  // 750.
  const MarkPlace row[kCensorshipMarkCount] = {{550, 62}, {600, 62}, {650, 62}, {700, 62}, {750, 62}};
  ExpectPlaces(marks, row, "mode 0");

  marks.SetMode(2);
  EXPECT_EQ(marks.Mode(), 2);
  const MarkPlace top[kCensorshipMarkCount] = {{550, 62}, {600, 62}, {650, 0}, {700, 0}, {750, 0}};
  ExpectPlaces(marks, top, "mode 2 moves the age-18, fear and violence marks only");

  marks.SetMode(5);
  EXPECT_EQ(marks.Mode(), 5);
  // Comparing with the mode 2 places shows that 5 does not fall back to the row at 62.
  ExpectPlaces(marks, top, "mode 5");

  marks.SetVisible(1);
  EXPECT_TRUE(marks.Visible());
  EXPECT_LT(marks.ShownForMs(), 60000.0) << "turning the marks on restarts their timer";
  marks.SetVisible(0);
  EXPECT_FALSE(marks.Visible());
}

TEST(GameCensorshipTest, TheModesPlaceTheMarksAndAnUnknownModeIsKeptWithoutMovingThem) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  // The threadsafe style starts the test program afresh for the child; a plain fork would copy
  // marks already loaded in this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::testing::TestPartResultArray failures;
        {
          const ::testing::ScopedFakeTestPartResultReporter reporter(
              ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
          CheckTheMarksFromTheirFirstUse();
        }
        for (int i = 0; i < failures.size(); ++i) {
          const ::testing::TestPartResult& failure = failures.GetTestPartResult(i);
          // A failure may carry no file name, and %s needs a real string.
          std::fprintf(stderr, "%s:%d: %s\n", failure.file_name() ? failure.file_name() : "?", failure.line_number(),
                       failure.message());
        }
        std::fflush(nullptr);
        std::_Exit(failures.size() == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "")
      << "the checks failed in their own process (their lines are above)";
  // The flag is global, so later death tests get their former style back.
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace game_censorship_test
}  // namespace qx::scenes
