// Windows scripts create at run time and the simple controls they add from
// descriptions: defaults, keys of the wrong type, bound texts, selectors and
// callbacks that fail without harm; window values that outlive their window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ControlSelector.h"
#include "script/SFLuaWindow.h"
#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

// The window is made by a script, not in C++, so creation itself runs through the description
// path. Its value stays in the Lua global w, which the tests' own chunks use to add controls to
// the same window.
class ScriptControlDescriptionsTest : public ::testing::Test {
 protected:
  // The check is an EXPECT because a gtest ASSERT returns from its function and cannot be used in
  // a constructor. If creation fails, the test body still runs and its first chunk fails on w.
  // Importing package.binding here also lets the tests call binding.set without importing it
  // themselves.
  ScriptControlDescriptionsTest() {
    EXPECT_EQ(RunScript(f.manager, R"(
      imports('package.windows') imports('package.binding')
      w = windows.create({id = 'bank', x = 10, y = 20, width = 200, height = 100, fade_time = 0})
    )"),
              "");
  }
  // The window is looked up by its id on each call and no pointer is kept, so a test that destroys
  // the window is not left with a stale one.
  SFLuaWindow* Window() { return dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("bank")); }
  template <typename T>
  T* Control(const std::string& name) {
    // The result is null when the window is absent, when no control has that name, or when the
    // control is of another type than T. Tests check for null before they use the pointer, so a
    // wrong type shows as a failed check.
    return Window() != nullptr ? dynamic_cast<T*>(Window()->FindNamedControl(name)) : nullptr;
  }
  // gtest builds a new fixture object for each test, so the manager starts afresh every time. As a
  // member it is ready before the constructor body runs its script.
  ManagerFixture f;
};

TEST_F(ScriptControlDescriptionsTest, ControlsTakeTheirKeysOrTheirDefaults) {
  // A failing Lua assert comes back as error text, so an empty result means that every assert in
  // the chunk held. ASSERT_EQ stops the test here because the lines below need the controls.
  ASSERT_EQ(RunScript(f.manager, R"(
    assert(w.id == 'bank' and windows.find('bank').id == 'bank' and windows.find({}) == nil)
    assert(w:add_button({id = 'ok', x = 5, y = 6, text = 'OK'}))
    assert(w:add_button({id = 'odd', width = '90', height = 30.5, text = 7}))
    assert(w:add_label({id = 'name', text = 'Ana', text_color = {r = 255, g = 0, b = 0}, align = 'Center'}))
    assert(w:add_image({id = 'pic', uw = 32, vh = 0}))
    assert(w:add_label(5))
  )"),
            "");
  auto* ok = Control<framework::SFButton>("ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->GetX(), 5);
  // The description gives no size, so 80 by 22 is the button's default.
  EXPECT_EQ(ok->GetWidth(), 80);
  EXPECT_EQ(ok->GetHeight(), 22);
  EXPECT_EQ(ok->GetText(), "OK");
  auto* odd = Control<framework::SFButton>("odd");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->GetWidth(), 80) << "a text is no number";
  // A half goes up: 30.5 becomes 31, where cutting off the fraction would give 30.
  EXPECT_EQ(odd->GetHeight(), 31) << "rounded";
  EXPECT_EQ(odd->GetText(), "") << "a number is no text";
  auto* label = Control<framework::SFControlLabel>("name");
  ASSERT_NE(label, nullptr);
  // The table has no alpha, and the top byte comes out as FF: r = 255, g = 0, b = 0 gives FF FF 00
  // 00.
  EXPECT_EQ(label->GetTextColor(), 0xFFFF0000u);
  EXPECT_EQ(label->GetAlignment(), 1) << "'Center' is not 'center'";
  EXPECT_EQ(label->GetWidth(), 100);
  auto* picture = Control<framework::SFImagenIcon>("pic");
  ASSERT_NE(picture, nullptr);
  // The description sets uw to 32, but the control's own width stays at its default of 16.
  EXPECT_EQ(picture->GetWidth(), 16);
  EXPECT_EQ(picture->GetTexture(), -1) << "no texture named: the image stays empty";
  EXPECT_NE(Window()->FindNamedControl(""), nullptr) << "a description that is no table builds the defaults";
}

