-- The script UI library every window script relies on: module access under
-- short names, value helpers (colours, regions, sprites, layers, atlases),
-- the copy and merge rules, automatic ids, and the registry of default
-- skins with its selectors. Plain Lua over base, string, table and math.
local next_auto_id = 1

local aliases = {
  binding = "package.binding", actions = "package.actions",
  objects = "package.controls.objects", controls = "package.controls.objects",
  tables = "package.controls.tables", windows = "package.windows",
  rankings = "package.systems.rankings", events = "package.systems.events",
  guild = "package.systems.guild", invasion = "package.systems.invasion",
  jewelbank = "package.systems.jewelbank", postprocess = "package.systems.postprocess",
  resets = "package.systems.resets", seasonpass = "package.systems.seasonpass",
  soulpoints = "package.systems.soulpoints", master = "package.systems.master",
  quests = "package.systems.quests", npctalk = "package.systems.npctalk",
  attributes = "package.client.attributes", items = "package.data.items",
  player = "package.client.player", party = "package.client.party",
}

local function starts_with(text, prefix) return string.sub(text, 1, #prefix) == prefix end

local function full_module_name(name)
  name = tostring(name or "")
  if aliases[name] then return aliases[name] end
  if starts_with(name, "systems.") or starts_with(name, "client.") or starts_with(name, "data.") then
    return "package." .. name
  end
  return name
end

local function module_alias(full)
  return string.match(full, "([^%.]*)$") or full
end

local function require_module(name, global_name)
  local full = full_module_name(name)
  local global = global_name or module_alias(full)
  if _G[global] == nil and type(imports) == "function" then pcall(imports, full) end
  return _G[global]
end

-- ---- Copy and merge ----

local function copy(value)
  if type(value) ~= "table" then return value end
  local out = {}
  for k, v in pairs(value) do
    if k ~= "handle" then out[k] = copy(v) end
  end
  return out
end

local function merge(target, source)
  if type(source) ~= "table" then return target end
  for k, v in pairs(source) do
    if type(v) == "table" and type(target[k]) == "table" and k ~= "children" then
      merge(target[k], v)
    else
      target[k] = copy(v)
    end
  end
  return target
end

local function auto_id(kind)
  local id = string.format("%s_%d", tostring(kind or "control"), next_auto_id)
  next_auto_id = next_auto_id + 1
  return id
end

-- ---- Values ----

local function component(value, fallback)
  if type(value) ~= "number" then value = fallback end
  if value < 0 then return 0 end
  if value > 255 then return 255 end
  return value
end

local function color(r, g, b, a)
  return component(a, 255) * 16777216 + component(r, 0) * 65536 + component(g, 0) * 256 + component(b, 0)
end

local function color_of(value, fallback)
  if type(value) == "number" then return value end
  if type(value) == "table" then
    return color(value.r or value[1] or 255, value.g or value[2] or 255, value.b or value[3] or 255,
                 value.a or value[4] or 255)
  end
  return fallback
end

local function region_of(value)
  if type(value) ~= "table" then return {u = 0, v = 0, uw = 0, vh = 0} end
  return {
    u = value.u or value.x or value[1] or 0,
    v = value.v or value.y or value[2] or 0,
    uw = value.uw or value.w or value.width or value[3] or 0,
    vh = value.vh or value.h or value.height or value[4] or 0,
  }
end

local function sprite_of(texture, region, extra)
  if type(texture) == "table" then
    local out = copy(texture)
    if region ~= nil then merge(out, region_of(region)) end
    out.path = out.path or out.texture
    out.texture = out.texture or out.path
    return out
  end
  local out = copy(extra) or {}
  if type(out) ~= "table" then out = {} end
  out.path = texture
  out.texture = texture
  local r = region_of(region)
  out.u, out.v, out.uw, out.vh = r.u, r.v, r.uw, r.vh
  return out
end

local ui = {}

ui.color = color
function ui.region(u, v, uw, vh) return {u = u or 0, v = v or 0, uw = uw or 0, vh = vh or 0} end
function ui.sprite(path, a, b, c, d)
  if type(a) == "table" then return sprite_of(path, a) end
  return sprite_of(path, {a or 0, b or 0, c or 0, d or 0})
end

ui.layer = {}
for _, mode in ipairs({"nine", "stretch", "center", "stretch_x", "stretch_y", "repeat_x", "repeat_y"}) do
  ui.layer[mode] = function(path, ...)
    local args = {...}
    local region, rest
    if type(args[1]) == "table" then
      region, rest = args[1], 2
    else
      region, rest = {args[1] or 0, args[2] or 0, args[3] or 0, args[4] or 0}, 5
    end
    local slice, extra
    if mode == "nine" then
      slice, extra = args[rest], args[rest + 1]
    else
      extra, slice = args[rest], args[rest + 1]
    end
    local layer = sprite_of(path, region)
    layer.mode = mode
    if slice ~= nil then layer.slice = slice end
    if type(extra) == "table" then
      for k, v in pairs(extra) do layer[k] = copy(v) end
    end
    return layer
  end
end

function ui.layers(...) return {layers = {...}} end

function ui.atlas(a, b, c)
  local id, path, regions
  if type(b) == "string" then id, path, regions = a, b, c else path, regions = a, b end
  local atlas = {id = id, path = path, texture = path}
  function atlas.sprite(self, name, fallback)
    local region = name
    if type(name) ~= "table" then region = self[name] or fallback end
    return sprite_of(self.path, region)
  end
  function atlas.skin(self, t)
    local out = {}
    for k, v in pairs(t or {}) do
      if type(v) == "string" then out[k] = self:sprite(v) else out[k] = sprite_of(self.path, v) end
    end
    return out
  end
  if type(regions) == "table" then
    for name, region in pairs(regions) do
      if type(name) ~= "number" then atlas[name] = sprite_of(path, region) end
    end
  end
  return atlas
end

function ui.style(base, overrides) return merge(copy(base) or {}, overrides) end
ui.copy = copy
ui.merge = merge
ui.auto_id = auto_id
ui.color_of = color_of
ui.import = require_module
function ui.use(modules)
  if type(modules) ~= "table" then return require_module(modules) end
  local out = {}
  for k, name in pairs(modules) do
    if type(k) == "number" then
      out[module_alias(full_module_name(name))] = require_module(name)
    else
      out[k] = require_module(name)
    end
  end
  return out
end

-- ---- Default skins ----

local skins = {}
local type_aliases = {
  textbox = "input_text", text_box = "input_text", input = "input_text", inputbox = "input_text",
  input_box = "input_text", combo = "combo_box", combobox = "combo_box", progress = "progress_bar",
  gauge = "progress_bar", preview = "character_preview",
}
local part_aliases = {
  hover = "over", active = "click", pressed = "click", disable = "disabled", title_bar = "titlebar",
  drop_down = "dropdown", open = "expanded", closed = "collapsed", close_button = "close_button",
}
local part_order = {
  "normal", "default", "background", "body", "border", "header", "title", "titlebar", "overlay", "gradient",
  "tribal", "glow", "focus_overlay", "focus_glow", "over", "hover", "focus", "active", "click", "pressed",
  "disabled", "disable", "selected", "selected_row", "hover_row", "checked", "unchecked", "collapsed",
  "expanded", "dropdown", "arrow", "fill", "button", "close", "close_button",
}
local control_texture_fields = {
  normal = "texture", default = "texture", background = "background_texture", body = "background_texture",
  over = "over_texture", hover = "over_texture", focus = "focus_texture", active = "focus_texture",
  click = "click_texture", pressed = "click_texture", selected = "selected_texture",
  selected_row = "selected_row_texture", hover_row = "hover_row_texture", checked = "checked_texture",
  unchecked = "unchecked_texture", collapsed = "collapsed_texture", expanded = "expanded_texture",
  dropdown = "dropdown_texture", arrow = "arrow_texture", fill = "fill_texture",
  disabled = "disabled_texture", disable = "disable_texture",
}
local overlay_fields = {
  overlay = "overlay_texture", glow = "glow_texture", focus_overlay = "focus_overlay_texture",
  focus_glow = "focus_glow_texture", gradient = "gradient_texture", tribal = "tribal_texture",
}
local window_texture_fields = {
  background = "background_texture", body = "background_texture", header = "title_texture",
  title = "title_texture", titlebar = "title_texture", button = "button_texture",
  close = "close_button_texture", close_button = "close_button_texture", border = "border_texture",
}
local texture_source_keys = {
  "path", "texture", "u", "v", "uw", "vh", "w", "h", "width", "height", "slice", "nine_slice",
  "slice_left", "slice_top", "slice_right", "slice_bottom",
}

local function normalise(token)
  local text = string.lower(string.match(tostring(token or ""), "^%s*(.-)%s*$"))
  return (string.gsub(text, "%-", "_"))
end
local function normalise_part(token)
  local part = normalise(token)
  return part_aliases[part] or part
end
local function skin_type_of(kind) return type_aliases[kind] or kind end

local function parse_selector(selector)
  local text = string.match(tostring(selector), "^%s*(.-)%s*$")
  local body, part = text, ""
  local at = string.find(text, "::", 1, true)
  if at then body, part = string.sub(text, 1, at - 1), string.sub(text, at + 2) end
  local pseudo
  at = string.find(part, ":", 1, true)
  if at then pseudo, part = string.sub(part, at + 1), string.sub(part, 1, at - 1) end
  at = string.find(body, ":", 1, true)
  if at then pseudo, body = string.sub(body, at + 1), string.sub(body, 1, at - 1) end
  local kind, class = body, ""
  at = string.find(body, ".", 1, true)
  if at then kind, class = string.sub(body, 1, at - 1), string.sub(body, at + 1) end
  kind = skin_type_of(normalise(kind))
  class = normalise(class)
  part = normalise_part(part)
  if pseudo ~= nil then
    pseudo = normalise_part(pseudo)
    if pseudo == "" then
    elseif part == "row" and pseudo == "over" then part = "hover_row"
    elseif part == "row" and pseudo == "selected" then part = "selected_row"
    elseif part == "" then part = pseudo
    elseif pseudo == "focus" and (part == "glow" or part == "overlay") then part = "focus_" .. part
    elseif pseudo == "over" and (part == "glow" or part == "overlay" or part == "gradient" or part == "tribal") then
    else part = pseudo .. "_" .. part end
  end
  local key = kind
  if class ~= "" then key = key .. "." .. class end
  if part ~= "" then key = key .. "." .. part end
  return kind, part, key
end

local function texture_of(definition)
  if type(definition.texture) == "table" then return copy(definition.texture) end
  if type(definition.path) == "string" or type(definition.texture) == "string" then
    local texture = {}
    for _, key in ipairs(texture_source_keys) do
      if definition[key] ~= nil then texture[key] = copy(definition[key]) end
    end
    texture.path = texture.path or texture.texture
    texture.texture = texture.texture or texture.path
    return texture
  end
  return nil
end

local function map_texture(definition, field)
  local texture = texture_of(definition)
  if texture == nil then return end
  local current = definition[field]
  if current == nil or type(current) == "string" or field == "texture" then definition[field] = copy(texture) end
  if field == "disabled_texture" and definition.disable_texture == nil then definition.disable_texture = copy(texture) end
  if field == "disable_texture" and definition.disabled_texture == nil then definition.disabled_texture = copy(texture) end
  for _, key in ipairs(texture_source_keys) do
    if key ~= field then definition[key] = nil end
  end
end

local function take_first_layer(definition, field)
  local first = type(definition.layers) == "table" and definition.layers[1]
  if definition[field] == nil and type(first) == "table" then
    local texture = texture_of(first)
    if texture ~= nil then
      definition[field] = texture
      definition.layers = nil
    end
  end
end

local function move_if_unset(definition, from, to)
  if definition[from] ~= nil and definition[to] == nil then
    definition[to] = definition[from]
    definition[from] = nil
  end
end

local function close_button_layout(definition)
  local any = false
  for _, key in ipairs({"x", "y", "width", "height", "w", "h", "position", "pos", "size", "rect", "bounds"}) do
    if definition[key] ~= nil then any = true end
  end
  if not any or type(definition.close_button) == "table" then return end
  local layout = {}
  local position = definition.position or definition.pos
  if type(position) == "table" then layout.x, layout.y = position.x or position[1], position.y or position[2] end
  local size = definition.size
  if type(size) == "table" then
    layout.width = size.width or size.w or size[1]
    layout.height = size.height or size.h or size[2]
  end
  local rect = definition.rect or definition.bounds
  if type(rect) == "table" then
    layout.x = layout.x or rect.x or rect[1]
    layout.y = layout.y or rect.y or rect[2]
    layout.width = layout.width or rect.width or rect.w or rect[3]
    layout.height = layout.height or rect.height or rect.h or rect[4]
  end
  layout.x = layout.x or definition.x
  layout.y = layout.y or definition.y
  layout.width = layout.width or definition.width or definition.w
  layout.height = layout.height or definition.height or definition.h
  definition.close_button = layout
end

local function adapt(kind, part, value)
  local definition
  if type(value) == "string" then definition = {texture = value}
  elseif type(value) == "table" then definition = copy(value)
  else definition = {} end
  if part == "" then return definition end
  if kind == "window" then
    local field = window_texture_fields[part]
    if field then map_texture(definition, field) end
    if part == "close_button" or part == "close" then close_button_layout(definition) end
    if part == "background" or part == "body" then move_if_unset(definition, "layers", "background_layers") end
    if part == "header" or part == "title" or part == "titlebar" then
      move_if_unset(definition, "layers", "header_layers")
      move_if_unset(definition, "height", "header_height")
    end
  elseif overlay_fields[part] then
    map_texture(definition, overlay_fields[part])
    take_first_layer(definition, overlay_fields[part])
  else
    local field = control_texture_fields[part]
    if kind == "combo_box" and part == "arrow" then
      for from, to in pairs({width = "arrow_width", w = "arrow_width", height = "arrow_height", h = "arrow_height",
                             slot_width = "arrow_slot_width", margin_right = "arrow_margin_right",
                             right = "arrow_margin_right", offset_x = "arrow_offset_x", x = "arrow_offset_x",
                             offset_y = "arrow_offset_y", y = "arrow_offset_y"}) do
        move_if_unset(definition, from, to)
      end
    end
    if field then
      map_texture(definition, field)
      take_first_layer(definition, field)
    end
  end
  return definition
end

local function register_rules(selectors, value)
  if type(selectors) ~= "string" then return false end
  local any = false
  for piece in string.gmatch(selectors, "[^,]+") do
    local kind, part, key = parse_selector(piece)
    if kind ~= "" then
      skins[key] = merge(skins[key] or {}, adapt(kind, part, value))
      any = true
    end
  end
  return any
end

local function style_classes(definition)
  local out, seen = {}, {}
  local function add(value)
    if type(value) == "string" then
      for class in string.gmatch(value, "[^%s,]+") do
        class = normalise(class)
        if class ~= "" and not seen[class] then
          seen[class] = true
          out[#out + 1] = class
        end
      end
    elseif type(value) == "table" then
      for _, item in ipairs(value) do add(item) end
    end
  end
  for _, key in ipairs({"class", "class_name", "classes", "style_class", "style_classes"}) do add(definition[key]) end
  return out
end

local function apply_family(result, prefix)
  merge(result, skins[prefix])
  for _, part in ipairs(part_order) do merge(result, skins[prefix .. "." .. part]) end
end

local default = {}
function default.style(selectors, value)
  if type(selectors) == "table" and value == nil then
    for k, v in pairs(selectors) do register_rules(k, v) end
  else
    register_rules(selectors, value)
  end
  return default
end
function default.clear(name)
  if name == nil then
    skins = {}
  elseif type(name) == "string" then
    local _, _, key = parse_selector(name)
    skins[key] = nil
  end
  return default
end
function default.get(name)
  if type(name) ~= "string" then return {} end
  local _, _, key = parse_selector(name)
  return copy(skins[key]) or {}
end
function default.all() return copy(skins) end
ui.default = default

function ui.apply_default_skin(kind, definition)
  local skin_type = skin_type_of(kind)
  local result = {}
  apply_family(result, tostring(skin_type))
  if type(definition) == "table" then
    for _, class in ipairs(style_classes(definition)) do apply_family(result, tostring(skin_type) .. "." .. class) end
    merge(result, definition)
  end
  if result.type == nil then result.type = skin_type end
  return result
end

-- ---- Windows and controls ----

local function core_modules()
  require_module("binding")
  require_module("objects")
  return require_module("windows")
end

-- position/pos, size, rect/bounds and w/h into x, y, width, height (in place).
local function normalize_rect(d)
  local p = d.position or d.pos
  if type(p) == "table" then
    if d.x == nil then d.x = p.x or p[1] end
    if d.y == nil then d.y = p.y or p[2] end
  end
  local s = d.size
  if type(s) == "table" then
    d.width = d.width or d.w or s.width or s.w or s[1]
    d.height = d.height or d.h or s.height or s.h or s[2]
  end
  local r = d.rect or d.bounds
  if type(r) == "table" then
    if d.x == nil then d.x = r.x or r[1] end
    if d.y == nil then d.y = r.y or r[2] end
    d.width = d.width or d.w or r.width or r.w or r[3]
    d.height = d.height or d.h or r.height or r.h or r[4]
  end
  if d.width == nil then d.width = d.w end
  if d.height == nil then d.height = d.h end
  return d
end

local colour_fields = {
  {"text_color", "text"}, {"background_color", "background", "bg"}, {"border_color", "border"},
  {"header_color", "header"}, {"title_color", "title"}, {"title_text_color", "title_text"},
  {"selected_row_color", "selected"}, {"hover_row_color", "hover"},
}
local texture_fields = {
  {"texture", "normal", "default", "background"}, {"over_texture", "over", "hover"},
  {"click_texture", "click", "pressed"}, {"disable_texture", "disable", "disabled"},
  {"selected_texture", "selected"}, {"checked_texture", "checked", "on"},
  {"unchecked_texture", "unchecked", "off"}, {"expanded_texture", "expanded", "open"},
  {"collapsed_texture", "collapsed", "closed"}, {"arrow_texture", "arrow"}, {"dropdown_texture", "dropdown"},
  {"fill_texture", "fill"}, {"background_texture", "background"}, {"header_texture", "header", "title"},
  {"title_texture", "title", "header"}, {"border_texture", "border"},
  {"close_button_texture", "close", "close_button"}, {"button_texture", "button", "default_button"},
  {"selected_row_texture", "selected_row"}, {"hover_row_texture", "hover_row"},
}

local function fill_from(d, source, fields)
  for _, f in ipairs(fields) do
    if d[f[1]] == nil then
      for i = 2, #f do
        if source[f[i]] ~= nil then d[f[1]] = source[f[i]]; break end
      end
    end
  end
end

-- The style merged under the definition, then the colour and texture shorthands.
local function normalize_visual(d)
  local out = d
  if type(d.style) == "table" then
    out = merge(copy(d.style), d)
    out.style = d.style
  end
  if out.text_color == nil then out.text_color = out.color end
  if out.label == nil then out.label = out.text end
  if out.background_color == nil then out.background_color = out.bg end
  if out.background ~= nil then
    if type(out.background) == "string" then
      if out.texture == nil then out.texture = out.background end
    elseif out.background_color == nil then
      out.background_color = out.background
    end
  end
  if type(out.colors) == "table" then fill_from(out, out.colors, colour_fields) end
  local textures = nil
  for _, key in ipairs({"textures", "skin", "parts"}) do
    if type(out[key]) == "table" then textures = out[key]; break end
  end
  if textures ~= nil then fill_from(out, textures, texture_fields) end
  return out
end

local action_handlers = {
  button = "on_click", table = "on_row_selected", meta_table = "on_row_selected",
  list = "on_item_selected", item_list = "on_item_selected", selector = "on_change",
  combobox = "on_change", combo_box = "on_change", combo = "on_change",
  checkbox = "on_change", check_box = "on_change",
}

local function bind_action(kind, d)
  local field = action_handlers[kind]
  local name = d.action
  if field == nil or name == nil or d[field] ~= nil then return end
  local with_payload = kind ~= "button"
  d[field] = function(value)
    local m = require_module("actions")
    if m == nil then return end
    if with_payload then return m.run(name, value) end
    return m.run(name)
  end
end

local function normalize_control(kind, id, definition)
  if type(id) == "table" and definition == nil then
    definition = id
    id = definition.id
  end
  local d = copy(definition)
  if type(d) ~= "table" then d = {} end
  d.type = kind
  d.id = id or d.id or auto_id(kind)
  normalize_rect(d)
  d = ui.apply_default_skin(kind, d)
  return normalize_visual(d)
end

local function call_method(native, name, ...)
  local f = native[name]
  if f == nil then return false end
  f(native, ...)
  return true
end

local function first_of(t, ...)
  for _, key in ipairs({...}) do
    if t[key] ~= nil then return t[key] end
  end
  return nil
end

-- The definition's style, visual and own fields, through the window's setters it has.
local function apply_window_style(native, definition)
  if native == nil or type(definition) ~= "table" then return end
  local s = {}
  if type(definition.style) == "table" then merge(s, definition.style) end
  if type(definition.visual) == "table" then merge(s, definition.visual) end
  merge(s, definition)
  local v = first_of(s, "fade", "fade_time")
  if v ~= nil then call_method(native, "set_fade_duration", v) end
  v = first_of(s, "background_texture", "texture")
  if v ~= nil then call_method(native, "set_background_texture", v) end
  if s.title_texture ~= nil then call_method(native, "set_title_texture", s.title_texture) end
  if type(s.button_texture) == "table" then
    call_method(native, "set_button_texture", s.button_texture)
  elseif s.button_texture ~= nil then
    call_method(native, "set_button_texture", s.button_texture, s.button_state_height or 22)
  end
  if type(s.close_button_texture) == "table" then
    call_method(native, "set_close_button_texture", s.close_button_texture)
  elseif s.close_button_texture ~= nil then
    call_method(native, "set_close_button_texture", s.close_button_texture, s.close_button_state_height or 18)
  end
  local colours = {
    {"set_background_color", "background_color", "bg_color", "bg"}, {"set_title_color", "title_color", "header_color"},
    {"set_title_text_color", "title_text_color", "text_color", "color"}, {"set_border_color", "border_color"},
  }
  for _, c in ipairs(colours) do
    local value = first_of(s, table.unpack(c, 2))
    local colour = value ~= nil and color_of(value, nil) or nil
    if colour ~= nil then call_method(native, c[1], colour) end
  end
  local flags = {
    {"set_border_visible", "show_border", "border_visible"},
    {"set_background_fill_visible", "show_background", "background_visible"},
    {"set_header_visible", "show_header", "header_visible"}, {"set_header_height", "header_height"},
    {"set_title_visible", "title_visible"}, {"set_title_align", "title_align"},
  }
  for _, f in ipairs(flags) do
    local value = first_of(s, table.unpack(f, 2))
    if value ~= nil then call_method(native, f[1], value) end
  end
  if type(s.title_position) == "table" then
    local p = s.title_position
    call_method(native, "set_title_position", p.x or p[1] or 0, p.y or p[2] or 0)
  end
  if type(s.close_button) == "table" then
    local c = normalize_rect(s.close_button)
    local w, h = c.width or 18, c.height or 18
    if c.x ~= nil or c.y ~= nil then
      call_method(native, "set_close_button_layout", c.x or 0, c.y or 0, w, h)
    else
      call_method(native, "set_close_button_size", w, h)
    end
  end
end

-- One child (and its own children) into a view or a native window; its handle.
local function attach_child(window, child, parent_id)
  if type(child) ~= "table" or window == nil then return nil end
  local native = window
  if type(window) == "table" and window.native ~= nil then native = window.native end
  local kind = child.type or child.kind or child.__type
  if kind == nil then return nil end
  local d = copy(child)
  d.type = kind
  if d.id == nil then d.id = auto_id(kind) end
  if parent_id ~= nil and d.parent == nil then d.parent = parent_id end
  normalize_rect(d)
  d = ui.apply_default_skin(kind, d)
  d = normalize_visual(d)
  bind_action(kind, d)
  local children = d.children
  d.children = nil
  local handle = CreateObj(kind, d.id, d)
  d.handle = handle
  child.handle = handle
  if d.parent ~= nil then native:add_obj(d.parent, handle) else native:add_obj(handle) end
  if type(window) == "table" and type(window.refs) == "table" then
    window.refs[d.id] = child
    window.handles[d.id] = handle
  end
  if type(children) == "table" then
    for _, c in ipairs(children) do attach_child(window, c, d.id) end
  end
  return handle
end

local factories = {
  panel = "panel", text = "text", label = "label", button = "button", checkbox = "checkbox",
  combobox = "combobox", combo_box = "combo_box", combo = "combo", input = "input_text",
  input_text = "input_text", selector = "selector", tabs = "tabs", list = "list", item_list = "item_list",
  table = "table", meta_table = "meta_table", progress = "progress_bar", progress_bar = "progress_bar",
  gauge = "progress_bar", circle_progress = "circle_progress", circular_progress = "circle_progress",
  circle_gauge = "circle_progress", circular_gauge = "circle_progress", preview = "preview",
  character_preview = "character_preview", image = "image", canvas = "canvas", render = "canvas",
  render_control = "canvas", custom_render = "canvas",
}

local view_methods = {}
local view_meta = {__index = view_methods}
function view_methods:add(child, parent_id)
  attach_child(self, child, parent_id)
  return child
end
function view_methods:ref(id) return self.refs[id] end
function view_methods:handle(id) return self.handles[id] end
function view_methods:edit(target, patch)
  if type(target) == "string" then
    local definition = self.refs[target]
    if definition == nil then return nil end
    return ui.edit(definition, patch)
  end
  if type(target) == "table" then apply_window_style(self.native, target) end
  return self
end
for _, name in ipairs({"open", "close", "toggle"}) do
  view_methods[name] = function(self)
    if self.native ~= nil then self.native[name](self.native) end
    return self
  end
end

for name, kind in pairs(factories) do
  ui[name] = function(id, definition) return normalize_control(kind, id, definition) end
  view_methods[name] = function(self, id, definition)
    local d = normalize_control(kind, id, definition)
    attach_child(self, d, nil)
    return d
  end
end

function ui.control(kind, id, definition) return normalize_control(kind, id, definition) end

function ui.window(id, definition)
  if type(id) == "table" and definition == nil then
    definition = id
    id = nil
  end
  local d = copy(definition)
  if type(d) ~= "table" then d = {} end
  d.id = id or d.id or auto_id("window")
  normalize_rect(d)
  d = ui.apply_default_skin("window", d)
  d = normalize_visual(d)
  local children = d.children
  d.children = nil
  local native = core_modules().create(d)
  local view = setmetatable({id = d.id, native = native, refs = {}, handles = {}}, view_meta)
  apply_window_style(native, d)
  if native ~= nil and type(children) == "table" then
    for _, c in ipairs(children) do attach_child(view, c, nil) end
  end
  return view
end

function ui.mount(window, child, parent_id) return attach_child(window, child, parent_id) end

function ui.edit(target, patch)
  if type(target) == "table" and target.native ~= nil then
    apply_window_style(target.native, patch or {})
    return target
  end
  if type(target) == "table" then
    merge(target, patch)
    normalize_rect(target)
    local result = normalize_visual(target)
    if result ~= target then
      local keys = {}
      for k in pairs(target) do keys[#keys + 1] = k end
      for _, k in ipairs(keys) do target[k] = nil end
      merge(target, result)
    end
    if target.handle ~= nil then
      core_modules()
      local objects = require_module("objects")
      if objects ~= nil then objects.merge(target.handle, target) end
    end
    return target
  end
  apply_window_style(target, patch or {})
  return target
end

function ui.find(id) return core_modules().find(id) end

function ui.center(width, height)
  if type(width) ~= "number" then width = 0 end
  if type(height) ~= "number" then height = 0 end
  return {x = math.floor((640 - width) / 2), y = math.floor((480 - height) / 2)}
end

function ui.rect(x, y, width, height) return {x = x, y = y, width = width, height = height} end

-- ---- Exports ----

local rude = type(RUDE) == "table" and RUDE or {}
rude.ui = ui
rude.bind = {
  get = function(key) local m = require_module("binding"); if m then return m.get(key) end end,
  set = function(key, value) local m = require_module("binding"); if m then return m.set(key, value) end end,
  clear = function(key) local m = require_module("binding"); if m then return m.clear(key) end end,
  key = function(name) return name end,
}
rude.actions = {
  register = function(name, f) local m = require_module("actions"); if m then return m.register(name, f) end end,
  run = function(name, payload) local m = require_module("actions"); if m then return m.run(name, payload) end end,
}
local function lazy_modules(prefix, initial)
  return setmetatable(initial, {__index = function(t, name)
    if type(name) ~= "string" then return nil end
    local module = require_module(prefix .. name)
    if module ~= nil then rawset(t, name, module) end
    return module
  end})
end
-- The data systems live in a function of their own, so their locals do not
-- crowd the prelude's.
local data = (function()
-- ---- Data systems ----
-- A script declares mission-like rows under an id; each publish writes them
-- under "systems.<id>" in the shape the table and label binders read, and
-- four actions drive the system by name.

local data_systems = {}
local weak_keys = {__mode = "k"}
-- The systems whose actions are registered.
local registered_systems = setmetatable({}, weak_keys)
-- Per normalised row or reward: the fields normalising filled in itself.
-- Normalising that table again drops those still unchanged, so they follow
-- the fields they came from (a patched count moves the progress and status).
local derived_fields = setmetatable({}, weak_keys)
-- Per system table: the counters its last publish computed itself, so a
-- value the script set is kept while a computed one follows the rows.
local computed_values = setmetatable({}, weak_keys)

local default_columns = {
  {key = "title", title = "Miss\195\163o", width = 150, align = "left"},
  {key = "progress", title = "Progresso", width = 80, align = "center"},
  {key = "reward", title = "Recompensa", width = 100, align = "left"},
  {key = "status_text", title = "Status", width = 70, align = "center"},
}
local default_reward_columns = {
  {key = "display", title = "Pr\195\170mio", width = 150, align = "left"},
  {key = "type", title = "Tipo", width = 58, align = "center"},
  {key = "claimed", title = "OK", width = 34, align = "center"},
}

-- The table as its own fields, without those normalising filled in.
local function own_fields(t)
  local filled = derived_fields[t]
  if filled == nil then return t end
  local out = {}
  for k, v in pairs(t) do
    if filled[k] == nil or filled[k] ~= v then out[k] = v end
  end
  return out
end

-- Marks the fields of the result that the source did not hold.
local function remember_filled(result, source, keys)
  local filled = {}
  for _, k in ipairs(keys) do
    if source[k] == nil then filled[k] = result[k] end
  end
  derived_fields[result] = filled
  return result
end

local function first_present(t, ...)
  for _, key in ipairs({...}) do
    if t[key] ~= nil then return t[key] end
  end
  return nil
end

local function number_or(value, fallback)
  return tonumber(value) or fallback
end

-- A count as text: whole numbers without a fraction, any other number as
-- Lua writes it, so a fractional count never stops a publish.
local function count_text(value)
  if type(value) == "number" and value == value and value > -2^53 and value < 2^53 and value == math.floor(value) then
    return string.format("%d", math.floor(value))
  end
  return tostring(value)
end

local function normalise_columns(columns, defaults)
  if type(columns) ~= "table" or #columns == 0 then return copy(defaults) end
  local out = {}
  for i, column in ipairs(columns) do
    if type(column) ~= "table" then column = {key = tostring(column)} end
    local key = column.key ~= nil and tostring(column.key) or ""
    out[i] = {
      key = key,
      title = column.title ~= nil and tostring(column.title) or key,
      width = number_or(column.width, 100),
      align = column.align == "center" and "center" or "left",
    }
  end
  return out
end

local function normalise_reward(reward, position, row_claimed)
  if type(reward) ~= "table" then reward = {title = tostring(reward)} end
  reward = own_fields(reward)
  local out = copy(reward)
  out.index = reward.index or position
  out.type = first_present(reward, "type", "kind") or "item"
  out.title = first_present(reward, "title", "name", "text") or out.type
  out.count = number_or(first_present(reward, "count", "amount", "qty"), 1)
  if reward.claimed ~= nil then out.claimed = reward.claimed else out.claimed = row_claimed or false end
  if reward.display ~= nil then
    out.display = reward.display
  elseif out.count > 1 then
    out.display = string.format("%s x%s", tostring(out.title), count_text(out.count))
  else
    out.display = out.title
  end
  return remember_filled(out, reward, {"index", "type", "title", "count", "claimed", "display"})
end

local function normalise_row(source, position)
  if type(source) ~= "table" then source = {title = tostring(source)} end
  source = own_fields(source)
  local row = copy(source)
  row.index = source.index or position
  row.id = first_present(source, "id", "key") or ("row_" .. count_text(row.index))
  row.title = first_present(source, "title", "name", "text") or row.id
  row.description = source.description or ""
  row.current = number_or(first_present(source, "current", "value", "progress_current"), 0)
  row.required = number_or(first_present(source, "required", "max", "target", "progress_required"), 0)
  row.exp = number_or(first_present(source, "exp", "experience", "mission_exp"), 0)
  row.enabled = source.enabled ~= false
  if type(source.rewards) == "table" then
    local rewards = {}
    for i, reward in ipairs(source.rewards) do rewards[i] = normalise_reward(reward, i, source.claimed) end
    row.rewards = rewards
  end
  local reward = first_present(source, "reward", "reward_text") or ""
  if reward == "" and row.rewards ~= nil and #row.rewards > 0 then
    local texts = {}
    for i, r in ipairs(row.rewards) do texts[i] = tostring(r.display) end
    reward = table.concat(texts, ", ")
  end
  row.reward = reward
  local current, required = row.current, row.required
  if required > 0 then
    local ratio = current / required
    if ratio ~= ratio or ratio < 0 then ratio = 0 elseif ratio > 1 then ratio = 1 end
    row.progress_ratio = ratio
  else
    row.progress_ratio = source.completed and 1 or 0
  end
  if source.progress ~= nil then
    row.progress = source.progress
  elseif required > 0 then
    row.progress = count_text(current) .. "/" .. count_text(required)
  else
    row.progress = count_text(current)
  end
  if source.completed ~= nil then row.completed = source.completed else row.completed = required > 0 and current >= required end
  if source.claimable ~= nil then
    row.claimable = source.claimable
  else
    row.claimable = (row.completed and not source.claimed) and true or false
  end
  local status, status_text
  if source.claimed then status, status_text = "claimed", "Recebido"
  elseif row.claimable then status, status_text = "claimable", "Conclu\195\173do"
  elseif row.completed then status, status_text = "completed", "Completo"
  elseif current <= 0 then status, status_text = "waiting", "Aguardando"
  else status, status_text = "progress", "Em andamento" end
  if source.status == nil then row.status = status end
  if source.status_text == nil then row.status_text = status_text end
  return remember_filled(row, source, {
    "index", "id", "title", "description", "current", "required", "exp", "enabled", "reward",
    "progress_ratio", "progress", "completed", "claimable", "status", "status_text",
  })
end

-- The index of the row a selector names. Actions carry 0-based indexes, a
-- script's own calls 1-based ones; each tries the other form next.
local function find_row(system, selector, from_action)
  if type(system) ~= "table" then return nil end
  local rows = type(system.rows) == "table" and system.rows or {}
  if type(selector) == "table" then
    if selector.row_index ~= nil then
      selector = selector.row_index
    elseif selector.index ~= nil then
      selector, from_action = selector.index, false
    elseif selector.id ~= nil then
      selector = selector.id
    end
  end
  if type(selector) == "number" then
    local order = from_action and {selector + 1, selector} or {selector, selector + 1}
    for _, index in ipairs(order) do
      if rows[index] ~= nil then return index end
    end
    return nil
  end
  if type(selector) == "string" then
    for index, row in ipairs(rows) do
      if type(row) == "table" and (row.id == selector or row.key == selector or row.name == selector) then
        return index
      end
    end
  end
  return system.selected_index
end

local function publish_system(system)
  local binding = require_module("binding")
  if type(binding) ~= "table" or type(binding.set) ~= "function" then return system end
  local computed = computed_values[system] or {}
  system.version = number_or(system.version, 0) + 1
  system.state = system.state or "ready"
  system.loaded = system.loaded ~= false
  system.pending = system.pending == true
  system.error = system.error or ""
  system.columns = normalise_columns(system.columns, default_columns)

  local rows, completed, waiting, in_progress, exp_sum = {}, 0, 0, 0, 0
  for position, source in ipairs(type(system.rows) == "table" and system.rows or {}) do
    local row = normalise_row(source, position)
    rows[position] = row
    if row.completed or row.claimed or row.claimable then
      completed = completed + 1
    elseif row.status == "waiting" then
      waiting = waiting + 1
    else
      in_progress = in_progress + 1
    end
    exp_sum = exp_sum + row.exp
  end
  system.rows = rows
  system.completed_count, system.waiting_count, system.in_progress_count = completed, waiting, in_progress
  if type(system.total_exp) ~= "number" or system.total_exp == computed.total_exp then
    system.total_exp = exp_sum
    computed.total_exp = exp_sum
  end
  if tonumber(system.daily_max) == nil or system.daily_max == computed.daily_max then
    system.daily_max = #rows
    computed.daily_max = #rows
  end
  system.daily_max = tonumber(system.daily_max)
  system.page = number_or(system.page, 1)
  system.page_count = number_or(system.page_count, number_or(system.pages, 1))
  computed_values[system] = computed

  local selected_index = find_row(system, system.selected_index or 1, false)
  if selected_index == nil or rows[selected_index] == nil then selected_index = 1 end
  system.selected_index = selected_index
  local selected = rows[selected_index] or {}
  local selected_rewards = type(selected.rewards) == "table" and selected.rewards or {}

  local view = {
    id = system.id, title = system.title or system.id, summary = system.summary or "",
    state = system.state, loaded = system.loaded, pending = system.pending, error = system.error,
    version = system.version, completed_count = completed, in_progress_count = in_progress,
    waiting_count = waiting, total_exp = system.total_exp, daily_max = system.daily_max,
    page = system.page, page_count = system.page_count, columns = system.columns, rows = rows,
    selected_index = selected_index, selected = selected,
  }
  local rewards_table = {
    id = tostring(system.id) .. "_selected_rewards", title = "Pr\195\170mios",
    columns = normalise_columns(system.reward_columns, default_reward_columns),
    rows = selected_rewards, selected_index = 1, selected = selected_rewards[1] or {},
  }
  local prefix = "systems." .. tostring(system.id)
  local function put(suffix, value) binding.set(prefix .. "." .. suffix, value) end
  binding.set(prefix, view)
  put("id", system.id)
  put("title", view.title)
  put("summary", view.summary)
  put("state", system.state)
  put("loaded", system.loaded)
  put("pending", system.pending)
  put("error", system.error)
  put("version", system.version)
  put("columns", system.columns)
  put("rows", rows)
  put("table", view)
  put("count", #rows)
  put("completed_count", completed)
  put("in_progress_count", in_progress)
  put("waiting_count", waiting)
  put("achievement_count", count_text(completed) .. "/" .. count_text(system.daily_max))
  put("total_exp", system.total_exp)
  put("page", system.page)
  put("page_index", math.max(system.page - 1, 0))
  put("page_count", system.page_count)
  put("selected_index", selected_index)
  put("selected", selected)
  put("selected_title", selected.title or "")
  put("selected_summary", selected.description or selected.summary or "")
  put("selected_status", selected.status_text or "")
  put("selected_progress", selected.progress or "")
  put("selected_progress_ratio", selected.progress_ratio or 0)
  put("selected_reward", selected.reward or "")
  put("selected_exp", selected.exp or 0)
  put("selected_rewards", selected_rewards)
  put("selected_rewards_table", rewards_table)
  return system
end

local function call_if_function(f, ...)
  if type(f) == "function" then return f(...) end
end

local function register_system_actions(system)
  if registered_systems[system] then return end
  registered_systems[system] = true
  local actions = require_module("actions")
  if type(actions) ~= "table" or type(actions.register) ~= "function" then return end
  local prefix = "systems." .. tostring(system.id) .. "."
  actions.register(prefix .. "refresh", function(payload)
    call_if_function(system.on_refresh, system, payload)
    return publish_system(system)
  end)
  actions.register(prefix .. "select", function(payload)
    local index = find_row(system, payload, true)
    local row = index ~= nil and system.rows[index] or nil
    if row == nil then return end
    system.selected_index = index
    call_if_function(system.on_select, system, row, index, payload)
    publish_system(system)
  end)
  actions.register(prefix .. "claim", function(payload)
    local index = find_row(system, payload, true)
    if index == nil or system.rows[index] == nil then index = system.selected_index end
    local row = index ~= nil and system.rows[index] or nil
    if row ~= nil then call_if_function(system.on_claim, system, row, index, payload) end
    return publish_system(system)
  end)
  actions.register(prefix .. "page", function(payload)
    if type(payload) == "number" then
      local count = number_or(system.page_count, 1)
      local page = payload + 1
      if page > count then page = count end
      if page < 1 then page = 1 end
      system.page = page
      call_if_function(system.on_page, system, page, payload)
    end
    return publish_system(system)
  end)
end

local function define_methods(system)
  function system.publish(self) return publish_system(self) end
  function system.set_state(self, state, error_text)
    self.state = state or self.state or "ready"
    self.error = error_text or self.error or ""
    return publish_system(self)
  end
  function system.set_rows(self, rows)
    self.rows = type(rows) == "table" and copy(rows) or {}
    return publish_system(self)
  end
  function system.update_row(self, selector, patch)
    local index = find_row(self, selector, false)
    local row = index ~= nil and self.rows[index] or nil
    if row == nil then return nil end
    merge(row, patch)
    self.rows[index] = normalise_row(row, index)
    publish_system(self)
    return self.rows[index]
  end
  function system.select(self, selector)
    local index = find_row(self, selector, false)
    local row = index ~= nil and self.rows[index] or nil
    if row ~= nil then
      self.selected_index = index
      call_if_function(self.on_select, self, row, index, selector)
      publish_system(self)
    end
    return self.rows[self.selected_index]
  end
  function system.claim(self, selector)
    local index = find_row(self, selector, false)
    if index == nil or self.rows[index] == nil then index = self.selected_index end
    local row = index ~= nil and self.rows[index] or nil
    if row ~= nil then call_if_function(self.on_claim, self, row, index, selector) end
    publish_system(self)
    return row
  end
end

local data = type(rude.data) == "table" and rude.data or {}

function data.define(id, definition)
  if definition == nil and type(id) == "table" then id, definition = id.id, id end
  definition = copy(definition) or {}
  if type(definition) ~= "table" then definition = {} end
  if id == nil or id == "" then error("RUDE.data.define requires an id", 2) end
  local system = data_systems[id] or {}
  merge(system, definition)
  system.id = id
  if type(system.rows) ~= "table" then system.rows = {} end
  system.columns = normalise_columns(system.columns, default_columns)
  define_methods(system)
  data_systems[id] = system
  register_system_actions(system)
  return publish_system(system)
end

function data.get(id) return data_systems[id] end

function data.publish(id)
  local system = data_systems[id]
  if system == nil then return nil end
  return publish_system(system)
end

function data.all() return data_systems end

function data.clear(id)
  if id == nil then data_systems = {} else data_systems[id] = nil end
end

return data
end)()
rude.data = data
rude.sfdata = data
rude.systems = lazy_modules("systems.", {data = data})
rude.client = lazy_modules("client.", {})
RUDE = rude
if ui ~= nil and _G.ui == nil then _G.ui = ui end
sfdata = data
