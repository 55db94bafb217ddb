/*
 * Checks how loading the preferences turns registry values into the global settings, the window
 * mode, the resolution choice, the render request and the version texts. A test fills a registry
 * store in its temporary folder, calls LoadPreferencesFrom and reads the globals. The defaults
 * depend on how a value fails: a store that cannot be opened gives one set, a missing or wrongly
 * typed entry another, and some values out of range have a fallback of their own. The version and
 * frame-rate conversions are also tested alone.
 */
#include "app/Preferences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/CustomDataKeys.h"
#include "app/DataFileHelpers.h"
#include "app/RegistryKeys.h"
#include "graphics/GraphicsPresenter.h"
#include "platform/DataFileSystem.h"
#include "platform/RegistryStore.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/ScopedWindowSize.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

using graphics::GraphicsPresenter;

class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() : registry_(folder_.PathOf("user/registry.ini")) {
    test::WriteMinimalGameFolder(folder_.Path());
    data::ClearPathCache();
    // The mask and the pack key have to be the ones SetDialogFlag builds its pack with, or
    // ReadPack would not accept it.
    SetXorMask3(test::TestXorMask3());
    SetCustomDataKeys({test::TestConnectRecordKey(), test::TestPackKey(), test::TestCheckSeed(),
                       test::TestMachineIdKey()});
  }
  // The dialog flag, the render request and the window mode belong to the process, so they are put
  // back here or the next test would start with them.
  ~PreferencesTest() override {
    SetDialogFlag(false);
    GraphicsPresenter::SetModernRenderRequested(false);
    WindowMode = kWindowModeCaption;
  }
  // A failed assertion leaves only this helper, not the test that called it; the test is still
  // marked as failed but runs on.
  void Set(const char* name, uint32_t value) { ASSERT_TRUE(registry_.WriteDword(kConfigSection, name, value)); }
  void SetText(const char* name, const char* value) {
    ASSERT_TRUE(registry_.WriteString(kConfigSection, name, value));
  }
  // Reads the fixed array as a C string, so the result ends at the first zero byte.
  std::string AccountId() const { return std::string(g_Preferences.AccountId.data()); }
  // Gives the process's custom data a feature block with the frame-rate dialog flag.
  static void SetDialogFlag(bool on) {
    // Builds the pack in memory and reads it straight into the process's custom data, with no file
    // involved. Feature byte 79 carries the flag.
    const std::vector<uint8_t> pack =
        test::CustomDataPackWriter(test::TestXorMask3(), test::TestPackKey()).FeatureByte(79, on ? 1 : 0).Bytes();
    std::string section;
    ASSERT_EQ(GetClientCustomData().ReadPack(pack.data(), pack.size(), nullptr, section), PackResult::kLoaded);
  }

  // The load applies the stored resolution to the process's window size.
  test::ScopedWindowSize windowSize_;
  // Has to stay declared before registry_: members are constructed in the order of declaration,
  // and the store's path is taken from this folder.
  test::TempGameFolder folder_;
  platform::RegistryStore registry_;
};

// A plain file stands where the store needs a folder, so the store cannot be opened. The load
// still returns 1, but with other defaults than an empty store gives: music 1 instead of 0,
// resolution 0 instead of 1, and saving the account 0 instead of 1.
TEST_F(PreferencesTest, WithoutAStoreTheDefaultsBeforeReadingHold) {
  folder_.WriteText("blocked", "a file where the store's folder would be");
  platform::RegistryStore unreachable(folder_.PathOf("blocked/registry.ini"));
  // Set to true beforehand, because a request left alone could otherwise not be told from one
  // cleared to false.
  GraphicsPresenter::SetModernRenderRequested(true);
  ASSERT_EQ(LoadPreferencesFrom(unreachable), 1);
  EXPECT_EQ(g_Preferences.SoundOnOff, 1);
  EXPECT_EQ(g_Preferences.MusicOnOff, 1);
  EXPECT_EQ(g_Preferences.Resolution, 0);
  EXPECT_EQ(g_Preferences.WindowMode, 1);
  EXPECT_EQ(g_Preferences.LanguageCode, "Por");
  EXPECT_EQ(g_Preferences.RenderState, 0);
  EXPECT_EQ(g_Preferences.SaveAccount, 0);
  EXPECT_EQ(AccountId(), "");
  EXPECT_EQ(NativeTextInputMode, 1);
  EXPECT_TRUE(GraphicsPresenter::IsModernRenderRequested()) << "the render request is only set once the key opens";
}

