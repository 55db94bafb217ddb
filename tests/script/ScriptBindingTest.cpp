// The binding conventions as scripts meet them: argument and value
// conversions, native failures turned into Lua errors, tag-checked handles,
// the object records behind them, and the action module's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "script/ScriptDebugLog.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptValueConversions.h"
#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

struct ConversionCase {
  const char* name;
  const char* expression;
  int32_t integerArgument;
  std::string stringArgument;
  bool boolArgument;
};

TEST(ScriptBindingTest, ArgumentsConvertAsBoundFunctionsReadThem) {
  const ConversionCase cases[] = {
      {"integer", "7", 7, "7", true},
      {"half rounds up", "2.5", 3, "2.5", true},
      {"negative half rounds away from zero", "-2.5", -3, "-2.5", true},
      {"float rounds to nearest", "3.4", 3, "3.4", true},
      {"numeric string", "'7'", 7, "7", true},
      {"fractional numeric string", "'2.5'", 3, "2.5", true},
      {"text that is no number", "'12abc'", 0, "12abc", true},
      {"true reads no integer", "true", 0, "", true},
      {"false", "false", 0, "", false},
      {"nil", "nil", 0, "", false},
      {"table", "{}", 0, "", true},
      {"not a number", "0/0", 0, "-nan", true},
      {"infinity", "math.huge", 0, "inf", true},
  };
  ScriptLuaState lua;
  lua_State* L = lua.L();
  OpenSandboxedLibraries(L);
  for (const ConversionCase& c : cases) {
    PushExpression(L, c.expression);
    EXPECT_EQ(ArgInt(L, -1, "value"), c.integerArgument) << c.name;
    if (std::string(c.name) != "not a number") {
      EXPECT_EQ(ArgString(L, -1), c.stringArgument) << c.name;
    }
    EXPECT_EQ(ArgBool(L, -1), c.boolArgument) << c.name;
    lua_pop(L, 1);
  }
  // Past the 32-bit range (as an integer, a float or a text) is an error
  // naming the argument, never the value's low bits.
  for (const char* expression : {"4294967301", "-2147483649", "1 << 40", "'4294967301'", "3e9", "math.maxinteger"}) {
    PushExpression(L, expression);
    try {
      ArgInt(L, -1, "points");
      ADD_FAILURE() << expression << " was narrowed";
    } catch (const ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find("'points'"), std::string::npos) << error.what();
    }
    lua_pop(L, 1);
  }
  for (const char* expression : {"2147483647", "-2147483648", "'2147483647'", "2147483646.6"}) {
    PushExpression(L, expression);
    EXPECT_NO_THROW(ArgInt(L, -1, "points")) << expression;
    lua_pop(L, 1);
  }
  // A missing argument reads as nil does.
  EXPECT_EQ(ArgInt(L, 5, "value"), 0);
  EXPECT_EQ(ArgString(L, 5), "");
  EXPECT_FALSE(ArgBool(L, 5));
}

TEST(ScriptBindingTest, StoreValuesConvertWithTheirDefaults) {
  struct Case {
    const char* name;
    const char* expression;
    int32_t asInt;
    bool asBool;
    std::string asText;
  };
  // Defaults: 99, true, "dflt".
  const Case cases[] = {
      {"leading integer of a text", "'12abc'", 12, false, "12abc"},
      {"spaces and sign", "' -4'", -4, false, " -4"},
      {"text without digits is 0, not the default", "'abc'", 0, false, "abc"},
      {"TRUE in any case", "'TRUE'", 0, true, "TRUE"},
      {"yes is false, not the default", "'yes'", 0, false, "yes"},
      {"one as text", "'1'", 1, true, "1"},
      {"float rounds for every reader", "3.7", 4, true, "4"},
      {"half", "2.5", 3, true, "3"},
      {"negative half", "-2.5", -3, true, "-3"},
      {"below a half is false", "0.4", 0, false, "0"},
      {"a half is true", "0.5", 1, true, "1"},
      {"boolean", "true", 1, true, "true"},
      {"table value field", "{value = 9}", 9, true, "dflt"},
      {"table without value", "{}", 99, true, "dflt"},
      {"text wins over name", "{text = 'x', name = 'y'}", 99, true, "x"},
      {"name alone", "{name = 'y'}", 99, true, "y"},
      {"position and score", "{position = 2, score = 10}", 99, true, "2. 10"},
      {"ranking line", "{position = 1, name = 'Ana', score = 500}", 99, true, "1. Ana 500"},
      {"nil", "nil", 99, true, "dflt"},
      {"function", "print", 99, true, "dflt"},
      // Past the int range an integer is held at its end, as a float is: its
      // low bits (0 and 5) would read as false and as another number.
      {"an integer past the range", "1 << 32", INT32_MAX, true, "2147483647"},
      {"an integer below the range", "-4294967291", INT32_MIN, true, "-2147483648"},
  };
  ScriptLuaState lua;
  lua_State* L = lua.L();
  OpenSandboxedLibraries(L);
  for (const Case& c : cases) {
    PushExpression(L, c.expression);
    const int top = lua_gettop(L);
    EXPECT_EQ(ScriptValueToInt(L, -1, 99), c.asInt) << c.name;
    EXPECT_EQ(ScriptValueToBool(L, -1, true), c.asBool) << c.name;
    EXPECT_EQ(ScriptValueToString(L, -1, "dflt"), c.asText) << c.name;
    EXPECT_EQ(lua_gettop(L), top) << c.name;
    lua_pop(L, 1);
  }
}

