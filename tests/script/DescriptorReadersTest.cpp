// The descriptor readers: each case is a Lua expression and what a reader
// makes of it; none may raise or leave the stack changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "script/DescriptorReaders.h"
#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

class DescriptorReadersTest : public ::testing::Test {
 protected:
  DescriptorReadersTest() { luaL_openlibs(lua_.L()); }
  // Pushes the expression, runs the reader on it and checks the stack.
  template <typename Read>
  auto On(const std::string& expression, Read read) {
    lua_State* L = lua_.L();
    PushExpression(L, expression);
    const int top = lua_gettop(L);
    auto out = read(L, top);
    EXPECT_EQ(lua_gettop(L), top) << expression;
    lua_pop(L, 1);
    return out;
  }
  ScriptLuaState lua_;
};

TEST_F(DescriptorReadersTest, IntegerReadersRoundTruncateAndSaturate) {
  struct Case {
    const char* expression;
    int32_t field;  // GetIntField of {v = expression}, default -7
    int32_t toInt;  // ToInt of the expression, default -7
  };
  const Case cases[] = {
      {"2.5", 3, 2},
      {"-2.5", -3, -2},
      {"2.9", 3, 2},
      {"'12'", -7, 12},                           // a text is no number field
      {"'  -12abc'", -7, -12},                    // leading blanks, one sign, digits
      {"'abc'", -7, 0},                           // no digits: 0, not the default
      {"true", -7, 1},
      {"{value = 5}", -7, 5},
      {"{value = 'a'}", -7, -7},
      {"1e20", INT32_MAX, INT32_MAX},             // floats saturate
      {"-1e20", INT32_MIN, INT32_MIN},
      {"'99999999999999'", -7, INT32_MAX},        // so do texts
      {"'-99999999999999'", -7, INT32_MIN},
      {"0/0", -7, -7},                            // NaN is refused
      {"math.huge", -7, -7},                      // infinities are refused
      {"-math.huge", -7, -7},
      {"0x100000001", INT32_MAX, INT32_MAX},      // integers are held, not cut to 32 bits
      {"nil", -7, -7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(On(std::string("{v = ") + c.expression + "}",
                 [](lua_State* L, int i) { return GetIntField(L, i, "v", -7); }),
              c.field)
        << c.expression;
    EXPECT_EQ(On(c.expression, [](lua_State* L, int i) { return ToInt(L, i, -7); }), c.toInt) << c.expression;
  }
}

// A script's integers are 64 bits: past 2^31 and 2^32 each reader sees the
// whole value (held at the int range, or refused as a colour), never the
// low 32 bits, which would read 2^32 + 5 as 5 and 2^32 as 0 or false.
TEST_F(DescriptorReadersTest, IntegersPastThe32BitRangeAreReadWhole) {
  struct Case {
    const char* expression;
    int32_t number;  // GetIntField of {v = expression} and ToInt, default -7
    bool truth;      // ToBool, default false
    const char* text;
    uint32_t colour;  // ReadColor, default 0xFF000000
  };
  const Case cases[] = {
      {"2147483647", INT32_MAX, true, "2147483647", 0x7FFFFFFFu},
      {"2147483648", INT32_MAX, true, "2147483648", 0x80000000u},
      {"-2147483648", INT32_MIN, true, "-2147483648", 0x80000000u},
      {"-2147483649", INT32_MIN, true, "-2147483649", 0xFF000000u},
      {"4294967295", INT32_MAX, true, "4294967295", 0xFFFFFFFFu},
      {"4294967296", INT32_MAX, true, "4294967296", 0xFF000000u},
      {"4294967301", INT32_MAX, true, "4294967301", 0xFF000000u},
      {"-4294967296", INT32_MIN, true, "-4294967296", 0xFF000000u},
      {"-4294967291", INT32_MIN, true, "-4294967291", 0xFF000000u},
      {"math.maxinteger", INT32_MAX, true, "9223372036854775807", 0xFF000000u},
      {"math.mininteger", INT32_MIN, true, "-9223372036854775808", 0xFF000000u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(On(std::string("{v = ") + c.expression + "}",
                 [](lua_State* L, int i) { return GetIntField(L, i, "v", -7); }),
              c.number)
        << c.expression;
    EXPECT_EQ(On(c.expression, [](lua_State* L, int i) { return ToInt(L, i, -7); }), c.number) << c.expression;
    EXPECT_EQ(On(c.expression, [](lua_State* L, int i) { return ToBool(L, i, false); }), c.truth) << c.expression;
    EXPECT_EQ(On(c.expression, [](lua_State* L, int i) { return ToText(L, i, "dflt"); }), c.text) << c.expression;
    EXPECT_EQ(On(c.expression, [](lua_State* L, int i) { return ReadColor(L, i, 0xFF000000u); }), c.colour)
        << c.expression;
  }
  // Ranking rows and colour components read their numbers the same way.
  EXPECT_EQ(On("{position = 4294967297, score = -4294967296}", [](lua_State* L, int i) { return ToText(L, i, ""); }),
            "2147483647. -2147483648");
  EXPECT_EQ(On("{r = 4294967296, g = 4294967297, b = -4294967295}",
               [](lua_State* L, int i) { return ReadColor(L, i, 0xFF000000u); }),
            0xFFFFFF00u);
}

TEST_F(DescriptorReadersTest, TextBoolAndFieldReaders) {
  struct TextCase {
    const char* expression;
    const char* text;
  };
  const TextCase texts[] = {
      {"2.5", "2.5"},  {"0.1", "0.1"}, {"7", "7"},       {"false", "false"}, {"{text = 't', name = 'n'}", "t"},
      {"{name = 'n'}", "n"}, {"{}", "dflt"}, {"{position = 3, score = 1500}", "3. 1500"},
      {"{position = 1, name = 'a', score = 2}", "1. a 2"}, {"print", "dflt"},
  };
  for (const TextCase& c : texts)
    EXPECT_EQ(On(c.expression, [](lua_State* L, int i) { return ToText(L, i, "dflt"); }), c.text) << c.expression;

  struct BoolCase {
    const char* expression;
    bool value;
  };
  const BoolCase bools[] = {{"'TRUE'", true}, {"'yes'", false}, {"'1'", true},  {"'01'", false}, {"' true'", false},
                            {"0.5", true},    {"0", false},     {"{}", true},   {"nil", true}};
  for (const BoolCase& c : bools)
    EXPECT_EQ(On(c.expression, [](lua_State* L, int i) { return ToBool(L, i, true); }), c.value) << c.expression;

  // Field readers take only their own kind and any indexable container.
  EXPECT_EQ(On("{s = 7}", [](lua_State* L, int i) { return GetStringField(L, i, "s", "d"); }), "d");
  EXPECT_EQ(On("{s = 'x'}", [](lua_State* L, int i) { return GetStringField(L, i, "s", "d"); }), "x");
  EXPECT_EQ(On("{f = '1.5'}", [](lua_State* L, int i) { return GetFloatField(L, i, "f", 4.0f); }), 4.0f);
  EXPECT_EQ(On("{b = 1}", [](lua_State* L, int i) { return GetBoolField(L, i, "b", false); }), false);
  EXPECT_EQ(On("'not a table'", [](lua_State* L, int i) { return GetIntField(L, i, "len", 9); }), 9);
  // A container whose __index raises gives the default instead of an error.
  EXPECT_EQ(On("setmetatable({}, {__index = function() error('no') end})",
               [](lua_State* L, int i) { return GetIntField(L, i, "x", 5); }),
            5);
  EXPECT_EQ(On("setmetatable({}, {__index = function() return 8 end})",
               [](lua_State* L, int i) { return GetIntField(L, i, "x", 5); }),
            8);
}

TEST_F(DescriptorReadersTest, ColoursAreMaskedPerComponent) {
  struct Case {
    const char* expression;
    uint32_t colour;
  };
  const Case cases[] = {
      {"{255, 0, 0}", 0xFFFF0000u},      // alpha from the default
      // The named key wins over index 1; Lua puts 2 and 3 at indices 1 and
      // 2, so green is 3 and blue falls back to the default.
      {"{r = 1, 2, 3}", 0xFF010300u},
      {"{r = 300, g = -1}", 0xFF2CFF00u},  // components masked to 0..255
      {"{a = 0x80}", 0x80000000u},
      {"0x11223344", 0x11223344u},
      {"'#FF0000'", 0xFF000000u},       // texts are no colour
      {"true", 0xFF000000u},
      {"0/0", 0xFF000000u},
  };
  for (const Case& c : cases)
    EXPECT_EQ(On(c.expression, [](lua_State* L, int i) { return ReadColor(L, i, 0xFF000000u); }), c.colour)
        << c.expression;
}

TEST_F(DescriptorReadersTest, EdgesAndTextureSpecs) {
  struct EdgeCase {
    const char* expression;
    bool read;
    EdgeInsets edges;
  };
  const EdgeCase edges[] = {
      {"{4}", true, {4, 4, 4, 4}},
      {"{x = 2, y = 6}", true, {2, 6, 2, 6}},
      {"{all = 1, left = 9}", true, {9, 1, 1, 1}},
      {"{all = 1, l = 3, b = 5}", true, {3, 1, 1, 5}},
      {"3", true, {3, 3, 3, 3}},
      {"'4'", false, {}},
  };
  for (const EdgeCase& c : edges) {
    EdgeInsets out;
    EXPECT_EQ(On(c.expression, [&out](lua_State* L, int i) { return ReadEdges(L, i, out); }), c.read) << c.expression;
    EXPECT_EQ(out.left, c.edges.left) << c.expression;
    EXPECT_EQ(out.top, c.edges.top) << c.expression;
    EXPECT_EQ(out.right, c.edges.right) << c.expression;
    EXPECT_EQ(out.bottom, c.edges.bottom) << c.expression;
  }

  TextureSpec spec = On("{path = 'p', texture = 't'}", ReadTextureSpec);
  EXPECT_EQ(spec.path, "p");
  spec = On("{texture = 't', uw = 10}", ReadTextureSpec);
  EXPECT_EQ(spec.path, "t");
  EXPECT_FALSE(spec.has_region);
  spec = On("{path = 'p', u = 1, v = 2, uw = 3, vh = 4, slice_top = 3}", ReadTextureSpec);
  EXPECT_TRUE(spec.has_region);
  EXPECT_EQ(spec.vh, 4.0f);
  EXPECT_TRUE(spec.has_slice);
  EXPECT_EQ(spec.slice.left, 0.0f);
  EXPECT_EQ(spec.slice.top, 3.0f);
  spec = On("{path = 'p', slice = 2, slice_top = 9}", ReadTextureSpec);  // "slice" wins
  EXPECT_EQ(spec.slice.top, 2.0f);
  spec = On("'Interface\\\\a.tga'", ReadTextureSpec);
  EXPECT_EQ(spec.path, "Interface\\a.tga");
  EXPECT_FALSE(spec.has_slice);
  EXPECT_TRUE(On("12", ReadTextureSpec).path.empty());
}

TEST_F(DescriptorReadersTest, WordsAndShallowCopies) {
  EXPECT_EQ(ParseAxisAlign("Middle", 7), 1);  // lower-cased first
  EXPECT_EQ(ParseAxisAlign("END", 7), 2);
  EXPECT_EQ(ParseAxisAlign("sideways", 7), 7);
  EXPECT_EQ(ParseTextAlign("Center"), 1);  // exact case
  EXPECT_EQ(ParseTextAlign("center"), 3);
  EXPECT_EQ(ParseTextAlign("right"), 4);
  EXPECT_EQ(ParseFillMode("TILE_X", 0), 5);
  EXPECT_EQ(ParseFillMode("tile", 0), 0);
  EXPECT_EQ(ParseFillMode("nine_scale", 0), 1);
  EXPECT_EQ(ParseFillMode("vertical", 0), 4);
  EXPECT_EQ(ParseNumberKind("hex"), 4);
  EXPECT_EQ(ParseNumberKind("Int"), 0);
  EXPECT_EQ(ParseFont("Bold"), ScriptFont::kNormal);
  EXPECT_EQ(ParseFont("fixed"), ScriptFont::kFixed);

  lua_State* L = lua_.L();
  PushExpression(L, "{a = 1, nested = {}}");
  PushExpression(L, "{a = 2, 'x', nested = {z = 1}}");
  CopyTableFields(L, -2, -1);
  lua_setglobal(L, "source");
  lua_setglobal(L, "target");
  std::string error;
  EXPECT_TRUE(RunTextChunk(L, "assert(target.a == 2 and target[1] == 'x' and target.nested == source.nested)", "=t",
                           error))
      << error;
}

}  // namespace
}  // namespace qx::script::test
