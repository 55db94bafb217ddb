/*
 * Checks the interface fonts from the arithmetic of their heights to the widths of drawn captions.
 * The height tests call ComputeUiFontSizes alone; the set-up tests write a config and font files
 * into a temporary game folder, call LoadFontConfig or RegisterFontFiles, and read the global
 * fonts, the registry and the log. The last tests create single fonts and measure the faces that
 * stand in for the Windows ones. Registered faces, global fonts, the UI scale and the path cache
 * are shared by the process, so a test has to reset them before it relies on them. Real font files
 * of the system are needed, and a test fails, not skips, when its own are absent.
 */
#include "app/UiFonts.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/FontHandle.h"
#include "app/FontRegistry.h"
#include "app/IniFile.h"
#include "app/ResolutionList.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "tools/writers/FontFaceNamer.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "text/GlobalRenderText.h"
#include "text/TextFontSettings.h"

namespace qx::client {
namespace {

constexpr char kSystemSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char kLiberationSans[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

bool HaveFile(const char* path) {
  // With an error code the check returns false for a path that cannot be read, where the other
  // overload would throw.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}
bool HaveSystemSans() { return HaveFile(kSystemSans) && HaveFile(kLiberationSans); }

// ---- Heights ------------------------------------------------------------------

struct SizeCase {
  std::string name;
  // Both structs are filled by position from the table below, so changing the order of their
  // fields would shift the numbers without an error.
  UiFontSizeInputs inputs;
  UiFontSizes expected;
};

class UiFontSizesTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(UiFontSizesTest, HeightsFollowTheKeysAndTheScale) {
  const SizeCase& c = GetParam();
  const UiFontSizes got = ComputeUiFontSizes(c.inputs);
  // The user size is limited before it is used: 0 means the default 22, 40 becomes 31 and 5
  // becomes 13.
  EXPECT_EQ(got.baseSize, c.expected.baseSize);
  // Sizes are meant for scale 1.6 and shrink with it: 22 * 1.0 / 1.6 = 13.75, which rounds to 14.
  // A scale of 0.01 counts as 0.1 and would give 1.4, but the height stops at 9.
  EXPECT_EQ(got.basePx, c.expected.basePx);
  // A MinPx of 30 is cut to 24. A MinPx of 0 does not switch the lower limit off: it is still 12
  // at scale 1.0 and 10 at scale 0.8.
  EXPECT_EQ(got.minPx, c.expected.minPx);
  // One less than the base, plus the bonus, then scaled, rounded and lifted to minPx. Base 22 at
  // scale 1.0 gives 21 / 1.6 = 13.1, so 13, which a minPx of 14 raises to 14; at scale 0.8 the
  // 10.5 rounds up to 11.
  EXPECT_EQ(got.normal, c.expected.normal);
  // Doubled before scaling, not after: 42 / 1.6 = 26.25 gives 26, where twice the lifted normal
  // height would be 28. The bonus counts once, so a bonus of 2 makes 44 out of 42.
  EXPECT_EQ(got.large, c.expected.large);
  // FixFontSize 0 follows the normal height. Another value is scaled by itself with its own lower
  // limit: 16 stays 16 at scale 1.6, and 8 at scale 1.0 gives 5, which is raised to 9.
  EXPECT_EQ(got.fixed, c.expected.fixed);
  // A percentage of the normal height, held between 30 and 200: 50% of 21 is 10.5 and gives 11,
  // 500 counts as 200 and gives 42, and 10 counts as 30, whose 6.3 is raised to 8.
  EXPECT_EQ(got.tooltip, c.expected.tooltip);
}

// inputs: user size, scale, bonus, MinPx, FixFontSize, TooltipScale
// expected: base size, basePx, minPx, normal, large, fixed, tooltip
INSTANTIATE_TEST_SUITE_P(
    Table, UiFontSizesTest,
    ::testing::Values(
        SizeCase{"UnsetUserSizeIsBase22AtScale16", {0, 1.6f, 0, 14, 0, 100}, {22, 22, 14, 21, 42, 21, 21}},
        SizeCase{"UserSize40IsUsedAs31", {40, 1.6f, 0, 14, 0, 100}, {31, 31, 14, 30, 60, 30, 30}},
        SizeCase{"UserSize5IsUsedAs13AndMinPxHolds", {5, 1.6f, 0, 14, 0, 100}, {13, 13, 14, 14, 24, 14, 14}},
        SizeCase{"ScaleOneLiftsNormalToMinPx", {0, 1.0f, 0, 14, 0, 100}, {22, 14, 14, 14, 26, 14, 14}},
        SizeCase{"TinyScaleCountsAsOneTenth", {0, 0.01f, 0, 14, 0, 100}, {22, 9, 14, 14, 14, 14, 14}},
        SizeCase{"MinPxAbove24IsCut", {0, 1.6f, 0, 30, 0, 100}, {22, 22, 24, 24, 42, 24, 24}},
        SizeCase{"MinPxZeroStillKeepsTwelveAtScaleOne", {0, 1.0f, 0, 0, 0, 100}, {22, 14, 12, 13, 26, 13, 13}},
        SizeCase{"HalfPixelRoundsUp", {0, 0.8f, 0, 0, 0, 100}, {22, 11, 10, 11, 21, 11, 11}},
        SizeCase{"SizeBonusRaisesNormalAndLarge", {0, 1.6f, 2, 14, 0, 100}, {22, 22, 14, 23, 44, 23, 23}},
        SizeCase{"FixFontSizeScalesOnItsOwn", {0, 1.6f, 0, 14, 16, 100}, {22, 22, 14, 21, 42, 16, 21}},
        SizeCase{"SmallFixFontSizeKeepsNine", {0, 1.0f, 0, 14, 8, 100}, {22, 14, 14, 14, 26, 9, 14}},
        SizeCase{"TooltipScale10CountsAs30", {0, 1.6f, 0, 14, 0, 10}, {22, 22, 14, 21, 42, 21, 8}},
        SizeCase{"TooltipScale500CountsAs200", {0, 1.6f, 0, 14, 0, 500}, {22, 22, 14, 21, 42, 21, 42}},
        SizeCase{"TooltipScale50RoundsTheHalf", {0, 1.6f, 0, 14, 0, 50}, {22, 22, 14, 21, 42, 21, 11}}),
    test::CaseName());

// The panels' big titles ("Configurações" of the options panel) keep the
// default size's large height when the player picks a smaller text size,
// and grow with a larger one.
TEST(UiFontTitleTest, TheTitleNeverFallsBelowTheDefaultSizesLargeHeight) {
  // User size 16 at scale 1.0 gives a large height of 30 / 1.6 = 18.75, so 19, while the title
  // keeps the default's 42 / 1.6, so 26. Size 31 gives 60 / 1.6 = 37.5, so 38, and there the title
  // follows the large height.
  const struct {
    const char* name;
    int userSize;
    float scale;
    int large, title;
  } cases[] = {
      {"the default size", 0, 1.0f, 26, 26},
      {"size 16: smaller texts, the same title", 16, 1.0f, 19, 26},
      {"size 16 at scale 1.6", 16, 1.6f, 30, 42},
      {"size 31: a larger title", 31, 1.0f, 38, 38},
  };
  for (const auto& c : cases) {
    UiFontSizeInputs in;
    in.userFontSize = c.userSize;
    in.scale = c.scale;
    const UiFontSizes got = ComputeUiFontSizes(in);
    EXPECT_EQ(got.large, c.large) << c.name;
    EXPECT_EQ(got.title, c.title) << c.name;
  }
}

// ---- Set-up over a game folder ------------------------------------------------

class FontSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedScale_ = UiScaleY;
    // At 1.6 the sizes are not scaled, so the expected heights can be read straight from the keys:
    // base 22 gives 22 pixels.
    UiScaleY = 1.6f;
    // Fonts, registered files and text settings outlive a test. Left in place, they could answer a
    // name that this test's folder does not hold, or keep a load from building fonts.
    ResetUiFonts();
    ForgetRegisteredFontFiles();
    text::ResetTextFontSettings();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  void TearDown() override {
    ClientLogClose();
    ResetUiFonts();
    ForgetRegisteredFontFiles();
    text::ResetTextFontSettings();
    UiScaleY = savedScale_;
  }

  void WriteConfig(const test::IniWriter& ini) {
    folder_.WriteText("Data/Custom/config.ini", ini.Text());
    // Paths already looked up are cached, so a file written later needs this to be found.
    data::ClearPathCache();
  }
  void CopySystemSans(const std::string& name) { CopySystemFont(kSystemSans, name); }
  void CopySystemFont(const char* path, const std::string& name) {
    std::filesystem::create_directories(folder_.PathOf("Data/Font"));
    // The target name may differ from the face's own name, which several tests rely on. The copy
    // throws if the target exists, so a name can be used once in a test.
    std::filesystem::copy_file(path, folder_.PathOf("Data/Font/" + name));
    data::ClearPathCache();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  std::string Config() const { return folder_.ReadText("Data/Custom/config.ini"); }

  test::TempGameFolder folder_;
  ResolutionInfo entry_;
  float savedScale_ = 0.0f;
};

TEST_F(FontSetupTest, FreshConfigGetsItsDefaultsWrittenAndTheEntryTheFontSize) {
  test::IniWriter ini;
  ini.Section("FPS").Key("Limit", 60);
  WriteConfig(ini);
  LoadFontConfig(12, "Tahoma", entry_);
  // The fallback of -1 is neither of the expected values, so a key that was not written cannot
  // pass for one that was.
  EXPECT_EQ(clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FONT", "UserFontSize", -1), 0);
  EXPECT_EQ(clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FONT", "Defaults", -1), 1);
  // The size passed in is stored in the resolution entry and has no part in the heights: the base
  // stays 22, not 12.
  EXPECT_EQ(entry_.fontSize, 12);
  EXPECT_EQ(UiBaseFontPx, 22);
}

TEST_F(FontSetupTest, ExistingDefaultsAreNotRewritten) {
  test::IniWriter ini;
  ini.Section("FONT").Key("Defaults", 1).Key("UserFontSize", 40);
  WriteConfig(ini);
  LoadFontConfig(0, "Tahoma", entry_);
  // The file keeps the player's 40 although the heights use 31: the limit is applied on reading
  // and not written back.
  EXPECT_EQ(clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FONT", "UserFontSize", -1), 40);
  EXPECT_EQ(UiBaseFontPx, 31);
}

TEST_F(FontSetupTest, SameHeightsTwiceDoNotRecreateTheFontsUnlessForced) {
  // These counters run on for the whole process, so the test compares differences, not absolute
  // values.
  const int generation = FontGeneration;
  const int resets = text::GlobalRenderText::GetInstance().ResetCount();
  const int clears = text::FontFaceCacheClears();
  LoadFontConfig(0, "Tahoma", entry_);
  // A different size for the entry but the same heights, so this second load must not create the
  // fonts again.
  LoadFontConfig(5, "Tahoma", entry_);
  EXPECT_EQ(FontGeneration, generation + 1);
  EXPECT_EQ(entry_.fontSize, 5) << "the font size is stored even when nothing is re-created";
  EXPECT_EQ(text::GlobalRenderText::GetInstance().ResetCount(), resets + 1);
  EXPECT_EQ(text::FontFaceCacheClears(), clears + 1);

  // The heights are still the same here; the flag alone causes the rebuild, and the load clears it
  // so that it works once.
  UiFontForceReload = true;
  LoadFontConfig(5, "Tahoma", entry_);
  EXPECT_EQ(FontGeneration, generation + 2);
  EXPECT_FALSE(UiFontForceReload);

  UiScaleY = 1.0f;
  LoadFontConfig(5, "Tahoma", entry_);
  EXPECT_EQ(FontGeneration, generation + 3) << "a new scale changes the heights";
  EXPECT_EQ(UiBaseFontPx, 14);
}

TEST_F(FontSetupTest, FaceFromTheFontFolderBacksEveryFont) {
  if (!HaveSystemSans()) GTEST_FAIL() << kSystemSans << " is not installed";
  CopySystemSans("DejaVuSans.ttf");
  test::IniWriter ini;
  // The name is in lower case while the face calls itself "DejaVu Sans": families match in any
  // case. The bonus is fixed at 0 so that the normal height is 22 - 1 = 21.
  ini.Section("FONT").Key("Defaults", 1).Key("FontName", "dejavu sans").Key("SizeBonus", 0);
  WriteConfig(ini);
  LoadFontConfig(0, "Tahoma", entry_);

  ASSERT_NE(UiFontNormal, nullptr);
  ASSERT_NE(UiFontBold, nullptr);
  ASSERT_NE(UiFontLargeBold, nullptr);
  ASSERT_NE(UiFontFixed, nullptr);
  ASSERT_NE(UiFontTooltip, nullptr);
  ASSERT_NE(UiFontTooltipBold, nullptr);
  // Shows that the copy in the game folder was taken and not the system's file of the same face.
  EXPECT_NE(UiFontNormal->path.find("Data/Font/DejaVuSans.ttf"), std::string::npos);
  EXPECT_EQ(UiFontNormal->height, 21);
  EXPECT_EQ(UiFontNormal->weight, 400);
  EXPECT_EQ(UiFontBold->weight, 700);
  EXPECT_EQ(UiFontLargeBold->height, 42);
  const std::string log = Log();
  EXPECT_NE(log.find("[FONTS] DejaVuSans.ttf: registrada\r\n"), std::string::npos);
  // This text belongs to the line written when a face is not found, so the face was resolved
  // without a fallback.
  EXPECT_EQ(log.find("nao disponivel"), std::string::npos);
  EXPECT_NE(log.find("[FREETYPE] fontes globais: 'dejavu sans' normal/negrito=21 grande=42 fixa=21 (base 22, bonus 0)"),
            std::string::npos);
}

// The heights the interface asks for are cells, and a face fills its cell
// with an em of its own: the log says the em the text is drawn at, smaller
// in the game folder's Arial Unicode MS (a cell of 1.34 em) than in Arial
// (1.12 em) at the same heights (UI scale 1, as at 800 x 600).
TEST_F(FontSetupTest, TheLogSaysTheEmTheGlobalFontsAreDrawnAt) {
  ASSERT_TRUE(test::WriteInterfaceFaces(folder_.Path())) << "fonts-liberation2 or fonts-wine is not installed";
  struct Row {
    const char* face;
    const char* line;
  };
  const Row rows[] = {
      {"Arial Unicode MS", "[FREETYPE] the global fonts draw at em normal/bold=10 large=21 fixed=10 tooltip=10 (the "
                           "heights above are cells of 'Arial Unicode MS')\r\n"},
      {"Arial", "[FREETYPE] the global fonts draw at em normal/bold=13 large=25 fixed=13 tooltip=13 (the heights above "
                "are cells of 'Arial')\r\n"},
  };
  UiScaleY = 1.0f;
  for (const Row& row : rows) {
    // Both rows lead to the same heights, and a load with unchanged heights does not create the
    // fonts again; without the reset the second face would never be used.
    ResetUiFonts();
    text::ResetTextFontSettings();
    // With a bonus of 2 at scale 1.0 the normal height is 23 / 1.6 = 14.4, so 14, and the large
    // one 44 / 1.6 = 27.5, so 28.
    WriteConfig(test::IniWriter().Section("FONT").Key("Defaults", 1).Key("FontName", row.face).Key("SizeBonus", 2));
    LoadFontConfig(0, "Tahoma", entry_);
    const std::string log = Log();
    EXPECT_NE(log.find("[FREETYPE] fontes globais: '" + std::string(row.face) +
                       "' normal/negrito=14 grande=28 fixa=14 (base 14, bonus 2)"),
              std::string::npos)
        << log;
    // The em is the cell height divided by the face's cell in ems. For Arial Unicode MS, 14 / 1.34
    // = 10.4 gives 10 and 28 / 1.34 = 20.9 gives 21; for Arial, 14 / 1.12 = 12.5 gives 13 and 28 /
    // 1.12 gives 25.
    EXPECT_NE(log.find(row.line), std::string::npos) << log;
  }
}

// The same face copied under the interface's other names still resolves
// every family: only the log tells which face file the folder lacks.
TEST_F(FontSetupTest, AFaceFileMissingFromTheFontFolderIsNamedInTheLog) {
  if (!HaveSystemSans()) GTEST_FAIL() << kSystemSans << " is not installed";
  CopySystemSans("pt root ui_regular.otf");
  CopySystemSans("dejavusans-bold.ttf");
  CopySystemSans("DejaVuSansMono.ttf");
  LoadFontConfig(0, "Tahoma", entry_);
  const std::string log = Log();
  // The check goes by file name: the same face lies there under three other names, and
  // DejaVuSans.ttf still counts as missing.
  EXPECT_NE(log.find("[FONTS] Data\\Font\\DejaVuSans.ttf is missing from the game folder"), std::string::npos) << log;
  EXPECT_EQ(log.find("DejaVuSans-Bold.ttf is missing"), std::string::npos) << "names are matched in any case";
  EXPECT_EQ(log.find("DejaVuSansMono.ttf is missing"), std::string::npos);
}

TEST_F(FontSetupTest, SystemFontNamesAreServedByTheFontFolder) {
  if (!HaveSystemSans()) GTEST_FAIL() << kSystemSans << " is not installed";
  // The file holds Liberation Sans inside, so the requested family can be found only through the
  // name the file was given.
  CopySystemFont(kLiberationSans, "arial unicode ms.ttf");
  LoadFontConfig(0, "Tahoma", entry_);
  ASSERT_NE(UiFontNormal, nullptr);
  // The font carries the name it was asked for, not the family stored in the file.
  EXPECT_EQ(UiFontNormal->face, "Arial Unicode MS");
  EXPECT_NE(UiFontNormal->path.find("Data/Font/"), std::string::npos);
  EXPECT_EQ(Log().find("nao disponivel"), std::string::npos);
}

TEST_F(FontSetupTest, UnknownFaceFallsBackToArialWithALogLine) {
  if (!HaveSystemSans()) GTEST_FAIL() << kSystemSans << " is not installed";
  CopySystemFont(kLiberationSans, "arial unicode ms.ttf");
  test::IniWriter ini;
  ini.Section("FONT").Key("Defaults", 1).Key("FontName", "No Such Face");
  WriteConfig(ini);
  LoadFontConfig(0, "Tahoma", entry_);
  // The line names both sides: the face that was asked for and the family stored in the file that
  // would have answered. The fonts are then made as Arial.
  EXPECT_NE(Log().find("[FREETYPE] fonte 'No Such Face' nao disponivel (Windows escolheu 'Liberation Sans'): "
                       "usando Arial\r\n"),
            std::string::npos);
  ASSERT_NE(UiFontNormal, nullptr);
  EXPECT_EQ(UiFontNormal->face, "Arial");
}

TEST_F(FontSetupTest, FontMissingFromTheGameIsLoggedOnceWithWhatStandsIn) {
  if (!HaveSystemSans()) GTEST_FAIL() << kSystemSans << " is not installed";
  LoadFontConfig(0, "Tahoma", entry_);
  ASSERT_NE(UiFontNormal, nullptr);
  // The text font's default family, which no game folder of the tests holds.
  const std::string line =
      std::string("[FONTS] 'Arial Unicode MS' is not among the game's fonts (Data\\Font); drawn with ") + kLiberationSans +
      " instead\r\n";
  const std::string log = Log();
  // The second search begins just past the first hit and uses a shorter text, so it would also
  // catch a line for this family with another ending. Several global fonts share the family, yet
  // one line is written.
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("[FONTS] 'Arial Unicode MS'", first + 1), std::string::npos) << "one line for the family";
}

// The faces the game folder ships for the interface answer the names the
// interface asks for, each from its own file, a bold face by its full name
// too, with no stand-in and no log line; Arial Unicode MS keeps the cell its
// texts were laid out for.
TEST_F(FontSetupTest, TheInterfaceFacesOfTheGameFolderAnswerTheirNames) {
  if (!HaveSystemSans() || !HaveFile("/usr/share/wine/fonts/tahomabd.ttf")) GTEST_FAIL() << "system faces missing";
  ASSERT_TRUE(test::WriteInterfaceFaces(folder_.Path()));
  // The faces were written to the folder without the fixture's copy helpers, which clear the cache
  // themselves.
  data::ClearPathCache();
  RegisterFontFiles();
  // The bold file answers its full name as well as the family at weight 700, and a lower-case name
  // finds the regular one.
  const struct {
    const char* family;
    int weight;
    const char* file;
  } cases[] = {
      {"PT Root UI Bold", 900, "pt root ui_bold.otf"}, {"PT Root UI", 700, "pt root ui_bold.otf"},
      {"pt root ui", 400, "pt root ui_regular.otf"},   {"Arial Unicode MS", 400, "arial unicode ms.ttf"},
      {"Arial Unicode MS", 700, "arial unicode ms bold.ttf"}, {"Heiti SC", 400, "heiti sc_medium.ttf"},
      {"Tahoma", 700, "tahomabd.ttf"},
  };
  for (const auto& c : cases) {
    ResolvedFace face;
    ASSERT_TRUE(FontRegistry::Instance().Resolve(c.family, c.weight, face)) << c.family;
    // Compares the file name alone, since the folder in front of it is a temporary one.
    EXPECT_EQ(std::filesystem::path(face.path).filename(), c.file) << c.family << " " << c.weight;
  }
  ResolvedFace arial;
  ASSERT_TRUE(FontRegistry::Instance().Resolve("Arial Unicode MS", 400, arial));
  // The cell as a part of the em: 2189 above and 555 below the baseline make 2744 / 2048 = 1.34
  // em.
  EXPECT_NEAR(arial.cell.ascent, 2189.0 / 2048.0, 1e-9);
  EXPECT_NEAR(arial.cell.descent, 555.0 / 2048.0, 1e-9);
  const std::string log = Log();
  EXPECT_EQ(log.find("is not among the game's fonts"), std::string::npos) << log;
  EXPECT_EQ(log.find("has no"), std::string::npos) << log;
}

// A family whose regular file is gone but whose bold one is there draws its
// normal text bold: the log says which face stands in, once.
TEST_F(FontSetupTest, AFamilyLeftWithOnlyItsBoldFaceIsLoggedOnce) {
  const std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  if (!std::filesystem::exists(bold)) GTEST_FAIL() << bold << " is not installed";
  // Only the bold file goes into the folder, so a request for weight 400 finds the family but not
  // the weight.
  std::filesystem::create_directories(folder_.PathOf("Data/Font"));
  std::filesystem::copy_file(bold, folder_.PathOf("Data/Font/DejaVuSans-Bold.ttf"));
  data::ClearPathCache();
  test::IniWriter ini;
  ini.Section("FONT").Key("Defaults", 1).Key("FontName", "dejavu sans");
  WriteConfig(ini);
  LoadFontConfig(0, "Tahoma", entry_);
  ASSERT_NE(UiFontNormal, nullptr);
  EXPECT_NE(UiFontNormal->path.find("DejaVuSans-Bold.ttf"), std::string::npos);
  const std::string log = Log();
  const std::string line = "[FONTS] 'dejavu sans' has no regular face among the game's fonts (Data\\Font); drawn with ";
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  // The search starts at the line found above, because the path between the two texts depends on
  // the temporary folder.
  EXPECT_NE(log.find("DejaVuSans-Bold.ttf instead\r\n", first), std::string::npos) << log;
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "once for the family and weight";
}

TEST_F(FontSetupTest, EmptyFaceNameTakesTheCallersDefault) {
  if (!HaveSystemSans()) GTEST_FAIL() << kSystemSans << " is not installed";
  test::IniWriter ini;
  ini.Section("FONT").Key("Defaults", 1).Key("FontName", "");
  WriteConfig(ini);
  LoadFontConfig(0, "Tahoma", entry_);
  ASSERT_NE(UiFontNormal, nullptr);
  // The name comes from the second argument of LoadFontConfig. When the key is absent, the default
  // family is Arial Unicode MS instead.
  EXPECT_EQ(UiFontNormal->face, "Tahoma");
}

TEST_F(FontSetupTest, BrokenFontFileIsLoggedAndSkipped) {
  if (!HaveSystemSans()) GTEST_FAIL() << kSystemSans << " is not installed";
  // A valid face under an .otf name, so the order of registration can be checked by extension.
  CopySystemSans("Sans.otf");
  folder_.WriteText("Data/Font/Broken.ttf", "not a font");
  folder_.WriteText("Data/Font/readme.txt", "fonts of the game");
  data::ClearPathCache();
  RegisterFontFiles();
  const std::string log = Log();
  const std::size_t broken = log.find("[FONTS] Broken.ttf: FALHOU\r\n");
  const std::size_t otf = log.find("[FONTS] Sans.otf: registrada\r\n");
  ASSERT_NE(broken, std::string::npos);
  ASSERT_NE(otf, std::string::npos);
  EXPECT_LT(broken, otf) << ".ttf files are registered before .otf files";
  EXPECT_EQ(log.find("readme"), std::string::npos);
  // The broken file gets its log line but no entry in the registry, and readme.txt gets neither.
  ASSERT_EQ(FontRegistry::Instance().Faces().size(), 1u);
  // The family is read from inside the font, not from the file name "Sans".
  EXPECT_EQ(FontRegistry::Instance().Faces()[0].family, "DejaVu Sans");

  folder_.WriteText("Data/Font/Late.ttf", "x");
  // Registration has already been done, so this call adds nothing; ForgetRegisteredFontFiles is
  // what opens it again.
  RegisterFontFiles();
  EXPECT_EQ(Log().find("Late.ttf"), std::string::npos) << "files are registered once per process";
}

TEST_F(FontSetupTest, EmptyOrMissingFontFolderRegistersAndLogsNothing) {
  // The temporary folder has no Data/Font at this point. That is no error and must leave no line
  // behind.
  RegisterFontFiles();
  EXPECT_TRUE(FontRegistry::Instance().Faces().empty());
  EXPECT_EQ(Log().find("[FONTS]"), std::string::npos);
}

TEST_F(FontSetupTest, WindowContextReloadGoesThroughTheFontSetup) {
  // Connects the window context to the font set-up, so that ReloadFonts builds the fonts without
  // knowing about them.
  InstallUiFontSetup();
  const int generation = FontGeneration;
  GetClientWindowContext().ReloadFonts(7);
  EXPECT_EQ(FontGeneration, generation + 1);
  // The reloader is static and would stay connected for later tests.
  ClientWindowContext::SetFontReloader(nullptr);
}

// The Tooltips setting rebuilds the set while labels, boxes and the text
// renderer still hold the fonts they were given: every held font must stay
// the same role at its own size, with nothing freed under the holder.
TEST_F(FontSetupTest, FontsHeldAcrossARebuildKeepTheirRoleAndSize) {
  if (!HaveSystemSans()) GTEST_FAIL() << kSystemSans << " is not installed";
  CopySystemSans("DejaVuSans.ttf");
  test::IniWriter ini;
  ini.Section("FONT").Key("Defaults", 1).Key("FontName", "dejavu sans").Key("SizeBonus", 0).Key("TooltipScale", 100);
  WriteConfig(ini);
  LoadFontConfig(0, "Tahoma", entry_);

  struct Held {
    const char* role;
    // The address of the global pointer, read again after the rebuild; the next field keeps the
    // font as a holder got it before.
    UiFont** global;
    const UiFont* font;
    int height;
    int weight;
  };
  // Heights after the rebuild: the tooltip pair at 60% of the normal 21.
  std::vector<Held> held = {{"normal", &UiFontNormal, UiFontNormal, 21, 400},
                            {"bold", &UiFontBold, UiFontBold, 21, 700},
                            {"large bold", &UiFontLargeBold, UiFontLargeBold, 42, 700},
                            {"fixed", &UiFontFixed, UiFontFixed, 21, 400},
                            {"tooltip", &UiFontTooltip, UiFontTooltip, 13, 400},
                            {"tooltip bold", &UiFontTooltipBold, UiFontTooltipBold, 13, 700}};
  for (const Held& h : held) {
    ASSERT_NE(h.font, nullptr) << h.role;
    FontTextMetrics metrics;
    // Asking for the metrics loads the face, so the rebuild meets fonts that are really in use and
    // has an old size to replace.
    ASSERT_TRUE(GetFontTextMetrics(h.font, metrics)) << h.role << " is loaded before the rebuild";
  }

  // What the options window's slider does.
  clientconfig::SetCustomConfigInt("FONT", "TooltipScale", 60);
  const int generation = FontGeneration;
  LoadFontConfig(0, "Tahoma", entry_);
  ASSERT_EQ(FontGeneration, generation + 1) << "the tooltip height changed, so the set was rebuilt";

  for (const Held& h : held) {
    // The rebuild changes the font objects in place. If it made new ones, the global pointers
    // would differ from those held by labels and boxes.
    EXPECT_EQ(*h.global, h.font) << h.role << ": the holder's font is still the global one";
    EXPECT_EQ(h.font->height, h.height) << h.role;
    EXPECT_EQ(h.font->weight, h.weight) << h.role;
    EXPECT_EQ(GetFontFaceName(h.font), u"DejaVu Sans") << h.role;
    FontTextMetrics metrics;
    ASSERT_TRUE(GetFontTextMetrics(h.font, metrics)) << h.role;
    // The height field alone could be right while the old face is still loaded; the metrics come
    // from the face itself.
    EXPECT_EQ(metrics.height, h.height) << h.role << ": the face was loaded again at the new size";
  }

  // Clears the global pointers but leaves the objects to those who still hold them, so using a
  // held font fails cleanly instead of reading freed memory.
  DeleteUiFonts();
  EXPECT_EQ(UiFontNormal, nullptr);
  EXPECT_EQ(GetFontFaceName(held[0].font), u"") << "a font kept past the shutdown is empty, not freed";
  FontTextMetrics metrics;
  EXPECT_FALSE(GetFontTextMetrics(held[0].font, metrics));
}

// ---- Stand-in widths -------------------------------------------------------------

// The interface's boxes were sized for the Windows faces: a stand-in must
// give each letter the advance the face it replaces gives, or captions
// overflow ("Lista de servidores" out of its button). Advances in thousandths
// of the em, the published metrics that Arial shares with Helvetica.
constexpr char kSampleCaption[] = "Lista de servidores";
// Has to hold every character of the sample caption, since the test looks them up with at(), which
// throws for a missing one.
const std::map<char, int> kArialAdvances = {{'L', 556}, {'i', 222}, {'s', 500}, {'t', 278}, {'a', 556}, {' ', 278},
                                            {'d', 556}, {'e', 556}, {'r', 333}, {'v', 500}, {'o', 556}};
const std::map<char, int> kArialBoldAdvances = {{'L', 611}, {'i', 278}, {'s', 556}, {'t', 333}, {'a', 556}, {' ', 278},
                                                {'d', 611}, {'e', 556}, {'r', 389}, {'v', 556}, {'o', 611}};

// Each letter's advance in thousandths of the em, as the face file gives it.
std::vector<double> CaptionAdvances(const std::string& path, long faceIndex) {
  std::vector<double> advances;
  FT_Library library = nullptr;
  // A failure anywhere in this function gives an empty or short list, which the caller notices by
  // comparing its length with the caption's.
  if (FT_Init_FreeType(&library) != 0) return advances;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), faceIndex, &face) == 0) {
    for (const char* c = kSampleCaption; *c != 0; ++c) {
      // Unscaled loading returns advances in the font's own units, independent of any pixel size.
      if (FT_Load_Char(face, static_cast<unsigned char>(*c), FT_LOAD_NO_SCALE) != 0) break;
      // Dividing by the units per em makes faces with different grids comparable: 1139 units of a
      // 2048-unit em are 556.2 thousandths.
      advances.push_back(static_cast<double>(face->glyph->advance.x) * 1000.0 / face->units_per_EM);
    }
    // The face belongs to the library, so it is released first.
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return advances;
}

struct StandInCase {
  std::string name;
  std::string face;
  int weight;
  const char* standInFile;              // the metric-compatible face that must back it
  const std::map<char, int>* advances;  // null: every letter 600 (a fixed face)
};

class StandInWidthsTest : public ::testing::TestWithParam<StandInCase> {
 protected:
  void SetUp() override { ForgetRegisteredFontFiles(); }
  void TearDown() override { ForgetRegisteredFontFiles(); }
};

TEST_P(StandInWidthsTest, TheSampleCaptionKeepsTheWidthsOfTheFaceItWasLaidOutFor) {
  const StandInCase& c = GetParam();
  if (!HaveFile(c.standInFile)) GTEST_FAIL() << c.standInFile << " is not installed";
  // The height of 16 does not affect the result, because the widths are compared in parts of the
  // em. The pointer takes over the font that CreateUiFont returns.
  std::unique_ptr<UiFont> font(CreateUiFont(c.face, 16, c.weight));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->path, c.standInFile) << c.face << " must stand in as its metric-compatible face";
  const std::vector<double> advances = CaptionAdvances(font->path, font->faceIndex);
  // Stops before the loop if a letter could not be loaded, so no width is compared with the wrong
  // letter or left unchecked.
  ASSERT_EQ(advances.size(), std::strlen(kSampleCaption)) << font->path;
  for (size_t i = 0; i < advances.size(); ++i) {
    const int expected = c.advances != nullptr ? c.advances->at(kSampleCaption[i]) : 600;
    // One thousandth of tolerance covers the rounding in the tables, such as 556 for 556.2.
    EXPECT_NEAR(advances[i], expected, 1.0) << "'" << kSampleCaption[i] << "' of " << font->path;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StandInWidthsTest,
    ::testing::Values(
        StandInCase{"ArialIsLiberationSans", "Arial", 400, kLiberationSans, &kArialAdvances},
        StandInCase{"ArialUnicodeMsIsLiberationSans", "Arial Unicode MS", 400, kLiberationSans, &kArialAdvances},
        StandInCase{"BoldArialIsLiberationSansBold", "Arial", 700,
                    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", &kArialBoldAdvances},
        StandInCase{"CourierNewIsLiberationMono", "Courier New", 400,
                    "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", nullptr}),
    test::CaseName());

// Tahoma's stand-in is Wine's own Tahoma, narrower than DejaVu Sans by about
// a tenth, so the HUD's Tahoma captions keep their room.
TEST(TahomaStandInTest, TahomaIsWinesTahomaAndNarrowerThanDejaVu) {
  constexpr char kWineTahoma[] = "/usr/share/wine/fonts/tahoma.ttf";
  if (!HaveFile(kWineTahoma) || !HaveFile(kSystemSans)) GTEST_FAIL() << kWineTahoma << " is not installed";
  // Without this, a Tahoma registered from a game folder would be taken before the system's.
  ForgetRegisteredFontFiles();
  std::unique_ptr<UiFont> font(CreateUiFont("Tahoma", 16, 400));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->path, kWineTahoma);
  std::unique_ptr<UiFont> bold(CreateUiFont("Tahoma", 16, 700));
  ASSERT_NE(bold, nullptr);
  // Bold has a file of its own, so weight 700 is not the regular face made thicker.
  EXPECT_EQ(bold->path, "/usr/share/wine/fonts/tahomabd.ttf");
  // Adding up the advances gives the caption's width in thousandths of the em, without kerning and
  // at no particular size.
  const auto sum = [](const std::vector<double>& advances) {
    double total = 0;
    for (double a : advances) total += a;
    return total;
  };
  const double tahoma = sum(CaptionAdvances(font->path, 0));
  const double dejaVu = sum(CaptionAdvances(kSystemSans, 0));
  ASSERT_GT(dejaVu, 0.0);
  // The limit of 5% leaves room below the expected tenth, so a small change in either face does
  // not fail the test.
  EXPECT_LT(tahoma, dejaVu * 0.95) << "Tahoma " << tahoma << ", DejaVu Sans " << dejaVu;
}

// The interface's face is Arial Unicode MS, whose cell reaches further above
// and below the em than Arial's: at the cell height the sizes give the
// smallest window, its em is the one the boxes were laid out for, and the
// captions that ran out of them fit.
TEST(CellHeightTest, ArialUnicodeMsKeepsItsOwnCellSoTheSmallestWindowsCaptionsFitTheirBoxes) {
  if (!HaveFile(kLiberationSans)) GTEST_FAIL() << kLiberationSans << " is not installed";
  ForgetRegisteredFontFiles();
  UiFontSizeInputs inputs;
  inputs.scale = 1.0f;  // an 800 x 600 window
  inputs.bonus = 2;
  inputs.minPx = 14;
  const int cell = ComputeUiFontSizes(inputs).normal;
  // (22 - 1 + 2) / 1.6 = 14.4 rounds to 14, which is also minPx. The em values below hold for this
  // cell height only.
  ASSERT_EQ(cell, 14);
  std::unique_ptr<UiFont> arial(CreateUiFont("Arial", cell, 400));
  std::unique_ptr<UiFont> normal(CreateUiFont("Arial Unicode MS", cell, 400));
  std::unique_ptr<UiFont> bold(CreateUiFont("Arial Unicode MS", cell, 700));
  ASSERT_TRUE(arial && normal && bold);
  FontTextMetrics metrics;
  ASSERT_TRUE(GetFontTextMetrics(arial.get(), metrics));
  // The cell height less the internal leading is the em: 14 / 1.12 = 12.5, so 13.
  EXPECT_EQ(metrics.height - metrics.internalLeading, 13) << "Arial's em in a 14-pixel cell";
  ASSERT_TRUE(GetFontTextMetrics(normal.get(), metrics));
  EXPECT_EQ(metrics.height, 14);
  // The ascent's share of the cell is 2189 of 2744, and 14 * 2189 / 2744 = 11.2, so 11.
  EXPECT_EQ(metrics.ascent, 11);
  // 14 / 1.34 = 10.4, so 10: three pixels less than Arial in the same cell, which is what makes
  // the captions below narrower.
  EXPECT_EQ(metrics.height - metrics.internalLeading, 10) << "Arial Unicode MS's em in the same cell";
  struct Case {
    const char* text;
    const UiFont* font;
    int box;  // units, one pixel each at this window
  };
  const Case cases[] = {
      {"Lista de servidores", normal.get(), 108},  // the system menu's buttons
      {"Trocar personagem", normal.get(), 108},
      {"Custo: 100,000 Zen (100,000)", bold.get(), 160},  // the mix window's cost line
      {"Altura do Corpo:", bold.get(), 80},              // the position editor's column
  };
  for (const Case& c : cases) {
    // Widens byte by byte, which is right for plain ASCII captions only; an accented letter would
    // need a real conversion.
    const std::u16string text(c.text, c.text + std::strlen(c.text));
    int cx = 0, cy = 0;
    ASSERT_TRUE(GetFontTextExtentEx(c.font, text.c_str(), static_cast<int>(text.size()), nullptr, cx, cy)) << c.text;
    // A caption may fill its box exactly but not pass it. At this window a box unit is one pixel,
    // so the measured width needs no scaling.
    EXPECT_LE(cx, c.box) << c.text;
  }
}

}  // namespace
}  // namespace qx::client
