/*
 * Checks the HD texture list from its text form to the lookup. ParseHdTextureList turns lines of a
 * name and a factor into lower-case entries, and GetHdTextureScale finds a texture's factor in
 * such a list, giving 1 when nothing matches. Called without a list, it uses the one loaded from
 * the game folder, which is kept between calls until ResetHdTextureList.
 */
#include "assets/HdTextureList.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

struct LineCase {
  std::string name;
  std::string content;
  HdTextureList expected;
};

class HdTextureListParseTest : public ::testing::TestWithParam<LineCase> {};

// The cases pin both ends of the accepted factors: 2 and 8 are kept, while 1 and 9 drop their
// line.
TEST_P(HdTextureListParseTest, KeepsWellFormedLinesInRange) {
  EXPECT_EQ(ParseHdTextureList(GetParam().content), GetParam().expected);
}

// In the overlong case 253 letters plus " 2" fill the first piece of 255. The name scan takes 199,
// the factor scan meets the next x and fails, and the 40 blanks with "tail 3" parse as a piece of
// their own. The NUL case passes its length of 12 because the string constructor would otherwise
// stop after "a 2".
INSTANTIATE_TEST_SUITE_P(
    Lines, HdTextureListParseTest,
    ::testing::Values(
        LineCase{"NameIsLowerCased", "Interface/Frame_Top 2\n", {{"interface/frame_top", 2}}},
        LineCase{"TabsAndCarriageReturns", "a\t4\r\nb 8\r\n", {{"a", 4}, {"b", 8}}},
        LineCase{"LastLineWithoutLineFeed", "a 3", {{"a", 3}}},
        LineCase{"FactorOneAndNineAreSkipped", "a 1\nb 9\nc 2\n", {{"c", 2}}},
        LineCase{"CommentsEvenWithAnEntry", "#a 2\n/b 2\n;c 2\n d 2\n", {{"d", 2}}},
        LineCase{"LinesWithoutBothValues", "a\n\n 5\nb x\n", {}},
        LineCase{"TrailingTextIsIgnored", "a 2 extra\n", {{"a", 2}}},
        LineCase{"LaterLineReplacesTheFactor", "A 2\na 4\n", {{"a", 4}}},
        LineCase{"NegativeAndHugeFactorsAreOutOfRange", "a -2\nb 99999999999\n", {}},
        // A name scan stops at 199 characters, so the factor scan meets the
        // rest of the name; the text after the 255th character is a new piece.
        LineCase{"OverlongNameFailsAndTheRestIsANewPiece",
                 std::string(253, 'x') + " 2" + std::string(40, ' ') + "tail 3\n", {{"tail", 3}}},
        LineCase{"NameOf199CharactersIsKept", std::string(199, 'y') + " 2\n", {{std::string(199, 'y'), 2}}},
        LineCase{"NulEndsTheLine", std::string("a 2\0b 3\nc 4\n", 12), {{"a", 2}, {"c", 4}}}),
    qx::test::CaseName());

TEST(HdTextureListPiecesTest, APieceBoundaryCanStartANewEntry) {
  // 255 characters in the first piece, then "tail 3" starts the second.
  const std::string line = "a 2" + std::string(252, ' ') + "tail 3\n";
  // 3 + 252 = 255 characters, so one text line gives two entries. With one blank fewer, the t
  // would end the first piece and the second would begin with "ail 3".
  EXPECT_EQ(ParseHdTextureList(line), (HdTextureList{{"a", 2}, {"tail", 3}}));
}

struct ScaleCase {
  std::string name;
  std::string texture;
  int scale;
};

class HdTextureScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// With the extension cut, either the whole path or the name after the last slash must equal a key.
// Data\Interface\Frame_Top.jpg becomes data/interface/frame_top, which is not listed, and neither
// is the bare frame_top, so the factor is 1.
TEST_P(HdTextureScaleTest, MatchesTheWholePathOrTheBareName) {
  const HdTextureList list = {{"interface/frame_top", 2}, {"logo", 4}, {"data/effect/noext", 3}};
  EXPECT_EQ(GetHdTextureScale(list, GetParam().texture), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Names, HdTextureScaleTest,
    ::testing::Values(ScaleCase{"PathWithDataFolderIsAnotherKey", "Data\\Interface\\Frame_Top.jpg", 1},
                      ScaleCase{"PathAsListed", "Interface\\frame_top.jpg", 2},
                      ScaleCase{"ForwardSlashesToo", "INTERFACE/FRAME_TOP.TGA", 2},
                      ScaleCase{"BareNameMatchesInAnyFolder", "Data\\Logo\\Logo.jpg", 4},
                      ScaleCase{"NameWithoutExtensionIsItsOwnKey", "Data\\Effect\\noext", 3},
                      ScaleCase{"OnlyTheLastDotIsCut", "Data\\Logo\\logo.old.jpg", 1},
                      ScaleCase{"Unlisted", "Data\\Item\\sword.jpg", 1}),
    qx::test::CaseName());

TEST(HdTextureScaleTest, BareNameLineMatchesBothPaths) {
  const HdTextureList list = {{"frame_top", 2}};
  EXPECT_EQ(GetHdTextureScale(list, "Data\\Interface\\Frame_Top.jpg"), 2);
  EXPECT_EQ(GetHdTextureScale(list, "Interface\\frame_top.jpg"), 2);
  EXPECT_EQ(GetHdTextureScale(HdTextureList{}, "frame_top.jpg"), 1);
}

class HdTextureListFileTest : public ::testing::Test {
 protected:
  // The loaded list outlives a test, so it is dropped before and after each one; otherwise the
  // file of an earlier test would answer the lookups here.
  void SetUp() override { ResetHdTextureList(); }
  void TearDown() override { ResetHdTextureList(); }
  qx::test::TempGameFolder folder_;
};

TEST_F(HdTextureListFileTest, IsReadOnceForTheRun) {
  folder_.WriteText("Data/Interface/hd_textures.txt", "frame_top 2\n");
  EXPECT_EQ(GetHdTextureScale("Interface\\Frame_Top.jpg"), 2);
  folder_.WriteText("Data/Interface/hd_textures.txt", "frame_top 4\n");
  EXPECT_EQ(GetHdTextureScale("Interface\\Frame_Top.jpg"), 2);
  EXPECT_EQ(LoadHdTextureList().size(), 1u);
}

TEST_F(HdTextureListFileTest, AMissingFileIsNotRetried) {
  // This first lookup already fixes the empty result, so the file written afterwards goes unseen.
  EXPECT_EQ(GetHdTextureScale("frame_top.jpg"), 1);
  folder_.WriteText("Data/Interface/hd_textures.txt", "frame_top 2\n");
  EXPECT_EQ(GetHdTextureScale("frame_top.jpg"), 1);
}

TEST_F(HdTextureListFileTest, AFileAboveEightMebibytesIsIgnored) {
  std::string content = "frame_top 2\n";
  // Line feeds pad the text, so it still holds one valid entry and only the extra byte can make
  // the list empty.
  content.resize(kHdTextureListMaxBytes + 1, '\n');
  folder_.WriteText("Data/Interface/hd_textures.txt", content);
  EXPECT_TRUE(LoadHdTextureList().empty());
}

TEST_F(HdTextureListFileTest, AFileOfExactlyEightMebibytesIsRead) {
  std::string content = "frame_top 2\n";
  content.resize(kHdTextureListMaxBytes, '\n');
  folder_.WriteText("Data/Interface/hd_textures.txt", content);
  EXPECT_EQ(GetHdTextureScale("frame_top"), 2);
}

}  // namespace
}  // namespace qx::assets
