// The material rules: the built-in text's counts, the edge cases of the
// parser as a table, the load from Data/Custom/Materials.txt with its
// fallback and log lines, and the classification of texture paths.
#include "graphics/postprocess/MaterialRules.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/postprocess/MaterialClassification.h"
#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace material_rules_test {

// Checks the material table from its text to its use: parsing alone, matching texture paths
// against the parsed rules, and loading through the shared table with its version, log and
// category arrays. The parser and matcher tests work on local tables and need no set-up. The
// loading tests share one table, so their fixture resets it and the path cache around each test.
// Categories are known by index throughout: 0 is none, 1 the default, 2 metal and 3 stone.
TEST(MaterialRulesText, TheBuiltInTextGivesItsCounts) {
  const MaterialTable table = ParseMaterialsText(kDefaultMaterialsText);
  EXPECT_EQ(table.lines, 137);
  EXPECT_EQ(table.rules.size(), 121u);
  EXPECT_EQ(table.folders.size(), 6u);
  EXPECT_EQ(table.errors, 0);
  EXPECT_FLOAT_EQ(table.categories[2].boost, 1.6f);
  // Mode 0 is Chrome, as the "mode Chrome Stone" line further down shows, so the built-in text
  // draws Chrome as metal.
  EXPECT_EQ(table.modeCategories[0], 2);
}

TEST(MaterialRulesText, LinesAreAcceptedOrCountedAsErrors) {
  struct Case {
    const char* line;
    int errors;
    int lines;
  };
  // A category line needs a name and exactly eight finite numbers, and a number with trailing
  // characters is refused. Keywords must be lower case, while category and mode names may be in
  // either case. A refused line still counts as a line; a blank or comment line counts as neither,
  // and a carriage return at the end does no harm.
  const Case cases[] = {
      {"category Nenhum 0 0.8 0.5 0 0 0 1.2 0", 1, 1},
      {"category metal 2 0 9 -1 5 1 0.5 1", 0, 1},
      {"category Metal 1 0.5 0.5 0 0 0 1.2", 1, 1},
      {"category Metal 1 0.5x 0.5 0 0 0 1.2 0", 1, 1},
      {"category Metal nan 0.5 0.5 0 0 0 1.2 0", 1, 1},
      {"category Metal 1 inf 0.5 0 0 0 1.2 0", 1, 1},
      {"Category Metal 1 0.5 0.5 0 0 0 1.2 0", 1, 1},
      {"rule * Rock none", 0, 1},
      {"rule * rock", 1, 1},
      {"rule * rock Marble", 1, 1},
      {"mode Chrome Stone", 0, 1},
      {"mode gloss Stone", 1, 1},
      {"folders", 1, 1},
      {"   \t # only a comment", 0, 0},
      {"rule world rock Stone\r", 0, 1},
  };
  for (const Case& c : cases) {
    const MaterialTable table = ParseMaterialsText(c.line);
    EXPECT_EQ(table.errors, c.errors) << c.line;
    EXPECT_EQ(table.lines, c.lines) << c.line;
  }
  const MaterialTable metal = ParseMaterialsText("category metal 2 0 9 -1 5 1 0.5 1");
  const MaterialCategory& m = metal.categories[2];
  // Values out of range are clamped and not counted as errors: metallic 2 becomes 1, roughness 0
  // becomes 0.05, specular 9 becomes 1, normal -1 becomes 0, emissive 5 becomes 2, boost 0.5
  // becomes 1 and spot 1 becomes 0.5. Mask 1 is kept.
  EXPECT_FLOAT_EQ(m.metallic, 1.0f);
  EXPECT_FLOAT_EQ(m.roughness, 0.05f);
  EXPECT_FLOAT_EQ(m.specular, 1.0f);
  EXPECT_FLOAT_EQ(m.normal, 0.0f);
  EXPECT_FLOAT_EQ(m.emissive, 2.0f);
  EXPECT_FLOAT_EQ(m.mask, 1.0f);
  EXPECT_FLOAT_EQ(m.boost, 1.0f);
  EXPECT_FLOAT_EQ(m.spot, 0.5f);
  const MaterialTable rule = ParseMaterialsText("rule World\\Dungeon Rock none\nmode Chrome Stone");
  ASSERT_EQ(rule.rules.size(), 1u);
  // Rule text is stored in lower case with forward slashes, so differently written paths can be
  // compared with it.
  EXPECT_EQ(rule.rules[0].folder, "world/dungeon");
  EXPECT_EQ(rule.rules[0].namePart, "rock");
  EXPECT_EQ(rule.rules[0].category, 0);
  EXPECT_EQ(rule.modeCategories[0], 3);
}

