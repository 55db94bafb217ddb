// Window descriptors with children compiled into real framework controls:
// kinds, ids, geometry, actions, nesting, and the faults a descriptor can
// hold (unknown kinds, a table listing itself, endless nesting); the
// properties of buttons, images and panels; store-driven and Lua-driven
// controls over many frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "framework/Button.h"
#include "framework/ControlLabel.h"
#include "framework/ImagenIcon.h"
#include "framework/Panel.h"
#include "script/SFLuaRenderControl.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptControlCompiler.h"
#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

// Paths under "Interface/" load as textures 500 and up; anything else fails.
int32_t FakeTextureLoader(const std::string& candidate) {
  if (candidate.rfind("Interface", 0) != 0) return assets::BITMAP_UNKNOWN;
  return 500 + static_cast<int32_t>(candidate.size());
}

class ScriptControlCompilerTest : public ::testing::Test {
 protected:
  ScriptControlCompilerTest() { f.manager.SetTextureLoader(FakeTextureLoader); }

  // Compiles "return <descriptor>" as the window script "test.lua".
  SFLuaWindow* Compile(const std::string& descriptor) {
    lua_State* L = f.manager.Lua();
    PushExpression(L, descriptor);
    SFLuaWindow* window = f.manager.CompileWindowDescriptor(-1, "test.lua");
    lua_pop(L, 1);
    if (window != nullptr) window->ShowNow();
    return window;
  }
  template <typename T>
  T* Control(SFLuaWindow* window, const std::string& name) {
    return window != nullptr ? dynamic_cast<T*>(window->FindNamedControl(name)) : nullptr;
  }
  // The controls the compiler added (the close button left out), by name.
  static std::vector<std::string> Names(const SFLuaWindow& window) {
    std::vector<std::string> names;
    for (const auto& [name, control] : window.Controls())
      if (name != "__close__") names.push_back(name);
    return names;
  }
  void Frames(SFLuaWindow* window, int count) {
    for (int frame = 0; frame < count; ++frame) window->Render();
  }

  ManagerFixture f;
};

TEST_F(ScriptControlCompilerTest, ChildrenBecomeControlsOfTheirKind) {
  struct Case {
    const char* name;
    const char* child;
    std::vector<std::string> controls;
  };
  const std::vector<Case> cases = {
      {"a column is a panel without header, background or border", "{kind = 'Column', id = 'c', x = 5}", {"c"}},
      {"a column by type keeps the panel's flags", "{type = 'column', id = 'c'}", {"c"}},
      {"a row keeps the border it asks for", "{kind = 'row', id = 'c', show_border = true}", {"c"}},
      {"an unknown kind creates nothing", "{kind = 'buttons', id = 'c'}", {}},
      {"a child without kind creates nothing", "{id = 'c'}", {}},
      {"window and styles children are ignored", "{kind = 'styles', id = 'c'}", {}},
      {"an image without a texture is refused", "{kind = 'image', id = 'c'}", {}},
      {"an image whose texture loads nothing is refused", "{kind = 'image', id = 'c', texture = 'x.tga'}", {}},
      {"a missing parent refuses the child", "{kind = 'label', id = 'c', parent = 'nobody'}", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t before = f.manager.NextObjectHandle();
    SFLuaWindow* window = Compile(std::string("{kind = 'window', id = 'w', children = {") + c.child + "}}");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Names(*window), c.controls);
    // A refused child leaves no registry entry behind.
    for (int32_t handle = before; handle < f.manager.NextObjectHandle(); ++handle)
      EXPECT_EQ(f.manager.FindObject(handle) != nullptr, !c.controls.empty()) << handle;
  }

  auto* column = Control<framework::SFPanel>(Compile("{kind = 'window', id = 'w', {kind = 'Column', id = 'c', x = 5}}"), "c");
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->GetX(), 5);
  EXPECT_FALSE(column->header_visible);
  EXPECT_FALSE(column->show_background);
  EXPECT_FALSE(column->show_border);
  auto* typed = Control<framework::SFPanel>(Compile("{kind = 'window', id = 'w', {type = 'column', id = 'c'}}"), "c");
  ASSERT_NE(typed, nullptr);
  EXPECT_TRUE(typed->header_visible && typed->show_background && typed->show_border);
  auto* row = Control<framework::SFPanel>(Compile("{kind = 'window', id = 'w', {kind = 'row', id = 'c', show_border = true}}"), "c");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->show_border);
  EXPECT_FALSE(row->show_background);
}

