#include "tools/writers/WindowScriptTexts.h"

namespace qx::test {

// The skin every script window shares: a painted header and a close button.
const char* SampleSkinScriptText() {
  return R"(-- The look every script window shares.
ui.default.style("window::header", {texture = "Interface/ScriptWindows/header.tga", u = 0, v = 0, uw = 64, vh = 24})
ui.default.style("window::close_button", {texture = {path = "Interface/ScriptWindows/close.tga", state_height = 14}})
)";
}

// The guide: Ctrl+L shows it over the world, its header drags it. Its
// column: a label showing the store's "guia.cliques", the realm's banner,
// "Contar" counting up in the label and "Ajuda" asking the server for help
// in the chat; beside them the hero's model, turned by a drag, and the
// hero's still portrait at the right edge. The tabs below swap the column,
// portrait and all, for the "Jogador" page (the hero's level, life and mana
// texts and gauges from the player page), the "Eventos" page (the events
// page's table with its countdowns), the "Passe" page (the season pass's
// missions with their progress, and "Resgatar" claiming the first mission
// done), the "Quests" page (the hero's current quests, asked of the server
// when the page opens) or the "Resets" page (the two resets the server
// offers, whether the hero meets the reset's needs, and the jewels the
// master reset still asks for).
const char* SampleGuideScriptText() {
  return R"(-- The players' guide of the sample realm.
imports("package.binding")
imports("package.actions")
imports("package.windows")
imports("package.systems.seasonpass")
imports("package.systems.quests")
imports("package.systems.resets")

binding.set("guia.cliques", 0)
binding.set("guia.pagina", 0)
binding.set("guia.ver_guia", true)
binding.set("guia.ver_jogador", false)
binding.set("guia.ver_eventos", false)
binding.set("guia.ver_passe", false)
binding.set("guia.ver_quests", false)
binding.set("guia.ver_resets", false)
-- What the "Resets" page says of the reset and of the master reset's jewels.
function guia_mostrar_resets()
  local reset = resets.get_reset_info() or {}
  binding.set("guia.reset_pode", reset.can_execute and "Reset: pronto" or "Reset: requisitos pendentes")
  local faltam = {}
  for _, item in ipairs((resets.get_master_reset_info() or {}).required_items or {}) do
    if not item.met then faltam[#faltam + 1] = item.owned_count .. "/" .. item.item_count end
  end
  binding.set("guia.reset_faltam", #faltam > 0 and "Master Reset: joias " .. table.concat(faltam, ", ") or "")
end
actions.register("guia.pedir_ajuda", function()
  actions.run("client.send_chat_command", "/ajuda")
end)

return {
  kind = "window",
  id = "guia",
  title = "Guia QX",
  x = 110, y = 90, width = 420, height = 246,
  movable = true,
  hotkey = "L", ctrl = true,
  background_color = {r = 20, g = 42, b = 74, a = 235},
  border_color = 0xFFE0B040,
  title_text_color = 0xFFFFF0C0,
  children = {
    {
      kind = "column", id = "coluna", x = 16, y = 36, width = 392, height = 170, visible_bind = "guia.ver_guia",
      {kind = "image", id = "faixa", x = 0, y = 0, width = 268, height = 24,
       texture = "Interface/ScriptWindows/header.tga"},
      {kind = "label", id = "cliques", x = 0, y = 34, width = 120, height = 20, font = "big",
       text = "0", text_bind = "guia.cliques", text_color = 0xFFFFE080,
       background_color = 0xFF0A1A30},
      {kind = "button", id = "contar", x = 0, y = 68, width = 120, height = 24, text = "Contar",
       on_click = function()
         binding.set("guia.cliques", (tonumber(binding.get("guia.cliques")) or 0) + 1)
       end},
      {kind = "button", id = "ajuda", x = 0, y = 104, width = 120, height = 24, text = "Ajuda",
       action = "guia.pedir_ajuda"},
      {kind = "character_preview", id = "heroi", x = 136, y = 30, width = 120, height = 140,
       angle = 90, zoom = 0.8},
      {kind = "character_preview", id = "retrato", x = 280, y = 0, width = 110, height = 170,
       interactive = false, angle = 60},
    },
    {
      kind = "column", id = "jogador", x = 16, y = 36, width = 268, height = 170, visible_bind = "guia.ver_jogador",
      {kind = "label", id = "nome", x = 0, y = 0, width = 268, height = 20, text_bind = "player.name",
       text_color = 0xFFFFF0C0},
      {kind = "label", id = "nivel_rotulo", x = 0, y = 26, width = 60, height = 20, text = "N\195\173vel"},
      {kind = "label", id = "nivel", x = 64, y = 26, width = 80, height = 20, text_bind = "player.level",
       text_color = 0xFFFFE080},
      {kind = "label", id = "vida_rotulo", x = 0, y = 56, width = 60, height = 20, text = "Vida"},
      {kind = "label", id = "vida", x = 64, y = 56, width = 120, height = 20, text_bind = "player.hp_text",
       text_color = 0xFFFF8080, background_color = 0xFF0A1A30},
      {kind = "gauge", id = "vida_barra", x = 0, y = 80, width = 268, height = 12, value_bind = "player.hp_ratio",
       fill_color = 0xFFD03030, track_color = 0xFF301010},
      {kind = "label", id = "mana_rotulo", x = 0, y = 104, width = 60, height = 20, text = "Mana"},
      {kind = "label", id = "mana", x = 64, y = 104, width = 120, height = 20, text_bind = "player.mp_text",
       text_color = 0xFF80A0FF},
      {kind = "gauge", id = "mana_barra", x = 0, y = 128, width = 268, height = 12, value_bind = "player.mp_ratio",
       fill_color = 0xFF3050D0, track_color = 0xFF101030},
    },
    {
      kind = "column", id = "eventos", x = 16, y = 36, width = 268, height = 170, visible_bind = "guia.ver_eventos",
      {kind = "label", id = "eventos_resumo", x = 0, y = 0, width = 268, height = 20, text_bind = "events.summary"},
      {kind = "table", id = "eventos_tabela", x = 0, y = 24, width = 268, height = 146, bind = "events.table",
       style = {header_text_color = 0xFFFFE080, row_text_color = 0xFFFFFFFF}},
    },
    {
      kind = "column", id = "passe", x = 12, y = 36, width = 396, height = 170, visible_bind = "guia.ver_passe",
      {kind = "label", id = "passe_resumo", x = 0, y = 0, width = 396, height = 20, text_bind = "seasonpass.summary"},
      {kind = "table", id = "passe_tabela", x = 0, y = 24, width = 396, height = 112, bind = "seasonpass.table",
       style = {header_text_color = 0xFFFFE080, row_text_color = 0xFFFFFFFF}},
      {kind = "button", id = "resgatar", x = 0, y = 142, width = 120, height = 24, text = "Resgatar",
       on_click = function()
         for _, mission in ipairs(binding.get("seasonpass.rows") or {}) do
           if mission.state == 2 then
             seasonpass.claim(mission.id)
             return
           end
         end
       end},
    },
    {
      kind = "column", id = "quests", x = 12, y = 36, width = 396, height = 170, visible_bind = "guia.ver_quests",
      {kind = "label", id = "quests_resumo", x = 0, y = 0, width = 396, height = 20, text_bind = "quests.summary"},
      {kind = "table", id = "quests_tabela", x = 0, y = 24, width = 396, height = 112, bind = "quests.table",
       columns = {{key = "subject", title = "Quest", width = 230}, {key = "ep", title = "EP", width = 50},
                  {key = "step", title = "Etapa", width = 60}},
       style = {header_text_color = 0xFFFFE080, row_text_color = 0xFFFFFFFF}},
    },
    {
      kind = "column", id = "resets", x = 12, y = 36, width = 396, height = 170, visible_bind = "guia.ver_resets",
      {kind = "label", id = "resets_resumo", x = 0, y = 0, width = 396, height = 20, text_bind = "resets.summary"},
      {kind = "table", id = "resets_tabela", x = 0, y = 24, width = 396, height = 60, bind = "resets.table",
       style = {header_text_color = 0xFFFFE080, row_text_color = 0xFFFFFFFF}},
      {kind = "label", id = "resets_pode", x = 0, y = 92, width = 396, height = 20, text_bind = "guia.reset_pode",
       text_color = 0xFF59FF7A},
      {kind = "label", id = "resets_faltam", x = 0, y = 116, width = 396, height = 20, text_bind = "guia.reset_faltam",
       text_color = 0xFF9A9A9A},
    },
    {kind = "tabs", id = "paginas", x = 16, y = 214, width = 64, height = 22, spacing = 2, current_bind = "guia.pagina",
     tabs = {{text = "Guia", value = 0}, {text = "Jogador", value = 1}, {text = "Eventos", value = 2},
             {text = "Passe", value = 3}, {text = "Quests", value = 4}, {text = "Resets", value = 5}},
     on_change = function(position, value)
       binding.set("guia.pagina", value)
       binding.set("guia.ver_guia", value == 0)
       binding.set("guia.ver_jogador", value == 1)
       binding.set("guia.ver_eventos", value == 2)
       binding.set("guia.ver_passe", value == 3)
       binding.set("guia.ver_quests", value == 4)
       if value == 2 then actions.run("events.refresh") end
       binding.set("guia.ver_resets", value == 5)
       if value == 4 then quests.request_refresh() end
       if value == 5 then guia_mostrar_resets() end
     end},
  },
}
)";
}

// The jewel bank: Ctrl+J shows the hero's jewels; the arrows pick a row,
// "Retirar" takes one jewel of it out.
const char* SampleJewelBankScriptText() {
  return R"(-- The hero's jewel bank.
imports("package.windows")
imports("package.binding")
imports("package.systems.jewelbank")

local function row_text(index)
  local row = (jewelbank.get_rows() or {})[index + 1]
  if row == nil then return "-" end
  return row.name .. "  x" .. row.count_text
end

local window = windows.create({
  id = "jewelbank", title = jewelbank.get_title(),
  x = 200, y = 120, width = 240, height = 150,
  hotkey = "J", ctrl = true, fade_time = 0.25,
})
if window then
  window:add_bound_label({id = "summary", x = 12, y = 32, width = 216, bind = "jewelbank.summary"})
  window:add_selector({
    id = "row", x = 120, y = 60,
    current_bind = "jewelbank.ui.selected", max_bind = "jewelbank.count",
    format_text = function(value) return row_text(value) end,
    on_change = function(value) binding.set("jewelbank.ui.selected", value) end,
  })
  window:add_button({
    id = "withdraw", x = 80, y = 110, width = 80, text = "Retirar",
    on_click = function() jewelbank.request_withdraw(binding.get("jewelbank.ui.selected") or 0, 0, 1) end,
  })
end
)";
}

