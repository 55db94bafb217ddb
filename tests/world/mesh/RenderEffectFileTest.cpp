// The render groups' effect file: the editor's records written byte-exact,
// read back by the table reader, and the answer when the file cannot be
// written.
#include <gtest/gtest.h>

#include <string>

#include "assets/RenderEffectTable.h"
#include "tests/support/TempGameFolder.h"
#include "world/mesh/RenderGroupMesh.h"

namespace qx::assets {
namespace {

// The rule is two slashes and 136 dashes. It and the column header both start with "//", and the
// reader passes over such lines, so the three of them add no record on the way back.
const std::string kDashes = "//" + std::string(136, '-') + "\n";
const std::string kHeader =
    "//#Index     #GroupId #RenderFlag #Texture #Color #BodyLightColor     #Luminosity  #RenderType #TimeEffect "
    "#TimeTexture #GlowLevel\n";

TEST(RenderEffectFileTest, FreshWorkingRecordIsWrittenAloneByteExact) {
  test::TempGameFolder folder;
  // The groups live in one shared instance, so records left by another test have to go before this
  // one counts anything.
  world::CGMRenderGroupMesh& groups = world::CGMRenderGroupMesh::GetInstance();
  groups.ResetForTests();
  ASSERT_EQ(groups.WriteRenderEffectFile(), 1);
  // With an empty edit list the working record itself becomes the one line. Comparing the whole
  // text pins the spacing and the six decimals, which the reader alone might not notice.
  EXPECT_EQ(folder.ReadText("RenderEffect.txt"),
            kDashes + kHeader + kDashes +
                "0    0    0    2    -1    1    1.000000    1.000000    1.000000    1.000000    -1    -1.000000    "
                "-1.000000    1\n");
  const auto back = ParseRenderEffectTable(folder.ReadText("RenderEffect.txt"));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 1u);
  EXPECT_EQ((*back)[0], groups.WorkingRecord());
}

TEST(RenderEffectFileTest, ListIsWrittenWithoutTheWorkingRecordAndReadsBack) {
  test::TempGameFolder folder;
  world::CGMRenderGroupMesh& groups = world::CGMRenderGroupMesh::GetInstance();
  groups.ResetForTests();
  groups.WorkingRecord().Type = 6173;
  // Red sits in the lowest byte: 0x99 / 255 = 0.6, 0x66 / 255 = 0.4 and 0x33 / 255 = 0.2, which is
  // the order the line below expects.
  groups.WorkingRecord().Color = 0xFF336699;
  // 0.3 has no exact binary form, so the comparison after reading also covers the rounding to six
  // decimals.
  groups.WorkingRecord().TimeEffect = 0.3f;
  groups.AddWorkingRecord();
  EXPECT_EQ(groups.WorkingRecord().Type, 6173) << "add keeps the chosen item";
  groups.WorkingRecord().Color = 0;
  groups.WorkingRecord().RenderType = 1042;
  groups.AddWorkingRecord();
  groups.WorkingRecord().GroupId = 5;  // not in the list: not written
  ASSERT_EQ(groups.WriteRenderEffectFile(), 1);
  const std::string text = folder.ReadText("RenderEffect.txt");
  // The leading newline ties the match to the start of a line; 12 * 512 + 29 = 6173.
  EXPECT_NE(text.find("\n12    29    0    2    -1    1    0.600000    0.400000    0.200000"), std::string::npos)
      << "6173 is group 12 index 29";
  const auto back = ParseRenderEffectTable(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0], groups.EditList()[0]);
  EXPECT_EQ((*back)[1], groups.EditList()[1]);

  groups.ResetEditor(false);
  EXPECT_EQ(groups.WorkingRecord().Type, 0) << "clear goes back to item 0";
  EXPECT_TRUE(groups.EditList().empty());
}

TEST(RenderEffectFileTest, UnwritableFolderGivesZero) {
  test::TempGameFolder folder;
  // Writing a file below this name makes RenderEffect.txt a directory, so opening it for writing
  // fails.
  folder.WriteText("RenderEffect.txt/blocker", "");  // a folder where the file would go
  EXPECT_EQ(world::CGMRenderGroupMesh::GetInstance().WriteRenderEffectFile(), 0);
}

}  // namespace
}  // namespace qx::assets
