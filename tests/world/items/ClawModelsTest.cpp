// The claw file as the tests' writer lays it out, and the claw models a
// registered claw item takes from it.
#include "world/items/ClawModels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "platform/DataFileSystem.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tools/writers/CustomItemFileWriter.h"
#include "tools/writers/ModelFileWriter.h"

namespace qx::world {
namespace claw_models_test {

// Builds claw file text, parses it directly or through an in-memory file system, and checks the
// table and the mesh counts of the models loaded from it. The claw table, the file system pointer
// and the model slots outlive a test, so the fixture resets them on both sides.
constexpr int kLeft = 12000;  // model table slots no test fills
constexpr int kRight = 12001;

class ClawModelsTest : public ::testing::Test {
 protected:
  ClawModelsTest() {
    client::data::SetDataFileSystem(&files_);
    ResetClawFileTable();
    Release();
  }
  // The destructor's body runs before files_ is destroyed, so the global file system pointer is
  // taken back while its target still exists.
  ~ClawModelsTest() override {
    Release();
    client::data::SetDataFileSystem(nullptr);
    ResetClawFileTable();
  }
  // Empties both slots, skipping one without a record, so a mesh count seen in a test comes from
  // that test's own load.
  static void Release() {
    for (int n : {kLeft, kRight})
      if (assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(n)) m->Release();
  }
  void WriteFile(const std::string& text) { files_.files[kClawFilePath] = std::vector<uint8_t>(text.begin(), text.end()); }

  test::MemoryDataFileSystem files_;
};

TEST_F(ClawModelsTest, FileLines) {
  const std::string longName(70, 'n');
  test::CustomItemTextWriter w;
  w.Comment(" group index left right leftMask rightMask")
      .Claw(0, 10, "a_L", "a_R")                           // four fields: no additive meshes
      .Claw(0, 11, "b_L", "b_R", "3 12")
      .Claw(0, 12, "c_L", "c_R", "5")                      // five: the right mask stays 0
      .Claw(0, 13, "old_L", "old_R")
      .Claw(0, 13, "new_L", "new_R", "1 1")                // a later line wins
      .Line("0 14 only_left")                              // three fields
      .Claw(16, 0, "x", "y")                               // group out of range
      .Claw(0, -1, "x", "y")                               // a negative index
      .Claw(0, 15, longName, "tail")                       // a long name spills into the next field
      .Claw(0, 16, "..\\up", "r")                          // climbs out of the folder
      .Claw(0, 17, "sub/left", "r")                        // a separator
      .WindowsLineEnds();
  ClawFileTable table;
  EXPECT_EQ(ReadClawText(w.Text(), table), 2);
  // Entries 10, 11, 12, 13 and 15 remain: the two lines for 13 share one entry, and the refused
  // lines add none. The return value above is not the entry count.
  EXPECT_EQ(table.size(), 5u);
  EXPECT_EQ(table.at(10).left, "a_L");
  EXPECT_EQ(table.at(10).leftMask, 0u);
  EXPECT_EQ(table.at(10).rightMask, 0u);
  EXPECT_EQ(table.at(11).leftMask, 3u);
  EXPECT_EQ(table.at(11).rightMask, 12u);
  EXPECT_EQ(table.at(12).leftMask, 5u);
  EXPECT_EQ(table.at(12).rightMask, 0u);
  EXPECT_EQ(table.at(13).right, "new_R");
  // A name field takes 63 characters, so the 70 letters split into 63 for the left name and 7 for
  // the right one, and "tail" is pushed out of the name fields.
  EXPECT_EQ(table.at(15).left, std::string(63, 'n'));
  EXPECT_EQ(table.at(15).right, std::string(7, 'n'));
  EXPECT_FALSE(table.count(14));
}

TEST_F(ClawModelsTest, FileSizeLimits) {
  struct Case {
    size_t size;
    bool read;
    const char* why;
  } const cases[] = {
      {kClawFileLimit - 1, true, "one byte below the limit"},
      {kClawFileLimit, false, "exactly at the limit"},
  };
  for (const Case& c : cases) {
    // Drops the table of the round before; its entry 10 would otherwise still be found in the
    // second case. The new file is read when the table is next asked for.
    ResetClawFileTable();
    test::CustomItemTextWriter w;
    w.Claw(0, 10, "a_L", "a_R").PadTo(c.size);
    // The limit is exclusive and the two cases differ by one byte, so the padding has to hit the
    // size exactly.
    ASSERT_EQ(w.Text().size(), c.size);
    WriteFile(w.Text());
    EXPECT_EQ(GetClawFileTable().count(10), c.read ? 1u : 0u) << c.why;
  }
}

TEST_F(ClawModelsTest, ARegisteredClawTakesItsModelsFromTheFile) {
  test::CustomItemTextWriter w;
  w.Claw(0, 10, "claw_L", "claw_R", "1 2");
  WriteFile(w.Text());
  const std::vector<uint8_t> model = test::WritePlainModelFile(test::SampleModelSpec(2, 4, 1, 2));
  // The file holds bare names; the folder and the .bmd ending are added when the model is loaded.
  files_.files["Data\\Custom\\Talven21Claw\\claw_L.bmd"] = model;
  files_.files["Data\\Custom\\Talven21Claw\\claw_R.bmd"] = model;
  ClawModelRegistry registry;
  // Item 11 goes first, while the slots are still empty. After item 10 they would hold meshes and
  // the check for 0 would prove nothing.
  registry.AddHandModels(11, kLeft, kRight);
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  EXPECT_EQ(models.TableRecord(kLeft)->NumMeshs, 0) << "item 11 has no line";
  registry.AddHandModels(10, kLeft, kRight);
  EXPECT_EQ(models.TableRecord(kLeft)->NumMeshs, 2);
  EXPECT_EQ(models.TableRecord(kRight)->NumMeshs, 2);
}

}  // namespace claw_models_test
}  // namespace qx::world