// The realm's rankings: Ctrl+R asks the server for the list and shows the
// tab on show in a table whose cells are templates over the ranking rows;
// the combo box asks for the tab chosen, the gauge shows which tab of the
// two, the search field keeps its text in the store. The combo box and the
// gauge show the tab the ranking last asked for (the one its rows are of),
// so a reopened window that asks for the first tab shows the first tab.
const char* SampleRankingScriptText() {
  return R"(-- The realm's rankings.
imports("package.binding")
imports("package.actions")
imports("package.systems.rankings")

binding.set("ranking.ui.tabs", {{value = 0, text = "N\195\173vel"}, {value = 1, text = "Resets"}})

return {
  kind = "window",
  id = "ranking",
  title = "Ranking",
  x = 250, y = 110, width = 330, height = 250,
  movable = true,
  hotkey = "R", ctrl = true,
  on_open = function() rankings.request_refresh() end,
  children = {
    {kind = "label", id = "resumo", x = 14, y = 214, width = 302, height = 14, text_bind = "rankings.summary",
     text_color = 0xFFFFE080},
    {kind = "combo", id = "aba", x = 14, y = 34, width = 130, height = 20, text_color = 0xFFFFE080,
     items_bind = "ranking.ui.tabs", selected_bind = "rankings.current_tab",
     on_change = function(value) rankings.request_tab(value) end},
    {kind = "input_text", id = "busca", x = 156, y = 34, width = 160, height = 20,
     placeholder = "Buscar", bind = "ranking.ui.search", max_length = 10},
    {kind = "meta_table", id = "tabela", x = 14, y = 62, width = 302, height = 150,
     source = "rankings.entries",
     style = {header_text_color = 0xFFFFE080, row_text_color = 0xFFFFFFFF},
     columns = {
       {header = "#", template = "$idx", width = 30, align = "center"},
       {header = "Nome", template = "{upper($name)}", width = 160},
       {header = "Pontos", template = "{commify($score)}", width = 100, align = "right"},
     }},
    {kind = "gauge", id = "abas", x = 14, y = 230, width = 302, height = 10,
     value_bind = "rankings.current_tab", min = -1, max = 1, fill_color = 0xFF3CB2FF},
  },
}
)";
}

