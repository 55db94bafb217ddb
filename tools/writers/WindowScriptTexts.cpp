#include "tools/writers/WindowScriptTexts.h"

namespace qx::test {

// The skin every script window shares: a painted header and a close button.
const char* SampleSkinScriptText() {
  return R"(-- The look every script window shares.
ui.default.style("window::header", {texture = "Interface/ScriptWindows/header.tga", u = 0, v = 0, uw = 64, vh = 24})
ui.default.style("window::close_button", {texture = {path = "Interface/ScriptWindows/close.tga", state_height = 14}})
)";
}

// The guide: Ctrl+L shows it over the world, its header drags it.
const char* SampleGuideScriptText() {
  return R"(-- The players' guide of the sample realm.
return {
  kind = "window",
  id = "guia",
  title = "Guia QX",
  x = 170, y = 90, width = 300, height = 220,
  movable = true,
  hotkey = "L", ctrl = true,
  background_color = {r = 20, g = 42, b = 74, a = 235},
  border_color = 0xFFE0B040,
  title_text_color = 0xFFFFF0C0,
}
)";
}

}  // namespace qx::test
