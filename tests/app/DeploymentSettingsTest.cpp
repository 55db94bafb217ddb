/*
 * Checks that deployment settings text is parsed into the expected keys and masks, that a bad text
 * is refused with the offending key named, and that loading from a game folder logs stray lines.
 * The good text and the values expected from it both come from shared test helpers, so they have
 * to change together. One parameterised suite alters a single entry of that good text, the other
 * spells out whole small texts. Those tests call the parser directly on text in memory, while the
 * loading test goes through a temporary folder, the path cache and the client log.
 */
#include "app/DeploymentSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

TEST(DeploymentSettingsTest, TestFolderValuesParse) {
  DeploymentSettings settings;
  std::string error;
  // A refusal ends the test here with the parser's reason, instead of a row of mismatches below.
  ASSERT_TRUE(ParseDeploymentSettings(test::DeploymentIniText(), settings, error)) << error;
  EXPECT_EQ(settings.packetKeyMask, test::TestPacketKeyMask());
  EXPECT_EQ(settings.xorMask3, test::TestXorMask3());
  EXPECT_EQ(settings.cipherCheckSeed, test::TestCipherCheckSeed());
  EXPECT_EQ(settings.cipherLengthMask, test::TestCipherLengthMask());
  EXPECT_EQ(settings.streamScrambleAdd, test::TestStreamScrambleKeys().add);
  EXPECT_EQ(settings.streamScrambleXor, test::TestStreamScrambleKeys().xorKey);
  EXPECT_EQ(settings.requestFilter, test::TestRequestFilter());
  EXPECT_EQ(settings.warpKeyMultipliers, test::TestWarpKeyMultipliers());
  EXPECT_EQ(settings.warpKeyAddends, test::TestWarpKeyAddends());
  EXPECT_EQ(settings.warpKeySubtrahends, test::TestWarpKeySubtrahends());
  EXPECT_EQ(settings.warpKeyDivisors, test::TestWarpKeyDivisors());
}

TEST(DeploymentSettingsTest, LinesThatAreNoEntryAreLoggedAsIgnored) {
  test::TempGameFolder folder;
  // The explicit length 10 keeps the NUL bytes, at which a plain C string would end. It covers
  // three NULs, a line end and "stray", so the last line has no line end and must still be
  // counted. Those are the 2 ignored lines; the comment and the blank line are not counted.
  folder.WriteText("Data/Custom/deployment.ini",
                   test::DeploymentIniText() + "; a comment is fine\r\n\r\n" + std::string("\0\0\0\r\nstray\r\n", 10));
  data::ClearPathCache();
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  std::string error;
  const bool loaded = LoadDeploymentSettings(error);
  // Closed before the assertion, so a failed load does not leave the log open for later tests, and
  // before the file is read back.
  ClientLogClose();
  ASSERT_TRUE(loaded) << error;
  const std::string log = folder.ReadText("QxError.log");
  // The text stops short of the line number, which depends on the length of the shared good text.
  EXPECT_NE(log.find("[DEPLOY] Data\\Custom\\deployment.ini: 2 line(s) that are no section, key or comment are "
                     "ignored (first: line "),
            std::string::npos)
      << log;
  data::ClearPathCache();
}

// A null value stands for an entry that is missing altogether.
struct BadNetEntryCase {
  const char* name;
  const char* key;
  const char* value;
};

class BadNetEntryTest : public ::testing::TestWithParam<BadNetEntryCase> {};

TEST_P(BadNetEntryTest, IsRefusedNamingTheEntry) {
  const BadNetEntryCase& c = GetParam();
  DeploymentSettings settings;
  std::string error;
  EXPECT_FALSE(ParseDeploymentSettings(test::DeploymentIniWithEntry(c.key, c.value), settings, error));
  EXPECT_NE(error.find(c.key), std::string::npos) << error;
}

