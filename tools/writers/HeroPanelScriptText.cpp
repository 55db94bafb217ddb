#include "tools/writers/HeroPanelScriptText.h"

namespace qx::test {

// Each drawing of the panel's canvas copies the hero's values into the
// store; the labels below it show them, so a level-up shows at once. The
// class name is the main table's text of the hero's base class, the zen
// label the global table's text 58.
const char* SampleHeroPanelScriptText() {
  return R"(-- The hero panel: who the hero is, from the player and text modules.
imports("package.binding")
imports("package.client.player")
imports("package.client.attributes")

-- The main table's names of the base classes.
local class_texts = {[0] = 20, [1] = 21, [2] = 22, [3] = 23, [4] = 24}

local function copy_hero()
  local hero = player.get_attribute()
  local class_text = hero.valid and class_texts[hero.class % 16] or nil
  binding.set("heroi.nome", player.is_loaded() and player.get_name() or "Jogador offline")
  binding.set("heroi.classe", class_text and attributes.get_global_text(class_text) or "")
  binding.set("heroi.nivel", tostring(player.get_level()))
  binding.set("heroi.zen", string.format("%.0f", player.get_gold()))
end
copy_hero()

return {
  kind = "window",
  id = "heroi",
  title = "Her\195\179i",
  x = 140, y = 100, width = 240, height = 150,
  movable = true,
  hotkey = "H", ctrl = true, fade_time = 0,
  background_color = {r = 30, g = 24, b = 16, a = 235},
  border_color = 0xFFE0B040,
  title_text_color = 0xFFFFF0C0,
  children = {
    {kind = "canvas", id = "copia", x = 0, y = 0, width = 1, height = 1, on_render = function() copy_hero() end},
    {kind = "label", id = "nome", x = 16, y = 34, width = 208, height = 22, font = "big",
     text_bind = "heroi.nome", text_color = 0xFFFFF0C0},
    {kind = "label", id = "classe", x = 16, y = 62, width = 208, height = 20, text_bind = "heroi.classe",
     text_color = 0xFFB0D0FF},
    {kind = "label", id = "nivel_rotulo", x = 16, y = 88, width = 60, height = 20, text = "N\195\173vel"},
    {kind = "label", id = "nivel", x = 80, y = 88, width = 80, height = 20, text_bind = "heroi.nivel",
     text_color = 0xFFFFE080, background_color = 0xFF201810},
    {kind = "label", id = "zen_rotulo", x = 16, y = 114, width = 60, height = 20,
     text = attributes.text_global(58)},
    {kind = "label", id = "zen", x = 80, y = 114, width = 140, height = 20, text_bind = "heroi.zen",
     text_color = 0xFFFFD060},
  },
}
)";
}

}  // namespace qx::test