TEST_F(ScriptControlCompilerTest, IdsGeometryAndNesting) {
  const int32_t next = f.manager.NextObjectHandle();
  SFLuaWindow* window = Compile(R"({kind = 'window', id = 'w', children = {
      {kind = 'button'},
      {kind = 'label', id = 'l', rect = {1, 2, 30, 40}, position = {x = 9}},
      {kind = 'label', id = 'm', x = 3, width = 50, height = 0, size = {nil, 12}, rect = {7, 8, 60, 70}},
      {kind = 'panel', id = 'p', x = 20, y = 30, {kind = 'label', id = 'inner'},
       children = {{kind = 'button', id = 'b'}}},
    }})");
  ASSERT_NE(window, nullptr);
  const std::string automatic = "button_" + std::to_string(next);
  EXPECT_EQ(Names(*window), (std::vector<std::string>{automatic, "l", "m", "p", "b", "inner"}))
      << "a panel's children list comes before its array part";
  const auto* record = f.manager.FindObject(next);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->id, automatic) << "the automatic id takes the handle the child receives";

  auto* l = Control<framework::SFControlLabel>(window, "l");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->GetX(), 9) << "position overrides rect";
  EXPECT_EQ(l->GetY(), 2);
  EXPECT_EQ(l->GetWidth(), 30);
  EXPECT_EQ(l->GetHeight(), 40);
  auto* m = Control<framework::SFControlLabel>(window, "m");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetX(), 7);
  EXPECT_EQ(m->GetWidth(), 60);
  EXPECT_EQ(m->GetHeight(), 12) << "size's index wins";

  auto* panel = Control<framework::SFPanel>(window, "p");
  ASSERT_NE(panel, nullptr);
  for (const char* name : {"inner", "b"}) {
    framework::SFControl* child = window->FindNamedControl(name);
    ASSERT_NE(child, nullptr) << name;
    EXPECT_EQ(child->GetParent(), panel) << name << " is attached to its parent's id";
  }
  int ax = 0, ay = 0;
  window->FindNamedControl("b")->GetAbsolutePosition(ax, ay);
  EXPECT_EQ(ax, window->GetX() + 20);
  EXPECT_EQ(ay, window->GetY() + 30);
}

