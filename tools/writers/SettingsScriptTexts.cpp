/*
 * Holds two Lua scripts as string literals, each of which ends by returning a table that describes
 * a window. The widgets do not hold their own state: they name binding keys, and the script or its
 * data system changes the values behind those keys. The returned pointers refer to static storage,
 * so they stay valid for the whole run and must not be freed. Within the raw literals C++ leaves
 * backslashes alone, so an escape such as \195\179 reaches Lua, which turns it into the two UTF-8
 * bytes of one accented letter. Script text must not contain the closing delimiter.
 */
#include "tools/writers/SettingsScriptTexts.h"

namespace qx::test {

// Each switch's box mirrors the edit under "graficos.<key>"; a click sets the
// key and the world shows it from the next frame. "-" and "+" move the
// gamma by a tenth. "Salvar" writes Data/Engine/PostProcess.ini, "Cancelar"
// (and closing the window unsaved) brings the saved settings back.
const char* SampleGraphicsSettingsScriptText() {
  // All changes to the bound values go through show, which runs once while the script loads, so
  // the keys are set before the window table is returned. The switches list drives both the boxes
  // and the layout: five entries put gamma_y at 12 + 6 * 24 = 156 and the window height at 246,
  // and a sixth would move everything below by 24. step_gamma rounds to a tenth, so 2.2 plus 0.1
  // is stored as 2.3 and floating-point error does not build up over many clicks. Closing cancels
  // only when the edit is dirty, so an unchanged edit is left alone.
  return R"LUA(-- The realm's graphics settings.
imports("package.binding")
imports("package.systems.postprocess")

local switches = {
  {key = "PostProcessEnable", text = "P\195\179s-processamento"},
  {key = "BloomEnable", text = "Brilho (bloom)"},
  {key = "ToneMappingEnable", text = "Mapeamento de tons"},
  {key = "ColorGradeEnable", text = "Grada\195\167\195\163o de cores"},
  {key = "SharpenEnable", text = "Nitidez"},
}

-- The boxes, the gamma line and the state line from the edit's values.
local function show(values, text)
  for _, switch in ipairs(switches) do binding.set("graficos." .. switch.key, values[switch.key] == true) end
  binding.set("graficos.gamma", string.format("Gamma: %.1f", values.Gamma or 0))
  binding.set("graficos.estado", values.dirty and "Pr\195\169via (n\195\163o salvo)" or (text or ""))
end
show(postprocess.get_values())

local function step_gamma(delta)
  local gamma = postprocess.get_values().Gamma + delta
  postprocess.set_float("Gamma", math.floor(gamma * 10 + 0.5) / 10)
  show(postprocess.get_values())
end

local children = {}
for i, switch in ipairs(switches) do
  children[#children + 1] = {
    kind = "checkbox", id = "chave_" .. i, x = 14, y = 12 + i * 24, width = 232, height = 18, box_size = 14,
    text = switch.text, checked_bind = "graficos." .. switch.key,
    -- The box follows its key, so a cancelled edit unticks it: only a
    -- value the edit does not hold yet is a change.
    on_change = function(checked)
      if postprocess.get_values()[switch.key] ~= checked then postprocess.set_bool(switch.key, checked) end
      show(postprocess.get_values())
    end,
  }
end
local gamma_y = 12 + (#switches + 1) * 24
children[#children + 1] = {kind = "label", id = "gamma", x = 14, y = gamma_y, width = 120, height = 20,
                           text_bind = "graficos.gamma"}
children[#children + 1] = {kind = "button", id = "gamma_menos", x = 150, y = gamma_y, width = 44, height = 20,
                           text = "-", on_click = function() step_gamma(-0.1) end}
children[#children + 1] = {kind = "button", id = "gamma_mais", x = 202, y = gamma_y, width = 44, height = 20,
                           text = "+", on_click = function() step_gamma(0.1) end}
children[#children + 1] = {kind = "label", id = "estado", x = 14, y = gamma_y + 28, width = 232, height = 18,
                           text_bind = "graficos.estado", text_color = 0xFFFFE080}
children[#children + 1] = {
  kind = "button", id = "salvar", x = 14, y = gamma_y + 54, width = 110, height = 24, text = "Salvar",
  on_click = function()
    local saved = postprocess.save()
    show(postprocess.get_values(), saved and "Salvo" or "Falha ao salvar")
  end,
}
children[#children + 1] = {
  kind = "button", id = "cancelar", x = 136, y = gamma_y + 54, width = 110, height = 24, text = "Cancelar",
  on_click = function()
    postprocess.cancel()
    show(postprocess.get_values())
  end,
}

return {
  kind = "window",
  id = "graficos",
  title = "Gr\195\161ficos",
  x = 360, y = 110, width = 260, height = gamma_y + 90,
  movable = true,
  hotkey = "O", ctrl = true,
  on_open = function() show(postprocess.begin_edit()) end,
  on_close = function()
    if postprocess.is_dirty() then
      postprocess.cancel()
      show(postprocess.get_values())
    end
  end,
  children = children,
}
)LUA";
}

// The day's missions as the script's data system "daily": the table lists
// them with their progress and state, a click chooses one (the row's
// 0-based index goes to the "systems.daily.select" action), and "Resgatar"
// claims the chosen one when it is done, which turns it "Recebido".
const char* SampleDailyListScriptText() {
  // The name given to sfdata.define is part of each "systems.daily" key and action below, so a
  // rename has to reach them all. The rows hold only raw data such as current and required;
  // progress, reward, status_text and claimable are not set here and have to come from the data
  // system. on_claim leaves a row that is not claimable as it was, and otherwise only marks it
  // claimed, without handing out the rewards itself. Of the samples, only "ferreira" has reached
  // its goal, with 1 of 1. The column widths add up to the table's 400. The count label falls back
  // to an empty text while its key has no value.
  return R"LUA(-- The day's missions of the sample realm.
imports("package.binding")

local daily = sfdata.define("daily", {
  title = "Di\195\161rias",
  summary = "Miss\195\181" .. "es de hoje",
  columns = {
    {key = "title", title = "Miss\195\163o", width = 130},
    {key = "progress", title = "Progresso", width = 64, align = "center"},
    {key = "reward", title = "Recompensa", width = 116},
    {key = "status_text", title = "Status", width = 90, align = "center"},
  },
  rows = {
    {id = "lobos", title = "Ca\195\167ar lobos", current = 3, required = 10, exp = 300,
     rewards = {{name = "Jewel of Bless", count = 1}}},
    {id = "ferreira", title = "Visitar a ferreira", current = 1, required = 1, exp = 50,
     rewards = {{name = "Zen", count = 5000}}},
    {id = "carta", title = "Entregar a carta", current = 0, required = 1, exp = 120,
     rewards = {{name = "Po\195\167\195\163o de cura", count = 3}}},
  },
  on_claim = function(system, row, index)
    if row.claimable then system:update_row(index, {claimed = true}) end
  end,
})

return {
  kind = "window",
  id = "diarias",
  title = daily.title,
  x = 150, y = 90, width = 420, height = 232,
  movable = true,
  hotkey = "D", ctrl = true,
  children = {
    {kind = "label", id = "feitas", x = 14, y = 34, width = 392, height = 18, text_color = 0xFFFFE080,
     bind_text = function()
       return "Conclu\195\173das hoje: " .. tostring(binding.get("systems.daily.achievement_count") or "")
     end},
    {kind = "table", id = "missoes", x = 14, y = 56, width = 400, height = 96, bind = "systems.daily.table",
     action = "systems.daily.select",
     style = {header_text_color = 0xFFFFE080, row_text_color = 0xFFFFFFFF}},
    {kind = "label", id = "escolhida", x = 14, y = 160, width = 260, height = 18,
     text_bind = "systems.daily.selected_title"},
    {kind = "label", id = "premio", x = 14, y = 180, width = 260, height = 18,
     text_bind = "systems.daily.selected_reward", text_color = 0xFF80E0FF},
    {kind = "label", id = "situacao", x = 280, y = 160, width = 126, height = 18,
     text_bind = "systems.daily.selected_status", text_color = 0xFFFFE080},
    {kind = "button", id = "resgatar", x = 296, y = 196, width = 110, height = 24, text = "Resgatar",
     action = "systems.daily.claim"},
  },
}
)LUA";
}

}  // namespace qx::test