int ThrowingStandardBody(lua_State*) { throw std::runtime_error("the bank is closed"); }
int ThrowingOtherBody(lua_State*) { throw 42; }
int ThrowingTextBody(lua_State*) { throw "plain text"; }

TEST(ScriptBindingTest, NativeFailuresReachTheScriptAsLuaErrorsThatPcallCatches) {
  ManagerFixture f;
  lua_State* L = f.manager.Lua();
  lua_pushcfunction(L, Guarded<ThrowingStandardBody>);
  lua_setglobal(L, "standard_failure");
  lua_pushcfunction(L, Guarded<ThrowingOtherBody>);
  lua_setglobal(L, "other_failure");
  lua_pushcfunction(L, Guarded<ThrowingTextBody>);
  lua_setglobal(L, "text_failure");
  EXPECT_EQ(RunScript(f.manager, R"(
    local ok, message = pcall(standard_failure)
    assert(not ok and message == 'the bank is closed', tostring(message))
    ok, message = pcall(other_failure)
    assert(not ok and message == 'caught (...) exception', tostring(message))
    ok, message = pcall(text_failure)
    assert(not ok and message == 'plain text', tostring(message))
  )"),
            "");
  // Uncaught, it ends the chunk like any Lua error.
  EXPECT_NE(RunScript(f.manager, "standard_failure()").find("the bank is closed"), std::string::npos);
}

TEST(ScriptBindingTest, HandlesAreTagCheckedAndReadOnly) {
  struct Case {
    const char* name;
    const char* chunk;
    const char* message;
  };
  const Case cases[] = {
      {"method called with a dot", "SFObjectHandle.new().destroy()", "self is not a SFObjectHandle"},
      {"other handle type as self", "local o = SFObjectHandle.new(); o.destroy(SFTableHandle.new())",
       "self is not a SFObjectHandle"},
      {"table handle into the objects module", "objects.destroy(SFTableHandle.new())",
       "argument 1 is not an SFObjectHandle"},
      {"plain table as a handle", "objects.set({handle = 1}, {})", "argument 1 is not an SFObjectHandle"},
      {"writing a property", "local h = SFObjectHandle.new(); h.id = 'x'", "sol: cannot write to a readonly property"},
      {"writing the handle", "local h = SFTableHandle.new(); h.handle = 3", "sol: cannot write to a readonly property"},
      {"create without a type", "objects.create()", "sol: no matching function call"},
      {"create with a number as id", "objects.create('label', 5)", "sol: no matching function call"},
      {"create with a number as type", "objects.create(5)", "sol: no matching function call"},
  };
  ManagerFixture f;
  ASSERT_EQ(RunScript(f.manager, "imports('package.controls.objects')"), "");
  for (const Case& c : cases) {
    const std::string error = RunScript(f.manager, c.chunk);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
  }
  // The tag cannot be swapped from Lua.
  EXPECT_EQ(RunScript(f.manager, "assert(getmetatable(SFObjectHandle.new()) == false)"), "");
}

TEST(ScriptBindingTest, ObjectHandlesFollowTheirRecords) {
  ManagerFixture f;
  ASSERT_EQ(RunScript(f.manager, "imports('package.controls.objects')"), "");
  EXPECT_EQ(RunScript(f.manager, R"(
    local empty = SFObjectHandle.new()
    assert(not empty:is_valid() and empty.id == '' and empty.type == '' and empty.handle == 0)
    assert(empty:destroy() == false and empty:set({}) == false)
    assert(not SFTableHandle.new():is_valid())

    local h = objects.create('Button')
    assert(h.handle == 1 and h.type == 'button' and h.id == 'button_1', h.id)
    local t = objects.create('label', {id = 'title', text = 'x'})
    assert(t.id == 'title')
    local a = objects.create('label', 'a', {id = 'b'})
    assert(a.id == 'a')
    assert(objects.create('label', {id = ''}).id == '')
    local unnamed = objects.create('label', {})
    assert(unnamed.id == 'label_' .. unnamed.handle)

    assert(h:set({a = 1}) and h:merge({b = 2}))
    assert(h:set({b = 2}))
    assert(h:set({id = 'panel2'}) and h.id == 'panel2')
    assert(h:set({}) and h.id == 'panel2')
    assert(objects.set_style(h, {color = 1}) and objects.set_style(h, {size = 2}))
    assert(objects.set_position(h, 2.5, '7'))

    assert(h:destroy() == true)
    assert(h:is_valid() and h.id == '' and h:destroy() == false and objects.destroy(h) == false)
    assert(objects.merge(h, {}) == false)
  )"),
            "");
}