TEST_F(ScriptControlCompilerTest, AnActionWinsOverTheScriptsOwnHandler) {
  ASSERT_EQ(RunScript(f.manager, R"(
    imports('package.actions')
    ran = {}
    actions.register('count', function(payload) ran[#ran + 1] = 'action ' .. tostring(payload) end)
  )"),
            "");
  SFLuaWindow* window = Compile(R"({kind = 'window', id = 'w', children = {
      {kind = 'button', id = 'b', action = 'count', on_click = function() ran[#ran + 1] = 'own' end},
      {kind = 'button', id = 'own', on_click = function() ran[#ran + 1] = 'own' end},
      {kind = 'button', id = 'none', action = 'nobody.knows'},
    }})");
  ASSERT_NE(window, nullptr);
  auto* button = Control<framework::SFButton>(window, "b");
  ASSERT_NE(button, nullptr);
  // The handler the compiler bound, called as the button calls it.
  const auto* record = f.manager.FindObject(f.manager.NextObjectHandle() - 3);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->id, "b");
  lua_State* L = f.manager.Lua();
  record->data.Push(L);
  lua_getfield(L, -1, "on_click");
  ASSERT_TRUE(lua_isfunction(L, -1));
  lua_call(L, 0, 0);
  lua_pop(L, 1);
  ASSERT_EQ(RunScript(f.manager, "assert(#ran == 1 and ran[1] == 'action nil', tostring(ran[1]))"), "");
}

TEST_F(ScriptControlCompilerTest, ASelfListingOrEndlessDescriptorStopsWithOneLine) {
  ScriptDiagnosticsCapture diagnostics;
  ASSERT_EQ(RunScript(f.manager, R"(
    loop = {kind = 'panel', id = 'loop'}
    loop.children = {loop, {kind = 'label', id = 'sibling'}}
    deep = {kind = 'panel'}
    local at = deep
    for i = 1, 100 do local c = {kind = 'panel'}; at.children = {c}; at = c end
    wide = {kind = 'panel'}
    local level = wide
    for i = 1, 30 do local c = {kind = 'panel'}; level.children = {c, c, c, c}; level = c end
  )"),
            "");
  SFLuaWindow* window = Compile("{kind = 'window', id = 'w', children = {loop}}");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Names(*window), (std::vector<std::string>{"loop", "sibling"}));
  SFLuaWindow* deep = Compile("{kind = 'window', id = 'd', children = {deep}}");
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(Names(*deep).size(), 32u);
  SFLuaWindow* wide = Compile("{kind = 'window', id = 'x', children = {wide}}");
  ASSERT_NE(wide, nullptr);
  EXPECT_LE(Names(*wide).size(), 4096u);
  const std::string log = diagnostics.Text();
  EXPECT_NE(log.find("[RUDE.dsl] test.lua child holds itself: skipped."), std::string::npos) << log;
  EXPECT_NE(log.find("[RUDE.dsl] test.lua children nested deeper than 32 levels: skipped."), std::string::npos);
  EXPECT_NE(log.find("[RUDE.dsl] test.lua lists more than 4096 children: the rest are skipped."), std::string::npos);
}

TEST_F(ScriptControlCompilerTest, ButtonStateRowsComeFromOneStrip) {
  struct Case {
    const char* name;
    const char* extra;
    std::vector<float> rows;  // v of states 0..3; -1: no style
  };
  const std::vector<Case> cases = {
      {"normal, hovered and pressed rows", "", {0, 30, 60, -1}},
      {"with a disabled row", "default_disable = true", {0, 30, 60, 90}},
      {"no hovered row", "default_over = false, default_disable = true", {0, -1, 30, 60}},
      {"an own hovered texture", "over_texture = {path = 'Interface/o.tga', u = 0, v = 5, uw = 10, vh = 10}",
       {0, 5, 60, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SFLuaWindow* window = Compile(
        std::string("{kind = 'window', id = 'w', {kind = 'button', id = 'b', width = 80, height = 20, "
                    "texture = {path = 'Interface/b.tga', u = 0, v = 0, uw = 120, vh = 30}, ") +
        c.extra + "}}");
    auto* button = Control<framework::SFButton>(window, "b");
    ASSERT_NE(button, nullptr);
    for (int state = 0; state < 4; ++state) {
      SCOPED_TRACE(state);
      const float v = c.rows[static_cast<size_t>(state)];
      ASSERT_EQ(button->HasStateStyle(state), v >= 0);
      if (v < 0) continue;
      const framework::SFControlStyle& style = button->StateStyles()[state];
      EXPECT_EQ(style.source[1], v);
      EXPECT_EQ(style.source[2], state == 1 && v == 5 ? 10 : 120);
    }
  }

  SFLuaWindow* plain = Compile(R"({kind = 'window', id = 'w',
      {kind = 'button', id = 'plain', width = 80, height = 20, texture = 'Interface/b.tga'},
      {kind = 'button', id = 'lost', texture = 'missing.tga', over_texture = 'Interface/o.tga'}})");
  auto* button = Control<framework::SFButton>(plain, "plain");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->HasStateStyle(0));
  EXPECT_FALSE(button->HasStateStyle(1)) << "a plain path has no strip";
  EXPECT_EQ(button->StateStyles()[0].source[2], 80) << "sized to the button";
  EXPECT_EQ(button->StateStyles()[0].source[3], 20);
  auto* lost = Control<framework::SFButton>(plain, "lost");
  ASSERT_NE(lost, nullptr);
  EXPECT_TRUE(lost->StateImages().empty()) << "the hovered texture counts only when the normal one resolved";
}

TEST_F(ScriptControlCompilerTest, ApplyTextureSpecResolvesThenApplies) {
  std::vector<std::string> asked;
  const TextureIndexResolver resolve = [&](const std::string& path) {
    asked.push_back(path);
    return path == "known.tga" ? 7 : assets::BITMAP_UNKNOWN;
  };
  float applied[5] = {0, 0, 0, 0, 0};
  const TextureRegionApplier apply = [&](int32_t texture, float u, float v, float uw, float vh) {
    applied[0] = static_cast<float>(texture);
    applied[1] = u;
    applied[2] = v;
    applied[3] = uw;
    applied[4] = vh;
  };
  TextureSpec spec;
  EXPECT_FALSE(ApplyTextureSpec(spec, resolve, apply));
  EXPECT_TRUE(asked.empty()) << "an empty path asks nobody";
  spec.path = "unknown.tga";
  EXPECT_FALSE(ApplyTextureSpec(spec, resolve, apply));
  EXPECT_EQ(applied[0], 0);
  spec = {"known.tga", 1, 2, 3, 4, true, {}, false};
  EXPECT_TRUE(ApplyTextureSpec(spec, resolve, apply));
  EXPECT_EQ((std::vector<float>(applied, applied + 5)), (std::vector<float>{7, 1, 2, 3, 4}));
}

TEST_F(ScriptControlCompilerTest, PanelsImagesAndLabelsReadTheirKeys) {
  SFLuaWindow* window = Compile(R"({kind = 'window', id = 'w', children = {
      {kind = 'panel', id = 'p', padding_left = -3, title = 'T', background_color = 0x11223344,
       texture = {path = 'Interface/p.tga', u = 1, v = 2, uw = 3, vh = 4}},
      {kind = 'image', id = 'i', texture = {path = 'Interface/i.tga', u = 4, v = 5, uw = 6, vh = 7}},
      {kind = 'label', id = 'plain', text = 'x', style = {text_color = 0xFF00FF00, align = 'center'}},
      {kind = 'label', id = 'own', text_color = 0xFFFF0000, style = {text_color = 0xFF00FF00}},
      {kind = 'label', id = 'flagged', bind_text = false},
      {kind = 'text', id = 'text'},
    }})");
  auto* panel = Control<framework::SFPanel>(window, "p");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->padding_left, 0);
  EXPECT_EQ(panel->padding_top, 6);
  EXPECT_EQ(panel->GetTitle(), "T");
  EXPECT_EQ(panel->background_color, 0x11223344u);
  EXPECT_EQ(panel->background_texture, FakeTextureLoader("Interface\\p.tga"));
  EXPECT_EQ(panel->background_source[3], 4);
  auto* image = Control<framework::SFImagenIcon>(window, "i");
  ASSERT_NE(image, nullptr);
  float u = 0, v = 0, w = 0, h = 0;
  image->GetSource(u, v, w, h);
  EXPECT_EQ((std::vector<float>{u, v, w, h}), (std::vector<float>{4, 5, 6, 7}));
  auto* plain = Control<framework::SFControlLabel>(window, "plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(dynamic_cast<framework::SFControlText*>(plain), nullptr);
  EXPECT_EQ(plain->GetTextColor(), 0xFF00FF00u) << "from the style";
  EXPECT_EQ(plain->GetAlignment(), 3);
  EXPECT_EQ(Control<framework::SFControlLabel>(window, "own")->GetTextColor(), 0xFFFF0000u);
  EXPECT_NE(Control<framework::SFControlText>(window, "flagged"), nullptr) << "bind_text false still binds";
  EXPECT_NE(Control<framework::SFControlText>(window, "text"), nullptr);
}

