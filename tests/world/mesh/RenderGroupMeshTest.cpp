// Render mesh groups: the pack's records and links, the two text files, the
// record animation, the passes and the editor preview that follows the
// working item only while the editor is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/RenderGroupFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/character/CharacterRecords.h"
#include "world/mesh/RenderGroupMesh.h"

namespace qx::assets {
namespace {

using test::GroupLineFields;
using test::RenderGroupFileWriter;

// Turns each draw call into a short text in one list, so a test compares order and arguments
// together. Alpha is not recorded; light and v of mesh draws go to lists of their own, because
// floats are better compared as numbers than as text.
class RecordingMeshSink final : public IMeshDrawTarget {
 public:
  void BeginRender(float) override { calls.push_back("begin"); }
  void EndRender() override { calls.push_back("end"); }
  void SetBatchColor(float r, float g, float b, float) override {
    // Adding 0.5 rounds to the nearest step: the fixture's body light of 0.5 gives 127.5 + 0.5 =
    // 128, hence "color 128,128,128" in the tests.
    calls.push_back("color " + std::to_string(static_cast<int>(r * 255 + 0.5f)) + "," +
                    std::to_string(static_cast<int>(g * 255 + 0.5f)) + "," +
                    std::to_string(static_cast<int>(b * 255 + 0.5f)));
  }
  void DrawMesh(BMD&, int32_t mesh, int32_t flags, float, int32_t, float light, float, float v,
                  int32_t texture) override {
    calls.push_back("mesh " + std::to_string(mesh) + " flags " + std::to_string(flags) + " tex " +
                    std::to_string(texture));
    lights.push_back(light);
    vs.push_back(v);
  }
  void DrawBody(BMD&, int32_t flags, float, int32_t, float, float, float, int32_t, int32_t texture) override {
    calls.push_back("body " + std::to_string(flags) + " tex " + std::to_string(texture));
  }
  std::vector<std::string> calls;
  std::vector<float> lights;
  std::vector<float> vs;
};

class RenderGroupMeshTest : public ::testing::Test {
 protected:
  // Clears the shared instance first and then puts in the test's own sink, texture loader and
  // recipe drawers, so no test needs a graphics context or real image files.
  void SetUp() override {
    groups_.ResetForTests();
    groups_.SetDrawSinkForTests(&sink_);
    groups_.SetTextureLoaderForTests([this](const std::string& path) {
      loaded_.push_back(path);
      // The path is stored before the number is made, so the first load gives 40001. Any path with
      // "missing" in it gives 30000, which the groups take as a failed load; it still counts, so
      // the next good number is one higher.
      return path.find("missing") != std::string::npos ? 30000 : 40000 + static_cast<int32_t>(loaded_.size());
    });
    // The first drawer serves the normal pass and the second the effect pass; the two words
    // "recipe" and "special" let a test tell which one ran.
    groups_.SetRecipeDrawersForTests(
        [this](BMD&, int32_t recipe, const world::OBJECT&, float, int32_t, int32_t) {
          sink_.calls.push_back("recipe " + std::to_string(recipe));
        },
        [this](BMD&, int32_t recipe, const world::OBJECT&) { sink_.calls.push_back("special " + std::to_string(recipe)); });
    model_.NumMeshs = 3;
    model_.SetBodyLight(0.5f, 0.5f, 0.5f);
    // Record animation depends on the world clock, so it starts from zero in each test.
    client::WorldTimeMs = 0.0;
  }
  // The shared instance outlives the fixture, while the hooks set above point into it, so the
  // reset runs while those members still exist.
  void TearDown() override { groups_.ResetForTests(); }

  // Goes through the packed byte form, as records from the pack do. The type is the plain item
  // type, without the 1304 that the draw calls add.
  void AddPackRecord(int32_t type, int32_t groupId, int32_t flag = 2, int32_t glow = 1) {
    const std::vector<uint8_t> record = test::GroupPackRecord(type, groupId, flag, glow);
    groups_.AddGroupRecords(record.data(), 1);
  }