// The event timer: Ctrl+E asks the server for the schedule and shows the
// chosen page of events with their countdowns, and under them how many
// invasions run.
const char* SampleEventTimerScriptText() {
  return R"LUA(-- The realm's event timer.
imports("package.systems.events")
imports("package.systems.invasion")

events.set_title("Agenda do reino")

return {
  kind = "window",
  id = "eventos",
  title = events.get_title(),
  x = 140, y = 120, width = 300, height = 236,
  movable = true,
  hotkey = "E", ctrl = true,
  on_open = function() events.request_refresh() end,
  children = {
    {kind = "label", id = "resumo", x = 14, y = 34, width = 272, height = 18, text_bind = "events.summary",
     text_color = 0xFFFFE080},
    {kind = "table", id = "agenda", x = 14, y = 56, width = 272, height = 118, bind = "events.table",
     style = {header_text_color = 0xFFFFE080, row_text_color = 0xFFFFFFFF}},
    {kind = "label", id = "invasoes", x = 14, y = 178, width = 272, height = 18, text_bind = "invasion.summary",
     text_color = 0xFFFF9060},
    {kind = "tabs", id = "paginas", x = 14, y = 202, width = 64, height = 22, spacing = 2,
     current_bind = "events.current_tab",
     tabs = {{text = "Hoje", value = 0}, {text = "Semana", value = 1}, {text = "Outros", value = 2}},
     on_change = function(position, value) events.set_current_tab(value) end},
  },
}
)LUA";
}