// The fields of a record's data table as "key=value" texts in key order.
std::string DataFields(CNewUIScriptWindowManager& manager, int32_t handle) {
  const CNewUIScriptWindowManager::ScriptObjectRecord* record = manager.FindObject(handle);
  if (record == nullptr) return "no record";
  lua_State* L = manager.Lua();
  record->data.Push(L);
  lua_setglobal(L, "probe");
  PushExpression(L, R"((function()
    local keys = {}
    for k in pairs(probe) do keys[#keys + 1] = k end
    table.sort(keys)
    for i, k in ipairs(keys) do
      local v = probe[k]
      if type(v) == 'table' then
        local inner = {}
        for ik, iv in pairs(v) do inner[#inner + 1] = ik .. ':' .. tostring(iv) end
        table.sort(inner)
        v = '{' .. table.concat(inner, ',') .. '}'
      end
      keys[i] = k .. '=' .. tostring(v)
    end
    return table.concat(keys, ' ')
  end)())");
  std::string text = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "";
  lua_pop(L, 1);
  return text;
}

TEST(ScriptBindingTest, ObjectDataIsAShallowCopyThatKeepsItsIdAndType) {
  struct Step {
    const char* name;
    const char* chunk;
    const char* fields;
  };
  const Step steps[] = {
      {"created", "h = objects.create('Label', 'a')", "id=a type=label"},
      {"set copies the source", "source = {x = 1}; h:set(source); source.x = 2", "id=a x=1"},
      {"merge keeps what is there", "h:merge({y = 2})", "id=a x=1 y=2"},
      {"set replaces", "h:set({b = 2})", "b=2 id=a"},
      {"a new id is taken", "h:set({id = 'panel2'})", "id=panel2"},
      {"no id keeps the old one", "h:set({})", "id=panel2"},
      {"set_position merges converted integers", "objects.set_position(h, 2.5, '7')", "id=panel2 x=3 y=7"},
      {"styles merge into a new table", "objects.set_style(h, {color = 1}); objects.set_style(h, {size = 2})",
       "id=panel2 style={color:1,size:2} x=3 y=7"},
      {"a binding is merged flat", "objects.set_data_binding(h, {bind = 'quests.rows'})",
       "bind=quests.rows id=panel2 style={color:1,size:2} x=3 y=7"},
      {"a value that is not a table is empty", "h:set(5)", "id=panel2"},
  };
  ManagerFixture f;
  ASSERT_EQ(RunScript(f.manager, "imports('package.controls.objects')"), "");
  for (const Step& step : steps) {
    ASSERT_EQ(RunScript(f.manager, step.chunk), "") << step.name;
    EXPECT_EQ(DataFields(f.manager, 1), step.fields) << step.name;
  }
}

TEST(ScriptBindingTest, ActionsKeepWhatIsRegisteredAndReportFailedRuns) {
  ManagerFixture f;
  ScriptDiagnosticsCapture diagnostics;
  EXPECT_EQ(RunScript(f.manager, R"(
    imports('package.actions')
    imports('package.binding')
    actions.register('x', function(p) binding.set('seen', p == nil and 'nil' or p.n) end)
    assert(actions.run('x', {n = 1}) == true and binding.get('seen') == 1)
    assert(actions.run('x') == true and binding.get('seen') == 'nil')
    actions.register('x', nil)
    assert(actions.run('x') == true)
    actions.register('', function() binding.set('empty', true) end)
    assert(actions.run('') == false and binding.get('empty') == nil)
    assert(actions.run('missing') == false)
    actions.register('guild.refresh', function() binding.set('mine', true) end)
    assert(actions.run('guild.refresh') and binding.get('mine') == true)
    binding.set('a.b', 5)
    assert(binding.get('a.b') == 5 and binding.get('a') == nil)
  )"),
            "");
  const std::string log = diagnostics.Text();
  EXPECT_NE(log.find("[RUDE.dsl] Action callback error: "), std::string::npos) << log;
  EXPECT_NE(log.find("[RUDE.dsl] Action not found: missing"), std::string::npos) << log;
}

}  // namespace
}  // namespace qx::script::test