TEST_F(ScriptControlCompilerTest, CommonPropertiesAndTheirStoreBindingsOverFrames) {
  ASSERT_EQ(RunScript(f.manager, "imports('package.binding')"), "");
  SFLuaWindow* window = Compile(R"({kind = 'window', id = 'w', children = {
      {kind = 'label', id = 'sized', width = 0, height = 40, alpha = 1.7},
      {kind = 'label', id = 'faint', alpha = -2},
      {kind = 'label', id = 'nan', alpha = 0/0},
      {kind = 'label', id = 'inf', alpha = math.huge, width = math.huge},
      {kind = 'label', id = 'hidden', visible = false, enabled = false},
      {kind = 'label', id = 'bound', visible_bind = 'k.visible', enabled_bind = 'k.enabled', alpha_bind = 'k.alpha'},
      {kind = 'image', id = 'image', texture = 'Interface/i.tga', visible_bind = 'k.visible'},
    }})");
  ASSERT_NE(window, nullptr);
  const auto label = [&](const char* name) { return Control<framework::SFControlLabel>(window, name); };
  ASSERT_NE(label("sized"), nullptr);
  EXPECT_EQ(label("sized")->GetHeight(), 40);
  EXPECT_EQ(label("sized")->GetWidth(), framework::SFControlLabel().GetWidth()) << "a width of 0 keeps the control's own";
  EXPECT_EQ(label("sized")->GetOpacity(), 1.0f);
  EXPECT_EQ(label("faint")->GetOpacity(), 0.0f);
  EXPECT_EQ(label("nan")->GetOpacity(), 1.0f) << "NaN is refused";
  EXPECT_EQ(label("inf")->GetOpacity(), 1.0f) << "an infinity is refused";
  EXPECT_EQ(label("inf")->GetWidth(), framework::SFControlLabel().GetWidth());
  EXPECT_FALSE(label("hidden")->IsVisible());
  EXPECT_FALSE(label("hidden")->IsEnabled());

  struct Step {
    const char* store;
    bool visible, enabled;
    float alpha;
  };
  const std::vector<Step> steps = {
      {"", true, true, 1.0f},
      {"binding.set('k.alpha', '0.25') binding.set('k.enabled', 'true') binding.set('k.visible', 0)", false, false,
       0.25f},
      {"binding.set('k.alpha', true) binding.set('k.enabled', '1') binding.set('k.visible', '1')", true, true, 1.0f},
      {"binding.set('k.alpha', 'nan') binding.set('k.enabled', 0)", true, false, 1.0f},
      {"binding.set('k.alpha', 7)", true, false, 1.0f},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.store);
    ASSERT_EQ(RunScript(f.manager, step.store), "");
    Frames(window, 2);
    EXPECT_EQ(label("bound")->IsVisible(), step.visible);
    EXPECT_EQ(label("bound")->IsEnabled(), step.enabled);
    EXPECT_FLOAT_EQ(label("bound")->GetOpacity(), step.alpha);
    EXPECT_TRUE(window->FindNamedControl("image")->IsVisible()) << "an image is not bindable";
  }
}