TEST_F(PreferencesTest, WithAnEmptyStoreTheValuesOfAMissingEntryHold) {
  ASSERT_EQ(LoadPreferencesFrom(registry_), 1);
  struct stat folder {};
  ASSERT_EQ(stat(folder_.PathOf("user").c_str(), &folder), 0);
  // The mask drops the file type bits and leaves the permissions: full access for the owner and
  // none for others.
  EXPECT_EQ(folder.st_mode & 0777, 0700u) << "the store's folder will hold the saved-password key";
  EXPECT_EQ(g_Preferences.SoundOnOff, 1);
  EXPECT_EQ(g_Preferences.MusicOnOff, 0);
  EXPECT_EQ(g_Preferences.Resolution, 1);
  EXPECT_EQ(g_Preferences.SaveAccount, 1);
  EXPECT_EQ(g_Preferences.FrameRateLimit, 0);
  EXPECT_EQ(g_Preferences.RenderState, 0);
  EXPECT_EQ(g_Preferences.WindowMode, 1);
  EXPECT_EQ(g_Preferences.LanguageCode, "Por");
  EXPECT_EQ(ClientWindowContext::Instance().SelectedResolutionIndex(), 1);
  EXPECT_EQ(WindowMode, kWindowModeCaption);
}

// Each stored value differs from what a missing entry would give, so an entry that was never read
// makes the test fail instead of passing on its default.
TEST_F(PreferencesTest, StoredValuesAreTaken) {
  Set("SaveAccount", 0);
  SetText("ID", "player0001");
  Set("SoundOnOff", 0);
  Set("MusicOnOff", 1);
  // The low byte of 0x102 is 2, which is the index expected below; the higher byte is there to
  // show that it is ignored.
  Set("Resolution", 0x102);
  Set("RenderState", 1);
  Set("WindowMode", 0);
  SetText("LangSelection", "Eng");
  ASSERT_EQ(LoadPreferencesFrom(registry_), 1);
  EXPECT_EQ(g_Preferences.SaveAccount, 0);
  EXPECT_EQ(AccountId(), "player0001");
  EXPECT_EQ(g_Preferences.SoundOnOff, 0);
  EXPECT_EQ(g_Preferences.MusicOnOff, 1);
  EXPECT_EQ(ClientWindowContext::Instance().SelectedResolutionIndex(), 2) << "only the low byte selects";
  EXPECT_TRUE(GraphicsPresenter::IsModernRenderRequested());
  EXPECT_EQ(WindowMode, kWindowModeBorderless);
  EXPECT_EQ(g_Preferences.LanguageCode, "Eng");
}

// One pair of stored texts and what the load should make of them.
struct TextValueCase {
  const char* name;
  const char* id;
  const char* language;
  const char* expectedId;
  const char* expectedLanguage;
};

class PreferenceTextTest : public PreferencesTest, public ::testing::WithParamInterface<TextValueCase> {};

// A text that is too long is dropped whole, not cut: ten characters of account name are kept,
// while eleven give an empty name. A language code of four letters or none falls back to "Por".
// The last array element has to be zero so that AccountId() stops inside the array even for the
// longest name.
TEST_P(PreferenceTextTest, LongTextsAreRefusedAndTheAccountNameStaysTerminated) {
  SetText("ID", GetParam().id);
  SetText("LangSelection", GetParam().language);
  ASSERT_EQ(LoadPreferencesFrom(registry_), 1);
  EXPECT_EQ(AccountId(), GetParam().expectedId);
  EXPECT_EQ(g_Preferences.AccountId.back(), '\0');
  EXPECT_EQ(g_Preferences.LanguageCode, GetParam().expectedLanguage);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PreferenceTextTest,
    ::testing::Values(TextValueCase{"TenCharacterNameAndThreeLetterCodeAreKept", "abcdefghij", "Spn", "abcdefghij",
                                    "Spn"},
                      TextValueCase{"ElevenCharacterNameIsRefused", "abcdefghijk", "Eng", "", "Eng"},
                      TextValueCase{"FourLetterCodeGivesPor", "x", "Engl", "x", "Por"},
                      TextValueCase{"EmptyCodeGivesPor", "x", "", "x", "Por"}),
    test::CaseName());

