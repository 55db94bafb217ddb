/*
 * Checks how the world file keys are parsed from the deployment text, loaded from a game folder
 * and used to unscramble bytes. The expected keys come from the same test helpers that write the
 * scrambled files, so reader and writer are held to one set of values.
 */
#include "world/WorldFileKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tests/world/TerrainTestScene.h"

namespace qx::world {
namespace {

TEST(WorldFileKeysTest, ParsesTheSectionOfTheTestDeployment) {
  WorldFileKeys keys;
  std::string error;
  ASSERT_TRUE(ParseWorldFileKeys(test::DeploymentIniText(), keys, error)) << error;
  const WorldFileKeys expected = testing::TestWorldFileKeys();
  EXPECT_EQ(keys.terrain.key, expected.terrain.key);
  EXPECT_EQ(keys.terrain.seed, expected.terrain.seed);
  EXPECT_EQ(keys.object.step, expected.object.step);
  EXPECT_EQ(keys.attributeChecks[3].cell, expected.attributeChecks[3].cell);
  EXPECT_EQ(keys.attributeChecks[3].value, expected.attributeChecks[3].value);
}

TEST(WorldFileKeysTest, NamesTheFirstBadEntry) {
  struct Case {
    const char* key;
    const char* value;
    const char* error;
  };
  // A null value leaves the entry out of the text. The others break one limit each: too few
  // numbers, or a last number that is too large, such as cell 65536 when the grid ends at 65535.
  for (const Case& c : {Case{"ObjectScrambleSeed", nullptr, "[World] ObjectScrambleSeed is missing"},
                        Case{"TerrainScrambleKey", "1,2,3", "[World] TerrainScrambleKey must hold 16 numbers up to 255"},
                        Case{"AttributeCheckCells", "1,2,3,4,65536", "[World] AttributeCheckCells must hold 5 numbers"},
                        Case{"AttributeCheckValues", "1,2,3,4,128", "[World] AttributeCheckValues must hold 5 numbers"}}) {
    WorldFileKeys keys;
    // A marker value: a parse that fails halfway must not have changed the caller's keys.
    keys.terrain.seed = 0x77;
    std::string error;
    EXPECT_FALSE(ParseWorldFileKeys(test::DeploymentIniWithEntry(c.key, c.value), keys, error)) << c.key;
    // Compares only the start of the message, so more text may follow it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    EXPECT_EQ(keys.terrain.seed, 0x77) << "out stays untouched";
  }
}

TEST(WorldFileKeysTest, LoadLogsAMissingSection) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  std::string text = test::DeploymentIniText();
  // Cuts the text from the section header to its end, so the first entry looked up is the one the
  // log names.
  text.erase(text.find("[World]"));
  folder.WriteText("Data/Custom/deployment.ini", text);
  client::data::ClearPathCache();
  EXPECT_FALSE(LoadWorldFileKeys());
  folder.WriteText("Data/Custom/deployment.ini", test::DeploymentIniText());
  client::data::ClearPathCache();
  // Empties the keys, so that the seed checked below can come only from the file.
  SetWorldFileKeys({});
  EXPECT_TRUE(LoadWorldFileKeys());
  EXPECT_EQ(GetWorldFileKeys().object.seed, test::TestObjectScramble().seed);
  ClientLogClose();
  EXPECT_NE(folder.ReadText("QxError.log").find("[DEPLOY] Data\\Custom\\deployment.ini: [World] TerrainScrambleKey is missing"),
            std::string::npos);
}

TEST(WorldFileKeysTest, UnscrambleUndoesTheWritersScramble) {
  std::vector<uint8_t> plain(300);
  // The products wrap at 256, so the data covers many byte values.
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 13);
  const std::vector<uint8_t> stored = test::ScrambleWorldBytes(test::TestObjectScramble(), plain);
  EXPECT_NE(stored, plain);
  const WorldFileKeys keys = testing::TestWorldFileKeys();
  std::vector<uint8_t> out = stored;
  // Source and destination are the same buffer here: unscrambling in place has to work.
  UnscrambleWorldBytes(keys.object, out.data(), out.data(), out.size());
  EXPECT_EQ(out, plain);
  UnscrambleWorldBytes(keys.terrain, stored.data(), out.data(), out.size());
  EXPECT_NE(out, plain) << "the terrain key is another key";
}

}  // namespace
}  // namespace qx::world