  test::TempGameFolder folder_;
  world::CGMRenderGroupMesh& groups_ = world::CGMRenderGroupMesh::GetInstance();
  RecordingMeshSink sink_;
  std::vector<std::string> loaded_;
  BMD model_;
  world::OBJECT object_;
};

TEST_F(RenderGroupMeshTest, GroupFileSkipsBadLinesAndTypesThePackAlreadyHas) {
  // The pack record comes before the file is read, because a type that already has pack records
  // ignores its file lines.
  AddPackRecord(6173, 2);
  GroupLineFields packType;  // 12/29 = 6173: ignored
  GroupLineFields first;
  first.index = 30;
  // The name holds a space, so only the quotes keep it one field.
  first.texture = "\"Item/glow a.jpg\"";
  GroupLineFields second = first;
  second.groupId = 1;
  second.red = "-1";
  GroupLineFields badRange = first;
  // Item groups run from 0 to 15, so 16 is the first value out of range.
  badRange.group = 16;
  GroupLineFields badTexture = first;
  // The fake loader answers 30000 for this name, and a line whose texture fails to load is dropped
  // whole.
  badTexture.texture = "missing.jpg";
  GroupLineFields badNumber = first;
  badNumber.luminosity = "bright";
  GroupLineFields emptyName = first;  // quotes around nothing name no file
  emptyName.texture = "\"\"";
  // The bad lines stand between the two good ones of type 6174, so the second good line is only
  // found if a bad line is skipped without ending the read. "12 30 0" has too few fields.
  folder_.WriteText("Data/Custom/Talven21RenderMesh.txt", RenderGroupFileWriter()
                                                              .Line("// records")
                                                              .Group(packType)
                                                              .Group(first)
                                                              .Group(badRange)
                                                              .Group(badTexture)
                                                              .Group(badNumber)
                                                              .Group(emptyName)
                                                              .Line("12 30 0")
                                                              .Group(second)
                                                              .Text());
  groups_.LoadGroupFile();
  ASSERT_EQ(groups_.FindGroups(6173)->size(), 1u);
  const std::vector<GroupRecord>* file = groups_.FindGroups(6174);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->size(), 2u) << "two lines of one type stay in file order";
  EXPECT_EQ((*file)[0].GroupId, 0);
  // The pack type's line stands earlier in the file but loads nothing, so this is the first number
  // the loader gave out.
  EXPECT_EQ((*file)[0].Texture, 40001);
  // The bytes from the lowest up are red 0xFF, green 0x7F, blue 0x00 and alpha 0xFF; 0.5 * 255 =
  // 127.5 loses its fraction.
  EXPECT_EQ((*file)[0].Color, 0xFF007FFFu) << "red 1.0, green 0.5 truncated to 127";
  EXPECT_EQ((*file)[1].Color, 0u) << "red below 0: no colour";
  EXPECT_EQ(loaded_.front(), "Data\\Item/glow a.jpg");
  EXPECT_EQ(std::count(loaded_.begin(), loaded_.end(), "Data\\"), 0) << "the game folder's data folder is no texture";

