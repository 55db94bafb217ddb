// The inventory core (window 90): the window system makes it hidden, and
// showing it opens the inventory beside it; its close button sits at the
// classic place or on the newer looks' bottom row; a left click inside is
// taken, one outside and a resting mouse pass on.
#include "ui/inventory/NewUIInventoryCore.h"

#include <gtest/gtest.h>

#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "platform/ClientLogFile.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"

namespace qx::ui {
namespace inventory_core_test {

class InventoryCoreTest : public kittest::KitFixture {
 protected:
  InventoryCoreTest() {
    ClientLogOpen(folder.PathOf("QxError.log").c_str());
    CNewUISystem::Destroy();
    RegisterInventoryCoreWindow();
    CNewUISystem::Create();
  }
  ~InventoryCoreTest() override {
    CNewUISystem::Destroy();
    SetWindowMaker(kInventoryCoreWindowId, nullptr);
    ClientLogClose();
  }
  test::TempGameFolder folder;
};

TEST_F(InventoryCoreTest, ShowingItOpensTheInventoryBesideIt) {
  CNewUISystem& system = *CNewUISystem::GetInstance();
  GetKitNeighbourHooks().hudLook = [] { return 0; };
  ASSERT_TRUE(system.LoadMainSceneInterface());
  auto* core = dynamic_cast<CNewUIInventoryCore*>(system.GetWindow(kInventoryCoreWindowId));
  ASSERT_NE(core, nullptr);
  EXPECT_FALSE(system.IsVisible(kInventoryCoreWindowId));
  system.Show(kInventoryCoreWindowId);
  EXPECT_TRUE(system.IsVisible(kInventoryCoreWindowId));
  EXPECT_TRUE(system.IsVisible(13)) << "the inventory opens with it";
  EXPECT_FLOAT_EQ(core->CloseButton().GetX(), static_cast<float>(core->X() + 13));
  EXPECT_FLOAT_EQ(core->CloseButton().GetY(), static_cast<float>(core->Y() + 391));
}

TEST_F(InventoryCoreTest, TheNewerLooksPutTheCloseButtonOnTheBottomRow) {
  GetKitNeighbourHooks().hudLook = [] { return 1; };
  CNewUIObjManager manager;
  CNewUIInventoryCore core;
  ASSERT_TRUE(core.Create(&manager, 300, 40));
  EXPECT_FLOAT_EQ(core.CloseButton().GetX(), 320);
  EXPECT_FLOAT_EQ(core.CloseButton().GetY(), 435);
  EXPECT_FLOAT_EQ(core.CloseButton().GetWidth(), 24);
  core.SetPos(200, 10);
  EXPECT_FLOAT_EQ(core.CloseButton().GetX(), 220);

  core.Show(true);
  MoveMouse(250, 100);
  LeftFrame(true);
  EXPECT_FALSE(core.UpdateMouseEvent()) << "a press inside is the window's";
  MoveMouse(450, 100);
  EXPECT_TRUE(core.UpdateMouseEvent());
  LeftFrame(false);
  LeftFrame(false);
  MoveMouse(250, 100);
  EXPECT_TRUE(core.UpdateMouseEvent()) << "a resting mouse passes on";
  EXPECT_FALSE(core.Create(nullptr, 0, 0));
}

}  // namespace inventory_core_test
}  // namespace qx::ui
