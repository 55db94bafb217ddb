/*
 * Checks how a screenshot path is built from an optional custom format and then filled with a time
 * and a counter. The tests chain BuildScreenshotPath, which picks folder and format, into
 * FormatScreenshotName, which replaces the conversions, and compare the result with paths joined
 * to the module folder. A table of formats then runs the acceptance check beside the path builder,
 * so each verdict is also seen in the path it leads to.
 */
#include "graphics/ScreenshotNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/DataFileHelpers.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

// Feeds the first four conversions with 3, 3, 14 and 5 in that order; the counter passed
// separately is the fifth value.
const ScreenshotTime kThirdOfMarch{3, 3, 14, 5};

TEST(ScreenshotNames, DefaultNameCarriesDateTimeAndCounterUnderTheExecutableFolder) {
  const std::string path = FormatScreenshotName(BuildScreenshotPath(nullptr), kThirdOfMarch, 0);
  EXPECT_EQ(path, ModulePathJoin("ScreenShot\\Screen(03_03-14_05)-0000.jpg"));
  EXPECT_EQ(FormatScreenshotName(BuildScreenshotPath(""), kThirdOfMarch, 9999),
            ModulePathJoin("ScreenShot\\Screen(03_03-14_05)-9999.jpg"));
}

TEST(ScreenshotNames, AcceptedCustomFormatStaysInTheScreenshotFolder) {
  // One conversion takes only the first value, so %04d prints 3 as 0003 and the counter 7 is never
  // reached.
  EXPECT_EQ(FormatScreenshotName(BuildScreenshotPath("Shot-%04d.jpg"), kThirdOfMarch, 7),
            ModulePathJoin("ScreenShot\\Shot-0003.jpg"))
      << "conversions are filled in order: the first is the month";
  // The five values land as 3, 3, 14, 05 and 0042, while %% consumes no value and prints a single
  // percent sign.
  EXPECT_EQ(FormatScreenshotName(BuildScreenshotPath("%d.%d %2d%% %02d-%04d.jpg"), kThirdOfMarch, 42),
            ModulePathJoin("ScreenShot\\3.3 14% 05-0042.jpg"));
}

// The executable may live in a folder whose name looks like a pattern; the
// shot must still land in its ScreenShot folder, not in a new one.
TEST(ScreenshotNames, OnlyTheFileNameIsFormatted) {
  // If the folder were formatted too, its %02d would take the first 3 and shift every later value
  // by one place.
  EXPECT_EQ(FormatScreenshotName("/games/pct%02d/ScreenShot/Screen(%02d_%02d-%02d_%02d)-%04d.jpg", kThirdOfMarch, 1),
            "/games/pct%02d/ScreenShot/Screen(03_03-14_05)-0001.jpg");
  // A doubled percent sign in the folder stays doubled, unlike one in the file name, and a
  // backslash ends the folder part just as a slash does.
  EXPECT_EQ(FormatScreenshotName("C:\\100%%\\ScreenShot\\Shot-%d.jpg", kThirdOfMarch, 1), "C:\\100%%\\ScreenShot\\Shot-3.jpg");
  EXPECT_EQ(FormatScreenshotName("%d-%04d.jpg", kThirdOfMarch, 2), "3-0003.jpg") << "a bare name is all file name";
}

struct FormatCase {
  std::string name;
  std::string format;
  bool accepted;
};

// GoogleTest finds this overload by argument lookup and prints the case name on failure; without
// it the parameter would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class ScreenshotFormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ScreenshotFormatCases, CheckAndFallback) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(IsAcceptedScreenshotFormat(c.format), c.accepted);
  const std::string used = BuildScreenshotPath(c.format.c_str());
  if (c.accepted) {
    // The path still holds the raw conversions here, because only FormatScreenshotName fills them
    // in.
    EXPECT_EQ(used, ModulePathJoin("ScreenShot\\" + c.format));
  } else {
    EXPECT_EQ(used, ModulePathJoin(kDefaultScreenshotFormat)) << "a refused format falls back to the default name";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ScreenshotFormatCases,
    ::testing::Values(FormatCase{"PlainNameWithoutConversions", "shot.jpg", true},
                      FormatCase{"AllFiveNumbers", "S%02d%02d%02d%02d-%04d.jpg", true},
                      FormatCase{"LiteralPercent", "100%%-%d.jpg", true},
                      FormatCase{"SixConversionsReadPastTheValues", "%d%d%d%d%d%d.jpg", false},
                      FormatCase{"StringConversion", "%s.jpg", false},
                      FormatCase{"WriteBackConversion", "%n.jpg", false},
                      FormatCase{"HexConversion", "%x.jpg", false},
                      FormatCase{"LongModifier", "%ld.jpg", false},
                      FormatCase{"HugeWidth", "%999d.jpg", false},
                      FormatCase{"StarWidth", "%*d.jpg", false},
                      FormatCase{"TrailingPercent", "shot%", false},
                      FormatCase{"ParentFolder", "..\\shot.jpg", false},
                      FormatCase{"DotsInsideName", "a..b.jpg", false},
                      FormatCase{"BackslashSeparator", "sub\\shot.jpg", false},
                      FormatCase{"SlashSeparator", "sub/shot.jpg", false},
                      FormatCase{"DriveLetter", "C:shot.jpg", false},
                      FormatCase{"AbsoluteUnixPath", "/tmp/shot.jpg", false},
                      FormatCase{"NetworkPath", "\\\\host\\shot.jpg", false},
                      FormatCase{"ControlByte", "shot\x01.jpg", false}),
    qx::test::CaseName());

}  // namespace
}  // namespace qx::client::graphics
