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

namespace end_to_end_runaway_scripts_test {

using namespace std::chrono_literals;

constexpr unsigned long kLetterY = 0x0079, kEscape = 0xFF1B;

struct RunawayScript {
  const char* name;
  const char* text;
  const char* stoppedBy;  // what the script error names
};

const RunawayScript kRunaways[] = {
    {"hang_concat.lua",
     "local big = string.rep('x', 1 << 24)\nlocal n = 0\nfor i = 1, 3000 do local s = big .. i; n = n + #s end\n",
     "the bytes it allocated"},
    {"hang_format.lua",
     "local big = string.rep('x', 1 << 24)\nlocal n = 0\nfor i = 1, 3000 do n = n + #string.format('%s%s', big, i) end\n",
     "string.format"},
    {"hang_loadsrc.lua",
     "local src = string.rep('a = 1 + 2 * 3 ', 50000)\nlocal n = 0\n"
     "for i = 1, 2000 do local f = load(src); if f then n = n + 1 end end\n",
     "load"},
    {"hang_pack.lua", "local n = 0\nfor i = 1, 3000 do n = n + #string.pack('c16000000', '') end\n", "string.pack"},
    {"hang_tconcat.lua",
     "local big = string.rep('x', 1 << 22)\nlocal list = {big, big, big, big, big, big, big, big}\nlocal n = 0\n"
     "for i = 1, 3000 do n = n + #table.concat(list) end\n",
     "table.concat"},
    {"hang_upper.lua",
     "local big = string.rep('x', 1 << 24)\nlocal n = 0\nfor i = 1, 3000 do n = n + #string.upper(big) end\n",
     "string.upper"},
};

// A window whose canvas never returns from its render; Ctrl+Y opens it.
constexpr const char* kRunawayCanvas = R"(local frames = 0
return {
  kind = "window", id = "probe_render", title = "Probe", x = 20, y = 20, width = 120, height = 60,
  hotkey = "Y", ctrl = true, fade_time = 0,
  children = {
    {kind = "canvas", id = "c", x = 0, y = 0, width = 1, height = 1, on_render = function()
      frames = frames + 1
      while true do end
    end},
  },
}
)";

class EndToEndRunawayScripts : public qx::test::EndToEndRun {
 protected:
  EndToEndRunawayScripts() : EndToEndRun("runaway-scripts-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      for (const RunawayScript& script : kRunaways)
        folder.WriteText(std::string("Data/Lua/Windows/") + script.name, script.text);
      folder.WriteText("Data/Lua/Windows/hang_render.lua", kRunawayCanvas);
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
  for (const RunawayScript& script : kRunaways) {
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