TEST_F(ScriptControlCompilerTest, LuaProvidersFallBackFrameAfterFrame) {
  ScriptDiagnosticsCapture diagnostics;
  ASSERT_EQ(RunScript(f.manager, "imports('package.binding') binding.set('player.name', 'Ana')"), "");
  SFLuaWindow* window = Compile(R"({kind = 'window', id = 'w', children = {
      {kind = 'label', id = 'broken', text = 'static', bind_text = function() error('no name') end,
       bind_enabled = function() error('no flag') end},
      {kind = 'label', id = 'table', bind_text = function() return {} end},
      {kind = 'label', id = 'number', bind_text = function() return 12 end, bind = 'player.name'},
      {kind = 'label', id = 'store', text_bind = 'player.name', text = 'nobody'},
      {kind = 'label', id = 'missing', text_bind = 'player.none', text = 'nobody'},
      {kind = 'button', id = 'click', on_click = setmetatable({}, {__call = function() clicked = true end})},
      {kind = 'button', id = 'text', on_click = 'not a function'},
    }})");
  ASSERT_NE(window, nullptr);
  constexpr int kFrames = 300;
  Frames(window, kFrames);
  const auto text = [&](const char* name) { return Control<framework::SFControlLabel>(window, name)->GetText(); };
  EXPECT_EQ(text("broken"), "static");
  EXPECT_TRUE(window->FindNamedControl("broken")->IsEnabled());
  EXPECT_EQ(text("table"), "");
  EXPECT_EQ(text("number"), "12") << "the function wins over the key";
  EXPECT_EQ(text("store"), "Ana");
  EXPECT_EQ(text("missing"), "nobody");
  const std::string log = diagnostics.Text();
  size_t lines = 0;
  for (size_t at = log.find("[SFLuaWindow] Text binding error: "); at != std::string::npos;
       at = log.find("[SFLuaWindow] Text binding error: ", at + 1))
    ++lines;
  EXPECT_EQ(lines, static_cast<size_t>(kFrames)) << "one line a frame";
  EXPECT_NE(log.find("no name"), std::string::npos);
}

