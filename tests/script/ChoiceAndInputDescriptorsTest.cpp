// Check boxes, combo boxes, selectors, tab strips and text inputs compiled
// from window descriptors: their initial values from the data store, the
// combo box's item binding, the selector's largest value, the tab lists,
// the values stored before the script's function hears of a change, and a
// password field that keeps its text out of the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "framework/CheckBox.h"
#include "framework/ComboBox.h"
#include "framework/CompositeControl.h"
#include "framework/ControlSelector.h"
#include "framework/Tabs.h"
#include "framework/InputText.h"
#include "script/SFLuaWindow.h"
#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

// Each test writes a descriptor as Lua text, has the manager compile it into a window with one
// child named "c", shows the window and reads the control back through its C++ accessors. Scripts
// run in the same Lua state set store keys and globals, and the controls' callbacks leave their
// results in globals that the test then reads as text. One manager serves the whole test, so keys
// and globals set for an earlier window are still there for a later one. The binding package is
// imported before anything else because the scripts and callbacks call it by its global name.
class ChoiceAndInputDescriptorsTest : public ::testing::Test {
 protected:
  ChoiceAndInputDescriptorsTest() {
    EXPECT_EQ(RunScript(f.manager, "imports('package.binding')"), "");
  }

  // The child "c" of a new, shown window compiled from its descriptor text.
  template <typename T>
  T* CompileChild(const std::string& child) {
    // The descriptor sits on top of the stack while it is compiled and is popped afterwards, so
    // the helper leaves the stack as it found it. The counter gives each window of a test an id of
    // its own: w1, w2 and so on.
    lua_State* L = f.manager.Lua();
    PushExpression(L, "{kind = 'window', id = 'w" + std::to_string(++windows_) + "', children = {" + child + "}}");
    window_ = f.manager.CompileWindowDescriptor(-1, "test.lua");
    lua_pop(L, 1);
    if (window_ != nullptr) window_->ShowNow();
    // Null stands for three failures: the window did not compile, no control is named "c", or the
    // control is of another type than T. Callers therefore assert on the result before using it.
    return window_ != nullptr ? dynamic_cast<T*>(window_->FindNamedControl("c")) : nullptr;
  }
  // Evaluates an expression in the manager's state and returns it as text. Because of tostring, an
  // absent key comes back as "nil" and a boolean as "true" or "false", so one string comparison
  // covers every kind of value. The text is copied before the pop, since Lua may free a string
  // once it has left the stack.
  std::string Lua(const std::string& expression) {
    lua_State* L = f.manager.Lua();
    PushExpression(L, "tostring(" + expression + ")");
    std::string text = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return text;
  }

  ManagerFixture f;
  // Points at the window of the latest CompileChild call; the next call replaces it, so a test
  // that wants to close a window must do so before compiling another.
  SFLuaWindow* window_ = nullptr;
  int windows_ = 0;
};

// A fragment without outer braces, to be spliced into a descriptor. Each value is one more than
// the item's zero-based index, so a mix-up of index and value shows in the results.
const char* const kThreeItems =
    "items = {{value = 1, text = 'one'}, {value = 2, text = 'two'}, {value = 3, text = 'three'}}";

TEST_F(ChoiceAndInputDescriptorsTest, ComboBoxStartsFromItsValueOrTheStore) {
  ASSERT_EQ(RunScript(f.manager, "binding.set('combo.pick', 3)"), "");
  struct Case {
    std::string keys;
    int value;
  };
  // A key that holds something beats the descriptor's own value (3 over 2), while a key never set
  // leaves that value standing. The value 9 belongs to no item, which gives -1 and not the first
  // item.
  const std::vector<Case> cases = {
      {"value = 2", 2},
      {"value = 2, selected_bind = 'combo.pick'", 3},
      {"current = 2, bind = 'combo.absent'", 2},
      {"value = 9", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto* combo = CompileChild<framework::SFComboBox>(std::string("{kind = 'combo', id = 'c', ") + kThreeItems +
                                                      ", " + c.keys + "}");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->ItemCount(), 3);
    EXPECT_EQ(combo->GetSelectedValue(), c.value);
  }
}

