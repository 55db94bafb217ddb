// The classic master skill tree window: its place on a screen, the row
// spacing and the learn caption as tables, and on a real GL context the node
// boxes it draws, the outline of a completed node and a click that selects a
// node and brings up its learn button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "assets/GameDataTables.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "text/LayoutCheck.h"
#include "ui/hud/MasterSkillTree.h"
#include "ui/hud/MasterSkillTreeWindow.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui::hud {
namespace {

TEST(MasterSkillWindowLayoutTest, PlaceRowsAndCaption) {
  struct Place {
    float w, h;
    int x, y;
  } places[] = {{800, 600, 124, 55}, {800, 500, 124, 0}, {1024, 768, 236, 139}, {552, 450, 0, 0}};
  for (const Place& p : places) {
    const MasterWindowPlace place = PlaceMasterWindow(p.w, p.h);
    EXPECT_EQ(place.x, p.x) << p.w << "x" << p.h;
    EXPECT_EQ(place.y, p.y) << p.w << "x" << p.h;
  }
  struct Rows {
    int highestRank;
    float spacing;
  } rows[] = {{1, 38.0f}, {2, 38.0f}, {5, 38.0f}, {8, 250.0f / 7}, {9, 31.25f}};
  for (const Rows& r : rows) EXPECT_FLOAT_EQ(MasterRowSpacing(r.highestRank), r.spacing) << r.highestRank;
  EXPECT_EQ(MasterLearnCaption(1), "Aprender  (1 ponto)");
  EXPECT_EQ(MasterLearnCaption(2), "Aprender  (2 pontos)");
}

// The detail panel (218 wide, 150 high here) on a 640 x 480 screen, with
// the learn button at (434, 413) 150 x 29 to keep free.
TEST(MasterSkillWindowLayoutTest, TheDetailStaysOnTheScreenAndOffTheButton) {
  const MasterDetailRect button{434, 413, 150, 29};
  struct Case {
    const char* name;
    MasterDetailAnchor anchor;
    float h;
    float x, y;
  };
  const Case cases[] = {
      {"BesideThePointer", {286, 16, 78, button}, 150, 286, 78},
      {"NoButtonShown", {286, 16, 300, {}}, 150, 286, 300},
      {"AtTheRightEdgeItGoesLeft", {440, 180, 78, {}}, 150, 180, 78},
      {"KeptAboveTheBottom", {286, 16, 400, {}}, 150, 286, 330},
      {"OverTheButtonItMovesUp", {286, 16, 300, button}, 150, 286, 259},
      {"TooHighToGoUpItTakesTheOtherSide", {286, 16, 100, button}, 420, 16, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MasterDetailRect r = PlaceMasterDetail(c.anchor, 218, c.h, 640, 480);
    EXPECT_FLOAT_EQ(r.x, c.x);
    EXPECT_FLOAT_EQ(r.y, c.y);
    EXPECT_FLOAT_EQ(r.h, c.h);
  }
}

constexpr int kTreeWidth = 640, kTreeHeight = 480;
constexpr int32_t kBoxTexture = 31554, kIconTexture = 31552, kBackTexture = 31550;

class MasterSkillWindowPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  MasterSkillWindowPixelsTest() : ClassicWindowPixelFixture(kTreeWidth, kTreeHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    keptSkills_ = assets::SkillAttributeTable();
    assets::SkillAttributeTable().assign(650, assets::SKILL_ATTRIBUTE{});
    for (int skill : {301, 302, 309}) {
      uint8_t* b = assets::SkillAttributeTable()[static_cast<size_t>(skill)].Bytes;
      std::string("Skill").copy(reinterpret_cast<char*>(b), 5);
      b[61] = 1;
    }
    MasterSkillTreeData().fill({});
    MasterSkillTreeData()[0] = {1, 4, 0, 1, 20, 0, 0, 0, 301, 1.0f};
    MasterSkillTreeData()[1] = {2, 4, 0, 1, 5, 0, 0, 0, 302, 1.0f};
    MasterSkillTreeData()[2] = {9, 4, 1, 1, 20, 0, 0, 0, 309, 1.0f};
    GetMasterSkillTree() = MasterSkillTree{};
    GetMasterSkillTree().SetClassTree(28);
    GetMasterSkillTree().AddListedSkill(2, 5, 1.0f, 1.0f);  // node 2 at its maximum
    window_ = std::make_unique<CNewUIMasterSkillTree>();
    ASSERT_TRUE(window_->Create(&windows_));
    window_->Show(true);
    Solid(kBoxTexture, kBox);
    Solid(kIconTexture, kIcon);
    Solid(kBackTexture, kBack);
  }
  void ReleaseWindows() override { window_.reset(); }
  void TearDown() override {
    if (!IsSkipped()) {
      GetMasterSkillTree() = MasterSkillTree{};
      MasterSkillTreeData().fill({});
      assets::SkillAttributeTable() = keptSkills_;
    }
    ClassicWindowPixelFixture::TearDown();
  }
  static void ExpectNear(const Rgb& got, const Rgb& want, int tolerance, const char* what) {
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], tolerance) << what << " channel " << c;
  }

  static constexpr Rgb kBox = {200, 60, 60};
  static constexpr Rgb kIcon = {60, 60, 200};
  static constexpr Rgb kBack = {20, 40, 30};
  std::unique_ptr<CNewUIMasterSkillTree> window_;
  std::vector<assets::SKILL_ATTRIBUTE> keptSkills_;
};

