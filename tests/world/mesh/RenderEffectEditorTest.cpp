// The render-effect editor's controls: arrow steps with wrap, none and snap,
// the shared repeat timers, the buttons and the printed values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempGameFolder.h"
#include "world/mesh/RenderEffectEditor.h"

namespace qx::assets {
namespace {

class RenderEffectEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state is a singleton shared by all tests, so it is reset both before and after each one;
    // records or timers left behind would change the next result.
    state_.ResetForTests();
    editor_.Place(640, 480);
    model_.NumMeshs = 3;
    model_.Textures.resize(3);
    const char name[] = "wing02.jpg";
    // std::end of the array lies past its terminating zero, so that zero is copied too and ends
    // the name in the texture buffer.
    std::copy(std::begin(name), std::end(name), model_.Textures[2].begin());
  }
  void TearDown() override { state_.ResetForTests(); }

  // A click (release) on the up arrow at (x, y) of the dialog, or on the down arrow.
  world::EditorInput Click(int x, int y, bool down = false) {
    // Each click comes 300 ms after the one before, longer than the 250 ms repeat time, so
    // successive clicks aren't swallowed by the timer.
    now_ += 300.0;
    world::EditorInput input;
    // Callers give the position of the up arrow. The down arrow sits one arrow width to its left,
    // and the 2 pixels move the pointer inside the edge.
    input.mouseX = editor_.X() + x - (down ? world::kSpinArrowWidth : 0) + 2;
    input.mouseY = editor_.Y() + y + 2;
    input.leftReleased = true;
    input.nowMs = now_;
    return input;
  }
  // Buttons react to the same release as the arrows, so Click serves here with the button's corner
  // as its position.
  bool ClickButton(int x, int y) { return editor_.UpdateEditor(Click(x, y), &model_); }

  world::CGMRenderGroupMesh& state_ = world::CGMRenderGroupMesh::GetInstance();
  // Built from state_, which therefore has to be declared before it.
  world::RenderEffectEditor editor_{state_};
  BMD model_;
  double now_ = 0.0;
  test::TempGameFolder folder_;
};

TEST_F(RenderEffectEditorTest, RenderFlagListHoldsEveryCombinationAscending) {
  const std::vector<int32_t>& flags = world::EditorRenderFlagList();
  // Twelve flags give 2^12 - 1 = 4095 combinations, the empty one being left out. The first is the
  // lowest flag alone and the last is all twelve together.
  ASSERT_EQ(flags.size(), 4095u);
  EXPECT_EQ(flags.front(), 0x2);
  EXPECT_EQ(flags.back(), 0x2 | 0x4 | 0x8 | 0x40 | 0x100 | 0x200 | 0x800 | 0x1000 | 0x4000 | 0x10000 | 0x20000 | 0x80000);
  EXPECT_TRUE(std::is_sorted(flags.begin(), flags.end()));
}

TEST_F(RenderEffectEditorTest, GroupAndIndexWrap) {
  EXPECT_TRUE(editor_.UpdateEditor(Click(120, 61, true), &model_));
  // Type is group * 512 + index, so group 15 with index 0 gives 7680.
  EXPECT_EQ(state_.WorkingRecord().Type, 15 * 512) << "group 0 down wraps to 15";
  EXPECT_TRUE(editor_.UpdateEditor(Click(120, 61), &model_));
  EXPECT_EQ(state_.WorkingRecord().Type, 0) << "15 up wraps to 0";
  EXPECT_TRUE(editor_.UpdateEditor(Click(120, 79, true), &model_));
  // The index wraps within its group: from 0 down to 511, with the group still 0.
  EXPECT_EQ(state_.WorkingRecord().Type, 511);
}

TEST_F(RenderEffectEditorTest, TextureGoesFromNoneToFirstAndBack) {
  editor_.UpdateEditor(Click(406, 159), &model_);
  EXPECT_EQ(state_.WorkingRecord().Texture, 33001);
  // 33001 is the first texture, so one step down leads back to -1, which stands for none.
  editor_.UpdateEditor(Click(406, 159, true), &model_);
  EXPECT_EQ(state_.WorkingRecord().Texture, -1);
}

TEST_F(RenderEffectEditorTest, HeldArrowStepsOncePer250MsWithOneTimerPerKind) {
  world::EditorInput held = Click(260, 187);
  held.leftReleased = false;
  held.leftHeld = true;
  editor_.UpdateEditor(held, &model_);
  // The first step falls at 300 ms. At 400 ms the button is still held, but only 100 ms have
  // passed, so the mesh number stays 1.
  held.nowMs += 100.0;
  editor_.UpdateEditor(held, &model_);
  EXPECT_EQ(state_.WorkingRecord().GroupId, 1);

  world::EditorInput texture = Click(406, 159);
  // The click comes 150 ms after the mesh step. Mesh number and texture are both integers and
  // share one timer, so it is refused.
  texture.nowMs = held.nowMs + 50.0;  // same integer timer, too soon
  editor_.UpdateEditor(texture, &model_);
  EXPECT_EQ(state_.WorkingRecord().Texture, -1);
  world::EditorInput luminosity = Click(260, 159, true);
  // At the same moment the luminosity may still step, from 1.00 down by 0.01.
  luminosity.nowMs = held.nowMs + 50.0;  // the float timer is its own
  editor_.UpdateEditor(luminosity, &model_);
  EXPECT_FLOAT_EQ(state_.WorkingRecord().Luminosity, 0.99f);
}