TEST_F(ChoiceAndInputDescriptorsTest, ComboBoxRefillsOnlyWhenItsItemListChanged) {
  ASSERT_EQ(RunScript(f.manager, "binding.set('combo.items', {{id = 4, text = 'a'}, {id = 5, text = 'b'}})"), "");
  auto* combo = CompileChild<framework::SFComboBox>("{kind = 'combobox', id = 'c', items_bind = 'combo.items'}");
  ASSERT_NE(combo, nullptr);
  combo->ApplyBindings();
  ASSERT_EQ(combo->ItemCount(), 2);
  // The argument is a zero-based index, so 1 picks the second item, whose id is 5.
  combo->OnItemChosen(1);
  ASSERT_EQ(combo->GetSelectedValue(), 5);

  // The same list in a new table keeps the box (and the user's choice) as it is.
  ASSERT_EQ(RunScript(f.manager, "binding.set('combo.items', {{id = 4, text = 'a'}, {id = 5, text = 'b'}})"), "");
  // The table is new but its contents are equal, so the lists have to be compared by content. A
  // comparison by table identity would refill the box here and lose the choice.
  combo->ApplyBindings();
  EXPECT_EQ(combo->GetSelectedValue(), 5);

  // Only the case of one text differs, and that is enough for a refill. The refill drops the
  // selection to -1 although an item with id 5 is still in the list.
  ASSERT_EQ(RunScript(f.manager, "binding.set('combo.items', {{id = 4, text = 'a'}, {id = 5, text = 'B'}})"), "");
  combo->ApplyBindings();
  EXPECT_EQ(combo->GetSelectedValue(), -1);
  combo->OnItemChosen(1);
  EXPECT_EQ(combo->GetSelectedText(), "B");
}

TEST_F(ChoiceAndInputDescriptorsTest, ChoicesAreStoredBeforeTheScriptHearsOfThem) {
  auto* combo = CompileChild<framework::SFComboBox>(
      std::string("{kind = 'combo', id = 'c', selected_bind = 'combo.tab', ") + kThreeItems +
      ", on_change = function(v, t) seen = tostring(binding.get('combo.tab')) .. ':' .. v .. ':' .. t end}");
  ASSERT_NE(combo, nullptr);
  combo->OnItemChosen(2);
  // The first 3 is read from the store inside the callback, the second is the value passed to it.
  // Were the store written after the call, the text would begin with "nil".
  EXPECT_EQ(Lua("seen"), "3:3:three");
  // The store drives the selection back.
  ASSERT_EQ(RunScript(f.manager, "binding.set('combo.tab', 1)"), "");
  // The box takes up the new key value when its bindings are applied, which the test does by hand
  // as no frame loop runs here.
  combo->ApplyBindings();
  EXPECT_EQ(combo->GetSelectedValue(), 1);

  auto* box = CompileChild<framework::SFCheckBox>(
      "{kind = 'checkbox', id = 'c', bind = 'box.on',"
      " on_change = function(on) heard = tostring(binding.get('box.on')) .. ':' .. tostring(on) end}");
  ASSERT_NE(box, nullptr);
  box->SetChecked(true);
  EXPECT_EQ(Lua("heard"), "true:true");
  // Unchecking writes a real false to the store. Removing the key instead would make the callback
  // hear "nil:false".
  box->SetChecked(false);
  EXPECT_EQ(Lua("heard"), "false:false");

  // Without a function the key alone is written.
  auto* plain = CompileChild<framework::SFCheckBox>("{kind = 'check_box', id = 'c', checked_bind = 'box.plain'}");
  ASSERT_NE(plain, nullptr);
  plain->SetChecked(true);
  EXPECT_EQ(Lua("binding.get('box.plain')"), "true");
}