TEST_F(ScriptControlDescriptionsTest, BoundTextsAndSelectorsReadTheStoreWhenAsked) {
  ASSERT_EQ(RunScript(f.manager, R"(
    binding.set('bank.count', 5)
    assert(w:add_bound_label({id = 'summary', bind = 'bank.summary', text = 'nada', enabled_bind = 'bank.on'}))
    assert(w:add_selector({id = 'plain', max = 5}))
    assert(w:add_selector({id = 'bound', current_bind = 'bank.row', max_bind = 'bank.count',
                           format_text = function(v, max) return 'row ' .. v .. ' of ' .. max end,
                           on_change = function(v) binding.set('bank.row', v) end}))
    assert(w:add_selector({id = 'broken', max = 2, format_text = function() error('no text') end}))
  )"),
            "");
  auto* summary = Control<framework::SFControlText>("summary");
  ASSERT_NE(summary, nullptr);
  Window()->ShowNow();
  // Bound keys are read while drawing, so each expectation on text or enabled state needs a Render
  // after the last change to the store.
  summary->Render();
  // Neither bank.summary nor bank.on is set yet, so the description's own text stays and the label
  // counts as enabled.
  EXPECT_EQ(summary->GetText(), "nada");
  EXPECT_TRUE(summary->IsEnabled());
  // The two values test conversion: a float for a text, and a text for a flag.
  ASSERT_EQ(RunScript(f.manager, "binding.set('bank.summary', 3.7); binding.set('bank.on', '0')"), "");
  summary->Render();
  // A number is rounded to a whole one before it becomes text: 3.7 shows as 4.
  EXPECT_EQ(summary->GetText(), "4");
  // The text '0' reads as the number 0 and disables the label, although Lua itself treats any
  // string as true.
  EXPECT_FALSE(summary->IsEnabled());

  auto* plain = Control<framework::SFControlSelector>("plain");
  ASSERT_NE(plain, nullptr);
  // The sources are read when the selector draws.
  plain->Render();
  // The built-in text counts from 1 while the index counts from 0: index 0 of 5 choices shows as
  // "1 / 5".
  EXPECT_EQ(plain->DisplayText(), "1 / 5");
  auto* bound = Control<framework::SFControlSelector>("bound");
  ASSERT_NE(bound, nullptr);
  // This draw must come before the step: it reads the limit 5 from bank.count, and a selector
  // without choices ignores its arrows.
  bound->Render();
  bound->Step(1);
  // bank.row was never set, so the selector starts at 0. The step moves it to 1 and on_change
  // stores that index.
  EXPECT_EQ(f.manager.GetDataString("bank.row", ""), "1");
  bound->Render();
  // A formatter receives the index counted from 0, so index 1 gives 'row 1', where the built-in
  // text would show 2.
  EXPECT_EQ(bound->DisplayText(), "row 1 of 5");
  // The capture has to exist before the draw below, since that draw runs the failing formatter.
  ScriptDiagnosticsCapture diagnostics;
  auto* broken = Control<framework::SFControlSelector>("broken");
  ASSERT_NE(broken, nullptr);
  broken->Render();
  // When the formatter fails, the built-in text takes its place: index 0 of 2 gives "1 / 2".
  EXPECT_EQ(broken->DisplayText(), "1 / 2");
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] Selector formatter error: "), std::string::npos);
}

