/*
 * Returns three Lua sources held as raw string literals, so the code here runs nothing and the
 * pointers stay valid for the whole program. Each script imports its packages, sets its binding
 * values to a start state and returns one window table. The window's labels, lists and buttons are
 * closures over the script's locals and those binding values, which is how a choice made in one
 * control reaches the others. Backslashes pass through a raw literal untouched, so an escape such
 * as \195\167 is decoded by Lua into the two UTF-8 bytes of one letter.
 */
#include "tools/writers/SystemFaceScriptTexts.h"

namespace qx::test {

// The conversation an NPC opens from the server: what the NPC says (the
// talk's rows of kind "text"), the answers the player may give (its other
// rows), what the chosen answer asks of the hero, and "Confirmar" sending it
// back; an answer of kind "close" ends the talk. A new talk from the server
// forgets the answer chosen in the last.
const char* SampleNpcTalkScriptText() {
  // partes() compares the talk's id with conversa_atual before it splits the rows, so whichever
  // control asks first resets the choice to -1 when the talk changes. The choice is a zero-based
  // list position: 0 reads respostas[1], while -1 reads respostas[0], which is nil and means
  // nothing is chosen. Answers are sent by row.index and not by position, because the text rows
  // are left out of the list. Confirmar selects the row again before it requests it, and closes
  // the window only after a request that succeeded. milhar cuts three digits at a time from the
  // right: 1234567 gives "1.234.567".
  return R"LUA(-- The conversation an NPC opens.
imports("package.binding")
imports("package.windows")
imports("package.systems.npctalk")

binding.set("conversa.escolha", -1)
local conversa_atual = nil

-- 2000 as "2.000".
local function milhar(n)
  local sinal, digitos = tostring(math.floor(tonumber(n) or 0)):match("^(-?)(%d+)$")
  if digitos == nil then return "0" end
  local grupos = {}
  while #digitos > 3 do
    table.insert(grupos, 1, digitos:sub(-3))
    digitos = digitos:sub(1, -4)
  end
  table.insert(grupos, 1, digitos)
  return sinal .. table.concat(grupos, ".")
end

-- The NPC's lines and the player's answers of the talk on show.
local function partes()
  local contexto = npctalk.get_context() or {}
  if contexto.talk_id ~= conversa_atual then
    conversa_atual = contexto.talk_id
    binding.set("conversa.escolha", -1)
  end
  local falas, respostas = {}, {}
  for _, row in ipairs(npctalk.get_rows() or {}) do
    if row.type == "text" then falas[#falas + 1] = row.name else respostas[#respostas + 1] = row end
  end
  return falas, respostas
end

local function fala(n)
  return function()
    local falas = partes()
    if n == 1 and #falas == 0 then return "O que deseja?" end
    return falas[n] or ""
  end
end

local function escolhida()
  local _, respostas = partes()
  return respostas[(tonumber(binding.get("conversa.escolha")) or -1) + 1]
end

-- What the answer asks of the hero.
local function exigencias(row)
  local partes_texto = {}
  if (row.min_level or 0) > 0 then partes_texto[#partes_texto + 1] = "N\195\173vel " .. row.min_level .. "+" end
  if (row.min_reset or 0) > 0 then partes_texto[#partes_texto + 1] = "Resets " .. row.min_reset .. "+" end
  if (row.zen or 0) > 0 then partes_texto[#partes_texto + 1] = "Zen: " .. milhar(row.zen) end
  if row.has_item then partes_texto[#partes_texto + 1] = "Pede um item" end
  if #partes_texto == 0 then return "Sem custo" end
  return table.concat(partes_texto, "  \194\183  ")
end

return {
  kind = "window",
  id = "conversa",
  title = "Conversa",
  x = 170, y = 100, width = 300, height = 244,
  movable = true,
  background_color = 0xFA0A0A0A,
  children = {
    {kind = "label", id = "fala1", x = 14, y = 34, width = 272, height = 18, text_color = 0xFFFFF0C0,
     bind_text = fala(1)},
    {kind = "label", id = "fala2", x = 14, y = 54, width = 272, height = 18, text_color = 0xFFFFF0C0,
     bind_text = fala(2)},
    {kind = "list", id = "respostas", x = 14, y = 78, width = 272, height = 96, row_height = 24,
     current_bind = "conversa.escolha",
     bind_items = function()
       local _, respostas = partes()
       local itens = {}
       for i, row in ipairs(respostas) do itens[i] = {id = row.index, text = row.name} end
       return itens
     end,
     on_item_selected = function(position, index)
       binding.set("conversa.escolha", position)
       npctalk.select_by_row(index)
     end},
    {kind = "label", id = "exige", x = 14, y = 180, width = 272, height = 18, text_color = 0xFF80E0FF,
     bind_text = function()
       local row = escolhida()
       if row == nil then return "Escolha uma resposta." end
       return exigencias(row)
     end},
    {kind = "button", id = "confirmar", x = 14, y = 206, width = 126, height = 24, text = "Confirmar",
     on_click = function()
       local row = escolhida()
       if row == nil or not npctalk.select_by_row(row.index) then return end
       if npctalk.request_selected() and row.type == "close" then windows.close("conversa") end
     end},
    {kind = "button", id = "fechar", x = 160, y = 206, width = 126, height = 24, text = "Fechar",
     on_click = function() windows.close("conversa") end},
  },
}
)LUA";
}

// The soul points: the four trees' nodes in a table, the chosen node's next
// level and its price, "Aprender" asking the server for it (the line below
// says when the answer has raised it), "Redistribuir" clicked twice giving
// every point back, "Atualizar" asking for the state again. Ctrl+S.
const char* SampleSoulPointsScriptText() {
  // pendente keeps the row index and the level at the moment of the request. The estado label
  // looks for the result each time its text is read: a request made at level 1 is reported once
  // that row shows 2 or more, and pendente is then cleared. enviado hands back ok, so pendente is
  // set only for a request that went out. Redistribuir needs two clicks with no row choice,
  // Aprender, Atualizar, opening or closing between them, since each of these clears confirmar.
  // linha() adds 1 to the zero-based binding, so the start value -1 finds no row.
  return R"LUA(-- The hero's soul points.
imports("package.binding")
imports("package.systems.soulpoints")

binding.set("almas.linha", -1)
local estado = ""
local pendente = nil
local confirmar = false

local function milhar(n)
  local sinal, digitos = tostring(math.floor(tonumber(n) or 0)):match("^(-?)(%d+)$")
  if digitos == nil then return "0" end
  local grupos = {}
  while #digitos > 3 do
    table.insert(grupos, 1, digitos:sub(-3))
    digitos = digitos:sub(1, -4)
  end
  table.insert(grupos, 1, digitos)
  return sinal .. table.concat(grupos, ".")
end

local function linha()
  return (soulpoints.get_rows() or {})[(tonumber(binding.get("almas.linha")) or -1) + 1]
end

local function enviado(ok, texto)
  estado = ok and texto or "O pedido n\195\163o saiu; tente de novo."
  return ok
end

return {
  kind = "window",
  id = "almas",
  title = "Pontos de Alma",
  x = 100, y = 70, width = 424, height = 284,
  movable = true,
  background_color = 0xFA0A0A0A,
  hotkey = "S", ctrl = true,
  on_open = function()
    confirmar, pendente, estado = false, nil, ""
    soulpoints.request_refresh()
  end,
  on_close = function() confirmar = false end,
  children = {
    {kind = "label", id = "resumo", x = 14, y = 34, width = 396, height = 18, text_color = 0xFFFFE080,
     bind_text = function()
       if not soulpoints.is_loaded() then return "Carregando os pontos de alma..." end
       return "Livres: " .. soulpoints.get_free() .. "   Usados: " .. soulpoints.get_spent() ..
              "   Total: " .. soulpoints.get_earned()
     end},
    {kind = "table", id = "arvore", x = 14, y = 56, width = 396, height = 116, bind = "soul.table",
     style = {header_text_color = 0xFFFFE080, row_text_color = 0xFFFFFFFF},
     on_row_selected = function(index)
       binding.set("almas.linha", index)
       confirmar = false
     end},
    {kind = "label", id = "escolhida", x = 14, y = 178, width = 396, height = 18, text_color = 0xFF80E0FF,
     bind_text = function()
       local row = linha()
       if row == nil then return "Escolha uma habilidade na tabela." end
       if row.level >= 3 then return row.name .. " est\195\161 no n\195\173vel m\195\161ximo." end
       return row.name .. ": " .. row.next .. " no n\195\173vel " .. (row.level + 1) .. " por " ..
              row.next_cost .. " pontos"
     end},
    {kind = "label", id = "estado", x = 14, y = 198, width = 396, height = 18, text_color = 0xFF59FF7A,
     bind_text = function()
       if pendente ~= nil then
         for _, row in ipairs(soulpoints.get_rows() or {}) do
           if row.index == pendente.index and row.level > pendente.level then
             estado = row.name .. " subiu ao n\195\173vel " .. row.level .. "."
             pendente = nil
             break
           end
         end
       end
       return estado
     end},
    {kind = "button", id = "aprender", x = 14, y = 222, width = 128, height = 24, text = "Aprender",
     on_click = function()
       confirmar = false
       local row = linha()
       if row == nil then
         estado = "Escolha uma habilidade na tabela."
       elseif row.level >= 3 then
         estado = row.name .. " j\195\161 est\195\161 no m\195\161ximo."
       elseif not row.can_learn then
         estado = "Pontos livres insuficientes."
       elseif enviado(soulpoints.add(row.index), row.name .. ": pedido enviado.") then
         pendente = {index = row.index, level = row.level}
       end
     end},
    {kind = "button", id = "redistribuir", x = 148, y = 222, width = 128, height = 24, text = "Redistribuir",
     on_click = function()
       if not confirmar then
         confirmar = true
         estado = "Clique de novo para redistribuir (" .. milhar(soulpoints.get_reset_zen()) .. " Zen)."
         return
       end
       confirmar = false
       enviado(soulpoints.reset(), "Redistribui\195\167\195\163o pedida.")
     end},
    {kind = "button", id = "atualizar", x = 282, y = 222, width = 128, height = 24, text = "Atualizar",
     on_click = function()
       confirmar = false
       enviado(soulpoints.request_refresh(), "Estado pedido ao servidor.")
     end},
    {kind = "label", id = "custo", x = 14, y = 254, width = 396, height = 18, text_color = 0xFF9A9A9A,
     bind_text = function() return "Redistribuir custa " .. milhar(soulpoints.get_reset_zen()) .. " Zen." end},
  },
}
)LUA";
}

// The master skill tree: the hero's class, master level, free points and
// experience, a tab per tree titled with its points, and the chosen tree
// drawn into the window with the hovered node's tooltip; a click on a node
// asks to learn its next level. Ctrl+A. The window stands at the left edge,
// clear of the middle of the screen, where the learn's question box comes up
// (under the script windows).
const char* SampleMasterTreeScriptText() {
  // mestre.ver_arvore takes the answer of master.is_master() when the window opens, and the tabs,
  // the hint and the canvas all show or hide by it. cabecalho returns a function, so a header
  // field is read afresh for each text and a missing one becomes "". The tabs carry the tree
  // numbers 0 to 2 as values, and on_change stores that value, which the canvas reads back, with 0
  // when it is no number. Three tabs of 56 with two gaps of 2 make 172, the canvas width.
  // render_tooltip must follow render_tree, or the nodes would cover it.
  return R"LUA(-- The hero's master skill tree.
imports("package.binding")
imports("package.systems.master")

binding.set("mestre.arvore", 0)
binding.set("mestre.ver_arvore", false)

local function cabecalho(campo)
  return function() return master.get_header()[campo] or "" end
end

return {
  kind = "window",
  id = "mestre",
  title = "\195\129rvore Master",
  x = 4, y = 40, width = 200, height = 346,
  movable = true,
  background_color = 0xFA0A0A0A,
  hotkey = "A", ctrl = true,
  on_open = function() binding.set("mestre.ver_arvore", master.is_master()) end,
  children = {
    {kind = "label", id = "classe", x = 14, y = 34, width = 172, height = 18, text_color = 0xFFFFE080,
     bind_text = function()
       if not master.is_master() then return "Sem \195\161rvore master." end
       local classe = master.get_header().class_name
       return classe ~= "" and classe or "Mestre"
     end},
    {kind = "label", id = "nivel", x = 14, y = 52, width = 172, height = 18, bind_text = cabecalho("level_text")},
    {kind = "label", id = "pontos", x = 14, y = 70, width = 172, height = 18, text_color = 0xFF59FF7A,
     bind_text = cabecalho("points_text")},
    {kind = "label", id = "exp", x = 14, y = 88, width = 172, height = 18, text_color = 0xFF9AB0FF,
     bind_text = cabecalho("exp_text")},
    {kind = "tabs", id = "arvores", x = 14, y = 110, width = 56, height = 22, spacing = 2,
     current_bind = "mestre.arvore", visible_bind = "mestre.ver_arvore",
     bind_items = function()
       local abas = {}
       for arvore = 0, 2 do abas[#abas + 1] = {text = master.category_title(arvore), value = arvore} end
       return abas
     end,
     on_change = function(position, value) binding.set("mestre.arvore", value) end},
    {kind = "label", id = "dica", x = 14, y = 322, width = 172, height = 16, text_color = 0xFF9A9A9A,
     visible_bind = "mestre.ver_arvore", text = "Clique num n\195\179 para aprender."},
    -- Last, so the hovered node's tooltip lies over everything else.
    {kind = "canvas", id = "arvore", x = 14, y = 138, width = 172, height = 180, visible_bind = "mestre.ver_arvore",
     render = function(x, y, w, h)
       master.render_tree(tonumber(binding.get("mestre.arvore")) or 0, x, y, w, h)
       master.render_tooltip()
     end},
  },
}
)LUA";
}

}  // namespace qx::test