TEST_F(ScriptControlCompilerTest, ACanvasDrawsThroughLuaWithItsAncestorsAlpha) {
  ScriptDiagnosticsCapture diagnostics;
  SFLuaWindow* window = Compile(R"({kind = 'window', id = 'w', x = 100, y = 50, children = {
      {kind = 'panel', id = 'p', x = 10, y = 20, alpha = 0.5,
       {kind = 'canvas', id = 'c', x = 3, y = 4, width = 30, height = 40, alpha = 0.8,
        on_render = function(x, y, w, h, a)
          drawn = {x, y, w, h, a}
          painted = {ui.render.image({texture = 'Interface/c.tga', x = x, y = y, w = w, h = h, alpha = a}),
                     RUDE.render.nine({path = 'Interface/c.tga', left = x, top = y, width = w, height = h,
                                       u = 0, v = 0, uw = 8, vh = 8, slice = {2, 2, 2, 2}}),
                     ui.render.nine_scale({texture = 'missing.tga', w = 5, h = 5}),
                     ui.render.image({texture = 'Interface/c.tga', w = 0 / 0, h = 5}), ui.render.image(7)}
        end}},
      {kind = 'render', id = 'broken', draw = function() error('no paint') end},
      {kind = 'custom_render', id = 'empty'},
    }})");
  ASSERT_NE(window, nullptr);
  ASSERT_NE(Control<SFLuaRenderControl>(window, "c"), nullptr);
  EXPECT_FALSE(Control<SFLuaRenderControl>(window, "empty")->HasRenderFunction());
  Frames(window, 3);
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(drawn[1] == 113 and drawn[2] == 74 and drawn[3] == 30 and drawn[4] == 40, table.concat(drawn, ','))
    assert(math.abs(drawn[5] - 0.4) < 1e-6, drawn[5])
    assert(painted[1] and painted[2] and not painted[3] and not painted[4] and not painted[5])
    assert(type(ui.canvas) == 'function' and type(ui.render) == 'table')
  )"),
            "");
  EXPECT_FALSE(Control<SFLuaRenderControl>(window, "c")->Update()) << "a canvas never takes the mouse";
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] Canvas render callback error: "), std::string::npos);
}

TEST_F(ScriptControlCompilerTest, ACallbackStoppedThreeTimesInARowIsSwitchedOffAndTheOthersRunOn) {
  ScriptDiagnosticsCapture diagnostics;
  // The runaway never returns; the recovering one runs away every other
  // frame; the steady one only counts.
  SFLuaWindow* window = Compile(R"({kind = 'window', id = 'w', children = {
      {kind = 'canvas', id = 'runaway', width = 1, height = 1, on_render = function()
        runaway = (runaway or 0) + 1
        while true do end
      end},
      {kind = 'canvas', id = 'recovering', width = 1, height = 1, on_render = function()
        recovering = (recovering or 0) + 1
        if recovering % 2 == 1 then while true do end end
      end},
      {kind = 'canvas', id = 'steady', width = 1, height = 1, on_render = function() steady = (steady or 0) + 1 end},
    }})");
  ASSERT_NE(window, nullptr);
  constexpr int kFrames = 7;
  Frames(window, kFrames);
  EXPECT_EQ(RunScript(f.manager, "assert(runaway == 3, runaway) assert(recovering == 7, recovering) "
                                 "assert(steady == 7, steady)"),
            "");
  const std::string log = diagnostics.Text();
  const auto lines = [&log](const std::string& text) {
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  };
  EXPECT_EQ(lines("[SFLuaWindow] Stopped a script that ran past"), 3 + 4) << log;
  // Named where the runaway was defined.
  EXPECT_EQ(lines("[SFLuaWindow] Switched off a callback stopped 3 times in a row: [string \"return {kind = 'window', "
                  "id = 'w', children =...\"]:2\r\n"),
            1)
      << log;
  EXPECT_EQ(lines("Switched off"), 1) << log;
  EXPECT_EQ(lines("Canvas render callback error: "), 3 + 4) << "a switched-off callback writes no more lines\n" << log;
}

