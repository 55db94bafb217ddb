// The built-in prelude as scripts use it: value helpers, the copy and merge
// rules, automatic ids, module access and the default-skin registry.
#include <gtest/gtest.h>

#include <string>

#include "script/SFLuaWindow.h"
#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

// Each case is a Lua expression and the text it must give (tostring of the
// value, or a rendering of a table built by the helper `show`).
constexpr const char* kShowHelper = R"(
  function show(v)
    if type(v) ~= 'table' then return tostring(v) end
    local keys = {}
    for k in pairs(v) do keys[#keys + 1] = tostring(k) end
    table.sort(keys)
    local parts = {}
    for _, k in ipairs(keys) do
      local value = v[k]
      if value == nil then value = v[tonumber(k)] end
      parts[#parts + 1] = k .. '=' .. show(value)
    end
    return '{' .. table.concat(parts, ',') .. '}'
  end
)";

// All rows share one manager, so state carries from row to row. The id row expects button_1
// control_2 window_3 and therefore must be the first to draw from the counter; a row above it that
// takes an id would shift its numbers.
TEST(ScriptPreludeTest, HelpersFollowTheirRules) {
  struct Case {
    const char* name;
    const char* expression;
    const char* expected;
  };
  // Colours are packed as alpha, red, green, blue from the high byte down: 255, 0, 0 with the
  // default alpha is 0xFFFF0000, or 4294901760. In the second row 300 is held to 255 and -5 to 0,
  // so with alpha 128 the result is 0x80FF0000, or 2164195328.
  const Case cases[] = {
      {"opaque red", "ui.color(255, 0, 0)", "4294901760"},
      {"components clamp", "ui.color(300, -5, 0, 128)", "2164195328"},
      {"non-numbers are 0, alpha 255", "ui.color('x', nil, {})", "4278190080"},
      {"region fills zeros", "show(ui.region(1, 2))", "{u=1,uw=0,v=2,vh=0}"},
      {"sprite from numbers", "show(ui.sprite('a.tga', 1, 2, 3, 4))", "{path=a.tga,texture=a.tga,u=1,uw=3,v=2,vh=4}"},
      {"sprite from a named region", "show(ui.sprite('a.tga', {x = 5, w = 6}))",
       "{path=a.tga,texture=a.tga,u=5,uw=6,v=0,vh=0}"},
      {"nine layer: region, slice, extra", "show(ui.layer.nine('a.tga', {1, 2, 3, 4}, 6, {alpha = 0.5}))",
       "{alpha=0.5,mode=nine,path=a.tga,slice=6,texture=a.tga,u=1,uw=3,v=2,vh=4}"},
      {"repeat layer: numbers, extra, slice", "show(ui.layer.repeat_x('b.tga', 0, 0, 8, 8, {h_align = 'center'}, 2))",
       "{h_align=center,mode=repeat_x,path=b.tga,slice=2,texture=b.tga,u=0,uw=8,v=0,vh=8}"},
      {"ids share one counter", "ui.auto_id('button') .. ' ' .. ui.auto_id() .. ' ' .. ui.auto_id('window')",
       "button_1 control_2 window_3"},
      {"copies drop handle at every level", "show(ui.copy({a = 1, handle = 2, t = {handle = 3, b = 4}}))",
       "{a=1,t={b=4}}"},
      {"merge is deep but children are replaced",
       "show(ui.merge({s = {a = 1}, children = {1, 2}}, {s = {b = 2}, children = {3}}))",
       "{children={1=3},s={a=1,b=2}}"},
      {"style copies its base", "(function() local b = {x = {y = 1}}; local s = ui.style(b, {x = {z = 2}}); "
                                "return show(b) .. show(s) end)()",
       "{x={y=1}}{x={y=1,z=2}}"},
      {"atlas regions become sprites", "show(ui.atlas('ui/a.tga', {close = {1, 2, 3, 4}}).close)",
       "{path=ui/a.tga,texture=ui/a.tga,u=1,uw=3,v=2,vh=4}"},
      {"a region named like a method replaces it", "type(ui.atlas('a.tga', {sprite = {1, 1, 1, 1}}).sprite)", "table"},
      {"use names fields by alias", "(function() local m = ui.use({'binding', 'systems.seasonpass'}); "
                                    "return type(m.binding) .. ' ' .. type(m.seasonpass) end)()",
       "table table"},
      {"use with a key", "type(ui.use({b = 'binding'}).b)", "table"},
      {"a missing module is nil", "tostring(ui.import('nothing.here'))", "nil"},
      {"systems load on first read", "type(RUDE.systems.jewelbank.get_count)", "function"},
      {"bind reaches the store", "(function() RUDE.bind.set('k', 5); return RUDE.bind.get('k') end)()", "5"},
  };
  ManagerFixture f;
  // Defines show as a global before any row calls it. It sorts the keys, so the expected text does
  // not depend on the order in which Lua walks a table, and a list entry prints with its index, as
  // in {1=3}.
  ASSERT_EQ(RunScript(f.manager, kShowHelper), "");
  for (const Case& c : cases) {
    lua_State* L = f.manager.Lua();
    // The outer tostring turns numbers, nil and booleans into text, so every row can be compared
    // as a string.
    PushExpression(L, std::string("tostring(") + c.expression + ")");
    const char* text = lua_tostring(L, -1);
    // The text is copied into a std::string while its value is still on the Lua stack; the pointer
    // from lua_tostring is not guaranteed after the pop. The null check matters because a
    // std::string must not be built from a null pointer.
    EXPECT_EQ(text != nullptr ? std::string(text) : "(nil)", c.expected) << c.name;
    // Takes off the one value PushExpression left, so the stack does not grow with each row.
    lua_pop(L, 1);
  }
}

TEST(ScriptPreludeTest, SelectorsNameTheirRuleKeysAndMapTextures) {
  // The value is Lua source pasted into the call, which is why a texture name carries its own
  // quotes. The key is the registry name the selector must turn into, and the rule is the stored
  // table as show prints it.
  struct Case {
    const char* name;
    const char* selector;
    const char* value;
    const char* key;
    const char* rule;
  };
  // Type names and states are translated: input becomes input_text, hover becomes over, and a row
  // part with hover becomes hover_row. A bare string is taken as a texture whose field is named
  // after the state, so 'b.tga' on hover is stored as over_texture. A header's height goes inside
  // title_texture when a texture is given, and into header_height when it stands alone.
  const Case cases[] = {
      {"hover is over", "button:hover", "'b.tga'", "button.over", "{over_texture={path=b.tga,texture=b.tga}}"},
      {"case and pressed", "Button:Pressed", "'b.tga'", "button.click", "{click_texture={path=b.tga,texture=b.tga}}"},
      {"row pseudo-class", "table::row:hover", "{}", "table.hover_row", "{}"},
      {"glow under focus", "input::glow:focus", "'g.tga'", "input_text.focus_glow",
       "{focus_glow_texture={path=g.tga,texture=g.tga}}"},
      {"combo arrow layout", "combo::arrow", "{texture = 'a.tga', width = 16, x = -4}", "combo_box.arrow",
       "{arrow_offset_x=-4,arrow_texture={path=a.tga,texture=a.tga},arrow_width=16}"},
      {"window header takes the height into its texture", "window::header", "{texture = 'h.tga', height = 30}",
       "window.header", "{title_texture={height=30,path=h.tga,texture=h.tga}}"},
      {"a header height alone", "window::header", "{height = 30}", "window.header", "{header_height=30}"},
      {"checkbox state", "checkbox:checked", "'c.tga'", "checkbox.checked",
       "{checked_texture={path=c.tga,texture=c.tga}}"},
  };
  ManagerFixture f;
  ASSERT_EQ(RunScript(f.manager, kShowHelper), "");
  for (const Case& c : cases) {
    lua_State* L = f.manager.Lua();
    // Without this the rules of earlier rows would still be registered and their keys would appear
    // in the joined list below.
    ASSERT_EQ(RunScript(f.manager, "ui.default.clear()"), "");
    // Lists every key in the registry and then the rule under the expected one, giving text such
    // as "button.over {over_texture=...}". A selector that registered a second key by mistake
    // would therefore fail too. The selector is placed between single quotes, so it must not
    // contain one.
    PushExpression(L, std::string("(function() ui.default.style('") + c.selector + "', " + c.value +
                          "); local all = ui.default.all(); local keys = {}; for k in pairs(all) do keys[#keys + 1] = k "
                          "end; return table.concat(keys, ' ') .. ' ' .. show(all['" + c.key + "']) end)()");
    const char* text = lua_tostring(L, -1);
    EXPECT_EQ(text != nullptr ? std::string(text) : "(nil)", std::string(c.key) + " " + c.rule) << c.name;
    lua_pop(L, 1);
  }
}

// Several rules write the same field, order, so its final value shows which was merged last, while
// a, n and p show that earlier rules still add the fields nobody overrides.
TEST(ScriptPreludeTest, DefaultSkinsMergeTypeThenPartsThenClassesThenTheDefinition) {
  ManagerFixture f;
  // The calls chain, so clear and style each return something that has style. One selector with a
  // comma registers both states, and the later hover texture joins the earlier hover rule. With no
  // definition the kind alone is enough: 'combo' gives combo_box. After a clear, get answers with
  // an empty table and not nil, or next would raise an error.
  EXPECT_EQ(RunScript(f.manager, R"(
    ui.default.clear()
      .style('button', {order = 'type', a = 1})
      .style('button:hover', {order = 'over'})
      .style('button::normal', {order = 'normal', n = 1})
      .style('button.primary', {order = 'primary', p = 1})
      .style('button.big:disabled', {order = 'big disabled'})
      .style('button:hover, button:focus', 'x.tga')
    local skinned = ui.apply_default_skin('button', {class = 'primary big', id = 'ok'})
    assert(skinned.order == 'big disabled', skinned.order)
    assert(skinned.a == 1 and skinned.n == 1 and skinned.p == 1 and skinned.id == 'ok' and skinned.type == 'button')
    assert(skinned.over_texture.path == 'x.tga' and skinned.focus_texture.path == 'x.tga')
    assert(ui.apply_default_skin('button', {order = 'mine'}).order == 'mine')
    -- The kind is not lower-cased.
    local upper = ui.apply_default_skin('Button')
    assert(upper.type == 'Button' and upper.order == nil)
    assert(ui.apply_default_skin('combo').type == 'combo_box')
    ui.default.clear('button:hover')
    assert(next(ui.default.get('button:hover')) == nil and ui.default.get('button').a == 1)
  )"),
            "");
}

TEST(ScriptPreludeTest, WindowDescriptorsAreSkinnedByTheRegistry) {
  ManagerFixture f;
  // The rule has to be registered before the descriptor is compiled, because the skin is applied
  // during compilation.
  ASSERT_EQ(RunScript(f.manager, "ui.default.style('window::header', {height = 40, title = 'From skin'})"), "");
  // The descriptor gives neither a height nor a title, so both values checked below can only come
  // from the registered rule.
  PushExpression(f.manager.Lua(), "{kind = 'window', id = 'w'}");
  EXPECT_TRUE(f.manager.CompileRootDescriptor(-1, "test.lua"));
  // The descriptor table is no longer needed once compiled; the window is found afterwards by its
  // id.
  lua_pop(f.manager.Lua(), 1);
  // The cast gives null both when no window has this id and when it is of another class, so the
  // ASSERT stops the test before the pointer is used.
  auto* window = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("w"));
  ASSERT_NE(window, nullptr);
  // A height with no texture sets the header's height, the same rule as the "a header height
  // alone" row above.
  EXPECT_EQ(window->HeaderHeight(), 40);
  EXPECT_EQ(window->Title(), "From skin");
}

}  // namespace
}  // namespace qx::script::test
