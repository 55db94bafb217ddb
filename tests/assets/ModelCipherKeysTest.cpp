/*
 * Checks how the model cipher key and the two scramble keys get from the deployment.ini text to
 * the code that decodes models. The parser is tested on text alone: good values come out
 * unchanged, and a bad entry is named in the error. The loader is then run against a temporary
 * game folder, where success must reach the shared cipher and scramble keys, and failure must
 * return false and write a log line.
 */
#include "assets/ModelCipherKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ClientLogFile.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

TEST(ModelCipherKeysTest, TestFolderValuesParse) {
  ModelCipherKeys keys;
  std::string error;
  ASSERT_TRUE(ParseModelCipherKeys(test::DeploymentIniText(), keys, error)) << error;
  EXPECT_EQ(keys.cipherKey, test::TestModelCipherKey());
  EXPECT_EQ(keys.scrambleA.key, test::TestModelScrambleA().key);
  EXPECT_EQ(keys.scrambleA.seed, test::TestModelScrambleA().seed);
  EXPECT_EQ(keys.scrambleA.step, test::TestModelScrambleA().step);
  EXPECT_EQ(keys.scrambleB.key, test::TestModelScrambleB().key);
  EXPECT_EQ(keys.scrambleB.seed, test::TestModelScrambleB().seed);
}

// A null value leaves the entry out of the text altogether.
struct BadEntryCase {
  const char* name;
  const char* key;
  const char* value;
};

class BadModelEntryTest : public ::testing::TestWithParam<BadEntryCase> {};

TEST_P(BadModelEntryTest, IsRefusedNamingTheEntry) {
  const BadEntryCase& c = GetParam();
  ModelCipherKeys keys;
  // A marker value that shows whether a refused parse wrote to its output.
  keys.scrambleA.seed = 77;
  std::string error;
  EXPECT_FALSE(ParseModelCipherKeys(test::DeploymentIniWithEntry(c.key, c.value), keys, error));
  EXPECT_NE(error.find(c.key), std::string::npos) << error;
  EXPECT_EQ(keys.scrambleA.seed, 77) << "the output stays untouched";
}

// CipherKeyOneByteShort lists 31 numbers, and 256 is the first value that no longer fits in a
// byte.
INSTANTIATE_TEST_SUITE_P(Deployment, BadModelEntryTest,
                         ::testing::Values(BadEntryCase{"CipherKeyMissing", "CipherKey", nullptr},
                                           BadEntryCase{"CipherKeyOneByteShort", "CipherKey",
                                                        "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,"
                                                        "24,25,26,27,28,29,30,31"},
                                           BadEntryCase{"ScrambleKeyAMissing", "ScrambleKeyA", nullptr},
                                           BadEntryCase{"ScrambleSeedAAboveAByte", "ScrambleSeedA", "256"},
                                           BadEntryCase{"ScrambleStepAMissing", "ScrambleStepA", nullptr},
                                           BadEntryCase{"ScrambleKeyBNotNumbers", "ScrambleKeyB", "abc"},
                                           BadEntryCase{"ScrambleSeedBMissing", "ScrambleSeedB", nullptr}),
                         test::CaseName());

class LoadModelCipherKeysTest : public ::testing::Test {
 protected:
  // The log must be open before the loader runs, or its message would not land in this folder.
  // GoogleTest builds a new fixture for each test, so folder_ starts afresh too.
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  // Closes the log before reading it, so call this only after the code under test has finished
  // logging.
  std::string Log() {
    ClientLogClose();
    return folder_.ReadText("QxError.log");
  }
  test::TempGameFolder folder_;
};

TEST_F(LoadModelCipherKeysTest, HandsTheKeysToTheCipherAndTheReader) {
  folder_.WriteText("Data/Custom/deployment.ini", test::DeploymentIniText());
  // The cipher outlives a single test, so its key is set here first; the check below should see
  // what the load stored, not a leftover.
  GetDataFileCipher().SetFixedKey({});
  ASSERT_TRUE(LoadModelCipherKeys());
  EXPECT_EQ(GetDataFileCipher().FixedKey(), test::TestModelCipherKey());
  // One member of each scramble key is enough here, as the parse test compares the values in
  // detail.
  EXPECT_EQ(GetModelScrambleKeyA().step, test::TestModelScrambleA().step);
  EXPECT_EQ(GetModelScrambleKeyB().key, test::TestModelScrambleB().key);
}

TEST_F(LoadModelCipherKeysTest, MissingFileIsRefusedWithALogLine) {
  EXPECT_FALSE(LoadModelCipherKeys());
  EXPECT_NE(Log().find("deployment.ini: the file is missing"), std::string::npos);
}

TEST_F(LoadModelCipherKeysTest, IncompleteSectionIsRefusedWithALogLine) {
  // Only ScrambleKeyB is dropped, so the log has to name that entry and its section rather than
  // report a missing file.
  folder_.WriteText("Data/Custom/deployment.ini", test::DeploymentIniWithEntry("ScrambleKeyB", nullptr));
  EXPECT_FALSE(LoadModelCipherKeys());
  EXPECT_NE(Log().find("[Model] ScrambleKeyB is missing"), std::string::npos) << Log();
}

}  // namespace
}  // namespace qx::assets
