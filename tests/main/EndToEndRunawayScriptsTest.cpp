// Window scripts that would hold the client, end to end. Beside the sample's
// scripts, the game folder has scripts that spend their time in the Lua
// library's C code (a huge text concatenated, packed, upper-cased, formatted,
// joined or compiled over and over): each ends in a script error naming what
// stopped it, and the client shows the server list in about its usual time.
// A canvas whose every frame runs away (Ctrl+Y in the world) is stopped three
// times and then switched off with one line, and the hero walks on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tests/support/RunawayWindowScripts.h"

namespace end_to_end_runaway_scripts_test {

using namespace std::chrono_literals;

constexpr unsigned long kLetterY = 0x0079, kEscape = 0xFF1B;

class EndToEndRunawayScripts : public qx::test::EndToEndRun {
 protected:
  EndToEndRunawayScripts() : EndToEndRun("runaway-scripts-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      for (const qx::test::RunawayWindowScript& script : qx::test::kRunawayWindowScripts)
        folder.WriteText(std::string("Data/Lua/Windows/") + script.name, script.text);
      folder.WriteText("Data/Lua/Windows/hang_render.lua", qx::test::kRunawayCanvasScript);
    };
  }
};

TEST_F(EndToEndRunawayScripts, HugeTextsEndInNamedErrorsAndARunawayCanvasIsSwitchedOff) {
  const auto started = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  // The sample's own road shows the server list in a few seconds here; the
  // six scripts held it over two minutes while the library's C work went
  // uncounted. Each may now spend one budget, well under two seconds.
  const auto toServerList = std::chrono::steady_clock::now() - started;
  EXPECT_LT(toServerList, 45s) << std::chrono::duration_cast<std::chrono::seconds>(toServerList).count() << " s";
  for (const qx::test::RunawayWindowScript& script : qx::test::kRunawayWindowScripts) {
    const std::string error =
        LastLineWith(std::string("[SFLuaWindow] Script error in .\\Data\\Lua\\Windows\\") + script.name + ": ");
    EXPECT_NE(error.find(std::string("script stopped: ") + script.stoppedBy + " ran past 50000000 instructions"),
              std::string::npos)
        << script.name << ": " << error;
  }
  EXPECT_NE(Log().find("[SFLuaWindow] Loaded script: .\\Data\\Lua\\Windows\\hang_render.lua"), std::string::npos)
      << Log();

  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(ChooseFirstCharacter());
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(EnterWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // The canvas is stopped on three frames, then no more.
  const std::string stopped = "[SFLuaWindow] Stopped a script that ran past 50000000 instructions";
  const size_t stoppedBefore = Count(stopped);
  ScriptWindowRect rect;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterY, "probe_render", rect)) << "Ctrl+Y never opened the window\n" << Log();
  const std::string switchedOff =
      "[SFLuaWindow] Switched off a callback stopped 3 times in a row: .\\Data\\Lua\\Windows\\hang_render.lua:6";
  ASSERT_TRUE(WaitForLog(switchedOff, kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-switched-off"));
  // The world goes on at its pace: the hero walks, and the demo server hears it.
  EXPECT_TRUE(HeroWalksToAnotherCell(hero)) << ServerLog() << Log();
  EXPECT_EQ(Count(stopped), stoppedBefore + 3) << Log();
  EXPECT_EQ(Count(switchedOff), 1u) << Log();
  // The window itself still answers: Escape closes it.
  EXPECT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(kEscape); }, "[SFLuaWindow] Escape closes probe_render"))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_runaway_scripts_test
