// Check boxes, combo boxes, selectors, tab strips and text inputs compiled
// from window descriptors: their initial values from the data store, the
// combo box's item binding, the selector's largest value, the tab lists,
// the values stored before the script's function hears of a change, and a
// password field that keeps its text out of the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

class ChoiceAndInputDescriptorsTest : public ::testing::Test {
 protected:
  ChoiceAndInputDescriptorsTest() {
    EXPECT_EQ(RunScript(f.manager, "imports('package.binding')"), "");
  }

  // The child "c" of a new, shown window compiled from its descriptor text.
  template <typename T>
  T* CompileChild(const std::string& child) {
    lua_State* L = f.manager.Lua();
    PushExpression(L, "{kind = 'window', id = 'w" + std::to_string(++windows_) + "', children = {" + child + "}}");
    window_ = f.manager.CompileWindowDescriptor(-1, "test.lua");
    lua_pop(L, 1);
    if (window_ != nullptr) window_->ShowNow();
    return window_ != nullptr ? dynamic_cast<T*>(window_->FindNamedControl("c")) : nullptr;
  }
  std::string Lua(const std::string& expression) {
    lua_State* L = f.manager.Lua();
    PushExpression(L, "tostring(" + expression + ")");
    std::string text = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return text;
  }

  ManagerFixture f;
  SFLuaWindow* window_ = nullptr;
  int windows_ = 0;
};

const char* const kThreeItems =
    "items = {{value = 1, text = 'one'}, {value = 2, text = 'two'}, {value = 3, text = 'three'}}";

TEST_F(ChoiceAndInputDescriptorsTest, ComboBoxStartsFromItsValueOrTheStore) {
  ASSERT_EQ(RunScript(f.manager, "binding.set('combo.pick', 3)"), "");
  struct Case {
    std::string keys;
    int value;
  };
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
  combo->OnItemChosen(1);
  ASSERT_EQ(combo->GetSelectedValue(), 5);

  // The same list in a new table keeps the box (and the user's choice) as it is.
  ASSERT_EQ(RunScript(f.manager, "binding.set('combo.items', {{id = 4, text = 'a'}, {id = 5, text = 'b'}})"), "");
  combo->ApplyBindings();
  EXPECT_EQ(combo->GetSelectedValue(), 5);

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
  EXPECT_EQ(Lua("seen"), "3:3:three");
  // The store drives the selection back.
  ASSERT_EQ(RunScript(f.manager, "binding.set('combo.tab', 1)"), "");
  combo->ApplyBindings();
  EXPECT_EQ(combo->GetSelectedValue(), 1);

  auto* box = CompileChild<framework::SFCheckBox>(
      "{kind = 'checkbox', id = 'c', bind = 'box.on',"
      " on_change = function(on) heard = tostring(binding.get('box.on')) .. ':' .. tostring(on) end}");
  ASSERT_NE(box, nullptr);
  box->SetChecked(true);
  EXPECT_EQ(Lua("heard"), "true:true");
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
  for (char c : std::string("abcdef")) search->OnChar(static_cast<unsigned char>(c));
  EXPECT_EQ(search->GetText(), "abcd");
  EXPECT_EQ(Lua("binding.get('search.text')"), "abcd");

  auto* secret = CompileChild<framework::SFInputText>(
      "{kind = 'input_text', id = 'c', bind = 'login.password', password = true}");
  ASSERT_NE(secret, nullptr);
  secret->Focus();
  for (char c : std::string("hunter2")) secret->OnChar(static_cast<unsigned char>(c));
  EXPECT_EQ(secret->GetText(), "hunter2");
  EXPECT_EQ(Lua("binding.get('login.password')"), "nil");
  window_->Close();
  EXPECT_EQ(secret->GetText(), "");

  // Inside a column too.
  lua_State* L = f.manager.Lua();
  PushExpression(L, "{kind = 'window', id = 'nested', children = {{kind = 'column', id = 'col',"
                    " {kind = 'input_text', id = 'pin', password = true}}}}");
  SFLuaWindow* nested = f.manager.CompileWindowDescriptor(-1, "test.lua");
  lua_pop(L, 1);
  ASSERT_NE(nested, nullptr);
  nested->ShowNow();
  framework::SFInputText* pin = nullptr;
  auto* column = dynamic_cast<framework::SFCompositeControl*>(nested->FindNamedControl("col"));
  ASSERT_NE(column, nullptr);
  for (framework::SFControl* child : column->Children())
    if (auto* input = dynamic_cast<framework::SFInputText*>(child)) pin = input;
  ASSERT_NE(pin, nullptr);
  pin->Focus();
  for (char c : std::string("1234")) pin->OnChar(static_cast<unsigned char>(c));
  EXPECT_EQ(pin->GetText(), "1234");
  nested->Close();
  EXPECT_EQ(pin->GetText(), "");
}

TEST_F(ChoiceAndInputDescriptorsTest, SelectorHoldsItsCurrentValueWithinZeroToItsLargest) {
  struct Case {
    std::string keys;
    int index, count, width;
    std::string text;
  };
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
  ScriptDiagnosticsCapture diagnostics;
  auto* failing = CompileChild<framework::SFControlSelector>(
      "{kind = 'selector', id = 'c', max = 3, format_text = function() error('sem texto') end,"
      " on_change = function(v) binding.set('sel.changed', v) end}");
  ASSERT_NE(failing, nullptr);
  EXPECT_EQ(failing->DisplayText(), "1 / 3");
  failing->Step(1);
  EXPECT_EQ(Lua("binding.get('sel.changed')"), "1");
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] Selector formatter error: "), std::string::npos);
}

TEST_F(ChoiceAndInputDescriptorsTest, TabStripListsItsTabsFromTheDescriptorTheStoreOrAFunction) {
  const auto texts = [](const std::vector<framework::SFTabItemData>& tabs) {
    std::string line;
    for (const auto& tab : tabs) line += tab.text + "=" + std::to_string(tab.value) + (tab.enabled ? "" : "-") + " ";
    return line;
  };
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
  EXPECT_EQ(texts(lua->GetTabs()), "Fixa=0 ");
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] Tabs items binding error: "), std::string::npos);
}

}  // namespace
}  // namespace qx::script::test
