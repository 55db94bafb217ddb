// The scripts' Lua state as the manager prepares it: what scripts cannot
// reach, text-only chunks, module imports, the data store and the actions.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

TEST(ScriptSandboxTest, FileProcessDebugAndModuleAccessIsAbsent) {
  ManagerFixture f;
  // Each of these would reach files, processes, the debug hooks or native code.
  const char* absent[] = {"io", "os", "debug", "package", "require", "dofile", "loadfile", "utf8", "coroutine"};
  // The names are read straight from the global table through the C API, because a script that
  // merely mentions an absent global would see nil without any error.
  for (const char* name : absent) {
    lua_getglobal(f.manager.Lua(), name);
    EXPECT_TRUE(lua_isnil(f.manager.Lua(), -1)) << name;
    // lua_getglobal pushes a value even when the global is absent, so each round must pop one slot
    // or the manager's stack would grow.
    lua_pop(f.manager.Lua(), 1);
  }
  // RunScript gives back the error text, and an empty string means that the chunk ran with no
  // failed assert.
  EXPECT_EQ(RunScript(f.manager, "assert(string.dump == nil)"), "");
  // What scripts need is there.
  EXPECT_EQ(RunScript(f.manager, "assert(math.floor(2.5) == 2 and table.concat({'a','b'}) == 'ab' "
                                 "and string.upper('x') == 'X' and type(pcall) == 'function')"),
            "");
  // Here os is nil, so indexing it raises a Lua error that names the variable. The call never gets
  // as far as ending the test process.
  EXPECT_NE(RunScript(f.manager, "os.exit(1)").find("os"), std::string::npos);
  EXPECT_NE(RunScript(f.manager, "io.open('x')").find("io"), std::string::npos);
}

TEST(ScriptSandboxTest, BinaryChunksAreRefusedEverywhere) {
  ManagerFixture f;
  // Byte code made in a state of our own.
  std::string bytes;
  {
    // This state lives only inside the block. The dumped bytes outlive it because the writer below
    // copies them into a string declared outside.
    ScriptLuaState other;
    // The compiled function must stay on top of the stack, since lua_dump reads it from there. It
    // is never called.
    ASSERT_EQ(luaL_loadstring(other.L(), "return 42"), LUA_OK);
    lua_dump(
        other.L(),
        [](lua_State*, const void* data, size_t size, void* out) {
          // Lua may hand the chunk over in several pieces, so they are appended in order.
          // Returning 0 tells lua_dump to go on.
          static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
          return 0;
        },
        &bytes, 0);
  }
  // An empty string is a valid text chunk, so without this guard a failed dump would look like
  // byte code that had been accepted.
  ASSERT_FALSE(bytes.empty());
  std::string error;
  EXPECT_FALSE(RunTextChunk(f.manager.Lua(), bytes, "=binary", error));
  // The text is checked as well as the failure, so that a plain syntax error cannot pass for the
  // refusal of a binary chunk.
  EXPECT_NE(error.find("binary"), std::string::npos) << error;
  // Through load, with and without asking for binary mode.
  lua_pushlstring(f.manager.Lua(), bytes.data(), bytes.size());
  // Byte code holds zero bytes, which is why it was pushed with an explicit length. Setting the
  // global also pops the string. Unlike RunTextChunk, load reports a refusal by returning nil, so
  // the script compares with nil.
  lua_setglobal(f.manager.Lua(), "chunk");
  EXPECT_EQ(RunScript(f.manager, "assert(load(chunk) == nil); assert(load(chunk, 'c', 'b') == nil); "
                                 "assert(load('return 7')() == 7)"),
            "");
  // load's environment argument still works for text.
  EXPECT_EQ(RunScript(f.manager, "local f = load('return x', 't', 't', {x = 3}); assert(f() == 3)"), "");
}