// Values are not converted between types. The text "0" under SoundOnOff is not read as the number
// 0, so sound keeps the missing-entry value 1, and the number under LangSelection gives "Por".
TEST_F(PreferencesTest, ValueOfTheWrongTypeCountsAsMissing) {
  SetText("SoundOnOff", "0");
  ASSERT_TRUE(registry_.WriteDword(kConfigSection, "LangSelection", 7));
  ASSERT_EQ(LoadPreferencesFrom(registry_), 1);
  EXPECT_EQ(g_Preferences.SoundOnOff, 1);
  EXPECT_EQ(g_Preferences.LanguageCode, "Por");
}

// 7 is none of the known modes, so the window mode in use becomes the captioned one, the same as
// with no entry at all.
TEST_F(PreferencesTest, UnknownWindowModeBecomesTheCaptionedWindow) {
  Set("WindowMode", 7);
  ASSERT_EQ(LoadPreferencesFrom(registry_), 1);
  EXPECT_EQ(WindowMode, kWindowModeCaption);
}

// The stored choice reaches g_Preferences in any case, but is passed on to the custom data only
// with the flag on. 77 is a marker that no choice maps to, so finding it again proves the first
// load left the limit alone. After the second load choice 3 has become 60 frames per second.
TEST_F(PreferencesTest, FrameRateLimitReachesTheCustomDataOnlyWithTheDialogFlag) {
  Set("FrameRateLimit", 3);
  SetDialogFlag(false);
  GetClientCustomData().SetFrameRateLimit(77);
  ASSERT_EQ(LoadPreferencesFrom(registry_), 1);
  EXPECT_EQ(g_Preferences.FrameRateLimit, 3);
  EXPECT_EQ(GetClientCustomData().FrameRateLimit(), 77) << "flag off: the custom data keeps its own limit";

  SetDialogFlag(true);
  ASSERT_EQ(LoadPreferencesFrom(registry_), 1);
  EXPECT_EQ(GetClientCustomData().FrameRateLimit(), 60);
}

TEST_F(PreferencesTest, ConfigIniVersionBecomesTheClientVersionText) {
  test::IniWriter ini;
  ini.Section("LOGIN").Key("Version", "1.04.05-long-text");
  folder_.WriteText("config.ini", ini.Text());
  // The file was written after the fixture emptied the cache, so it is emptied again for the load
  // to find this version of config.ini.
  data::ClearPathCache();
  ASSERT_EQ(LoadPreferencesFrom(registry_), 1);
  // The first ten characters of "1.04.05-long-text" are "1.04.05-lo"; the rest is cut off, unlike
  // an overlong account name, which is refused.
  EXPECT_EQ(ClientVersionText, "1.04.05-lo") << "at most 10 characters";
  EXPECT_EQ(ExecutableVersionText, "1.00") << "our build's version of the running executable";
}

// The parts of a version and the text they should give.
struct VersionCase {
  const char* name;
  int major;
  int minor;
  int build;
  const char* expected;
};

class ExecutableVersionTextTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ExecutableVersionTextTest, Formats) {
  EXPECT_EQ(FormatExecutableVersion(GetParam().major, GetParam().minor, GetParam().build), GetParam().expected);
}

// Builds 1 to 26 use the letters a to z, so 2 gives "b" and 26 gives "z". From 27 on the count
// starts again at capital A with a plus sign, so 28 gives "B+". Build 300 would land beyond the
// printable characters, so only the plus sign is left.
INSTANTIATE_TEST_SUITE_P(Builds, ExecutableVersionTextTest,
                         ::testing::Values(VersionCase{"BuildZeroHasNoSuffix", 1, 4, 0, "1.04"},
                                           VersionCase{"Build2IsLetterB", 1, 4, 2, "1.04b"},
                                           VersionCase{"Build26IsLetterZ", 1, 4, 26, "1.04z"},
                                           VersionCase{"Build27IsCapitalAPlus", 1, 4, 27, "1.04A+"},
                                           VersionCase{"Build28IsCapitalBPlus", 1, 4, 28, "1.04B+"},
                                           VersionCase{"UnprintableBuildIsOnlyPlus", 2, 10, 300, "2.10+"}),
                         test::CaseName());

// A choice outside 0 to 4, on either side, gives the same 25 as choice 0, so a bad registry value
// still leads to a usable rate.
TEST(FrameRateChoiceToFpsTest, MapsTheFiveChoices) {
  const std::pair<int, int> cases[] = {{0, 25}, {1, 30}, {2, 40}, {3, 60}, {4, 120}, {5, 25}, {-1, 25}};
  for (const auto& [choice, fps] : cases) EXPECT_EQ(FrameRateChoiceToFps(choice), fps) << choice;
}

}  // namespace
}  // namespace qx::client