TEST(MaterialClassification, TexturePathsGetTheFirstFittingRule) {
  const MaterialTable table = ParseMaterialsText(kDefaultMaterialsText);
  struct Case {
    const char* path;
    int category;
    bool fellToDefault;
  };
  const Case cases[] = {
      {"Data\\World1\\TileRock01.jpg", 3, false},      // stone, with a digit suffix on world
      {"Data/World83/TileGround02.jpg", 1, true},       // no rule fits: Default
      {"Data/World3/TileGround01.jpg", 4, false},       // the cold map's snow
      {"Data/World1/TileWater01.jpg", 0, false},        // water comes first: none
      {"Data/Item/Sword01.jpg", 2, false},
      {"Data/Item/Bow01.jpg", 6, false},                // wood before the later metal rules
      {"Data/Player/SkinClass01.jpg", 9, false},
      {"Data/Interface/Metal_Frame.jpg", 0, false},     // outside the folders
      {"Data/Worlds/Rock.jpg", 0, false},               // worlds is no world folder
      {"Rock.jpg", 0, false},                           // no folder at all
      {"", 0, false},
  };
  for (const Case& c : cases) {
    // Starts as true so that a match that never writes the flag fails the cases expecting false.
    // Category 0 for a path outside the folders is not a fall to the default, which is category 1.
    bool fell = true;
    EXPECT_EQ(MatchMaterialRule(table, c.path, fell), c.category) << c.path;
    EXPECT_EQ(fell, c.fellToDefault) << c.path;
  }
}

class MaterialsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    data::ClearPathCache();
    ResetMaterialsTableForTest();
  }
  void TearDown() override {
    ResetMaterialsTableForTest();
    data::ClearPathCache();
  }
  std::string Log() const {
    return folder_.Exists("Data/Engine/PostProcess.log") ? folder_.ReadText("Data/Engine/PostProcess.log") : "";
  }
  test::TempGameFolder folder_;
};

TEST_F(MaterialsFile, WithoutTheFileTheBuiltInTextIsLoadedOnce) {
  const uint32_t version = MaterialTableVersion();
  LoadMaterialsTable();
  LoadMaterialsTable();
  // The second call finds the table loaded and leaves the version alone, so the version rises by
  // one for two calls.
  EXPECT_EQ(MaterialTableVersion(), version + 1);
  EXPECT_NE(Log().find("[Vizevovu324] materials source=embutida lines=137 rules=121 folders=6 errors=0"),
            std::string::npos)
      << Log();
  EXPECT_FLOAT_EQ(MaterialCategoryArrayB()[2][2], 1.6f);
}

TEST_F(MaterialsFile, TheFileOverridesAndAFileWithoutRulesFallsBack) {
  folder_.WriteText("Data/Custom/Materials.txt", "folders world\nrule * rock Metal\ncategory Metal 0.5 0.5 0.5 0 0 0 1 0\n");
  LoadMaterialsTable();
  EXPECT_NE(Log().find("[Vizevovu324] materials source=Data/Custom/Materials.txt lines=3 rules=1 folders=1 errors=0"),
            std::string::npos)
      << Log();
  EXPECT_FLOAT_EQ(MaterialCategoryArrayA()[2][0], 0.5f);

  // Without this reset the next load would keep the table already read, as the test above shows
  // for repeated calls.
  ResetMaterialsTableForTest();
  // One valid category and one unknown line: no rules and no folders, which makes the whole file
  // give way to the built-in text.
  folder_.WriteText("Data/Custom/Materials.txt", "category Metal 0.5 0.5 0.5 0 0 0 1 0\nbogus\n");
  data::ClearPathCache();
  LoadMaterialsTable();
  EXPECT_NE(Log().find("[Vizevovu324] Materials.txt sem regras/pastas (erros=1); usando a tabela embutida"),
            std::string::npos)
      << Log();
  // The log still holds the first load's line, so the counts 137 and 121 are what tell this load
  // from it. The source names the file even though the counts are the built-in table's.
  EXPECT_NE(Log().find("[Vizevovu324] materials source=Data/Custom/Materials.txt lines=137 rules=121"),
            std::string::npos)
      << Log();
  EXPECT_FLOAT_EQ(MaterialCategoryArrayA()[2][0], 1.0f) << "the file's categories are not kept";
}

}  // namespace material_rules_test
}  // namespace qx::client::graphics