TEST_F(ScriptControlDescriptionsTest, SelectorsClampWrapAndFormatWhatTheirFunctionReturns) {
  // The names told and seen are left global on purpose, because later chunks read what the
  // callbacks put there. Each selector in the loop returns one kind of Lua value from its
  // formatter.
  ASSERT_EQ(RunScript(f.manager, R"(
    binding.set('sel.row', 7)
    told = {}
    assert(w:add_selector({id = 'empty'}))
    assert(w:add_selector({id = 'clamped', current_bind = 'sel.row', max = 5,
                           format_text = function(v, n) seen = v .. '/' .. n return v end}))
    assert(w:add_selector({id = 'wrap', max = 3, current = 2, on_change = function(v) told[#told + 1] = v end}))
    assert(w:add_selector({id = 'broken', max = 10, current = 2, format_text = function() error('x') end,
                           on_change = function() error('y') end}))
    local returning = {table = {}, number = 12, float = 1.5, flag = true, text = 'dois'}
    for name, value in pairs(returning) do
      assert(w:add_selector({id = name, max = 2, format_text = function() return value end}))
    end
    assert(w:add_selector({id = 'callable', max = 2,
                           format_text = setmetatable({}, {__call = function(_, v, n) return 'c' .. v end}),
                           on_change = 'not a function'}))
  )"),
            "");
  Window()->ShowNow();
  // Drawing here brings index, limit and text up to date before the caller looks at them. The
  // lambda returns a value, so it can only use EXPECT; callers get null when the control is not
  // found.
  const auto selector = [&](const char* name) {
    auto* control = Control<framework::SFControlSelector>(name);
    EXPECT_NE(control, nullptr) << name;
    if (control != nullptr) control->Render();
    return control;
  };
  struct Case {
    const char* id;
    const char* text;
  };
  // The stored row 7 with max 5 is cut to the last index, 4. The broken formatter at index 2 falls
  // back to "3 / 10". Numbers become text, while a table or a boolean gives an empty text. A table
  // with __call works as a function and gets index 0, hence "c0".
  const std::vector<Case> cases = {
      {"empty", "1 / 0"}, {"clamped", "4"},      {"broken", "3 / 10"}, {"table", ""},   {"number", "12"},
      {"float", "1.5"},   {"flag", ""},          {"text", "dois"},     {"callable", "c0"},
  };
  for (const Case& c : cases) {
    framework::SFControlSelector* control = selector(c.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->DisplayText(), c.text) << c.id;
  }
  // The loop above has drawn 'clamped', so its formatter has run. It got 4 and 5, not the stored
  // 7.
  EXPECT_EQ(RunScript(f.manager, "assert(seen == '4/5', seen)"), "") << "the formatter sees the limited index";

  framework::SFControlSelector* empty = selector("empty");
  empty->Step(1);
  EXPECT_EQ(empty->Index(), 0) << "no choices: the arrows do nothing";
  framework::SFControlSelector* wrap = selector("wrap");
  // With three choices the selector starts at index 2, so one step forward lands on 0.
  wrap->Step(1);
  EXPECT_EQ(wrap->Index(), 0) << "past the last choice comes the first";
  wrap->Step(-1);
  EXPECT_EQ(wrap->Index(), 2) << "before the first comes the last";
  // The callback ran once for each step with the new index, 0 and then 2. Drawing the selector did
  // not call it.
  EXPECT_EQ(RunScript(f.manager, "assert(#told == 2 and told[1] == 0 and told[2] == 2)"), "");
  ScriptDiagnosticsCapture diagnostics;
  framework::SFControlSelector* broken = selector("broken");
  broken->Step(1);
  EXPECT_EQ(broken->Index(), 3) << "a failing callback leaves the step made";
  // The message is searched for, not compared whole, because drawing this selector also runs its
  // failing formatter.
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] Selector callback error: "), std::string::npos);
}

TEST_F(ScriptControlDescriptionsTest, BoundLabelsFollowTheirKeysOnceTheyHoldSomething) {
  ASSERT_EQ(RunScript(f.manager, R"(
    assert(w:add_bound_label({id = 'off', enabled = false}))
    assert(w:add_bound_label({id = 'absent', enabled = false, enabled_bind = 'label.none'}))
    assert(w:add_bound_label({id = 'later', bind = 'label.later', text = 'antes'}))
  )"),
            "");
  Window()->ShowNow();
  auto* off = Control<framework::SFControlText>("off");
  auto* absent = Control<framework::SFControlText>("absent");
  auto* later = Control<framework::SFControlText>("later");
  ASSERT_TRUE(off != nullptr && absent != nullptr && later != nullptr);
  // Drawing twice shows that the state settles: a second draw with the same store changes nothing.
  for (int frame = 0; frame < 2; ++frame) {
    off->Render();
    absent->Render();
    later->Render();
  }
  EXPECT_FALSE(off->IsEnabled()) << "no key: the static state stays";
  EXPECT_TRUE(absent->IsEnabled()) << "a key holding nothing reads as enabled";
  EXPECT_EQ(later->GetText(), "antes");
  // No control is touched here. Only the store changes, and the labels pick it up when they draw.
  ASSERT_EQ(RunScript(f.manager, "binding.set('label.later', 5) binding.set('label.none', 'true')"), "");
  later->Render();
  absent->Render();
  EXPECT_EQ(later->GetText(), "5") << "the key is read again at the next draw";
  EXPECT_FALSE(absent->IsEnabled()) << "the text \"true\" reads as 0";
}

TEST_F(ScriptControlDescriptionsTest, CreateTakesTheReducedDescription) {
  ASSERT_EQ(RunScript(f.manager, R"(
    local a = windows.create({id = 'a', fade = 1, rect = {1, 2, 3, 4}, hotkey = {key = 'K', ctrl = true}})
    local b = windows.create({id = 'b', fade_time = 2, start_open = true, hotkey = 'F2', shift = true})
    assert(a and b and windows.create({title = 'no id'}) == nil)
  )"),
            "");
  auto* a = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("a"));
  auto* b = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("b"));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The description says fade = 1, which would be 1000 ms if it were read. The window gets the
  // default 250 instead.
  EXPECT_EQ(a->FadeDuration(), 250u) << "no fade fallback on this path";
  EXPECT_EQ(a->GetX(), 100) << "no rect form on this path";
  // fade_time is in seconds and is kept in milliseconds: 2 becomes 2000.
  EXPECT_EQ(b->FadeDuration(), 2000u);
  // start_open begins the fade, so right after creation the window is opening and not yet fully
  // open.
  EXPECT_EQ(b->FadeState(), kFadeOpening);
  // Both ways of writing a hotkey count: a table with key and ctrl, and a plain text with shift
  // beside it. The fixture's window has no hotkey and the window without an id was not made, so
  // the total is 2.
  EXPECT_EQ(f.manager.HotKeyCount(), 2u);
}

TEST_F(ScriptControlDescriptionsTest, WindowValuesNeverOutliveTheirWindow) {
  // A call without the window value and a write to its id both raise errors, which pcall catches.
  // A value from SFWindow.new that never had a window behaves differently: add_button returns
  // false and raises nothing.
  ASSERT_EQ(RunScript(f.manager, R"(
    assert(w:add_button({id = 'fail', on_click = function() error('click failed') end}))
    assert(w:is_open() == false)
    w:open()
    assert(w:is_open())
    local ok = pcall(w.open)
    assert(not ok, 'a dot call is an error')
    ok = pcall(function() w.id = 'x' end)
    assert(not ok)
    assert(SFWindow.new():add_button({}) == false)
  )"),
            "");
  ScriptDiagnosticsCapture diagnostics;
  auto* fail = Control<framework::SFButton>("fail");
  ASSERT_NE(fail, nullptr);
  fail->SetPosition(0, 30);
  EXPECT_NE(Window(), nullptr);
  f.manager.DestroyWindow("bank");
  f.manager.Update();  // the window goes at the end of the frame
  // A value of a gone window is a Lua error, never a reach into the freed window.
  EXPECT_EQ(RunScript(f.manager, R"(
    local ok, message = pcall(w.add_button, w, {})
    assert(not ok and message:find("no longer exists"), message)
    assert(not pcall(w.is_open, w) and not pcall(w.close, w))
    assert(w.id == 'bank', 'the id stays readable')
  )"),
            "");
  // A description without an id still gives nil here, which also shows that the script state keeps
  // working after the window has gone.
  EXPECT_EQ(RunScript(f.manager, "assert(windows.create({}) == nil)"), "");
}

}  // namespace
}  // namespace qx::script::test