TEST_F(MasterSkillWindowPixelsTest, NodeBoxesStandInTheirTreesAndAClickSelectsOne) {
  // The window sits at (44, 0) on a 640 x 480 screen; node 1 of tree 0 at
  // (64, 118), node 2 one column right, node 9 in tree 1 at (242, 118).
  ASSERT_EQ(window_->X(), 44);
  ASSERT_EQ(window_->Y(), 0);
  const std::vector<uint8_t> frame = DriveFrame(5, 470, false);
  Snapshot(frame, "master-tree");
  ExpectNear(At(frame, 66, 132), kBox, 8, "node 1's box, left of its icon");
  ExpectNear(At(frame, 72, 132), kIcon, 8, "node 1's icon");
  ExpectNear(At(frame, 244, 132), kBox, 8, "tree 1's node");
  const Rgb completed = At(frame, 104, 132);
  EXPECT_GT(completed[1], completed[0]) << "node 2 at its maximum has a green outline";
  ExpectNear(At(frame, 66, 200), kBack, 8, "the tree's background below the first row");

  DriveFrame(70, 125, true);
  EXPECT_EQ(GetMasterSkillTree().SelectedSkill(), 301) << "the click selects node 1";
  const std::vector<uint8_t> selected = DriveFrame(5, 470, false);
  Snapshot(selected, "master-tree-selected");
  ExpectNear(At(selected, 63, 132), {255, 235, 170}, 10, "the selected node's outline");
  EXPECT_LT(At(frame, 63, 132)[1], 200) << "no outline before the click";
}

// The detail of a node low in its tree would reach down over the learn
// button of the chosen node: the panel is only as high as its rows and moves
// off the button, which stays whole for the player to press.
TEST_F(MasterSkillWindowPixelsTest, TheHoveredDetailEndsUnderItsRowsAndLeavesTheLearnButtonFree) {
  uint8_t* low = assets::SkillAttributeTable()[313].Bytes;
  std::string("Skill").copy(reinterpret_cast<char*>(low), 5);
  low[61] = 5;  // rank 5: node 13 stands at (242, 270)
  MasterSkillTreeData()[3] = {13, 4, 1, 1, 20, 0, 0, 0, 313, 1.0f};
  GetMasterSkillTree() = MasterSkillTree{};
  GetMasterSkillTree().SetClassTree(28);
  constexpr Rgb kButton = {230, 200, 60};
  Solid(31334, kButton);
  DriveFrame(70, 125, true);
  DriveFrame(70, 125, false);
  ASSERT_EQ(GetMasterSkillTree().SelectedSkill(), 301);
  DriveFrame(260, 284, false);
  const std::vector<uint8_t> frame = DriveFrame(260, 284, false);
  Snapshot(frame, "master-tree-low-detail");
  // The learn button spans (434, 413) to (584, 442).
  ExpectNear(At(frame, 440, 416), kButton, 10, "the learn button's corner");
  ExpectNear(At(frame, 580, 438), kButton, 10, "the learn button's far corner");
  // The detail stands right of the node from 40 above it; its rows end
  // some 150 units down, and the tree's background shows under it.
  const Rgb inside = At(frame, 291, 330);
  EXPECT_LT(inside[0] + inside[1] + inside[2], 60) << "the detail's own background";
  ExpectNear(At(frame, 390, 398), kBack, 8, "the tree under the detail's end");
}

// The detail of the node under the pointer is a panel of its own over the
// trees: with the layout check on, its lines (the skill's name, its level)
// are not taken for lines of the trees it hides (their titles, points and
// node levels), and no two lines of the window cross.
TEST_F(MasterSkillWindowPixelsTest, TheHoveredNodesDetailIsLaidOutOnItsOwn) {
  text::SetLayoutCheckForTest(1);
  text::ResetLayoutCheck();
  DriveFrame(70, 125, false);
  const std::vector<uint8_t> frame = DriveFrame(70, 125, false);
  Snapshot(frame, "master-tree-detail");
  text::SetLayoutCheckForTest(0);
  // The fixture's face and its missing text table make other lines; the lines drawn over each other are these.
  const std::string log = Log();
  EXPECT_NE(log.find("[MASTER]"), std::string::npos) << "the window drew";
  const size_t crossed = log.find("[LAYOUT] text lines overlap");
  EXPECT_EQ(crossed, std::string::npos) << log.substr(crossed, log.find('\n', crossed) - crossed);
}

}  // namespace
}  // namespace qx::ui::hud