TEST_F(ChoiceAndInputDescriptorsTest, CheckBoxStartsFromItsValueOrTheStore) {
  ASSERT_EQ(RunScript(f.manager, "binding.set('t', 'true'); binding.set('y', 'yes')"), "");
  struct Case {
    const char* keys;
    bool checked;
  };
  // The first case pair shows that checked is looked at before value, and that an explicit false
  // counts as given. The text 'true' from the store checks the box and 'yes' does not. An absent
  // key falls back to the descriptor.
  const std::vector<Case> cases = {
      {"value = true", true},
      {"checked = false, value = true", false},
      {"bind = 't'", true},
      {"bind = 'y', value = false", false},
      {"value_bind = 'absent', checked = true", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto* box = CompileChild<framework::SFCheckBox>(std::string("{kind = 'checkbox', id = 'c', ") + c.keys + "}");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->IsChecked(), c.checked);
  }
}

TEST_F(ChoiceAndInputDescriptorsTest, InputTextWritesTheStoreButAPasswordNever) {
  auto* search = CompileChild<framework::SFInputText>(
      "{kind = 'input_text', id = 'c', bind = 'search.text', placeholder = 'Search', max_length = 4}");
  ASSERT_NE(search, nullptr);
  search->Focus();
  // Characters are fed one by one, as typing would do. With max_length 4 the last two are refused,
  // and the store ends with the same four letters as the control.
  for (char c : std::string("abcdef")) search->OnChar(static_cast<unsigned char>(c));
  EXPECT_EQ(search->GetText(), "abcd");
  EXPECT_EQ(Lua("binding.get('search.text')"), "abcd");

  // A function told of the change finds the text stored already; with only
  // a commit function the store follows the commits.
  ASSERT_EQ(RunScript(f.manager, "heard = {}"), "");
  auto* told = CompileChild<framework::SFInputText>(
      "{kind = 'input_text', id = 'c', bind = 'chat.message',"
      " on_change = function(text) heard[#heard + 1] = text .. '=' .. tostring(binding.get('chat.message')) end}");
  ASSERT_NE(told, nullptr);
  told->Focus();
  for (char c : std::string("oi")) told->OnChar(static_cast<unsigned char>(c));
  // Both steps are recorded, so the callback ran once for each character, and each time the store
  // already held the text it was given.
  EXPECT_EQ(Lua("table.concat(heard, ',')"), "o=o,oi=oi");
  auto* committed = CompileChild<framework::SFInputText>(
      "{kind = 'input_text', id = 'c', bind = 'chat.sent', on_commit = function(text) sent = text end}");
  ASSERT_NE(committed, nullptr);
  committed->Focus();
  for (char c : std::string("/ajuda")) committed->OnChar(static_cast<unsigned char>(c));
  EXPECT_EQ(Lua("binding.get('chat.sent')"), "nil") << "no commit yet";
  // A carriage return commits. Until then the key reads "nil", as a field with on_commit and no
  // on_change does not write while typing.
  committed->OnChar('\r');
  EXPECT_EQ(Lua("binding.get('chat.sent')"), "/ajuda");
  EXPECT_EQ(Lua("sent"), "/ajuda");

  auto* secret = CompileChild<framework::SFInputText>(
      "{kind = 'input_text', id = 'c', bind = 'login.password', password = true,"
      " on_change = function(text) typed = #text end}");
  ASSERT_NE(secret, nullptr);
  secret->Focus();
  for (char c : std::string("hunter2")) secret->OnChar(static_cast<unsigned char>(c));
  EXPECT_EQ(secret->GetText(), "hunter2");
  EXPECT_EQ(Lua("binding.get('login.password')"), "nil") << "not even through the script's function";
  // The callback does receive the typed text, all 7 characters of it; only the store is left out.
  // The test keeps just the length in a global.
  EXPECT_EQ(Lua("typed"), "7");
  window_->Close();
  // The control is read after its window was closed, so Close must empty the field and yet leave
  // the control alive.
  EXPECT_EQ(secret->GetText(), "");

  // Inside a column too.
  lua_State* L = f.manager.Lua();
  // The input is given as a positional element of the column and not under a children key. It is
  // one level deeper than the fields above, so clearing on close has to reach nested controls too.
  PushExpression(L, "{kind = 'window', id = 'nested', children = {{kind = 'column', id = 'col',"
                    " {kind = 'input_text', id = 'pin', password = true}}}}");
  SFLuaWindow* nested = f.manager.CompileWindowDescriptor(-1, "test.lua");
  lua_pop(L, 1);
  ASSERT_NE(nested, nullptr);
  nested->ShowNow();
  framework::SFInputText* pin = nullptr;
  auto* column = dynamic_cast<framework::SFCompositeControl*>(nested->FindNamedControl("col"));
  ASSERT_NE(column, nullptr);
  // Finds the input by type among the column's children. The last match is kept, and here there is
  // one at most.
  for (framework::SFControl* child : column->Children())
    if (auto* input = dynamic_cast<framework::SFInputText*>(child)) pin = input;
  ASSERT_NE(pin, nullptr);
  pin->Focus();
  for (char c : std::string("1234")) pin->OnChar(static_cast<unsigned char>(c));
  EXPECT_EQ(pin->GetText(), "1234");
  nested->Close();
  EXPECT_EQ(pin->GetText(), "");
}