// The hero's guild: Ctrl+U asks for the member list and shows the guild's
// mark, its summary, the member limit and the members with their offices;
// "Janela" opens or closes the classic guild window.
const char* SampleGuildScriptText() {
  return R"LUA(-- The hero's guild.
imports("package.systems.guild")

return {
  kind = "window",
  id = "guilda",
  title = guild.get_title(),
  x = 120, y = 100, width = 300, height = 236,
  movable = true,
  hotkey = "U", ctrl = true,
  on_open = function() guild.request_refresh() end,
  children = {
    {kind = "canvas", id = "marca", x = 14, y = 34, width = 40, height = 40,
     render = function(x, y, w, h) guild.render_mark(x, y, w, h) end},
    {kind = "label", id = "resumo", x = 62, y = 34, width = 224, height = 18, text_bind = "guild.summary",
     text_color = 0xFFFFE080},
    {kind = "label", id = "limite", x = 62, y = 56, width = 224, height = 18, text_bind = "guild.member_limit"},
    {kind = "table", id = "membros", x = 14, y = 82, width = 272, height = 110, bind = "guild.table",
     style = {header_text_color = 0xFFFFE080, row_text_color = 0xFFFFFFFF}},
    {kind = "button", id = "janela", x = 14, y = 200, width = 120, height = 24, text = "Janela",
     on_click = function() guild.toggle_native() end},
  },
}
)LUA";
}

