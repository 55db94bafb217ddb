// Window scripts that spend their time in the Lua library's C code, not in
// instructions: a huge text concatenated, formatted, compiled, packed, joined
// or upper-cased over and over. Each must end in a script error naming what
// stopped it (the text after "script stopped: "); a canvas whose render never
// returns (Ctrl+Y opens its window) must be switched off after three stops.
#pragma once

namespace qx::test {

struct RunawayWindowScript {
  const char* name;
  const char* text;
  const char* stoppedBy;
};

inline constexpr RunawayWindowScript kRunawayWindowScripts[] = {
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

// The canvas is defined on line 6, where the switched-off line names it.
inline constexpr const char* kRunawayCanvasScript = R"(local frames = 0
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

}  // namespace qx::test
