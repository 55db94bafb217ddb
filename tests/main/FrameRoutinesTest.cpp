/*
 * Checks small client routines on their edge cases: ties and NaN in float comparisons, slots that
 * must not move, odd path spellings, and dialog text that is too long or too much. Several of
 * these routines keep their result in process-wide state, such as the character records, the
 * global texts and the dialog lines, so tests prepare that state first and most put it back
 * afterwards. The folder tests create a temporary game folder before the call, since the paths
 * they pass are relative to it.
 */
#include "main/FrameRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::client {
namespace {

TEST(FrameRoutinesTest, FloatComparisonsFavourTheSecondArgumentOnTiesAndNaN) {
  const float nan = std::nanf("");
  EXPECT_EQ(MaxFloat(2.0f, 1.0f), 2.0f);
  EXPECT_EQ(MaxFloat(1.0f, 2.0f), 2.0f);
  // 0.0f and -0.0f compare equal, so only the sign bit tells which argument came back.
  EXPECT_TRUE(std::signbit(MaxFloat(0.0f, -0.0f))) << "equal values give the second";
  EXPECT_EQ(MaxFloat(nan, 3.0f), 3.0f);
  EXPECT_TRUE(std::isnan(MaxFloat(3.0f, nan)));
  EXPECT_EQ(MinFloat(2.0f, 1.0f), 1.0f);
  EXPECT_EQ(MinFloat(1.0f, 2.0f), 1.0f);
  // A NaN in first place comes through here, while MaxFloat drops it for the second argument, so
  // the two are not mirror images. isnan is needed because a NaN never equals anything, itself
  // included.
  EXPECT_TRUE(std::isnan(MinFloat(nan, 3.0f)));
}

TEST(FrameRoutinesTest, CharacterListFlagKeepsWhatWasStored) {
  SetCharacterListFlag(0xA5);
  EXPECT_EQ(GetCharacterListFlag(), 0xA5);
  // The flag outlives the test, so it goes back to zero for the tests after it.
  SetCharacterListFlag(0);
}

// Prepares the ten selection slots 0 to 9 and slot 10 just behind them, which shows whether a loop
// runs one too far. Slot 3 is the one without a live object.
class CharacterSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int slot = 0; slot < 11; ++slot) {
      qx::world::CHARACTER* character = qx::world::GetCharacter(slot);
      ASSERT_NE(character, nullptr);
      // Initialize comes before the fields are set, so each test starts from the same record and
      // an untouched slot still has x at 0.
      character->Object.Initialize();
      character->Object.Live = slot != 3;
      character->Object.Position[2] = 170.0f;
    }
  }
  void TearDown() override {
    for (int slot = 0; slot < 11; ++slot) qx::world::GetCharacter(slot)->Object.Initialize();
  }
  static const qx::world::OBJECT& Object(int slot) { return qx::world::GetCharacter(slot)->Object; }
};

TEST_F(CharacterSlotsTest, SelectedSlotComesForwardAndTheOthersWait) {
  PlaceCharacterSelectSlots(2);
  EXPECT_EQ(Object(2).Position[0], 14138.0f);
  EXPECT_EQ(Object(2).Position[1], 12504.0f);
  EXPECT_EQ(Object(2).Position[2], 170.0f) << "height is kept";
  for (int slot : {0, 1, 4, 9}) {
    EXPECT_EQ(Object(slot).Position[0], 8046.0f) << slot;
    EXPECT_EQ(Object(slot).Position[1], 19400.0f) << slot;
    EXPECT_EQ(Object(slot).Angle[2], 90.0f) << slot;
  }
  EXPECT_EQ(Object(3).Position[0], 0.0f) << "a slot without a live object is skipped";
  EXPECT_EQ(Object(10).Position[0], 0.0f) << "only the ten selection slots move";
}

TEST_F(CharacterSlotsTest, SelectionOutsideTheSlotsSendsEverySlotBack) {
  PlaceCharacterSelectSlots(10);
  // Slot 10 is live but is no selection slot, so slot 2, which comes forward in the test above,
  // now waits with the others.
  for (int slot : {0, 2, 9}) EXPECT_EQ(Object(slot).Position[1], 19400.0f) << slot;
}

TEST(FrameRoutinesTest, EnsureParentFolderCreatesEveryMissingFolder) {
  qx::test::TempGameFolder folder;
  EnsureParentFolder("Screen\\2024\\shot.jpg");
  EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf("Screen/2024")));
  // Doubled and mixed separators count as one, so no folder with an empty name is attempted. The
  // last part is the file name and gets no folder.
  EnsureParentFolder("Logs//nested/\\file.txt");
  EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf("Logs/nested")));
}

TEST(FrameRoutinesTest, EnsureParentFolderWithABareNameCreatesNothing) {
  qx::test::TempGameFolder folder;
  EnsureParentFolder("shot.jpg");
  EnsureParentFolder("");
  // Neither a bare name nor an empty path has a folder part, so the game folder must stay empty.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(FrameRoutinesTest, EnsureParentFolderUsesTheExistingLetterCase) {
  qx::test::TempGameFolder folder;
  folder.WriteText("Data/readme.txt", "x");
  EnsureParentFolder("data\\Custom\\config.ini");
  EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf("Data/Custom")));
  // Creating the path as spelled would leave a second folder "data" beside "Data" on a file system
  // that tells letter case apart.
  EXPECT_FALSE(std::filesystem::exists(folder.PathOf("data")));
}

TEST(FrameRoutinesTest, EnsureParentFolderIgnoresPathsOutsideTheGameFolder) {
  qx::test::TempGameFolder folder;
  EnsureParentFolder("..\\outside\\file.txt");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()).parent_path() / "outside"));
}

TEST(FrameRoutinesTest, DialogTextLinesTakeTheTextsCutTo37Characters) {
  qx::text::ClearGlobalTexts();
  qx::text::SetGlobalText(500, "short line");
  qx::text::SetGlobalText(501, std::string(50, 'x'));
  EXPECT_EQ(SetDialogTextLines(3, 500, kDialogTextPlain), 1);
  // This refers to the shared dialog record, so the later call with a count of 0 shows up here
  // without fetching it again.
  const DialogTextLines& dialog = GetDialogTextLines();
  EXPECT_EQ(dialog.count, 3);
  EXPECT_STREQ(dialog.lines[0].data(), "short line");
  // The 50 characters are cut to 37 and still end in a terminator. Text 502 was not set, so its
  // line holds the placeholder with the number.
  EXPECT_EQ(std::string(dialog.lines[1].data()), std::string(37, 'x'));
  EXPECT_STREQ(dialog.lines[2].data(), "TEXT_NOT_FOUND_502");

  EXPECT_EQ(SetDialogTextLines(0, 900, kDialogTextPlain), 1);
  EXPECT_EQ(dialog.count, 0);
  EXPECT_STREQ(dialog.lines[0].data(), "short line") << "no line is touched";
  qx::text::ClearGlobalTexts();
}

TEST(FrameRoutinesTest, DialogTextLinesNeverRunPastTheirArray) {
  EXPECT_EQ(SetDialogTextLines(kDialogTextLineCapacity + 10, 1, kDialogTextPlain), 1);
  // The count is limited to the range from 0 to the capacity: 10 too many gives the capacity, and
  // -4 below gives 0.
  EXPECT_EQ(GetDialogTextLines().count, kDialogTextLineCapacity);
  EXPECT_EQ(SetDialogTextLines(-4, 1, kDialogTextPlain), 1);
  EXPECT_EQ(GetDialogTextLines().count, 0);
}

}  // namespace
}  // namespace qx::client
