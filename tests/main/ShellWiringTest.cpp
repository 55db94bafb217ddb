// What the shell's wiring gives the system menu: its leave for another
// character or server forgets the Riruraz event.
#include <gtest/gtest.h>

#include "ui/SystemMenuMsgBox.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"

namespace qx::client {
namespace {

TEST(ShellWiring, TheSystemMenusLeaveEndsTheRirUrazBannerAndResetsTheEvent) {
  world::GetMapManager().WorldActive = 34;
  world::SetRirUrazState(0, 4);
  world::SetRirUrazState(0, 5);
  ASSERT_EQ(world::RirUrazState().ResultBannerMode, 1);
  const ui::SystemMenuHooks& menu = ui::GetSystemMenuHooks();
  ASSERT_TRUE(menu.resetEventState);
  menu.resetEventState();
  EXPECT_EQ(world::GetRirUrazState(), 0);
  EXPECT_EQ(world::RirUrazState().ResultBannerMode, 255);
  world::GetMapManager().WorldActive = -1;
}

}  // namespace
}  // namespace qx::client