// What an expression gives in a state: its results joined by '|', or the error.
std::string Evaluate(lua_State* L, const std::string& expression) {
  // The pcall's flag comes first, so string.gsub('abc', '%w', '%0%0', 2) gives "true|aabbc|2", and
  // an expression that raises gives "false|" and its message. table.pack records the count in n,
  // which keeps nil results that # could miss. Everything is local, so one expression leaves no
  // globals behind for the next.
  const std::string chunk = "local r = table.pack(pcall(function() return " + expression +
                            " end)) local out = {} for i = 1, r.n do out[#out + 1] = tostring(r[i]) end "
                            "return table.concat(out, '|')";
  // A failed compile skips the call, and either failure leaves one message on the stack. An error
  // in the expression itself is caught by the inner pcall, so "failed: " marks trouble in the
  // wrapper or in its syntax.
  if (luaL_loadstring(L, chunk.c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK) {
    std::string error = lua_tostring(L, -1);
    lua_pop(L, 1);
    return "failed: " + error;
  }
  // The pointer belongs to Lua and holds only while the string is on the stack, so the text is
  // copied before the pop.
  std::string out = lua_tostring(L, -1);
  lua_pop(L, 1);
  return out;
}

TEST(ScriptSandboxTest, BudgetedLibraryFunctionsAnswerAsLuasOwn) {
  ManagerFixture f;
  // The reference is a stock state with the full standard libraries. Expected answers come from it
  // at run time, so none are written down here.
  lua_State* plain = luaL_newstate();
  ASSERT_NE(plain, nullptr);
  luaL_openlibs(plain);
  // Malformed patterns and wrong arguments are listed on purpose, since the wording of the errors
  // has to agree too. An entry must give the same text on every run: one that printed a table's
  // address would differ between the two states.
  const char* expressions[] = {
      "string.find('hello world', 'o w')",
      "string.find('hello world', 'l+')",
      "string.find('a.b', '.', 1, true)",
      "string.find('abc', 'b', -1)",
      "string.find('abc', '', 10)",
      "string.find('abc', '')",
      "string.find('key = value', '^(%w+)%s*=%s*(%w+)$')",
      "string.match('  trim me  ', '^%s*(.-)%s*$')",
      "string.match('2027-01-02', '(%d+)-(%d+)-(%d+)')",
      "string.match('f(a(b)c)d', '%b()')",
      "string.match('THE (quick) fox', '%f[%a]%a+', 5)",
      "string.match('abab', '(ab)%1')",
      "string.match('x=1', '()=()')",
      "string.match('[x]', '[%[%]x]+')",
      "string.match('a-z', '[a%-z]+')",
      "string.match('Aa1_', '[^%l]+')",
      "string.match('abc', 'a?b?c?d?')",
      "string.match('abc', '((a)(b))')",
      "string.match('abc', '%')",
      "string.match('abc', '[a')",
      "string.match('abc', '(()')",
      "string.match('abc', '%1')",
      "string.match('abc', '%ba')",
      "string.match('abc', '%f')",
      "string.gsub('hello world', 'o', '0')",
      "string.gsub('hello world', '(%w+)', '<%1>')",
      "string.gsub('hello', '', '-')",
      "string.gsub('abc', '%w', '%0%0', 2)",
      "string.gsub('$name is $age', '%$(%w+)', {name = 'Ann', age = 7})",
      "string.gsub('a b c', '%a', function(c) if c ~= 'b' then return c:upper() end end)",
      "string.gsub('abc', '^a', 'x')",
      "string.gsub('abc', 'b', '%2')",
      "string.gsub('abc', 'b', '%x')",
      "string.gsub('abc', '()b', '%1')",
      "string.gsub('abc', 'b', {b = {}})",
      "string.gsub('abc', 'b', true)",
      "(function() local t = {} for k, v in string.gmatch('a=1, b=2', '(%w+)=(%w+)') do "
      "t[#t + 1] = k .. v end return table.concat(t, ';') end)()",
      "(function() local n = 0 for w in ('one two  three'):gmatch('%a*') do n = n + 1 end return n end)()",
      "(function() local t = {} for w in ('abc'):gmatch('.', 2) do t[#t + 1] = w end return table.concat(t) end)()",
      "string.rep('ab', 3, ',')",
      "string.rep('x', 0)",
      "table.concat({1, 2, 3}, '-')",
      "table.concat({1, 2, 3}, '-', 2)",
      "table.concat({1, 2, 3}, '-', 2, 3)",
      "table.concat({1, {}, 3})",
      "(function() local t = {1, 2, 3} table.insert(t, 1, 0) table.insert(t, 9) return table.concat(t, ',') end)()",
      "(function() local t = {1, 2, 3} return table.remove(t, 1), table.remove(t), table.concat(t, ',') end)()",
      "(function() local t = {3, 1, 2} table.sort(t) return table.concat(t, ',') end)()",
      "(function() local t = {3, 1, 2} table.sort(t, function(a, b) return a > b end) return table.concat(t) end)()",
      "table.concat(table.move({1, 2, 3}, 1, 3, 2), ',')",
      "table.insert({}, 5, 1)",
  };
  for (const char* expression : expressions) {
    const std::string expected = Evaluate(plain, expression);
    // Both states compile the identical chunk text, so the source position at the head of an error
    // message is the same and whole strings can be compared.
    EXPECT_EQ(Evaluate(f.manager.Lua(), expression), expected) << expression;
  }
  // The raw state has no owner and must be closed by hand. The checks in the loop do not return
  // early, so this line is reached after mismatches too.
  lua_close(plain);
}

TEST(ScriptSandboxTest, LibraryCallsChargeTheBytesTheyBuildAndTheTextTheyCompile) {
  // A budget of 5 000 000 instructions; the texts are made by the client,
  // outside any call, so only what the scripts do with them is charged.
  ScriptLuaState state(kScriptMemoryLimit, 5'000'000);
  lua_State* L = state.L();
  // This state is built without a manager so that the test can choose its budget, and the
  // libraries must be opened before the cases call them.
  OpenSandboxedLibraries(L);
  // Valid source, so load compiles all of it: 4 MiB, and a line.
  const std::string line = "a = 1 + 2 * 3 ";
  // The line is 14 bytes, so the loop stops after 299594 copies, at 4194316 bytes, the first size
  // that is not below 4 MiB.
  std::string big;
  while (big.size() < (size_t{4} << 20)) big += line;
  // The pair holds a reference to the text, so the 4 MiB string is not copied on its way into Lua.
  for (const auto& [name, text] : {std::pair<const char*, const std::string&>{"big", big}, {"small", line}}) {
    lua_pushlstring(L, text.data(), text.size());
    lua_setglobal(L, name);
  }
  struct Case {
    const char* call;     // of X, in a loop of a thousand
    const char* stopped;  // what the error names
  };
  // A thousand calls on big go through about 4.2 billion bytes, on small about 14000, which puts
  // the two far to either side of the budget. string.pack is given an empty text and the length of
  // X as its size, so the result is what costs. X .. i is an operator and not a library call,
  // hence its different message.
  const Case cases[] = {
      {"string.upper(X)", "string.upper ran past"},
      {"X:lower()", "string.lower ran past"},
      {"string.reverse(X)", "string.reverse ran past"},
      {"string.format('%s%d', X, i)", "string.format ran past"},
      {"string.pack('c' .. #X, '')", "string.pack ran past"},
      {"string.rep(X, 2)", "string.rep ran past"},
      {"table.concat({X, X, X})", "table.concat ran past"},
      {"load(X)", "load ran past"},
      {"string.gsub(X, '1', '%0%0')", "pattern matching ran past"},
      {"string.find(X, '!', 1, true)", "pattern matching ran past"},  // memchr's scan, no match
      {"X .. i", "the bytes it allocated ran past"},
  };
  for (const Case& c : cases) {
    // Big goes first, so the small run that follows also shows that a stopped script does not use
    // up the budget of the next one in the same state.
    for (const char* input : {"big", "small"}) {
      std::string loop = "for i = 1, 1000 do local r = " + std::string(c.call) + " end";
      // Each X becomes the name of a global, so table.concat({X, X, X}) turns into
      // table.concat({big, big, big}). Neither the loop's own words nor the inserted names contain
      // a capital X, so nothing else is replaced.
      for (size_t at = loop.find('X'); at != std::string::npos; at = loop.find('X', at + 1)) loop.replace(at, 1, input);
      std::string error;
      const bool ran = RunTextChunk(L, loop, "=test", error);
      if (std::string(input) == "small") {
        EXPECT_TRUE(ran) << loop << ": " << error;
      } else {
        EXPECT_FALSE(ran) << loop;
        // For load the expected text is "script stopped: load ran past 5000000 instructions". The
        // number is the budget given to the state above, and the two must change together.
        EXPECT_NE(error.find(std::string("script stopped: ") + c.stopped + " 5000000 instructions"), std::string::npos)
            << loop << ": " << error;
      }
    }
  }
}

TEST(ScriptSandboxTest, FinalizersAreRefusedAndOtherMetatablesStillWork) {
  ManagerFixture f;
  EXPECT_NE(RunScript(f.manager, "setmetatable({}, {__gc = function() end})").find("may not set a finalizer (__gc)"),
            std::string::npos);
  // The presence of the field is what counts. Lua marks an object for finalization when __gc holds
  // any value but nil as the metatable is set, and a function stored there later would then run.
  EXPECT_NE(RunScript(f.manager, "setmetatable({}, {__gc = false})").find("__gc"), std::string::npos);
  // Reading t[4] finds no entry and calls __index with 4, which gives 8. Passing nil must also
  // work, although there is then no metatable in which to look for __gc.
  EXPECT_EQ(RunScript(f.manager, "local t = setmetatable({}, {__index = function(_, k) return k * 2 end}); "
                                 "assert(t[4] == 8); assert(getmetatable(t) ~= nil); setmetatable(t, nil); "
                                 "assert(getmetatable(t) == nil)"),
            "");
}

TEST(ScriptUsertypesTest, EachTypeMakesEmptyObjectsThatBelongToLua) {
  ManagerFixture f;
  // The two handle types differ in what they expose: type is an empty string on a fresh object
  // handle, while on a table handle the unknown field reads as nil and raises nothing.
  EXPECT_EQ(RunScript(f.manager, R"(
    local t = SFTableHandle.new()
    assert(t.handle == 0 and t:is_valid() == false)
    local o = SFObjectHandle.new()
    assert(o.handle == 0 and not o:is_valid() and o.type == '' and o.id == '')
    assert(t.type == nil)
    local w = SFWindow.new()
    assert(type(w) == 'userdata' and tostring(w):find('SFWindow'))
  )"),
            "");
  // A value of another type as self is a Lua error the script can catch.
  EXPECT_EQ(RunScript(f.manager, "assert(not pcall(SFTableHandle.new().is_valid, SFWindow.new()))"), "");
}

TEST(ScriptImportsTest, ImportsNameTheGlobalAfterTheLastDotAndReplaceIt) {
  ManagerFixture f;
  EXPECT_EQ(RunScript(f.manager, "assert(imports('package.binding') == true); assert(type(binding.set) == 'function')"),
            "");
  EXPECT_EQ(RunScript(f.manager, "assert(imports('package.actions')); assert(type(actions.run) == 'function')"), "");
  // With two dots in the name, the global is still seasonpass and not systems.seasonpass.
  EXPECT_EQ(RunScript(f.manager, "assert(imports('package.systems.seasonpass')); assert(seasonpass.claim)"), "");
  // A second import builds a fresh table: what a script added is gone.
  EXPECT_EQ(RunScript(f.manager, "local first = binding; first.mine = 1; imports('package.binding'); "
                                 "assert(binding ~= first and binding.mine == nil)"),
            "");
  // An unknown name sets nothing.
  EXPECT_EQ(RunScript(f.manager, "assert(imports('package.nothing') == false); assert(nothing == nil); "
                                 "assert(imports() == false)"),
            "");
}

TEST(ScriptDataStoreTest, ScriptsAndNativeCodeShareTheStore) {
  ManagerFixture f;
  // The imported table is a global that the later chunks of this test rely on, so a failure here
  // ends the test.
  ASSERT_EQ(RunScript(f.manager, "imports('package.binding')"), "");
  // math.type tells 5 from 5.0, which compare equal, so this shows that the store keeps the
  // integer subtype.
  EXPECT_EQ(RunScript(f.manager, "binding.set('a.b', 5); assert(math.type(binding.get('a.b')) == 'integer' "
                                 "and binding.get('a.b') == 5)"),
            "");
  // Leaving out the value acts as storing nil, and the key then reads as absent.
  EXPECT_EQ(RunScript(f.manager, "binding.set('a.b'); assert(binding.get('a.b') == nil)"), "");
  // The empty key is never a key; a number key reads as its text.
  EXPECT_EQ(RunScript(f.manager, "binding.set('', 1); assert(binding.get('') == nil); "
                                 "binding.set(7, 'seven'); assert(binding.get('7') == 'seven'); "
                                 "binding.set({}, 1); binding.clear('7'); assert(binding.get(7) == nil)"),
            "");
  // Native writes are seen by scripts and script writes by native reads.
  f.manager.SetDataString("player.name", std::string("a\0b", 3));
  // The doubled backslash reaches Lua as the escape \0 followed by b, so the comparison covers the
  // zero byte and what comes after it.
  EXPECT_EQ(RunScript(f.manager, "assert(binding.get('player.name') == 'a\\0b'); binding.set('x.y', 2.5)"), "");
  EXPECT_EQ(f.manager.GetDataString("x.y", "none"), "2.5");
  EXPECT_EQ(f.manager.GetDataString("absent", "none"), "none");
  EXPECT_TRUE(f.manager.GetData("").Empty());
  // The store is no global.
  EXPECT_EQ(RunScript(f.manager, "for k, v in pairs(_G) do assert(k ~= 'dataStore') end"), "");
}

TEST(ScriptDataStoreTest, StoreGlobalsAndActionsSurviveAReload) {
  ManagerFixture f;
  // One of each kind is set up: a stored value, a plain global and an action whose callback is a
  // Lua function.
  ASSERT_EQ(RunScript(f.manager, "imports('package.binding'); imports('package.actions'); binding.set('k', 'kept'); "
                                 "mine = 1; actions.register('mine.ping', function(p) binding.set('pinged', p) end)"),
            "");
  f.manager.ReloadScripts();
  // Nothing is imported again, so the module globals must have survived as well. The old callback
  // looks up binding when it runs, and stores 3 through it.
  EXPECT_EQ(RunScript(f.manager, "assert(binding.get('k') == 'kept' and mine == 1); "
                                 "assert(actions.run('mine.ping', 3)); assert(binding.get('pinged') == 3)"),
            "");
}

TEST(ScriptActionsTest, RegisterRunReplaceAndErrors) {
  ManagerFixture f;
  ASSERT_EQ(RunScript(f.manager, "imports('package.binding'); imports('package.actions')"), "");
  // Unknown names run nothing; the empty name registers nothing.
  EXPECT_EQ(RunScript(f.manager, "assert(actions.run('never') == false); actions.register('', function() end); "
                                 "assert(actions.run('') == false)"),
            "");
  // A failing callback is swallowed: the action still ran.
  EXPECT_EQ(RunScript(f.manager, "actions.register('bad', function() error('boom') end); assert(actions.run('bad'))"),
            "");
  // A script replaces a built-in action for every later caller.
  EXPECT_EQ(RunScript(f.manager, "actions.register('guild.refresh', function(p) binding.set('mine', p) end)"), "");
  // The payload is passed by its place on the stack, here the top one.
  lua_pushinteger(f.manager.Lua(), 9);
  EXPECT_TRUE(f.manager.RunAction("guild.refresh", -1));
  // RunAction leaves the payload where it was, so the caller that pushed it takes it off again.
  lua_pop(f.manager.Lua(), 1);
  // The stored 9 proves that the script's callback ran, since the return value alone would be true
  // for the built-in action too.
  EXPECT_EQ(f.manager.GetDataString("mine", ""), "9");
}

TEST(ScriptActionsTest, EventsTabIsStoredAsANonNegativeInteger) {
  struct Case {
    const char* payload;
    const char* stored;
  };
  // The events page the action ends with clamps the tab to the last of three.
  const Case cases[] = {{"-3", "0"}, {"'2'", "2"}, {"1.5", "1"}, {"nil", "0"}, {"{value = 4}", "2"}};
  // All cases share one manager and one key, and neighbouring cases expect different values, so an
  // action that stored nothing would show up as the previous result.
  ManagerFixture f;
  ASSERT_EQ(RunScript(f.manager, "imports('package.binding'); imports('package.actions')"), "");
  for (const Case& c : cases) {
    // The payload is pasted in as Lua source, so "'2'" arrives as a string and "{value = 4}" as a
    // table. That table's 4 is taken as the tab and ends as 2, the last index of three.
    ASSERT_EQ(RunScript(f.manager, std::string("assert(actions.run('events.set_current_tab', ") + c.payload +
                                       "))"),
              "");
    // The text read below would be "2" for the string '2' as well as for the integer 2, so the
    // type needs a check of its own.
    EXPECT_EQ(RunScript(f.manager, "assert(math.type(binding.get('events.current_tab')) == 'integer')"), "")
        << c.payload;
    EXPECT_EQ(f.manager.GetDataString("events.current_tab", "?"), c.stored) << c.payload;
  }
}

}  // namespace
}  // namespace qx::script::test