TEST_F(RenderEffectEditorTest, MeshControlStopsAtTheLastMeshAndNamesItsTexture) {
  // With three meshes the last index is 2, so the third and fourth clicks change nothing; this
  // control stops where group and index wrap.
  for (int i = 0; i < 4; ++i) editor_.UpdateEditor(Click(260, 187), &model_);
  EXPECT_EQ(state_.WorkingRecord().GroupId, 2);
  const std::vector<world::EditorText> texts = editor_.ValueTexts(&model_);
  ASSERT_EQ(texts.size(), 12u);
  // The last text is the texture name of the selected mesh, here the one SetUp stored for mesh 2.
  EXPECT_EQ(texts.back().text, "wing02.jpg");
  EXPECT_EQ(texts[6].text, "Default");
  EXPECT_EQ(texts[3].text, "1.00");
  EXPECT_EQ(texts[7].text, "-1.0");
  EXPECT_EQ(texts[10].text, "TRUE");
}

TEST_F(RenderEffectEditorTest, AddKeepsTheItemAndClearGoesBackToItemZero) {
  editor_.UpdateEditor(Click(120, 61), &model_);  // group 1
  editor_.UpdateEditor(Click(260, 215), &model_);  // render flag index 1
  EXPECT_EQ(state_.WorkingRecord().RenderFlag, 0x4);
  // Add stores a copy of the working record, then the flag goes back to the first entry while the
  // item type stays, ready for another record of the same item.
  ClickButton(150, 61);
  ASSERT_EQ(state_.EditList().size(), 1u);
  EXPECT_EQ(state_.EditList()[0].RenderFlag, 0x4);
  EXPECT_EQ(state_.WorkingRecord().Type, 512);
  EXPECT_EQ(state_.WorkingRecord().RenderFlag, 0x2) << "reset with the flag index";
  // Save writes its file into the game folder, which folder_ redirects to a temporary one.
  ClickButton(192, 61);
  EXPECT_TRUE(folder_.Exists("RenderEffect.txt"));
  // Clear empties the list and also resets the item, which Add leaves alone.
  ClickButton(234, 61);
  EXPECT_EQ(state_.WorkingRecord().Type, 0);
  EXPECT_TRUE(state_.EditList().empty());
}

TEST_F(RenderEffectEditorTest, InputOutsideTheDialogOrWithoutModelIsIgnored) {
  world::EditorInput outside = Click(120, 61);
  // One pixel left of the dialog is already outside. A false result means the input wasn't used.
  outside.mouseX = editor_.X() - 1;
  EXPECT_FALSE(editor_.UpdateEditor(outside, &model_));
  EXPECT_FALSE(editor_.UpdateEditor(Click(120, 61), nullptr));
  EXPECT_EQ(state_.WorkingRecord().Type, 0);
}

TEST_F(RenderEffectEditorTest, DialogIsCentredAboveTheBarAndButtonsShowHoverAndPress) {
  editor_.Place(800, 600);
  EXPECT_EQ(editor_.X(), 170);
  EXPECT_EQ(editor_.Y(), 142);
  // Click reads the dialog's position, so it has to be called after Place.
  world::EditorInput input = Click(192, 61);
  input.leftReleased = false;
  std::vector<world::EditorImage> images = editor_.Images(input);
  // One background, an up and a down arrow for each of eleven controls, then add, save and clear.
  // The arrows thus fill indices 1 to 22 and the buttons 23 to 25.
  ASSERT_EQ(images.size(), 1u + 22u + 3u);
  EXPECT_EQ(images[0].texture, world::kEditorBackground);
  EXPECT_EQ(images[2].texture, world::kSpinDownArrow);
  // The dialog's left edge at 170 plus the up arrow's offset 120, less one arrow width of 17,
  // gives 273.
  EXPECT_EQ(images[2].x, 170 + 120 - 17);
  EXPECT_EQ(images[23].sourceV, 0) << "add: not hovered";
  // The button picture holds its states one below the other, 30 pixels apart: normal at 0, hovered
  // at 30, pressed at 60.
  EXPECT_EQ(images[24].sourceV, 30) << "save: hovered";
  input.leftHeld = true;
  EXPECT_EQ(editor_.Images(input)[24].sourceV, 60) << "save: pressed";
}

TEST_F(RenderEffectEditorTest, OpeningAndClosingSwitchesThePreview) {
  EXPECT_FALSE(state_.IsEditorOpen());
  // Opening the editor sets a flag in the shared state, which is why the check reads state_ and
  // not the editor.
  editor_.Open();
  EXPECT_TRUE(state_.IsEditorOpen());
  editor_.Close();
  EXPECT_FALSE(state_.IsEditorOpen());
  EXPECT_TRUE(world::IsEditorEntryAvailable(true, false, 32));
  EXPECT_FALSE(world::IsEditorEntryAvailable(false, true, 8));
  EXPECT_FALSE(world::IsEditorEntryAvailable(true, false, 1));
}

}  // namespace
}  // namespace qx::assets
