// JSON text between scripts and pages: Lua values written as JSON (arrays,
// empty tables, holes, depth, escapes, wide integers, round-trip floats,
// code-page text made UTF-8) and JSON read back into Lua (number kinds,
// depth, failures that leave the stack alone); under a language of another
// code page, its texts made UTF-8 and page texts brought back to it.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"
#include "script/ScriptJsonText.h"
#include "tests/support/TempGameFolder.h"
#include "text/LanguageService.h"
#include "tools/writers/IniWriter.h"

namespace qx::script::test {
namespace {

// Each test has a Lua state of its own. The helpers empty the stack after a conversion, so the
// value under test is at index -1 and nothing of an earlier case lies below it.
class ScriptJsonTextTest : public ::testing::Test {
 protected:
  ScriptJsonTextTest() : L(luaL_newstate()) { luaL_openlibs(L); }
  ~ScriptJsonTextTest() override { lua_close(L); }

  // The chunk leaves its result on top of the stack, where the writer reads it. If the chunk
  // fails, the error message lies there instead; the expectation names the expression, and the
  // text returned is that message as JSON.
  std::string Json(const std::string& expression) {
    const std::string chunk = "return " + expression;
    EXPECT_EQ(luaL_dostring(L, chunk.c_str()), LUA_OK) << expression;
    std::string text = LuaToJsonText(L, -1);
    lua_settop(L, 0);
    return text;
  }
  // The Lua type of the parsed value and its JSON text again; "fails" when it does not parse.
  std::string Parsed(const std::string& text) {
    // The stack is left as it is on a failure, so that the caller's check of lua_gettop can show
    // whether the parser left anything behind.
    if (!ParseJsonToLua(L, text)) return "fails";
    // luaL_typename says "number" for both kinds, so the integer kind has to be asked for first.
    const std::string kind = lua_isinteger(L, -1) ? "integer" : luaL_typename(L, -1);
    std::string out = kind + " " + LuaToJsonText(L, -1);
    lua_settop(L, 0);
    return out;
  }

