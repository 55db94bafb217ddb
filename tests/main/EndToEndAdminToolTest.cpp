// The admin tool, end to end: the demo server's game master (account "gm",
// join-map byte 0x20) types "/admintool" in the chat and the tool's window
// opens over the world; "Reloads" shows the reload bar, whose "item" sends
// one "/reload item" the demo server logs as done; the object tab's mouse
// pick selects the monster by the hero and its bones are drawn; the effects
// tab's RenderMesh family, continuous, draws the monster's meshes again;
// Escape closes the tool.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tests/support/XDisplayDriver.h"
#include "tools/writers/DemoServerIni.h"

namespace end_to_end_admin_tool_test {

using namespace std::chrono_literals;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

class EndToEndAdminTool : public qx::test::EndToEndRun {
 protected:
  EndToEndAdminTool() : EndToEndRun("admin-tool-") {}

  // The last place the client logged for the element: "[AdminTool] <id> at X,Y size W,H".
  bool ElementBox(const std::string& id, Box& box) const {
    const std::string line = LastLineWith("[AdminTool] " + id + " at ");
    if (line.empty()) return false;
    return std::sscanf(line.c_str() + line.find(" at "), " at %d,%d size %d,%d", &box.x, &box.y, &box.w, &box.h) == 4;
  }
  bool WaitForBox(const std::string& id, size_t before, Box& box) {
    return WaitForMore("[AdminTool] " + id + " at ", before) && ElementBox(id, box);
  }
  bool ClickBoxUntilLogged(const Box& box, const std::string& line) {
    return ClickUntilLogged(windowX_ + box.x + box.w / 2, windowY_ + box.y + box.h / 2, line);
  }
};

TEST_F(EndToEndAdminTool, TheGameMasterOpensTheToolReloadsItemsAndPicksTheMonster) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGameMaster(hero, world, {"--log-file", ServerLogPath(), "--wander", "off"}));

  const size_t windowBoxes = Count("[AdminTool] at_window at ");
  ASSERT_TRUE(SayInChat("/admintool")) << Log();
  ASSERT_TRUE(WaitForLog("[AdminTool] opened", 20s)) << "the command never opened the tool\n" << Log();
  Box window;
  ASSERT_TRUE(WaitForBox("at_window", windowBoxes, window)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-tool", [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture before = world.Region(windowX_ + window.x, windowY_ + window.y, window.w, window.h);
    return p.Region(windowX_ + window.x, windowY_ + window.y, window.w, window.h).ChangedShare(before, 12) > 0.5;
  }));

  // "Reloads" on the map tab shows the bar; "item" sends one line.
  Box reloads;
  ASSERT_TRUE(ElementBox("at_reloads", reloads)) << Log();
  const size_t itemBoxes = Count("[AdminTool] ar_item at ");
  ASSERT_TRUE(RepeatUntilLogged(
      [&] { driver_->Click(windowX_ + reloads.x + reloads.w / 2, windowY_ + reloads.y + reloads.h / 2); },
      "[AdminTool] ar_item at "))
      << Log();
  Box item;
  ASSERT_TRUE(WaitForBox("ar_item", itemBoxes, item)) << Log();
  ASSERT_TRUE(ClickBoxUntilLogged(item, "[AdminTool] /reload item sent")) << Log();
  EXPECT_TRUE(WaitForServerLog("chat command /reload item: reloaded for this room")) << ServerLog();
  EXPECT_EQ(ServerLogCount("chat command /reload item"), 1u) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-reload-bar", [](const qx::test::ScreenPicture&) { return true; }));

  // The object tab's pick, then the monster.
  Box tab;
  ASSERT_TRUE(ElementBox("at_tab_obj", tab)) << Log();
  const size_t pickBoxes = Count("[AdminTool] at_pick at ");
  ASSERT_TRUE(ClickBoxUntilLogged(tab, "[AdminTool] at_pick at ")) << Log();
  Box pick;
  ASSERT_TRUE(WaitForBox("at_pick", pickBoxes, pick)) << Log();
  // The click goes to the monster's body, a step above its feet; where a
  // smaller box (a fence, a stone) stands in front of one, the next monster
  // is tried.
  const int unit = hero.y - hero.upY;
  std::string target;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log())) {
    if (spot.kind != 2 || spot.key == 1004) continue;  // the wall walker never stands still
    ASSERT_TRUE(ClickBoxUntilLogged(pick, "[AdminTool] pick mode on")) << Log();
    if (!ClickUntilLogged(windowX_ + spot.x, windowY_ + spot.y - unit, "[AdminTool] target ")) continue;
    target = LastLineWith("[AdminTool] target ");
    if (target.find("Objeto") == std::string::npos) break;
  }
  ASSERT_FALSE(target.empty()) << "no click selected anything\n" << Log();
  EXPECT_EQ(target.find("Objeto"), std::string::npos) << "a character, not a map object: " << target;
  EXPECT_NE(target.find(" ossos"), std::string::npos) << target;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-target", [](const qx::test::ScreenPicture&) { return true; }));

  // The inspector tab lists what the game draws for the selected monster.
  Box inspector;
  ASSERT_TRUE(ElementBox("at_tab_insp", inspector)) << Log();
  ASSERT_TRUE(ClickBoxUntilLogged(inspector, "[AdminTool] inspector lists ")) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-inspector", [](const qx::test::ScreenPicture&) { return true; }));

  // The effects tab's RenderMesh family, continuous: the monster's meshes are drawn again over it.
  Box effects;
  ASSERT_TRUE(ElementBox("at_tab_fx", effects)) << Log();
  const size_t familyBoxes = Count("[AdminTool] at_fam4 at ");
  ASSERT_TRUE(ClickBoxUntilLogged(effects, "[AdminTool] at_fam4 at ")) << Log();
  Box meshFamily;
  ASSERT_TRUE(WaitForBox("at_fam4", familyBoxes, meshFamily)) << Log();
  const size_t continuousBoxes = Count("[AdminTool] at_fxcont at ");
  ASSERT_TRUE(RepeatUntilLogged(
      [&] { driver_->Click(windowX_ + meshFamily.x + meshFamily.w / 2, windowY_ + meshFamily.y + meshFamily.h / 2); },
      "[AdminTool] at_fxcont at "))
      << Log();
  Box continuous;
  ASSERT_TRUE(WaitForBox("at_fxcont", continuousBoxes, continuous)) << Log();
  ASSERT_TRUE(ClickBoxUntilLogged(continuous, "[AdminTool] mesh preview on")) << Log();
  EXPECT_EQ(Count("[AdminTool] mesh preview on"), 1u) << "one click, one switch\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("11-mesh-preview", [](const qx::test::ScreenPicture&) { return true; }));

  // Escape closes the tool, the window opened last, instead of opening the game menu over it.
  const size_t escapes = Count("[UI] Escape taken by");
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[AdminTool] closed"))
      << Log();
  EXPECT_EQ(Count("[UI] Escape taken by"), escapes + 1) << "one Escape, taken once\n" << Log();
  EXPECT_EQ(LastLineWith("[UI] Escape taken by").find("INTERFACE_HOTKEY"), std::string::npos)
      << "the hot keys never heard it\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("12-tool-closed", [](const qx::test::ScreenPicture&) { return true; }));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// After Escape closed the tool, O opens the options window and leaves the