TEST_F(ScriptControlCompilerTest, ThePreludesBuildersMakeWindowsAndControls) {
  ASSERT_EQ(RunScript(f.manager, R"(
    imports('package.actions')
    ran = {}
    actions.register('events.refresh', function(payload) ran[#ran + 1] = tostring(payload) end)
    local c = ui.center(300, 200)
    assert(c.x == 170 and c.y == 140, c.x .. ',' .. c.y)
    local z = ui.center('wide', nil)
    assert(z.x == 320 and z.y == 240)
    local r = ui.rect(1, 2, 3, 4)
    assert(r.x == 1 and r.y == 2 and r.width == 3 and r.height == 4)
    local b = ui.button('ok', {pos = {4, 5}, w = 60, h = 20, color = 0xFF00FF00, text = 'OK'})
    assert(b.type == 'button' and b.id == 'ok' and b.x == 4 and b.y == 5 and b.width == 60 and b.height == 20)
    assert(b.text_color == 0xFF00FF00 and b.label == 'OK')
    local styled = ui.label('s', {style = {text_color = 1, bg = 2}, textures = {hover = 'h.tga'}})
    assert(styled.text_color == 1 and styled.background_color == 2 and styled.over_texture == 'h.tga')

    own = function() ran[#ran + 1] = 'own' end
    inner = {type = 'label', text = 'inner'}
    view = ui.window('prelude', {size = {300, 200}, title = 'P', children = {
      {type = 'panel', id = 'box', x = 10, y = 20, children = {inner}},
      {type = 'button', id = 'refresh', action = 'events.refresh'},
      {type = 'button', id = 'kept', action = 'events.refresh', on_click = own},
      {text = 'no kind'},
    }})
    assert(view.id == 'prelude' and view.native ~= nil)
    assert(view:handle('box') ~= nil and view:ref('refresh') ~= nil)
    local image = view:image('pic', {x = 1, y = 2, texture = 'Interface/i.tga'})
    assert(image.type == 'image' and view:handle('pic') ~= nil)
    extra = {type = 'label', id = 'mounted', x = 7}
    assert(ui.mount(view, extra, 'box') ~= nil and extra.handle ~= nil, 'the script table gets the handle')
    assert(view:edit('mounted', {x = 9}).x == 9)
    -- A definition with a style table stays the script's own table.
    local styled_def = {type = 'label', id = 'styled_def', style = {text_color = 1}}
    assert(ui.edit(styled_def, {style = {bg = 2}, pos = {3, 4}}) == styled_def)
    assert(styled_def.text_color == 1 and styled_def.background_color == 2, 'the style reaches the fields')
    assert(styled_def.x == 3 and styled_def.y == 4)
    assert(ui.edit(view, {fade = 1}) == view)
    assert(view:close() == view)
  )"),
            "");
  auto* window = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("prelude"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetWidth(), 300);
  EXPECT_EQ(window->GetHeight(), 200);
  auto* box = Control<framework::SFPanel>(window, "box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetX(), 10);
  auto* mounted = window->FindNamedControl("mounted");
  ASSERT_NE(mounted, nullptr);
  EXPECT_EQ(mounted->GetParent(), box) << "mounted under the parent id";
  EXPECT_NE(Control<framework::SFImagenIcon>(window, "pic"), nullptr);
  size_t insideBox = 0;
  for (framework::SFControl* child : box->Children()) insideBox += child != mounted ? 1 : 0;
  EXPECT_EQ(insideBox, 1u) << "the nested child joins the box";
  // The edited definition reached the registry.
  int32_t handle = 0;
  for (int32_t h = 1; h < f.manager.NextObjectHandle(); ++h)
    if (const auto* record = f.manager.FindObject(h); record != nullptr && record->id == "mounted") handle = h;
  ASSERT_NE(handle, 0);
  lua_State* L = f.manager.Lua();
  f.manager.FindObject(handle)->data.Push(L);
  lua_getfield(L, -1, "x");
  EXPECT_EQ(lua_tointeger(L, -1), 9);
  lua_pop(L, 2);

  // The action handlers: "refresh" runs the action without payload, "kept" keeps its own.
  for (const char* id : {"refresh", "kept"}) {
    ASSERT_EQ(RunScript(f.manager, std::string("view:ref('") + id + "')"), "");
    const auto* record = [&]() -> const CNewUIScriptWindowManager::ScriptObjectRecord* {
      for (int32_t h = 1; h < f.manager.NextObjectHandle(); ++h)
        if (const auto* r = f.manager.FindObject(h); r != nullptr && r->id == id) return r;
      return nullptr;
    }();
    ASSERT_NE(record, nullptr) << id;
    record->data.Push(L);
    lua_getfield(L, -1, "on_click");
    ASSERT_TRUE(lua_isfunction(L, -1)) << id;
    lua_call(L, 0, 0);
    lua_pop(L, 1);
  }
  EXPECT_EQ(RunScript(f.manager, "assert(#ran == 2 and ran[1] == 'nil' and ran[2] == 'own', table.concat(ran, ','))"),
            "");
}

TEST_F(ScriptControlCompilerTest, ThePreludesWindowStyleReachesTheWindowsSetters) {
  ASSERT_EQ(RunScript(f.manager, R"(
    styled = ui.window('styled', {size = {300, 200}, fade = 0.25, border_color = 0xFF00FF00,
      style = {background_color = 0xFF102030, border_color = 0xFFFF0000, show_border = false, header_height = 30,
               button_texture = 'Interface/b.tga', close_button_texture = 'Interface/c.tga',
               close_button = {x = 4, y = 2}},
      visual = {title_text_color = 0xFFABCDEF},
      children = {{type = 'button', id = 'plain', width = 60, height = 20}}})
  )"),
            "");
  auto* window = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("styled"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->FadeDuration(), 250u) << "seconds, as milliseconds";
  EXPECT_EQ(window->BackgroundColor(), 0xFF102030u);
  EXPECT_EQ(window->BorderColor(), 0xFF00FF00u) << "the definition's own field wins over its style";
  EXPECT_EQ(window->TitleTextColor(), 0xFFABCDEFu);
  EXPECT_FALSE(window->BorderVisible());
  EXPECT_EQ(window->HeaderHeight(), 30);
  framework::SFButton* close = window->CloseButton();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ((std::vector<int>{close->GetX(), close->GetY(), close->GetWidth(), close->GetHeight()}),
            (std::vector<int>{4, 2, 18, 18}))
      << "a close button place without size takes 18 x 18";
  // A texture given as a path cuts its states 22 texels apart for buttons,
  // 18 for the close button.
  const auto rows = [](const framework::SFButton& button) {
    std::vector<float> v;
    for (const auto& image : button.StateImages()) v.push_back(image.v);
    return v;
  };
  ASSERT_EQ(rows(*close).size(), 4u);
  EXPECT_EQ(rows(*close)[1], 18.0f);
  auto* plain = Control<framework::SFButton>(window, "plain");
  ASSERT_NE(plain, nullptr);
  ASSERT_GE(rows(*plain).size(), 2u) << "the window's button skin reaches a button without images";
  EXPECT_EQ(rows(*plain)[1], 22.0f);

  ASSERT_EQ(RunScript(f.manager, "assert(ui.edit(styled, {close_button = {width = 20}}) == styled)"), "");
  EXPECT_EQ(close->GetWidth(), 20) << "a size alone keeps the place";
  EXPECT_EQ(close->GetHeight(), 18);
}

TEST_F(ScriptControlCompilerTest, ATabStripLinksThePanelsAttachedBeforeIt) {
  SFLuaWindow* window = Compile(R"({kind = 'window', id = 'w', children = {
      {kind = 'panel', id = 'first'}, {kind = 'panel', id = 'second'},
      {kind = 'tabs', id = 'tabs', panels = {{panel_id = 'first'}, {panel_id = 'second'}, 'odd',
                                             {panel_id = 'later', value = 0}, {panel_id = 'tabs'}}},
      {kind = 'panel', id = 'later'},
    }})");
  ASSERT_NE(window, nullptr);
  Frames(window, 1);
  EXPECT_TRUE(window->FindNamedControl("first")->IsVisible()) << "value 0 is selected";
  EXPECT_FALSE(window->FindNamedControl("second")->IsVisible()) << "value 1 is not";
  EXPECT_TRUE(window->FindNamedControl("later")->IsVisible()) << "attached after the strip: not linked";
  EXPECT_TRUE(window->FindNamedControl("tabs")->IsVisible());
}

}  // namespace
}  // namespace qx::script::test