  lua_State* L;
};

// Nested(2, "[", "]", "1") gives "[[1]]". The same helper builds Lua tables when the brackets are
// braces.
std::string Nested(int levels, const char* open, const char* close, const char* inner) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  text += inner;
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

TEST_F(ScriptJsonTextTest, LuaValuesWrittenAsJson) {
  struct Case {
    const char* name;
    std::string expression;
    std::string json;
  };
  // The constructor {1, nil, 3} has length 3, so its hole is written, while the explicit keys 1
  // and 3 give length 1 and make an object. 9007199254740993 is 2^53 + 1, which a double cannot
  // hold, so its digits survive only as an integer. In the last case the outermost table is level
  // 0: 17 tables are written and the eighteenth becomes null.
  const std::vector<Case> cases = {
      {"a sequence is an array", "{1, 2, 3}", "[1,2,3]"},
      {"an empty table is an object", "{}", "{}"},
      {"a hole inside the length is null", "{1, nil, 3}", "[1,null,3]"},
      {"a string key makes an object", "{a = 1}", R"({"a":1})"},
      {"booleans and nil", "{true, false}", "[true,false]"},
      {"nil alone", "nil", "null"},
      {"functions are null", "{f = print}", R"({"f":null})"},
      {"integers keep 64 bits", "4294967297", "4294967297"},
      {"a negative wide integer", "-9007199254740993", "-9007199254740993"},
      {"a float that %g would round", "1234567.0", "1234567"},
      {"a float of an experience total", "123456789.25", "123456789.25"},
      {"a short float", "0.5", "0.5"},
      {"a float that is no binary fraction", "0.1", "0.1"},
      {"NaN is null", "0/0", "null"},
      {"an infinity is null", "1/0", "null"},
      {"control bytes escaped", "'a\\tb\\1\\n\"\\\\'", R"("a\tb\u0001\n\"\\")"},
      {"UTF-8 passes unchanged", "'Bênção'", "\"Bênção\""},
      {"code-page text becomes UTF-8", "'Ben\\xE7\\xE3o'", "\"Benção\""},
      {"0x7F passes", "'\\x7F'", "\"\x7F\""},
      {"a boolean key is skipped", "{[true] = 1}", "{}"},
      {"an empty key is skipped", "{[''] = 1}", "{}"},
      {"a float key", "{[2.5] = 'x'}", R"({"2.5":"x"})"},
      {"keys beyond the length make an object", "{[1] = 'a', [3] = 'c'}", R"({"1":"a","3":"c"})"},
      {"levels beyond 16 are null", Nested(18, "{", "}", "1"), Nested(17, "[", "]", "null")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Json(c.expression), c.json);
  }
  // Member order follows the table's iteration: both members, either way.
  const std::string mixed = Json("{a = 1, [2] = 'x'}");
  EXPECT_TRUE(mixed == R"({"a":1,"2":"x"})" || mixed == R"({"2":"x","a":1})") << mixed;
}

TEST_F(ScriptJsonTextTest, AWriteOfATableHoldingItselfManyTimesStaysBounded) {
  // Each level multiplies the output by 64, so a depth limit alone would still allow 64 * 64 * 64
  // and so on for every level. The writer also needs a limit on the total work or size.
  ASSERT_EQ(luaL_dostring(L, "local t = {} for i = 1, 64 do t[i] = t end return t"), LUA_OK);
  const std::string text = LuaToJsonText(L, -1);
  lua_settop(L, 0);
  // The limit is 5 * 2^20, or 5242880 bytes. The brackets checked next show that a write cut short
  // still closes its outermost array.
  EXPECT_LT(text.size(), 5u << 20);
  EXPECT_EQ(text.front(), '[');
  EXPECT_EQ(text.back(), ']');
}

TEST_F(ScriptJsonTextTest, JsonReadIntoLua) {
  struct Case {
    const char* name;
    std::string text;
    std::string parsed;
  };
  // Whether an integral real becomes an integer depends on its size: 3.0 does, 4294967296.0, just
  // past 32 bits, stays a float. Digits written without a fraction stay an integer beyond that.
  // The 5000 arrays fail in the reader itself, unlike the 40 of the next test, which parse and are
  // only cut off.
  const std::vector<Case> cases = {
      {"an integral real is an integer", "3.0", "integer 3"},
      {"the top of the unsigned range", "4294967295", "integer 4294967295"},
      {"a wide integer keeps its digits", "9007199254740993", "integer 9007199254740993"},
      {"an integral real beyond 32 bits is a float", "4294967296.0", "number 4294967296"},
      {"a fraction is a float", "2.5", "number 2.5"},
      {"null is nil", "null", "nil null"},
      {"an array counts from 1", "[1,2]", "table [1,2]"},
      {"an empty array is an empty table", "[]", "table {}"},
      {"an object", R"({"a":"b"})", R"(table {"a":"b"})"},
      {"escapes and UTF-8", R"("a\tb\u00e7")", "string \"a\\tb\xC3\xA7\""},
      {"an empty text is an empty object", "", "table {}"},
      {"comments are allowed", "// page\n[1]", "table [1]"},
      {"text that is not JSON", "abc", "fails"},
      {"an unclosed array", "[1,", "fails"},
      {"a nesting the reader refuses", Nested(5000, "[", "]", ""), "fails"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Parsed(c.text), c.parsed);
    // This holds for the failing cases too: a parse that fails must push neither a value nor an
    // error message.
    EXPECT_EQ(lua_gettop(L), 0);
  }
}

TEST_F(ScriptJsonTextTest, LevelsBeyondThirtyTwoReadAsNil) {
  // The parse succeeds although 40 levels are more than are kept: the excess is replaced and not
  // treated as an error.
  ASSERT_TRUE(ParseJsonToLua(L, Nested(40, "[", "]", "1")));
  int tables = 0;
  // Each step pushes the first element of the table on top, so the loop walks down one level at a
  // time and stops at the first value that is not a table.
  while (lua_istable(L, -1)) {
    ++tables;
    lua_rawgeti(L, -1, 1);
  }
  EXPECT_EQ(tables, kJsonToLuaDepth);
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_settop(L, 0);
}

TEST_F(ScriptJsonTextTest, AStringMemberIsReadOnlyFromARootObject) {
  struct Case {
    const char* text;
    const char* name;
    bool found;
    std::string value;
  };
  // A number member counts as not found and is not turned into the string "5". In the array the
  // name is present as an element, which is not a member either.
  const std::vector<Case> cases = {
      {R"({"windowId":"html_a"})", "windowId", true, "html_a"},
      {R"({"windowId":5})", "windowId", false, ""},
      {R"(["windowId"])", "windowId", false, ""},
      {R"({"id":"x"})", "", false, ""},
      {"not json", "id", false, ""},
      {"", "id", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string value;
    EXPECT_EQ(ReadJsonStringField(c.text, c.name, value), c.found);
    EXPECT_EQ(value, c.value);
  }
}

// A client whose language reads Cyrillic code page 1251: its own texts
// reach the page as UTF-8 by that page, not by the system's, and a page's
// text comes back in it unless it holds a character the page lacks.
TEST_F(ScriptJsonTextTest, TextsCrossTheBoundaryInTheLanguagesCodePage) {
  // The order matters: the language file must exist and the path cache be cleared before the
  // service is made, since the service takes its code page from that file.
  qx::test::TempGameFolder folder;
  folder.WriteText("Data/Local/Rus/config.ini",
                   qx::test::IniWriter().Section("Config").Key("LanguageId", 2).Key("CodePage", 1251).Text());
  client::data::ClearPathCache();
  // The conversions follow this service for as long as it lives. It is held by pointer so that the
  // test can end it halfway and look at the behaviour without it.
  auto language = std::make_unique<text::CLanguageService>("Rus");
  ASSERT_EQ(language->GetCodePage(), 1251);

  // The bytes CC E8 F0 are three Cyrillic letters in code page 1251, each of which takes two bytes
  // in UTF-8. Read by a Western page they would come out as accented Latin letters.
  EXPECT_EQ(Json("'\\xCC\\xE8\\xF0'"), "\"\xD0\x9C\xD0\xB8\xD1\x80\"") << "1251 text as UTF-8";
  EXPECT_EQ(Json("'\\xD0\\x9C\\xD0\\xB8\\xD1\\x80'"), "\"\xD0\x9C\xD0\xB8\xD1\x80\"") << "UTF-8 passes";
  struct Case {
    const char* name;
    std::string json;
    std::string text;
  };
  // The conversion takes a text whole or not at all. D0 9C alone becomes CC, but next to a Chinese
  // character, which 1251 cannot express, it keeps its UTF-8 bytes as well, so one text never
  // mixes two encodings.
  const std::vector<Case> cases = {
      {"a Cyrillic text in the code page", "\"\xD0\x9C\xD0\xB8\xD1\x80\"", "\xCC\xE8\xF0"},
      {"ASCII as it is", "\"abc\"", "abc"},
      {"a character the page lacks keeps UTF-8", "\"\xD0\x9C\xE4\xB8\xAD\"", "\xD0\x9C\xE4\xB8\xAD"},
      {"inside an object", "{\"a\":\"\xD0\x9C\"}", "\xCC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ParseJsonToLua(L, c.json));
    // The object case leaves a table on top, so its member is fetched before the common string
    // check.
    if (lua_istable(L, -1)) lua_getfield(L, -1, "a");
    size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text, size), c.text);
    lua_settop(L, 0);
  }
  // With the service gone the same two bytes that became CC above must stay as they are.
  language.reset();
  ASSERT_TRUE(ParseJsonToLua(L, "\"\xD0\x9C\""));
  EXPECT_STREQ(lua_tostring(L, -1), "\xD0\x9C") << "a UTF-8 client keeps the page's text";
  lua_settop(L, 0);
  // Paths looked up in the temporary folder must not be remembered by later tests, which run
  // without it.
  client::data::ClearPathCache();
}

}  // namespace
}  // namespace qx::script::test