TEST_F(ChoiceAndInputDescriptorsTest, InputTexturesStatesAndLayersShareTheBackgroundsInsets) {
  // Paths under "Interface/" load as textures 600 and up; anything else fails.
  f.manager.SetTextureLoader([](const std::string& candidate) {
    // The number depends on the length of the path alone: 15 characters give 615. Two paths of
    // equal length share a number, so the checks below look at flags, insets and regions and not
    // at texture numbers.
    return candidate.rfind("Interface", 0) == 0 ? 600 + static_cast<int32_t>(candidate.size()) : assets::BITMAP_UNKNOWN;
  });
  using Insets = std::vector<float>;
  // An empty result means the style has no slice at all, which keeps it apart from a slice whose
  // four insets are zero.
  const auto insetsOf = [](const framework::SFControlStyle& style) {
    return style.hasSlice ? Insets(style.slice, style.slice + 4) : Insets{};
  };
  struct Case {
    const char* name;
    const char* keys;
    bool background;
    Insets insets;  // of the background; empty: none
    bool hovered;   // state 1 has an image
    Insets hoveredInsets;
  };
  // Insets run left, top, right, bottom: slice_left and slice_right of 4 give {4, 0, 4, 0}, with
  // the sides not named at 0. In a slice table x fills left and right, y top and bottom. A
  // negative slice still marks the style as sliced, but with zeros.
  const std::vector<Case> cases = {
      {"a sliced texture lends its insets to plain state paths",
       "texture = {path = 'Interface/b.tga', slice = 6}, over_texture = 'Interface/h.tga'", true, {6, 6, 6, 6},
       true, {6, 6, 6, 6}},
      {"prefixed insets beside a plain path",
       "background_texture = 'Interface/b.tga', slice_left = 4, slice_right = 4, hover_texture = 'Interface/h.tga'",
       true, {4, 0, 4, 0}, true, {4, 0, 4, 0}},
      {"negative insets are none", "texture = 'Interface/b.tga', slice = -3", true, {0, 0, 0, 0}, false, {}},
      {"a state's own insets win", "texture = {path = 'Interface/b.tga', slice = 6},"
                                   " hover_texture = {path = 'Interface/h.tga', slice = {x = 2, y = 3}}",
       true, {6, 6, 6, 6}, true, {2, 3, 2, 3}},
      {"hover_texture wins over over_texture", "hover_texture = 'Interface/h.tga', over_texture = 'lost.tga'", false,
       {}, true, {}},
      {"a path that loads nothing is skipped", "texture = 'lost.tga', over_texture = 'lost.tga'", false, {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* input = CompileChild<framework::SFInputText>(std::string("{kind = 'input_text', id = 'c', ") + c.keys + "}");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->Style().hasTexture, c.background);
    EXPECT_EQ(insetsOf(input->Style()), c.insets);
    // This has to be a hard assertion, as at(1) below throws when the state has no style.
    ASSERT_EQ(input->HasStateStyle(1), c.hovered);
    if (c.hovered) {
      EXPECT_EQ(insetsOf(input->StateStyles().at(1)), c.hoveredInsets);
    }
  }

  auto* states = CompileChild<framework::SFInputText>(
      "{kind = 'input_text', id = 'c', background_color = 0xFF123456, click_texture = 'lost.tga',"
      " pressed_texture = 'Interface/p.tga', disable_texture = 'Interface/d.tga',"
      " active_texture = {path = 'Interface/f.tga', u = 1, v = 2, uw = 30, vh = 20}}");
  ASSERT_NE(states, nullptr);
  EXPECT_FALSE(states->HasStateStyle(1));
  EXPECT_EQ(states->HasStateStyle(2), false) << "the second key counts only when the first has no path";
  // State 3 comes from disable_texture and state 4 from active_texture.
  ASSERT_TRUE(states->HasStateStyle(3) && states->HasStateStyle(4));
  const framework::SFControlStyle& focused = states->StateStyles().at(4);
  // The region is stored as position and size, just as written. As corners the last two numbers
  // would be 31 and 22.
  EXPECT_EQ(Insets(focused.source, focused.source + 4), (Insets{1, 2, 30, 20}));
  EXPECT_EQ(focused.backgroundColor, 0xFF123456u) << "a state keeps the control's other style values";

  // The decoration layers in their order, each with the states it shows in.
  auto* layers = CompileChild<framework::SFInputText>(
      "{kind = 'input_text', id = 'c', slice = 5, focus_glow_texture = 'Interface/fg.tga',"
      " glow_texture = 'Interface/g.tga', overlay_texture = {path = 'Interface/o.tga', slice = 1},"
      " tribal_texture = 'lost.tga', focus_overlay_texture = 'Interface/fo.tga'}");
  ASSERT_NE(layers, nullptr);
  std::vector<std::vector<float>> seen;
  // Each layer becomes a row of idle, hover, focus and disabled flags plus its first inset, so
  // that order and contents are compared in one go.
  for (const auto& d : layers->Decorations())
    seen.push_back({static_cast<float>(d.showIdle), static_cast<float>(d.showHover), static_cast<float>(d.showFocus),
                    static_cast<float>(d.showDisabled), d.slices[0]});
  // The order is fixed by the kind of layer and not by the descriptor, which names the focus glow
  // first. Layers without a slice take the control's 5 even though the control has no background
  // texture; the overlay keeps its own 1.
  EXPECT_EQ(seen, (std::vector<std::vector<float>>{
                      {1, 1, 1, 1, 1}, {0, 1, 1, 0, 5}, {0, 0, 1, 0, 5}, {0, 0, 1, 0, 5}}))
      << "overlay (own insets), glow, focus overlay, focus glow; the lost tribal texture is skipped";
}

TEST_F(ChoiceAndInputDescriptorsTest, SelectorHoldsItsCurrentValueWithinZeroToItsLargest) {
  struct Case {
    std::string keys;
    int index, count, width;
    std::string text;
  };
  // Positions run from 0 to max inclusive, so max = 5 counts 6, and a negative max is held at 0,
  // which leaves one position. Without a width the control is 94 wide. A formatter receives the
  // zero-based position as it is: current = 1 gives "1 de 4".
  const std::vector<Case> cases = {
      {"max = 5, current = 9", 5, 6, 94, "6 / 5"},
      {"max = 5, current = -2", 0, 6, 94, "1 / 5"},
      {"max = -3, current = 1", 0, 1, 94, "1 / 0"},
      {"max = 2, width = 120", 0, 3, 120, "1 / 2"},
      {"max = 4, current = 1, format_text = function(v, m) return v .. ' de ' .. m end", 1, 5, 94, "1 de 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto* selector = CompileChild<framework::SFControlSelector>("{kind = 'selector', id = 'c', " + c.keys + "}");
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->Index(), c.index);
    EXPECT_EQ(selector->Count(), c.count);
    EXPECT_EQ(selector->GetWidth(), c.width);
    EXPECT_EQ(selector->DisplayText(), c.text);
  }
  // The capture starts before the compile, so an error raised by the formatter at any later point
  // is caught.
  ScriptDiagnosticsCapture diagnostics;
  auto* failing = CompileChild<framework::SFControlSelector>(
      "{kind = 'selector', id = 'c', max = 3, format_text = function() error('sem texto') end,"
      " on_change = function(v) binding.set('sel.changed', v) end}");
  ASSERT_NE(failing, nullptr);
  EXPECT_EQ(failing->DisplayText(), "1 / 3");
  // A formatter that raises costs only its text, which falls back to the default form. Stepping
  // and on_change go on working.
  failing->Step(1);
  EXPECT_EQ(Lua("binding.get('sel.changed')"), "1");
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] Selector formatter error: "), std::string::npos);
}