// Limits are tried one step outside: 256 for a byte, 0x100000000 for 32 bits, 31 filter numbers
// and nine warp numbers. The zero divisor sits in a full row of ten, so the count cannot be the
// reason for its refusal.
INSTANTIATE_TEST_SUITE_P(
    Deployment, BadNetEntryTest,
    ::testing::Values(BadNetEntryCase{"CheckSeedMissing", "CipherCheckSeed", nullptr},
                      BadNetEntryCase{"CheckSeedAboveAByte", "CipherCheckSeed", "256"},
                      BadNetEntryCase{"LengthMaskTwoNumbers", "CipherLengthMask", "1,2"},
                      BadNetEntryCase{"ScrambleWithoutXorKey", "StreamScramble", "0x47"},
                      BadNetEntryCase{"ScrambleMissing", "StreamScramble", nullptr},
                      BadNetEntryCase{"FilterOneByteShort", "RequestFilter",
                                      "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,"
                                      "29,30,31"},
                      BadNetEntryCase{"FilterMissing", "RequestFilter", nullptr},
                      BadNetEntryCase{"WarpRowsNineMultipliers", "WarpKeyMultipliers", "1,2,3,4,5,6,7,8,9"},
                      BadNetEntryCase{"WarpAddendAbove32Bits", "WarpKeyAddends", "1,2,3,4,5,6,7,8,9,0x100000000"},
                      BadNetEntryCase{"WarpAddendsMissing", "WarpKeyAddends", nullptr},
                      BadNetEntryCase{"WarpSubtrahendsMissing", "WarpKeySubtrahends", nullptr},
                      BadNetEntryCase{"WarpDivisorsNine", "WarpKeyDivisors", "1,2,3,4,5,6,7,8,9"},
                      BadNetEntryCase{"WarpDivisorZero", "WarpKeyDivisors", "1,2,3,4,5,0,7,8,9,10"}),
    test::CaseName());

struct BadDeploymentCase {
  const char* name;
  const char* text;
  const char* errorMentions;
};

class BadDeploymentTest : public ::testing::TestWithParam<BadDeploymentCase> {};

TEST_P(BadDeploymentTest, IsRefusedNamingTheEntry) {
  const BadDeploymentCase& c = GetParam();
  DeploymentSettings settings;
  // Recognisable values set beforehand show whether a refused text has written anything into the
  // settings.
  settings.xorMask3 = {9, 9, 9};
  std::string error;
  EXPECT_FALSE(ParseDeploymentSettings(c.text, settings, error));
  EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
  EXPECT_EQ(settings.xorMask3, (std::array<uint8_t, 3>{9, 9, 9})) << "a refused file changes nothing";
}

// These texts also lack the other [Net] entries, yet the error must name the key given here. The
// XorMask3 cases therefore carry a valid PacketKeyMask, and the empty text must be reported by its
// PacketKeyMask.
INSTANTIATE_TEST_SUITE_P(
    Deployment, BadDeploymentTest,
    ::testing::Values(
        BadDeploymentCase{"EmptyFile", "", "PacketKeyMask"},
        BadDeploymentCase{"ThreeMaskWords", "[Net]\nPacketKeyMask=1,2,3\n[Data]\nXorMask3=1,2,3\n", "PacketKeyMask"},
        BadDeploymentCase{"MaskWordTooLarge", "[Net]\nPacketKeyMask=1,2,3,0x100000000\n[Data]\nXorMask3=1,2,3\n",
                          "PacketKeyMask"},
        BadDeploymentCase{"NegativeWord", "[Net]\nPacketKeyMask=1,2,3,-4\n[Data]\nXorMask3=1,2,3\n", "PacketKeyMask"},
        BadDeploymentCase{"JunkAfterNumber", "[Net]\nPacketKeyMask=1,2,3,4x\n[Data]\nXorMask3=1,2,3\n",
                          "PacketKeyMask"},
        BadDeploymentCase{"EmptyItem", "[Net]\nPacketKeyMask=1,,3,4\n[Data]\nXorMask3=1,2,3\n", "PacketKeyMask"},
        BadDeploymentCase{"XorByteTooLarge", "[Net]\nPacketKeyMask=1,2,3,4\n[Data]\nXorMask3=1,2,256\n", "XorMask3"},
        BadDeploymentCase{"XorMaskMissing", "[Net]\nPacketKeyMask=1,2,3,4\n", "XorMask3"}),
    test::CaseName());

}  // namespace
}  // namespace qx::client