// duel keeper's room list (open since the entry) where it was; the next
// Escape closes the options, the window opened last, and the list stays.
TEST_F(EndToEndAdminTool, AfterTheToolClosedOOpensTheOptionsAndEscapeClosesOnlyThem) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // A quiet world: the road keeps the duel keeper's room list open, which
  // the entry step would close, and the friend question would come over it.
  quietWorld_ = true;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGameMaster(hero, world, {"--log-file", ServerLogPath(), "--wander", "off", "--duel-rooms", "on"}));
  ASSERT_TRUE(WaitForLog("[DUEL] room list open at", kStepLimit)) << "the room list never opened\n" << Log();

  ASSERT_TRUE(SayInChat("/admintool")) << Log();
  ASSERT_TRUE(WaitForLog("[AdminTool] opened", 20s)) << "the command never opened the tool\n" << Log();
  Box window, tab;
  ASSERT_TRUE(WaitForBox("at_window", 0, window)) << Log();
  ASSERT_TRUE(ElementBox("at_tab_obj", tab)) << Log();
  ASSERT_TRUE(ClickBoxUntilLogged(tab, "[AdminTool] at_pick at ")) << Log();
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[AdminTool] closed"))
      << Log();
  ASSERT_EQ(Count("[UI] window 62 hidden"), 0u) << "the Escape of the tool closed the room list too\n" << Log();

  // The room list is the duel keeper's window: while it is shown the hot keys
  // wait, and O acts on no window at all.
  driver_->PressKey('o');
  driver_->WaitForNextFrames(3);
  EXPECT_EQ(Count("[UI] window 62 hidden"), 0u) << "O hid the room list\n" << Log();
  EXPECT_EQ(Count("[UI] window 35 shown"), 0u) << "O opened the options over the duel keeper's window\n" << Log();

  // Escape closes the room list, now the top window, and nothing else.
  const size_t escapes = Count("[UI] Escape taken by");
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[UI] window 62 hidden"))
      << Log();
  EXPECT_EQ(Count("[UI] Escape taken by"), escapes + 1) << Log();
  EXPECT_NE(LastLineWith("[UI] Escape taken by").find("INTERFACE_DUELWATCH"), std::string::npos) << Log();

  // O opens the options; Escape closes them, the window opened last.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('o'); }, "[UI] window 35 shown")) << Log();
  EXPECT_EQ(Count("[UI] window 35 shown"), 1u) << "one O, one opening\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("13-options-after-tool", [](const qx::test::ScreenPicture&) { return true; }));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[UI] window 35 hidden"))
      << Log();
  EXPECT_NE(LastLineWith("[UI] Escape taken by").find("INTERFACE_OPTION"), std::string::npos) << Log();
  EXPECT_EQ(Count("[UI] window 35 shown"), 1u) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_admin_tool_test