// The post-processing settings: Ctrl+G opens the edit; a preset chosen in
// the combo box is previewed on the world at once, "Salvar" keeps it in
// Data/Engine/PostProcess.ini and "Cancelar" brings the saved one back. The
// combo box shows the preset the edit is named by ("EffectPreset"): the
// file's on opening and after "Cancelar", the one chosen while previewed.
const char* SamplePostProcessScriptText() {
  return R"LUA(-- The picture's post-processing presets.
imports("package.binding")
imports("package.systems.postprocess")

local presets = {
  [0] = {PostProcessEnable = false},
  [1] = {PostProcessEnable = true, ToneMappingEnable = true, ColorGradeEnable = false, BloomEnable = false,
         Exposure = 1.0, Contrast = 1.0, Saturation = 1.0, Temperature = 0.0, VignetteIntensity = 1.0},
  [2] = {PostProcessEnable = true, ToneMappingEnable = true, ColorGradeEnable = true, BloomEnable = true,
         BloomIntensity = 0.4, Exposure = 1.1, Contrast = 1.25, Saturation = 1.5, Temperature = 0.1},
  [3] = {PostProcessEnable = true, ToneMappingEnable = true, ColorGradeEnable = true, BloomEnable = false,
         Exposure = 0.9, Contrast = 1.15, Saturation = 0.3, Temperature = 0.1, VignetteIntensity = 1.8},
}

binding.set("posproc.ui.presets", {{value = 0, text = "Cl\195\161ssico"}, {value = 1, text = "Natural"},
                                   {value = 2, text = "Vivo"}, {value = 3, text = "Cinema"}})

-- The box and the state line from the edit's values.
local function show(values, text)
  binding.set("posproc.ui.preset", values.EffectPreset)
  binding.set("posproc.ui.estado", values.dirty and "Pr\195\169via (n\195\163o salvo)" or (text or ""))
end
show(postprocess.get_values())

return {
  kind = "window",
  id = "posproc",
  title = "P\195\179s-processamento",
  x = 180, y = 140, width = 260, height = 150,
  movable = true,
  hotkey = "G", ctrl = true,
  on_open = function() show(postprocess.begin_edit()) end,
  children = {
    {kind = "label", id = "rotulo", x = 14, y = 36, width = 90, height = 20, text = "Predefini\195\167\195\163o"},
    {kind = "combo", id = "preset", x = 110, y = 36, width = 136, height = 20,
     items_bind = "posproc.ui.presets", selected_bind = "posproc.ui.preset",
     on_change = function(value)
       postprocess.set_many(presets[value] or {})
       postprocess.set_int("EffectPreset", value)
       show(postprocess.get_values())
     end},
    {kind = "label", id = "estado", x = 14, y = 68, width = 232, height = 18, text_bind = "posproc.ui.estado",
     text_color = 0xFFFFE080},
    {kind = "button", id = "salvar", x = 14, y = 106, width = 110, height = 24, text = "Salvar",
     on_click = function()
       local saved = postprocess.save()
       show(postprocess.get_values(), saved and "Salvo" or "Falha ao salvar")
     end},
    {kind = "button", id = "cancelar", x = 136, y = 106, width = 110, height = 24, text = "Cancelar",
     on_click = function()
       postprocess.cancel()
       show(postprocess.get_values())
     end},
  },
}
)LUA";
}

// The notice board: an HTML window over its page, with the hero's portrait
// in a render slot beside it. Ctrl+T shows the page: the realm's notices
// from the window's data, and "Pedir avisos", whose request the window
// script answers: it asks the server for the hero's quests and sends the
// page the count of requests answered and the hero's name.
const char* SampleNoticeBoardScriptText() {
  return R"lua(-- The realm's notice board, a page of its own.
imports("package.binding")
imports("package.actions")

local pedidos = 0
htmlui.on("painel.pedir_avisos", function()
  pedidos = pedidos + 1
  actions.run("quests.refresh")
  htmlui.send("", {action = "avisos", payload = {
    pedidos = pedidos,
    heroi = tostring(binding.get("player.name") or ""),
    avisos = {"Bem-vindo ao reino", "Quests pedidas ao servidor"},
  }})
end)

createwinhtml("painel/index.html", {
  id = "painel", title = "Painel QX",
  x = 160, y = 70, w = 340, h = 260,
  hotkey = "T", ctrl = true,
  show_background = true, show_border = true, show_header = true, show_title = true,
  data = {reino = "QX", avisos = {"Bem-vindo ao reino"}},
  events = {"painel.pedir_avisos"},
  render_slots = {heroi = {x = 16, y = 60, w = 110, h = 180, angle = 120}},
})
)lua";
}