  // A second read would leave three records if it appended and one if it replaced, so a count of
  // two proves the new text was not looked at.
  folder_.WriteText("Data/Custom/Talven21RenderMesh.txt", RenderGroupFileWriter().Group(second).Text());
  groups_.LoadGroupFile();
  EXPECT_EQ(groups_.FindGroups(6174)->size(), 2u) << "read once per run";
}

// Texture names come from a text file anyone can edit: a name that climbs out
// of the game folder is refused with a log line and its line skipped.
TEST_F(RenderGroupMeshTest, GroupTextureOutsideTheGameFolderIsRefused) {
  // The log goes into the temporary folder so that its text can be checked below; it is closed
  // before it is read back.
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  GroupLineFields escaping;
  escaping.index = 30;
  // One ".." leaves Data and the second leaves the game folder.
  escaping.texture = "..\\..\\secret.jpg";
  GroupLineFields climbing = escaping;
  climbing.index = 31;
  // Going into Item first does not help: three steps up from Data/Item end one level above the
  // game folder. Forward slashes have to count as separators here just like backslashes.
  climbing.texture = "Item/../../../secret.jpg";
  GroupLineFields inside = escaping;
  inside.index = 32;
  inside.texture = "Item\\..x.jpg";  // dots inside a name are fine
  folder_.WriteText("Data/Custom/Talven21RenderMesh.txt",
                    RenderGroupFileWriter().Group(escaping).Group(climbing).Group(inside).Text());
  groups_.LoadGroupFile();
  ClientLogClose();
  EXPECT_EQ(groups_.FindGroups(6174), nullptr);
  EXPECT_EQ(groups_.FindGroups(6175), nullptr);
  ASSERT_NE(groups_.FindGroups(6176), nullptr);
  // The list holds the accepted name alone, so the check runs before the loader is called, not
  // after.
  EXPECT_EQ(loaded_, (std::vector<std::string>{"Data\\Item\\..x.jpg"})) << "refused names are never opened";
  const std::string log = folder_.ReadText("QxError.log");
  EXPECT_NE(log.find("[RenderGroup] texture outside the game folder refused: Data\\..\\..\\secret.jpg"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("refused: Data\\Item/../../../secret.jpg"), std::string::npos) << log;
}

TEST_F(RenderGroupMeshTest, RecipeFileKeepsEarlierLinks) {
  // Two little-endian 32-bit numbers, the item type and the recipe: 0x181D = 6173.
  const uint8_t link[8] = {0x1D, 0x18, 0, 0, 7, 0, 0, 0};  // 6173 -> 7
  groups_.AddRecipeLinks(link, 1);
  // The first link of a type stays, whether it came from the pack (12/29 keeps 7) or from an
  // earlier line (12/30 keeps 4). Index 512 is refused, as 12 * 512 + 512 would be the number of
  // item 13/0.
  folder_.WriteText("Data/Custom/Talven21Effect.txt", RenderGroupFileWriter()
                                                          .Line("//12 31 9")
                                                          .Recipe(12, 29, 3)
                                                          .Recipe(12, 30, 4, " trailing text")
                                                          .Recipe(12, 30, 5)
                                                          .Recipe(12, 512, 5)
                                                          .Recipe(12, 32, -1)
                                                          .Line("twelve 33 1")
                                                          .Text());
  groups_.LoadRecipeFile();
  EXPECT_EQ(groups_.FindRecipe(6173), 7);
  EXPECT_EQ(groups_.FindRecipe(6174), 4);
  EXPECT_EQ(groups_.FindRecipe(6175), -1) << "comment";
  EXPECT_EQ(groups_.FindRecipe(6176), -1) << "negative recipe";
  // Only 6173 and 6174 are left, so the refused lines made no link under any other type either.
  EXPECT_EQ(groups_.LinkCount(), 2u);
}

TEST_F(RenderGroupMeshTest, GroupFileIsNotReadBeforeAnItemIsDrawn) {
  folder_.WriteText("Data/Custom/Talven21RenderMesh.txt", RenderGroupFileWriter().Group(GroupLineFields{}).Text());
  // The file already exists, yet a lookup does not read it; the first RenderGroups call does. Code
  // that calls FindGroups before anything was drawn sees pack records only.
  EXPECT_EQ(groups_.FindGroups(6173), nullptr);
  // Draw calls take the model type, which is the item type plus 1304.
  EXPECT_TRUE(groups_.RenderGroups(6173 + 1304, model_, object_, 1.0f, 2, -1));
  EXPECT_EQ(sink_.calls, (std::vector<std::string>{"begin", "color 128,128,128", "mesh 0 flags 2 tex -1", "end"}));
}

TEST_F(RenderGroupMeshTest, NormalPassDrawsGlowLevelOneAndFallsBackToRecipes) {
  AddPackRecord(6173, 1, 2, 1);
  // Glow level 0 keeps this record out of the normal pass, so mesh 2 must not show up in the
  // calls.
  AddPackRecord(6173, 2, 3, 0);
  const uint8_t link[8] = {0x1E, 0x18, 0, 0, 9, 0, 0, 0};  // 6174 -> 9
  groups_.AddRecipeLinks(link, 1);
  // The record's own flag is 2, but the mesh is drawn with the caller's flags 4 and texture 5.
  EXPECT_TRUE(groups_.RenderGroups(6173 + 1304, model_, object_, 1.0f, 4, 5));
  EXPECT_TRUE(groups_.RenderGroups(6174 + 1304, model_, object_, 1.0f, 4, 5));
  // With neither records nor a recipe the answer is false and nothing reaches the sink, not even a
  // begin, so the caller can still draw the item its usual way.
  EXPECT_FALSE(groups_.RenderGroups(6175 + 1304, model_, object_, 1.0f, 4, 5));
  EXPECT_EQ(sink_.calls, (std::vector<std::string>{"begin", "color 128,128,128", "mesh 1 flags 4 tex 5", "end",
                                                   "begin", "color 128,128,128", "recipe 9", "end"}));
  sink_.calls.clear();
  // The effect pass of a recipe goes to the second drawer, without the begin, colour and end calls
  // around it.
  EXPECT_TRUE(groups_.RenderGroupEffects(6174 + 1304, model_, object_));
  EXPECT_EQ(sink_.calls, (std::vector<std::string>{"special 9"}));
}

// Drawing one record may leave its colour in the model's body light, so whoever draws records has
// to save and restore it. The test calls the single draw first to see the change, then the whole
// effect pass to see the light come back.
TEST_F(RenderGroupMeshTest, RecordColourStaysOnTheModelForFlagsAboveTwoAndCallersRestoreIt) {
  GroupRecord r;
  r.Type = 6173;
  r.GroupId = 1;
  r.RenderFlag = 3;
  r.Color = 0xFF0000FF;  // red
  groups_.RenderGroupRecord(r, model_, object_);
  EXPECT_FLOAT_EQ(model_.BodyLight[0], 1.0f);
  EXPECT_FLOAT_EQ(model_.BodyLight[1], 0.0f);

  // Back to grey, so that the 0.5 expected after the pass can only come from a restore.
  model_.SetBodyLight(0.5f, 0.5f, 0.5f);
  std::vector<uint8_t> bytes(40);
  EncodeGroupRecord(r, bytes.data());
  groups_.AddGroupRecords(bytes.data(), 1);
  EXPECT_TRUE(groups_.RenderGroupEffects(6173 + 1304, model_, object_));
  EXPECT_FLOAT_EQ(model_.BodyLight[1], 0.5f);

  sink_.calls.clear();
  // A negative flag means the whole body instead of one mesh, drawn with the positive value: -2
  // becomes flag 2.
  r.RenderFlag = -2;
  r.Texture = 77;
  groups_.RenderGroupRecord(r, model_, object_);
  EXPECT_EQ(sink_.calls, (std::vector<std::string>{"body 2 tex 77"}));
}

TEST_F(RenderGroupMeshTest, SheetModeCyclesSixteenCellsColumnFirst) {
  GroupRecord r;
  r.RenderType = 4;
  // In this mode Luminosity is the cell size: 0.25 gives 4 columns and 4 rows. The 16 cells of 125
  // ms each fill a cycle of 2000 ms.
  r.Luminosity = 0.25f;
  r.TimeEffect = 2.0f;
  // 5 % 4 = 1 gives u = 0.25 and 5 / 4 = 1 gives v = 0.25.
  world::GroupAnimation a = world::AnimateGroupRecord(r, object_, 125.0 * 5);  // cell 5: column 1, row 1
  EXPECT_FLOAT_EQ(a.u, 0.25f);
  EXPECT_FLOAT_EQ(a.v, 0.25f);
  // 2375 ms is 375 ms into the second cycle, which is cell 3.
  a = world::AnimateGroupRecord(r, object_, 2000.0 + 125.0 * 3);  // wrapped: column 3, row 0
  EXPECT_FLOAT_EQ(a.u, 0.75f);
  EXPECT_FLOAT_EQ(a.v, 0.0f);
  r.Luminosity = 0.3f;
  a = world::AnimateGroupRecord(r, object_, 125.0 * 5);
  EXPECT_FLOAT_EQ(a.u, 0.0f) << "3 x 0.3 is not a whole sheet";
}

TEST_F(RenderGroupMeshTest, StepModeMovesVEvery80Ms) {
  GroupRecord r;
  r.RenderType = 7;
  // Four steps of a quarter and back to zero, so one cycle lasts 320 ms.
  const float expected[] = {0.0f, -0.25f, -0.5f, -0.75f, 0.0f};
  // The extra millisecond keeps each sample clear of the edge between two steps.
  for (int step = 0; step < 5; ++step)
    EXPECT_FLOAT_EQ(world::AnimateGroupRecord(r, object_, step * 80.0 + 1.0).v, expected[step]) << step;
}

TEST_F(RenderGroupMeshTest, ScrollFallsFromOneToZero) {
  GroupRecord r;
  r.RenderType = 0;
  r.TimeEffect = 1.0f;  // 1000 ms per cycle
  EXPECT_FLOAT_EQ(world::AnimateGroupRecord(r, object_, 0.0).u, 1.0f);
  EXPECT_FLOAT_EQ(world::AnimateGroupRecord(r, object_, 500.0).u, 0.5f);
  // The cycle is 1000 / TimeEffect, here 0.2 ms. Cut to whole milliseconds that is zero, and a
  // division by it must not reach the texture coordinate.
  r.TimeEffect = 5000.0f;
  EXPECT_TRUE(std::isfinite(world::AnimateGroupRecord(r, object_, 10.0).u)) << "a cycle under 1 ms";
}

TEST_F(RenderGroupMeshTest, PreviewFollowsTheWorkingItemOnlyWhileTheEditorIsOpen) {
  AddPackRecord(0, 2);  // the working item type at construction is 0
  // With two meshes the preview can only offer mesh 0 and mesh 1, while the pack record asks for
  // mesh 2. The mesh number therefore tells which of the two paths drew.
  model_.NumMeshs = 2;
  EXPECT_TRUE(groups_.RenderGroups(1304, model_, object_, 1.0f, 2, -1));
  EXPECT_EQ(sink_.calls[2], "mesh 2 flags 2 tex -1") << "closed: the item's own groups";

  groups_.SetEditorOpen(true);
  // The working record names mesh 0, and glow level 0 takes that mesh out of the normal pass,
  // which leaves mesh 1.
  groups_.WorkingRecord().GlowLevel = 0;
  sink_.calls.clear();
  EXPECT_TRUE(groups_.RenderGroups(1304, model_, object_, 1.0f, 2, -1));
  EXPECT_EQ(sink_.calls, (std::vector<std::string>{"begin", "color 128,128,128", "mesh 1 flags 2 tex -1", "end"}))
      << "empty list: every mesh but the working record's effect-only mesh";
}

}  // namespace
}  // namespace qx::assets