TEST_F(ChoiceAndInputDescriptorsTest, TabStripListsItsTabsFromTheDescriptorTheStoreOrAFunction) {
  // Writes each tab as text=value, with a minus after a disabled one, so a whole strip fits in one
  // string.
  const auto texts = [](const std::vector<framework::SFTabItemData>& tabs) {
    std::string line;
    for (const auto& tab : tabs) line += tab.text + "=" + std::to_string(tab.value) + (tab.enabled ? "" : "-") + " ";
    return line;
  };
  // The label may come from text, title or name. The negative spacing is held at 0.
  auto* fixed = CompileChild<framework::SFTabs>(
      "{kind = 'tabs', id = 'c', spacing = -4, current = 1,"
      " tabs = {{text = 'Geral'}, {title = 'Guilda', enabled = 'no'}, {name = 'Eventos', enabled = false}}}");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(texts(fixed->GetTabs()), "Geral=0 Guilda=1 Eventos=2- ")
      << "values by position; an enabled flag that is no boolean keeps the tab enabled";
  EXPECT_EQ(fixed->GetSpacing(), 0);
  EXPECT_EQ(fixed->GetSelected(), 1);

  auto* stored = CompileChild<framework::SFTabs>(
      "{kind = 'tabs', id = 'c', bind = 'tabs.list', tabs = {{text = 'Espera'}}}");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(texts(stored->GetTabs()), "Espera=0 ") << "the static tabs while the key holds nothing";
  // The list may be wrapped in a tabs field, and the hole in it is skipped but still counted: B is
  // third and gets the value 2, not 1.
  ASSERT_EQ(RunScript(f.manager, "binding.set('tabs.list', {tabs = {{text = 'A', value = 7}, nil, {text = 'B'}}})"),
            "");
  EXPECT_EQ(texts(stored->GetTabs()), "A=7 B=2 ");

  ScriptDiagnosticsCapture diagnostics;
  auto* lua = CompileChild<framework::SFTabs>(
      "{kind = 'tabs', id = 'c', tabs = {{text = 'Fixa'}},"
      " bind_items = function() if broken then error('sem abas') end return {{text = 'Viva'}} end}");
  ASSERT_NE(lua, nullptr);
  EXPECT_EQ(texts(lua->GetTabs()), "Viva=0 ");
  ASSERT_EQ(RunScript(f.manager, "broken = true"), "");
  // The same control asks the function again on every one of these reads, so setting the global is
  // enough to make it fail. The strip then shows the descriptor's static tabs in place of its last
  // good list.
  EXPECT_EQ(texts(lua->GetTabs()), "Fixa=0 ");
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] Tabs items binding error: "), std::string::npos);
}

}  // namespace
}  // namespace qx::script::test
