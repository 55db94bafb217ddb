// The item models of a window against the windows in front of it: a model
// whose rectangle's centre lies under a deeper window is not drawn (in the
// camera pass of its window and in the window's own drawing), an overlay
// model is drawn regardless, nothing is drawn for no item, and the model of a
// dragged window is tested where the window is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/WindowTestSupport.h"
#include "ui/UIOrigin.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui {
namespace item_model_cover_test {

using windowtest::FakeWindow;

class ItemModelCoverTest : public windowtest::WindowFixture {
 protected:
  ItemModelCoverTest() {
    GetItem3DHooks().renderItemClipped = [this](float x, float y, float, float, int type, int, int, int, bool) {
      drawn.push_back(std::to_string(type) + "@" + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)) + " origin " +
                      std::to_string(static_cast<int>(GetUIOriginX())));
    };
    // The inventory (behind) and a window in front of it whose corner lies over it.
    RegisterUIWindow(&inventory, 13);
    RegisterUIWindow(&front, 16);
    DrawRect(&inventory, 100, 100, 200, 200);
    DrawRect(&front, 150, 150, 200, 200);
    BringUIWindowToFront(&front);
    RecomputeUIWindowDepths();
  }
  ~ItemModelCoverTest() override { ResetItem3DHooks(); }

  FakeWindow inventory{log, "inventory", 4.0f};
  FakeWindow front{log, "front", 4.0f};
  std::vector<std::string> drawn;
};

TEST_F(ItemModelCoverTest, ModelsUnderADeeperWindowAreNotDrawn) {
  const struct {
    const char* why;
    float x, y;
    int type;
    bool overlay;
    bool drawn, result;
  } cases[] = {
      {"a cell clear of the front window is drawn", 110, 110, 7, false, true, false},
      {"a cell whose centre is under the front window is hidden", 180, 180, 8, false, false, true},
      {"a cell whose corner only reaches under it is drawn by its centre", 120, 120, 9, false, true, false},
      {"an overlay model is drawn over any window", 180, 180, 10, true, true, false},
      {"no item draws nothing anywhere", 110, 110, kNoItemType, false, false, false},
  };
  for (bool ownRender : {false, true}) {
    // In the camera pass of the inventory and in its own Render.
    if (ownRender) BeginUIWindowScope(&inventory, false);
    else ASSERT_TRUE(BeginUIObjectScope(&inventory, false));
    for (const auto& c : cases) {
      drawn.clear();
      const bool result = RenderItem3DClipped(c.x, c.y, 40, 40, c.type, 0, 0, 0, c.overlay);
      EXPECT_EQ(!drawn.empty(), c.drawn) << c.why << (ownRender ? " (own render)" : " (camera pass)");
      EXPECT_EQ(result, c.result) << c.why;
    }
    if (ownRender) EndUIWindowScope(false);
    else EndUIObjectScope();
  }
}

TEST_F(ItemModelCoverTest, ADraggedWindowsModelIsTestedWhereItIsShown) {
  // The front window dragged away by 400 units: its models stand in its own
  // scope, which the draw enters and leaves, and nothing covers them there.
  FindUIWindowPlacement(&front)->offsetX = 400;
  EXPECT_FALSE(RenderItem3DClipped(230, 230, 40, 40, 5, 0, 0, 0, false));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0], "5@230,230 origin 400") << "drawn in the window's scope";
  EXPECT_FLOAT_EQ(GetUIOriginX(), 0) << "the scope is left";

  // Dragged back over the inventory, the inventory's cell under it hides.
  FindUIWindowPlacement(&front)->offsetX = 0;
  drawn.clear();
  ASSERT_TRUE(BeginUIObjectScope(&inventory, false));
  RenderItem3DClipped(180, 180, 40, 40, 6, 0, 0, 0, false);
  EndUIObjectScope();
  EXPECT_TRUE(drawn.empty());
}

}  // namespace item_model_cover_test
}  // namespace qx::ui
