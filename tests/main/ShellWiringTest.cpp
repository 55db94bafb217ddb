// What the shell's wiring gives the system menu: its leave for another
// character or server forgets the Riruraz event. The device's teardown ends
// the script HTML view first, whose context shares the device's objects.
#include <gtest/gtest.h>

#include "app/ShellHooks.h"
#include "graphics/MainContextHandles.h"
#include "html/SciterHost.h"
#include "html/SciterLibrary.h"
#include "platform/SdlGLContext.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/html/FakeSciterEngine.h"
#include "tests/support/TagWindowHandle.h"
#include "ui/SystemMenuMsgBox.h"
#include "world/Input.h"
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

TEST(ShellWiring, TheDeviceTeardownEndsTheScriptHtmlViewFirst) {
  QX_REQUIRE_GL(gl);
  client::platform::NativeWindow* window = gl.Window().NativeHandle();
  void* context = platform::CurrentGLContext();
  graphics::SetMainDeviceContext(window);
  graphics::SetMainGLContext(context);
  test::FakeSciterEngine engine;
  engine.InstallAsLibrary();
  html::CSciterHost& host = html::CSciterHost::Instance();
  ASSERT_TRUE(host.Initialize(window, 64, 64));
  ASSERT_TRUE(GetShellHooks().destroyGraphicsDevice);
  GetShellHooks().destroyGraphicsDevice();
  EXPECT_FALSE(host.HasView());
  EXPECT_FALSE(host.IsInitialized());
  ASSERT_FALSE(engine.messages.empty());
  EXPECT_EQ(engine.messages.back().kind, html::SciterMessageKind::kDestroy);
  html::SetSciterLibraryLoader(nullptr);
  graphics::ReleaseMainDeviceContext(window);
  graphics::ReleaseMainGLContext(context);
}

// A window that took a new size bounds the mouse by it, so the login and
// character windows veil and centre on what the player sees.
TEST(ShellWiring, AResizedWindowGivesTheMouseItsNewSize) {
  world::CInput& input = world::CInput::GetInstance();
  int window = 0;
  ASSERT_TRUE(input.Create(qx::test::TagWindowHandle(window), 800, 600));
  ASSERT_TRUE(GetShellHooks().windowResized);
  GetShellHooks().windowResized(1024, 768);
  EXPECT_EQ(input.width, 1024);
  EXPECT_EQ(input.height, 768);
  input.window = nullptr;
}

}  // namespace
}  // namespace qx::client