const char* SampleNoticeBoardPageText() {
  return R"html(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>Painel QX</title>
<style>
/* The page spans the whole window, header and portrait slot included, at
   the window's scale: its boxes are placed in shares of it. */
body { color: #f0e8d0; font-size: 13px; }
#titulo { position: absolute; left: 40%; top: 12%; width: 57%; font-size: 16px; color: #ffe080; margin: 0; }
#avisos { position: absolute; left: 40%; top: 21%; width: 57%; padding: 0; margin: 0; }
#avisos li { margin: 0 0 3px 0; }
#pedir { position: absolute; left: 40%; top: 62%; width: 40%; height: 9%; padding: 4px 0 0 0; text-align: center;
  color: #ffffff; background-color: #2e5c8a; border: 1px #a0c8f0; }
#pedir:hover { background-color: #3c74aa; }
#estado { position: absolute; left: 40%; top: 74%; width: 57%; margin: 0; color: #a0f0a0; }
#heroi { position: absolute; left: 40%; top: 83%; width: 57%; margin: 0; color: #c0d0e0; }
</style>
</head>
<body>
<h1 id="titulo">Avisos</h1>
<ul id="avisos"></ul>
<button id="pedir" onclick="pedir_avisos()">Pedir avisos</button>
<p id="estado">Nenhum pedido ainda</p>
<p id="heroi"></p>
<script type="text/lua">
local function escapar(texto)
  return (tostring(texto):gsub("&", "&amp;"):gsub("<", "&lt;"):gsub(">", "&gt;"))
end

local function mostrar_avisos(avisos)
  local linhas = {}
  for _, aviso in ipairs(avisos or {}) do linhas[#linhas + 1] = "<li>" .. escapar(aviso) .. "</li>" end
  page.set_html("avisos", table.concat(linhas))
end

function pedir_avisos()
  page.set_text("estado", "Pedindo avisos...")
  if not htmluiRequest("painel.pedir_avisos", {}) then page.set_text("estado", "Pedido recusado") end
end

function htmluiReceive(name, payload)
  if name == "rude:config" and payload.data then
    page.set_text("titulo", "Avisos do reino " .. tostring(payload.data.reino or ""))
    mostrar_avisos(payload.data.avisos)
  elseif name == "rude:message" and payload.action == "avisos" then
    local dados = payload.payload or {}
    mostrar_avisos(dados.avisos)
    page.set_text("estado", "Pedidos atendidos: " .. tostring(dados.pedidos))
    page.set_text("heroi", "Her\195\179i: " .. tostring(dados.heroi))
    page.log("estado " .. page.text("estado"))
  end
end
</script>
</body>
</html>
)html";
}

// The item catalogue: Ctrl+K lists the items of one section of the item
// table with their models; the combo box of the sections that hold items
// switches the list.
const char* SampleItemCatalogueScriptText() {
  return R"lua(-- The item catalogue.
imports("package.windows")
imports("package.binding")
imports("package.data.items")

local sections = {}
for section = 0, items.max_section() do
  local count = #items.get_section_items(section)
  if count > 0 then
    sections[#sections + 1] = {value = section, text = "Se\195\167\195\163o " .. section .. " (" .. count .. ")"}
  end
end
binding.set("catalogo.secoes", sections)

local function show_section(section)
  local rows = {}
  for _, item in ipairs(items.get_section_items(section)) do
    rows[#rows + 1] = {
      item_index = item.item_index, name = item.name, header = item.section .. ":" .. item.type,
      badge = "Nv " .. item.require_level, footer = item.width .. "x" .. item.height,
    }
  end
  binding.set("catalogo.itens", rows)
  binding.set("catalogo.secao", section)
end
show_section(sections[1] and sections[1].value or 0)

local window = windows.create({
  id = "catalogo", title = "Catalogo de itens",
  x = 360, y = 90, width = 300, height = 320,
  hotkey = "K", ctrl = true,
})
if window then
  window:add_item_list({
    id = "lista", x = 10, y = 60, width = 280, height = 250,
    row_height = 44, model_size = 32, bind = "catalogo.itens",
  })
  window:add_obj({
    type = "combo_box", id = "secoes", x = 10, y = 32, width = 180, height = 20,
    items_bind = "catalogo.secoes", selected_bind = "catalogo.secao",
    on_change = function(value) show_section(value) end,
  })
end
)lua";
}

}  // namespace qx::test
